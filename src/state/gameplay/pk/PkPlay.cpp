// The frame of a PK or family match (game modes 1 and 7): the award scene's idles, the song
// title, the way back to the room once the results came, the expressions over the watchers, the
// match's start, the results dialog, the watchers' marks, the stage and the ending, the replay,
// the duel's life bars, then the round by its play phase (pk/PkPlayRound.cpp), the life checks,
// the dancers that swap places, every dancer's step, the fade and the duel's stage effects.
#include <iterator>
#include <string>

#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/pk/PkTables.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace pkplay {

// Drives a match frame in a fixed order: title, set-up, results dialog, watchers' marks, effects,
// ending, replay, round, then the dancers. An early return cuts off what follows it, as when
// set-up is not done or play is not yet ready. The steps share m_pk, whose duel pair decides which
// dancers are treated as duellists and which as watchers. In the award scene the idles of
// StepPkAwardIdles replace both the ending and the usual dancer step.
constexpr uint32_t kTitleMs = 4000;
constexpr uint32_t kMoveMs = 1000;
constexpr uint32_t kIdleSpecial = 45, kIdleNoSide = 21;
// The idle category of a player's side value (the same table serves the dancers' own idles).
constexpr uint32_t kSideIdle[16] = {0, 17, 17, 0, 17, 3, 17, 17, 3, 17, 64, 74, 74, 64, 74, 65};

// A missing effect counts as not paused, so a title waiting for one to pause is not started by its
// absence.
bool Paused(Ctl2D::CEftBase* e)
{
    return e && e->IsPaused();
}

void StartEffect(Ctl2D::CEftBase* e)
{
    if (e)
        e->Start();
}


} // namespace pkplay

// Values past the table, 255 among them, use its first entry: 5 gives 3, and 16 gives 0.
uint32_t gameplay::PkSideIdleCategory(uint8_t side)
{
    return side < std::size(pkplay::kSideIdle) ? pkplay::kSideIdle[side] : pkplay::kSideIdle[0];
}

void CStateGameplay::UpdatePkPlay()
{
    // Read once, so that the title's timing and the first-frame mark of this call agree.
    const uint32_t now = Now();
    if (m_bRedEnvelopeScene)
        StepPkAwardIdles();
    StepPkTitle(now);
    // 3. Once the results came in round 1 or later the state goes straight back to the room.
    if (m_pk.index != 0 && BackToRoomOnResults(false))
        return;
    // Nothing below may run before set-up reports that it is done.
    if (!StepUntilSetUp(&CStateGameplay::SetUpPkMatch))
        return;
    // 7. The results dialog runs over the stage; once it leaves and the fade ended, so does the state.
    if (m_pStatisticDlg) {
        // While the dialog is open it runs and the frame goes on under it. Once it is leaving,
        // StepStatisticDlg takes over, and a true result ends this frame at once.
        if (!m_pStatisticDlg->IsLeaving())
            m_pStatisticDlg->Run();
        else if (StepStatisticDlg())
            return;
    }
    MarkPkWatchers();
    if (m_pStageScene)
        m_pStageScene->Update();
    UpdatePkEffects();
    if (!m_bRedEnvelopeScene)
        StepPkEnding();
    if (m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING) {
        if (!m_bReplaySetUp)
            SetupReplay();
        PlayReplay();
        UpdateIdleDancers();
    }
    // 0xFFFFFFFF means not set yet, so only the first frame that gets this far stores its time.
    if (m_pk.firstFrame == 0xFFFFFFFFu)
        m_pk.firstFrame = now;
    gameplay::Hide("normalgame");
    StepPkLifeBars();
    // Until play is ready to move on, only the loading picture is drawn: the round, the life
    // checks and the dancers' updates wait.
    if (m_nPlayPhase == PLAY_READY) {
        DrawLoadingPicture(0, 1, 4);
        return;
    }
    if (m_nPlayPhase == PLAY_INTRO)
        StartPkRoundAtTime();
    else
        StepPkRound();
    ReportPkGameOver();
    CheckPkMatchOver();
    StepPkPairMoves();
    if (!m_bRedEnvelopeScene)
        for (CDancer* d : m_pDancer) {
            if (!d)
                continue;
            // The idle is chosen before Update, so the dancer's step in this frame already works
            // with it. Duellists get an idle by game mode; watchers get one only when their motion
            // has stopped.
            if (m_pk.IsDuellist(d))
                d->PlayIdleMotion(m_nGameMode);
            else
                d->PlayIdleIfStopped();
            d->Update();
        }
    // The change of state is asked for only when a running fade has completed, no other fade is
    // pending and a next state is set; a negative m_nNextState means none.
    if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && ui->IsFadeDone() && ui->IsFading() && !m_bFadePending &&
                                          m_nNextState >= 0)
        RequestSceneAndState(m_nNextState);
    // Runs up to the song's end only; after it UpdatePkEffects stops the duellists' effects, and
    // starting them here again would undo that.
    if (!m_bSongEndDone)
        for (CDancer* d : m_pDancer) {
            if (!d)
                continue;
            if (m_pk.IsDuellist(d))
                d->StartStageEffect();
            else
                d->StopStageEffect();
        }
}

