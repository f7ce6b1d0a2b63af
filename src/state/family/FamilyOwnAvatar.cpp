// The own figure of the family screens: the own player's avatar turned a little aside, zoomed
// in, playing its idle motion.
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfo.h"
#include "state/family/FamilyCenterPages.h"
#include "system/files/Package.h"

namespace familycenter {

namespace {
constexpr float kOwnAvatarZoom = 2.9f;
constexpr float kOwnAvatarTurn = -30.0f;
constexpr int kOwnAvatarMotion = 3;
} // namespace

void ShowOwnAvatar(Ctl2D::CCtlBase* control)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control);
    if (!show)
        return;
    show->SetCamera(0.0f, 0.0f, 0.0f);
    show->m_fZoom = kOwnAvatarZoom;
    show->m_bDragEnabled = 1;
    show->SetAnimPlaying(1);
    CPlayerInfo* own = OwnPlayer();
    if (!own)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    show->SetAvatar(CreatePlayerAvatar(*own, false, true, false), own->m_gender == 1 ? 1 : 0);
    show->m_fTurn = kOwnAvatarTurn;
    show->SetMotion(kOwnAvatarMotion, true);
}

} // namespace familycenter
