/*
 * Checks the audio mixer by pulling frames out of it in memory and comparing the samples with the
 * known source. Time in a mixer moves only as frames are rendered, so positions and ends of sounds
 * can be stated exactly; the device test is the one that opens an output. Sounds are built as wave
 * or Ogg images by the fixtures, played on channels through integer handles, and read back as
 * interleaved 16-bit stereo. The last test covers the periodic timer, which runs on a real thread.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/Mixer.h"
#include "support/files/AudioFixtures.h"

using namespace plat::audio;

namespace {

// Each call goes on where the previous one stopped, so a test steps time by the frame count: 4410
// frames are 100 ms. A frame is two samples, left then right.
std::vector<int16_t> RenderFrames(Mixer& m, int frames)
{
    std::vector<int16_t> out(size_t(frames) * 2);
    m.Render(out.data(), frames);
    return out;
}

// Rounds to the nearest integer; the exact comparisons below hold only while the mixer rounds the
// same way.
int16_t Scaled(int16_t s, float g) { return int16_t(std::lrint(float(s) * g)); }

} // namespace

TEST(Mixer, WaveSineAtVolumeAndPan)
{
    // Pan lowers only the side it moves away from: volume 0.5 with pan 0.5 gives left 0.5 * (1 -
    // 0.5) = 0.25 and leaves right at 0.5.
    struct Case {
        float volume, pan, gainL, gainR;
    } cases[] = {
        {1.0f, 0.0f, 1.0f, 1.0f},
        {0.5f, 0.0f, 0.5f, 0.5f},
        {0.5f, 0.5f, 0.25f, 0.5f},
        {1.0f, -1.0f, 1.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    auto sine = fixture::Sine16(2000, 44100, 1, 441.0, 20000.0);
    auto wav = fixture::WaveImage(sine, 44100, 1);
    for (const Case& c : cases) {
        Mixer m;
        // With kModeOpenMemory the first argument is the file image and the third its size;
        // without that flag it is a path, as in the refusal test.
        Sound* s = m.CreateSound(wav.data(), kModeLoopOff | kModeOpenMemory, wav.size(), false);
        ASSERT_NE(s, nullptr);
        uint32_t ch = m.PlaySound(s, false);
        ASSERT_NE(ch, 0u);
        ASSERT_TRUE(m.ChannelSetVolume(ch, c.volume));
        ASSERT_TRUE(m.ChannelSetPan(ch, c.pan));
        auto out = RenderFrames(m, 2000);
        for (int i = 0; i < 2000; i += 97) {
            EXPECT_EQ(out[2 * i], Scaled(sine[i], c.gainL)) << "frame " << i << " volume " << c.volume << " pan " << c.pan;
            EXPECT_EQ(out[2 * i + 1], Scaled(sine[i], c.gainR)) << "frame " << i;
        }
        EXPECT_FALSE(m.ChannelIsPlaying(ch)) << "a one-shot sound ends with its last frame";
    }
}

TEST(Mixer, EightBitStereoWaveAndLoop)
{
    // Eight-bit wave samples are unsigned around 128 and widen as (v - 128) * 256, so 0 becomes
    // -32768 and 255 becomes 32512.
    std::vector<uint8_t> pcm = {128, 0, 255, 128}; // 2 stereo frames
    auto wav = fixture::WaveImage8(pcm, 44100, 2);
    Mixer m;
    Sound* s = m.CreateSound(wav.data(), kModeLoopNormal | kModeOpenMemory, wav.size(), true);
    ASSERT_NE(s, nullptr);
    uint32_t ch = m.PlaySound(s, false);
    // Five frames of a two-frame loop wrap twice and end on the first frame again, with no gap at
    // the seam.
    auto out = RenderFrames(m, 5);
    const int16_t want[] = {0, -32768, 32512, 0, 0, -32768, 32512, 0, 0, -32768};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[i], want[i]) << i;
    EXPECT_TRUE(m.ChannelIsPlaying(ch));
}

TEST(Mixer, OggSampleDecodesCloseToSourceAndMixesExactly)
{
    auto sine = fixture::Sine16(22050, 44100, 2, 440.0, 16000.0);
    auto ogg = fixture::OggImage(sine, 44100, 2);
    ASSERT_GT(ogg.size(), 100u);
    auto dec = OpenDecoderMemory(ogg.data(), ogg.size());
    ASSERT_NE(dec, nullptr);
    EXPECT_EQ(dec->Channels(), 2);
    EXPECT_EQ(dec->Rate(), 44100);
    EXPECT_EQ(dec->LengthFrames(), 22050);
    PcmBuffer pcm;
    ASSERT_TRUE(DecodeAll(*dec, pcm));
    ASSERT_EQ(pcm.Frames(), 22050);
    // Leaves out about 2000 frames at either end and takes the largest single error, not an
    // average.
    double err = 0;
    for (int i = 2000; i < 20000; ++i)
        err = std::max(err, std::abs(double(pcm.samples[2 * i]) - sine[2 * i]));
    EXPECT_LT(err, 1500.0) << "lossy but close to the sine";

    Mixer m;
    Sound* s = m.CreateSound(ogg.data(), kModeLoopOff | kModeOpenMemory, ogg.size(), true);
    uint32_t ch = m.PlaySound(s, false);
    m.ChannelSetVolume(ch, 0.5f);
    m.ChannelSetPan(ch, -0.5f);
    auto out = RenderFrames(m, 3000);
    for (int i = 0; i < 3000; i += 31) {
        // The reference is the decoded PCM, not the sine: the codec is lossy, but the mixing of
        // what it yields must be exact. Volume 0.5 with pan -0.5 leaves the right side at 0.25.
        EXPECT_EQ(out[2 * i], Scaled(pcm.samples[2 * i], 0.5f)) << i;
        EXPECT_EQ(out[2 * i + 1], Scaled(pcm.samples[2 * i + 1], 0.25f)) << i;
    }
}

TEST(Mixer, StreamPositionWhilePlayingPausedAndAfterSeek)
{
    auto sine = fixture::Sine16(44100 * 2, 44100, 2, 300.0, 8000.0);
    auto ogg = fixture::OggImage(sine, 44100, 2, 0.2f);
    Mixer m;
    Sound* s = m.CreateSound(ogg.data(), kModeLoopOff | kModeOpenMemory, ogg.size(), true);
    ASSERT_NE(s, nullptr);
    uint32_t len = 0;
    ASSERT_TRUE(m.GetSoundLengthMs(s, len));
    EXPECT_EQ(len, 2000u);
    uint32_t ch = m.PlaySound(s, true);
    // Starts at 1 so that the 0 expected below must really have been written.
    uint32_t pos = 1;
    RenderFrames(m, 4410);
    ASSERT_TRUE(m.ChannelGetPositionMs(ch, pos));
    EXPECT_EQ(pos, 0u) << "started paused";
    m.ChannelSetPaused(ch, false);
    RenderFrames(m, 4410);
    m.ChannelGetPositionMs(ch, pos);
    EXPECT_EQ(pos, 100u);
    m.ChannelSetPaused(ch, true);
    // A whole second rendered while paused must not move the position.
    RenderFrames(m, 44100);
    m.ChannelGetPositionMs(ch, pos);
    EXPECT_EQ(pos, 100u);
    m.ChannelSetPositionMs(ch, 1500);
    m.ChannelSetPaused(ch, false);
    // 441 frames are 10 ms, so 1500 becomes 1510.
    RenderFrames(m, 441);
    m.ChannelGetPositionMs(ch, pos);
    EXPECT_EQ(pos, 1510u);
    // After the seek the stream plays what the decoder holds at that place.
    PcmBuffer pcm;
    auto dec = OpenDecoderMemory(ogg.data(), ogg.size());
    DecodeAll(*dec, pcm);
    auto out = RenderFrames(m, 10);
    // 44100 * 1510 / 1000 = frame 66591, the next one due after the 441 frames rendered since the
    // seek.
    int64_t at = 44100 * 1510 / 1000;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[2 * i], pcm.samples[size_t(at + i) * 2]) << i;
}

TEST(Mixer, ResamplesOtherRates)
{
    std::vector<int16_t> ramp = {0, 1000, 2000, 3000, 4000};
    auto wav = fixture::WaveImage(ramp, 22050, 1);
    Mixer m;
    Sound* s = m.CreateSound(wav.data(), kModeLoopOff | kModeOpenMemory, wav.size(), false);
    uint32_t ch = m.PlaySound(s, false);
    auto out = RenderFrames(m, 6);
    // At 22050 Hz each output frame advances half a source frame, so every second value is
    // interpolated: 500 lies midway between 0 and 1000.
    const int16_t want[] = {0, 500, 1000, 1500, 2000, 2500};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[2 * i], want[i], 1) << i;
    uint32_t pos = 0;
    m.ChannelGetPositionMs(ch, pos);
    EXPECT_EQ(pos, 0u); // 3 source frames of 22050 Hz
}

TEST(Mixer, HandlesGoStaleAndTheOldestChannelIsTaken)
{
    auto sine = fixture::Sine16(100, 44100, 1, 441.0, 1000.0);
    auto wav = fixture::WaveImage(sine, 44100, 1);
    Mixer m;
    // A looping sound never ends by itself, so all channels stay busy and the next play has to
    // take one over.
    Sound* loop = m.CreateSound(wav.data(), kModeLoopNormal | kModeOpenMemory, wav.size(), false);
    std::vector<uint32_t> handles;
    for (int i = 0; i < kMaxChannels; ++i)
        handles.push_back(m.PlaySound(loop, false));
    EXPECT_EQ(m.ActiveChannels(), kMaxChannels);
    uint32_t extra = m.PlaySound(loop, false);
    EXPECT_NE(extra, 0u);
    EXPECT_FALSE(m.ChannelIsPlaying(handles[0])) << "the oldest channel was taken";
    // The old handle must not reach the new sound that now uses its channel, or a late volume
    // change would hit the wrong sound.
    EXPECT_FALSE(m.ChannelSetVolume(handles[0], 0.5f));
    EXPECT_TRUE(m.ChannelIsPlaying(handles[1]));
    EXPECT_FALSE(m.ChannelIsPlaying(0));
    EXPECT_FALSE(m.ChannelIsPlaying(0xFFFFFFFFu));
    m.ReleaseSound(loop);
    // Releasing a sound also stops every channel that plays it.
    EXPECT_EQ(m.ActiveChannels(), 0);
    EXPECT_EQ(m.PlaySound(loop, false), 0u) << "a released sound is refused";
}

TEST(Mixer, RefusesBadImages)
{
    // In turn: no bytes at all, a RIFF header without chunks, a cut Ogg page, and a format chunk
    // whose little-endian size 0x7FFFFFFF runs far past the end of the image.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        {'O', 'g', 'g', 'S', 1, 2, 3},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0xFF, 0xFF, 0xFF, 0x7F},
    };
    Mixer m;
    for (const auto& b : bad)
        EXPECT_EQ(m.CreateSound(b.data(), kModeOpenMemory, b.size(), false), nullptr);
    EXPECT_EQ(m.CreateSound("/nonexistent/x.wav", 0, 0, true), nullptr);
}

TEST(Mixer, StaticBufferVolumeAndPanInHundredthsOfDecibel)
{
    // The gain is 10^(value / 2000): -2000 gives 0.1 and -4000 gives 0.01. A positive pan lowers
    // the left side, a negative one the right, and -10000 counts as silence.
    struct Case {
        int32_t volume, pan;
        float gainL, gainR;
    } cases[] = {
        {0, 0, 1.0f, 1.0f},
        {-2000, 0, 0.1f, 0.1f},
        {0, 2000, 0.1f, 1.0f},
        {0, -4000, 1.0f, 0.01f},
        {-10000, 0, 0.0f, 0.0f},
    };
    std::vector<uint8_t> pcm;
    // Writes each value to both channels, low byte first, giving three stereo frames.
    for (int16_t v : {10000, -10000, 20000})
        for (int c = 0; c < 2; ++c) {
            pcm.push_back(uint8_t(v));
            pcm.push_back(uint8_t(uint16_t(v) >> 8));
        }
    // The rates must agree with each other: 2 channels * 16 bits = 4 bytes a frame, and 44100 * 4
    // = 176400 bytes a second.
    WaveFormat f{1, 2, 44100, 176400, 4, 16, 0};
    for (const Case& c : cases) {
        Mixer m;
        uint32_t id = m.CreateBuffer(f, pcm.data(), pcm.size());
        ASSERT_NE(id, 0u);
        ASSERT_TRUE(m.BufferSetVolume(id, c.volume));
        ASSERT_TRUE(m.BufferSetPan(id, c.pan));
        ASSERT_TRUE(m.BufferPlay(id, false));
        EXPECT_EQ(m.BufferStatus(id), kBufferPlaying);
        // One frame more than the buffer holds: the fourth must be silent and the status back to
        // 0.
        auto out = RenderFrames(m, 4);
        const int16_t src[] = {10000, -10000, 20000};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(out[2 * i], src[i] * c.gainL, 1.0) << c.volume << "/" << c.pan;
            EXPECT_NEAR(out[2 * i + 1], src[i] * c.gainR, 1.0);
        }
        EXPECT_EQ(out[6], 0);
        EXPECT_EQ(m.BufferStatus(id), 0u);
    }
    Mixer m;
    // A format tag other than 1 (plain PCM) is refused with id 0, which is never a valid buffer.
    EXPECT_EQ(m.CreateBuffer(WaveFormat{2, 2, 44100, 0, 4, 16, 0}, pcm.data(), pcm.size()), 0u);
    uint32_t id = m.CreateBuffer(f, pcm.data(), pcm.size());
    // A lost buffer keeps its id but cannot play until it is restored.
    m.LoseBuffers();
    EXPECT_EQ(m.BufferStatus(id), kBufferLost);
    EXPECT_FALSE(m.BufferPlay(id, false));
    EXPECT_TRUE(m.BufferRestore(id));
    EXPECT_TRUE(m.BufferPlay(id, true));
    EXPECT_EQ(m.BufferStatus(id), kBufferPlaying | kBufferLooping);
}

TEST(Mixer, DummyDeviceOpensAndMixesOnItsCallback)
{
    Mixer m;
    ASSERT_TRUE(m.OpenOutput());
    EXPECT_TRUE(m.HasDevice());
    EXPECT_GT(m.CallbackFrames(), 0);
    EXPECT_TRUE(m.OpenOutput()); // counted
    // The output is counted, so two opens need two closes; the first close must leave the device
    // open.
    m.CloseOutput();
    EXPECT_TRUE(m.HasDevice());
    m.CloseOutput();
    EXPECT_FALSE(m.HasDevice());
}

#include <condition_variable>
#include <mutex>

#include "platform/PeriodicTimer.h"

TEST(PeriodicTimerTest, TicksOnItsThreadUntilStopped)
{
    plat::PeriodicTimer t;
    std::mutex lock;
    std::condition_variable cv;
    int ticks = 0;
    EXPECT_FALSE(t.Start(0, [] {}));
    // The callback runs on the timer's thread, so ticks is touched only under the lock.
    ASSERT_TRUE(t.Start(1, [&] {
        std::lock_guard<std::mutex> g(lock);
        ++ticks;
        cv.notify_all();
    }));
    EXPECT_FALSE(t.Start(1, [] {})) << "already running";
    {
        std::unique_lock<std::mutex> g(lock);
        // The predicate covers both wake-ups without a reason and ticks that came before the wait
        // began. The block then gives the lock back, so a callback waiting for it can finish while
        // the timer stops.
        cv.wait(g, [&] { return ticks >= 3; });
    }
    // The callback refers to locals declared after the timer, which are destroyed before it, so
    // the timer must be stopped while they still exist.
    t.Stop();
    uint64_t after = t.Ticks();
    EXPECT_GE(after, 3u);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(t.Ticks(), after);
}
