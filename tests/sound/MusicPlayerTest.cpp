/*
 * Exercises the music player, its channels and handles, and the key-sound buffers against a mixer
 * that the tests render by hand. Sound advances as a test renders, so the state checks between
 * calls do not depend on timing. A channel keeps its sound after it stops, which lets Replay and a
 * handle's Play start it again, while a play call that cannot load its sound leaves the channel
 * empty.
 */
#include "sound/DSoundBuffer.h"
#include "sound/MusicHandle.h"
#include "sound/SoundChannel.h"
#include "sound/SoundResult.h"
#include "SoundTestEnv.h"

TEST_F(SoundTest, HandleIdsStayUniqueAfterADelete)
{
    // The sound module made 13 handles already (ids 0..12).
    CSoundChannel* a = m_music->NewChannel();
    CSoundChannel* b = m_music->NewChannel();
    EXPECT_EQ(a->GetId(), 13);
    EXPECT_EQ(b->GetId(), 14);
    m_music->DeleteChannel(b);
    CSoundChannel* c = m_music->NewChannel();
    EXPECT_EQ(c->GetId(), 15) << "a deleted handle's id is never handed out again";
    // The 13 handles of the module plus a and c make 15. The count was 14 when c was created, so
    // an id taken from it would have repeated b's.
    EXPECT_EQ(m_music->GetHandleCount(), 15);
    m_music->DeleteChannel(a);
    m_music->DeleteChannel(c);
    m_music->DeleteChannel(nullptr);
}

TEST_F(SoundTest, OldSoundSystemIsRefused)
{
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    mixer->SetVersion(0x42804);
    {
        CSysMusic old(mixer);
        EXPECT_FALSE(old.Init());
    }
    // Init accepts a version equal to MIN_VERSION, so the limit is inclusive.
    mixer->SetVersion(CSysMusic::MIN_VERSION);
    CSysMusic ok(mixer);
    EXPECT_TRUE(ok.Init());
}

TEST_F(SoundTest, StopKeepsAFinishedOneShotChannel)
{
    WriteWave("SE/short.wav", 10);
    CSoundChannel* h = m_music->NewChannel();
    m_music->PlayStream((m_folder / "SE" / "short.wav").c_str(), h, 0, false);
    ASSERT_TRUE(h->HasChannel());
    EXPECT_TRUE(h->IsPlaying());
    Render(44100); // 10 ms of a 1 kHz file, resampled
    EXPECT_FALSE(h->IsPlaying());
    h->Stop();
    EXPECT_TRUE(h->HasChannel()) << "finished channel kept";
    EXPECT_EQ(h->GetState(), CSoundChannel::STATE_STOPPED);
    m_music->Replay(h);
    EXPECT_TRUE(h->IsPlaying());
    h->Pause();
    EXPECT_EQ(h->GetState(), CSoundChannel::STATE_PAUSED);
    EXPECT_TRUE(h->IsPausedFlag());
    // After these two calls, one without a path and one with a missing file, the sound played
    // before is gone, and the length and volume calls return false.
    m_music->PlayStream(nullptr, h, 0, false);
    m_music->PlayStream((m_folder / "missing.wav").c_str(), h, 1, false);
    EXPECT_FALSE(h->HasSound());
    EXPECT_FALSE(h->IsPlaying());
    uint32_t v = 0;
    EXPECT_FALSE(h->GetLengthMs(v));
    EXPECT_FALSE(h->SetVolume(10));
    m_music->DeleteChannel(h);
}

