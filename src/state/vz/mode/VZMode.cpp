/*
 * Runs a song's timing and input for the play mode. Init creates the step sequencer and the
 * display, LoadSong fixes the tempo and starts the music, and ComputeBar and ComputeBarPhase then
 * turn clock and music position into a bar number and a place inside the bar. ReadInput sorts key
 * presses into queues, which OnPlayBar hands to the sequencer and OnIntroBar throws away. Results
 * leave through listener lists that the mode owns.
 */
#include "state/vz/mode/VZMode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/script/JudgeScript.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZSequencerFree.h"
#include "state/vz/mode/VZSequencerNormal.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"

namespace {

// DirectInput codes the engine reads.
constexpr uint32_t kKeyW = 0x11, kKeyA = 0x1E, kKeyS = 0x1F, kKeyD = 0x20, kKeySpace = 0x39;
constexpr uint32_t kKeyInsert = 0xD2, kKeyDelete = 0xD3;

bool IsArrowCode(uint32_t code)
{
    // The codes from 0x47 to 0x51 are the numeric keypad without its 5, so that key never enters
    // the arrow queue.
    switch (code) {
    case kKeyW: case kKeyA: case kKeyS: case kKeyD:
    case 0x47: case 0x48: case 0x49: case 0x4B: case 0x4D: case 0x4F: case 0x50: case 0x51:
    // The navigation block (the arrows, Home, PgUp, End, PgDn) that the sequencer maps too.
    case 0xC7: case 0xC8: case 0xC9: case 0xCB: case 0xCD: case 0xCF: case 0xD0: case 0xD1:
        return true;
    default:
        return false;
    }
}

// The switch requests of Insert and Delete: 0 <-> 1, 2 <-> 3.
uint8_t Toggled(uint8_t state) { return static_cast<uint8_t>(state ^ 1u); }

} // namespace

CVZMode::CVZMode() : judgeScript(std::make_unique<CJudgeScript>()), level(&onlookerLevel)
{
    currentInput.Clear();
    lastInput.Clear();
    // The level pointer is chosen once, from the seat held at construction, and is never null;
    // IsPlayingSeat asks for the seat anew on each call.
    const uint8_t seat = LocalSeat();
    // An onlooker's seat has no entry in the table: its level lives apart.
    level = seat < kSeats ? &levels[seat] : &onlookerLevel;
}

CVZMode::~CVZMode()
{
    // The sequencer goes first because Init gave it a plain pointer to the judge script, which
    // must outlive it.
    sequencer.reset();
    hud.reset();
    if (judgeScript)
        judgeScript->Unload();
    judgeScript.reset();
    for (VZListenerList& list : lists)
        DeletePtrVector(list);
}

uint8_t CVZMode::LocalSeat() const
{
    const CRoomSession* room = CRoomSession::Get();
    return room ? room->localSeat : 255;
}

// musicStart is taken from this clock, so times compared with it must come from here and not from
// LocalClock.
uint32_t CVZMode::TimeNow() const
{
    return (timeSource ? *timeSource : plat::clock::GetSteadyTimeSource()).NowMs();
}

