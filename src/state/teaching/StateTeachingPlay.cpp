// The lesson's frame by stage: loading, greeting, play with the tutor's segments paced by the
// player's hits, the pass test with its report, the tutor's reaction and leaving.
#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/teaching/StateTeaching.h"
#include "system/motion/AnimController.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace stateteachingplay {
constexpr uint32_t kIdleCategory = 0;
constexpr uint32_t kGreetingCategory = 30;
constexpr uint32_t kPassedCategory = 31;
constexpr uint32_t kFailedCategory = 32;
constexpr uint16_t kSongOver = 5;
constexpr const char* kTitle = "新手教学";

// Gives null when the model or its skeleton is missing, so callers must test the result.
CAnimController* ControllerOf(CAvatarModel* model)
{
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}
} // namespace stateteachingplay

// Runs in three parts: the stages before play, the note panel, then the stages from play on. The
// parts are separate tests, so a stage set in one part can be acted on by a later part in the same
// frame; a finished song, for example, can start the tutor's reaction without a frame's delay.
void CStateTeaching::Update()
{
    using namespace stateteachingplay;
    // Nothing is built for a bad lesson: the state change is requested once, without waiting for a
    // fade, and later frames do nothing.
    if (m_bBadLesson) {
        if (!m_bChangeRequested) {
            m_bChangeRequested = true;
            if (CStateMgr* states = CStateMgr::Get())
                states->ChangeSceneAndState(kNextState);
        }
        return;
    }
    if (m_nStage == STAGE_LOADING) {
        DrawLoading();
        if (WaitLoading())
            return;
        BuildLesson();
        if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
            // Both listeners hold a bare this, so the note must not call them once the state is
            // gone.
            note->judgementListeners.push_back([this](int* judgement) { OnJudge(judgement); });
            note->musicStartListeners.push_back([this](int, CNewNote*) { OnSongStart(); });
        }
        m_nSegment = 0;
        // Beats times milliseconds per beat: 8 beats of 500 ms last 4000 ms. A beat length of 0
        // makes this 0 too, and StepSegments then returns before using it.
        m_nSegmentTime = m_pDanceSeq ? m_pDanceSeq->GetSegmentLength(0) * uint32_t(m_nMsPerBeat) : 0;
        m_nStage = STAGE_WAIT_GREETING;
        m_pCamera.reset(CCamera::CreateLookAt({0, 50, -130}, {-20, 40, 0}));
        if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && m_pCamera)
            cameras->ChangeCamera(m_pCamera.get());
        if (auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(m_pMusicName))
            name->SetText(kTitle);
        // The play delay counts from here, so the greeting runs inside it rather than adding to
        // it.
        m_dwBuiltTime = Now();
    } else if (m_nStage == STAGE_WAIT_GREETING) {
        if (!Elapsed(m_dwConstructTime, kLoadingShowMs)) {
            DrawLoading();
        } else {
            // Lesson 2 greets with track 106; its passed and failed tracks are 107 and 108.
            PlayTrack(kTrackGreeting + 3 * m_nLesson);
            PlayTutorOnce(kGreetingCategory, m_nLesson < 2 ? 0 : 1);
            m_nStage = STAGE_GREETING;
        }
    } else if (m_nStage == STAGE_GREETING) {
        if (TutorClipEnded()) {
            PlayTutorIdle();
            m_nStage = STAGE_WAIT_PLAY;
        }
    } else if (m_nStage == STAGE_WAIT_PLAY) {
        // Reached only after the greeting clip has ended, so play waits for whichever takes
        // longer, clip or delay. The unsigned difference stays right when the clock wraps.
        if (Now() - m_dwBuiltTime > kPlayDelayMs) {
            m_nStage = STAGE_PLAY_READY;
            ShowFrame(kPlayFrame);
            if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
                note->StartPlay(0);
        }
    }

    if (m_nStage >= STAGE_PLAY_READY && m_pNoteTrack && m_pNoteTrack->GetNote()) {
        m_pNoteTrack->Update(true);
        if (!m_bSongOver && m_pNoteTrack->GetNote()->GetState() == kSongOver) {
            m_bSongOver = true;
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->StopGameMusic();
            // A player who has already left gets no result.
            if (m_nNextState < 0)
                CheckPass();
        }
    }

    if (m_nStage == STAGE_PLAY_READY) {
        // StartPlay alone does not begin the dance: the stage waits for OnSongStart, so the
        // segment clock and the time display start with the music.
        if (m_bSongStarted) {
            m_nStage = STAGE_PLAYING;
            m_dwSegmentTime = Now();
            m_dwPlayStart = m_dwSegmentTime;
            if (m_pDancer && m_pDanceSeq && m_nMsPerBeat > 0) {
                m_fLastTimeValue = m_pDanceSeq->GetSegmentDuration(0);
                m_pDancer->SetDanceSequence(m_pDanceSeq->GetSegment(0), m_fLastTimeValue);
                m_pDancer->PlayNextDanceStep();
            }
        }
    } else if (m_nStage == STAGE_PLAYING) {
        StepSegments();
        ShowMusicTime();
    } else if (m_nStage == STAGE_REACTION) {
        PlayTrack(kTrackGreeting + 3 * m_nLesson + (m_bPassed ? 1 : 2));
        if (CAnimController* controller = ControllerOf(m_pTutor))
            controller->speed = kTutorFrameStep;
        PlayTutorOnce(m_bPassed ? kPassedCategory : kFailedCategory, 0);
        m_nStage = STAGE_REACTING;
    } else if (m_nStage == STAGE_REACTING) {
        if (TutorClipEnded()) {
            PlayTutorIdle();
            OnQuit();
            // Leaving this stage at once keeps OnQuit from being called again in each frame of the
            // fade.
            m_nStage = STAGE_LEAVING;
        }
    }

    if (m_nStage >= STAGE_WAIT_PLAY && m_pDancer)
        m_pDancer->PlayIdleMotion(0);
    if (m_nStage >= STAGE_GREETING)
        LeaveWhenFaded();
}

