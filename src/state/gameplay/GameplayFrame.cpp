// The frame of the modes that play one song with free dancing (0, 5, 6, 8, 9, 11): the play
// phases from loading to the end display, the title windows, milestones, the dance-segment
// clock, the time label, the note track and the voice reminders.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "note/chart/SongRecord.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/render/UIPicMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace {

using gameplay::screen::Effect;

// An effect of the layout has finished: it exists and no longer runs.
bool Finished(const char* name)
{
    // An effect the layout lacks counts as not finished, so a title that waits for it stays
    // pending.
    Ctl2D::CEftBase* e = Effect(name);
    return e && !e->IsRunning();
}

// Unlike Finished, a missing control counts as done here: a layout without the window does not
// hold the title back.
bool Hidden(const char* name)
{
    Ctl2D::CCtlBase* c = GetCtlByName(name);
    return !c || !c->IsVisible();
}

void SetLabel(const char* name, const char* text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
        label->SetText(text);
}

// Indexed by the milestone kind: 0 to 3 are the miss pictures, 4 to 8 the combo ones.
// OnMilestone's bound of 9 has to follow the length of this table.
const char* const kMilestonePictures[9] = {"PlayingExp\\Miss10.an",   "PlayingExp\\Miss20.an",
                                           "PlayingExp\\Miss50.an",   "PlayingExp\\Miss100.an",
                                           "PlayingExp\\Combo50.an",  "PlayingExp\\Combo150.an",
                                           "PlayingExp\\Combo350.an", "PlayingExp\\Combo550.an",
                                           "PlayingExp\\Combo800.an"};

} // namespace

void CStateGameplay::OnMilestone(uint8_t slot, uint16_t kind)
{
    // Milestone frame lists exist for the six stage slots only.
    if (slot >= kSlots || kind >= 9)
        return;
    // The time and the tick are shared by the six slots, so a milestone in one slot restarts both
    // for the others too.
    m_dwMilestoneTime = Now();
    // Cleared before the lookup, so without a picture manager the slot ends up empty and does not
    // keep the frames of its last milestone.
    m_milestoneFrames[slot].clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(kMilestonePictures[kind], &m_milestoneFrames[slot]);
    m_nMilestoneFrame[slot] = 0;
    m_dwMilestoneTick = 0;
}

