// The couple song's start (4028: the start time, the bars full, the board emptied, the last
// couple's greeting, the cameras, the replay's start event, the title) and a player who leaves
// (3007: the last stage slot moves into the gap, the couples follow the slots, an empty couple
// hides its heart).
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/base/RandomMT.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "2DControl/CtlByName.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"

namespace couplestart {

constexpr uint32_t kGreeting = 12;
constexpr uint32_t kCamerasOfFour = 5, kCamerasOfSix = 4;
constexpr int kEventStart = 18, kEventLeft = 1;

void FullBar(const char* name)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name)))
        bar->SetPos(1000);
}

} // namespace couplestart

void CStateGameplay::OnCoupleStartPlay(CMsg* msg)
{
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::OnCoupleStartPlay", "start 4028 without its start value ignored");
        return;
    }
    // Before the stage stands nobody can greet: the start waits for the end of the set-up.
    if (m_nPlayPhase == PLAY_LOADING) {
        m_couple.startPending = 1;
        m_couple.pendingStart = start;
        return;
    }
    m_nStartValue = start;
    ApplyCoupleStart();
}

void CStateGameplay::ApplyCoupleStart()
{
    using namespace couplestart;
    CopyRecentNames(nullptr);
    m_nPlayPhase = PLAY_INTRO;
    gameplay::Show("win2");
    FullBar("myhp_progress");
    FullBar("HpEft_Progress");
    ClearScoreBoardRows();
    uint32_t time = 0;
    GetPlayTime(&time);

    // The last couple greets: couple 1 of four seated, couple 2 of any other count.
    const int couple = m_nPlayerCount == 4 ? 1 : 2;
    const uint32_t variant = (CRandomMT::Get().Next() >> 17) % 3;
    // Only partner A's greeting is recorded; an empty place records nothing (255 is also the
    // seat map's mark of an empty seat).
    if (m_couple.list[couple][0] < kSlots)
        RecordSeatMotion(time, m_couple.list[couple][0], int(kGreeting), int(variant));
    CMotionLib* motions = CMotionLib::Get();
    for (uint8_t slot : m_couple.list[couple]) {
        CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
        if (d && d->GetAvatar() && motions)
            d->GetAvatar()->PlayMotion(motions->GetMotion(kGreeting, variant, d->m_bMale), 0, true, 0, 0, -1, -1);
    }

    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ClearCameraLists();
        if (m_nPlayerCount == 4)
            cameras->LoadCameraLists(kCamerasOfFour);
        else if (m_nPlayerCount == 6)
            cameras->LoadCameraLists(kCamerasOfSix);
        cameras->PlayCameraList();
    }
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, kEventStart, time, 0, 0, 0, -1);
    SetKeysEnabled(false);
    m_couple.introRequest = 1;
    if (m_bPartnerGame && m_ui.panels.transPartner[0])
        m_ui.panels.transPartner[0]->Start();
}

void CStateGameplay::OnCouplePlayerLeft(CMsg* msg)
{
    if (m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING)
        return;
    uint8_t seat = 0;
    msg->Read(seat);
    if (msg->HasError() || seat >= kRoomSeats) {
        GameplayLogWarning("CStateGameplay::OnCouplePlayerLeft",
                           "player-left 3007 with seat " + std::to_string(seat) + " ignored");
        return;
    }
    if (m_room && seat == m_room->localSeat)
        RequestSceneAndState(kStateHall);
    // The session does not own its players' records: the seat only lets go of it.
    if (m_room) {
        m_room->seatPlayers[seat] = nullptr;
        m_room->seatStates[seat] = 0;
    }
    RefreshOnlookers();
    const uint8_t slot = SeatToSlot(seat);
    if (m_pReplayRecorder) {
        uint32_t time = 0;
        GetPlayTime(&time);
        m_pReplayRecorder->AddEvent(seat, couplestart::kEventLeft, time, 0, 0, 0, -1);
    }
    if (slot >= kSlots)
        return;
    const int last = MoveLastSlotInto(slot);
    if (last < 0)
        return;
    // The couples follow: the leaver's entry empties (a couple left empty hides its heart) and the
    // moved dancer's entry takes its new slot.
    for (int c = 0; c < gameplay::kCouples; ++c)
        for (int k = 0; k < 2; ++k) {
            uint8_t& entry = m_couple.list[c][k];
            if (entry == slot) {
                entry = kNone;
                if (m_couple.list[c][0] == kNone && m_couple.list[c][1] == kNone && m_couple.meter[c].big)
                    m_couple.meter[c].big->SetVisible(false);
            } else if (entry == last) {
                entry = slot;
            }
        }
}
