/*
 * Installs the family room's maker of the badge exchange dialog, or replaces it with an empty
 * function.
 */
#include "dialog/badge/BadgeLinks.h"

#include "dialog/badge/BadgeExchangeDlg.h"
#include "state/family/StateFamilyRoom.h"

void LinkBadgeExchangeDialog(bool on)
{
    FamilyRoomLinks().badgeExchange = on ? [] { return static_cast<IUIDialog*>(new CBadgeExchangeDlg); }
                                         : std::function<IUIDialog*()>();
}
