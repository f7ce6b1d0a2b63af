/*
 * Turns effect, event and music numbers into table paths and plays them on channels obtained from
 * CSysMusic, while key samples go to buffers this class owns. CreateChannels has to run while the
 * player exists before a stream can be heard, and InitDirectSound sets up the device for the key
 * samples. A channel is released before a new stream is put on it, and its volume is set after the
 * stream is opened. Key-sample slots and track marks are guarded by m_keyLock, which does not
 * cover channels, volumes or overrides. The lock is not recursive, so the methods that hold it
 * must not call each other.
 */
#include "sound/SoundMgr.h"

#include <cmath>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/Mixer.h"
#include "platform/clock/LocalTime.h"
#include "platform/input/Input.h"
#include "sound/DSoundBuffer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundChannel.h"
#include "sound/SoundResult.h"
#include "system/InstanceMgr.h"
#include "system/base/RandomMT.h"

namespace {

CSoundMgr* g_pSoundMgr = nullptr;

const char* const kEffectFiles[CSoundMgr::EFFECT_COUNT] = {
#include "sound/EffectTable.inc"
};

const char* const kMusicFiles[CSoundMgr::MUSIC_KINDS] = {
    "BGM\\BGM_TEACHING000.ogg", "BGM\\BGM_TEACHING011.ogg", "BGM\\BGM_TEACHING010.ogg", "BGM\\BGM_TEACHING100.ogg",
    "BGM\\BGM_TEACHING111.ogg", "BGM\\BGM_TEACHING110.ogg", "BGM\\BGM_TEACHING200.ogg", "BGM\\BGM_TEACHING211.ogg",
    "BGM\\BGM_TEACHING210.ogg", "BGM\\BGM_TEACHING300.ogg", "BGM\\BGM_TEACHING311.ogg", "BGM\\BGM_TEACHING310.ogg",
    "BGM\\BMG_000.ogg",         "BGM\\BMG_001.ogg",         "BGM\\BMG_Company.ogg",     "BGM\\BMG_002.ogg",
    "BGM\\BMG_003.ogg",         "BGM\\BMG_004.ogg",         "BGM\\BMG_005.ogg",         "BGM\\BMG_006.ogg",
};

// Effects of the two voice events by kind (rows) and type 1..3 (columns); 0 = the type itself.
const int kCategory1000123[7][3] = {
    {151, 151, 151}, {0, 154, 153}, {158, 159, 157}, {0, 164, 163}, {168, 169, 167}, {0, 174, 173}, {178, 179, 177},
};
const int kCategory1000122[7][3] = {
    {152, 152, 152}, {0, 156, 155}, {161, 162, 160}, {0, 166, 165}, {171, 172, 170}, {0, 176, 175}, {181, 182, 180},
};

constexpr size_t kMaxEffectFile = size_t(64) << 20;

} // namespace

CSoundMgr::CSoundMgr()
{
    g_pSoundMgr = this;
    // The array has no initialiser in the class, and 0 is a valid sample id, so "no sample" has to
    // be written as -1.
    for (int& t : m_aTrackSample)
        t = -1;
    // The one generator of the process: the chart loader's mirror picks and the other game
    // draws follow the same sequence, so a sound drawn here moves theirs on.
    m_fnRandom = [] { return CRandomMT::Get().Next(); };
    m_fnClock = [] {
        // The instance manager's local clock when it exists (it moves once per frame).
        CInstanceMgr* inst = CInstanceMgr::Get();
        if (inst && inst->GetLocalTime())
            return inst->GetLocalTime()->GetTime();
        return plat::input::NowMs();
    };
    // Clock and generator must be installed before this point: Now and Random return 0 while their
    // functions are empty.
    m_nAmbientStart = Now();
    // The shift keeps the upper 15 bits of the draw; the remainder makes the first ambient sound
    // wait 0 to 19 seconds.
    m_nAmbientWait = int32_t((Random() >> 17) % 20);
    m_nMusicStart = Now();
}