// The title windows are stepped in every phase, even while loading. Loading, the shuffle wait,
// leaving and an open statistic dialog then end the frame early; otherwise the stage and dancers
// move first, then the phase's own work, the note track, the end display and the ranks.
void CStateGameplay::UpdateGame()
{
    const uint32_t now = Now();
    if (m_nSpecialMode == 2)
        StepHuntDisplays();

    // Title windows.
    bool title = false;
    // Points at the pending flag of the branch taken below, so the shared start block clears just
    // the flag that opened it.
    uint8_t* flag = &m_bTitlePending2;
    if (m_bShowTime) {
        title = m_bTitlePending && Finished("TransShowTime2");
        flag = &m_bTitlePending;
    } else if (m_nSpecialMode == 4) {
        title = m_bTitlePending && Finished("TransNewLean2");
        flag = &m_bTitlePending;
    } else if (m_nGameMode == 5) {
        title = m_bTitlePending && Hidden("s_musiclevel") && Finished("TransItemBattle2");
        flag = &m_bTitlePending;
    } else if (!m_bFamilyBattle) {
        // The ordinary title has no transition effect to wait for; it waits for the intro phase
        // instead.
        title = m_bTitlePending2 && Hidden("s_musiclevel") && m_nPlayPhase >= PLAY_INTRO;
    } else {
        title = m_bTitlePending && Hidden("s_musiclevel") && Finished("TransFamilyBattle2");
        flag = &m_bTitlePending;
    }
    if (title) {
        for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"})
            ShowCtlByName(name, true);
        if (Ctl2D::CEftBase* e = Effect("Start1"))
            e->Start();
        *flag = 0;
        m_bStartRunning = 1;
        m_dwTitleTime = now;
    }
    // A missing Start1 counts as not running, so then the time alone decides. With a title at
    // 10000 ms, Start2 can begin from 14001 ms on. The unsigned difference stays right when the
    // clock wraps.
    if (m_bStartRunning && !(Effect("Start1") && Effect("Start1")->IsRunning()) && now - m_dwTitleTime > 4000) {
        if (Ctl2D::CEftBase* e = Effect("Start2"))
            e->Start();
        m_bStartRunning = 0;
    }

    if (m_nPlayPhase == PLAY_LOADING) {
        DrawLoadingPicture(0, 1, 4);
        // True means loading goes on and the phase stays. The first false runs
        // FirstFrameAfterLoading, which moves the phase on, so it is not entered again.
        if (WaitLoading())
            return;
        FirstFrameAfterLoading();
        return;
    }
    if (m_nPlayPhase == PLAY_WAIT_SHUFFLE) {
        if (m_bShuffleListReceived) {
            // The phase changes before SendLoaded, so that call already runs in PLAY_READY.
            m_nPlayPhase = PLAY_READY;
            SendLoaded();
        }
        DrawLoadingPicture(0, 1, 4);
        return;
    }
    if (m_nPlayPhase == PLAY_LEAVING)
        return;
    if (StepStatisticDlg())
        return;

    StepMilestones(now);

    if (m_pStageScene)
        m_pStageScene->Update();
    UpdatePlayerEffects();
    if (!m_bAwardStage && !m_bAwardStage2)
        RunCeremony();
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        if (m_pDancer[i])
            m_pDancer[i]->Update();

    // Replay playback (GameplayReplay.cpp).
    if (m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING) {
        if (!m_bReplaySetUp)
            SetupReplay();
        PlayReplay();
        UpdateIdleDancers();
        // Playback skips PLAY_PLAYING before the switch below can see it: the live displays,
        // segment clock and time label do not run, and the end display is set up in this same
        // frame.
        if (m_nPlayPhase == PLAY_PLAYING)
            m_nPlayPhase = PLAY_END;
    }

    StepArrowFrame();

    // PLAY_READY, and PLAY_INTRO while StepIntro returns true, leave before the note track and the
    // ranks are updated.
    switch (m_nPlayPhase) {
    case PLAY_READY:
        DrawLoadingPicture(0, 1, 4);
        return;
    case PLAY_INTRO:
        if (StepIntro())
            return;
        break;
    case PLAY_HUD:
        // EnterPlaying changes the phase after the switch has chosen its case, so the first
        // PLAY_PLAYING step comes one frame later.
        if (m_bPlayStarted)
            EnterPlaying();
        break;
    case PLAY_PLAYING:
        StepPlayDisplays();
        RunSegmentClock();
        StepMonsterLoop();
        UpdateTimeLabel();
        break;
    default:
        break;
    }

    UpdateNoteTrack();
    if (m_nPlayPhase == PLAY_END && !m_bEndDisplayDone) {
        // Set at once so the block runs a single time, though the phase stays PLAY_END for many
        // frames.
        m_bEndDisplayDone = 1;
        char text[64];
        // Both halves show the full length: a song of 125 seconds reads "2 : 05    2 : 05".
        std::snprintf(text, sizeof text, "%d : %02d    %d : %02d", m_nSongSeconds / 60, m_nSongSeconds % 60,
                      m_nSongSeconds / 60, m_nSongSeconds % 60);
        SetLabel("musictime", text);
        if (m_nKeyStyle == 4)
            ShowCtlByName("DrumSpace", false);
        if (m_nGameMode == 5)
            ShowCtlByName("itemavtar", false);
        if (m_bShowTime)
            ShowCtlByName("space", false);
        ShowCtlByName("PetShow", false);
        StopPlayEffects();
        if (m_nSpecialMode == 4)
            StopLeanHints();
    }
    // The ranks, the game over and the centre dancers follow live play only; during playback they
    // are left alone.
    if (!(m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING)) {
        UpdateNormalRanks();
        CheckGameOver();
        if (m_nTeamLayout == 0)
            UpdateCentreDancer();
        else
            UpdateTeamCentres();
    }

    // Voice reminders, once each at their drawn second.
    if (m_nCheerAt1 > 20 && (now - m_dwCheerBase) / 1000 > uint32_t(m_nCheerAt1)) {
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(53, 0, false);
        // Zero lies below the threshold of 20, so the reminder cannot play twice. The division
        // drops the rest and the test is strict: a drawn 30 plays at 31000 ms.
        m_nCheerAt1 = 0;
    }
    if (m_nCheerAt2 > 40 && (now - m_dwCheerBase) / 1000 > uint32_t(m_nCheerAt2)) {
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(53, 0, false);
        m_nCheerAt2 = 0;
    }
}

