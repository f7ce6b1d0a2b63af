#pragma once
// The sound module: what the rest of the client calls to make a sound. Effects by number
// (0..354) on 10 rotating effect channels, background music by kind, ambient sounds, the game
// song, and the 2,000 key samples of the note game. Streams go through the music player; key
// samples are static buffers on the key-sound device. Single instance, process-wide slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::audio {
struct WaveFormat;
}
class CSoundChannel;
class CDSoundBuffer;
class CDirectSoundDevice;

class CSoundMgr {
public:
    static constexpr int EFFECT_COUNT = 355;
    static constexpr int EFFECT_CHANNELS = 10;
    static constexpr int KEY_SAMPLES = 2000;
    static constexpr int KEY_TRACKS = 34;
    static constexpr int MUSIC_KINDS = 20;

    CSoundMgr();
    virtual ~CSoundMgr();
    CSoundMgr(const CSoundMgr&) = delete;
    CSoundMgr& operator=(const CSoundMgr&) = delete;

    static CSoundMgr* Get();

    // Time (ms, the local clock) and random numbers (the shared generator); tests set their own.
    void SetClock(std::function<uint32_t()> clock) { m_fnClock = std::move(clock); }
    void SetRandom(std::function<uint32_t()> random) { m_fnRandom = std::move(random); }
    // Folder that the sound files' relative paths start from (default: the current folder).
    void SetBaseFolder(const std::string& folder) { m_strBase = folder; }

    // Set-up.
    void CreateChannels();
    bool InitDirectSound(void* window);

    // Effects.
    bool PlayEffect(int effect, int unused, bool loop);
    bool PlayEventSound(int eventId, int type);
    void PlayCategorySound(int kind, int eventId, int type);
    void StopEffects(int mode);
    uint32_t GetLastEffectLength() const { return m_nLastEffectLength; }
    void LoadEffectFiles();
    void LoadEffectFiles2();
    void PreloadSoundFiles();
    void ClearEffectOverrides();
    bool HasEffectOverride(int effect) const;
    static const char* GetEffectPath(int effect);
    static const char* GetMusicPath(int kind);

    // Ambient.
    bool PlayAmbientLoop(int effect);
    bool PlayAmbient(int effect);
    void StopAmbient();

    // Background music.
    bool PlayMusic(int kind, bool loop);
    bool PlayMusicIfIdle(int kind);
    void StopMusic();
    void PauseMusic(bool pause);
    void SetMusicVolume(uint32_t volume);
    void SetEffectVolume(uint32_t volume) { m_nEffectVolume = volume; }
    void SetGameMusicVolume(uint32_t volume) { m_nGameMusicVolume = volume; }
    uint32_t GetMusicVolume() const { return m_nMusicVolume; }
    uint32_t GetEffectVolume() const { return m_nEffectVolume; }
    uint32_t GetGameMusicVolume() const { return m_nGameMusicVolume; }
    void SetRestartFlag(bool restart) { m_bRestart = restart ? 1 : 0; }
    bool GetRestartFlag() const { return m_bRestart != 0; }
    void SetMusicOff(bool off) { m_bMusicOff = off ? 1 : 0; }
    bool IsMusicOff() const { return m_bMusicOff != 0; }

    // Game song.
    bool LoadGameMusic(const char* path);
    void StartGameMusic();
    void StopGameMusic();
    // Pauses the game song's channel (its paused mark set); StartGameMusic resumes it.
    void PauseGameMusic();
    uint32_t GetGameMusicPosition() const;
    uint32_t GetGameMusicLength() const;
    void SetGameMusicPosition(uint32_t ms);
    int GetGameMusicRemaining() const;
    bool IsGameMusicStarted() const { return m_nGameStarted != 0; }
    // The measure the note panel shows last, kept for the song's position checks.
    void SetShownMeasure(int measure) { m_nShownMeasure = measure; }
    int GetShownMeasure() const { return m_nShownMeasure; }

    // Key samples (also called from the note engine's timer thread: every slot access is locked).
    bool LoadKeySample(int id, const void* pcm, uint32_t bytes, const plat::audio::WaveFormat& format);
    bool PlayKeySample(int id, int volumeStep, int panStep, int track);
    bool StopKeySample(int id, int track);
    void StopAllKeySamples();
    void ClearSamples();
    // The buffer id of a slot (0 when empty), and the sample last started on a track (-1 none).
    uint32_t GetKeySampleBuffer(int id) const;
    int GetTrackSample(int track) const;

    // Handles, for the states and tests that look at them.
    CSoundChannel* GetMusicChannel() const { return m_pMusic; }
    CSoundChannel* GetEffectChannel(int index) const;
    CSoundChannel* GetAmbientChannel() const { return m_pAmbient; }
    CSoundChannel* GetGameMusicChannel() const { return m_pGameMusic; }
    int GetCurrentEffectChannel() const { return m_nCurEffect; }
    uint32_t GetAmbientWait() const { return uint32_t(m_nAmbientWait); }
    uint32_t GetAmbientStart() const { return m_nAmbientStart; }
    uint32_t GetPreviousRandomKind() const { return m_nPrevRandomKind; }

private:
    uint32_t Now() const;
    uint32_t Random() const;
    std::string FullPath(const char* relative) const;
    void PlayEffectOn(CSoundChannel* channel, int effect, int loop, uint32_t volume);
    void LoadOverrides(int first, int last);
    void StartMusicTrack(int track, bool loop);

    // Key samples and their tracks, guarded by m_keyLock.
    int m_aTrackSample[KEY_TRACKS];
    std::unique_ptr<CDSoundBuffer> m_aKeySamples[KEY_SAMPLES];
    mutable std::mutex m_keyLock;

    uint32_t m_nMusicVolume = 127;
    uint32_t m_nEffectVolume = 127;
    uint32_t m_nGameMusicVolume = 127;
    CSoundChannel* m_pMusic = nullptr;
    CSoundChannel* m_apEffects[EFFECT_CHANNELS] = {};
    CSoundChannel* m_pAmbient = nullptr;
    CSoundChannel* m_pGameMusic = nullptr;
    int m_nCurEffect = -1;
    uint32_t m_nAmbientStart = 0;
    int32_t m_nAmbientWait = 0;
    uint32_t m_nLastEffectLength = 0;
    uint32_t m_nGameStarted = 0;
    int m_nShownMeasure = 0;
    uint32_t m_nPrevRandomKind = 0;
    uint32_t m_nMusicStart = 0;
    uint8_t m_bRestart = 0;
    uint8_t m_bMusicOff = 1;
    std::unique_ptr<CDirectSoundDevice> m_pDevice;
    std::vector<uint8_t> m_aOverrides[EFFECT_COUNT];

    std::function<uint32_t()> m_fnClock;
    std::function<uint32_t()> m_fnRandom;
    std::string m_strBase;
};