CSoundMgr::~CSoundMgr()
{
    // The key buffers are freed first, while the device they were created on has not yet been shut
    // down.
    ClearSamples();
    CSysMusic* music = CSysMusic::Get();
    auto drop = [music](CSoundChannel*& c) {
        if (music) {
            music->DeleteChannel(c);
        } else if (c) {
            c->Release(); // the player went first: the handle is still ours to free
            delete c;
        }
        c = nullptr;
    };
    drop(m_pMusic);
    for (CSoundChannel*& c : m_apEffects)
        drop(c);
    drop(m_pAmbient);
    drop(m_pGameMusic);
    if (m_pDevice)
        m_pDevice->Shutdown();
    // A manager constructed later has taken the slot over, and destroying this one must not clear
    // it.
    if (g_pSoundMgr == this)
        g_pSoundMgr = nullptr;
}

CSoundMgr* CSoundMgr::Get() { return g_pSoundMgr; }

uint32_t CSoundMgr::Now() const { return m_fnClock ? m_fnClock() : 0; }
uint32_t CSoundMgr::Random() const { return m_fnRandom ? m_fnRandom() : 0; }

std::string CSoundMgr::FullPath(const char* relative) const
{
    if (m_strBase.empty())
        return relative;
    return m_strBase + "/" + relative;
}

const char* CSoundMgr::GetEffectPath(int effect)
{
    return effect >= 0 && effect < EFFECT_COUNT ? kEffectFiles[effect] : nullptr;
}

const char* CSoundMgr::GetMusicPath(int kind)
{
    return kind >= 0 && kind < MUSIC_KINDS ? kMusicFiles[kind] : nullptr;
}

CSoundChannel* CSoundMgr::GetEffectChannel(int index) const
{
    return index >= 0 && index < EFFECT_CHANNELS ? m_apEffects[index] : nullptr;
}

// ---- set-up -------------------------------------------------------------------------------------

void CSoundMgr::CreateChannels()
{
    // Volumes go back to 127 on every call, even when the channels already exist or there is no
    // player yet. The test on m_pMusic below keeps a second call from overwriting the handles,
    // which would leave the old channels without an owner.
    m_nMusicVolume = m_nEffectVolume = m_nGameMusicVolume = 127;
    CSysMusic* music = CSysMusic::Get();
    if (!music || m_pMusic)
        return;
    m_pMusic = music->NewChannel();
    for (CSoundChannel*& c : m_apEffects)
        c = music->NewChannel();
    m_pAmbient = music->NewChannel();
    m_pGameMusic = music->NewChannel();
}

bool CSoundMgr::InitDirectSound(void* window)
{
    // The device object is made once; a repeated call runs Init again on the same object.
    if (!m_pDevice)
        m_pDevice = std::make_unique<CDirectSoundDevice>();
    return m_pDevice->Init(window, DSSCL_PRIORITY) == DS_OK;
}

// ---- effects ------------------------------------------------------------------------------------

void CSoundMgr::PlayEffectOn(CSoundChannel* channel, int effect, int loop, uint32_t volume)
{
    // The effect number indexes two tables unchecked here, so callers must have tested it against
    // EFFECT_COUNT.
    CSysMusic* music = CSysMusic::Get();
    if (!music || !channel)
        return;
    const std::vector<uint8_t>& image = m_aOverrides[effect];
    if (!image.empty()) {
        // The play call takes only a pointer, so the player has to be told the image's size
        // beforehand.
        music->SetMemoryLength(uint32_t(image.size()));
        music->PlayStreamFromMemory(image.data(), channel, loop, false);
    } else {
        music->PlayStream(FullPath(kEffectFiles[effect]).c_str(), channel, loop, false);
    }
    channel->SetVolume(volume);
}