void CStateGameplay::StepArrowFrame()
{
    // Pointer over the local dancer: one frame every 100 ms from the first frame; without frames
    // it stands still.
    if (m_dwArrowTime == 0xFFFFFFFFu)
        m_dwArrowTime = Now();
    ILocalTime* clock = Clock();
    // The emptiness test comes last and also keeps the modulo below from dividing by zero. With
    // four frames, frame 3 is followed by frame 0.
    if (!m_bOnlooker && m_nPlayPhase != PLAY_END && clock && clock->IsElapsed(&m_dwArrowTime, 100, true) &&
        !m_vecArrowFrames.empty())
        m_nArrowFrame = (m_nArrowFrame + 1) % uint32_t(m_vecArrowFrames.size());
}

// Later calls do nothing, because the pending flag is cleared at the end. The caller,
// RunSegmentClock, keeps onlookers out.
void CStateGameplay::TakeFirstReportTime()
{
    // The first segment report fixes where the replay starts.
    if (!m_bFirstReportPending)
        return;
    m_dwFirstReportTime = Now();
    // Measured from m_dwInitTime, the same base as the times of the hunt's replay events.
    m_nFirstReportOffset = m_dwFirstReportTime - m_dwInitTime;
    if (m_pReplayRecorder)
        m_pReplayRecorder->SetStartOffset(m_nFirstReportOffset);
    m_bFirstReportPending = 0;
}

void CStateGameplay::FirstFrameAfterLoading()
{
    m_nSeatedNow = m_room ? m_room->CountSeatedPlayers() : 0;
    // An empty room sends the player back to the hall unless roomKept is set. Without a room
    // session the count is also 0, but the state carries on.
    if (m_nSeatedNow == 0 && m_room && m_room->roomKept == 0) {
        m_nPlayPhase = PLAY_LEAVING;
        RequestSceneAndState(kStateHall);
        return;
    }
    PrepareSong();
    // PrepareSong can end in PLAY_LEAVING too; then no listener is registered and nothing is
    // reported as loaded.
    if (m_nPlayPhase == PLAY_LEAVING)
        return;
    // The callbacks hold the bare state pointer, so the note must not call them after the state is
    // gone. They are in place before UpdateNoteTrack first runs the track, which happens from
    // PLAY_HUD on.
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
        note->judgementListeners.push_back([this](int* cls) { OnJudge(cls); });
        note->moveUpListeners.push_back([this](int value, int code) { OnMoveUpJudge(value, uint8_t(code)); });
        note->musicStartListeners.push_back([this](int, CNewNote*) { OnPlayStart(); });
        note->bubbleListeners.push_back([this](int n) { ReportBubbles(n); });
        if (m_nGameMode == 6) // the engine's item list 0 carries the pet game's cookie notes
            note->itemListeners[0].push_back([this](int* marker) { OnCookieNote(marker); });
        RegisterLeanHints(*note);
    }
    // The segment length counts beats: 16 beats at 500 ms make a segment of 8000 ms. Without a
    // segment the old value stays.
    if (m_pDanceSeq && m_pDanceSeq->GetSegment(m_nCurSegment))
        m_nSegmentMs = int32_t(m_pDanceSeq->GetSegmentLength(m_nCurSegment)) * m_nMsPerBeat;
    SetHuntSegmentMs();
    // Key style 2 must first receive its shuffle list; UpdateGame moves it on to PLAY_READY.
    m_nPlayPhase = m_nKeyStyle == 2 ? PLAY_WAIT_SHUFFLE : PLAY_READY;
    SendLoaded();
    m_dwCheerBase = Now();
    ShowSongLabels();
}

void CStateGameplay::ShowSongLabels()
{
    const SSongRecord* record = FindSongRecord();
    if (!record || !m_room)
        return;
    // Key styles 3 and 4 read the record at level 0 whatever the room's difficulty is.
    const int level = m_nKeyStyle == 3 || m_nKeyStyle == 4 ? 0 : m_room->difficulty;
    m_nSongLevel = record->LevelRating(level);
    m_nSongSeconds = int(record->PlayTime(level));
    SetLabel("musicname", record->Title().c_str());
    char text[64];
    std::snprintf(text, sizeof text, "%d", m_nSongLevel);
    SetLabel("musiclev", text);
    // The left half stays blank until play starts, when UpdateTimeLabel fills in the remaining
    // time. A song of 95 seconds reads "-- : --    1 : 35".
    std::snprintf(text, sizeof text, "-- : --    %d : %02d", m_nSongSeconds / 60, m_nSongSeconds % 60);
    SetLabel("musictime", text);
}

