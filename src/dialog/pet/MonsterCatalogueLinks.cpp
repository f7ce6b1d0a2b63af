/*
 * Keeps one process-wide set of links, created on first use.
 */
#include "dialog/pet/MonsterCatalogueLinks.h"

SMonsterCatalogueLinks& MonsterCatalogueLinks()
{
    static SMonsterCatalogueLinks links;
    return links;
}