bool CSoundMgr::PlayEffect(int effect, int unused, bool loop)
{
    if (effect < 0 || effect >= EFFECT_COUNT)
        return false; // numbers come from layouts and tables: never index past the table
    // Channels are used in turn: the index starts at -1, so the first effect gets channel 0, the
    // tenth channel 9, and the eleventh takes channel 0 again, cutting off whatever still plays
    // there.
    m_nCurEffect = (m_nCurEffect + 1) % EFFECT_CHANNELS;
    CSoundChannel* channel = m_apEffects[m_nCurEffect];
    if (channel)
        channel->Release();
    // Cleared first, so that an effect whose length can't be read reports 0 and not the length of
    // the one before.
    m_nLastEffectLength = 0;
    PlayEffectOn(channel, effect, loop ? 1 : 0, m_nEffectVolume);
    uint32_t seconds = 0;
    if (channel && channel->GetLength(seconds))
        m_nLastEffectLength = seconds;
    // True means only that the number was in range; a missing player, channel or file is not
    // reported.
    return true;
}

bool CSoundMgr::PlayEventSound(int eventId, int type)
{
    // An event that matches no case keeps 0 and therefore plays effect 0.
    int effect = 0;
    switch (eventId) {
    case 1000000: effect = 121; break;
    case 1000001: effect = 123; break;
    case 1000002: effect = 125; break;
    case 1000003: effect = 128; break;
    case 1000004: effect = 122; break;
    case 1000005: effect = 129; break;
    case 1000006: effect = 126; break;
    case 1000007: effect = 127; break;
    case 1000008:
    case 1000200:
    case 1000201: effect = 124; break;
    // Types 1 to 3 map to effects 147 to 149 here and 144 to 146 in the next case. Another type is
    // used as the effect number itself, and PlayEffect rejects it if it is out of range.
    case 1000122: effect = type >= 1 && type <= 3 ? 146 + type : type; break;
    case 1000123: effect = type >= 1 && type <= 3 ? 143 + type : type; break;
    default:
        // Two runs of events map one to one: 1000009..1000018 to effects 130..139, and
        // 1000145..1000167 to 298..320.
        if (eventId >= 1000009 && eventId <= 1000018)
            effect = 130 + (eventId - 1000009);
        else if (eventId >= 1000145 && eventId <= 1000167)
            effect = 298 + (eventId - 1000145);
        break;
    }
    return PlayEffect(effect, 0, false);
}

void CSoundMgr::PlayCategorySound(int kind, int eventId, int type)
{
    if (eventId != 1000123 && eventId != 1000122)
        return;
    const int(*table)[3] = eventId == 1000123 ? kCategory1000123 : kCategory1000122;
    int effect = type;
    // Kind 0 ignores the type. For event 1000123, kind 2 with type 3 gives 157, while kind 1 with
    // type 1 meets a 0 in the table and plays effect 1.
    if (kind == 0)
        effect = table[0][0];
    else if (kind >= 1 && kind <= 6 && type >= 1 && type <= 3 && table[kind][type - 1] != 0)
        effect = table[kind][type - 1];
    PlayEffect(effect, 0, false);
}

void CSoundMgr::StopEffects(int mode)
{
    // Mode 0 stops only the effect started last, mode 1 every effect channel and the ambient
    // sound; other modes do nothing. The index is still -1 before the first effect.
    if (mode == 0) {
        if (m_nCurEffect >= 0 && m_apEffects[m_nCurEffect])
            m_apEffects[m_nCurEffect]->Stop();
    } else if (mode == 1) {
        for (CSoundChannel* c : m_apEffects)
            if (c)
                c->Stop();
        if (m_pAmbient)
            m_pAmbient->Stop();
    }
}

void CSoundMgr::LoadOverrides(int first, int last)
{
    // Both ends are included and must lie within the table. The slot is emptied first, so a file
    // that is missing, empty or too large leaves no old image behind and PlayEffectOn streams the
    // effect by path.
    for (int e = first; e <= last; ++e) {
        m_aOverrides[e].clear();
        std::vector<uint8_t> image;
        if (plat::audio::ReadWholeFile(FullPath(kEffectFiles[e]), image, kMaxEffectFile) && !image.empty())
            m_aOverrides[e] = std::move(image);
    }
}

void CSoundMgr::LoadEffectFiles() { LoadOverrides(216, 227); }
void CSoundMgr::LoadEffectFiles2() { LoadOverrides(264, 268); }
void CSoundMgr::PreloadSoundFiles() { LoadOverrides(272, 281); }

