// The replay's frame and its clock. No music position is read: the music starts together with
// segment 0 of the dance, the recorder's events start when that segment has passed, and from
// then on music, events and dance steps run side by side on the local millisecond clock.
#include <string>

#include "2DControl/CtlStatic.h"
#include "avatar/Dancer.h"
#include "note/chart/SongListMgr.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/replay/StateReplay.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace statereplayplay {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr size_t kKeyStyleAt = 41;
constexpr size_t kSpecialModeAt = 145;
constexpr size_t kStartOffsetAt = 316;
constexpr int kHuntMode = 2;
constexpr uint32_t kPreludeListOnePlayer = 127;
constexpr uint32_t kPreludeListPlayers = 128;
constexpr uint32_t kHuntList = 129;
constexpr size_t kPlayerCountAt = 20;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, function, text.c_str());
}

bool IsPkMode(uint8_t mode)
{
    return mode == 1 || mode == 7;
}

bool IsRoundsMode(uint8_t mode)
{
    return mode == 1 || mode == 3 || mode == 7;
}

} // namespace statereplayplay

uint32_t CStateReplay::Now() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

bool CStateReplay::Elapsed(uint32_t since, uint32_t interval) const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock && clock->IsElapsed(&since, interval, false);
}

void CStateReplay::Update()
{
    // 1. Nothing is built yet (a plimo replay waits for its charts).
    if (m_nLoadingStage == LOADING_NOTHING)
        return;
    // 2. The video frame comes with the video recording.
    // 3. Labels over the dancers, nearer ones on top.
    FollowDancersWithHeadFrames();
    SortPlayerLabels();
    // 4. Stage and dancers' trails and effects.
    if (m_pStageScene)
        m_pStageScene->Update();
    for (auto& dancer : m_pDancer)
        if (dancer) {
            dancer->UpdateHandTrails();
            dancer->UpdateEffects();
        }
    // 5. Leaving once the exit fade has run.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && ui->IsFading() && ui->IsFadeDone()) {
        ReturnToPreviousState();
        return;
    }
    // 6. The start.
    if (m_nLoadingStage == LOADING_BUILT && (!IsPlimo() || m_bChartReady)) {
        if (m_data.room[statereplayplay::kSpecialModeAt] == statereplayplay::kHuntMode && !RunHuntPrelude())
            return;
        StartReplay();
    }
    if (m_nLoadingStage != LOADING_STARTED)
        return;
    // 7. Playback: the recorder's events start when segment 0 has passed (a plimo replay at once).
    if (!m_bPlaybackStarted) {
        if (IsPlimo()) {
            if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
                note->StartPlay(0);
                note->SetShowTimeMark(1);
            }
            StartPlayback();
        } else if (Elapsed(m_dwStartTime, m_nFirstStepDelayMs)) {
            StartPlayback();
        }
    }
    if (m_bPlaybackStarted) {
        if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
            note->SetState(4);
            m_pNoteTrack->Update(true);
        }
        RunPlayback();
    }
    // 8. PK rounds: the pair on stage glows.
    if (statereplayplay::IsPkMode(m_data.GameMode()))
        for (int seat = 0; seat < kSeats; ++seat)
            if (CDancer* d = m_pDancer[seat].get()) {
                if (seat == m_nPkSeat[0] || seat == m_nPkSeat[1])
                    d->StartStageEffect();
                else
                    d->StopStageEffect();
            }
    // 9. The camera manager has no follow point yet: the cameras play their own tracks.
}

bool CStateReplay::RunHuntPrelude()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!m_bPreludeStarted) {
        m_bPreludeStarted = true;
        if (cameras) {
            cameras->ClearCameraLists();
            const uint32_t players = m_data.RoomWord(statereplayplay::kPlayerCountAt);
            cameras->LoadCameraLists(players <= 1 ? statereplayplay::kPreludeListOnePlayer
                                                  : statereplayplay::kPreludeListPlayers);
            cameras->PlayCameraList();
            cameras->listeners.push_back([this](uint32_t) { m_bPreludeDone = true; });
            m_nPreludeListener = cameras->listeners.size() - 1;
        } else {
            m_bPreludeDone = true;
        }
    }
    if (!m_bPreludeDone)
        return false;
    if (cameras) {
        DropPreludeListener();
        cameras->ClearCameraLists();
        cameras->LoadCameraLists(statereplayplay::kHuntList);
        cameras->PlayCameraList();
    }
    return true;
}

