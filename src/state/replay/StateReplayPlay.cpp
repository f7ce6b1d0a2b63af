// The replay's frame and its clock. No music position is read: the music starts together with
// segment 0 of the dance, the recorder's events start when that segment has passed, and from
// then on music, events and dance steps run side by side on the local millisecond clock.
#include <algorithm>
#include <string>

#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "note/chart/SongListMgr.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace statereplayplay {

using namespace replaystate;
constexpr size_t kKeyStyleAt = 41;
constexpr size_t kStartOffsetAt = 316;
constexpr uint32_t kPreludeListOnePlayer = 127;
constexpr uint32_t kPreludeListPlayers = 128;
constexpr uint32_t kHuntList = 129;
constexpr float kHeartTargetDrop = 60.0f;
// Motion categories of the prelude: the opening and the idle.
constexpr uint32_t kPreludeOpeningMotion = 85;
constexpr uint32_t kPreludeIdleMotion = 21;

// A random motion of a category on the dancer's avatar (loop 1: looped).
void PlayRandomMotion(CDancer& d, uint32_t category, uint32_t loop)
{
    CMotionLib* motions = CMotionLib::Get();
    if (motions && d.GetAvatar())
        d.GetAvatar()->PlayMotion(motions->GetRandomMotion(category, d.m_bMale), loop, true, 0, 0, -1, -1);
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
    if (m_nLoadingStage == LOADING_NOTHING) {
        // A recording that ended before anything was built leaves once its fade has run.
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (m_pVideo && ui && ui->IsFading() && ui->IsFadeDone())
            ReturnToPreviousState();
        return;
    }
    // 2. The video frame.
    if (!RecordVideoFrame())
        return;
    // 3. Labels over the dancers, nearer ones on top.
    FollowDancersWithHeadFrames();
    SortPlayerLabels();
    // 4. The photo frame, the stage, the dancers' trails and effects, the monster's effects.
    if (m_pPhotoFrame)
        m_pPhotoFrame->Run();
    if (m_pStageScene)
        m_pStageScene->Update();
    UpdateDancerEffects();
    if (m_pMonster && m_data.room[statereplayplay::kSpecialModeAt] == statereplayplay::kHuntMode)
        m_pMonster->UpdateEffects();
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
    if (replaystate::IsPkMode(m_data.GameMode()))
        for (int seat = 0; seat < kSeats; ++seat)
            if (CDancer* d = m_pDancer[seat].get()) {
                if (seat == m_nPkSeat[0] || seat == m_nPkSeat[1])
                    d->StartStageEffect();
                else
                    d->StopStageEffect();
            }
    // 9. The camera target.
    UpdateCameraTarget();
}

