#pragma once
// A music player and a sound module on a mixer without a device, for tests that play sounds and
// render what the mixer makes of them; and the loudest sample of a rendered stretch.
#include <memory>
#include <string>

class CSoundMgr;
class CSysMusic;
namespace plat::audio {
class Mixer;
}

namespace testsupport {

class CTestSoundModule {
public:
    CTestSoundModule();
    ~CTestSoundModule();
    CTestSoundModule(const CTestSoundModule&) = delete;
    CTestSoundModule& operator=(const CTestSoundModule&) = delete;

    // Opens the player and the module's channels (sound files below `folder`); false when either
    // cannot start.
    bool Start(const std::string& folder);

    std::shared_ptr<plat::audio::Mixer> mixer;
    std::unique_ptr<CSysMusic> music;
    std::unique_ptr<CSoundMgr> sound;
};

// Renders `frames` stereo frames and returns the largest magnitude among them.
int MixerPeak(plat::audio::Mixer& mixer, int frames);

} // namespace testsupport
