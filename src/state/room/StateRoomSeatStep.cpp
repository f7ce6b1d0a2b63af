// The seat actors' blocks of the room's frame: the unknown levels and the dancers' sizes, the
// actors' own work (walks, companions, plates over the heads, the hidden close ones), the order
// of the seat overlays by depth, the marks of the playing seats, the spirits' effects.
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/ScreenProjection.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/SceneHover.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/motion/AnimController.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr float kHiddenDepth = 35.0f;
// The actor's effect slots of its spirit: the spirit itself and the effect around it.
constexpr int kSpiritSlot = 10, kSpiritAuraSlot = 11;
constexpr float kSpiritAuraScale = 10.0f;
// The worn-part slot of wings and mounts.
constexpr int kSparkleSlot = 8;

void SizeModel(CAvatarModel* model, float scale, float step)
{
    if (!model)
        return;
    model->SetScale(scale, scale, scale);
    if (CAnimController* animation = model->GetAnimController())
        animation->speed = step;
}

} // namespace

void CStateRoom::StepSeatSizes()
{
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        if (!player)
            continue;
        SOverheadPlate& p = m_plates[seat];
        if (player->m_level == 0xFFFF) {
            if (p.level)
                p.level->SetText("LV: ???");
            Ctl2D::CPicFolderScope folder("Room\\");
            if (p.levelPicture)
                p.levelPicture->SetAnimationName("empty.an");
        }
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        if (!model)
            continue;
        const bool playing = seat < kPlayingSeats;
        const bool actorBusy = actor->m_bModelHold != 0;
        if (player->m_room.shrink != 0 && playing && !actorBusy && !m_busyMotion && !actor->m_nPaired)
            SizeModel(model, 0.5f, 0.06f);
        else if (!playing || player->m_room.shrink == 0 || actorBusy)
            SizeModel(model, 1.0f, 0.03f);
    }
}

void CStateRoom::StepSeatActors()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    const float eyeZ = camera ? camera->GetEyePosition().z : 0.0f;
    const CRoomSession* room = CRoomSession::Get();
    const bool sceneHeld = scenehover::Held();
    for (int seat = 0; seat < kSeats; ++seat) {
        CRoomAvatar* actor = m_seatActors[seat];
        if (!actor)
            continue;
        actor->UpdateEffects();
        if (seat < kPlayingSeats) {
            actor->UpdateWalk();
            actor->Update();
            // The busy byte (an interaction, an item motion, a furniture pose) holds the dancer;
            // a running emote or prop action does not: the dancer's own step ends it.
            if (!actor->m_bModelHold) {
                actor->UpdatePetMotion();
                actor->UpdateSpirit();
            } else {
                actor->UpdatePetIdle();
                actor->UpdateBabyIdle();
                actor->PlaceSpirit();
                EndSeatMotion(seat);
            }
            // The companions' moods, unless a garden game covers the stage.
            if (!GetDialog(RDLG_WORM_GAME) && !GetDialog(RDLG_PLANT_GAME)) {
                actor->UpdatePetExpression();
                actor->UpdateBabyExpression();
            }
        } else {
            // Onlookers show no spirit: the model leaves the scene before it goes.
            if (CAvatarModel* spirit = actor->GetSpiritModel()) {
                if (spirit->GetParent())
                    spirit->GetParent()->RemoveChild(spirit);
                delete spirit;
                actor->m_pSpiritModel = nullptr;
                actor->m_slots[kSpiritAuraSlot].Stop();
            }
            actor->m_slots[kSpiritSlot].Stop();
            actor->PlaceHeadControls();
        }
        // A dialog over the room (the wardrobe, the card ...) takes the mouse: a press on its
        // controls never reaches the dancer standing behind them.
        if (!sceneHeld)
            actor->UpdateMouseHover();
        // A dancer too close to the eye is hidden with its plate.
        const bool shown = actor->m_vPos.z - eyeZ >= kHiddenDepth;
        if (CAvatarModel* model = actor->GetModel())
            model->m_visible = shown ? 1 : 0;
        if (m_plates[seat].plate && room && room->seatPlayers[seat])
            m_plates[seat].plate->SetVisible(shown);
    }
}

