#include "sound/DirectSoundDevice.h"

#include "platform/audio/Mixer.h"
#include "sound/SoundResult.h"

namespace {
std::shared_ptr<plat::audio::Mixer> g_device;
std::shared_ptr<plat::audio::Mixer> g_nextMixer;
} // namespace

CDirectSoundDevice::~CDirectSoundDevice()
{
    if (m_bOwner)
        Shutdown();
}

plat::audio::Mixer* CDirectSoundDevice::GetDevice() { return g_device.get(); }

void CDirectSoundDevice::UseMixer(std::shared_ptr<plat::audio::Mixer> mixer) { g_nextMixer = std::move(mixer); }

int32_t CDirectSoundDevice::Init(void* window, uint32_t level)
{
    if (g_device)
        return DS_OK;
    auto mixer = g_nextMixer ? g_nextMixer : plat::audio::Mixer::Shared();
    if (!mixer->OpenOutput())
        return DSERR_NODRIVER;
    g_device = std::move(mixer);
    m_bOwner = true;
    int32_t hr = CreatePrimaryBuffer();
    if (hr != DS_OK)
        Shutdown();
    return hr;
}

int32_t CDirectSoundDevice::CreatePrimaryBuffer()
{
    if (!g_device)
        return CO_E_NOTINITIALIZED;
    // The mixer's output is fixed at 44.1 kHz, 2 channels, 16 bits: the format the key sounds
    // ask for, so it is always accepted and always running.
    m_bPrimary = true;
    return DS_OK;
}

void CDirectSoundDevice::Shutdown()
{
    m_bPrimary = false;
    if (g_device && m_bOwner) {
        g_device->CloseOutput();
        g_device.reset();
    }
    m_bOwner = false;
}
