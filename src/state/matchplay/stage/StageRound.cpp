// A stage round: its start with the stage progress reset, the local player's judgements with
// the stage score against the computer dancer's and the bars, the server's panel effects, the
// song's end (4021, the poses), the winner and loser poses, the round's results dialog and its
// closing, the round change of 4057, out of life with the game-over frames, and the stage end.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticStageDlg.h"
#include "net/Msg.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/LowLifeVoice.h"
#include "state/matchplay/MatchMotion.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace stageroundcpp {

constexpr int kSoundWin = 13, kSoundLose = 14, kSoundGameOver = 44, kSoundSongEnd = 24, kSoundPanelEffect = 27;
constexpr uint32_t kWinnerCategory = 5, kLoserCategory = 4;
constexpr float kPoseFrameStep = 0.03f;

using matchplay::MotionRunning;
using matchplay::PlaySound;

// A missing model or clip makes this a no-op, so the round-end step can hand over a clip lookup's
// result without testing it.
void PlayClip(CDancer& d, const CMotion* clip, bool loop)
{
    if (CAvatarModel* model = d.GetAvatar(); model && clip)
        model->PlayMotion(clip, loop ? 1 : 0, true, 0, 0, -1, -1);
}

// Each link from model to skeleton to controller may be null; a break in the chain leaves the
// speed as it was.
void SetFrameStep(CDancer& d, float step)
{
    CAvatarModel* model = d.GetAvatar();
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    if (CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr)
        c->speed = step;
}

float Width(const Ctl2D::CCtlBase& c)
{
    return float(c.m_localRect.right - c.m_localRect.left);
}

// Null both when no control has that name and when the control is not a progress bar, so
// DrawStageBars needs one test for either case.
Ctl2D::CCtlProgressBar* Bar(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name));
}

} // namespace stageroundcpp

int32_t CStateGameplayMatch_Stage::RoundTarget() const
{
    // Without a room or past the last round the target is 0: the computer dancer's running score
    // then stays 0 and a human score of 0 already wins.
    return m_room && m_round < kRounds ? m_room->stageTargets[m_round] : 0;
}

void CStateGameplayMatch_Stage::StartRound()
{
    CStateGameplayMatch::StartRound();
    CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
    // UpdateStageProgress rebuilds the stage score from these counters, so values left from the
    // last round would be scored again in this one.
    if (m_ownDancer) {
        m_ownDancer->m_nCombo = 0;
        m_ownDancer->m_nMaxCombo = 0;
        for (uint32_t& c : m_ownDancer->m_nJudgeCount)
            c = 0;
    }
    m_currentCombo = 0;
    // The count is the divisor of the computer dancer's score. Without a track or note engine it
    // is 0, and ComputerScore answers 0 instead of dividing.
    m_roundNoteCount = note ? int32_t(std::min<uint32_t>(note->GetNoteCount(), INT32_MAX)) : 0;
    m_judgedNotes = 0;
    m_poseDoneCount = 0;
    for (bool& done : m_poseDone)
        done = false;
    // A round opens level: both at 1, bar A at its middle.
    m_stageScore = 1;
    m_computerScore = 1;
    DrawStageBars();
}

void CStateGameplayMatch_Stage::OnJudgement(int* cls)
{
    if (!cls)
        return;
    // The life has to be read before StageJudge, which changes it through AddLife; WarnLowLife is
    // given both the old value and the dancer's new one.
    const int32_t lifeBefore = !m_isOnlooker && m_ownDancer ? m_ownDancer->m_nLife : 0;
    StageJudge(*cls);
    if (!m_isOnlooker && m_ownDancer)
        gameplay::WarnLowLife(m_soundHandle, *m_ownDancer, lifeBefore, Now());
    // Comes after StageJudge because it scores the counters that call has just raised. It runs for
    // onlookers too, so their judged notes and computer score still advance.
    UpdateStageProgress();
}