void CStateReplay::DropPreludeListener()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (cameras && m_nPreludeListener < cameras->listeners.size())
        cameras->listeners.erase(cameras->listeners.begin() + std::ptrdiff_t(m_nPreludeListener));
    m_nPreludeListener = size_t(-1);
}

void CStateReplay::StartReplay()
{
    m_nLoadingStage = LOADING_STARTED;
    m_dwStartTime = Now();
    // The round modes start each song on its kind 4 event; a plimo song is the note track's.
    const uint8_t mode = m_data.GameMode();
    const bool byEvent = IsFirstTag() ? statereplayplay::IsPkMode(mode) : statereplayplay::IsRoundsMode(mode);
    if (!byEvent && !IsPlimo())
        StartSongOfRound(m_nRound);
}

std::string CStateReplay::MusicPathOfRound(int round) const
{
    const int32_t id = m_data.RoundSongId(round);
    CSongListMgr* songs = CSongListMgr::Get();
    const SSongRecord* record = songs ? CSongListMgr::FindSongByIdAndKind(id, songs->m_songs[CSongListMgr::MODE_NORMAL],
                                                                         m_data.room[statereplayplay::kKeyStyleAt])
                                      : nullptr;
    if (!record) {
        statereplayplay::Warn("CStateReplay::Update", "round " + std::to_string(round) + " plays the song " +
                                                          std::to_string(id) + ", which is not in the song list: no music");
        return std::string();
    }
    const std::string file = record->FileName();
    if (file.size() < 4) {
        statereplayplay::Warn("CStateReplay::Update", "the song " + std::to_string(id) + " has the file name \"" + file +
                                                          "\": no music");
        return std::string();
    }
    return "music\\" + file.substr(0, file.size() - 4) + ".ogg";
}

void CStateReplay::StartSongOfRound(int round)
{
    const std::string music = MusicPathOfRound(round);
    if (!music.empty()) {
        OpenSoundTrack(music);
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            sound->LoadGameMusic(music.c_str());
            sound->StartGameMusic();
        }
    }
    // Every dancer takes the intro segment together with the music.
    const uint8_t mode = m_data.GameMode();
    CDanceSeq* seq = statereplayplay::IsRoundsMode(mode) ? GetRoundSeq(round) : m_pDanceSeq.get();
    if (!seq || !seq->GetSegmentCount())
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        CDancer* d = m_pDancer[seat].get();
        if (!d || (statereplayplay::IsPkMode(mode) && seat != m_nPkSeat[0] && seat != m_nPkSeat[1]))
            continue;
        d->SetDanceSequence(seq->GetSegment(0), seq->GetSegmentDuration(0));
        d->PlayNextDanceStep();
    }
}

void CStateReplay::StartPlayback()
{
    m_bPlaybackStarted = true;
    if (m_pRecorder)
        m_pRecorder->StartPlayback();
}

bool CStateReplay::DanceStartsAtOnce() const
{
    const uint8_t mode = m_data.GameMode();
    if (IsFirstTag())
        return !statereplayplay::IsPkMode(mode);
    return !(statereplayplay::IsRoundsMode(mode) || mode == 2);
}

void CStateReplay::RunPlayback()
{
    if (m_nDancePhase == DANCE_WAITING) {
        if (DanceStartsAtOnce())
            m_nDancePhase = DANCE_START;
        if (m_data.GameMode() == 2 && !m_bMode2Seen) {
            m_bMode2Seen = true;
            m_bMode2MusicPending = m_bMode2StartPending = true;
        }
    }
    StepPlayers();
    UpdateDancers();
}

void CStateReplay::StepPlayers()
{
    if (!m_pRecorder)
        return;
    m_pRecorder->PollDueEvents();
    if (m_nDancePhase == DANCE_START)
        m_nDancePhase = DANCE_STARTING;
    if (m_nDancePhase == DANCE_STARTING) {
        m_nDancePhase = DANCE_DANCING;
        const uint8_t mode = m_data.GameMode();
        if (!(statereplayplay::IsRoundsMode(mode) || mode == 2))
            m_pRecorder->RewindEvents(true);
    }
    SReplayEvent e;
    if (m_pRecorder->TakeDueEvent(&e))
        ApplyEvent(e);
    StepNextSongTiming();
}

