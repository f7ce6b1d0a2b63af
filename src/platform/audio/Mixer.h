#pragma once
// Our software mixer in place of the two Windows sound libraries the client was written for:
// - channels: 32 voices that play sounds (decoded samples) or streams (decoded while playing),
//   with pause, volume 0..1, pan -1..1, position and length in milliseconds;
// - static buffers: PCM blocks filled once and started/stopped at will, with volume and pan in
//   hundredths of a decibel (the key sounds of the note game).
// Output is 44.1 kHz stereo 16-bit through SDL's audio callback, or mixed on demand by Render()
// when the mixer runs without a device (tests, recording, benchmarks).
// All operations are thread-safe; the key-sound timer thread and the main thread share them.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat::audio {

class Decoder;
struct PcmBuffer;
struct Voice;

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kMaxChannels = 32;

// Open modes of sounds (the values the system's code passes).
enum : uint32_t {
    kModeLoopOff = 0x01,
    kModeLoopNormal = 0x02,
    kMode2D = 0x08,
    kModeSoftware = 0x40,
    kModeOpenMemory = 0x800,
};

// Static-buffer status bits.
enum : uint32_t { kBufferPlaying = 0x1, kBufferLooping = 0x4, kBufferLost = 0x2 };

// The wave format of PCM handed to a static buffer (the 18-byte header of the sample files).
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

struct Sound; // opaque, owned by the mixer

class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The process-wide mixer shared by the music player and the key-sound device.
    static std::shared_ptr<Mixer> Shared();

    // Output device, counted: the first opener starts SDL audio, the last closer stops it. With
    // manual output (SetManualOutput, or setting "audio.manualMix" = 1) no device is opened and
    // the owner drives Render() itself. False when the device cannot be opened.
    bool OpenOutput();
    void CloseOutput();
    void SetManualOutput(bool manual);
    bool HasDevice() const;
    // Version of the sound system; callers refuse versions older than they were built for.
    // Tests lower it to see that refusal.
    uint32_t GetVersion() const;
    void SetVersion(uint32_t version);
    int CallbackFrames() const; // frames per device callback (0 without a device)

    // Mixes `frames` frames of interleaved stereo into `out`.
    void Render(int16_t* out, int frames);
    uint64_t FramesRendered() const;

    // --- sounds and channels -----------------------------------------------------------------
    // `source` is a path, or with kModeOpenMemory a memory image of `memLength` bytes. A stream
    // decodes while playing (one channel at a time); a sample is decoded whole at creation.
    Sound* CreateSound(const void* source, uint32_t mode, size_t memLength, bool stream);
    void ReleaseSound(Sound* sound);
    bool GetSoundLengthMs(const Sound* sound, uint32_t& ms) const;

    // Plays on a free channel (the oldest one is taken when all are busy). Returns the channel
    // handle, 0 on failure. Handles carry a generation: a handle whose sound has ended, was
    // stopped or whose channel was taken by another sound is refused by every operation.
    uint32_t PlaySound(Sound* sound, bool paused);
    bool ChannelIsPlaying(uint32_t channel) const;
    bool ChannelSetPaused(uint32_t channel, bool paused);
    bool ChannelGetPaused(uint32_t channel, bool& paused) const;
    bool ChannelStop(uint32_t channel);
    bool ChannelSetVolume(uint32_t channel, float volume);
    bool ChannelGetVolume(uint32_t channel, float& volume) const;
    bool ChannelSetPan(uint32_t channel, float pan);
    bool ChannelGetPositionMs(uint32_t channel, uint32_t& ms) const;
    bool ChannelSetPositionMs(uint32_t channel, uint32_t ms);
    int ActiveChannels() const;

    // --- static buffers ----------------------------------------------------------------------
    // PCM only (tag 1), 8 or 16 bits, 1 or 2 channels. Returns the buffer id, 0 on failure.
    uint32_t CreateBuffer(const WaveFormat& format, const void* data, size_t bytes);
    void ReleaseBuffer(uint32_t id);
    bool BufferPlay(uint32_t id, bool loop);
    bool BufferStop(uint32_t id);
    bool BufferSetPositionBytes(uint32_t id, uint32_t bytes);
    bool BufferSetVolume(uint32_t id, int32_t hundredthsDb); // -10000..0
    bool BufferSetPan(uint32_t id, int32_t hundredthsDb);    // -10000..10000
    uint32_t BufferStatus(uint32_t id) const;
    int32_t BufferGetVolume(uint32_t id) const;
    int32_t BufferGetPan(uint32_t id) const;
    bool BufferRestore(uint32_t id);
    // Marks every buffer lost, as a device reset does on other systems (tests use it).
    void LoseBuffers();
    // How many volume or pan changes reached the buffers (each one costs a lock of the mixer).
    uint64_t BufferPropertyChanges() const;
    // The output frame at which the buffer last started (for latency measurements).
    uint64_t BufferStartFrame(uint32_t id) const;

private:
    static void Callback(void* self, uint8_t* stream, int len);
    Voice* Find(uint32_t channel) const;
    void RenderLocked(int16_t* out, int frames);
    bool MixVoice(Voice& v, float* acc, int frames);

    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<Voice>> m_channels;
    std::unordered_map<uint32_t, std::unique_ptr<Voice>> m_buffers;
    std::vector<std::unique_ptr<Sound>> m_sounds;
    std::vector<float> m_acc;
    uint32_t m_nextBuffer = 1;
    uint64_t m_playSerial = 0;
    uint64_t m_frames = 0;
    int m_outputUsers = 0;
    uint32_t m_device = 0;
    int m_callbackFrames = 0;
    bool m_manual = false;
    uint32_t m_version = 0x43000;
    uint64_t m_propertyChanges = 0;
};

} // namespace plat::audio
