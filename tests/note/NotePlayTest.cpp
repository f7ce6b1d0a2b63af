#include <gtest/gtest.h>

#include <random>

#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"

#include "NotePlayHarness.h"

namespace note_play_test {

using namespace notetest;
using testsupport::CChartWriter;
using testsupport::FloatEvent;
using testsupport::NoteEvent;

namespace {
// 150 beats a minute (8.33 ms a tick; tick 0 at 1,600 ms), 300 from tick 288 (4,000 ms), a
// 0.75 measure 2 (ticks 384..528, 4,400..5,000 ms) followed by tick 576 at 5,000 ms, and a long
// note over the line of measures 3 and 4 (5,400..5,800 ms).
CChartWriter TimingChart()
{
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), 0, NoteEvent(1), 0}); // lane 0: ticks 0, 96
    w.Add(0, 0, 3, {0, NoteEvent(2), 0, 0});             // lane 1: tick 48
    w.Add(0, 1, 1, {0, 0, FloatEvent(300), 0});          // tempo 300 at tick 288
    w.Add(0, 1, 4, {NoteEvent(3)});                      // lane 2: tick 192
    w.Add(0, 1, 2, {0, 0, 0, NoteEvent(1)});             // lane 0: tick 336
    w.Add(0, 2, 0, {FloatEvent(0.75f)});
    std::vector<uint32_t> lane1(16, 0), lane3(16, 0);
    lane1[11] = NoteEvent(2);                            // tick 516, just before the cut
    lane3[12] = NoteEvent(4);                            // tick 528, on the cut: never queued
    w.Add(0, 2, 3, lane1);
    w.Add(0, 2, 5, lane3);
    w.Add(0, 2, 2, {NoteEvent(1)});                      // lane 0: tick 384
    w.Add(0, 3, 2, {NoteEvent(1)});                      // lane 0: tick 576
    w.Add(0, 3, 4, {0, 0, NoteEvent(5, 2), 0});          // long note start: tick 672
    w.Add(0, 4, 4, {NoteEvent(5, 3)});                   // long note end: tick 768
    return w;
}

const std::vector<SKey> kTimingKeys = {
    {1622, 0x1F, true}, {1652, 0x1F, false}, // tick 0, 22 ms late: distance 2
    {1950, 0x20, true}, {1980, 0x20, false}, // tick 48, 50 ms early: distance 6
    {3270, 0x21, true}, {3300, 0x21, false}, // tick 192, 70 ms late: distance 8
    {4190, 0x1F, true}, {4220, 0x1F, false}, // tick 336 at 300 bpm, 10 ms early: distance 3
    {4405, 0x1F, true}, {4420, 0x1F, false}, // tick 384: distance 1
    {5004, 0x1F, true}, {5020, 0x1F, false}, // tick 576, right after the cut: distance 0
    {5408, 0x21, true},                      // long note head: distance 1
    {5812, 0x21, false},                     // its release: distance 2
};

struct SOutcome {
    std::string log;
    int counts[5], combo, streak;
    std::vector<int> longStates;
    int results[6];
    bool operator==(const SOutcome&) const = default;
};

SOutcome PlayTiming(const std::vector<uint32_t>& steps)
{
    Harness h(0);
    EXPECT_TRUE(h.Load(TimingChart()));
    h.StartWithoutIntro();
    h.Play(kTimingKeys, steps, 6400);
    SOutcome o{};
    o.log = h.Log();
    for (int c = 0; c < 5; ++c)
        o.counts[c] = h.note->GetCount(c);
    o.combo = h.note->GetCombo();
    o.streak = h.note->GetHitStreak();
    for (const LongNoteEntry& e : h.note->LongNotes())
        o.longStates.push_back(e.state);
    const int cells[6][3] = {{0, 0, 0}, {0, 1, 1}, {0, 0, 2}, {1, 2, 0}, {1, 0, 3}, {2, 1, 11}};
    for (int i = 0; i < 6; ++i) {
        const SResultPackage* r = h.note->GetResult(cells[i][0], cells[i][1]);
        o.results[i] = r ? r->rows[static_cast<size_t>(cells[i][2])] : -1;
    }
    return o;
}
} // namespace

