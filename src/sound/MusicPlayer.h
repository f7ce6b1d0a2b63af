#pragma once
// The music player: owns the mixer's sound system, hands out sound handles (CSoundChannel),
// opens files or memory images as samples or streams on them, and deciphers the enciphered
// music container (.zqm) into a playable image in memory. Background music, effects, the game
// song and the sound cues of animations all play through it. Single instance, process-wide slot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::audio {
class Mixer;
}
class CSoundChannel;

class CSysMusic {
public:
    // The background track being played, written by the sound module and read by the states
    // that announce it.
    struct SBackgroundTrack {
        uint8_t bStarted = 0;
        uint8_t bAnnounce = 0;
        uint32_t nKind = 0;
        uint32_t nStartTime = 0;
    };

    // Open modes of sounds.
    static constexpr uint32_t MODE_ONCE = 0x49;
    static constexpr uint32_t MODE_LOOP = 0x4A;
    static constexpr uint32_t MODE_OPENMEMORY = 0x800;
    // Oldest sound-system version the player works with.
    static constexpr uint32_t MIN_VERSION = 0x42805;

    // `mixer` null: the process-wide mixer. The constructor fills the slot.
    explicit CSysMusic(std::shared_ptr<plat::audio::Mixer> mixer = nullptr);
    ~CSysMusic();
    CSysMusic(const CSysMusic&) = delete;
    CSysMusic& operator=(const CSysMusic&) = delete;

    static CSysMusic* Get();

    // Opens the output with 32 channels; false (nothing opened) for a too old sound system.
    bool Init();
    void Update();

    // Handle ids are unique for the life of the player.
    CSoundChannel* NewChannel();
    void DeleteChannel(CSoundChannel* handle);

    // loop 0: once; 1: looped; any other value plays the handle's current sound again.
    void PlaySample(const char* path, CSoundChannel* handle, int loop, bool paused);
    void PlayStream(const char* path, CSoundChannel* handle, int loop, bool paused);
    // Memory images: the length is the one set by SetMemoryLength.
    void PlaySampleFromMemory(const void* image, CSoundChannel* handle, int loop, bool paused);
    void PlayStreamFromMemory(const void* image, CSoundChannel* handle, int loop, bool paused);
    void Replay(CSoundChannel* handle);

    void SetMemoryLength(uint32_t length) { m_nMemoryLength = length; }
    uint32_t GetMemoryLength() const { return m_nMemoryLength; }

    // Deciphers the container beside `playablePath` (its last four characters replaced by
    // ".zqm") with the caller's 8-byte key and 512-byte head block. The image stays in memory
    // (play it with the memory calls; the memory length is set to its size). Raises the program
    // exception "音乐文件错误" when the container is missing or too short.
    std::vector<uint8_t> Decrypt(const char* playablePath, const uint8_t* key, const uint8_t* head);

    SBackgroundTrack& GetBackgroundTrack() { return m_track; }
    // The title of each background track by its number; a number outside the table has the
    // empty title.
    void SetTrackTitles(std::vector<std::string> titles) { m_trackTitles = std::move(titles); }
    const std::string& GetTrackTitle(int track) const
    {
        static const std::string none;
        return track >= 0 && size_t(track) < m_trackTitles.size() ? m_trackTitles[size_t(track)] : none;
    }
    plat::audio::Mixer* GetMixer() const { return m_mixer.get(); }
    int GetHandleCount() const { return m_nHandles; }
    bool IsLastPlayPaused() const { return m_bPaused != 0; }

private:
    void Play(const void* source, size_t memLength, CSoundChannel* handle, int loop, bool paused, bool stream);

    uint32_t m_nMemoryLength = 0;
    SBackgroundTrack m_track;
    std::vector<std::string> m_trackTitles;
    std::shared_ptr<plat::audio::Mixer> m_mixer;
    bool m_bOutputOpen = false;
    int m_nHandles = 0;     // live handles
    int m_nNextId = 0;      // next handle id, never reused
    uint8_t m_bPaused = 0;
};