// Maps judgement class 4, 3 and 2 to index 0, 1 and 2 of the counters and life deltas; any other
// class takes index 3. Only classes 4 and 3 add gauge.
void CStateGameplayMatch_Stage::StageJudge(int cls)
{
    if (m_isOnlooker || !m_ownDancer)
        return;
    JudgeCombo(cls);
    CDancer* me = m_ownDancer;
    // The dancer's own counters count only while it is in the stage; life, gauge and the report
    // counters always.
    const bool alive = me->m_nLife > kOutLife;
    // The alive flag was read before AddLife, so the judgement that takes the dancer down to the
    // floor still counts in its own counters; the next one does not.
    switch (cls) {
    case 4:
        if (alive)
            ++me->m_nJudgeCount[0];
        me->AddLife(m_lifeDeltas[0]);
        me->AddGaugeValue(2);
        ++m_judgeCounts[0];
        break;
    case 3:
        if (alive)
            ++me->m_nJudgeCount[1];
        me->AddLife(m_lifeDeltas[1]);
        me->AddGaugeValue(1);
        ++m_judgeCounts[1];
        break;
    case 2:
        if (alive)
            ++me->m_nJudgeCount[2];
        me->AddLife(m_lifeDeltas[2]);
        ++m_judgeCounts[2];
        break;
    default:
        if (alive)
            JudgeMiss();
        me->AddLife(m_lifeDeltas[3]);
        ++m_judgeCounts[3];
        break;
    }
}

void CStateGameplayMatch_Stage::UpdateStageProgress()
{
    // Counts one note for each judgement, also when the local dancer is out of life, so the
    // computer dancer's score keeps climbing towards the target.
    ++m_judgedNotes;
    // The score is computed afresh from the round's totals rather than added up, so it depends on
    // nothing but the counters. The unsigned counters are capped first, as a value above INT32_MAX
    // would not fit the signed fields.
    if (m_ownDancer) {
        const CDancer& me = *m_ownDancer;
        stage::SGradeCounts counts;
        counts.grade4 = int32_t(std::min<uint32_t>(me.m_nJudgeCount[0], INT32_MAX));
        counts.grade3 = int32_t(std::min<uint32_t>(me.m_nJudgeCount[1], INT32_MAX));
        counts.grade2 = int32_t(std::min<uint32_t>(me.m_nJudgeCount[2], INT32_MAX));
        counts.badOrMiss = int32_t(std::min<uint32_t>(me.m_nJudgeCount[3], INT32_MAX));
        counts.maxCombo = int32_t(std::min<uint32_t>(me.m_nMaxCombo, INT32_MAX));
        m_stageScore = stage::StageScore(counts);
    }
    // Uses the count raised above: with a target of 2000 and 200 notes, the 50th judgement gives
    // 500, and the last one gives the full 2000.
    m_computerScore = stage::ComputerScore(RoundTarget(), m_judgedNotes, m_roundNoteCount);
    DrawStageBars();
}

// Redraws from the current scores at the round's start and after each judgement. If one of the
// three controls is missing, nothing is drawn and m_bars keeps its last value.
void CStateGameplayMatch_Stage::DrawStageBars()
{
    using stageroundcpp::Bar;
    Ctl2D::CCtlProgressBar* a = Bar("Stage_Me_Progress");
    Ctl2D::CCtlProgressBar* b = Bar("Stage_NPC_Progress");
    Ctl2D::CCtlBase* marker = GetCtlByName("stageprogresscenter");
    if (!a || !b || !marker)
        return;
    const bool out = m_ownDancer && m_ownDancer->m_nLife <= kOutLife;
    // Position and width are taken from bar A even when bar B ends up shown, so the marker moves
    // along one scale whoever leads.
    m_bars = stage::StageBars(m_roundNoteCount, RoundTarget(), m_stageScore, m_computerScore, out, a->m_x,
                              stageroundcpp::Width(*a), stageroundcpp::Width(*marker));
    // StageBars sets exactly one of the two flags, so setting both visibilities also hides the bar
    // of the former leader.
    a->SetVisible(m_bars.showA);
    b->SetVisible(m_bars.showB);
    // The bars keep i32 ranges: a range past it is scaled down with its position.
    int64_t range = m_bars.range, position = m_bars.position;
    // Halving both keeps their ratio: range 6000000000 with position 1500000000 becomes 1500000000
    // with 375000000 after two passes, still a quarter.
    while (range > INT32_MAX) {
        range /= 2;
        position /= 2;
    }
    Ctl2D::CCtlProgressBar* shown = m_bars.showA ? a : b;
    shown->SetRange(0, int32_t(range));
    shown->SetPos(int32_t(position));
    marker->m_x = m_bars.markerX;
}

