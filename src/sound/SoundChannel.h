#pragma once
// One sound handle of the music player: the sound it holds and the channel it plays on.
// Every operation does nothing (and returns false / 0) when the channel, or for the length the
// sound, is missing, or when the channel has ended or was taken by another sound.
#include <cstdint>

namespace plat::audio {
class Mixer;
struct Sound;
} // namespace plat::audio

class CSoundChannel {
public:
    enum EState { STATE_NONE = 0, STATE_PAUSED = 2, STATE_STOPPED = 3 };

    CSoundChannel(plat::audio::Mixer* mixer, int id) : m_mixer(mixer), m_nId(id) {}

    bool SetVolume(uint32_t volume); // 0..255
    bool GetVolume(uint32_t& volume) const; // 0..255, as the mixer plays it
    bool SetPan(float pan);          // -1..1
    bool GetLength(uint32_t& seconds) const;
    bool GetLengthMs(uint32_t& ms) const;
    bool GetPosition(uint32_t& seconds) const;
    bool GetPositionMs(uint32_t& ms) const;
    bool SetPositionMs(uint32_t ms);
    bool IsPlaying() const;
    void Pause();
    void Resume();
    void Stop();
    void Release();

    int GetId() const { return m_nId; }
    int GetState() const { return m_nState; }
    bool IsPausedFlag() const { return m_bPaused != 0; }
    bool HasChannel() const { return m_channel != 0; }
    bool HasSound() const { return m_pSound != nullptr; }

private:
    friend class CSysMusic;
    plat::audio::Mixer* m_mixer;
    uint32_t m_channel = 0;                  // mixer channel handle, 0 when none
    plat::audio::Sound* m_pSound = nullptr;  // owned by the mixer; released through Release()
    int m_nState = STATE_NONE;
    uint8_t m_bPaused = 0;
    int m_nId;
};