void CSoundMgr::ClearEffectOverrides()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    for (auto& o : m_aOverrides)
        std::vector<uint8_t>().swap(o);
}

bool CSoundMgr::HasEffectOverride(int effect) const
{
    return effect >= 0 && effect < EFFECT_COUNT && !m_aOverrides[effect].empty();
}

// ---- ambient ------------------------------------------------------------------------------------

bool CSoundMgr::PlayAmbientLoop(int effect)
{
    if (effect < 0 || effect >= EFFECT_COUNT || !m_pAmbient)
        return false;
    m_pAmbient->Release();
    PlayEffectOn(m_pAmbient, effect, 1, m_nEffectVolume);
    return true;
}

bool CSoundMgr::PlayAmbient(int effect)
{
    if (effect < 0 || effect >= EFFECT_COUNT)
        return false;
    CSysMusic* music = CSysMusic::Get();
    if (!music || !m_pAmbient)
        return true;
    // Unsigned subtraction stays right when the millisecond counter wraps past its 32-bit end.
    uint32_t elapsed = (Now() - m_nAmbientStart) / 1000;
    // A sound that was paused keeps its channel: no new one replaces it until it is resumed or its
    // paused mark goes.
    bool held = m_pAmbient->IsPausedFlag() && !m_pAmbient->IsPlaying();
    // Meant to be called repeatedly, since a call before the wait is over changes nothing. The
    // test is strict on whole seconds: a wait of 20 lets the next sound start once 21 have passed.
    if (m_nAmbientWait < int64_t(elapsed) && !held) {
        m_pAmbient->Release();
        music->PlayStream(FullPath(kEffectFiles[effect]).c_str(), m_pAmbient, 0, false);
        m_pAmbient->SetVolume(m_nEffectVolume);
        m_nAmbientStart = Now();
        uint32_t seconds = 0;
        m_pAmbient->GetLength(seconds);
        // The next wait covers this sound's length plus a pause of 0 to 29 seconds; a 12-second
        // sound gives 12 to 41.
        m_nAmbientWait = int32_t(seconds + (Random() >> 17) % 30);
    }
    return true;
}

void CSoundMgr::StopAmbient()
{
    if (m_pAmbient)
        m_pAmbient->Stop();
}

// ---- background music ---------------------------------------------------------------------------

void CSoundMgr::StartMusicTrack(int track, bool loop)
{
    CSysMusic* music = CSysMusic::Get();
    if (!music || !m_pMusic)
        return;
    music->PlayStream(FullPath(kMusicFiles[track]).c_str(), m_pMusic, loop ? 1 : 0, false);
    // The record belongs to the player, so its other users see which track runs and since when. It
    // is written even if the file could not be opened.
    CSysMusic::SBackgroundTrack& t = music->GetBackgroundTrack();
    t.bStarted = 1;
    t.bAnnounce = 1;
    t.nKind = uint32_t(track);
    t.nStartTime = Now();
    m_pMusic->SetVolume(m_nMusicVolume);
}

bool CSoundMgr::PlayMusic(int kind, bool loop)
{
    // Kinds below 100 choose by meaning: negative gives track 12, 1 gives 13, 14 gives 14, and the
    // rest, 0 included, a random one of 15 to 19. Kinds 100 to 119 name a track directly, so 103
    // is track 3.
    int track;
    if (kind < 0)
        track = 12;
    else if (kind == 1)
        track = 13;
    else if (kind == 14)
        track = 14;
    else if (kind < 100)
        track = 15 + int(Random() % 5);
    else if (kind < 100 + MUSIC_KINDS)
        track = kind - 100;
    else
        return false;
    if (m_pMusic)
        m_pMusic->Release();
    StartMusicTrack(track, loop);
    return true;
}