void CStateGameplay::EnterPlaying()
{
    m_nPlayPhase = PLAY_PLAYING;
    m_dwSegmentStart = Now();
    // Both clocks start from one reading, so beats and segments count from the same instant.
    m_dwBeatStart = m_dwSegmentStart;
    if (m_nSpecialMode == 2)
        StartMonsterLoop();
    if (m_room && m_room->keyStyle == 7 && m_room->localSeat < kSlots)
        PlaceLaneFrames();
    if (!m_pDanceSeq)
        return;
    // Each dancer gets the same time budget, the full duration of the current segment.
    const float full = m_pDanceSeq->GetSegmentDuration(m_nCurSegment);
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        StartSegmentOnDancer(m_pDancer[i], m_nCurSegment, full);
}

// Takes the segment from StageDanceSeq, not directly from m_pDanceSeq. A null dancer or a segment
// that is not there is passed over, so callers need no check of their own.
void CStateGameplay::StartSegmentOnDancer(CDancer* dancer, uint32_t segment, float budget)
{
    const CDanceSeq* dance = StageDanceSeq();
    const CDanceSeq::SSegment* s = dance ? dance->GetSegment(segment) : nullptr;
    if (!dancer || !s)
        return;
    dancer->SetDanceSequence(s, budget);
    dancer->PlayNextDanceStep();
}

// Turns elapsed time into segment or beat steps. At most one segment step and one beat step are
// taken per frame.
void CStateGameplay::RunSegmentClock()
{
    ILocalTime* clock = Clock();
    if (!clock || m_nMsPerBeat <= 0)
        return; // no beat length: the segment clock stays off
    if (m_pDanceSeq && m_nKeyStyle != 3 && m_nCurSegment >= m_pDanceSeq->GetSegmentCount())
        return; // past the last segment: nothing more to report or dance
    auto firstReport = [this] {
        if (!m_bOnlooker)
            TakeFirstReportTime();
    };
    // Key style 3 dances by the beat: its segment clock serves only to fix the first report time,
    // and StepBeat does the rest.
    if (m_nKeyStyle == 3) {
        if (m_nSegmentMs > 0 && clock->IsElapsed(&m_dwSegmentStart, uint32_t(m_nSegmentMs), true))
            firstReport();
        if (clock->IsElapsed(&m_dwBeatStart, uint32_t(m_nMsPerBeat), true))
            StepBeat();
        return;
    }
    // The length is tested before the cast, since a negative one would become a huge unsigned
    // wait.
    if (m_nSegmentMs <= 0 || !clock->IsElapsed(&m_dwSegmentStart, uint32_t(m_nSegmentMs), true))
        return;
    firstReport();
    if (m_nKeyStyle == 4)
        StepSegmentDrum();
    else if (!m_bShowTime)
        StepSegment();
    else
        StepSegmentShowTime();
}

std::string gameplay::MusicTimeText(int songSeconds)
{
    int remaining = 0;
    if (CSoundMgr* sound = CSoundMgr::Get())
        remaining = sound->GetGameMusicRemaining();
    // A negative remainder is shown as zero, as the modulo would otherwise print a negative number
    // of seconds. With 83 seconds left of 125 the text is "1 : 23    2 : 05".
    if (remaining < 0)
        remaining = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%d : %02d    %d : %02d", remaining / 60, remaining % 60, songSeconds / 60,
                  songSeconds % 60);
    return text;
}

void CStateGameplay::UpdateTimeLabel()
{
    SetLabel("musictime", gameplay::MusicTimeText(m_nSongSeconds).c_str());
}

void CStateGameplay::UpdateNoteTrack()
{
    // The phases are compared by their order, so the place of a new one in the enum decides
    // whether the track runs in it.
    if (!m_pNoteTrack || m_nPlayPhase < PLAY_HUD)
        return;
    m_pNoteTrack->Update(!m_bOnlooker);
    CNewNote* note = m_pNoteTrack->GetNote();
    m_nComboCount = note ? note->GetCombo() : 0;
    // The phase test keeps the song end from being handled again once PLAY_END is reached, and
    // keeps it out of a playback that has already set that phase.
    if (note && note->GetState() == CNewNote::PLAY_OVER && m_nPlayPhase < PLAY_END) {
        if (m_nKeyStyle == 4) {
            ShowCtlByName("DrumSpace", false);
            StopPlayEffects();
        }
        OnSongEnd();
        if (m_nSpecialMode == 2)
            ShowCtlByName("WinMonsterHp", false);
        if (m_nSpecialMode == 3 && m_pMyDancer)
            CheckAngelTasks();
    }
}
