// The match state's frame: the title banner, the chat, the round-loading phases, the results
// dialog, the stage and dancers, the countdown, the song and its dancing, the time label, the
// rank board and game-over watch, and the change of state after the fade; and the drawing.
#include <cstdio>

#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/CtlByName.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/results/StatisticDlg.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateMgr.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "platform/gfx/Types.h"
#include "system/motion/DanceSeq.h"
#include "system/render/RenderSysD3D.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

// Advances and draws the match frame by frame. Step first runs the banner, chat and overlays, then
// returns early while rounds load or the results dialog is leaving; otherwise it steps the stage,
// finale and replay before the work of the current phase. m_matchPhase is the shared switch, and
// it is read again along the way, so a change made early in the frame steers the later steps.
// StepFade comes last on the paths that reach it, because it may change the state. Draw paints
// nothing during the loading phases.
void CStateGameplayMatch::Step()
{
    StepTitleBanner();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    PlaceDancerOverlays();
    SortOverlays();

    if (m_matchPhase == MATCH_WAIT_THREAD) {
        DrawLoadingPicture(0, 1, 4);
        // The rounds start loading only once the wait reports 0; until then each frame just
        // redraws the loading picture.
        if (WaitLoading() == 0)
            StartLoadingRounds();
        StepFade();
        return;
    }
    if (m_matchPhase == MATCH_LOADING) {
        StepLoadingRounds();
        StepFade();
        return;
    }
    if (m_statisticDlg) {
        RunResultsDialog();
        // The pointer is tested again in case RunResultsDialog has dropped the dialog. While it is
        // leaving, the rest of the frame is skipped, StepFade included.
        if (m_statisticDlg && m_statisticDlg->IsLeaving())
            return;
    }
    StepExpressions();
    if (m_stageScene)
        m_stageScene->Update();
    UpdateDancerEffects();
    StepFinale();
    if (ReplayPlaying()) {
        if (!m_replayDancersShown) {
            m_replayDancersShown = true;
            ShowReplayDancers();
        }
        StepReplay();
        UpdateReplayDancers();
        // Done before the switch, so the item, life and show-time steps of a live song do not run
        // under a replay.
        if (m_matchPhase == MATCH_DANCING)
            m_matchPhase = MATCH_OVER;
    }

    switch (m_matchPhase) {
    case MATCH_STAGE:
        DrawLoadingPicture(0, 1, 4);
        StepFade();
        return;
    case MATCH_COUNTDOWN: StepCountdown(); break;
    default:
        StepSongOver();
        if (m_matchPhase == MATCH_PLAYING && m_danceStarted)
            StartDancers();
        // The replay behind the results keeps the segment clock for itself.
        if (m_matchPhase >= MATCH_DANCING && !ReplayPlaying())
            StepSegmentClock();
        // The phase is read afresh, so a change made by the steps above counts in this same frame.
        if (m_matchPhase == MATCH_DANCING) {
            StepItemPlay();
            StepLifeDisplay();
            if (m_showTime)
                StepShowTimePlay(); // ends with the break moves
        }
        break;
    }
    if (m_matchPhase == MATCH_DANCING || m_matchPhase == MATCH_PLAYING)
        UpdateTimeLabel();
    if (m_matchPhase == MATCH_OVER) {
        UpdateTimeLabel();
        if (m_showTime)
            ShowCtl("space", false);
        if (m_gameMode == 5)
            ShowCtl("itemavtar", false);
    }
    // During a replay the rank board, the game-over check and the camera target keep their last
    // state.
    if (!ReplayPlaying()) {
        UpdateRankBoard();
        CheckGameOver();
        if (m_stageKind == 0)
            UpdateLeaderSpot();
        else
            UpdateTeamLeaderSpots();
        UpdateCameraTarget();
    }
    StepFade();
}

void CStateGameplayMatch::StepFade()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A negative m_nextState means no change is pending. An open results dialog or an unfinished
    // fade holds the change back; without a UI manager there is no fade to wait for.
    if (m_nextState < 0 || m_statisticDlg || (ui && !ui->IsFadeDone()))
        return;
    const int next = m_nextState;
    // Cleared before the call, so the request is carried out once and a new one set during
    // ChangeState is not overwritten.
    m_nextState = -1;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeState(next);
}

void CStateGameplayMatch::StepTitleBanner()
{
    using gameplay::screen::Effect;
    if (m_titleArmed) {
        bool over = false;
        // A missing effect counts as finished, as a missing control counts as hidden below, so an
        // incomplete layout cannot hold the banner back.
        auto paused = [](const char* name) {
            Ctl2D::CEftBase* e = Effect(name);
            return !e || !e->m_running;
        };
        auto hidden = [](const char* name) {
            Ctl2D::CCtlBase* c = GetCtlByName(name);
            return !c || !c->IsVisible();
        };
        if (m_showTime)
            over = paused("TransShowTime2") && paused("Cirwin1") && paused("Cirwin2");
        else if (m_gameMode == 5)
            over = hidden("s_musiclevel") && paused("TransItemBattle2");
        else
            over = hidden("s_musiclevel");
        if (over) {
            m_titleArmed = false;
            for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"})
                ShowCtl(name, true);
            if (Ctl2D::CEftBase* start = Effect("Start1"))
                start->Start();
            m_titleTime = Now();
            m_titleRunning = true;
        }
    }
    if (!m_titleRunning)
        return;
    Ctl2D::CEftBase* start1 = Effect("Start1");
    // Both conditions must hold: if Start1 stops after 1500 ms, Start2 still waits until more than
    // 4000 ms have passed.
    if ((!start1 || !start1->m_running) && uint32_t(Now() - m_titleTime) > 4000) {
        if (Ctl2D::CEftBase* start2 = Effect("Start2"))
            start2->Start();
        m_titleRunning = false;
    }
}

// Skips the armed stage and its waiting: Start2 is rewound and Start1 plays at once, with a fresh
// 4000 ms count.
void CStateGameplayMatch::RestartTitleBanner()
{
    using gameplay::screen::Effect;
    if (Ctl2D::CEftBase* start2 = Effect("Start2"))
        start2->Reset();
    if (Ctl2D::CEftBase* start1 = Effect("Start1"))
        start1->Start();
    m_titleTime = Now();
    m_titleRunning = true;
}

void CStateGameplayMatch::SetBar(const char* name, int value) const
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name)))
        bar->SetPos(value);
}

void CStateGameplayMatch::Draw()
{
    if (m_matchPhase == MATCH_LOADING || m_matchPhase == MATCH_WAIT_THREAD)
        return;
    const bool replay = ReplayPlaying();
    for (int i = 0; i < kSeats; ++i) {
        // A replay has its own dancers, indexed by seat; the live ones are valid only below
        // m_dancerCount.
        CDancer* d = replay ? m_seatDancers[i] : (uint32_t(i) < m_dancerCount ? m_dancers[i] : nullptr);
        if (!d || !d->GetAvatar() || !d->GetAvatar()->m_visible)
            continue;
        d->Trail(false).Render();
        d->Trail(true).Render();
    }
    // Only depth is cleared, so the picture stays while the interface and notes drawn next are not
    // hidden behind the scene.
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->Clear(plat::gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderLayer2();
    if (CNoteTrack* track = m_roundTracks[m_round])
        track->Render();
    DrawGameOverPicture();
}
