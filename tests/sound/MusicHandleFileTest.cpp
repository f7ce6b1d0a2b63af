// The music handle's file plays: an Ogg Vorbis song decoded and mixed as a looped stream at the
// music volume or as a sample at the effect volume, and an enciphered song deciphered into the
// handle's own image and streamed from there.
#include <gtest/gtest.h>

#include <algorithm>

#include "sound/MusicHandle.h"
#include "sound/SoundChannel.h"
#include "sound/SoundTestEnv.h"
#include "support/TestSoundModule.h"
#include "support/files/MusicContainer.h"
#include "system/base/QelException.h"

namespace {

const uint8_t kKey[8] = {3, 1, 4, 1, 5, 9, 2, 6};

class MusicHandleFileTest : public SoundTest {
protected:
    // A quarter second of a loud 440 Hz tone, Ogg Vorbis.
    std::vector<uint8_t> Song() { return fixture::OggImage(fixture::Sine16(11025, 44100, 1, 440.0, 26000.0), 44100, 1); }
    std::wstring Path(const std::string& name)
    {
        const std::string p = (m_folder / name).string();
        return std::wstring(p.begin(), p.end());
    }
    int Peak(int frames) { return testsupport::MixerPeak(*m_mixer, frames); }
};

TEST_F(MusicHandleFileTest, AnOggSongStreamsLoopedAtTheMusicVolume)
{
    fixture::WriteFile((m_folder / "song.ogg").string(), Song());
    m_sound->SetMusicVolume(255);
    m_sound->SetEffectVolume(25);
    CMusicHandle handle;
    handle.PlayFile(Path("song.ogg").c_str(), 1, false, false);
    ASSERT_TRUE(handle.IsPlaying());
    const int loud = Peak(4410);
    EXPECT_GT(loud, 15000) << "the tone decoded at the full music volume";
    // Past its quarter second the looped song still sounds.
    Peak(22050);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_GT(Peak(4410), 15000);
    // As a sample it plays once at the effect volume, and the stream is gone.
    handle.PlayFile(Path("song.ogg").c_str(), 0, false, true);
    EXPECT_EQ(m_mixer->ActiveChannels(), 1);
    const int quiet = Peak(4410);
    EXPECT_GT(quiet, 0);
    EXPECT_LT(quiet, loud / 5);
    handle.Stop();
    EXPECT_EQ(Peak(64), 0);
    // Paused: nothing sounds until it is resumed.
    handle.PlayFile(Path("song.ogg").c_str(), 1, true, false);
    EXPECT_EQ(Peak(441), 0);
}

TEST_F(MusicHandleFileTest, AnEncipheredSongIsKeptInTheHandleAndStreamed)
{
    m_sound->SetMusicVolume(255);
    const std::vector<uint8_t> plain = Song();
    std::vector<uint8_t> head;
    fixture::WriteFile((m_folder / "locked.zqm").string(), fixture::MusicContainer(plain.size() + 1001, plain, kKey, 0, head));
    CMusicHandle handle;
    handle.PlayFileFromMemory(Path("locked.ogg").c_str(), kKey, head.data(), 1, false, false);
    ASSERT_EQ(handle.m_nMemoryLength, plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), handle.m_pMemory));
    EXPECT_GT(Peak(4410), 15000);
    Peak(22050);
    EXPECT_TRUE(handle.IsPlaying()) << "looped";
    // A missing container raises the player's error and leaves the handle silent and empty.
    EXPECT_THROW(handle.PlayFileFromMemory(Path("none.ogg").c_str(), kKey, head.data(), 1, false, false), CQelException);
    EXPECT_EQ(handle.m_pMemory, nullptr);
    EXPECT_FALSE(handle.IsPlaying());
}

} // namespace
