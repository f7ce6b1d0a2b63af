/*
 * Adds up playing voices into one stream of 16-bit left and right samples. There are two kinds:
 * channels, a fixed set that PlaySound hands out for loaded sounds, and static buffers, which own
 * their PCM and live in a map by id. SDL's audio thread enters through Callback and manual mixing
 * through Render, and both end in RenderLocked, which runs MixVoice on each active, unpaused
 * voice. m_lock guards the state they share with the control calls; MixVoice, RenderLocked and
 * Find expect it to be held already.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Settings.h"
#include "platform/audio/AudioDecoder.h"

namespace plat::audio {

// A loaded sound holds either decoded pcm or a live decoder, as the stream flag says. Many
// channels can play a sample at once, but a stream has a single decoder and so a single player.
struct Sound {
    bool stream = false;
    uint32_t mode = 0;
    std::shared_ptr<const PcmBuffer> pcm;  // samples
    std::unique_ptr<Decoder> decoder;      // streams
    int channels = 0;
    int rate = 0;
    int64_t length = 0;
};

// The playing state of a channel or a static buffer. Frames come straight from memory when direct
// is set, else from dec through the window. Channels set volume and pan, buffers set volumeMb and
// panMb; both are worked into gainL and gainR, the only levels the mixing loop reads.
struct Voice {
    bool active = false;
    bool paused = false;
    bool loop = false;
    bool lost = false;
    // Raised with each new play of the channel, so that handles to earlier plays stop matching.
    uint32_t gen = 0;
    uint64_t serial = 0;
    // Borrowed, as are dec and direct: ReleaseSound has to clear them before the sound is freed.
    Sound* sound = nullptr;
    std::unique_ptr<Decoder> own;
    Decoder* dec = nullptr;
    const int16_t* direct = nullptr;
    int channels = 0;
    int rate = 0;
    int64_t length = 0;
    // The upper 32 bits are the whole frame and the lower 32 the fraction, so frame 1.5 is
    // 0x180000000.
    uint64_t pos = 0;  // source frames, 32.32 fixed point
    uint64_t step = 0; // source frames per output frame, 32.32
    float volume = 1.0f;
    float pan = 0.0f;
    float gainL = 1.0f;
    float gainR = 1.0f;
    // The block of frames last decoded, beginning at source frame winStart; winLen 0 marks it as
    // empty.
    std::vector<int16_t> window;
    int64_t winStart = 0;
    int winLen = 0;
    // static buffers
    std::shared_ptr<PcmBuffer> pcm;
    int32_t volumeMb = 0;
    int32_t panMb = 0;
    uint32_t blockAlign = 0;
    uint64_t startFrame = 0;

    void SetSource(int ch, int r, int64_t len)
    {
        channels = ch;
        rate = r;
        length = len;
        // A source at the output rate gets exactly 1 << 32; one at half that rate gets 0x80000000
        // and so yields two output frames for each of its own. Widening to 64 bits before the
        // shift keeps the rate from being lost.
        step = (uint64_t(uint32_t(r)) << 32) / kOutputRate;
        pos = 0;
        winLen = 0;
        winStart = 0;
    }
    void UpdateChannelGains()
    {
        // Pan only lowers the far side: 0.25 leaves the right at full volume and takes the left to
        // 0.75. In the centre both sides are full.
        gainL = volume * (pan > 0 ? 1.0f - pan : 1.0f);
        gainR = volume * (pan < 0 ? 1.0f + pan : 1.0f);
    }
    void UpdateBufferGains()
    {
        // Levels are in hundredths of a decibel: -2000 is 20 dB down and gives 0.1, 0 gives 1.
        // From -10000 down the result is true silence.
        auto db = [](int32_t mb) { return mb <= -10000 ? 0.0f : float(std::pow(10.0, mb / 2000.0)); };
        float g = db(volumeMb);
        gainL = g * (panMb > 0 ? db(-panMb) : 1.0f);
        gainR = g * (panMb < 0 ? db(panMb) : 1.0f);
    }
    // The frame `idx` as left/right values; false when the source cannot deliver it.
    bool Fetch(int64_t idx, float& l, float& r)
    {
        const int16_t* f = nullptr;
        if (direct) {
            // There is no range check here, so idx has to be below length, as MixVoice ensures.
            f = direct + idx * channels;
        } else {
            if (idx < winStart || idx >= winStart + winLen) {
                if (!dec)
                    return false;
                // Playing on from one window into the next finds the decoder already at idx and
                // needs no seek; a jump or a loop does.
                if (dec->Tell() != idx && !dec->Seek(idx))
                    return false;
                constexpr int kWindowFrames = 2048;
                window.resize(size_t(kWindowFrames) * channels);
                winStart = idx;
                winLen = dec->Read(window.data(), kWindowFrames);
                if (winLen <= 0) {
                    // An empty window makes the next Fetch try the decoder again instead of using
                    // stale frames.
                    winLen = 0;
                    return false;
                }
            }
            f = window.data() + (idx - winStart) * channels;
        }
        l = f[0];
        // A mono source feeds both sides.
        r = channels > 1 ? f[1] : f[0];
        return true;
    }
};

namespace {
constexpr uint32_t kGenShift = 6; // 32 channels in the low bits of a handle
// Index 5 with generation 3 gives 3 * 64 + 5 = 197. As PlaySound keeps the generation above 0, a
// handle is never 0, the value that stands for failure.
uint32_t HandleOf(uint32_t index, uint32_t gen) { return gen << kGenShift | index; }
} // namespace

Mixer::Mixer()
{
    for (int i = 0; i < kMaxChannels; ++i)
        m_channels.push_back(std::make_unique<Voice>());
}

Mixer::~Mixer()
{
    // Closed before the members go, because the callback uses them. The lock is not taken: closing
    // waits for the callback, which may itself be waiting for the lock.
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_outputUsers > 0 && !m_manual)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mixer> Mixer::Shared()
{
    // This static reference keeps the mixer until the process exits, even when no user holds it.
    static std::shared_ptr<Mixer> shared = std::make_shared<Mixer>();
    return shared;
}

void Mixer::SetManualOutput(bool manual)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_manual = manual;
}

bool Mixer::OpenOutput()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Only the first user opens the device; later ones just raise the count, and each needs
        // its own CloseOutput.
        if (m_outputUsers++ > 0)
            return true;
        // The setting can turn manual mixing on, but does not turn off what SetManualOutput chose.
        if (GetSettings().GetInt("audio.manualMix", 0) != 0)
            m_manual = true;
        if (m_manual)
            return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::lock_guard<std::mutex> g(m_lock);
        m_outputUsers = 0;
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = 1024;
    want.callback = &Mixer::Callback;
    want.userdata = this;
    // The final 0 allows no deviation from the wanted format: SDL converts if the hardware
    // differs, so the callback can rely on 16-bit samples at kOutputRate.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::mutex> g(m_lock);
        m_outputUsers = 0;
        return false;
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_device = dev;
        m_callbackFrames = have.samples;
    }
    // A device opens paused. The callback starts only here, after m_device and m_callbackFrames
    // are set.
    SDL_PauseAudioDevice(dev, 0);
    return true;
}

void Mixer::CloseOutput()
{
    uint32_t dev = 0;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // A call without a matching OpenOutput is ignored, so the count cannot drop below 0.
        if (m_outputUsers == 0 || --m_outputUsers > 0)
            return;
        dev = m_device;
        m_device = 0;
        m_callbackFrames = 0;
        // Manual mixing opened no device and no audio subsystem, so there is nothing to shut down.
        if (!dev)
            return;
    }
    SDL_CloseAudioDevice(dev); // waits for a running callback; our lock is not held here
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::HasDevice() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_device != 0;
}

uint32_t Mixer::GetVersion() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_version;
}

void Mixer::SetVersion(uint32_t version)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_version = version;
}

uint64_t Mixer::BufferPropertyChanges() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_propertyChanges;
}

int Mixer::CallbackFrames() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_callbackFrames;
}

void Mixer::Callback(void* self, uint8_t* stream, int len)
{
    auto* m = static_cast<Mixer*>(self);
    std::lock_guard<std::mutex> g(m->m_lock);
    // SDL gives the length in bytes: 4096 bytes of 16-bit stereo are 1024 frames.
    m->RenderLocked(reinterpret_cast<int16_t*>(stream), len / (2 * kOutputChannels));
}

void Mixer::Render(int16_t* out, int frames)
{
    std::lock_guard<std::mutex> g(m_lock);
    RenderLocked(out, frames);
}

uint64_t Mixer::FramesRendered() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_frames;
}

// Adds up to frames output frames of the voice to acc. False means that it has ended or its source
// failed, and RenderLocked then makes it inactive.
bool Mixer::MixVoice(Voice& v, float* acc, int frames)
{
    const uint64_t end = uint64_t(v.length) << 32;
    for (int i = 0; i < frames; ++i) {
        if (v.pos >= end) {
            if (!v.loop || v.length == 0)
                return false;
            // The remainder keeps the overshoot, so a loop stays in time: with length 100,
            // position 100.5 goes on at 0.5. The test for length 0 above prevents a division by
            // zero.
            v.pos %= end;
        }
        int64_t idx = int64_t(v.pos >> 32);
        float l, r;
        if (!v.Fetch(idx, l, r))
            return false;
        if (uint32_t frac = uint32_t(v.pos)) {
            // A position between two frames is interpolated. Behind the last frame comes frame 0
            // in a loop, else the last frame again, so there is no click from a false neighbour.
            int64_t next = idx + 1 < v.length ? idx + 1 : (v.loop ? 0 : idx);
            float l2, r2;
            // This fetch may replace the window that held the first frame, which is why Fetch
            // returns values and not pointers. If it fails, the first frame is used as it is.
            if (v.Fetch(next, l2, r2)) {
                // Divides by 2^32: a fraction of 0x80000000 gives t = 0.5, halfway between the two
                // frames.
                float t = float(frac) * (1.0f / 4294967296.0f);
                l += (l2 - l) * t;
                r += (r2 - r) * t;
            }
        }
        // Sums stay in the 16-bit scale but as floats, so loud voices can exceed the range here
        // without wrapping.
        acc[2 * i] += l * v.gainL;
        acc[2 * i + 1] += r * v.gainR;
        v.pos += v.step;
    }
    // A voice whose last frame fell in this block ends now, not one block later.
    return v.loop || v.pos < end;
}

void Mixer::RenderLocked(int16_t* out, int frames)
{
    if (frames <= 0)
        return;
    m_acc.assign(size_t(frames) * kOutputChannels, 0.0f);
    // A paused voice stays active and keeps its position; it is just not mixed.
    for (auto& v : m_channels)
        if (v->active && !v->paused && !MixVoice(*v, m_acc.data(), frames))
            v->active = false;
    for (auto& [id, v] : m_buffers)
        if (v->active && !v->paused && !MixVoice(*v, m_acc.data(), frames))
            v->active = false;
    // Clamped before the conversion: voices of 30000 and 10000 add up to 40000 and come out as
    // 32767, where a plain cast would flip the sign.
    for (size_t i = 0; i < m_acc.size(); ++i)
        out[i] = int16_t(std::lrint(std::clamp(m_acc[i], -32768.0f, 32767.0f)));
    // Silence counts too, so this works as the output's clock; BufferPlay stamps its start with
    // it.
    m_frames += uint64_t(frames);
}

// Reading and decoding happen before the lock is taken, so a slow load does not hold up the audio
// callback. The mixer owns the result, and the pointer stays valid until ReleaseSound.
Sound* Mixer::CreateSound(const void* source, uint32_t mode, size_t memLength, bool stream)
{
    if (!source)
        return nullptr;
    // The mode bit decides what source is: a memory image of memLength bytes, or a path, for which
    // memLength plays no part.
    std::unique_ptr<Decoder> dec = (mode & kModeOpenMemory)
                                       ? OpenDecoderMemory(source, memLength)
                                       : OpenDecoderFile(static_cast<const char*>(source));
    if (!dec)
        return nullptr;
    auto s = std::make_unique<Sound>();
    s->stream = stream;
    s->mode = mode;
    s->channels = dec->Channels();
    s->rate = dec->Rate();
    s->length = dec->LengthFrames();
    if (stream) {
        s->decoder = std::move(dec);
    } else {
        auto pcm = std::make_shared<PcmBuffer>();
        if (!DecodeAll(*dec, *pcm))
            return nullptr;
        // Decoding may stop short of the announced length. Voices read the samples without a range
        // check, so the length has to be the number of frames really present.
        s->length = pcm->Frames();
        s->pcm = std::move(pcm);
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_sounds.push_back(std::move(s));
    return m_sounds.back().get();
}

void Mixer::ReleaseSound(Sound* sound)
{
    if (!sound)
        return;
    // Declared before the guard and so destroyed after it: the sound's memory is freed with the
    // lock already released.
    std::unique_ptr<Sound> dead;
    std::lock_guard<std::mutex> g(m_lock);
    // Inactive channels are cleared as well, since they keep their pointers after playing ends.
    for (auto& v : m_channels)
        if (v->sound == sound) {
            v->active = false;
            v->sound = nullptr;
            v->dec = nullptr;
            v->direct = nullptr;
            v->own.reset();
        }
    auto it = std::find_if(m_sounds.begin(), m_sounds.end(), [&](auto& p) { return p.get() == sound; });
    if (it != m_sounds.end()) {
        dead = std::move(*it);
        m_sounds.erase(it);
    }
}

bool Mixer::GetSoundLengthMs(const Sound* sound, uint32_t& ms) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!sound || sound->rate <= 0)
        return false;
    // 66150 frames at 44100 per second give 1500 ms; the product is formed in 64 bits.
    ms = uint32_t(sound->length * 1000 / sound->rate);
    return true;
}

uint32_t Mixer::PlaySound(Sound* sound, bool paused)
{
    if (!sound)
        return 0;
    std::lock_guard<std::mutex> g(m_lock);
    // The pointer is only compared until it is found in the list, so one that was already released
    // gives 0 and is not read.
    if (std::none_of(m_sounds.begin(), m_sounds.end(), [&](auto& p) { return p.get() == sound; }))
        return 0;
    // A stream has one read position: a new play takes it from the channel that had it.
    if (sound->stream)
        for (auto& v : m_channels)
            if (v->active && v->sound == sound)
                v->active = false;
    uint32_t index = 0;
    bool found = false;
    uint64_t oldest = UINT64_MAX;
    // Takes the first idle channel; when all are busy, the one whose play began first gives way.
    // With serials 7, 3 and 9 the second is taken, and its old handle goes dead.
    for (uint32_t i = 0; i < m_channels.size(); ++i) {
        if (!m_channels[i]->active) {
            index = i;
            found = true;
            break;
        }
        if (m_channels[i]->serial < oldest) {
            oldest = m_channels[i]->serial;
            index = i;
        }
    }
    (void)found;
    Voice& v = *m_channels[index];
    // 26 bits remain beside the index. On wrapping, 0 is skipped to keep handles non-zero.
    v.gen = (v.gen + 1) & ((1u << (32 - kGenShift)) - 1);
    if (v.gen == 0)
        v.gen = 1;
    v.active = true;
    v.paused = paused;
    v.loop = (sound->mode & kModeLoopNormal) != 0;
    v.serial = ++m_playSerial;
    v.sound = sound;
    v.own.reset();
    v.direct = nullptr;
    v.dec = nullptr;
    // Volume and pan start afresh, so settings of the channel's earlier play do not carry over.
    v.volume = 1.0f;
    v.pan = 0.0f;
    v.UpdateChannelGains();
    v.SetSource(sound->channels, sound->rate, sound->length);
    if (sound->stream) {
        v.dec = sound->decoder.get();
        // Brings the decoder back to the start, in step with the position that SetSource has just
        // reset.
        v.dec->Seek(0);
    } else {
        v.direct = sound->pcm->samples.data();
    }
    return HandleOf(index, v.gen);
}

// Turns a handle into its voice, or null once the play has ended, was stopped or lost its channel
// to another. The channel calls therefore fail on old handles and do not touch a newer sound.
Voice* Mixer::Find(uint32_t channel) const
{
    uint32_t index = channel & ((1u << kGenShift) - 1);
    uint32_t gen = channel >> kGenShift;
    // Six bits can name more channels than exist, hence the range check.
    if (channel == 0 || index >= m_channels.size())
        return nullptr;
    Voice* v = m_channels[index].get();
    return v->active && v->gen == gen ? v : nullptr;
}

bool Mixer::ChannelIsPlaying(uint32_t channel) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return Find(channel) != nullptr;
}

bool Mixer::ChannelSetPaused(uint32_t channel, bool paused)
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    v->paused = paused;
    return true;
}

bool Mixer::ChannelGetPaused(uint32_t channel, bool& paused) const
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    paused = v->paused;
    return true;
}

bool Mixer::ChannelStop(uint32_t channel)
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    // Final for this handle, since Find skips inactive voices; pausing is the way to halt and
    // resume.
    v->active = false;
    return true;
}

bool Mixer::ChannelSetVolume(uint32_t channel, float volume)
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    v->UpdateChannelGains();
    return true;
}

bool Mixer::ChannelGetVolume(uint32_t channel, float& volume) const
{
    std::lock_guard<std::mutex> g(m_lock);
    const Voice* v = Find(channel);
    if (!v)
        return false;
    volume = v->volume;
    return true;
}

bool Mixer::ChannelSetPan(uint32_t channel, float pan)
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    v->pan = std::clamp(pan, -1.0f, 1.0f);
    v->UpdateChannelGains();
    return true;
}

bool Mixer::ChannelGetPositionMs(uint32_t channel, uint32_t& ms) const
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v || v->rate <= 0)
        return false;
    // Counts whole source frames only, so the value rises at the sound's own rate, whatever the
    // output rate is.
    ms = uint32_t(int64_t(v->pos >> 32) * 1000 / v->rate);
    return true;
}

bool Mixer::ChannelSetPositionMs(uint32_t channel, uint32_t ms)
{
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(channel);
    if (!v)
        return false;
    // 500 ms at 44100 is frame 22050. A time past the end stops at length, where the next mix ends
    // the voice or, in a loop, wraps it to the start.
    int64_t frame = std::min<int64_t>(int64_t(ms) * v->rate / 1000, v->length);
    v->pos = uint64_t(frame) << 32;
    v->winLen = 0;
    return true;
}

int Mixer::ActiveChannels() const
{
    std::lock_guard<std::mutex> g(m_lock);
    // Paused channels are included.
    return int(std::count_if(m_channels.begin(), m_channels.end(), [](auto& v) { return v->active; }));
}

// Copies the data into 16-bit PCM, so the caller's memory is free again on return. The buffer
// begins stopped at full volume, and 0 means that the format or size was refused.
uint32_t Mixer::CreateBuffer(const WaveFormat& f, const void* data, size_t bytes)
{
    if (!data || f.formatTag != 1 || f.channels < 1 || f.channels > 2 || (f.bitsPerSample != 8 && f.bitsPerSample != 16) ||
        f.samplesPerSec < 1000 || f.samplesPerSec > 192000)
        return 0;
    uint32_t align = f.channels * f.bitsPerSample / 8;
    size_t frames = bytes / align;
    if (int64_t(frames) > kMaxFrames)
        return 0;
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->channels = f.channels;
    pcm->rate = int(f.samplesPerSec);
    pcm->samples.resize(frames * f.channels);
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < pcm->samples.size(); ++i)
        pcm->samples[i] = f.bitsPerSample == 16 ? int16_t(p[2 * i] | p[2 * i + 1] << 8) : int16_t((int(p[i]) - 128) << 8);
    auto v = std::make_unique<Voice>();
    v->pcm = std::move(pcm);
    // Set after the move, from the voice's own pcm; the samples are not resized later, so the
    // pointer holds for the buffer's life.
    v->direct = v->pcm->samples.data();
    v->blockAlign = align;
    v->SetSource(f.channels, int(f.samplesPerSec), int64_t(frames));
    v->UpdateBufferGains();
    std::lock_guard<std::mutex> g(m_lock);
    uint32_t id = m_nextBuffer++;
    // Skips 0 when the counter wraps, because 0 reports failure.
    if (m_nextBuffer == 0)
        m_nextBuffer = 1;
    m_buffers[id] = std::move(v);
    return id;
}

void Mixer::ReleaseBuffer(uint32_t id)
{
    // As in ReleaseSound, the memory is freed after the lock is released.
    std::unique_ptr<Voice> dead;
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it != m_buffers.end()) {
        dead = std::move(it->second);
        m_buffers.erase(it);
    }
}

bool Mixer::BufferPlay(uint32_t id, bool loop)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end() || it->second->lost)
        return false;
    Voice& v = *it->second;
    v.loop = loop;
    // A stopped buffer goes on from where it was; only one that has reached its end starts over.
    if (v.pos >= uint64_t(v.length) << 32)
        v.pos = 0;
    v.active = true;
    v.startFrame = m_frames;
    return true;
}

bool Mixer::BufferStop(uint32_t id)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return false;
    // The position is kept for the next BufferPlay.
    it->second->active = false;
    return true;
}

bool Mixer::BufferSetPositionBytes(uint32_t id, uint32_t bytes)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return false;
    Voice& v = *it->second;
    // The offset counts bytes of the format given to CreateBuffer, not of the 16-bit copy: 1002
    // bytes of 16-bit stereo round down to frame 250.
    int64_t frame = std::min<int64_t>(bytes / v.blockAlign, v.length);
    v.pos = uint64_t(frame) << 32;
    return true;
}

bool Mixer::BufferSetVolume(uint32_t id, int32_t mb)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    // Values out of range are refused here, where the channel calls clamp them.
    if (it == m_buffers.end() || mb < -10000 || mb > 0)
        return false;
    // Counts accepted calls, even those that set the value already in place.
    ++m_propertyChanges;
    it->second->volumeMb = mb;
    it->second->UpdateBufferGains();
    return true;
}

bool Mixer::BufferSetPan(uint32_t id, int32_t mb)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end() || mb < -10000 || mb > 10000)
        return false;
    ++m_propertyChanges;
    // Positive values lower the left side and negative ones the right.
    it->second->panMb = mb;
    it->second->UpdateBufferGains();
    return true;
}

uint32_t Mixer::BufferStatus(uint32_t id) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return 0;
    const Voice& v = *it->second;
    uint32_t s = 0;
    // The looping flag is reported only while the buffer plays.
    if (v.active)
        s |= kBufferPlaying | (v.loop ? uint32_t(kBufferLooping) : 0u);
    if (v.lost)
        s |= kBufferLost;
    return s;
}

int32_t Mixer::BufferGetVolume(uint32_t id) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    // An unknown id gives 0, which is also full volume.
    return it == m_buffers.end() ? 0 : it->second->volumeMb;
}

int32_t Mixer::BufferGetPan(uint32_t id) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    return it == m_buffers.end() ? 0 : it->second->panMb;
}

bool Mixer::BufferRestore(uint32_t id)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    if (it == m_buffers.end())
        return false;
    // The samples were kept all along, so clearing the mark is enough. The buffer stays stopped
    // until BufferPlay.
    it->second->lost = false;
    return true;
}

void Mixer::LoseBuffers()
{
    std::lock_guard<std::mutex> g(m_lock);
    for (auto& [id, v] : m_buffers) {
        // While this is set, BufferPlay refuses the buffer; position and levels are untouched.
        v->lost = true;
        v->active = false;
    }
}

uint64_t Mixer::BufferStartFrame(uint32_t id) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_buffers.find(id);
    return it == m_buffers.end() ? 0 : it->second->startFrame;
}

} // namespace plat::audio
