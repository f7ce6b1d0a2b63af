/*
 * Tests chart loading by building charts in memory with CChartWriter, loading them through
 * CNewNote, and reading back packages, serials, lane maps and marks. Most tests use Load, which
 * expects success unless told otherwise, or LoadError, which turns an exception into its text.
 * Failures come in two forms that the tests keep apart: a damaged container throws CQelException,
 * while a chart over a limit, a refused sample or a missing file makes the load return false. A
 * load can use up its key block, so tests build a new container or pass a copy of the key for
 * another load. Expected text and numbers rest on 192 ticks to a measure and 34 channel slots to a
 * measure.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "note/chart/ChartDump.h"
#include "note/engine/NewNote.h"
#include "platform/clock/TimeSource.h"
#include "support/files/ChartWriter.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/base/QelException.h"
#include "system/base/RuntimeRand.h"

using testsupport::CChartWriter;
using testsupport::FloatEvent;
using testsupport::NoteEvent;

namespace {
// Without ok, a load that returns false fails the test here. A caller that expects a refusal
// passes ok and checks it itself. An exception is not caught, so container damage is tested
// through LoadError or EXPECT_THROW instead.
std::unique_ptr<CNewNote> Load(const CChartWriter& w, const SNoteLoadInput& in = {}, uint32_t level = 0, bool* ok = nullptr)
{
    auto note = std::make_unique<CNewNote>();
    note->SetLevel(level);
    note->SetLoadInput(in);
    // The container is local and gone when this function returns, so the tests read the note after
    // the file bytes and key block no longer exist.
    CChartWriter::SContainer c = w.Build();
    bool result = note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key);
    if (ok)
        *ok = result;
    else
        EXPECT_TRUE(result);
    return note;
}

// A chart of four lanes that shows every kind of content of a measure.
CChartWriter SampleChart()
{
    // Each Add makes one package, whose events are spread evenly over the measure, with 0 as an
    // empty row. The eight packages include the factor, tempo and background ones, but only the
    // nine lane events receive serials, which matches noteCount.
    CChartWriter w;
    w.tempo = 150.0f;
    w.playTime[0] = 95;
    w.noteCount[0] = 9;
    w.Add(0, 0, 0, {FloatEvent(0.75f)});
    w.Add(0, 1, 1, {0, FloatEvent(180.0f)});
    w.Add(0, 0, 2, {NoteEvent(1), 0, NoteEvent(2, 1), 0});
    w.Add(0, 0, 3, {NoteEvent(3, 0, false, 3, 5), NoteEvent(4), NoteEvent(5)});
    // Five rows give a step of 192 / 5 = 38 ticks after truncation, so row 4 lies at 4 * 38 = 152.
    w.Add(0, 0, 4, {0, 0, 0, 0, NoteEvent(6, 2)});      // long note start at tick 152 ...
    w.Add(0, 1, 4, {NoteEvent(7, 3)});                  // ... ending in the next measure
    // Sample numbers are one less than the first argument, and the third argument adds 1000. So
    // NoteEvent(1000) shows as sample 999 and NoteEvent(1, 0, true) as sample 1000, which are
    // neighbours and not the same sample.
    w.Add(0, 1, 5, {NoteEvent(1000), NoteEvent(1, 0, true)});
    w.Add(0, 1, 9, {NoteEvent(998)});                   // background sample
    return w;
}

// The text to match exactly, so a change to DumpChart's format must be made here too. Event ticks
// count from the start of the chart: row 1 of 2 in measure 1 is 192 + 96 = 288. Factor and tempo
// ticks count from their own measure, so the tempo change in measure 1 stands at 96. Event counts
// include empty rows, although those rows are not listed. Serials run by measure, then channel,
// then row, so they need not follow tick order inside a measure.
const char kSampleDump[] =
    "level 0 tempo 150 notes 9 measures 1 packages 8 time 95\n"
    "lanes 0 1 2 3 4 5 6; serials 9; highest channel 9\n"
    "measure 0\n"
    "  factor 0.75 at tick 0\n"
    "  channel 2 lane 0, 4 events\n"
    "    tick 0 serial 0 sample 0 type 0 pan 8 vol 16\n"
    "    tick 96 serial 1 sample 1 type 1 pan 8 vol 16\n"
    "  channel 3 lane 1, 3 events\n"
    "    tick 0 serial 2 sample 2 type 0 pan 3 vol 5\n"
    "    tick 64 serial 3 sample 3 type 0 pan 8 vol 16\n"
    "    tick 128 serial 4 sample 4 type 0 pan 8 vol 16\n"
    "  channel 4 lane 2, 5 events\n"
    "    tick 152 serial 5 sample 5 type 2 pan 8 vol 16\n"
    "measure 1\n"
    "  tempo 180 at tick 96\n"
    "  channel 4 lane 2, 1 events\n"
    "    tick 192 serial 6 sample 6 type 3 pan 8 vol 16\n"
    "  channel 5 lane 3, 2 events\n"
    "    tick 192 serial 7 sample 999 type 0 pan 8 vol 16\n"
    "    tick 288 serial 8 sample 1000 type 0 pan 8 vol 16\n"
    "  channel 9, 1 events\n"
    "    tick 192 serial -1 sample 997 type 0 pan 8 vol 16\n";

// The key is taken by value because a load can change the block. The caller's copy stays usable. A
// load that returns false without throwing also ends as "loaded", so this helper tells exceptions
// apart, not refusals.
std::string LoadError(const std::vector<uint8_t>& file, SChartKeyBlock key, bool teaching = false)
{
    CNewNote note;
    try {
        if (teaching)
            note.LoadTeachingNoteFromMemory(file.data(), file.size());
        else
            note.LoadNoteFromMemory(file.data(), file.size(), &key);
    } catch (const CQelException& e) {
        return e.GetMessage();
    }
    return "loaded";
}
} // namespace

TEST(ChartLoad, ModelOfASampleChart)
{
    auto note = Load(SampleChart());
    EXPECT_EQ(DumpChart(*note), kSampleDump);
    // The key sound of a lane is its first event that is not empty. Lane 2 has four empty rows
    // before the long note start, so that start is the answer.
    EXPECT_EQ(note->GetLaneKeySound(0), NoteEvent(1));
    EXPECT_EQ(note->GetLaneKeySound(2), NoteEvent(6, 2));
    EXPECT_EQ(note->GetLaneKeySound(3), NoteEvent(1000));
    // Results are looked up by lane, not channel: lane 2 is channel 4, whose package in measure 0
    // has five rows. Measure 1 has no package on channel 2, so lane 0 has no result there.
    const SResultPackage* r = note->GetResult(0, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 5);
    EXPECT_EQ(r->rows, std::vector<int32_t>(5, 0));
    EXPECT_EQ(note->GetResult(1, 0), nullptr);
    EXPECT_EQ(note->GetLastLaneChannel(), 5);
}

// The step between rows is 192 divided by the package size, rounded down. Sizes that divide 192
// fill the measure evenly, while size 5 steps by 38 and leaves the remainder after the last row.
TEST(ChartLoad, EventTicksOfPackageSizes)
{
    const std::map<int, std::vector<int>> expected = {
        {1, {0}}, {3, {0, 64, 128}}, {4, {0, 48, 96, 144}}, {5, {0, 38, 76, 114, 152}}};
    for (const auto& [n, ticks] : expected) {
        CChartWriter w;
        w.Add(0, 0, 2, std::vector<uint32_t>(static_cast<size_t>(n), NoteEvent(1)));
        std::string dump = DumpChart(*Load(w));
        for (int t : ticks)
            EXPECT_NE(dump.find("tick " + std::to_string(t) + " serial"), std::string::npos) << n << " " << t;
        // Four lines come before the events: the level line, the lanes line, the measure line and
        // the channel line. One line per event follows, so extra or lost events show up here.
        EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 4 + n);
    }
    // 192 events put one note on each tick, the finest spacing with a whole step of at least 1.
    // The last row is 191 and so is its serial.
    CChartWriter w;
    w.Add(0, 0, 2, std::vector<uint32_t>(192, NoteEvent(1)));
    auto note = Load(w);
    EXPECT_EQ(note->GetNoteSerialCount(), 192);
    EXPECT_EQ(note->GetPackage(0, 2)->serial[191], 191);
}

// Each level has its own channel, note total and last measure, so reading from the wrong offset
// gives at least one wrong answer.
TEST(ChartLoad, LevelsAreReadFromTheirOffsets)
{
    CChartWriter w;
    w.Add(0, 0, 2, {NoteEvent(1)});
    w.Add(1, 0, 3, {NoteEvent(2), NoteEvent(3)});
    w.Add(1, 2, 3, {NoteEvent(4)});
    w.Add(2, 0, 4, {NoteEvent(5), NoteEvent(6), NoteEvent(7)});
    const int serials[3] = {1, 3, 3};
    // The measure count is the index of the last measure, not how many there are. Level 1 has
    // notes in measures 0 and 2 and reports 2; a chart with only measure 0 reports 0.
    const uint32_t measures[3] = {0, 2, 0};
    for (uint32_t level = 0; level < 3; ++level) {
        auto note = Load(w, {}, level);
        EXPECT_EQ(note->GetNoteSerialCount(), serials[level]) << level;
        EXPECT_EQ(note->GetMeasureCount(), measures[level]) << level;
        EXPECT_NE(note->GetPackage(0, static_cast<int>(2 + level)), nullptr) << level;
    }
}

TEST(ChartLoad, DamagedContainersGiveTheTexts)
{
    CChartWriter w = SampleChart();
    CChartWriter::SContainer good = w.Build();
    EXPECT_EQ(LoadError(good.file, good.key), "loaded");

    struct Case {
        const char* name;
        void (*damage)(CChartWriter::SContainer&);
        const char* text;
    } cases[] = {
        {"version 2", [](CChartWriter::SContainer& c) { c.key.bytes[4] = 2; }, "Note文件破损[0]!"},
        {"one byte more", [](CChartWriter::SContainer& c) { c.file.push_back(0); }, "Note文件破损[0]!"},
        {"one byte less", [](CChartWriter::SContainer& c) { c.file.pop_back(); }, "Note文件破损[0]!"},
        {"bad magic", [](CChartWriter::SContainer& c) { c.key.bytes[0] = 'Q'; }, "Note文件破损[0]!"},
        {"bad block check", [](CChartWriter::SContainer& c) { c.key.bytes[16] ^= 1; }, "Note文件破损[1]!"},
        {"protected block changed", [](CChartWriter::SContainer& c) { c.key.bytes[50] ^= 1; }, "Note文件破损[1]!"},
        {"bad body check", [](CChartWriter::SContainer& c) { c.file[800] ^= 1; }, "Note文件破损[2]!"},
    };
    // Damage is done in place, so each case starts from a newly built container. The digit in the
    // message tells which stage refused it: 0 for the version, magic and size cases, 1 for the
    // block check, 2 for the body check.
    for (const Case& c : cases) {
        CChartWriter::SContainer broken = w.Build();
        c.damage(broken);
        EXPECT_EQ(LoadError(broken.file, broken.key), c.text) << c.name;
    }
    // Here the tag is changed before Build, so the container itself is well formed and the load
    // reaches the tag test, which has its own text. The literals hold four bytes each: two
    // letters, the written zero and the closing zero. Upper case "GN" is accepted.
    CChartWriter badTag = w;
    std::memcpy(badTag.tag, "gx\0", 4);
    CChartWriter::SContainer t = badTag.Build();
    EXPECT_EQ(LoadError(t.file, t.key), "音乐文件读取错误!");
    std::memcpy(badTag.tag, "GN\0", 4);
    t = badTag.Build();
    EXPECT_EQ(LoadError(t.file, t.key), "loaded");
}

// With 0x77 as the first argument of Build, the first load spends the key block, and a second load
// with the same block throws even from another note object. With 0 the same block serves both
// loads. Note a is loaded twice, so an object can be filled again.
TEST(ChartLoad, KeyBlockServesOneLoadUnlessItsKeyIsZero)
{
    CChartWriter w = SampleChart();
    CChartWriter::SContainer c = w.Build(0x77, 0x99);
    CNewNote a, b;
    EXPECT_TRUE(a.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    EXPECT_THROW(b.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key), CQelException);
    CChartWriter::SContainer plain = w.Build(0, 0x99);
    EXPECT_TRUE(a.LoadNoteFromMemory(plain.file.data(), plain.file.size(), &plain.key));
    EXPECT_TRUE(b.LoadNoteFromMemory(plain.file.data(), plain.file.size(), &plain.key));
}

// The loader refuses what is over its limits, and says so in the run-time log (one warning per
// refused chart, none for a chart at the limits).
TEST(ChartLoad, LimitsRefuseWithAWarning)
{
    const std::string logPath = ::testing::TempDir() + "chart_limits_" + std::to_string(::getpid()) + ".xml";
    CLogMgr log(logPath.c_str());
    // The count of the log target only grows, so the checks compare it with a value taken just
    // before each load.
    auto warnings = [&log] { return log.GetDefaultTarget()->GetEventCount(); };
    CChartWriter w;
    w.Add(0, 0, 2, {NoteEvent(1)});
    w.measureCount[0] = 501;
    bool ok = true;
    unsigned before = warnings();
    Load(w, {}, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(warnings(), before + 1);
    // 500 is the last accepted count. Since it is the index of the last measure, the model holds
    // 501 measures of 34 slots each.
    w.measureCount[0] = 500;
    before = warnings();
    auto note = Load(w, {}, 0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(warnings(), before);
    EXPECT_EQ(note->GetSlotCount(), 501u * 34);

    // Channels run from 0 to 33, so 34 is the first one refused. In this case the whole load
    // fails; the package is not just left out.
    CChartWriter high;
    high.Add(0, 0, 34, {NoteEvent(1)});
    before = warnings();
    Load(high, {}, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(warnings(), before + 1);

    // What the model cannot hold is not read: an empty package, a measure past the count,
    // a negative measure, and the package that would pass 4,000 notes.
    CChartWriter big;
    for (int m = 0; m < 21; ++m)
        big.Add(0, m, 2, std::vector<uint32_t>(192, NoteEvent(1)));
    big.Add(0, 0, 3, {});
    big.Add(0, -1, 3, {NoteEvent(1)});
    // This goes straight into the level's list instead of through Add, so the chart's measure
    // count stays at 20 while the package names measure 30. If this package or the one at measure
    // -1 were numbered, the serial count below would exceed 3840.
    big.levels[0].push_back({30, 4, {NoteEvent(1)}});
    note = Load(big, {}, 0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(note->GetNoteSerialCount(), 20 * 192);
    EXPECT_EQ(note->GetPackage(20, 2), nullptr);
    EXPECT_EQ(note->GetPackage(0, 3), nullptr);

    // A body cut inside its packages is refused.
    CChartWriter cut;
    cut.Add(0, 0, 2, {NoteEvent(1)});
    std::vector<uint8_t> body = cut.Body();
    body.resize(body.size() - 2);
    // Wrap makes a sound container around the shortened body, so the container checks pass and the
    // cut is met only while packages are read. That is why the result is false and not an
    // exception.
    CChartWriter::SContainer c = CChartWriter::Wrap(body, 1, 2);
    CNewNote n;
    EXPECT_FALSE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
}

// A measure and channel pair has one slot. The second package replaces the first as a whole, and
// the rows are not merged, so the count is 2 and not 3.
TEST(ChartLoad, SamePackageSlotTwiceKeepsTheLater)
{
    CChartWriter w;
    w.Add(0, 0, 2, {NoteEvent(1)});
    w.Add(0, 0, 2, {NoteEvent(2), NoteEvent(3)});
    auto note = Load(w);
    EXPECT_EQ(note->GetPackage(0, 2)->count, 2);
}

// The extension is cut off and a suffix takes its place: "newGn" for styles 3, 4 and 7, "gn" for
// the other cases listed and for the teaching chart. 255 characters is the longest name accepted;
// at 256 the result is empty, and LoadNote returns false on an overlong name as it does on a
// missing file.
TEST(ChartLoad, ChartFileNames)
{
    struct Case {
        uint8_t style;
        bool teaching;
        const char* name;
    } cases[] = {{0, false, "music\\a123gn"}, {2, false, "music\\a123gn"}, {3, false, "music\\a123newGn"},
                 {4, false, "music\\a123newGn"}, {7, false, "music\\a123newGn"}, {8, false, "music\\a123gn"},
                 {5, true, "music\\a123gn"}};
    for (const Case& c : cases)
        EXPECT_EQ(CNewNote::ChartFileName("music\\a123.x", c.style, c.teaching), c.name) << int(c.style);
    EXPECT_EQ(CNewNote::ChartFileName(std::string(256, 'a').c_str(), 0, false), "");
    EXPECT_EQ(CNewNote::ChartFileName(std::string(255, 'a').c_str(), 0, false).size(), 255u);
    CNewNote note;
    SChartKeyBlock key;
    EXPECT_FALSE(note.LoadNote(std::string(300, 'a').c_str(), &key));
    EXPECT_FALSE(note.LoadNote("/nonexistent/song.xx", &key));
}

// In key style 4 the event value chooses the drum kind and whether the drum is long. Here 505, 506
// and 509 with type 2 are special values, of which only 509 counts as long. The plain last note
// takes its kind from the whole event word modulo 500, less one, not from the sample number alone.
TEST(ChartLoad, DrumKinds)
{
    CChartWriter w;
    const uint32_t words[] = {NoteEvent(505, 2), NoteEvent(506, 2), NoteEvent(509, 2), NoteEvent(3, 3), NoteEvent(1234, 0)};
    w.Add(0, 0, 2, std::vector<uint32_t>(std::begin(words), std::end(words)));
    w.Add(0, 0, 3, {NoteEvent(1)}); // not a note channel in the drum style
    SNoteLoadInput in;
    in.keyStyle = 4;
    auto note = Load(w, in);
    const SNotePackage* p = note->GetPackage(0, 2);
    const int kinds[][2] = {{0, 0}, {2, 0}, {1, 1}, {0, 0}, {static_cast<int>(NoteEvent(1234) % 500) - 1, 0}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(p->drumKind[r], kinds[r][0]) << r;
        EXPECT_EQ(p->drumLong[r], kinds[r][1]) << r;
    }
    EXPECT_EQ(note->GetNoteSerialCount(), 5);
    EXPECT_EQ(note->GetPackage(0, 3)->serial[0], -1);
}

// In key style 3, channel 8 decides for each measure whether its lanes stay. Row 3 of four is tick
// 144: a note there in channel 8 keeps the measure, but the lane note on the same tick is removed.
TEST(ChartLoad, MoveUpKeepsMeasuresWithAMarker)
{
    CChartWriter w;
    // Measure 0: the marker channel's row 3 holds a note, so its lanes stay.
    w.Add(0, 0, 2, {NoteEvent(1), 0, 0, NoteEvent(2, 2)});
    w.Add(0, 0, 8, {NoteEvent(3), 0, 0, NoteEvent(4, 1)});
    // Measure 1: row 3 of the marker is empty: all lane packages go.
    w.Add(0, 1, 2, {NoteEvent(5)});
    w.Add(0, 1, 8, {NoteEvent(6), 0, 0, 0});
    SNoteLoadInput in;
    in.keyStyle = 3;
    auto note = Load(w, in);
    const SNotePackage* lane = note->GetPackage(0, 2);
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->events[0], NoteEvent(1));
    EXPECT_EQ(lane->events[3], 0u); // tick 144: gone
    const SNotePackage* marker = note->GetPackage(0, 8);
    EXPECT_EQ(marker->events[3], NoteEvent(4)); // kept on channel 8, now a plain note
    EXPECT_EQ(note->GetPackage(1, 2), nullptr);
    EXPECT_EQ(note->GetPackage(1, 8), nullptr);
    // Serials are given after the removal. Of the five notes in the two measures that had been on
    // lanes or the marker, plus the marker's own row 3, three remain and are numbered 0 to 2
    // without gaps.
    EXPECT_EQ(lane->serial[0], 0);
    EXPECT_EQ(marker->serial[0], 1);
    EXPECT_EQ(marker->serial[3], 2);
    EXPECT_EQ(note->GetNoteSerialCount(), 3);
}

// Key style 5 ends its lanes at channel 7. Channel 8 is still loaded as a package, but its note
// has serial -1 and is not counted.
TEST(ChartLoad, SixKeyUsesSixLanes)
{
    CChartWriter w;
    for (uint16_t ch = 2; ch <= 8; ++ch)
        w.Add(0, 0, ch, {NoteEvent(ch)});
    SNoteLoadInput in;
    in.keyStyle = 5;
    auto note = Load(w, in);
    EXPECT_EQ(note->GetLastLaneChannel(), 7);
    EXPECT_EQ(note->GetNoteSerialCount(), 6);
    EXPECT_EQ(note->GetPackage(0, 8)->serial[0], -1);
}

// Entry i of a lane map is the lane that the notes of lane i move to. Styles that play on four
// lanes change only the first four entries; style 6 mirrors or shuffles all seven.
TEST(ChartLoad, LaneMaps)
{
    CChartWriter w;
    for (uint16_t ch = 2; ch <= 8; ++ch)
        w.Add(0, 0, ch, {NoteEvent(ch)});
    SNoteLoadInput in;
    in.noteMod1 = 1;
    auto mirror = Load(w, in);
    const uint16_t four[7] = {3, 2, 1, 0, 4, 5, 6};
    EXPECT_TRUE(std::equal(four, four + 7, mirror->GetLaneMap()));
    EXPECT_EQ(mirror->GetPackage(0, 5)->events[0], NoteEvent(2)); // channel 2 moved to lane 3
    in.keyStyle = 6;
    auto mirror7 = Load(w, in);
    const uint16_t seven[7] = {6, 5, 4, 3, 2, 1, 0};
    EXPECT_TRUE(std::equal(seven, seven + 7, mirror7->GetLaneMap()));

    // Shuffles draw from the runtime generator seeded with the player's lane-shuffle seed.
    for (uint8_t style : {0, 6}) {
        in.keyStyle = style;
        in.noteMod1 = 16;
        in.laneShuffleSeed = 4242;
        uint16_t expect[7] = {0, 1, 2, 3, 4, 5, 6};
        CRuntimeRand r(4242);
        if (style == 6) {
            for (int i = 0; i <= 20; ++i)
                std::swap(expect[r.Next() % 7], expect[i % 7]);
        } else {
            for (int i = 0; i < 4; ++i)
                std::swap(expect[r.Next() % 4], expect[i]);
        }
        auto a = Load(w, in);
        auto b = Load(w, in);
        EXPECT_TRUE(std::equal(expect, expect + 7, a->GetLaneMap())) << int(style);
        EXPECT_TRUE(std::equal(expect, expect + 7, b->GetLaneMap())) << int(style);
        for (int lane = 0; lane < 7; ++lane)
            EXPECT_EQ(a->GetPackage(0, expect[lane] + 2)->events[0], NoteEvent(static_cast<uint32_t>(lane + 2))) << lane;
    }
}

// 600 notes give 100 coloured ones. Every 25th is colour 4, which makes 4 of them, and the other
// 96 are shared evenly as 32 each among colours 1 to 3.
TEST(ChartLoad, BubbleColours)
{
    CChartWriter w;
    w.noteCount[0] = 600;
    for (int m = 0; m < 150; ++m)
        w.Add(0, m, static_cast<uint16_t>(2 + m % 4), {NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1)});
    SNoteLoadInput in;
    in.gameMode = 8;
    auto note = Load(w, in);
    note->SetBubbleSeed(0);
    std::vector<int> colours;
    // The loop includes GetMeasureCount because that is the index of the last measure. Each
    // measure has a package on just one of the four channels, so a null package is normal here.
    for (uint32_t m = 0; m <= note->GetMeasureCount(); ++m)
        for (int ch = 2; ch <= 5; ++ch)
            if (const SNotePackage* p = note->GetPackage(static_cast<int>(m), ch))
                for (int r = 0; r < p->count; ++r)
                    if (p->item[0][r]) {
                        colours.push_back(p->item[0][r]);
                        // A colour is found both on the package row and in the state reached by
                        // the row's serial, and the two must agree.
                        EXPECT_EQ(note->GetNoteState(p->serial[r]).b[9], p->item[0][r]);
                    }
    ASSERT_EQ(colours.size(), 100u);
    int counts[5] = {};
    for (size_t i = 0; i < colours.size(); ++i) {
        ++counts[colours[i]];
        EXPECT_EQ(colours[i] == 4, (i + 1) % 25 == 0) << i;
    }
    EXPECT_EQ(counts[4], 4);
    EXPECT_EQ(counts[1], 32);
    EXPECT_EQ(counts[2], 32);
    EXPECT_EQ(counts[3], 32);

    // Fewer notes than four picks per colour: no fourth colour, and no division by zero.
    CChartWriter few;
    few.noteCount[0] = 10;
    few.Add(0, 0, 2, std::vector<uint32_t>(12, NoteEvent(1)));
    auto small = Load(few, in);
    for (int r = 0; r < 12; ++r)
        EXPECT_NE(small->GetPackage(0, 2)->item[0][r], 4);
}

TEST(ChartLoad, MarksItemsPetsAndSpecialNoteAreBounded)
{
    // The clock is declared before the notes, so it outlives the note that holds a pointer to it.
    // Load is not used for this note because the time source has to be set before loading.
    plat::clock::FakeTimeSource clock(5000);
    CChartWriter w;
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(2)});
    w.Add(0, 3, 4, {NoteEvent(3, 2), NoteEvent(4, 3)}); // long notes never take marks
    SNoteLoadInput in;
    in.markCounts[0] = 2;
    in.markCounts[1] = 5; // more than the chart can take
    in.markCounts[2] = 1;
    in.specialNoteFlag = 1;
    in.serverOptionMode = 3;
    auto note = std::make_unique<CNewNote>();
    note->SetTimeSource(&clock);
    note->SetLoadInput(in);
    CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    // Mark 1 only avoids kept-out notes, so both go to the first row; mark 2 avoids notes with
    // mark 1 and takes the second row five times; mark 3 finds no note without marks.
    EXPECT_EQ(note->GetMarkedList(1), (std::vector<int>{2, 2}));
    EXPECT_EQ(note->GetMarkedList(2).size(), 5u);
    EXPECT_EQ(note->GetMarkedList(3).size(), 0u);
    const SNotePackage* p = note->GetPackage(0, 2);
    // The item counts tell how often a row was picked, so two marks on row 0 give 2 and five marks
    // on row 1 give 5.
    EXPECT_EQ(p->item[1][0], 2);
    EXPECT_EQ(p->item[2][1], 5);
    EXPECT_EQ(note->GetNoteState(0).b[3], 1);
    EXPECT_EQ(note->GetNoteState(1).b[4], 1);
    // The special note needs bytes 2..5 clear on the first plain row: none is left.
    EXPECT_EQ(note->GetNoteState(0).b[7], 0);

    // This chart has only a background note, so there is nothing to pick. Even a request for a
    // million pet notes or 255 item notes must end and leave the load successful.
    CChartWriter none;
    none.Add(0, 0, 9, {NoteEvent(1)});
    in.gameMode = 6;
    in.petNoteCount = 1000000;
    auto empty = std::make_unique<CNewNote>();
    empty->SetLoadInput(in);
    CChartWriter::SContainer e = none.Build();
    EXPECT_TRUE(empty->LoadNoteFromMemory(e.file.data(), e.file.size(), &e.key));
    in.gameMode = 5;
    in.itemNoteCount = 255;
    empty->SetLoadInput(in);
    // The container is built again because the load above may have spent its key block.
    e = none.Build();
    EXPECT_TRUE(empty->LoadNoteFromMemory(e.file.data(), e.file.size(), &e.key));

    CChartWriter one;
    one.Add(0, 0, 3, {NoteEvent(1)});
    in = SNoteLoadInput{};
    in.specialNoteFlag = 1;
    in.serverOptionMode = 3;
    in.gameMode = 2;
    auto special = Load(one, in);
    EXPECT_EQ(special->GetPackage(0, 3)->item[5][0], 2);
    EXPECT_EQ(special->GetNoteState(0).b[7], 1);
    in.gameMode = 5;
    in.itemNoteCount = 2;
    auto items = Load(one, in);
    EXPECT_EQ(items->GetPackage(0, 3)->item[0][0], 1); // item 2's window holds no measure
}

// The first eight measures hold 32 plain notes with serials 0 to 31. Serial 0 is left out, so the
// 20 distinct picks come from the 31 others, and the long note in measure 8 is never among them.
TEST(ChartLoad, MirrorPicksOfKeyStyleTwo)
{
    CChartWriter w;
    for (int m = 0; m < 8; ++m)
        w.Add(0, m, static_cast<uint16_t>(2 + m % 4), {NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1)});
    w.Add(0, 8, 2, {NoteEvent(1, 2), 0, NoteEvent(1, 3), 0});
    SNoteLoadInput in;
    in.keyStyle = 2;
    auto note = Load(w, in);
    const auto& picks = note->GetMirrorPicks();
    EXPECT_EQ(picks.size(), 20u);
    std::set<uint16_t> distinct(picks.begin(), picks.end());
    EXPECT_EQ(distinct.size(), picks.size());
    for (uint16_t s : picks)
        EXPECT_TRUE(s >= 1 && s < 32) << s; // serial 0 is never a candidate
    // Tick records: a plain note holds its serial, a long start 800, its end 900.
    const auto& map = note->GetTickMap();
    // The map is keyed by tick from the start of the chart. Row 1 of 4 in measure 0 is tick 48;
    // the long note starts at 8 * 192 = 1536 and, two rows of 48 later, ends at 1632.
    ASSERT_TRUE(map.count(48));
    EXPECT_EQ(map.at(48)[3], 1);
    EXPECT_EQ(map.at(48)[2], 2);
    EXPECT_EQ(map.at(8 * 192)[3], 800);
    EXPECT_EQ(map.at(8 * 192 + 96)[3], 900);
    // Marks avoid packages holding a picked note.
    in.markCounts[0] = 1;
    auto marked = Load(w, in);
    for (int slot : marked->GetMarkedList(1))
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(std::count(marked->GetMirrorPicks().begin(), marked->GetMirrorPicks().end(),
                                 marked->GetSlot(static_cast<size_t>(slot))->serial[r]),
                      0);
}

TEST(ChartLoad, MeasureGroupShuffle)
{
    CChartWriter w;
    // Measure 0 free, measure 1 holds a long note into measure 2 (locked, and it locks 3),
    // measure 4 free; an orphan long end in measure 4 is dropped.
    w.Add(0, 0, 2, {NoteEvent(1)});
    w.Add(0, 1, 3, {0, NoteEvent(2, 2)});
    w.Add(0, 2, 3, {NoteEvent(3, 3)});
    w.Add(0, 3, 4, {NoteEvent(4)});
    w.Add(0, 4, 5, {NoteEvent(5), NoteEvent(6, 3)});
    SNoteLoadInput in;
    in.noteMod1 = 256;
    in.laneShuffleSeed = 99;
    auto note = Load(w, in);
    // The test works out the same map as the loader, with the same seed and four draws. It has to
    // be ready before the checks, because the packages pass through it twice.
    uint16_t map[7] = {0, 1, 2, 3, 4, 5, 6};
    CRuntimeRand r(99);
    for (int i = 0; i < 4; ++i)
        std::swap(map[r.Next() % 4], map[i]);
    // Where a package of lane k ends up after swapping slots 2 + k and 2 + map[k] in order.
    auto destination = [&map](int lane) {
        int slots[7] = {0, 1, 2, 3, 4, 5, 6};
        for (int k = 0; k < 7; ++k)
            std::swap(slots[k], slots[map[k]]);
        return static_cast<int>(std::find(slots, slots + 7, lane) - slots);
    };
    // The lane map of reading (the same shuffle) moves the packages first, then each group.
    EXPECT_TRUE(std::equal(map, map + 7, note->GetLaneMap()));
    int lanes[5] = {0, 1, 1, 2, 3};
    for (int& lane : lanes)
        lane = map[lane];
    // One rule gives the expected place for all five measures, locked or free, so both ends of the
    // long note stay in one lane. The package's own channel and its result must move along with
    // it.
    for (int m = 0; m < 5; ++m) {
        const SNotePackage* p = note->GetPackage(m, 2 + destination(lanes[m]));
        ASSERT_NE(p, nullptr) << m << "\n" << DumpChart(*note);
        EXPECT_EQ(p->channel, 2 + destination(lanes[m]));
        EXPECT_NE(note->GetResult(m, destination(lanes[m])), nullptr) << m;
    }
    EXPECT_EQ(note->GetPackage(4, 2 + destination(3))->events[1], 0u);
}

// A teaching chart needs no key block, yet gives the same model as the ordinary chart. Its size
// must fit exactly: one byte too many, or a file of ten bytes, throws the same text as a container
// of the wrong size.
TEST(ChartLoad, TeachingChart)
{
    CChartWriter w = SampleChart();
    std::vector<uint8_t> file = w.BuildTeaching();
    CNewNote note;
    ASSERT_TRUE(note.LoadTeachingNoteFromMemory(file.data(), file.size()));
    EXPECT_EQ(DumpChart(note), kSampleDump);
    std::vector<uint8_t> longer = file;
    longer.push_back(0);
    EXPECT_EQ(LoadError(longer, SChartKeyBlock{}, true), "Note文件破损[0]!");
    std::vector<uint8_t> tiny(10, 0);
    EXPECT_EQ(LoadError(tiny, SChartKeyBlock{}, true), "Note文件破损[0]!");
}

namespace {
// Stands in for the sample loader: it serves a fixed list of samples and records the ids under
// which the note asks for them. Open rewinds the list, so one object can serve several loads.
class CFakeSamples : public IPlimoSampleLoader {
public:
    std::vector<SSample> samples;
    std::vector<int> loaded;
    // The id whose loading is made to fail. The default of -1 matches none of the ids these tests
    // expect.
    int refuseId = -1;
    size_t next = 0;
    uint32_t headerBits = 0;
    std::vector<uint8_t> music;
    void ReleaseKeySamples() override { loaded.clear(); }
    bool Open(const uint8_t* data, size_t size, uint32_t bits) override
    {
        music.assign(data, data + size);
        headerBits = bits;
        next = 0;
        return true;
    }
    bool NextSample(SSample& s) override
    {
        if (next >= samples.size())
            return false;
        s = samples[next++];
        return true;
    }
    void SkipSample() override {}
    bool LoadCurrentAs(int id) override
    {
        if (id == refuseId)
            return false;
        loaded.push_back(id);
        return true;
    }
    void Close() override {}
};
} // namespace

TEST(ChartLoad, PlimoChartAndMusic)
{
    CChartWriter w;
    w.plimoValueBits = FloatEvent(1.5f);
    for (uint16_t ch = 2; ch <= 8; ++ch)
        w.Add(0, 0, ch, {NoteEvent(ch)});
    // Only events with the third argument set mark a sample as used, here 7 and 1000. The plain
    // event with 3 does not, and channel 12 adds nothing to the seven lane notes counted below.
    w.Add(0, 0, 12, {NoteEvent(7, 0, true), NoteEvent(1000, 0, true), NoteEvent(3)});
    CChartWriter::SContainer chartFile = w.Build();
    std::vector<uint8_t> musicBody = {'P', 'L', 'M', 1, 2, 3};
    CChartWriter::SContainer musicFile = CChartWriter::Wrap(musicBody, 5, 6);
    CFakeSamples samples;
    samples.samples = {{true, 0, 3}, {true, -1, 7}, {true, -1, 8}, {false, 0, 9}, {true, -1, 1000}};
    CNewNote note;
    note.SetPlimoKeyBlocks(&chartFile.key, &musicFile.key);
    note.SetPlimoSampleLoader(&samples);
    note.SetNoteModFlags(1);
    ASSERT_TRUE(note.LoadPLNNoteFromMemory(chartFile.file.data(), chartFile.file.size(), musicFile.file.data(), musicFile.file.size()));
    EXPECT_EQ(samples.music, musicBody);
    EXPECT_EQ(samples.headerBits, FloatEvent(1.5f));
    // Sample 3 is loaded under its own id. Samples 7 and 1000 are used by the chart and loaded at
    // 1000 higher, as 1007 and 2000. Sample 8 has the same form but no event uses it, and sample 9
    // has its first field false, so neither is loaded.
    EXPECT_EQ(samples.loaded, (std::vector<int>{3, 1007, 2000}));
    EXPECT_TRUE(note.IsSampleUsed(7));
    EXPECT_FALSE(note.IsSampleUsed(3));
    EXPECT_EQ(note.GetNoteSerialCount(), 7);
    const uint16_t seven[7] = {6, 5, 4, 3, 2, 1, 0};
    EXPECT_TRUE(std::equal(seven, seven + 7, note.GetLaneMap()));

    // One refused sample is enough to make the whole load return false. Both containers are built
    // anew because the first load may have spent their key blocks.
    samples.refuseId = 1007;
    CChartWriter::SContainer c2 = w.Build();
    CChartWriter::SContainer m2 = CChartWriter::Wrap(musicBody, 5, 6);
    CNewNote refused;
    refused.SetPlimoKeyBlocks(&c2.key, &m2.key);
    refused.SetPlimoSampleLoader(&samples);
    EXPECT_FALSE(refused.LoadPLNNoteFromMemory(c2.file.data(), c2.file.size(), m2.file.data(), m2.file.size()));

    // More than 300 measures is refused on this path.
    CChartWriter longChart;
    longChart.Add(0, 0, 2, {NoteEvent(1)});
    longChart.measureCount[0] = 301;
    CChartWriter::SContainer c3 = longChart.Build();
    CChartWriter::SContainer m3 = CChartWriter::Wrap(musicBody, 5, 6);
    CNewNote tooLong;
    tooLong.SetPlimoKeyBlocks(&c3.key, &m3.key);
    EXPECT_FALSE(tooLong.LoadPLNNoteFromMemory(c3.file.data(), c3.file.size(), m3.file.data(), m3.file.size()));
    // A damaged music container names the music decoder.
    CChartWriter::SContainer c4 = w.Build();
    CChartWriter::SContainer m4 = CChartWriter::Wrap(musicBody, 5, 6);
    // The chart container is sound here, so the exception can only come from the music container.
    m4.key.bytes[4] = 2;
    CNewNote damaged;
    damaged.SetPlimoKeyBlocks(&c4.key, &m4.key);
    EXPECT_THROW(damaged.LoadPLNNoteFromMemory(c4.file.data(), c4.file.size(), m4.file.data(), m4.file.size()), CQelException);
}

TEST(ChartLoad, LoadersOpenTheirFilesOnDisk)
{
    namespace fs = std::filesystem;
    const std::string dir = ::testing::TempDir() + "charts/";
    // Files of an earlier run would spoil the check for a missing chart, so the directory is
    // emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream closes when the lambda returns, so the bytes are on disk before a loader opens
    // the file.
    auto write = [](const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    CChartWriter w = SampleChart();
    CChartWriter::SContainer c = w.Build();
    write(dir + "1234newGn", c.file);
    SNoteLoadInput in;
    in.keyStyle = 3;
    CNewNote own;
    own.SetLoadInput(in);
    EXPECT_TRUE(own.LoadNote((dir + "1234.x").c_str(), &c.key));
    in.keyStyle = 0;
    CNewNote missing;
    missing.SetLoadInput(in);
    CChartWriter::SContainer c2 = w.Build();
    EXPECT_FALSE(missing.LoadNote((dir + "1234.x").c_str(), &c2.key)); // looks for "1234gn"
    // The same call that returned false for the absent file now throws, because the file exists
    // but is one byte short.
    write(dir + "1234gn", std::vector<uint8_t>(c2.file.begin(), c2.file.end() - 1));
    EXPECT_THROW(missing.LoadNote((dir + "1234.x").c_str(), &c2.key), CQelException);

    write(dir + "teachgn", w.BuildTeaching());
    CNewNote teaching;
    EXPECT_TRUE(teaching.LoadTeachingNote((dir + "teach.x").c_str()));
    EXPECT_EQ(DumpChart(teaching), kSampleDump);

    // Plimo: the music is the chart name less 3 characters, then ".gm".
    CChartWriter::SContainer chartFile = w.Build();
    // For the chart "pl77gn", dropping three characters leaves "pl7", so the music is "pl7.gm". No
    // sample loader is set on this note, and the load still succeeds.
    CChartWriter::SContainer musicFile = CChartWriter::Wrap({1, 2, 3}, 0, 0);
    write(dir + "pl77gn", chartFile.file);
    write(dir + "pl7.gm", musicFile.file);
    CNewNote plimo;
    plimo.SetPlimoKeyBlocks(&chartFile.key, &musicFile.key);
    EXPECT_TRUE(plimo.LoadPLNNote((dir + "pl77.x").c_str()));
    EXPECT_EQ(plimo.GetNoteSerialCount(), 9);
}
