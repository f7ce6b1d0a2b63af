/*
 * Holds the one shared table, created on the first call.
 */
#include "dialog/popups/PopupLinks.h"

SPopupLinks& PopupLinks()
{
    static SPopupLinks links;
    return links;
}