void CStateRoom::UpdateActorEffects()
{
    for (CRoomAvatar* actor : m_seatActors) {
        if (!actor)
            continue;
        actor->UpdateTrailEffects();
        actor->UpdateTrailEffects2();
        actor->UpdateActionEffects();
    }
    // The mounts worn in the wings slot sparkle at the pelvis.
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        if (!m_seatActors[seat] || !player)
            continue;
        if (const int32_t rate = roomseats::PelvisSparkleRate(player->m_wornItems[kSparkleSlot]))
            m_seatActors[seat]->UpdatePelvisEffects(rate);
    }
}

void CStateRoom::StepSpiritEffects()
{
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* spirit = actor ? actor->GetSpiritModel() : nullptr;
        const SHierarchyFrame* bone = spirit ? spirit->FindBone("Bip01") : nullptr;
        if (!bone)
            continue;
        actor->m_slots[kSpiritAuraSlot].SetTransform(BoneWorldPosition(bone), plat::math::Vector3(),
                                                     plat::math::Vector3(kSpiritAuraScale, kSpiritAuraScale, kSpiritAuraScale));
    }
}

void CStateRoom::SortSeatOverlays()
{
    for (int i = 0; i < kSeats; ++i)
        m_seatDrawOrder[i] = i;
    auto before = [this](int a, int b) {
        const CRoomAvatar* x = m_seatActors[a];
        const CRoomAvatar* y = m_seatActors[b];
        if (!x || !y)
            return !x && y;
        return x->m_fHeadDepth > y->m_fHeadDepth;
    };
    for (int i = 1; i < kSeats; ++i) {
        const int32_t seat = m_seatDrawOrder[i];
        int j = i - 1;
        while (j >= 0 && before(seat, m_seatDrawOrder[j])) {
            m_seatDrawOrder[j + 1] = m_seatDrawOrder[j];
            --j;
        }
        m_seatDrawOrder[j + 1] = seat;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetSubLayerOrder(m_seatDrawOrder);
}

void CStateRoom::StepSeatMarks()
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    for (int seat = 0; room && seat < kPlayingSeats; ++seat) {
        Ctl2D::CCtlBase* ready = lobbyui::FindF("charready%d", seat);
        Ctl2D::CCtlBase* pet = lobbyui::FindF("havepet%d", seat);
        Ctl2D::CCtlBase* host = lobbyui::FindF("master%d", seat);
        Ctl2D::CCtlBase* lights[4] = {lobbyui::FindF("lightha%d", seat), lobbyui::FindF("lighthb%d", seat),
                                      lobbyui::FindF("lightla%d", seat), lobbyui::FindF("lightlb%d", seat)};
        const CPlayerInfo* player = room->seatPlayers[seat];
        if (room->seatStates[seat] != 1 || !player || player->m_seat != room->roomNumber) {
            for (Ctl2D::CCtlBase* c : {ready, pet, host, lights[0], lights[1], lights[2], lights[3]})
                lobbyui::Show(c, false);
            continue;
        }
        const uint8_t team = player->m_roomTeam;
        SetMarkFrame(ready, m_readyMarks, team);
        lobbyui::Show(ready, m_server7 || (player->m_roomReady && seat != room->hostSeat));
        lobbyui::Show(pet, player->m_pCurrentPet != nullptr);
        SetMarkFrame(host, m_hostMarks, team);
        lobbyui::Show(host, seat == room->hostSeat && !m_server7);
        const bool lit = seat == room->hostSeat || player == own;
        lobbyui::Show(lights[0], lit);
        lobbyui::Show(lights[1], lit);
        lobbyui::Show(lights[2], !lit);
        lobbyui::Show(lights[3], !lit);
    }
}

void CStateRoom::SetMarkFrame(Ctl2D::CCtlBase* mark, const std::vector<STexRect>& frames, uint8_t team)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(mark);
    if (!picture)
        return;
    if (team >= frames.size()) {
        // A team past the mark pictures keeps the mark's picture.
        if (!frames.empty())
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::StepSeatMarks", "a team past the mark pictures");
        return;
    }
    picture->SetPicture(frames[team]);
}
