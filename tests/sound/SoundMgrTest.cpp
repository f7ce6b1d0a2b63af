/*
 * Checks the sound manager: effects rotating over a fixed set of channels, the choice of sounds
 * for events and music, the ambient sound, the game song and the key samples. The tests identify
 * what plays by its length, because the fixture files all differ in length. Random numbers come
 * from the queue m_random and the time from m_now, so draws and waits can be worked out exactly.
 * The last test plays key samples from a timer thread while the main thread replaces them.
 */
#include <atomic>
#include <thread>

#include "platform/PeriodicTimer.h"
#include "sound/SoundChannel.h"
#include "SoundTestEnv.h"

namespace {
// The effect number a channel holds: effect files of the fixture are n + 1 ms long.
int EffectOn(const CSoundChannel* c)
{
    // GetLengthMs fails on a channel without a sound. The -1 returned then stays apart from effect
    // 0, whose file lasts 1 ms.
    uint32_t ms = 0;
    return c && c->GetLengthMs(ms) ? int(ms) - 1 : -1;
}
} // namespace

TEST_F(SoundTest, EffectTableHasEveryNumber)
{
    EXPECT_STREQ(CSoundMgr::GetEffectPath(0), "SE\\SE_0001.wav");
    EXPECT_STREQ(CSoundMgr::GetEffectPath(15), "SE\\VOICE_0001.wav");
    EXPECT_STREQ(CSoundMgr::GetEffectPath(64), "SE\\VOICE_0029.wav");
    EXPECT_STREQ(CSoundMgr::GetEffectPath(271), "SE\\don0_1.wav");
    EXPECT_STREQ(CSoundMgr::GetEffectPath(354), "SE\\RefineOK.ogg");
    // 354 is the last entry. Numbers on either side of the table give null instead of a path.
    EXPECT_EQ(CSoundMgr::GetEffectPath(355), nullptr);
    EXPECT_EQ(CSoundMgr::GetEffectPath(-1), nullptr);
    EXPECT_STREQ(CSoundMgr::GetMusicPath(14), "BGM\\BMG_Company.ogg");
    EXPECT_STREQ(CSoundMgr::GetMusicPath(19), "BGM\\BMG_006.ogg");
}

TEST_F(SoundTest, ElevenEffectsRotateOverTenChannels)
{
    for (int e = 0; e < 11; ++e)
        WriteWave(CSoundMgr::GetEffectPath(e), e + 1);
    EXPECT_EQ(m_sound->GetCurrentEffectChannel(), -1);
    m_sound->StopEffects(0); // nothing played yet: nothing to stop
    for (int e = 0; e < 10; ++e) {
        EXPECT_TRUE(m_sound->PlayEffect(e, 0, false));
        EXPECT_EQ(m_sound->GetCurrentEffectChannel(), e);
        EXPECT_EQ(EffectOn(m_sound->GetEffectChannel(e)), e);
    }
    EXPECT_EQ(m_mixer->ActiveChannels(), 10);
    // The eleventh effect wraps from channel 9 to channel 0 and replaces the sound there, so the
    // count of active channels stays at 10.
    EXPECT_TRUE(m_sound->PlayEffect(10, 0, false));
    EXPECT_EQ(m_sound->GetCurrentEffectChannel(), 0);
    EXPECT_EQ(EffectOn(m_sound->GetEffectChannel(0)), 10) << "the first effect's sound was released";
    EXPECT_EQ(m_mixer->ActiveChannels(), 10);
    EXPECT_FALSE(m_sound->PlayEffect(355, 0, false));
    m_sound->StopEffects(1);
    EXPECT_EQ(m_mixer->ActiveChannels(), 0);
}