uint32_t CVZMode::LocalClock()
{
    const CInstanceMgr* instance = CInstanceMgr::Get();
    const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void CVZMode::PlayEffect(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

// Takes ownership in every case: a listener for an unknown list is deleted at once, so the caller
// must not use the pointer afterwards.
void CVZMode::AddListener(int list, IVZModeListener* listener)
{
    if (list < 0 || list >= VZEV_LIST_COUNT || !listener) {
        delete listener;
        return;
    }
    lists[static_cast<size_t>(list)].push_back(listener);
}

// The list number must be valid. An empty list is reported once, with one bit per list remembering
// that.
void CVZMode::Fire(int list, const void* a, const void* b, const void* c)
{
    const VZListenerList& listeners = lists[static_cast<size_t>(list)];
    if (listeners.empty()) {
        if (!(unboundLogged & (1u << list))) {
            unboundLogged |= 1u << list;
            char text[80];
            std::snprintf(text, sizeof text, "event list %d has no listener: nothing is told of its events", list);
            VZLogWarning("CVZMode::Fire", text);
        }
        return;
    }
    NotifyListeners(listeners, a, b, c);
}

CVZSequencer* CVZMode::Init(uint8_t mode, int32_t seed)
{
    *level = 1;
    // Mode 0 and unlisted modes play the normal kind.
    int32_t kind = CVZSequencer::KIND_NORMAL;
    switch (mode) {
    case 1: kind = CVZSequencer::KIND_FREE; break;
    case 2: case 9: kind = CVZSequencer::KIND_SYNC4; break;
    case 3: case 4: kind = CVZSequencer::KIND_SYNC8; break;
    case 5: kind = CVZSequencer::KIND_CRAZY4; break;
    case 6: kind = CVZSequencer::KIND_CRAZY8; break;
    case 7: kind = CVZSequencer::KIND_PET; break;
    case 8: kind = CVZSequencer::KIND_PET_HARD; break;
    default: break;
    }
    sequencer.reset(CVZSequencer::Create(static_cast<uint32_t>(seed), kind));
    hud = std::make_unique<CVZHud>();
    gaugeChangeTime = LocalClock();
    judgeScript->InitPanjung();
    if (sequencer)
        sequencer->SetJudgeScript(judgeScript.get());
    // The mode keeps ownership; the pointer holds until the next Init or the destructor, and is
    // null if no sequencer was created.
    return sequencer.get();
}

// All checks on the song come before the first field is written, so a refused song leaves the
// earlier timing untouched. Music that does not open is only logged: the result is still true.
bool CVZMode::LoadSong(int32_t songId)
{
    const CSongListMgr* songs = CSongListMgr::Get();
    const SMatchSongRecord* song = songs ? CSongListMgr::FindEntryById(songId, songs->m_matchAvailable) : nullptr;
    char text[96];
    if (!song) {
        std::snprintf(text, sizeof text, "song %d is not in the song list", songId);
        VZLogWarning("CVZMode::LoadSong", text);
        return false;
    }
    const float songTempo = song->Tempo();
    const float songOffset = song->FirstBeatOffset();
    // A tempo of 0 (or below) gives no bar length; a value that is not finite poisons every phase.
    if (!std::isfinite(songTempo) || songTempo <= 0 || !std::isfinite(songOffset) ||
        !std::isfinite(BarLengthFromTempo(songTempo))) {
        std::snprintf(text, sizeof text, "song %d has no usable tempo or first-beat offset", songId);
        VZLogWarning("CVZMode::LoadSong", text);
        return false;
    }
    tempo = songTempo;
    offset = songOffset;
    startBar = song->FirstPlayBar();
    endBar = song->LastPlayBar();
    barLength = BarLengthFromTempo(tempo);
    // A bar is four beats and a beat four sixteenths: a bar of 2000 ms gives 500 and 125.
    beatLength = barLength * 0.25f;
    sixteenthLength = beatLength * 0.25f;
    const std::string file = "VZMusic\\" + song->MusicFileName() + ".ogg";
    musicOpen = false;
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        musicOpen = sound->LoadGameMusic(file.c_str());
        if (musicOpen)
            sound->StartGameMusic();
    }
    if (!musicOpen) {
        std::snprintf(text, sizeof text, "music of song %d does not open: the song plays on the local clock", songId);
        VZLogWarning("CVZMode::LoadSong", text);
    }
    // Read after the music has been loaded and started, so that loading time does not count as
    // playing time.
    musicStart = TimeNow();
    if (musicStart == 0)
        musicStart = 1; // 0 means no song
    // Only the first song sets the play start; later ones keep it.
    if (playStart == 0 && secondPlayStart == 0)
        playStart = musicStart;
    // Clears what the last song left in the smoothing, which would otherwise hold the new position
    // up at the old one.
    smoothedPosition = lastSmoothed = lastRaw = elapsedAtLastRaw = 0;
    lastStepPosition = 0;
    return true;
}

int32_t CVZMode::ComputeBar(uint32_t time, uint32_t position, float songTempo, uint32_t start, float songOffset)
{
    if (time < start)
        return 1;
    const CSoundMgr* sound = CSoundMgr::Get();
    const uint32_t length = sound && musicOpen ? sound->GetGameMusicLength() : 0;
    // The music position is not used at 0 or in the last 500 ms; the clock replaces it there.
    // Testing the length first keeps length - 500 from wrapping below zero.
    if (position == 0 || (length >= 500 && position >= length - 500))
        position = time - start;
    const float bar = BarLengthFromTempo(songTempo);
    // The offset counts in bars. With a bar of 2000, offset 0.25 and position 5000 this is (5000 +
    // 1500) / 2000 = 3.25, so bar 3. Bar 1 begins at the first downbeat, position 500.
    const double value = (static_cast<double>(position) + (1.0 - songOffset) * bar) / bar;
    // The clamp keeps the cast within int32, where a larger value would be undefined; a value that
    // is not finite gives bar 1.
    return std::isfinite(value) ? static_cast<int32_t>(std::clamp(value, -1e9, 1e9)) : 1;
}

float CVZMode::PhaseAt(uint32_t position) const
{
    // Written as a negation so that a length that is not a number is caught too.
    if (!(barLength > 0))
        return 0;
    // The fraction belonging to ComputeBar's number: bar 2000, offset 0.25 and position 5000 leave
    // 6500 mod 2000 = 500, so 0.25.
    double v = std::fmod((1.0 - offset) * barLength + position, static_cast<double>(barLength)) / barLength;
    if (v < 0)
        v += 1; // an offset above 1 puts the first downbeat more than a bar in
    const auto f = static_cast<float>(v);
    // A value just below 1 can round up to 1 as a float; it wraps to 0 to keep the range half
    // open.
    return f < 1.0f ? f : 0.0f;
}

// Tempo and offset come from the loaded song, not from the two unnamed parameters. The time must
// not lie before the start, as the difference is unsigned. During the first two bars the raw
// position is used as it is; later it is smoothed.
float CVZMode::ComputeBarPhase(uint32_t time, uint32_t rawPosition, float, uint32_t start, float)
{
    const uint32_t elapsed = time - start;
    if (static_cast<float>(rawPosition) < 2 * barLength) {
        lastSmoothed = lastRaw = elapsedAtLastRaw = 0;
        smoothedPosition = rawPosition;
    } else {
        uint32_t candidate;
        // A music position that repeats between calls is carried on by the clock: 5000 first seen
        // at 5010 and again at 5026 counts as 5016.
        if (rawPosition != lastRaw) {
            lastRaw = rawPosition;
            elapsedAtLastRaw = elapsed;
            candidate = rawPosition;
        } else {
            candidate = rawPosition + (elapsed - elapsedAtLastRaw);
        }
        // Keeps the position from running backwards: after 5016, a new reading of 5010 gives 5017.
        smoothedPosition = lastSmoothed <= candidate ? candidate : lastSmoothed + 1;
        lastSmoothed = smoothedPosition;
    }
    const float result = PhaseAt(smoothedPosition);
    // The local clock is the master: music that drifts by more than a beat is moved to it.
    const int64_t drift = static_cast<int64_t>(elapsed) - static_cast<int64_t>(rawPosition);
    // Signed arithmetic lets either side lead. With a beat of 500, 8000 elapsed against 7400 of
    // music moves the music to 8000. The smoothing is cleared so that the next call accepts the
    // new position; this call still returns the phase from before the move.
    if (static_cast<float>(drift < 0 ? -drift : drift) > beatLength) {
        if (CSoundMgr* sound = CSoundMgr::Get(); sound && musicOpen)
            sound->SetGameMusicPosition(elapsed);
        lastSmoothed = lastRaw = elapsedAtLastRaw = 0;
    }
    return result;
}

// Replaces both queues on each call, so they must be used before the next one. Layout and reverse
// switches take effect at once instead of being queued.
void CVZMode::ReadInput()
{
    arrowQueue.clear();
    hitQueue.clear();
    CKeyMap* keys = CKeyMap::Get();
    if (!keys)
        return;
    std::vector<SInputEvent>& events = keys->GetEvents();
    for (const SInputEvent& ev : events) {
        if (ev.nType != INPUT_KEY_DOWN)
            continue;
        if (IsArrowCode(ev.nParam)) {
            // The cast loses nothing, as every arrow code fits in a byte.
            arrowQueue.emplace(ev.nTime, static_cast<uint8_t>(ev.nParam));
        } else if (ev.nParam == kKeySpace) {
            hitQueue.insert(ev.nTime);
        } else if (ev.nParam == kKeyInsert && sequencer) {
            sequencer->SetLayoutState(Toggled(sequencer->GetLayoutState()));
        } else if (ev.nParam == kKeyDelete && sequencer) {
            sequencer->SetReverseState(Toggled(sequencer->GetReverseState()));
        }
    }
    // The events are consumed here: a later reader of the key map does not see them.
    events.clear();
}

bool CVZMode::IsPlayingSeat() { return LocalSeat() < kSeats; }

// For an onlooker this also empties the arrow queue, so it is more than a query.
bool CVZMode::CanTakeInput()
{
    if (IsPlayingSeat())
        return true;
    arrowQueue.clear();
    return false;
}

void CVZMode::OnIntroBar(ArrowQueue& queue)
{
    *level = 1;
    if (sequencer) {
        sequencer->Advance(CVZSequencer::kAdvanceFirst, 1);
        sequencer->SetMaxKeys(1);
    }
    // Keys pressed during the intro must not count in the first play bar.
    queue.clear();
}

void CVZMode::OnAfterEnd(ArrowQueue&)
{
    // Listeners get the address of this local, which is valid only during the call.
    const bool value = false;
    Fire(VZEV_SONG_OVER, &value);
}

void CVZMode::OnPlayBar(ArrowQueue& queue)
{
    if (CanTakeInput() && sequencer && !queue.empty()) {
        std::vector<SInputEvent> events;
        for (const auto& [time, code] : queue) {
            SInputEvent ev;
            ev.nType = INPUT_KEY_DOWN;
            ev.nParam = code;
            ev.nTime = time;
            events.push_back(ev);
        }
        sequencer->OnKeys(events);
    }
    // Emptied even when nobody may play, so that old keys do not reach a later bar.
    queue.clear();
}

// Returns a reference into the current sequencer, so it must not be kept across Init. For other
// kinds, or with no sequencer, it refers to a shared dummy reset to -1 on each call, and a value
// written there is lost.
int32_t& CVZMode::FinishStage()
{
    static int32_t none = -1;
    none = -1;
    if (auto* normal = dynamic_cast<CVZSequencerNormal*>(sequencer.get()))
        return normal->finishStage;
    if (auto* free = dynamic_cast<CVZSequencerFree*>(sequencer.get()))
        return free->finishStage;
    return none;
}