bool CSoundMgr::PlayMusicIfIdle(int kind)
{
    if (m_bMusicOff)
        return false;
    // The restart flag lets a new track replace one that is still playing; it is cleared once the
    // new track is started.
    if (m_pMusic && m_pMusic->IsPlaying() && !m_bRestart)
        return true;
    int track;
    if (kind < 0)
        track = 12;
    else if (kind == 1)
        track = 13;
    else if (kind == 14)
        track = 14;
    else if (kind < 100) {
        // Draws again until the track differs from the last random one. The stored value starts at
        // 0, outside 15 to 19, so the first draw is accepted; later calls need a generator whose
        // values vary.
        do
            track = 15 + int(Random() % 5);
        while (uint32_t(track) == m_nPrevRandomKind);
        m_nPrevRandomKind = uint32_t(track);
    } else if (kind < 100 + MUSIC_KINDS)
        track = kind - 100;
    else
        return false;
    if (m_pMusic)
        m_pMusic->Release();
    StartMusicTrack(track, false);
    m_nMusicStart = Now();
    m_bRestart = 0;
    uint32_t seconds = 0;
    // The wait is shared with PlayAmbient, which from now on compares the track's length with the
    // time since the last ambient start.
    if (m_pMusic && m_pMusic->GetLength(seconds))
        m_nAmbientWait = int32_t(seconds);
    return true;
}

void CSoundMgr::StopMusic()
{
    if (m_pMusic)
        m_pMusic->Stop();
    // PlayMusicIfIdle now refuses to play until PauseMusic(false) or SetMusicOff(false) clears the
    // mark; PlayMusic does not look at it.
    m_bMusicOff = 1;
}

void CSoundMgr::PauseMusic(bool pause)
{
    if (m_pMusic) {
        if (pause)
            m_pMusic->Pause();
        else
            m_pMusic->Resume();
    }
    m_bMusicOff = pause ? 1 : 0;
}

void CSoundMgr::SetMusicVolume(uint32_t volume)
{
    // Reaches the playing track at once, whereas the effect and game song volumes are only stored
    // and apply from the next start or load.
    m_nMusicVolume = volume;
    if (m_pMusic)
        m_pMusic->SetVolume(volume);
}

// ---- game song ----------------------------------------------------------------------------------

bool CSoundMgr::LoadGameMusic(const char* path)
{
    CSysMusic* music = CSysMusic::Get();
    if (!music || !m_pGameMusic || !path)
        return false;
    // The path is used as given, without the base folder. The old song is dropped before the new
    // one is opened, so a failed load leaves none.
    m_pGameMusic->Release();
    music->PlayStream(path, m_pGameMusic, 0, true);
    m_pGameMusic->SetVolume(m_nGameMusicVolume);
    return m_pGameMusic->HasSound();
}

void CSoundMgr::StartGameMusic()
{
    // The mark is set even without a channel, and PauseGameMusic leaves it set: a paused song
    // still counts as started.
    m_nGameStarted = 1;
    if (m_pGameMusic)
        m_pGameMusic->Resume();
}

void CSoundMgr::StopGameMusic()
{
    if (m_pGameMusic)
        m_pGameMusic->Stop();
    m_nGameStarted = 0;
}

void CSoundMgr::PauseGameMusic()
{
    if (m_pGameMusic)
        m_pGameMusic->Pause();
}

uint32_t CSoundMgr::GetGameMusicPosition() const
{
    uint32_t ms = 0;
    if (m_pGameMusic)
        m_pGameMusic->GetPositionMs(ms);
    return ms;
}

uint32_t CSoundMgr::GetGameMusicLength() const
{
    uint32_t ms = 0;
    if (m_pGameMusic)
        m_pGameMusic->GetLengthMs(ms);
    return ms;
}

void CSoundMgr::SetGameMusicPosition(uint32_t ms)
{
    if (m_pGameMusic)
        m_pGameMusic->SetPositionMs(ms);
}

int CSoundMgr::GetGameMusicRemaining() const
{
    uint32_t len = 0, pos = 0;
    if (m_pGameMusic) {
        m_pGameMusic->GetLength(len);
        m_pGameMusic->GetPosition(pos);
    }
    // Subtracted as signed numbers, so a position past the length gives a negative result and not
    // a huge one. Without a channel the result is 0.
    return int(len) - int(pos);
}

