#pragma once
// One static key-sound buffer: PCM filled once, played from the start with volume and pan in
// hundredths of a decibel.
#include <cstdint>

#include "platform/audio/Mixer.h"

class CDSoundBuffer {
public:
    CDSoundBuffer() = default;
    ~CDSoundBuffer();
    CDSoundBuffer(const CDSoundBuffer&) = delete;
    CDSoundBuffer& operator=(const CDSoundBuffer&) = delete;

    // E_INVALIDARG without device or data, E_NOTIMPL unless the format is PCM (tag 1).
    int32_t Create(plat::audio::Mixer* device, const void* data, uint32_t bytes, const plat::audio::WaveFormat& format);
    // Applied only when different from the value set last.
    int32_t SetVolume(int32_t hundredthsDb);
    int32_t SetPan(int32_t hundredthsDb);
    bool IsPlaying() const;
    void Stop();
    int32_t Play(uint32_t flags);
    void Release();

    uint32_t GetBufferId() const { return m_nBuffer; }
    const plat::audio::WaveFormat& GetFormat() const { return m_format; }

private:
    plat::audio::Mixer* m_pDevice = nullptr;
    uint32_t m_nBuffer = 0;
    int32_t m_nVolume = -10001;
    int32_t m_nPan = -10001;
    plat::audio::WaveFormat m_format;
};
