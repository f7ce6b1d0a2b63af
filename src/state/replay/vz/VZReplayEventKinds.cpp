// The recorded events that are not judgements: a player leaving, event motions, the start
// announcement and mode logo with the song's start, the engine's recorded actions and round
// state, the companion's opening, and the song's end.
#include <bit>
#include <cmath>

#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZSequencer.h"
#include "system/files/Package.h"
#include "system/scene/SceneNode.h"

namespace vzreplayeventkinds {

// Carries out recorded events by calling the dancers, the screen effects and the engine. The seat
// handlers index m_pDancers directly, so callers must pass a seat below kSeats; an empty seat is
// ignored. The song starts through one chain: OnModeLogo with 0 calls StartSongPlayback, which
// readies the dancers, loads the song into the engine, starts the recorder's playback and sets the
// play phase. OnModeAction and OnRoundState hand the engine its recorded state, as its own judging
// is switched off at that start.
constexpr size_t kSongIdAt = 24;
constexpr size_t kSecondStartAt = 140;
constexpr uint8_t kWinMotion = 5;
constexpr uint8_t kPoseMotion = 4;
constexpr uint8_t kAnyPosition = 255;
constexpr int kSoundWin = 13;
constexpr int kSoundPose = 14;
constexpr uint8_t kOpeningMoment = 9;

void EventSound(int number)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(number, 1, false);
}

// Reset comes first so that an effect which has already run starts from its beginning.
void RestartEffect(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->Reset();
        effect->Start();
    }
}

// Detaches the model from its parent without deleting it; null or an unattached model is left
// alone.
void LeaveStage(CAvatarModel* model)
{
    if (CSceneNode* parent = model ? model->GetParent() : nullptr)
        parent->RemoveChild(model);
}

} // namespace vzreplayeventkinds

using namespace vzreplayeventkinds;
using gameplay::screen::Show;

void CStateReplay_VZ::OnSeatLeft(uint8_t seat)
{
    CDancerVZ* d = m_pDancers[seat];
    if (!d)
        return;
    // The models leave the scene, but the dancer itself stays in m_pDancers, so later events for
    // this seat still find it.
    LeaveStage(d->GetAvatar());
    LeaveStage(d->GetCompanion());
    if (m_pRecorder)
        m_pRecorder->FinishSeatEvents(seat);
    d->StopStageEffect();
}

void CStateReplay_VZ::OnEventMotion(uint8_t seat, uint8_t kind, uint8_t parameter)
{
    CDancerVZ* d = m_pDancers[seat];
    if (!d)
        return;
    const bool own = seat == OwnSeat();
    // The win motion ignores the recorded parameter and passes 255 instead. Its sound, like that
    // of the pose, is played just for the recording's own seat.
    if (kind == kWinMotion) {
        d->PlayEventMotion(kind, kAnyPosition, 0, 0);
        d->ShowEffect20();
        if (own)
            EventSound(kSoundWin);
    } else if (kind == kPoseMotion) {
        d->PlayEventMotion(kind, parameter, 0, 0);
        if (own)
            EventSound(kSoundPose);
    } else {
        d->PlayEventMotion(kind, parameter, 0, 0);
    }
}

void CStateReplay_VZ::OnStartAnnouncement(uint8_t on)
{
    if (on) {
        Show(m_ui.songCard, true);
        RestartEffect(m_ui.start[0]);
    } else {
        RestartEffect(m_ui.start[1]);
    }
}

void CStateReplay_VZ::OnModeLogo(uint8_t on)
{
    if (on) {
        Show(m_ui.modeLogo, true);
        RestartEffect(m_ui.logoIn);
        Show(m_ui.winLogo, true);
        return;
    }
    RestartEffect(m_ui.logoOut);
    RestartEffect(m_ui.logoAlphaOut);
    StartSongPlayback();
}

