// The after-results show: a fixed camera looks at all dancers in a row, each idling with its name
// over its head, and the festive fly-in starts.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZStageTables.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

using plat::math::Vector3;

namespace {

using gameplay::screen::Effect;
using gameplay::screen::Show;

const Vector3 kShowEye{2, 120, -257};
const Vector3 kShowTarget{15, -22, 187};
constexpr int32_t kFacingFront = 2;

// Takes a model out of the scene and puts it back, so that it is drawn in the show's order.
void Relink(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (!root || !node)
        return;
    if (root->HasChild(node))
        root->RemoveChild(node);
    root->AddChild(node);
}

} // namespace

void CStateGamePlay_VZ::StartStageShow()
{
    delete m_pShowCamera;
    m_pShowCamera = CCamera::CreateLookAt(kShowEye, kShowTarget);
    if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && m_pShowCamera)
        cameras->ChangeCamera(m_pShowCamera);
    m_bStageShow = 1;
    for (int s = 0; s < kSeats; ++s) {
        Show(m_ui.turnArrow[s], false);
        Show(m_ui.anchor[s], false);
    }
    CMotionLib* motions = CMotionLib::Get();
    for (int i = 0; i < kSeats; ++i) {
        CDancerVZ* d = m_pDancers[i];
        if (!d)
            continue;
        int seat = -1;
        for (int s = 0; s < kSeats && seat < 0; ++s)
            if (SeatToDancer(uint8_t(s)) == i)
                seat = s;
        Relink(d->GetAvatar());
        Relink(d->GetCompanion());
        const CPlayerInfo* p = seat >= 0 ? SeatRecord(uint8_t(seat)) : nullptr;
        if (seat >= 0) {
            if (Ctl2D::CCtlLabel* plate = m_ui.namePlate[seat]) {
                plate->SetText(p ? p->m_name : "");
                if (p)
                    plate->SetTextColor(gameplay::TeamColour(p->m_roomTeam));
                Show(plate->m_parent, true);
            }
            // The seat's anchors: the overlay one and, in a festive event, the gift one, which
            // carries what the gift show draws over this dancer (hidden, nothing of it would show).
            Show(m_ui.anchor[seat], true);
            Show(m_ui.giftAnchor[seat], true);
            if (seat == LocalSeat())
                Show(m_ui.turnArrow[seat], true);
        }
        if (d->GetAvatar() && motions)
            d->GetAvatar()->PlayMotion(motions->GetRandomMotion(p && p->m_costumeFlag ? 45 : 21, d->m_bMale), 1, true,
                                       0, 0, -1, -1);
        Vector3 at;
        if (vzstage::ShowPosition(int(m_nDancers), i, at))
            d->m_vBasePos = at;
        d->SetFacing(kFacingFront);
        d->Update();
        d->PlaceCompanion();
        d->UpdateEffects();
    }
    const int kind = GameplayRoomValues().eventValue;
    if (Ctl2D::CEftBase* flyIn = kind == 1 ? Effect("TransHongbao1") : kind == 2 ? Effect("TransLover1") : nullptr)
        flyIn->Start();
    m_nShowTime = Now();
}