// Shows at most one scheduled panel effect a call, chosen by the seconds of music left.
void CStateGameplayMatch_Stage::StepSchedule()
{
    CSoundMgr* sound = CSoundMgr::Get();
    const int remaining = sound ? sound->GetGameMusicRemaining() : 0;
    // A negative remainder is raised to 0 before the unsigned cast; it would otherwise turn into a
    // huge number and no entry would be due. Without a sound manager the remainder is 0 as well,
    // which makes each entry of this round due.
    const int effect = stage::TakeScheduledEffect(m_stageSchedule, m_round, uint32_t(std::max(remaining, 0)));
    if (effect < 0)
        return;
    // The panel effect of the schedule: the note engine's effect list at the screen's centre;
    // an effect byte past the engine's lists shows nothing.
    if (effect >= CJudgeEffects::kLists) {
        // The entry has already been taken off the schedule, so a bad effect byte is logged once
        // and not on each later call.
        LogBad("CStateGameplayMatch_Stage::StepSchedule", "panel effect " + std::to_string(effect) + " has no list");
        return;
    }
    if (CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr)
        note->Effects().StartHitEffect(400.0f, 300.0f, 50, effect, 0);
    stageroundcpp::PlaySound(stageroundcpp::kSoundPanelEffect);
}

// Does nothing until StepRoundTrack returns true. After that a final round goes to StepStageEnd on
// each call, while an earlier round reports its end and starts the steps of StepRoundEnd.
void CStateGameplayMatch_Stage::StepSongOver()
{
    if (!StepRoundTrack())
        return;
    if (stage::FinalDialog(m_matchOver != 0, m_round, m_rankingShown != 0)) {
        StepStageEnd();
        return;
    }
    // The flag keeps the message to one per round although this runs repeatedly; ChangeStageRound
    // clears it for the next round.
    if (!m_roundEndSent) {
        StateNetSend(CMsg(kMsgSongOver), 0);
        m_roundEndSent = 1;
        m_roundEndStep = 1;
    }
}