TEST(NotePlay, EveryPressIsJudgedAtTheDistanceOfItsStamp)
{
    const SOutcome o = PlayTiming({10});
    EXPECT_EQ(o.log, "0:2 1:6 2:8 0:3 0:1 0:0 2:1 2:2 ");
    EXPECT_EQ(o.counts[4], 6);
    EXPECT_EQ(o.counts[3], 1);
    EXPECT_EQ(o.counts[2], 1);
    EXPECT_EQ(o.counts[1], 2); // tick 96 and tick 516 (before the cut) pass unplayed
    // 576 raises the combo to 2, the late miss of 516 resets it, the long note rebuilds it.
    EXPECT_EQ(o.combo, 1);
    EXPECT_EQ(o.streak, 2);
    ASSERT_EQ(o.longStates.size(), 1u);
    EXPECT_EQ(o.longStates[0], 1);
    const int results[6] = {4, 3, 1, 2, 4, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(o.results[i], results[i]) << i;
}

TEST(NotePlay, FrameStepsDoNotChangeTheOutcome)
{
    const SOutcome reference = PlayTiming({10});
    for (uint32_t step : {1u, 3u, 16u, 33u, 50u, 100u})
        EXPECT_EQ(PlayTiming({step}), reference) << step;
    std::mt19937 gen(7);
    std::vector<uint32_t> jitter;
    for (int i = 0; i < 64; ++i)
        jitter.push_back(1 + gen() % 60);
    EXPECT_EQ(PlayTiming(jitter), reference);
}

TEST(NotePlay, AKeyIsPlacedWithTheClockOffsetOfTheFramesTickNotOfItsReading)
{
    // The frame ticks the local clock, then spends 30 ms before the track reads the keys. A key
    // stamped on tick 0's very moment is judged there (distance 0), not 30 ms early (distance 3
    // or 4) as it would be with the offset read when the track gets to it.
    for (int frameSpent : {0, 30, 45}) {
        Harness h(0);
        ASSERT_TRUE(h.Load(TimingChart()));
        h.StartWithoutIntro();
        h.clock.Set(h.start + 1590);
        h.Frame();
        h.clock.Set(h.start + 1610);
        h.local->Tick();
        h.clock.Advance(static_cast<uint32_t>(frameSpent));
        h.keys.OnInputEvent(SInputEvent{INPUT_KEY_DOWN, 0x1F, 0, h.start + At(0)});
        h.track.Update(true);
        EXPECT_EQ(h.Log(), "0:0 ") << frameSpent << " ms spent";
    }
}

TEST(NotePlay, PositionFollowsTheClockAcrossTempoAndCut)
{
    Harness h(0);
    ASSERT_TRUE(h.Load(TimingChart()));
    h.StartWithoutIntro();
    EXPECT_DOUBLE_EQ(h.note->GetPosition(), -192.0);
    const struct {
        uint32_t ms;
        double tick;
    } points[] = {{1600, 0}, {4000, 288}, {4200, 336}, {4999, 527.76}, {5100, 600}, {5400, 672}};
    for (const auto& p : points) {
        h.Play({}, {p.ms - (h.clock.NowMs() - h.start)}, p.ms);
        EXPECT_NEAR(h.note->GetPosition(), p.tick, 1e-6) << p.ms;
    }
    EXPECT_FLOAT_EQ(h.note->GetTempo(), 300.0f);
}

TEST(NotePlay, TheFirstFrameOfPlayAdvancesNothing)
{
    Harness h(0);
    ASSERT_TRUE(h.Load(TimingChart()));
    h.start = h.clock.NowMs();
    h.note->StartPlay(0);
    h.clock.Advance(3000); // however long the intro takes
    h.note->Effects().SetPhase(4);
    h.Frame();
    EXPECT_DOUBLE_EQ(h.note->GetPosition(), -192.0);
    h.clock.Advance(100);
    h.Frame();
    EXPECT_NEAR(h.note->GetPosition(), -180.0, 1e-9);
}

// The worn speed item's draw comes once per walk of the ticks: a frame that reaches no new tick
// draws nothing, a frame that walks draws once.
TEST(NotePlay, SpeedItemIsDrawnOncePerTickWalk)
{
    Harness h(0);
    h.room.wornSpeedItem = 1000009;
    h.room.wornSpeedLevel = 50; // chance 5 + 2 x 10 = 25
    ASSERT_TRUE(h.Load(TimingChart()));
    h.StartWithoutIntro();
    ASSERT_EQ(h.note->GetSpeedItemChance(), 25);
    CRuntimeRand expected(7);
    RuntimeSrand(7);
    h.Frame(); // the clock stands: no tick reached
    EXPECT_EQ(RuntimeRand(), expected.Next());
    RuntimeSrand(7);
    expected.Seed(7);
    h.clock.Advance(100); // twelve ticks in one walk
    h.Frame();
    const int draw = expected.Next();
    EXPECT_EQ(h.note->GetSpeedItemHit(), 25 >= draw % 100);
    EXPECT_EQ(RuntimeRand(), expected.Next());
}

TEST(NotePlay, SongEndsAtTheEndTick)
{
    Harness h(0);
    ASSERT_TRUE(h.Load(TimingChart()));
    h.StartWithoutIntro();
    const uint32_t endMs = 5000 + (h.note->GetEndTick() - 576) * 1000 / 240;
    h.Play({}, {20}, endMs - 20);
    EXPECT_EQ(h.note->GetState(), CNewNote::PLAY_RUNNING);
    h.Play({}, {20}, endMs + 20);
    EXPECT_EQ(h.note->GetState(), CNewNote::PLAY_OVER);
}

TEST(NotePlay, IntroRunsReadyAndGoWordsThenPlays)
{
    Harness h(0);
    ASSERT_TRUE(h.Load(TimingChart()));
    CJudgeEffects& fx = h.note->Effects();
    fx.List(14).assign(14, 1);
    fx.List(15).assign(3, 1);
    h.start = h.clock.NowMs();
    h.note->StartPlay(0);
    h.Frame();
    EXPECT_EQ(fx.GetPhase(), 1);
    h.Play({}, {100}, 1300);
    EXPECT_EQ(fx.GetPhase(), 1);
    h.Play({}, {100}, 1400); // 14 frames of 100 ms
    EXPECT_EQ(fx.GetPhase(), 2);
    h.Play({}, {100}, 1500);
    EXPECT_EQ(fx.GetPhase(), 3);
    h.Play({}, {100}, 1800);
    EXPECT_EQ(fx.GetPhase(), 4);
    EXPECT_DOUBLE_EQ(h.note->GetPosition(), -192.0);
}

TEST(NotePlay, AnEmptyWordListStillReachesPlay)
{
    Harness h(0);
    ASSERT_TRUE(h.Load(TimingChart()));
    h.start = h.clock.NowMs();
    h.note->StartPlay(0);
    h.Play({}, {50}, 600);
    EXPECT_EQ(h.note->Effects().GetPhase(), 4);
}

TEST(NotePlay, WithoutRulesEveryPressIsClassZero)
{
    Harness h(0, nullptr);
    ASSERT_TRUE(h.Load(TimingChart()));
    h.StartWithoutIntro();
    h.Play({{1622, 0x1F, true}}, {10}, 1700);
    EXPECT_EQ(h.note->GetMissCount(), 1);
    EXPECT_EQ(h.note->GetLastJudgement(0), 0);
}

TEST(NotePlay, TheTrackReadsTheProcessClockAndKeyMap)
{
    // No clock or key map handed in: the engine reads the instance manager's local clock and
    // the track drains the process key map, as in the running client.
    plat::clock::FakeTimeSource clock(2000);
    ILocalTime* local = CreateLocalTime(&clock);
    CInstanceMgr instances(nullptr, local, nullptr);
    CNoteContextValues room;
    INoteContext::Set(&room);
    CScriptSlotMgr slots;
    CSongListMgr songs;
    songs.AppendScript(kRules, std::strlen(kRules));
    songs.SetScriptReady(true);
    CKeyMap keys;
    keys.Bind(0x1F, 0x1F);
    {
        CNoteTrack track;
        track.CreateNote();
        CNewNote& n = *track.GetNote();
        SNoteLoadInput in;
        n.SetLoadInput(in);
        auto c = TimingChart().Build();
        ASSERT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        n.Effects().SetPhase(4);
        n.StartPlay(0);
        local->Tick();
        track.Update(true);
        clock.Advance(1610);
        keys.OnInputEvent(SInputEvent{INPUT_KEY_DOWN, 0x1F, 0, 2000 + 1622});
        clock.Advance(20);
        local->Tick();
        track.Update(true);
        EXPECT_EQ(CScriptSlotMgr::Get()->GetGlobalString(n.Script().GetSlot(), "log"), std::string("0:2 "));
        EXPECT_TRUE(keys.GetEvents().empty());
        track.DestroyNote();
    }
    INoteContext::Set(nullptr);
}

TEST(NotePlay, WindowsLaneTablesAndJudgeLineByRoom)
{
    struct Case {
        uint8_t keyStyle, catalogue;
        int plimo, view;
        bool centred;
        int lookAhead, window2, lane0, lane1, panel, offset;
    } cases[] = {
        {0, 1, 0, 0, false, 20, 10, -1, 68, 0, 484},
        {0, 1, 0, 2, true, 20, 10, 242, 311, 243, 484},
        {0, 0, 0, 0, false, 25, 15, -1, 68, 0, 484},
        {4, 1, 0, 0, false, 23, 13, -1, 68, 0, 484},
        {5, 1, 0, 2, false, 20, 10, -13, 33, 0, 502},
        {5, 1, 0, 0, true, 20, 10, 230, 276, 243, 492},
        {3, 1, 0, 0, false, 20, 10, 245, 280, 0, 484},
        {7, 1, 0, 1, false, 20, 10, -1, 68, 0, 484},
        {6, 1, 2, 0, false, 25, 18, 8, 36, 0, 497},
    };
    for (const Case& c : cases) {
        Harness h(c.keyStyle);
        h.room.catalogueByte = c.catalogue;
        h.room.plimoValue = c.plimo;
        h.room.noteView = c.view;
        h.room.centred = c.centred;
        CNewNote n;
        EXPECT_EQ(n.GetLookAhead(), c.lookAhead) << int(c.keyStyle);
        EXPECT_EQ(n.GetWindow(2), c.window2) << int(c.keyStyle);
        EXPECT_EQ(n.GetLaneX(0), c.lane0) << int(c.keyStyle);
        EXPECT_EQ(n.GetLaneX(1), c.lane1) << int(c.keyStyle);
        EXPECT_EQ(n.GetPanelX(), c.panel) << int(c.keyStyle);
        EXPECT_EQ(n.GetJudgeLineOffset(), c.offset) << int(c.keyStyle);
    }
    Harness h(4);
    CNewNote drum;
    drum.BeginAltDrumMode();
    EXPECT_EQ(drum.GetWindow(3), 19);
    drum.EndAltDrumMode();
    EXPECT_EQ(drum.GetWindow(3), 5);
}

TEST(NotePlay, WornSpeedItemGivesItsChance)
{
    const struct {
        uint32_t item, level;
        uint16_t roomKind;
        int chance;
    } cases[] = {{1000009, 27, 0, 15}, {1000310, 0, 0, 5}, {1000003, 50, 0, 25}, {1000003, 55, 0, -1},
                 {1000009, 27, 6, -1}, {1000001, 27, 0, -1}};
    for (const auto& c : cases) {
        Harness h(0);
        h.room.wornSpeedItem = c.item;
        h.room.wornSpeedLevel = c.level;
        h.room.roomKind = c.roomKind;
        ASSERT_TRUE(h.Load(TimingChart()));
        h.note->StartPlay(0);
        EXPECT_EQ(h.note->GetSpeedItemChance(), c.chance) << c.item << " " << c.level;
    }
}

TEST(NotePlay, AHugeTempoChangeEndsTheSongWithoutWalkingPastIt)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 1, {FloatEvent(1e30f)});
    w.Add(0, 1, 2, {NoteEvent(1)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.Play({}, {10}, 1700);
    h.Play({}, {10}, 1710);
    EXPECT_EQ(h.note->GetState(), CNewNote::PLAY_OVER);
}

// A chord whose note shares its lane with another note of the measure, written as a package of
// its own: every note of the chart is on the panel and judged, the chord's two notes at one stamp.
TEST(NotePlay, AChordInItsOwnPackageIsPlayedWithTheOtherNotesOfItsLane)
{
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), 0, 0, 0});          // lane 0: tick 0
    w.Add(0, 0, 4, {0, 0, NoteEvent(3), 0});          // lane 2: tick 96
    w.Add(0, 0, 4, {NoteEvent(3), 0, 0, 0, 0, 0, 0, 0}); // lane 2: tick 0, the chord's second note
    w.Add(0, 1, 3, {NoteEvent(2), 0, NoteEvent(2), 0}); // lane 1: ticks 192 and 288
    const std::vector<SKey> keys = {
        {At(0), 0x1F, true},  {At(0), 0x21, true},  {At(0, 20), 0x1F, false}, {At(0, 20), 0x21, false},
        {At(96), 0x21, true}, {At(96, 20), 0x21, false},
        {At(192), 0x20, true}, {At(192, 20), 0x20, false}, {At(288), 0x20, true}, {At(288, 20), 0x20, false},
    };
    for (uint32_t step : {5u, 16u, 33u}) {
        Harness h(0);
        ASSERT_TRUE(h.Load(w));
        h.StartWithoutIntro();
        h.Play(keys, {step}, At(288, 400));
        EXPECT_EQ(h.Log(), "0:0 2:0 2:0 1:0 1:0 ") << step;
        EXPECT_EQ(h.note->GetCount(4), 5) << step;
        EXPECT_EQ(h.note->GetMissCount(), 0) << step;
        const SResultPackage* lane2 = h.note->GetResult(0, 2);
        ASSERT_NE(lane2, nullptr);
        EXPECT_EQ(lane2->rows, (std::vector<int32_t>{4, 0, 0, 0, 4, 0, 0, 0})) << step;
    }
}

} // namespace note_play_test
