// The video recorder: frames and songs in, a file any player opens out. Everything is read back
// with libavformat/libavcodec as a player would, never with our own writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/video/TrackMixer.h"
#include "platform/video/VideoEncoder.h"
#include "platform/video/VideoRecorder.h"
#include "support/TempFolder.h"
#include "support/files/AudioFixtures.h"
#include "support/files/VideoProbe.h"

namespace videorecordertest {

// Most tests add frames without calling SetVideoFormat first, so this must also be the size a new
// recorder expects.
constexpr int kW = 800, kH = 600, kRate = 44100;

// One test's folder, log and recorders. The log callback keeps a pointer to this object, so it
// must outlive its recorders and stay in place; the tests declare it first for that reason.
struct SRun {
    explicit SRun(const char* name) : dir(name) {}
    TempFolder dir;
    std::vector<std::string> log;
    std::string At(const std::string& name) const { return (dir.Path() / name).string(); }
    std::unique_ptr<plat::video::CBaseObj> NewRecorder()
    {
        auto r = plat::video::CreateObj(nullptr);
        r->SetLog([this](const std::string& t) { log.push_back(t); });
        return r;
    }
    bool Logged(const std::string& part) const
    {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// A mono Ogg tone of `ms` milliseconds.
void WriteTone(const std::string& path, double hz, int ms)
{
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails on the
    // missing song.
    ASSERT_TRUE(fixture::WriteFile(path, fixture::OggImage(fixture::Sine16(kRate * ms / 1000, kRate, 1, hz, 12000.0), kRate, 1)));
}

// The tolerance applies to each colour channel, since lossy coding and the colour conversion shift
// the values a little.
bool Near(const uint8_t* rgb, int r, int g, int b, int tolerance = 24)
{
    return std::abs(rgb[0] - r) <= tolerance && std::abs(rgb[1] - g) <= tolerance && std::abs(rgb[2] - b) <= tolerance;
}

// Turns milliseconds into a sample frame index in 64 bits, rounding down: 1500 ms is frame 66150.
int64_t Frame(int ms) { return int64_t(ms) * kRate / 1000; }

TEST(VideoRecorder, ThirtyFramesAndTwoSongsOpenAsAPlayerSeesThem)
{
    SRun run("video_thirty");
    WriteTone(run.At("a440.ogg"), 440.0, 1000);
    WriteTone(run.At("a880.ogg"), 880.0, 2000); // longer than its span: cut at its end
    auto rec = run.NewRecorder();
    ASSERT_TRUE(rec->Open(run.At("temp.avi")));
    rec->SetFrameRate(20);
    for (int i = 0; i < 30; ++i) {
        auto frame = fixture::TestPatternFrame(i, kW, kH);
        ASSERT_TRUE(rec->AddFrame(frame.data(), frame.size())) << i;
    }
    rec->Stop();
    rec->SetVideoFormat(kW, kH, 32);
    // The length sets how long the sound track runs: 3000 ms, although 30 pictures at 20 a second
    // last only 1500 ms.
    rec->SetLength(3000, 0);
    rec->AddSound(run.At("a440.ogg"), 0, 1000, 0, 1000);
    rec->AddSound(run.At("a880.ogg"), 1500, 2500, 0, 1000);
    ASSERT_TRUE(rec->Save(run.At("final.avi"))) << (run.log.empty() ? "" : run.log.back());
    EXPECT_EQ(rec->GetSavedPath(), run.At("final.avi"));
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(run.At("final.avi.part")));

    fixture::SVideoProbe probe;
    int wrongPictures = 0;
    ASSERT_TRUE(fixture::ProbeVideo(run.At("final.avi"), probe, [&](int index, const uint8_t* rgb, int w, int h) {
        // The probe hands over packed rows of three bytes a pixel, top row first.
        auto px = [&](int x, int y) { return rgb + (size_t(y) * w + x) * 3; };
        const int col = fixture::ColumnX(index) + fixture::kColumnWidth / 2;
        // Red above and blue below catch a picture stored upside down; the point 20 pixels right
        // of the column's middle must be red again, which catches a misplaced column.
        const bool ok = Near(px(600, 150), 255, 0, 0) && Near(px(600, 450), 0, 0, 255) && Near(px(col, 150), 255, 255, 255) &&
                        Near(px(col, 450), 255, 255, 255) && Near(px(col + 20, 150), 255, 0, 0);
        // Wrong pictures are counted and judged once after the probe, so a broken encoder gives
        // one failure instead of thirty.
        wrongPictures += ok ? 0 : 1;
        (void)h;
    }));
    EXPECT_EQ(probe.container, "avi");
    EXPECT_EQ(probe.videoCodec, "mpeg4");
    EXPECT_EQ(probe.width, kW);
    EXPECT_EQ(probe.height, kH);
    EXPECT_DOUBLE_EQ(probe.frameRate, 20.0);
    EXPECT_EQ(probe.frames, 30);
    EXPECT_EQ(wrongPictures, 0) << "red on top, blue below, the white column in place";

    ASSERT_TRUE(probe.hasAudio);
    EXPECT_EQ(probe.audioCodec, "pcm_s16le");
    EXPECT_EQ(probe.audioRate, kRate);
    EXPECT_EQ(probe.audioChannels, 2);
    // The samples are interleaved stereo, so half their number is the frame count.
    EXPECT_EQ(int64_t(probe.audio.size() / 2), Frame(3000));
    // A sine crosses zero twice a cycle, so half the crossings are its frequency. The windows keep
    // 100 ms away from the edges of each span.
    EXPECT_NEAR(fixture::CrossingsPerSecond(probe.audio, kRate, Frame(100), Frame(900)) / 2, 440.0, 5.0);
    EXPECT_NEAR(fixture::CrossingsPerSecond(probe.audio, kRate, Frame(1600), Frame(2400)) / 2, 880.0, 8.0);
    EXPECT_GT(fixture::PeakBetween(probe.audio, Frame(100), Frame(900)), 8000);
    // Between the spans (1000 to 1500 ms) and after the second one the track must be exactly
    // silent; 10 ms are left free around the edges.
    EXPECT_EQ(fixture::PeakBetween(probe.audio, Frame(1010), Frame(1490)), 0);
    EXPECT_EQ(fixture::PeakBetween(probe.audio, Frame(2510), Frame(3000)), 0);
}

// The stream declares the Simple profile level whose limits hold 800 x 600 at 20 frames a
// second: level 6 (1900 macroblocks a picture, 38,000 a second; level 5 holds 1620 a picture).
// The declaration is the byte after the visual object sequence start code 00 00 01 B0.
TEST(VideoRecorder, TheStreamDeclaresALevelThatHoldsItsPictures)
{
    SRun run("video_level");
    auto rec = run.NewRecorder();
    ASSERT_TRUE(rec->Open(run.At("temp.avi")));
    rec->SetFrameRate(20);
    for (int i = 0; i < 3; ++i) {
        auto frame = fixture::TestPatternFrame(i, kW, kH);
        ASSERT_TRUE(rec->AddFrame(frame.data(), frame.size())) << i;
    }
    rec->Stop();
    rec->SetVideoFormat(kW, kH, 32);
    // Three pictures at 20 a second last 150 ms.
    rec->SetLength(150, 0);
    ASSERT_TRUE(rec->Save(run.At("final.avi"))) << (run.log.empty() ? "" : run.log.back());
    std::ifstream in(run.At("final.avi"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t startCode[] = {0x00, 0x00, 0x01, 0xB0};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(startCode), std::end(startCode));
    ASSERT_NE(at, bytes.end());
    // The byte after the four of the start code is read below, so it must exist.
    ASSERT_LT(at + 4, bytes.end());
    EXPECT_EQ(at[4], 0x06) << "Simple profile (0), level 6";
    fixture::SVideoProbe probe;
    ASSERT_TRUE(fixture::ProbeVideo(run.At("final.avi"), probe));
    EXPECT_EQ(probe.videoProfile, 0);
    EXPECT_EQ(probe.videoLevel, 6);
    EXPECT_EQ(probe.frames, 3);
}

// The lowest level that holds a size and rate, by the level limits; none past level 6.
TEST(VideoRecorder, SimpleProfileLevelsBySizeAndRate)
{
    struct SCase {
        int width, height, fps, level;
    };
    // Sizes count in macroblocks of 16 x 16, rounded up. 352 x 288 is 22 * 18 = 396 of them: 5940
    // a second at 15 frames fits level 2, but 11,880 at 30 needs level 3. 1920 x 1080 is 120 * 68
    // = 8160, more than any level here holds, so the answer is 0, as it is for a rate of 0.
    for (const SCase c : {SCase{176, 144, 15, 1}, SCase{352, 288, 15, 2}, SCase{352, 288, 30, 3},
                          SCase{640, 480, 30, 4}, SCase{720, 576, 25, 5}, SCase{800, 600, 20, 6},
                          SCase{800, 600, 30, 6}, SCase{1280, 720, 30, 6}, SCase{1920, 1080, 30, 0},
                          SCase{800, 600, 0, 0}})
        EXPECT_EQ(plat::video::SimpleProfileLevel(c.width, c.height, c.fps), c.level)
            << c.width << "x" << c.height << "@" << c.fps;
}

TEST(VideoRecorder, OneFrameOrNoneMakesNoVideo)
{
    // Both counts take the same path: adding and stopping succeed, and only Save refuses, leaving
    // a log line and no file.
    for (int frames : {0, 1}) {
        SRun run("video_short");
        auto rec = run.NewRecorder();
        ASSERT_TRUE(rec->Open(run.At("temp.avi")));
        for (int i = 0; i < frames; ++i) {
            auto frame = fixture::TestPatternFrame(i, kW, kH);
            ASSERT_TRUE(rec->AddFrame(frame.data(), frame.size()));
        }
        rec->Stop();
        EXPECT_FALSE(rec->Save(run.At("final.avi"))) << frames;
        EXPECT_FALSE(std::filesystem::exists(run.At("final.avi"))) << frames;
        EXPECT_TRUE(run.Logged("make no video")) << frames;
    }
}

TEST(VideoRecorder, AnEarlierVideoIsNeverOverwritten)
{
    SRun run("video_twice");
    for (int round = 0; round < 3; ++round) {
        // Each round has a new recorder but the same folder, so the free name must be found by
        // looking at the disk: clip, then clip_2, then clip_3.
        auto rec = run.NewRecorder();
        ASSERT_TRUE(rec->Open(run.At("temp.avi")));
        for (int i = 0; i < 2; ++i) {
            auto frame = fixture::TestPatternFrame(i, kW, kH);
            ASSERT_TRUE(rec->AddFrame(frame.data(), frame.size()));
        }
        ASSERT_TRUE(rec->Save(run.At("clip.avi")));
    }
    EXPECT_TRUE(std::filesystem::exists(run.At("clip.avi")));
    EXPECT_TRUE(std::filesystem::exists(run.At("clip_2.avi")));
    EXPECT_TRUE(std::filesystem::exists(run.At("clip_3.avi")));
}

TEST(VideoRecorder, SavingWhereNothingCanBeWrittenLeavesNoFileAndIsLogged)
{
    SRun run("video_readonly");
    auto rec = run.NewRecorder();
    ASSERT_TRUE(rec->Open(run.At("temp.avi")));
    // Enough frames for a video, so the refusal below can only come from the path and not from the
    // frame count.
    for (int i = 0; i < 3; ++i) {
        auto frame = fixture::TestPatternFrame(i, kW, kH);
        ASSERT_TRUE(rec->AddFrame(frame.data(), frame.size()));
    }
    // A folder no user may create files in (the kernel's process folder).
    EXPECT_FALSE(rec->Save("/proc/qel_video_test.avi"));
    EXPECT_FALSE(std::filesystem::exists("/proc/qel_video_test.avi"));
    EXPECT_TRUE(run.Logged("not saved"));
}

TEST(VideoRecorder, FramesOfAnotherSizeOrAfterStopAreRefused)
{
    SRun run("video_refused");
    auto rec = run.NewRecorder();
    // A failed Open leaves the recorder closed, so it takes no frames, yet the same object can be
    // opened again with a good path.
    EXPECT_FALSE(rec->Open(run.At("missing/folder/temp.avi")));
    EXPECT_TRUE(run.Logged("cannot create"));
    auto frame = fixture::TestPatternFrame(0, kW, kH);
    EXPECT_FALSE(rec->AddFrame(frame.data(), frame.size()));

    ASSERT_TRUE(rec->Open(run.At("temp.avi")));
    // Four bytes short is one 32-bit pixel too few; the frame is refused whole and not counted.
    EXPECT_FALSE(rec->AddFrame(frame.data(), frame.size() - 4));
    EXPECT_TRUE(rec->AddFrame(frame.data(), frame.size()));
    rec->SetVideoFormat(640, 480, 32); // after the first frame: refused
    EXPECT_TRUE(run.Logged("refused"));
    // The refused format must leave the old size in force, so a frame of 800 x 600 still fits.
    EXPECT_TRUE(rec->AddFrame(frame.data(), frame.size()));
    rec->Stop();
    EXPECT_FALSE(rec->AddFrame(frame.data(), frame.size()));
    // Only the two accepted frames count, not the three refused before opening, for their size and
    // after Stop.
    EXPECT_EQ(rec->GetFrameCount(), 2);
}

// The mixer alone: spans, missing music and clipping.
TEST(VideoTrackMixer, SpansMissingMusicAndClipping)
{
    SRun run("video_mixer");
    // One second of a constant level, so every mixed sample can be predicted without regard to
    // phase.
    ASSERT_TRUE(fixture::WriteFile(run.At("loud.wav"),
                                   fixture::WaveImage(std::vector<int16_t>(size_t(kRate) * 2, 30000), kRate, 2)));
    // Each span is a path with its start and end in milliseconds.
    std::vector<plat::video::SSoundSpan> spans = {
        {run.At("loud.wav"), 0, 500},
        {run.At("loud.wav"), 250, 500},   // overlaps: the sum is clipped, not wrapped
        {run.At("loud.wav"), 700, 700},   // no span: left out
        {run.At("nothing.ogg"), 800, 900}, // missing: silent
    };
    plat::video::CTrackMixer mixer(spans, 1000, [&](const std::string& t) { run.log.push_back(t); });
    std::vector<int16_t> all;
    std::vector<int16_t> block(size_t(1000) * 2);
    // Render returns frames, not samples, and 0 at the end. 44,100 frames in blocks of 1000 leave
    // a last block of 100, so only n * 2 samples are taken; the rest of the block may be left from
    // the round before.
    while (int n = mixer.Render(block.data(), 1000))
        all.insert(all.end(), block.begin(), block.begin() + n * 2);
    ASSERT_EQ(int64_t(all.size() / 2), Frame(1000));
    EXPECT_EQ(all[size_t(Frame(100)) * 2], 30000);
    // At 300 ms both spans sound: 30000 + 30000 = 60000 is held at 32767, where wrapping would
    // give -5536.
    EXPECT_EQ(all[size_t(Frame(300)) * 2], 32767);
    // Neither the empty span at 700 ms nor the missing file at 800 ms may add any sound or stop
    // the mixing; each only leaves a log line.
    EXPECT_EQ(fixture::PeakBetween(all, Frame(500), Frame(1000)), 0);
    EXPECT_TRUE(run.Logged("no time span"));
    EXPECT_TRUE(run.Logged("cannot be read"));
}

} // namespace videorecordertest
