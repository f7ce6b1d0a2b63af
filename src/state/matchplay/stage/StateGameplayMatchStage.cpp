// The stage match's life: construction, its picture folders, the key hook, and the frame in its
// order.
#include "state/matchplay/stage/StateGameplayMatchStage.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/results/StatisticStageDlg.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayKeys.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "system/files/Package.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace stagestatecpp {

constexpr uint32_t kKeyQ = 16, kKeyF2 = 60;

} // namespace stagestatecpp

CStateGameplayMatch_Stage::CStateGameplayMatch_Stage()
{
    // The stage plays modes 0, 1 and 2 without the item and show-time looks.
    m_showTime = 0;
    // The base class is constructed first, so this copies the dancer count it left behind; later
    // changes of m_dancerCount do not reach the copy.
    m_seatedAtStart = m_dancerCount;
}

CStateGameplayMatch_Stage::~CStateGameplayMatch_Stage() = default;

std::vector<const char*> CStateGameplayMatch_Stage::PlayFolders() const
{
    // String literals live as long as the program, so the pointers stay valid after the vector is
    // gone.
    return {"gameplay\\PlayMatchStage\\", "gameplay\\ChatSysMgr\\", "PlayingExp\\", "MatchStatisStage\\",
            "SuperCallDlg\\"};
}

void CStateGameplayMatch_Stage::OnStageShortcut(uint32_t key, uintptr_t flags, uintptr_t)
{
    OnStageKey(key, uint32_t(flags));
}

bool CStateGameplayMatch_Stage::LocalOut() const
{
    // The bound is tested first, so an index past the seats reads nothing and counts as not out.
    return m_ownDancerIndex < kSeats && m_outState[m_ownDancerIndex] != 0;
}

void CStateGameplayMatch_Stage::Leave()
{
    // Arms the exit that StepStage finishes: 3005 goes out now, while 1009 and the state change
    // wait until the fade-out is done.
    m_leaveArmed = true;
    StateNetSend(CMsg(kMsgLeave), 1);
    ClearActiveCamera();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
}

void CStateGameplayMatch_Stage::OnStageKey(uint32_t key, uint32_t flags)
{
    using namespace stagestatecpp;
    if (!m_keysEnabled)
        return;
    const uint8_t seat = LocalSeat();
    // A player still in the round cannot leave this way: the key needs an out dancer, or a seat
    // number from kSeats up other than kNone, which is an onlooker's.
    if (key == kKeyQ && (flags & gameplay::kKeyCtrl) && (LocalOut() || (seat >= kSeats && seat != kNone)))
        Leave();
    else if (key == kKeyF2)
        NextCamera();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->OnHistoryKey(key);
}

// The early returns split the frame: banner, chat and overlays also run in the loading phases,
// while the scene, the rules and the round dialog wait until those are over.
void CStateGameplayMatch_Stage::StepStage()
{
    // 1-2.
    StepTitleBanner();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    // 3. A finished fade-out leaves: for the web page state (1009 first), or, after the round
    // music could not be had, for the stage room.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if ((m_leaveArmed || m_fatal) && !m_leftStage && ui && ui->IsFading() && ui->IsFadingOut() && ui->IsFadeDone()) {
        // Latches the exit so that later frames, which can still find the fade done, neither send
        // 1009 again nor change state twice.
        m_leftStage = true;
        int next = kStateStageRoom;
        if (!m_fatal) {
            StateNetSend(CMsg(kMsgLeaveRoom), 1);
            next = kStateWeb;
        }
        m_nextState = next;
        if (CStateMgr* states = CStateMgr::Get())
            states->ChangeState(next);
        return;
    }
    // 4.
    PlaceDancerOverlays();
    SortOverlays();
    // 5.
    if (m_matchPhase == MATCH_WAIT_THREAD) {
        DrawLoadingPicture(0, 1, 4);
        if (WaitLoading() == 0)
            StartLoadingRounds();
        return;
    }
    if (m_matchPhase == MATCH_LOADING) {
        StepLoadingRounds();
        return;
    }
    // 6.
    StepExpressions();
    if (m_stageScene)
        m_stageScene->Update();
    UpdateDancerEffects();
    StepRoundEnd();
    // 8.
    if (m_matchPhase == MATCH_STAGE) {
        DrawLoadingPicture(0, 1, 4);
        return;
    }
    // 9.
    if (ReplayPlaying()) {
        // A replay takes just the game-over step of this group; the rank board, out-of-life,
        // leave-walk, idle and camera-target steps belong to live play.
        StepGameOver();
    } else {
        if (!m_roundDialogOpened)
            UpdateRankBoard();
        StepOutOfLife();
        StepGameOver();
        StepLeaveWalk();
        StepDancerIdles();
        UpdateCameraTarget();
    }
    // 10.
    StepRoundDialog();
    // 11.
    switch (m_matchPhase) {
    case MATCH_COUNTDOWN: StepCountdown(); break;
    case MATCH_PLAYING:
    case MATCH_DANCING:
    case MATCH_OVER:
        // m_matchPhase is read anew after each call, so a change takes effect in the same frame:
        // should StartDancers move PLAYING to DANCING, the segment clock and the schedule already
        // step in this one.
        StepSongOver();
        if (m_matchPhase == MATCH_PLAYING && m_danceStarted)
            StartDancers();
        if (m_matchPhase == MATCH_DANCING) {
            StepSegmentClock();
            StepLifeDisplay();
            UpdateTimeLabel();
            StepSchedule();
        } else if (m_matchPhase == MATCH_OVER) {
            UpdateTimeLabel();
        }
        break;
    default: break;
    }
}
