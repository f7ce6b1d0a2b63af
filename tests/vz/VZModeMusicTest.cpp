// The play mode over the real mixer (manual output, no device): the song's Ogg file opened from
// VZMusic\, bars read from the music's position as the mixer renders it, and music that stalls
// moved to the local clock once it falls a beat behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/vz/mode/VZModeNormal.h"
#include "support/TempCwd.h"
#include "support/files/AudioFixtures.h"
#include "support/vz/VZModeEnv.h"

namespace vz_mode_music_test {

constexpr int kRate = 22050;

TEST(VZModeMusic, BarsFollowTheMixerAndAStalledSongIsMoved)
{
    CTempCwd cwd;
    std::filesystem::create_directories(std::filesystem::path(cwd.Path()) / "VZMusic");
    ASSERT_TRUE(fixture::WriteFile(cwd.Path() + "/VZMusic/tune.ogg",
                                   fixture::OggImage(fixture::Sine16(kRate * 8, kRate, 1, 220.0, 4000.0), kRate, 1, 0.1f)));
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    CDirectSoundDevice::UseMixer(mixer);
    {
        CSoundMgr sound;
        sound.CreateChannels();
        testsupport::CVZModeEnv env(0, 120, "tune");
        CVZModeNormal mode;
        mode.SetTimeSource(&env.stamps);
        mode.Init(0, 4242);
        ASSERT_TRUE(mode.LoadSong(testsupport::CVZModeEnv::kSongId));
        EXPECT_TRUE(mode.IsMusicOpen());
        EXPECT_TRUE(sound.IsGameMusicStarted());
        EXPECT_EQ(sound.GetGameMusicLength(), 8000u);
        std::vector<int16_t> out(size_t(kRate / 50) * 2);
        // 20 ms frames, the mixer rendering 20 ms each: bar 3 begins at 4000 ms.
        for (int f = 1; f <= 205; ++f) {
            mixer->Render(out.data(), kRate / 50);
            env.stamps.now += 20;
            env.clock->now += 20;
            mode.Update();
        }
        // The decoder's position runs a few ms behind what was rendered.
        const uint32_t stalled = sound.GetGameMusicPosition();
        EXPECT_NEAR(double(stalled), 4100.0, 20.0);
        EXPECT_EQ(mode.GetCurrentBar(), 3);
        EXPECT_NEAR(mode.GetPhase(), (float(stalled) - 4000.0f) / 2000.0f, 1e-3);
        // The music stalls; the smoothed position goes on with the local clock, and once the
        // music is more than a beat (500 ms) behind it is moved to the local time.
        for (int f = 1; f <= 30; ++f) {
            env.stamps.now += 20;
            env.clock->now += 20;
            mode.Update();
        }
        EXPECT_EQ(mode.GetCurrentBar(), 3);
        // Moved at the first frame that found it more than 500 ms behind the local 4700.
        const uint32_t moved = sound.GetGameMusicPosition();
        EXPECT_GT(moved, stalled + 500) << "moved to the local time";
        EXPECT_LE(moved, stalled + 520);
        EXPECT_LE(moved, 4700u);
        sound.StopGameMusic();
    }
    CDirectSoundDevice::UseMixer(nullptr);
}

} // namespace vz_mode_music_test
