/*
 * Gives each test its own folder, mixer, music player and sound module, with time, random numbers
 * and output driven by hand. SetUp hands one mixer to both the music player and the sound device
 * class, so Render pulls the sound of both out of it. The sound module asks for time and random
 * numbers through callbacks that read m_now and m_random when called, so a test can change them at
 * any point after SetUp.
 */
#pragma once
// A music player, key-sound device and sound module on a mixer without a device, with sound
// files written to a temporary program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "support/files/AudioFixtures.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("qel_sound_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder / "SE");
        std::filesystem::create_directories(m_folder / "BGM");
        m_mixer = std::make_shared<plat::audio::Mixer>();
        m_mixer->SetManualOutput(true);
        m_music = std::make_unique<CSysMusic>(m_mixer);
        ASSERT_TRUE(m_music->Init());
        // The mixer is set on the class and not on an object, so TearDown has to take it back with
        // nullptr or it would carry over into the next test.
        CDirectSoundDevice::UseMixer(m_mixer);
        m_sound = std::make_unique<CSoundMgr>();
        m_sound->SetBaseFolder(m_folder.string());
        m_sound->SetClock([this] { return m_now; });
        m_sound->SetRandom([this] { return m_random.empty() ? 0u : Pop(); });
        m_sound->CreateChannels();
        ASSERT_TRUE(m_sound->InitDirectSound(nullptr));
    }
    void TearDown() override
    {
        m_sound.reset();
        m_music.reset();
        CDirectSoundDevice::UseMixer(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    uint32_t Pop()
    {
        uint32_t v = m_random.front();
        m_random.erase(m_random.begin());
        return v;
    }
    // A 1 kHz mono WAVE of `frames` frames at `relative` (Windows-style path).
    void WriteWave(const std::string& relative, int frames)
    {
        std::string p = relative;
        for (char& c : p)
            if (c == '\\')
                c = '/';
        // At 1000 Hz a frame lasts one millisecond: 250 frames make a sound of 250 ms.
        fixture::WriteFile((m_folder / p).string(), fixture::WaveImage(std::vector<int16_t>(size_t(frames), 100), 1000, 1));
    }
    void Render(int frames)
    {
        std::vector<int16_t> out(size_t(frames) * 2);
        m_mixer->Render(out.data(), frames);
    }

    std::filesystem::path m_folder;
    std::shared_ptr<plat::audio::Mixer> m_mixer;
    std::unique_ptr<CSysMusic> m_music;
    std::unique_ptr<CSoundMgr> m_sound;
    uint32_t m_now = 100000;
    std::vector<uint32_t> m_random;
};