TEST_F(SoundTest, EventAndCategorySoundsPickTheirEffects)
{
    // WriteWave can only stand in for .wav effects, so entries with another extension get no file.
    for (int e = 0; e < CSoundMgr::EFFECT_COUNT; ++e)
        if (std::string(CSoundMgr::GetEffectPath(e)).ends_with(".wav"))
            WriteWave(CSoundMgr::GetEffectPath(e), e + 1);
    // Most event ids map by a fixed distance: 1000009 gives 130 and 1000018 gives 139, both the id
    // less 999879. Id 1000008 breaks the row and shares 124 with 1000201. For 1000122 the type is
    // added to 146, so type 3 gives 149, but type 7 is taken as the effect number itself. Ids with
    // no rule, such as 42, end at effect 0.
    struct Case {
        int eventId, type, effect;
    } events[] = {
        {1000000, 0, 121}, {1000008, 0, 124}, {1000201, 0, 124}, {1000009, 0, 130}, {1000018, 0, 139},
        {1000122, 1, 147}, {1000122, 3, 149}, {1000122, 7, 7},   {1000123, 2, 145}, {1000145, 0, 298},
        {1000167, 0, 320}, {1000168, 0, 0},   {42, 5, 0},
    };
    for (const Case& c : events) {
        m_sound->PlayEventSound(c.eventId, c.type);
        EXPECT_EQ(EffectOn(m_sound->GetEffectChannel(m_sound->GetCurrentEffectChannel())), c.effect) << c.eventId << "/" << c.type;
    }
    // Where a combination has no sound of its own, the type serves as the effect number: kind 7
    // with type 2 plays effect 2, and kind 1 with type 1 plays effect 1.
    struct Cat {
        int kind, eventId, type, effect;
    } cats[] = {
        {0, 1000123, 9, 151}, {0, 1000122, 2, 152}, {1, 1000123, 1, 1}, {1, 1000123, 2, 154}, {2, 1000122, 3, 160},
        {6, 1000123, 1, 178}, {6, 1000122, 2, 182}, {7, 1000122, 2, 2}, {3, 1000123, 4, 4},
    };
    for (const Cat& c : cats) {
        m_sound->PlayCategorySound(c.kind, c.eventId, c.type);
        EXPECT_EQ(EffectOn(m_sound->GetEffectChannel(m_sound->GetCurrentEffectChannel())), c.effect) << c.kind << "/" << c.type;
    }
    // A play moves on to the next channel, so an unchanged channel number shows that nothing was
    // played.
    int before = m_sound->GetCurrentEffectChannel();
    m_sound->PlayCategorySound(1, 1000000, 1);
    EXPECT_EQ(m_sound->GetCurrentEffectChannel(), before) << "other event ids play nothing";
}

TEST_F(SoundTest, MusicKindsMapToTracks)
{
    for (int k = 0; k < CSoundMgr::MUSIC_KINDS; ++k)
        WriteWave(CSoundMgr::GetMusicPath(k), 1000 * (k + 1));
    // Kinds 0 and 2 draw one of the five tracks from 15 on: a random 7 gives 15 + 7 % 5 = 17.
    // Kinds from 100 name a track directly, so 105 is track 5 and 119 is track 19, the last one.
    // The files last track + 1 seconds, which the length check relies on.
    struct Case {
        int kind;
        uint32_t random;
        uint32_t track;
    } cases[] = {{0, 3, 18}, {2, 7, 17}, {105, 0, 5}, {-1, 0, 12}, {1, 0, 13}, {14, 0, 14}, {119, 0, 19}};
    for (const Case& c : cases) {
        m_random = {c.random};
        ASSERT_TRUE(m_sound->PlayMusic(c.kind, true));
        EXPECT_EQ(m_music->GetBackgroundTrack().nKind, c.track) << c.kind;
        EXPECT_EQ(m_music->GetBackgroundTrack().bAnnounce, 1);
        uint32_t len = 0;
        m_sound->GetMusicChannel()->GetLength(len);
        EXPECT_EQ(len, c.track + 1);
    }
    EXPECT_FALSE(m_sound->PlayMusic(120, false));
}

TEST_F(SoundTest, MusicIfIdleNeverRepeatsTheRandomTrackAndHonoursMusicOff)
{
    for (int k = 0; k < CSoundMgr::MUSIC_KINDS; ++k)
        WriteWave(CSoundMgr::GetMusicPath(k), 1000 * (k + 1));
    EXPECT_TRUE(m_sound->IsMusicOff());
    EXPECT_FALSE(m_sound->PlayMusicIfIdle(2));
    EXPECT_EQ(m_mixer->ActiveChannels(), 0);
    m_sound->SetMusicOff(false);
    // The first call draws 1 and gets track 15 + 1 = 16. The second draws nothing, as the music
    // still plays. The third draws 1 twice, which would repeat 16, and then 4, which gives 19.
    m_random = {1, 1, 1, 4};
    ASSERT_TRUE(m_sound->PlayMusicIfIdle(2));
    EXPECT_EQ(m_music->GetBackgroundTrack().nKind, 16u);
    EXPECT_EQ(m_sound->GetAmbientWait(), 17u) << "the track's length postpones the ambient sound";
    EXPECT_TRUE(m_sound->PlayMusicIfIdle(2)) << "still playing: unchanged";
    EXPECT_EQ(m_random.size(), 3u);
    m_sound->SetRestartFlag(true);
    ASSERT_TRUE(m_sound->PlayMusicIfIdle(2));
    EXPECT_EQ(m_music->GetBackgroundTrack().nKind, 19u) << "16 was drawn twice and refused";
    EXPECT_TRUE(m_random.empty());
    // Paused music is neither restarted nor reported as playing.
    m_sound->PauseMusic(true);
    EXPECT_FALSE(m_sound->PlayMusicIfIdle(2));
    m_sound->PauseMusic(false);
    m_sound->StopMusic();
    // StopMusic also sets the music-off flag, so PlayMusicIfIdle stays quiet until the flag is
    // cleared again.
    EXPECT_TRUE(m_sound->IsMusicOff());
}