void CStateReplay::UpdateCameraTarget()
{
    const uint8_t mode = m_data.GameMode();
    if (replaystate::IsPkMode(mode))
        return;
    const int seat = m_data.room[statereplayplay::kLocalSeatAt];
    float target[3] = {};
    if (mode == 2) {
        // The local seat's couple: its big heart, lowered to the dancers.
        const int pair = PairOfSeat(seat, nullptr);
        const CBillboardAnim* big = pair >= 0 ? m_hearts[pair].big.get() : nullptr;
        if (big) {
            const plat::math::Vector3 at = big->GetPosition();
            target[0] = at.x;
            target[1] = at.y - statereplayplay::kHeartTargetDrop;
            target[2] = at.z;
        }
    } else if (CDancer* d = GetDancer(seat); d && m_pRecorder && m_pRecorder->GetSeatPlayState(seat) != 4) {
        target[0] = d->m_vBasePos.x;
        target[1] = d->m_vBasePos.y;
        target[2] = d->m_vBasePos.z;
    }
    std::copy(target, target + 3, m_cameraTarget);
    // The play cameras that follow add the manager's offset to their eye and target.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->offset = plat::math::Vector3(target[0], target[1], target[2]);
        cameras->pendingOffset = 1;
    }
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
            for (int seat = 0; seat < kSeats; seat += 2)
                if (CDancer* d = GetDancer(seat))
                    statereplayplay::PlayRandomMotion(*d, statereplayplay::kPreludeOpeningMotion, 0);
            cameras->listeners.push_back([this](uint32_t) { OnCameraListDone(); });
            m_nPreludeListener = cameras->listeners.size() - 1;
        } else {
            m_bPreludeDone = true;
        }
    }
    if (!m_bPreludeDone) {
        // Until the prelude ends, a dancer that stands still takes up its idle again.
        for (auto& dancer : m_pDancer)
            if (dancer && dancer->GetAvatar() && !gameplay::ModelPlaying(dancer->GetAvatar()))
                statereplayplay::PlayRandomMotion(*dancer, statereplayplay::kPreludeIdleMotion, 1);
        return false;
    }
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
    const bool byEvent = IsFirstTag() ? replaystate::IsPkMode(mode) : replaystate::IsRoundsMode(mode);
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
        replaystate::Warn("CStateReplay::Update", "round " + std::to_string(round) + " plays the song " +
                                                          std::to_string(id) + ", which is not in the song list: no music");
        return std::string();
    }
    const std::string file = record->FileName();
    if (file.size() < 4) {
        replaystate::Warn("CStateReplay::Update", "the song " + std::to_string(id) + " has the file name \"" + file +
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
    CDanceSeq* seq = replaystate::IsRoundsMode(mode) ? GetRoundSeq(round) : m_pDanceSeq.get();
    if (!seq || !seq->GetSegmentCount())
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        CDancer* d = m_pDancer[seat].get();
        if (!d || (replaystate::IsPkMode(mode) && seat != m_nPkSeat[0] && seat != m_nPkSeat[1]))
            continue;
        d->SetDanceSequence(seq->GetSegment(0), seq->GetSegmentDuration(0));
        d->PlayNextDanceStep();
        // A companion opens its own dance the same way.
        CDanceSeq* petSeq = GetPetSeq(seat);
        if (d->GetCompanion() && petSeq && petSeq->GetSegmentCount()) {
            d->SetPetDanceSequence(petSeq->GetSegment(0), petSeq->GetSegmentDuration(0));
            d->PlayNextPetDanceStep();
        }
    }
}

void CStateReplay::OnCameraListDone()
{
    // One player: the first end brings the monster, the second ends the prelude. More players:
    // the first end shows the odd seats alone, the second brings the monster and the even seats
    // back, the third ends the prelude.
    const bool alone = m_data.RoomWord(statereplayplay::kPlayerCountAt) <= 1;
    const int end = ++m_nPreludeEnds;
    auto monsterOn = [this] {
        if (!m_pMonster)
            return;
        m_pMonster->StopEffect146();
        m_pMonster->StartEffect146();
        if (CSceneMgr* scene = CSceneMgr::Get(); scene && scene->GetRoot() && m_pMonster->GetCompanion())
            scene->GetRoot()->AddChild(m_pMonster->GetCompanion());
    };
    if (alone) {
        if (end == 1)
            monsterOn();
        else
            m_bPreludeDone = true;
        return;
    }
    if (end == 1) {
        for (int seat = 0; seat < kSeats; ++seat) {
            ShowSeat(seat, seat % 2 == 1);
            if (CDancer* d = GetDancer(seat); d && seat % 2 == 1)
                statereplayplay::PlayRandomMotion(*d, statereplayplay::kPreludeOpeningMotion, 0);
        }
    } else if (end == 2) {
        monsterOn();
        for (int seat = 0; seat < kSeats; seat += 2)
            ShowSeat(seat, true);
    } else {
        m_bPreludeDone = true;
    }
}

void CStateReplay::StartPlayback()
{
    m_bPlaybackStarted = true;
    // The hunt's monster opens with segment 3 of its dance.
    constexpr uint32_t kMonsterOpening = 3;
    if (m_pMonster && m_pMonsterSeq && m_pMonsterSeq->GetSegmentCount() > kMonsterOpening) {
        m_pMonster->SetPetDanceSequence(m_pMonsterSeq->GetSegment(kMonsterOpening),
                                        m_pMonsterSeq->GetSegmentDuration(kMonsterOpening));
        m_pMonster->PlayNextPetDanceStep();
    }
    if (m_pRecorder)
        m_pRecorder->StartPlayback();
}

bool CStateReplay::DanceStartsAtOnce() const
{
    const uint8_t mode = m_data.GameMode();
    if (IsFirstTag())
        return !replaystate::IsPkMode(mode);
    return !(replaystate::IsRoundsMode(mode) || mode == 2);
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
