/*
 * Keeps the one shared team record, built on first use.
 */
#include "data/player/PartnerTeamData.h"

CPartnerTeamData& CPartnerTeamData::Instance()
{
    static CPartnerTeamData data;
    return data;
}