TEST_F(SoundTest, AmbientWaitsItsTime)
{
    WriteWave(CSoundMgr::GetEffectPath(5), 3000);
    WriteWave(CSoundMgr::GetEffectPath(6), 7);
    // The start time was taken at construction, long before the fixture's clock.
    m_random = {uint32_t(7) << 17};
    ASSERT_TRUE(m_sound->PlayAmbient(5));
    EXPECT_EQ(EffectOn(m_sound->GetAmbientChannel()), 2999) << "played";
    EXPECT_EQ(m_sound->GetAmbientStart(), m_now);
    EXPECT_EQ(m_sound->GetAmbientWait(), 3u + 7u);
    m_now += 10999;
    m_sound->PlayAmbient(6);
    EXPECT_EQ(EffectOn(m_sound->GetAmbientChannel()), 2999) << "10 whole seconds are not above the wait";
    // This makes 11000 ms, and 11 whole seconds are above the wait of 10.
    m_now += 1;
    m_sound->PlayAmbient(6);
    EXPECT_EQ(EffectOn(m_sound->GetAmbientChannel()), 6);
    m_sound->StopAmbient();
    EXPECT_FALSE(m_sound->GetAmbientChannel()->IsPlaying());
    // The loop starts at once, although the clock has not moved since effect 6 began.
    ASSERT_TRUE(m_sound->PlayAmbientLoop(5));
    Render(100);
    EXPECT_TRUE(m_sound->GetAmbientChannel()->IsPlaying());
}

TEST_F(SoundTest, GameSongPositionWhilePlayingPausedAndAfterSeek)
{
    auto sine = fixture::Sine16(44100 * 3, 44100, 2, 200.0, 5000.0);
    std::string path = (m_folder / "song.ogg").string();
    fixture::WriteFile(path, fixture::OggImage(sine, 44100, 2, 0.1f));
    ASSERT_TRUE(m_sound->LoadGameMusic(path.c_str()));
    EXPECT_EQ(m_sound->GetGameMusicLength(), 3000u);
    Render(4410);
    EXPECT_EQ(m_sound->GetGameMusicPosition(), 0u) << "loaded paused";
    m_sound->StartGameMusic();
    EXPECT_TRUE(m_sound->IsGameMusicStarted());
    Render(44100);
    EXPECT_EQ(m_sound->GetGameMusicPosition(), 1000u);
    // The position is in milliseconds but the remaining time in whole seconds: 3000 - 1000 leaves
    // 2.
    EXPECT_EQ(m_sound->GetGameMusicRemaining(), 2);
    m_sound->GetGameMusicChannel()->Pause();
    Render(44100);
    EXPECT_EQ(m_sound->GetGameMusicPosition(), 1000u);
    // A seek made while paused takes effect on resuming. The 2205 frames rendered next are 50 ms,
    // so the position reads 2550.
    m_sound->SetGameMusicPosition(2500);
    m_sound->GetGameMusicChannel()->Resume();
    Render(2205);
    EXPECT_EQ(m_sound->GetGameMusicPosition(), 2550u);
    m_sound->StopGameMusic();
    EXPECT_FALSE(m_sound->IsGameMusicStarted());
    EXPECT_EQ(m_sound->GetGameMusicPosition(), 0u);
}

namespace {
plat::audio::WaveFormat Pcm16(uint16_t channels)
{
    // The byte rate and the block size follow from 2 bytes per sample and channel; one channel
    // gives 88200 and 2.
    return plat::audio::WaveFormat{1, channels, 44100, 44100u * 2 * channels, uint16_t(2 * channels), 16, 0};
}
} // namespace