// ---- key samples --------------------------------------------------------------------------------

bool CSoundMgr::LoadKeySample(int id, const void* pcm, uint32_t bytes, const plat::audio::WaveFormat& format)
{
    if (id < 0 || id >= KEY_SAMPLES)
        return false;
    std::lock_guard<std::mutex> g(m_keyLock);
    auto& slot = m_aKeySamples[id];
    if (!slot)
        slot = std::make_unique<CDSoundBuffer>();
    if (slot->Create(CDirectSoundDevice::GetDevice(), pcm, bytes, format) != DS_OK) {
        // The failed slot is emptied, so no track may go on naming its sample.
        for (int& t : m_aTrackSample)
            if (t == id)
                t = -1;
        slot.reset();
        return false;
    }
    return true;
}

bool CSoundMgr::PlayKeySample(int id, int volumeStep, int panStep, int track)
{
    if (id < 0 || id >= KEY_SAMPLES)
        return false;
    // Ids from 1000 up follow the game song's volume, lower ones the effect volume.
    uint32_t v = id >= 1000 ? m_nGameMusicVolume : m_nEffectVolume;
    std::lock_guard<std::mutex> g(m_keyLock);
    CDSoundBuffer* buf = m_aKeySamples[id].get();
    if (!buf)
        return false;
    // Each id has a single buffer, so a repeated key ends its own earlier sound and never overlaps
    // it.
    buf->Stop();
    // Step 8 is the centre: 0 gives -3000, 8 gives 0 and 16 gives 3000.
    auto pan = int32_t(std::floor((100.0 - panStep * 12.5) * -30.0));
    // Full level is reached when step times volume is 4080, which gives 0; silence at step 0 gives
    // -3000. Step 16 at volume 127 is 2032, about 49.8 percent, and floors to -1506.
    auto volume = int32_t(std::floor((100.0 - double(volumeStep) * v * 100.0 / 4080.0) * -30.0));
    buf->SetPan(pan);
    buf->SetVolume(volume);
    buf->Play(0);
    // A track outside the range, such as -1, still plays the sample but leaves no mark.
    if (track >= 0 && track < KEY_TRACKS)
        m_aTrackSample[track] = id;
    return true;
}

bool CSoundMgr::StopKeySample(int id, int track)
{
    if (id < 0 || id >= KEY_SAMPLES)
        return false;
    std::lock_guard<std::mutex> g(m_keyLock);
    CDSoundBuffer* buf = m_aKeySamples[id].get();
    // A sample that has already ended returns false and leaves the track's mark as it was.
    if (!buf || !buf->IsPlaying())
        return false;
    if (track >= 0 && track < KEY_TRACKS)
        m_aTrackSample[track] = -1;
    buf->Stop();
    return true;
}

void CSoundMgr::StopAllKeySamples()
{
    std::lock_guard<std::mutex> g(m_keyLock);
    // Buffers stay loaded and track marks stay set; ClearSamples drops both.
    for (auto& s : m_aKeySamples)
        if (s && s->IsPlaying())
            s->Stop();
}

void CSoundMgr::ClearSamples()
{
    std::lock_guard<std::mutex> g(m_keyLock);
    for (auto& s : m_aKeySamples)
        s.reset();
    for (int& t : m_aTrackSample)
        t = -1;
}

uint32_t CSoundMgr::GetKeySampleBuffer(int id) const
{
    if (id < 0 || id >= KEY_SAMPLES)
        return 0;
    std::lock_guard<std::mutex> g(m_keyLock);
    return m_aKeySamples[id] ? m_aKeySamples[id]->GetBufferId() : 0;
}

int CSoundMgr::GetTrackSample(int track) const
{
    if (track < 0 || track >= KEY_TRACKS)
        return -1;
    std::lock_guard<std::mutex> g(m_keyLock);
    // The mark outlives the sound, because a sample that runs out by itself does not clear it.
    return m_aTrackSample[track];
}