// Runs the end of a round as steps, at most one a call: 1 stamps the dancers, 4 lets a call pass,
// 5 starts the poses, 6 waits for them, 7 opens the dialog and returns to 0, the idle value.
void CStateGameplayMatch_Stage::StepRoundEnd()
{
    using namespace stageroundcpp;
    // With one dancer seated at the start in mode 0 the steps do not run, and m_roundEndStep stays
    // where it was set.
    if (m_roundEndStep == 0 || (m_gameMode == 0 && m_seatedAtStart == 1))
        return;
    // Keeps the loops below within the per-seat arrays should the dancer count exceed the seats.
    const uint32_t count = std::min<uint32_t>(m_dancerCount, kSeats);
    switch (m_roundEndStep) {
    case 1:
        for (uint32_t i = 0; i < count; ++i)
            if (m_dancers[i])
                m_dancers[i]->m_dwTimeMark = Now();
        m_roundEndStep = 4;
        return;
    case 4: m_roundEndStep = 5; return;
    case 5: {
        // Moved on before the poses start, so clips, effects and replay events are issued once.
        m_roundEndStep = 6;
        const int32_t target = RoundTarget();
        // The computer dancer is the dancer of seat 0, wherever the seat map put it.
        const uint8_t computer = ComputerIndex();
        // Scores of dancers who are out of life are collected too: one that reached the target
        // still denies the computer dancer the win, though it takes no pose itself. With no humans
        // at all the computer dancer wins.
        std::vector<int32_t> humans;
        for (uint32_t i = 0; i < count; ++i)
            if (m_dancers[i] && i != computer)
                humans.push_back(m_dancers[i]->m_nScore);
        const bool computerWins = stage::ComputerWins(humans, target);
        CMotionLib* motions = CMotionLib::Get();
        bool localPosed = false;
        for (uint32_t i = 0; i < count; ++i) {
            CDancer* d = m_dancers[i];
            if (!d || d->m_nLife <= kOutLife || m_outState[i] != 0)
                continue;
            const bool isComputer = i == computer;
            const bool winner = isComputer ? computerWins : stage::HumanWins(d->m_nScore, target);
            SetFrameStep(*d, kPoseFrameStep);
            if (motions) {
                // The computer dancer's clip depends on the round, a human's is drawn at random
                // from the winner or loser category for its sex.
                const CMotion* clip = isComputer ? (winner ? motions->GetStagePose(m_round) : motions->GetStagePose2(m_round))
                                             : motions->GetRandomMotion(winner ? kWinnerCategory : kLoserCategory,
                                                                        d->m_bMale);
                PlayClip(*d, clip, false);
            }
            if (winner)
                d->ShowEffect20();
            if (m_replay)
                m_replay->AddSeatEvent2(int(i), 13, Now() - m_stateStartTime, winner ? 5 : 4, 255);
            if (d == m_ownDancer) {
                PlaySound(winner ? kSoundWin : kSoundLose);
                localPosed = true;
            }
        }
        // Reached without a pose when the local dancer is absent or out, so neither the win nor
        // the lose sound was played.
        if (!localPosed && !m_isOnlooker)
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayMusic(-1, true);
        return;
    }
    case 6:
        // Each dancer counts once, when its pose has ended (or it has left), and goes back to
        // its idle.
        for (uint32_t i = 0; i < count; ++i) {
            CDancer* d = m_dancers[i];
            // A dancer that is out is not waited for, and an empty seat counts at once; otherwise
            // the total could never reach the dancer count. The flag stops a finished seat from
            // being counted again on the next call.
            if (m_poseDone[i] || (d && m_outState[i] == 0 && MotionRunning(*d)))
                continue;
            m_poseDone[i] = true;
            ++m_poseDoneCount;
            if (d)
                d->PlayIdle();
        }
        // The dancer count is read again on each call, so the comparison also holds if it shrinks
        // during the poses. StartRound sets the tally back to 0.
        if (m_poseDoneCount >= int32_t(count))
            m_roundEndStep = 7;
        return;
    case 7:
        m_roundEndStep = 0;
        // Someone else may have opened the dialog already, and a second one would replace it;
        // onlookers get none from here.
        if (m_roundDialogOpened || m_isOnlooker)
            return;
        OpenRoundDialog(stage::FinalDialog(m_matchOver != 0, m_round, m_rankingShown != 0));
        return;
    default: m_roundEndStep = 0; return;
    }
}

// Opens the results dialog, replacing one still held; `final` selects the closing table and marks
// the room as no longer in game.
void CStateGameplayMatch_Stage::OpenRoundDialog(bool final)
{
    m_roundDialogOpened = 1;
    // Destroys the old dialog before the new one is built; the assignment below alone would have
    // both alive during construction.
    m_stageDlg.reset();
    if (final && m_room)
        m_room->inGame = 0;
    CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
    m_stageDlg = std::make_unique<CStatisticStageDlg>(this, uint8_t(m_gameMode), final ? 1 : 0);
    m_stageDlg->SetStageIndex(m_round, note ? note->GetCombo() : 0);
    // Hidden while the dialog is up; OnRoundDialogClosed shows it again unless the player quits.
    ShowCtl("win2", false);
}

