// Sound cues: one named sound at a time, as a sample at the effect volume or a stream at the
// music volume, or deciphered from the music container into a kept image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "sound/SoundChannel.h"
#include "sound/SoundTestEnv.h"
#include "support/files/MusicContainer.h"
#include "system/base/QelException.h"
#include "system/services/SoundCue.h"

namespace {
const uint8_t kKey[8] = {9, 8, 7, 6, 5, 4, 3, 2};

class SoundCueTest : public SoundTest {
protected:
    // A mono 44.1 kHz WAVE of `frames` frames of the constant `value`, as a wide path.
    std::wstring Wave(const std::string& name, int frames, int16_t value)
    {
        fixture::WriteFile((m_folder / name).string(),
                           fixture::WaveImage(std::vector<int16_t>(size_t(frames), value), 44100, 1));
        std::string p = (m_folder / name).string();
        return std::wstring(p.begin(), p.end());
    }
    int Peak(int frames = 64)
    {
        std::vector<int16_t> out(size_t(frames) * 2);
        m_mixer->Render(out.data(), frames);
        int peak = 0;
        for (int16_t v : out)
            peak = std::max(peak, std::abs(int(v)));
        return peak;
    }
};
} // namespace

TEST_F(SoundCueTest, SampleAtTheEffectVolumeStreamAtTheMusicVolume)
{
    m_sound->SetEffectVolume(204);
    m_sound->SetMusicVolume(51);
    struct Case {
        bool asSample;
        bool paused;
        int expected; // 10,000 x volume / 255
    } cases[] = {{true, false, 8000}, {false, false, 2000}, {true, true, 0}};
    for (const Case& c : cases) {
        CSoundCue cue;
        std::wstring path = Wave("tone.wav", 4410, 10000);
        ASSERT_TRUE(cue.Play(path.c_str(), 0, c.paused, c.asSample));
        EXPECT_EQ(cue.GetLastPlayArg(), c.paused ? 1u : 0u);
        EXPECT_TRUE(cue.GetChannel()->HasSound());
        EXPECT_NEAR(Peak(), c.expected, 2) << c.asSample << c.paused;
        cue.Stop();
        EXPECT_EQ(Peak(), 0);
    }
}

TEST_F(SoundCueTest, ReplayingReleasesThePreviousSound)
{
    CSoundCue cue;
    const int handles = m_music->GetHandleCount();
    std::wstring a = Wave("a.wav", 441, 1000), b = Wave("b.wav", 882, 1000);
    cue.Play(a.c_str(), 1, false, true);
    cue.Play(b.c_str(), 0, false, false);
    EXPECT_EQ(m_mixer->ActiveChannels(), 1);
    uint32_t ms = 0;
    ASSERT_TRUE(cue.GetChannel()->GetLengthMs(ms));
    EXPECT_EQ(ms, 20u);
    // A file that does not open leaves the cue silent rather than playing the old sound.
    std::wstring missing = L"nothing here.wav";
    EXPECT_TRUE(cue.Play(missing.c_str(), 0, false, true));
    EXPECT_EQ(m_mixer->ActiveChannels(), 0);
    EXPECT_FALSE(cue.IsPlaying());
    {
        CSoundCue other;
        EXPECT_EQ(m_music->GetHandleCount(), handles + 1);
    }
    EXPECT_EQ(m_music->GetHandleCount(), handles) << "a cue gives its handle back";
}

TEST_F(SoundCueTest, MemoryImageIsKeptUntilTheNextCall)
{
    m_sound->SetMusicVolume(255);
    m_sound->SetEffectVolume(102);
    // Two songs in enciphered containers beside their playable names.
    auto song = [&](const std::string& stem, int16_t value) {
        std::vector<uint8_t> plain = fixture::WaveImage(std::vector<int16_t>(2000, value), 44100, 1);
        std::vector<uint8_t> head;
        fixture::WriteFile((m_folder / (stem + ".zqm")).string(),
                           fixture::MusicContainer(plain.size() + 1001, plain, kKey, 0, head));
        std::string p = (m_folder / (stem + ".ogg")).string();
        return std::make_pair(std::wstring(p.begin(), p.end()), head);
    };
    auto [first, head1] = song("first", 3000);
    auto [second, head2] = song("second", 6000);

    CSoundCue cue;
    ASSERT_TRUE(cue.PlayFromMemory(first.c_str(), kKey, head1.data(), 0, false, false));
    const std::vector<uint8_t> wave1 = fixture::WaveImage(std::vector<int16_t>(2000, 3000), 44100, 1);
    EXPECT_EQ(cue.GetMemoryImage(), wave1);
    EXPECT_EQ(Peak(), 3000);
    ASSERT_TRUE(cue.PlayFromMemory(second.c_str(), kKey, head2.data(), 0, false, false));
    EXPECT_EQ(cue.GetMemoryImage(), fixture::WaveImage(std::vector<int16_t>(2000, 6000), 44100, 1));
    EXPECT_EQ(Peak(), 6000);
    EXPECT_EQ(m_mixer->ActiveChannels(), 1);

    // As a sample the name is played as a file at the effect volume and the image stays.
    std::wstring plainWave = Wave("plain.wav", 441, 10000);
    ASSERT_TRUE(cue.PlayFromMemory(plainWave.c_str(), kKey, head1.data(), 0, false, true));
    EXPECT_FALSE(cue.GetMemoryImage().empty());
    EXPECT_NEAR(Peak(), 4000, 2);

    // A missing container raises the music player's error; the cue is left silent and empty.
    std::wstring none = std::wstring(first.begin(), first.end() - 9) + L"none.ogg";
    EXPECT_THROW(cue.PlayFromMemory(none.c_str(), kKey, head1.data(), 0, false, false), CQelException);
    EXPECT_TRUE(cue.GetMemoryImage().empty());
    EXPECT_FALSE(cue.IsPlaying());
}