void CStateReplay::StepNextSongTiming()
{
    // A round's song dances when its intro segment has passed.
    if (m_bNextSongLoaded && Elapsed(m_dwNextSongTime, m_nNextSongDelayMs)) {
        m_bNextSongLoaded = false;
        m_nDancePhase = DANCE_START;
    }
    // Couple mode of later files: the music starts again so that it meets the recorded start
    // offset, and the dancing starts at the offset.
    if (m_data.GameMode() != 2 || IsFirstTag())
        return;
    const uint32_t offset = m_data.RoomWord(statereplayplay::kStartOffsetAt);
    // An offset shorter than the intro starts the music at once rather than a wrapped time later.
    const uint32_t musicAt = offset > m_nFirstStepDelayMs ? offset - m_nFirstStepDelayMs : 0;
    if (m_bMode2MusicPending && Elapsed(m_dwStartTime, musicAt)) {
        m_bMode2MusicPending = false;
        m_bMode2MusicStarted = true;
        StartSongOfRound(m_nRound);
    }
    if (m_bMode2StartPending && Elapsed(m_dwStartTime, offset)) {
        m_bMode2StartPending = false;
        m_nDancePhase = DANCE_START;
    }
}

void CStateReplay::ApplyEvent(const SReplayEvent& e)
{
    const uint8_t mode = m_data.GameMode();
    switch (e.kind) {
    case 4: // the next round's song
        if (!statereplayplay::IsRoundsMode(mode))
            break;
        StartSongOfRound(m_nRound);
        if (CDanceSeq* seq = GetRoundSeq(m_nRound); seq && seq->GetSegmentCount()) {
            const uint64_t delay = uint64_t(seq->GetSegmentLength(0)) * m_nStepUnitMs;
            constexpr uint64_t kMostDelayMs = 24ull * 3600 * 1000;
            m_nNextSongDelayMs = uint32_t(delay > kMostDelayMs ? kMostDelayMs : delay);
        } else {
            m_nNextSongDelayMs = 0;
        }
        m_dwNextSongTime = Now();
        m_bNextSongLoaded = true;
        break;
    case 7: // the song's end
        m_nDancePhase = DANCE_ENDED;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopGameMusic();
        OnExit();
        break;
    case 10: // a round's end
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopGameMusic();
        CloseSoundTrack();
        m_nDancePhase = DANCE_WAITING;
        if (m_nRound + 1 < kRounds)
            ++m_nRound;
        break;
    case 14: // a special event takes the cameras
        m_bCameraSwitch = false;
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ResetTracks();
        break;
    default:
        // What the players do comes with the players' playback.
        break;
    }
}

void CStateReplay::UpdateDancers()
{
    const bool hunt = m_data.room[statereplayplay::kSpecialModeAt] == statereplayplay::kHuntMode;
    for (auto& dancer : m_pDancer)
        if (dancer && !hunt)
            dancer->Update();
}

void CStateReplay::FollowDancersWithHeadFrames()
{
    for (int seat = 0; seat < kSeats; ++seat) {
        CDancer* d = m_pDancer[seat].get();
        int32_t x = 0, y = 0;
        if (!d || !m_pHeadFrame[seat] || !d->GetScreenPosition(&x, &y))
            continue;
        m_pHeadFrame[seat]->m_x = float(x);
        m_pHeadFrame[seat]->m_y = float(y);
    }
}

void CStateReplay::ReturnToPreviousState()
{
    if (m_bLeaving)
        return;
    m_bLeaving = true;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeSceneAndState(states->GetPreviousStateId());
}

void CStateReplay::OpenSoundTrack(const std::string& path)
{
    SSoundTrack& track = m_soundTrack[m_nRound < 0 || m_nRound >= kRounds ? 0 : m_nRound];
    track.used = 1;
    track.path = path;
    track.start = VideoTime();
    track.end = track.start;
    m_bSoundTrackOpen = true;
}

void CStateReplay::CloseSoundTrack()
{
    if (!m_bSoundTrackOpen)
        return;
    m_soundTrack[m_nRound < 0 || m_nRound >= kRounds ? 0 : m_nRound].end = VideoTime();
    m_bSoundTrackOpen = false;
}
