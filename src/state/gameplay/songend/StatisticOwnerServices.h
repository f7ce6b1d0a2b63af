#pragma once
// What the song states give their results dialog as its owner (IStatisticOwner): the dialog's
// 3D effects, one per slot (the program's effect nodes keep them), and a row's avatar head.
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
}

namespace gameplay {

void PlayStatisticEffect(int slot, int effect, const float pos[3], const float rot[3], float scale, bool fixedCamera);
void StopStatisticEffect(int slot);
void ShowStatisticHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer);

} // namespace gameplay