void CStateTeaching::StepSegments()
{
    // Without a beat length (no measures, no beats or no dance) the tutor idles.
    if (m_nMsPerBeat <= 0 || !m_pDanceSeq || !Elapsed(m_dwSegmentTime, m_nSegmentTime))
        return;
    m_dwSegmentTime = Now();
    const uint32_t hits = m_nCount[COUNT_PERFECT] + m_nCount[COUNT_GREAT];
    const uint32_t total = hits + m_nCount[COUNT_GOOD] + m_nCount[COUNT_MISS];
    const float ratio = total ? float(hits) / float(total) : 1.0f;
    // The index goes on counting past the last segment; the test below keeps it from reading
    // beyond the dance.
    ++m_nSegment;
    if (m_nSegment >= m_pDanceSeq->GetSegmentCount())
        return;
    m_nSegmentTime = m_pDanceSeq->GetSegmentLength(m_nSegment) * uint32_t(m_nMsPerBeat);
    const float duration = m_pDanceSeq->GetSegmentDuration(m_nSegment);
    if (m_nSegment == 1) {
        m_fLastTimeValue = duration;
    } else {
        // The counters run over the whole song: once a kept ratio falls below 1.0 the tutor
        // dances no further segment.
        m_fLastTimeValue = m_fKeptRatio == 1.0f ? duration : 0.0f;
        // Stored after the test above, so a ratio acts one segment late: with 9 hits of 10 at the
        // start of segment 2, segment 2 still gets its full duration and segment 3 gets 0.
        // Comparing with exactly 1.0 works because hits divided by an equal total give exactly
        // that.
        m_fKeptRatio = ratio;
    }
    if (m_pDancer) {
        m_pDancer->SetDanceSequence(m_pDanceSeq->GetSegment(m_nSegment), m_fLastTimeValue);
        m_pDancer->PlayNextDanceStep();
    }
}

void CStateTeaching::ShowMusicTime()
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_pMusicTime);
    if (!label)
        return;
    const uint32_t played = (Now() - m_dwPlayStart) / 1000;
    // Stops at 0 when play runs past the song's stated length; the unsigned subtraction would
    // otherwise wrap to a huge value.
    const uint32_t left = played < m_nSongSeconds ? m_nSongSeconds - played : 0;
    char text[64];
    // After 30 s, a song of 95 s shows 1 : 05 left and 1 : 35 in all.
    std::snprintf(text, sizeof text, "%d : %02d    %d : %02d", int(left / 60), int(left % 60), int(m_nSongSeconds / 60),
                  int(m_nSongSeconds % 60));
    label->SetText(text);
}