void CStateGameplayMatch_Stage::StepRoundDialog()
{
    if (!m_stageDlg)
        return;
    m_stageDlg->Run();
    // The pointer is tested again because Run may have led to the dialog being reset.
    if (m_stageDlg && m_stageDlg->Closed())
        OnRoundDialogClosed();
}

// Needs a live m_stageDlg, which StepRoundDialog ensures. All answers are read from the dialog
// before it is reset.
void CStateGameplayMatch_Stage::OnRoundDialogClosed()
{
    // Declining to continue is expressed as life at the floor, which StepOutOfLife then handles
    // like any other dancer going out.
    if (m_stageDlg->ContinueChoice() == 0 && m_ownDancer)
        m_ownDancer->m_nLife = kOutLife;
    const bool save = m_stageDlg->SaveRecordRequested() && !m_isOnlooker && m_replay;
    if (m_stageDlg->QuitChosen()) {
        if (save)
            m_replay->SaveToFile();
        m_stageDlg.reset();
        // Leaving comes last and returns at once, so none of the steps for staying in the stage
        // run after it.
        Leave();
        return;
    }
    if (save)
        m_replay->SaveToFile();
    // Releases ChangeStageRound, which holds back a player who is still in until this flag is
    // clear.
    m_awaitingContinue = 0;
    ShowCtl("win2", true);
    if (m_stageDlg->MatchOver()) {
        // The final table's close leaves the match once its fade has run.
        m_leaveArmed = true;
    } else if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        // A round's dialog closed by going on returns to the stage: its fade and the screens
        // it switched off would otherwise end the match after every round.
        ui->StopFade();
        ui->EnableScreen(true);
        ui->EnableDialogScreen(true);
    }
    m_stageDlg.reset();
}

void CStateGameplayMatch_Stage::ChangeStageRound()
{
    // The first call passes and sets the flag; later calls are held until the dialog closes.
    // Onlookers and players already out never wait. An index past the seats counts as still in,
    // and testing it first keeps the array access in range.
    const bool stays = m_awaitingContinue && !m_isOnlooker &&
                       (m_ownDancerIndex >= kSeats || m_outState[m_ownDancerIndex] == 0);
    if (stays)
        return;
    m_awaitingContinue = 1;
    // The last round has no successor: the match is marked over, which makes FinalDialog true, and
    // the round number stays.
    if (m_round >= kRounds - 1) {
        m_matchOver = 1;
        return;
    }
    const CGameOption* options = CGameOption::Get();
    // Missing options are treated like a view that is not fixed, so the camera list is stopped
    // then too.
    if (!options || !options->GetFixedView())
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->StopCameraList2();
    // Both flags must be cleared, or the next round would neither report its end nor open its
    // dialog.
    m_roundEndSent = 0;
    m_roundDialogOpened = 0;
    // The replay event, the music, the carried combo, the next round's countdown and labels.
    ChangeRound();
    // The winners are found by comparing m_nScore with the target of a single round, so a score
    // carried over would count towards the wrong target.
    if (CDancer* computer = ComputerDancer())
        computer->m_nScore = 0;
    if (m_ownDancer)
        m_ownDancer->m_nScore = 0;
}

