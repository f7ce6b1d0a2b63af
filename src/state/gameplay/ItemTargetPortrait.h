#pragma once
// The player's portrait in the item battle's target panel (`avttarget%d`): the player's avatar
// with the plain face and no blink, 1.5 times its size, 40 below the panel's centre. The song
// state builds it hidden (shown when an item hits the player); the match shows it at once.
class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
}

namespace gameplay {

void BuildItemTargetPortrait(Ctl2D::CCtlAvtShow& panel, const CPlayerInfo& player, bool visible);

} // namespace gameplay