// A dancer is given a new idle only when its model has stopped playing, so calling this every
// frame does not restart a motion. Seats without a player, slot, dancer or model are passed over.
void CStateGameplay::StepPkAwardIdles()
{
    CMotionLib* motions = CMotionLib::Get();
    if (!m_room || !motions)
        return;
    for (int seat = 0; seat < kSlots; ++seat) {
        const CPlayerInfo* p = m_room->seatPlayers[seat];
        const uint8_t slot = SeatToSlot(seat);
        CDancer* d = p && slot < kSlots ? m_pDancer[slot] : nullptr;
        if (!d || !d->GetAvatar() || gameplay::ModelPlaying(d->GetAvatar()))
            continue;
        uint32_t category = 0;
        bool loop = true;
        // Item flag 0 goes before the side value, and both it and side 255 ask for a looping
        // motion. The other side values ask for a single play, so a fresh random clip is drawn
        // each time one ends.
        if (p->m_itemFlags[0])
            category = pkplay::kIdleSpecial;
        else if (p->m_playSide == 255)
            category = pkplay::kIdleNoSide;
        else {
            category = gameplay::PkSideIdleCategory(p->m_playSide);
            loop = false;
        }
        d->GetAvatar()->PlayMotion(motions->GetRandomMotion(category, d->m_bMale), loop ? 1 : 0, true, 0, 0, -1, -1);
    }
}

// Shows the title by one of three ways: the paused flag picture in a PK match with the start flag,
// an intro request otherwise, or the paused family effect. All of them need the title to be
// hidden, which keeps it from restarting each frame.
void CStateGameplay::StepPkTitle(uint32_t now)
{
    using namespace pkplay;
    auto showTitle = [&] {
        for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"})
            gameplay::Show(name);
        StartEffect(gameplay::FindEffect("Start1"));
        m_pk.introRunning = 1;
        m_pk.introStart = now;
    };
    const bool titleHidden = !gameplay::Shown("s_musiclevel");
    if (m_room && m_room->startFlag && m_nGameMode == 1) {
        Ctl2D::CCtlBase* flag = m_ui.panels.pkFlag[3];
        auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(flag);
        if (!picture && !m_pk.missingLogged) {
            GameplayLogWarning("CStateGameplay::UpdatePkPlay", "the layout has no PKFlag4: its title waits");
            m_pk.missingLogged = 1;
        }
        if (titleHidden && picture && Paused(picture->GetAnimation()))
            showTitle();
    } else if (titleHidden && m_pk.introRequest) {
        showTitle();
    }
    // Visibility is asked again instead of using titleHidden, because the branch above may have
    // just shown the title.
    if (m_nGameMode == 7 && !gameplay::Shown("s_musiclevel") && Paused(m_ui.panels.transFamily[1])) {
        showTitle();
        m_pk.introRequest = 0;
    }
    Ctl2D::CEftBase* start1 = gameplay::FindEffect("Start1");
    // Start2 needs Start1 to be missing, paused or stopped, and more than 4000 to have passed: at
    // exactly 4000 it still waits. Clearing introRunning then keeps Start2 to one start per title.
    if (m_pk.introRunning && (!start1 || Paused(start1) || !start1->IsRunning())) {
        m_pk.introLast = now;
        if (now - m_pk.introStart > kTitleMs) {
            StartEffect(gameplay::FindEffect("Start2"));
            m_pk.introRunning = 0;
        }
    }
}

