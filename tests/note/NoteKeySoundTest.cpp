/*
 * Checks when key samples start, wait and stop as notes are pressed, held and released. The
 * fixture joins the sound module to a mixer without a device, and the harness plays a small chart
 * with timed key events, so a test can ask after each stretch whether a sample's buffer is
 * playing. Delayed sounds run from a timer on the harness clock, which the test moves by hand;
 * only the last test uses a real thread and real time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "NotePlayHarness.h"
#include "platform/OneShotTimer.h"
#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"

using namespace notetest;
using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {
// The sound module on a mixer without a device, with a few short key samples.
class KeySound : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One mixer serves both the music and the sound module. It has to be handed to the device
        // class before InitDirectSound, which takes no mixer of its own.
        mixer = std::make_shared<plat::audio::Mixer>();
        mixer->SetManualOutput(true);
        music = std::make_unique<CSysMusic>(mixer);
        ASSERT_TRUE(music->Init());
        CDirectSoundDevice::UseMixer(mixer);
        sound = std::make_unique<CSoundMgr>();
        sound->CreateChannels();
        ASSERT_TRUE(sound->InitDirectSound(nullptr));
        // 4410 mono samples at 44100 Hz last 100 ms; two bytes each make the 88200 bytes a second
        // in the format.
        std::vector<int16_t> pcm(4410, 1000);
        const plat::audio::WaveFormat mono{1, 1, 44100, 88200, 2, 16, 0};
        for (int id : {0, 1, 1004})
            ASSERT_TRUE(sound->LoadKeySample(id, pcm.data(), static_cast<uint32_t>(pcm.size() * 2), mono));
    }
    void TearDown() override
    {
        // The users of the mixer go first. The device class keeps its mixer outside any object, so
        // it is cleared here or the next test would start with this one.
        sound.reset();
        music.reset();
        CDirectSoundDevice::UseMixer(nullptr);
    }
    // Bit 0 of the status is the playing flag, as in DirectSound; the mask drops the other bits.
    bool Playing(int id) { return (mixer->BufferStatus(sound->GetKeySampleBuffer(id)) & 1) != 0; }

    std::shared_ptr<plat::audio::Mixer> mixer;
    std::unique_ptr<CSysMusic> music;
    std::unique_ptr<CSoundMgr> sound;
};

} // namespace

TEST_F(KeySound, PressPlaysTheNoteSampleAtOnceOnItsLane)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    // Note values count from 1 and samples from 0, so value 2 plays sample 1. Channel 2 of the
    // chart is lane 0, played with key 0x1F.
    w.Add(0, 0, 2, {NoteEvent(2, 0, false, 3, 5), 0});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.Play({}, {10}, At(-10));
    // The note alone makes no sound as it comes near; the press starts its sample.
    EXPECT_FALSE(Playing(1));
    h.Play({{At(0, 4), 0x1F, true}}, {10}, At(0, 4));
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(sound->GetTrackSample(2), 1);
    // A press with nothing queued replays the lane's last sound.
    h.Play({{At(100), 0x1F, true}}, {10}, At(100));
    EXPECT_EQ(sound->GetTrackSample(2), 1);
}

TEST_F(KeySound, SecondBankSampleWaitsFortyMillisecondsWithTheDelaySwitch)
{
    Harness h(0);
    plat::OneShotTimer timer(&h.clock);
    CChartWriter w;
    w.tempo = 150;
    // The second bank begins at 1000: value 5 gives 1000 + 5 - 1 = 1004.
    w.Add(0, 0, 2, {NoteEvent(5, 0, true)}); // sample 1004
    ASSERT_TRUE(h.Load(w));
    h.note->SetKeySoundTimer(&timer);
    h.note->SetKeySoundDelay(true);
    h.StartWithoutIntro();
    // The run ends at the moment of the press, so the timer's 40 ms are counted from here: nothing
    // is due after 39, and one more millisecond runs it.
    h.Play({{At(0), 0x1F, true}}, {1}, At(0));
    EXPECT_FALSE(Playing(1004));
    EXPECT_EQ(timer.Pending(), 1u);
    h.clock.Advance(39);
    EXPECT_EQ(timer.RunDue(), 0u);
    h.clock.Advance(1);
    EXPECT_EQ(timer.RunDue(), 1u);
    EXPECT_TRUE(Playing(1004));
    EXPECT_EQ(sound->GetTrackSample(2), 1004);
}

TEST_F(KeySound, BadReleaseStopsTheRingingLongNote)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    // Four entries split the measure of 192 ticks into steps of 48, so the end mark in the last
    // one falls on tick 144.
    w.Add(0, 0, 2, {NoteEvent(1, 2), 0, 0, NoteEvent(1, 3)}); // long note 0..144, sample 0
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.Play({{At(0), 0x1F, true}}, {10}, At(10));
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(h.note->LongNotes()[0].state, 2);
    // Let go 84 ticks early, which is 700 ms at 150 beats a minute. The long note goes from state
    // 2, held, to 3, failed.
    h.Play({{At(60), 0x1F, false}}, {10}, At(70)); // far from the end: class 1
    EXPECT_EQ(h.note->LongNotes()[0].state, 3);
    EXPECT_FALSE(Playing(0)) << "the release stops the sample instead of starting it again";
}

TEST_F(KeySound, GoodReleaseLetsTheSampleRingOn)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1, 2), NoteEvent(1, 3)}); // long note 0..96
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    // The release falls exactly on the end at tick 96, so the note finishes in state 1 and its
    // sample is left alone.
    h.Play({{At(0), 0x1F, true}, {At(96), 0x1F, false}}, {5}, At(97));
    EXPECT_EQ(h.note->LongNotes()[0].state, 1);
    EXPECT_TRUE(Playing(0));
}

// Once the song is over (play state 5) every later update stops the ringing key samples and the
// song, and the keys are no longer read: a press stays queued and is judged nowhere.
TEST_F(KeySound, AfterTheSongEndsUpdatesStopTheSamplesAndReadNoKeys)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), 0});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.Play({}, {20}, 20000);
    ASSERT_EQ(h.note->GetState(), CNewNote::PLAY_OVER);
    // Taken after the unplayed note has been dealt with, so any later change in the log could only
    // come from the new presses.
    const std::string judged = h.Log();
    // The second round shows that stopping is repeated on later updates and not done just once
    // when the song ends. Unread presses pile up, hence round + 1 events.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(sound->PlayKeySample(0, 16, 8, -1));
        ASSERT_TRUE(Playing(0));
        h.keys.OnInputEvent(SInputEvent{uint32_t(INPUT_KEY_DOWN), 0x1F, 0, h.clock.NowMs()});
        h.clock.Advance(10);
        h.Frame();
        EXPECT_FALSE(Playing(0)) << round;
        EXPECT_EQ(h.keys.GetEvents().size(), size_t(round + 1)) << "the keys are left unread";
        EXPECT_EQ(h.Log(), judged);
    }
}

TEST(OneShotTimer, RunsOnItsOwnThreadOnTheSteadyClock)
{
    plat::OneShotTimer timer;
    // Atomic because the timer's thread writes it while this one reads it.
    std::atomic<int> ran{0};
    timer.Schedule(1, [&] { ++ran; });
    // Gives a busy machine about two seconds for a 1 ms delay, but leaves as soon as the task has
    // run.
    for (int i = 0; i < 2000 && !ran; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(timer.Pending(), 0u);
}