// Classes 3 and up extend the dancer's combo, lower ones end it. The four lesson counters feed
// both StepSegments and CheckPass as parts of one total, so each judgement must land in exactly
// one of them.
void CStateTeaching::OnJudge(int* judgement)
{
    if (!judgement)
        return;
    const int cls = *judgement;
    CDancer* d = m_pDancer.get();
    if (d) {
        if (cls >= 3) {
            ++d->m_nCombo;
            d->UpdateMaxCombo();
        } else {
            d->m_nCombo = 0;
        }
    }
    if (cls >= 4) {
        ++m_nCount[COUNT_PERFECT];
    } else if (cls == 3) {
        ++m_nCount[COUNT_GREAT];
        if (d)
            ++d->m_nJudgeCount[1];
    } else if (cls == 2) {
        ++m_nCount[COUNT_GOOD];
        if (d)
            ++d->m_nJudgeCount[2];
    } else {
        // Takes every class below 2, negative values included.
        ++m_nCount[COUNT_MISS];
        if (d)
            ++d->m_nJudgeCount[3];
    }
}

// BuildLesson loaded the music paused; starting it from the note's own signal keeps song and chart
// together. The flag is what lets Update leave STAGE_PLAY_READY.
void CStateTeaching::OnSongStart()
{
    m_bSongStarted = true;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StartGameMusic();
}

void CStateTeaching::CheckPass()
{
    const uint32_t hits = m_nCount[COUNT_PERFECT] + m_nCount[COUNT_GREAT];
    const uint32_t total = hits + m_nCount[COUNT_GOOD] + m_nCount[COUNT_MISS];
    // 16 hits of 20 pass (80 >= 80), 15 fail (75 < 80).
    m_bPassed = IsPass(hits, total) ? 1 : 0;
    const CGameOption* options = CGameOption::Get();
    const uint8_t unlocked = options ? options->GetLessonsDone() : 0;
    // With 1 lesson done, passing lesson 1 is reported, while passing lesson 0 again goes straight
    // to the reaction.
    if (m_bPassed && m_nLesson >= unlocked) {
        // The newest lesson passed: the server confirms it (1014) before the tutor reacts.
        CMsg msg(kMsgLessonPassed);
        // Lessons count from 0 here but from 1 in the message: lesson 0 is sent as 1.
        msg.Write<uint8_t>(uint8_t(m_nLesson + 1));
        StateNetSend(msg, 0);
        m_bReportPending = true;
        // The stage is still STAGE_PLAYING, so neither the result frame nor the reaction appears
        // yet.
        return;
    }
    ShowFrame(m_bPassed ? PassedFrame(m_nLesson) : FailedFrame(m_nLesson));
    m_nStage = STAGE_REACTION;
}

void CStateTeaching::PlayTrack(int kind)
{
    m_nLastTrack = kind;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusic(kind, false);
}

void CStateTeaching::PlayTutorOnce(uint32_t category, uint32_t position)
{
    CMotionLib* motions = CMotionLib::Get();
    const CMotion* clip = motions && m_pDancer ? motions->GetMotion(category, position, m_pDancer->m_bMale) : nullptr;
    m_bTutorClipMissing = m_pTutor && !clip;
    if (m_pTutor && clip) {
        m_pTutor->PlayMotion(clip, 0, true, 0, 0, -1, -1);
        return;
    }
    // Without the clip the tutor would idle on and the stage that waits for the clip's end
    // would never move: the wait ends at once.
    if (CAnimController* controller = stateteachingplay::ControllerOf(m_pTutor))
        controller->Stop();
    if (m_pTutor)
        Warn(__LINE__, "CStateTeaching::Update",
             "no clip " + std::to_string(position) + " of motion category " + std::to_string(category));
}

void CStateTeaching::PlayTutorIdle()
{
    CMotionLib* motions = CMotionLib::Get();
    m_bTutorClipMissing = false;
    if (!m_pTutor || !m_pDancer || !motions)
        return;
    m_pTutor->PlayMotion(motions->GetRandomMotion(stateteachingplay::kIdleCategory, m_pDancer->m_bMale), 1, true, 0, 0,
                         -1, -1);
}

bool CStateTeaching::TutorClipEnded() const
{
    if (m_bTutorClipMissing)
        return true;
    const CAnimController* controller = stateteachingplay::ControllerOf(m_pTutor);
    // No controller counts as ended, so a lesson without a tutor still moves through its stages.
    return !controller || !controller->IsPlaying();
}

void CStateTeaching::LeaveWhenFaded()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Needs a next state and a fade that was started and is complete; m_bChangeRequested keeps the
    // change from being requested twice.
    if (m_nNextState < 0 || m_bChangeRequested || !ui || !ui->IsFading() || !ui->IsFadeDone())
        return;
    m_bChangeRequested = true;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeSceneAndState(m_nNextState);
}