// Marks dancers whose life has reached the floor as out and decides when that ends the match.
// Setting m_endState to 1 hands over to StepGameOver.
void CStateGameplayMatch_Stage::StepOutOfLife()
{
    if (m_matchPhase < MATCH_COUNTDOWN)
        return;
    const bool single = m_seatedAtStart == 1;
    if (!m_isOnlooker) {
        if (single) {
            // The m_endState test makes this happen once; the life stays at the floor, and the
            // report would otherwise go out on each call.
            if (m_ownDancer && m_ownDancer->m_nLife <= kOutLife && m_endState == 0) {
                SendGameOverReport(true);
                m_stageOutState = 1;
                m_endState = 1;
                m_matchOver = 1;
                if (m_ownDancerIndex < kSeats)
                    m_outState[m_ownDancerIndex] = 3;
            }
        } else if (!m_rankingShown && m_stageOutState == 3 && m_endState == 0) {
            // The value 3 is set at the end of this method, so with several seated the local match
            // ends on the call after only one dancer was left in.
            m_endState = 1;
            m_matchOver = 1;
        }
    }
    if (!single || m_isOnlooker) {
        const uint32_t count = std::min<uint32_t>(m_dancerCount, kSeats);
        for (uint32_t i = 0; i < count; ++i) {
            const CDancer* d = m_dancers[i];
            // Skipping dancers already marked keeps m_outCount right and sends the local player's
            // report a single time.
            if (!d || d->m_nLife > kOutLife || m_outState[i] != 0)
                continue;
            if (d == m_ownDancer) {
                SendGameOverReport(false);
                if (CNoteTrack* track = m_roundTracks[m_round])
                    if (CNewNote* note = track->GetNote())
                        note->SetShowTimeMark(1); // the keys are no longer read
            }
            m_outState[i] = 1;
            ++m_outCount;
        }
        uint32_t out = 0;
        for (uint32_t i = 0; i < count; ++i)
            out += m_outState[i] != 0 ? 1 : 0;
        // True when one dancer remains: with four dancers, three of them out give 3 + 1 == 4. An
        // empty seat not marked out counts as remaining.
        if (count > 0 && out + 1 == count && !m_rankingShown) {
            m_stageOutState = 3;
            if (m_isOnlooker && m_endState == 0) {
                m_endState = 1;
                m_matchOver = 1;
            }
        }
    }
}

// Takes m_endState from 1 (stop the notes, play the sound) to 2 (frames running) and 3 (finished),
// which StepStageEnd waits for before it opens the final dialog.
void CStateGameplayMatch_Stage::StepGameOver()
{
    if (m_endState == 1) {
        if (CNoteTrack* track = m_roundTracks[m_round])
            if (CNewNote* note = track->GetNote())
                note->SetState(CNewNote::PLAY_OVER);
        m_endStep = 0;
        m_endState = 2;
        stageroundcpp::PlaySound(stageroundcpp::kSoundGameOver);
        m_endStepTime = Now();
    } else if (m_endState == 2) {
        const int total = int(m_gameOverTex.size());
        if (total == 0) {
            m_endState = 3; // no frames: the animation is over at once
        } else if (uint32_t(Now() - m_endStepTime) >= kGameOverFrameMs) {
            m_endStepTime = Now();
            // With three frames the step goes 1, 2, 3, one for each kGameOverFrameMs, and reaching
            // 3 finishes the animation. The empty list is handled above, as the modulo would
            // divide by zero.
            m_endStep = m_endStep % total + 1;
            if (m_endStep == total)
                m_endState = 3;
        }
    }
}

// Ends the match along one of two paths: after a game over it waits for the frames, otherwise it
// handles the song's end once and may start the poses.
void CStateGameplayMatch_Stage::StepStageEnd()
{
    if (!m_roundDialogOpened) {
        if (m_endState != 0) {
            // While the frames still run no dialog opens, yet the phase below is set to over; a
            // later call opens it.
            if (m_endState == 3 && !m_isOnlooker)
                OpenRoundDialog(true);
        } else {
            // Once: the song keeps its end state while the poses run.
            if (m_songEndHandled)
                return;
            m_songEndHandled = true;
            if (m_roundEndStep == 0)
                stageroundcpp::PlaySound(stageroundcpp::kSoundSongEnd);
            // Only here do the poses come first: the steps started now open the final dialog
            // themselves at step 7.
            if (m_gameMode == 0 && m_seatedAtStart > 1) {
                m_matchPhase = MATCH_OVER;
                if (m_roundEndStep == 0)
                    m_roundEndStep = 1;
                return;
            }
        }
    }
    m_matchPhase = MATCH_OVER;
}