TEST_F(SoundTest, KeySampleVolumeAndPanSteps)
{
    std::vector<int16_t> pcm(64, 1000);
    ASSERT_TRUE(m_sound->LoadKeySample(3, pcm.data(), 128, Pcm16(1)));
    ASSERT_TRUE(m_sound->LoadKeySample(1500, pcm.data(), 128, Pcm16(1)));
    // The volume runs from -3000 to 0 in proportion to both the setting and the step. A setting of
    // 127 gives 3000 * 127 / 255 = 1494, step 8 of 16 halves it to 747, and -3000 + 747 is -2253.
    // Each pan step is worth 375 around the centre 8, so step 4 gives -1500. Sample 3 follows the
    // effect volume and sample 1500 the game music volume.
    struct Case {
        int id, volumeStep, panStep;
        uint32_t effectVolume, gameVolume;
        int32_t volume, pan;
    } cases[] = {
        {3, 8, 4, 127, 0, -2253, -1500},
        {3, 16, 0, 255, 0, 0, -3000},
        {3, 0, 16, 255, 0, -3000, 3000},
        {3, 16, 8, 127, 255, -1506, 0},
        {1500, 16, 8, 0, 255, 0, 0},
    };
    for (const Case& c : cases) {
        m_sound->SetEffectVolume(c.effectVolume);
        m_sound->SetGameMusicVolume(c.gameVolume);
        ASSERT_TRUE(m_sound->PlayKeySample(c.id, c.volumeStep, c.panStep, 5));
        uint32_t buf = m_sound->GetKeySampleBuffer(c.id);
        EXPECT_EQ(m_mixer->BufferGetVolume(buf), c.volume) << c.volumeStep;
        EXPECT_EQ(m_mixer->BufferGetPan(buf), c.pan) << c.panStep;
        EXPECT_EQ(m_sound->GetTrackSample(5), c.id);
    }
    EXPECT_FALSE(m_sound->PlayKeySample(2000, 8, 8, 0));
    EXPECT_FALSE(m_sound->PlayKeySample(4, 8, 8, 0)) << "empty slot";
    EXPECT_FALSE(m_sound->LoadKeySample(2000, pcm.data(), 128, Pcm16(1)));
    plat::audio::WaveFormat adpcm = Pcm16(1);
    adpcm.formatTag = 2;
    EXPECT_FALSE(m_sound->LoadKeySample(7, pcm.data(), 128, adpcm));
    // A refused load leaves the slot empty, which shows as buffer 0.
    EXPECT_EQ(m_sound->GetKeySampleBuffer(7), 0u);
    // Track 5 still holds 1500 from the last case above. Stopping it resets the track to -1, so
    // the same call fails the second time.
    EXPECT_TRUE(m_sound->StopKeySample(1500, 5));
    EXPECT_EQ(m_sound->GetTrackSample(5), -1);
    EXPECT_FALSE(m_sound->StopKeySample(1500, 5)) << "not playing any more";
    m_sound->ClearSamples();
    EXPECT_EQ(m_sound->GetKeySampleBuffer(3), 0u);
}

TEST_F(SoundTest, KeySamplesFromTheTimerThreadWhileTheMainThreadReloads)
{
    std::vector<int16_t> pcm(256, 500);
    for (int id = 0; id < 8; ++id)
        m_sound->LoadKeySample(id, pcm.data(), 512, Pcm16(1));
    std::atomic<int> plays{0};
    plat::PeriodicTimer timer;
    // The callback ignores the results, because a slot may be empty just after the main thread has
    // cleared the samples.
    ASSERT_TRUE(timer.Start(1, [&] {
        for (int id = 0; id < 8; ++id)
            m_sound->PlayKeySample(id, 8, 8, id);
        m_sound->StopKeySample(plays % 8, plays % 8);
        ++plays;
    }));
    // Runs at least 200 rounds and goes on until the timer has fired five times. The limit of
    // 100000 rounds ends the loop if the timer never gets going.
    for (int round = 0; round < 200 || plays < 5; ++round) {
        m_sound->LoadKeySample(round % 8, pcm.data(), 512, Pcm16(1));
        if (round % 50 == 0)
            m_sound->ClearSamples();
        Render(64);
        if (round > 100000)
            break;
        std::this_thread::yield();
    }
    // The callback uses plays and m_sound by reference, so the timer is stopped before the count
    // is judged and the locals go away.
    timer.Stop();
    EXPECT_GE(plays.load(), 5);
}