TEST_F(SoundTest, MemoryImagesPlayWithTheSetLength)
{
    auto wav = fixture::WaveImage(std::vector<int16_t>(500, 1000), 1000, 1);
    CSoundChannel* h = m_music->NewChannel();
    // The play call gets only a pointer, so the size of the image has to be set before it. 500
    // samples at 1000 Hz last 500 ms.
    m_music->SetMemoryLength(uint32_t(wav.size()));
    m_music->PlaySampleFromMemory(wav.data(), h, 1, true);
    EXPECT_TRUE(m_music->IsLastPlayPaused());
    uint32_t ms = 0;
    ASSERT_TRUE(h->GetLengthMs(ms));
    EXPECT_EQ(ms, 500u);
    bool paused = false;
    // A paused channel still counts as playing.
    EXPECT_TRUE(h->IsPlaying());
    m_music->SetMemoryLength(10); // too short for the image: refused, nothing plays
    m_music->PlayStreamFromMemory(wav.data(), h, 0, false);
    EXPECT_FALSE(h->HasSound());
    (void)paused;
    m_music->DeleteChannel(h);
}

TEST_F(SoundTest, MusicHandlePlaysAtTheEffectVolumeWhenEnabled)
{
    auto wav = fixture::WaveImage(std::vector<int16_t>(100, 10000), 44100, 1);
    CMusicHandle handle;
    ASSERT_NE(handle.m_pHandle, nullptr);
    m_music->SetMemoryLength(uint32_t(wav.size()));
    // Starting paused and then stopping puts the sound on the channel without letting it be heard.
    // Play finds it there and restarts it.
    m_music->PlaySampleFromMemory(wav.data(), handle.m_pHandle, 0, true);
    handle.m_pHandle->Stop();
    handle.Play();
    EXPECT_FALSE(handle.IsPlaying()) << "not enabled";
    handle.m_bEnabled = 1;
    m_sound->SetEffectVolume(51);
    handle.Play();
    EXPECT_TRUE(handle.IsPlaying());
    std::vector<int16_t> out(20);
    m_mixer->Render(out.data(), 10);
    EXPECT_EQ(out[0], 2000); // 10000 x 51 / 255
    handle.Stop();
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(SoundTest, KeySoundDeviceAndBuffers)
{
    CDirectSoundDevice second;
    EXPECT_EQ(second.Init(nullptr, DSSCL_PRIORITY), DS_OK) << "already open";
    EXPECT_EQ(CDirectSoundDevice::GetDevice(), m_mixer.get());

    std::vector<uint8_t> pcm(400, 0x10);
    plat::audio::WaveFormat f{1, 2, 44100, 176400, 4, 16, 0};
    // Play needs a created buffer. Create answers a missing device or missing data with
    // E_INVALIDARG and a format tag it does not take with E_NOTIMPL.
    CDSoundBuffer buf;
    EXPECT_EQ(buf.Play(0), CO_E_NOTINITIALIZED);
    EXPECT_EQ(buf.Create(nullptr, pcm.data(), 400, f), E_INVALIDARG);
    EXPECT_EQ(buf.Create(m_mixer.get(), nullptr, 400, f), E_INVALIDARG);
    plat::audio::WaveFormat other = f;
    other.formatTag = 0x55;
    EXPECT_EQ(buf.Create(m_mixer.get(), pcm.data(), 400, other), E_NOTIMPL);
    ASSERT_EQ(buf.Create(m_mixer.get(), pcm.data(), 400, f), DS_OK);
    uint64_t before = m_mixer->BufferPropertyChanges();
    EXPECT_EQ(buf.SetVolume(-500), DS_OK);
    EXPECT_EQ(buf.SetVolume(-500), DS_OK);
    EXPECT_EQ(m_mixer->BufferPropertyChanges(), before + 1) << "the same volume twice reaches the mixer once";
    EXPECT_EQ(buf.Play(0), DS_OK);
    EXPECT_TRUE(buf.IsPlaying());
    // A lost buffer no longer plays until Play restores it. The 400 bytes are 100 frames of 4
    // bytes, so after 1000 rendered frames only a looping buffer is still playing.
    m_mixer->LoseBuffers();
    EXPECT_FALSE(buf.IsPlaying());
    EXPECT_EQ(buf.Play(DSBPLAY_LOOPING), DS_OK) << "restored before playing";
    Render(1000);
    EXPECT_TRUE(buf.IsPlaying());
    buf.Stop();
    EXPECT_FALSE(buf.IsPlaying());
}
