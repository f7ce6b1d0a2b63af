/*
 * Sets up sound playback that a test drives by hand: the mixer is put on manual output, and
 * MixerPeak pulls samples from it.
 */
#include "support/TestSoundModule.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"

namespace testsupport {

CTestSoundModule::CTestSoundModule() : mixer(std::make_shared<plat::audio::Mixer>())
{
    mixer->SetManualOutput(true);
}

CTestSoundModule::~CTestSoundModule()
{
    // Both users of the mixer go before the device class's shared link to it is withdrawn. If
    // Start was not called, the resets find null and do nothing.
    sound.reset();
    music.reset();
    CDirectSoundDevice::UseMixer(nullptr);
}

bool CTestSoundModule::Start(const std::string& folder)
{
    music = std::make_unique<CSysMusic>(mixer);
    if (!music->Init())
        return false;
    CDirectSoundDevice::UseMixer(mixer);
    sound = std::make_unique<CSoundMgr>();
    sound->SetBaseFolder(folder);
    sound->CreateChannels();
    return sound->InitDirectSound(nullptr);
}

int MixerPeak(plat::audio::Mixer& mixer, int frames)
{
    std::vector<int16_t> out(size_t(frames) * 2);
    mixer.Render(out.data(), frames);
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 is 32768, which int16_t cannot hold.
    for (int16_t v : out)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

} // namespace testsupport