// The watcher mark holds the role from earlier frames, so a dancer's walk and pose are reset only
// on the change from watcher to duellist, not on every frame of the duel.
void CStateGameplay::MarkPkWatchers()
{
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        if (!d)
            continue;
        if (!m_pk.IsDuellist(d)) {
            m_pk.watcher[k] = 1;
        } else if (m_pk.watcher[k]) {
            // A watcher called to duel stops where it walked.
            d->m_bWalking = 0;
            d->m_nWalkDir = 0;
            d->m_bPosing = 0;
            m_pk.watcher[k] = 0;
        }
    }
}

// A side without a duellist shows CDancer::kLifeFloor instead of keeping the last dancer's life.
void CStateGameplay::StepPkLifeBars()
{
    const CDancer* a = m_pk.duel[gameplay::SPkRounds::SIDE_A];
    const CDancer* b = m_pk.duel[gameplay::SPkRounds::SIDE_B];
    if (m_ui.panels.leftHp)
        m_ui.panels.leftHp->SetPos(a ? a->m_nLife : CDancer::kLifeFloor);
    if (m_ui.panels.rightHp)
        m_ui.panels.rightHp->SetPos(b ? b->m_nLife : CDancer::kLifeFloor);
}

void CStateGameplay::StepPkPairMoves()
{
    ILocalTime* clock = Clock();
    if (!clock)
        return;
    for (int m = 0; m < 2; ++m) {
        int32_t (&seats)[2] = m_pk.moveSeats[m];
        if (seats[0] == -1 || seats[1] == -1)
            continue;
        // Both pairs measure from the same moveStart, so they belong to one exchange and reach
        // their end together.
        const bool snap = clock->IsElapsed(&m_pk.moveStart, pkplay::kMoveMs, false);
        for (int i = 0; i < 2; ++i) {
            const uint8_t slot = SeatToSlot(seats[i]);
            CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
            if (!d)
                continue;
            // The targets lie pair after pair: pair 1, dancer 0 uses entry 2. Each holds x, y, z
            // and heading.
            const float(&t)[4] = m_pk.moveTargets[m * 2 + i];
            if (snap) {
                d->m_vBasePos = {t[0], t[1], t[2]};
                d->ResetMoveTarget();
                d->m_fHeading = t[3];
            } else {
                // Covers a tenth of the remaining way each frame: from 0 towards 100 it goes 10,
                // 19, 27.1. It comes close without quite arriving, so the snap after 1000 sets the
                // exact place and heading.
                d->m_vBasePos.x = 0.9f * d->m_vBasePos.x + 0.1f * t[0];
                d->m_vBasePos.y = 0.9f * d->m_vBasePos.y + 0.1f * t[1];
                d->m_vBasePos.z = 0.9f * d->m_vBasePos.z + 0.1f * t[2];
                d->m_fHeading = 0.9f * d->m_fHeading + 0.1f * t[3];
            }
        }
        // Marks the pair as free only after both dancers were placed, since the inner loop still
        // reads the seats.
        if (snap)
            seats[0] = seats[1] = -1;
    }
}
