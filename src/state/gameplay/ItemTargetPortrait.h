#pragma once
// The player's portrait in the item battle's target panel (`avttarget%d`): the player's avatar
// with the plain face and no blink, 1.5 times its size, 40 below the panel's centre. The song
// state builds it hidden (shown when an item hits the player); the match shows it at once.
// When an item reaches a player, that player's panel alone is shown with the item's face and
// clip and the item panel `itemavtar` opens (both states).
#include <cstdint>

class CPlayerInfo;
class CRoomSession;
namespace Ctl2D {
class CCtlAvtShow;
}

namespace gameplay {

void BuildItemTargetPortrait(Ctl2D::CCtlAvtShow& panel, const CPlayerInfo& player, bool visible);
// Shows seat `seat`'s panel alone (seats 0..5), its portrait with item `item`'s face expression
// and the clip at the item's place of motion category 34 for the player's sex, and `itemavtar`.
void ShowItemTarget(const CRoomSession& room, uint8_t seat, uint8_t item);

} // namespace gameplay