void CStateReplay_VZ::StartSongPlayback()
{
    // Pet modes skip this loop, so their companions stay on the stage; there OnCompanionOpening
    // sets the dancers going.
    if (!IsPetMode(Mode()))
        for (CDancerVZ* d : m_pDancers) {
            if (!d)
                continue;
            if (d->GetCompanion()) {
                d->StopEffect55();
                LeaveStage(d->GetCompanion());
                d->StartEffect55();
            }
            d->SetDanceStart();
        }
    if (m_pMode) {
        // The song is loaded before GetMusicStart is asked, so that the start belongs to this
        // song.
        m_pMode->LoadSong(int32_t(RoomWord(kSongIdAt)));
        m_pMode->SetPlayStarts(m_pMode->GetMusicStart(), RoomWord(kSecondStartAt));
        // Nothing is typed in a replay: the engine only shows.
        m_pMode->judgingDisabled = true;
    }
    if (m_pRecorder)
        m_pRecorder->StartPlayback();
    m_nPlayPhase = PLAY_STARTING;
}

void CStateReplay_VZ::OnSongEnd() { OnReplayExit(); }

void CStateReplay_VZ::OnModeAction(uint8_t code, uint8_t value)
{
    CVZSequencer* keys = m_pMode ? m_pMode->GetSequencer() : nullptr;
    switch (code) {
    case 0:
        if (m_pMode)
            m_pMode->SetDisplayFed(value != 0);
        break;
    case 1:
        if (keys)
            keys->SetLayoutState(value);
        break;
    case 2:
        if (keys)
            keys->SetReverseState(value);
        break;
    case 3:
        StartFinishEffect();
        break;
    case 4:
        ShowFreeStyle(value);
        break;
    case 5: OnGaugeEvent(value); break;
    case 10: ResetGauge(); break;
    default:
        // 6..9: the crazy countdown's stages (the ready picture, the start picture, the digits).
        if (m_pMode && code >= 6 && code <= 9) {
            // Codes 6 to 9 give stages 0 to 3. Code 7 raises flag 1 and drops flag 0; code 9 has
            // no flag to raise and just drops flag 2. Taken in order, one flag is left up after
            // each code and none after the last.
            const int stage = code - 6;
            if (stage < 3)
                m_pMode->SetStageFlag(stage, true);
            if (stage > 0)
                m_pMode->SetStageFlag(stage - 1, false);
        }
        break;
    }
}

void CStateReplay_VZ::OnRoundState(const SReplayEvent& e, bool full)
{
    if (!m_pMode)
        return;
    m_pMode->SetLevel(e.Byte(32));
    auto* pet = dynamic_cast<CVZModePet*>(m_pMode.get());
    // The short form carries the level and, for a pet engine, the round flag in byte 33; in the
    // full form that same byte is the chance flag.
    if (!full) {
        if (pet)
            pet->SetPetRound(e.Byte(33) != 0);
        return;
    }
    m_pMode->SetChanceActive(e.Byte(33) != 0);
    m_pMode->SetFinishReady(e.Byte(34) != 0);
    // The word holds the bits of a float: 0x3F000000 becomes 0.5. For NaN or infinity the engine
    // keeps its previous gauge.
    const float value = std::bit_cast<float>(e.Word(16));
    if (std::isfinite(value)) {
        m_pMode->replayGauge = value;
    } else {
        LogBadEvent(e, "a round value that is no number is left out");
    }
    if (pet && IsPetMode(Mode()))
        pet->SetPetRound(false);
}

void CStateReplay_VZ::OnCompanionOpening(uint8_t seat)
{
    CDancerVZ* d = m_pDancers[seat];
    if (!d)
        return;
    const CPlayerInfo* record = m_seatRecords[seat].get();
    const CPetInfo* pet = record ? record->m_pCurrentPet : nullptr;
    // Without a pet that has a stage there is no opening to play, so the dancer goes straight to
    // dancing.
    if (!pet || pet->m_stage == 0) {
        d->SetDanceStart();
        return;
    }
    SetCurrentPackage("Datas\\VZMotion.bin");
    d->EndCompanionDance();
    if (CAvatarModel* avatar = d->GetAvatar())
        avatar->PlayPetEventMotion(kOpeningMoment, uint32_t(pet->m_kind), pet->m_stage, 0, true, d->m_bMale);
    if (CAvatarModel* companion = d->GetCompanion())
        companion->PlayPetMotion(pet->m_stage == 1 ? 19 : 9, uint32_t(pet->m_kind), pet->m_stage, 0, true, d->m_bMale);
    d->m_bStartMotion = 1;
}
