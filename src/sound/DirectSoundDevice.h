#pragma once
// The key-sound output: opens the process-wide sound device (44.1 kHz, stereo, 16-bit) that the
// static sample buffers play on. The device is the mixer shared with the music player.
#include <cstdint>
#include <memory>

namespace plat::audio {
class Mixer;
}

class CDirectSoundDevice {
public:
    CDirectSoundDevice() = default;
    ~CDirectSoundDevice();
    CDirectSoundDevice(const CDirectSoundDevice&) = delete;
    CDirectSoundDevice& operator=(const CDirectSoundDevice&) = delete;

    // Returns DS_OK at once when the process-wide device is already open; otherwise opens it
    // (the window and level are kept for the platform's sake) and makes the primary buffer.
    int32_t Init(void* window, uint32_t level);
    int32_t CreatePrimaryBuffer();
    void Shutdown();

    // The process-wide device, null until opened.
    static plat::audio::Mixer* GetDevice();
    // The mixer that the next Init opens (tests install their own; null: the shared one).
    static void UseMixer(std::shared_ptr<plat::audio::Mixer> mixer);

private:
    bool m_bPrimary = false;
    bool m_bOwner = false;
};
