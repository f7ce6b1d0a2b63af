/*
 * Runs the note engine on a fake clock and checks how key styles, room settings and item effects
 * change queues, judgements and counters. In the chart tests CChartWriter builds a chart and the
 * harness loads it, starts it with or without the intro, then feeds stamped keys while stepping
 * the clock frame by frame up to a time counted from the start. Load must come before the start,
 * and the start before Play. A log entry reads lane, colon, distance from the note in whole ticks.
 * Other tests skip the chart and call a bare CNewNote taken from the track.
 */
#include <gtest/gtest.h>

#include "NotePlayHarness.h"
#include "net/Msg.h"

using namespace notetest;
using testsupport::CChartWriter;
using testsupport::FloatEvent;
using testsupport::NoteEvent;

// The charts play at 150 beats a minute throughout (see At).

TEST(NoteStyles, MirrorNoteIsPressedOnTheMirroredLaneAndRecordedOnItsOwn)
{
    Harness h(2);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), 0});  // serial 0 is never a candidate
    w.Add(0, 0, 3, {0, NoteEvent(1)});  // lane 1, tick 96: the only candidate, so mirrored
    ASSERT_TRUE(h.Load(w));
    ASSERT_EQ(h.note->GetMirrorPicks().size(), 1u);
    h.StartWithIntro();
    // Stops at tick 80, when the note at 96 is queued but not yet passed. With four lanes, lane 1
    // mirrors to 3 - 1 = 2, so the note must wait in queue 2 and leave queue 1 empty.
    h.Play({}, {10}, At(80));
    EXPECT_TRUE(h.note->GetQueue(1).empty());
    ASSERT_EQ(h.note->GetQueue(2).size(), 1u);
    // Key 0x21 belongs to lane 2. At 0.12 ticks per millisecond, 10 ms late is 1.2 ticks, logged
    // as 1. The log, the result row and the last judgement still go to lane 1, where the chart has
    // the note.
    h.Play({{At(96, 10), 0x21, true}}, {10}, At(100));
    EXPECT_EQ(h.Log(), "1:1 ");
    EXPECT_EQ(h.note->GetResult(0, 1)->rows[1], 4);
    EXPECT_EQ(h.note->GetLastJudgement(1), 4);
}

TEST(NoteStyles, DrumKindsChooseTheQueueAndBothDrumsJudgeLaneTwo)
{
    Harness h(4);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(2), NoteEvent(3), 0}); // kinds 0, 1, 2 at 0, 48, 96
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    // The releases matter: a drum still held when the other is struck turns the stroke into one of
    // both drums. Each single stroke is therefore let go before the next, and only the pair at 96
    // overlaps.
    h.Play({{At(0, 10), 0x1F, true},
            {At(0, 30), 0x1F, false},
            {At(48), 0x20, true},
            {At(48, 30), 0x20, false},
            {At(96), 0x1F, true},
            {At(96, 20), 0x20, true}},
           {16}, At(150));
    // The second drum while the first is held judges the note of both drums (kind 2).
    EXPECT_EQ(h.Log(), "d:1 d:0 d:2 "); // the first drum alone found no kind-0 note at 96
    EXPECT_EQ(h.note->GetCount(4), 3);
    EXPECT_EQ(h.note->GetMissCount(), 0);
}

TEST(NoteStyles, DrumRollTakesHitsWhileHeld)
{
    Harness h(4);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(508, 2), 0, NoteEvent(1, 3), 0}); // roll of kind 0 from 0 to 96
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    ASSERT_EQ(h.note->LongNotes().size(), 1u);
    EXPECT_EQ(h.note->LongNotes()[0].roll, 1);
    EXPECT_EQ(h.note->LongNotes()[0].maxHits, 50);
    h.Play({}, {10}, At(4));
    EXPECT_EQ(h.note->LongNotes()[0].state, 2) << "the roll is held once its tick is passed";
    std::vector<SKey> keys;
    // Five separate taps at ticks 40, 48, 56, 64 and 72, each let go 2 ticks later. The last
    // release, at 74, comes before the roll's end at 96.
    for (int i = 0; i < 5; ++i) {
        keys.push_back({At(40 + 8 * i), 0x20, true});
        keys.push_back({At(42 + 8 * i), 0x20, false});
    }
    h.Play(keys, {10}, At(150));
    EXPECT_EQ(h.note->LongNotes()[0].hits, 5);
    // Five hits are far below the 50 of maxHits, and the roll still ends without a miss when tick
    // 96 goes by.
    EXPECT_EQ(h.note->GetMissCount(), 0) << "a roll that passes gives no miss";
}

TEST(NoteStyles, SixKeyLanesReachChannelSeven)
{
    Harness h(5);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 7, {NoteEvent(1)}); // lane 5 (K)
    w.Add(0, 0, 6, {0, NoteEvent(1)}); // lane 4 (J) at 96
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    // 30 ms late is 3.6 ticks, logged as 3. 40 ms early puts the position at 91.2, which counts as
    // tick 91, so the distance to 96 is 5.
    h.Play({{At(0, 30), 0x25, true}, {At(96, -40), 0x24, true}}, {20}, At(150));
    EXPECT_EQ(h.Log(), "5:3 4:5 ");
}

TEST(NoteStyles, MoveUpLaneSixSeriesAndStopRule)
{
    Harness h(3);
    h.room.moveUpStop = true;
    CChartWriter w;
    w.tempo = 150;
    // A measure's lane notes stay only when lane 6 has a note in its last quarter.
    w.Add(0, 0, 8, {NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1)}); // lane 6: 0, 48, 96, 144
    w.Add(0, 1, 2, {0, NoteEvent(1), 0, 0});                                  // lane 0: 240
    w.Add(0, 1, 8, {0, 0, 0, NoteEvent(1)});                                  // lane 6: 336
    w.Add(0, 2, 3, {NoteEvent(1), 0, 0, 0});                                  // lane 1: 384
    // Tick 2 x 192 + 144 = 528, past the end of play at 450, so this note is not judged here. It
    // is needed to keep lane 1's note at 384 in the chart.
    w.Add(0, 2, 8, {0, 0, 0, NoteEvent(1)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    std::vector<SKey> keys;
    for (int t : {0, 48, 96, 144})
        keys.push_back({At(t, 5), 0x26, true});
    h.Play(keys, {10}, At(200));
    // The first hit of a streak leaves the combo at 0, so four hits in a row read 3. For the same
    // reason the single hit after the misses below reads 0.
    EXPECT_EQ(h.note->GetCombo(), 3);
    EXPECT_EQ(h.note->GetCount(4), 4) << "the streak of lane-6 class 5";
    // 90 ms early is position 229.2, so the distance to 240 is 11 ticks: near enough to be judged,
    // too far to be a hit.
    keys = {{At(240, -90), 0x1F, true}, // a miss on lanes 0..5: the stop step
            {At(240, 5), 0x1F, true},   // ignored while stopped
            {At(384), 0x20, true}};     // lane 6's note at 336 passed: judged again
    h.Play(keys, {10}, At(450));
    EXPECT_EQ(h.Log(), "m6:0 m6:0 m6:0 m6:0 m0:11 m1:0 ");
    EXPECT_EQ(h.note->GetCombo(), 0);
    // One miss is the early press on lane 0, the other is lane 6's note at 336, which nobody
    // pressed. The press ignored during the stop adds none.
    EXPECT_EQ(h.note->GetMissCount(), 2);
    EXPECT_FALSE(h.note->IsMoveUpStopped());
}

TEST(NoteStyles, BubbleQueuesAndRows)
{
    Harness h(0);
    h.room.gameMode = 8;
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    const uint8_t body[] = {5, 0, 0, 0, 0xE4, 0x02, 0, 0, 0, 0, 1, 0, 0, 0, 0x03, 0, 0, 0, 0};
    CMsg msg(1, body, sizeof(body));
    ASSERT_TRUE(n.ReadBubbleQueues(msg));
    EXPECT_EQ(n.GetColourQueue(0), (std::vector<uint8_t>{1, 2, 3, 4, 3}));
    // A queue without colours is read as empty and does not end the reading: the queue after it
    // still gets its 4.
    EXPECT_TRUE(n.GetColourQueue(1).empty());
    EXPECT_EQ(n.GetColourQueue(2), (std::vector<uint8_t>{4}));
    const uint8_t tooShort[] = {100, 0, 0, 0, 1};
    CMsg big(1, tooShort, sizeof(tooShort));
    // A message that ends before the queue it announces makes the read return false.
    EXPECT_FALSE(n.ReadBubbleQueues(big));

    n.InitBubbleRows();
    int over = 0;
    // Counts how often listeners hear -2. Although 1000 bubbles are asked for, far more than four
    // rows of ten can hold, it must be heard once.
    n.bubbleListeners.push_back([&](int v) { over += v == -2; });
    n.AddBubbles(1000);
    EXPECT_TRUE(n.AreBubblesOver());
    EXPECT_EQ(over, 1);
    for (int r = 0; r < 4; ++r)
        EXPECT_LE(n.GetBubbleRow(r).size(), 10u);
}

TEST(NoteStyles, ShotsPopConnectedGroups)
{
    Harness h(0);
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    n.InitBubbleRows();
    // The loop ends only because a shot of colour 4 takes at least one bubble from a filled row.
    // Empty rows are needed for the exact counts below.
    for (int r = 0; r < 4; ++r)
        while (!n.GetBubbleRow(r).empty())
            n.ShootBubble(r, 4); // clears whatever colour the rows began with
    n.AddGarbageBubble(0, 2);
    n.AddGarbageBubble(0, 2);
    n.AddGarbageBubble(1, 3);
    n.AddGarbageBubble(1, 2);
    n.AddGarbageBubble(1, 2);
    // Row 0 holds 2, 2 and row 1 holds 3, 2, 2. The shot takes the two 2s at row 1's end and,
    // through them, both 2s of row 0: four in all. The 3 stays.
    EXPECT_EQ(n.ShootBubble(1, 2), 4) << "row 1's end and its neighbours in row 0";
    EXPECT_EQ(n.GetBubbleRow(0).size(), 0u);
    EXPECT_EQ(n.GetBubbleRow(1).size(), 1u);
    EXPECT_EQ(n.ShootBubble(5, 1), 0);
    n.AddGarbageBubble(2, 4); // colour out of range for garbage
    EXPECT_TRUE(n.GetBubbleRow(2).empty());
}

TEST(NoteStyles, ScrollSpeedSteps)
{
    Harness h(0);
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    n.SetScrollSpeed(7);
    EXPECT_EQ(n.StepScrollSpeed(true), 8);
    // Step 8 is the top and step 0 the bottom; a step beyond either returns -1 instead of a step
    // number.
    EXPECT_EQ(n.StepScrollSpeed(true), -1);
    n.SetScrollSpeed(0);
    EXPECT_EQ(n.StepScrollSpeed(false), -1);
    n.SetScrollSpeed(1);
    EXPECT_EQ(n.StepScrollSpeed(false), 0);
    // The step number is not the speed itself: step 0 scrolls at 1.0.
    EXPECT_FLOAT_EQ(n.GetScrollSpeed(), 1.0f);
}

TEST(NoteStyles, ItemEffectTwelveIsKeptAsThirteenAndFifteenPlaysItself)
{
    Harness h(0);
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    n.StartItemEffect(12);
    EXPECT_EQ(n.GetItemEffectKind(), 13);
    EXPECT_TRUE(n.GetGroupB());
    // The effect is ended by the number it was started with, 12, although it is kept as 13.
    n.EndItemEffect(12);
    EXPECT_FALSE(n.GetGroupB());
    n.StartItemEffect(15);
    EXPECT_TRUE(n.IsKeyInputBlocked());
    n.EndItemEffect(15);
    EXPECT_FALSE(n.IsKeyInputBlocked());
}

TEST(NoteStyles, AutoPlayPlaysTheLaneNotesItself)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(1)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.track.StartItemEffect(15);
    // Effect 15 blocks key input, so the press adds no log entry of its own. The two entries, both
    // at distance 0, come from the engine playing the notes at 0 and 96.
    h.Play({{At(0), 0x1F, true}}, {10}, At(150));
    EXPECT_EQ(h.note->GetCount(4), 2);
    EXPECT_EQ(h.Log(), "0:0 0:0 ");
}

TEST(NoteStyles, PassingNotesCountAsPlayedWhileTheScriptFlagIsSet)
{
    static const char kFlagRules[] = R"(
function IsAutoPlay() return false end
function ChoseJudgeResult(dist, flag, lane) return 4, true end
)";
    Harness h(0, kFlagRules);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(1)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    // Only the note at tick 0 is pressed. The script answers class 4 with its flag true, and the
    // note at 96 then goes by unpressed yet is counted as class 4 instead of a miss.
    h.Play({{At(0), 0x1F, true}}, {10}, At(150));
    EXPECT_EQ(h.note->GetCount(4), 2);
    EXPECT_EQ(h.note->GetMissCount(), 0);
    EXPECT_EQ(h.note->GetSpecialCount(), 1);
}

TEST(NoteStyles, GuardChargesInPlimoRooms)
{
    Harness h(6);
    h.room.plimoValue = 2;
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    // Sixteen class 4 judgements earn one charge.
    for (int i = 0; i < 16; ++i)
        n.ApplyJudgement(4, 0);
    EXPECT_EQ(n.GetGuardCharges(), 1);
    n.ApplyJudgement(2, 0);
    EXPECT_EQ(n.GetGuardCharges(), 0);
    EXPECT_EQ(n.GetCount(4), 17) << "the class 2 spent the charge as a class 4";
    EXPECT_EQ(n.GetCount(2), 0);
    // 112 more judgements would earn seven charges at one per sixteen, but 5 is read: the charges
    // stop there.
    for (int i = 0; i < 16 * 7; ++i)
        n.ApplyJudgement(4, 0);
    EXPECT_EQ(n.GetGuardCharges(), 5);
}

TEST(NoteStyles, UnknownClassOnlyBecomesTheLastJudgement)
{
    Harness h(0);
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    n.ApplyJudgement(4, 1);
    n.ApplyJudgement(4, 1);
    // Class 9 is recorded for the lane but leaves the combo at the 1 that two class 4 hits gave.
    n.ApplyJudgement(9, 1);
    EXPECT_EQ(n.GetLastJudgement(1), 9);
    EXPECT_EQ(n.GetCombo(), 1);
    EXPECT_EQ(n.GetMissCount(), 0);
    int seen = -1;
    // A listener gets a pointer to the class and may overwrite it. That changes only what is
    // recorded: lane 2 shows 3, while the original 1 still counts as a miss.
    n.judgementListeners.push_back([&](int* c) {
        seen = *c;
        *c = 3;
    });
    n.ApplyJudgement(1, 2);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(n.GetLastJudgement(2), 3) << "listeners change the recorded class";
    EXPECT_EQ(n.GetMissCount(), 1) << "the class passed in is applied";
}

TEST(NoteStyles, TypeOneNoteWritesNoRowAndPassesWithoutMiss)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1, 1), NoteEvent(1, 1)}); // ticks 0 and 96
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.Play({{At(0), 0x1F, true}}, {10}, At(200));
    EXPECT_EQ(h.Log(), "0:0 ");
    EXPECT_EQ(h.note->GetCount(4), 1);
    EXPECT_EQ(h.note->GetMissCount(), 0);
    EXPECT_EQ(h.note->GetResult(0, 0)->rows[0], 0);
}

TEST(NoteStyles, LongNoteStartPressedLateIsMissedAndItsReleaseNotJudged)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1, 2), 0, 0, NoteEvent(1, 3)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    // 110 ms late is 13.2 ticks, logged as 13 and too far for a hit. The release lies exactly on
    // the end tick, 144, yet gives no second log entry because the start was missed.
    h.Play({{At(0, 110), 0x1F, true}, {At(144), 0x1F, false}}, {10}, At(200));
    EXPECT_EQ(h.Log(), "0:13 ");
    EXPECT_EQ(h.note->LongNotes()[0].state, 5) << "start missed, then its end passed";
}

TEST(NoteStyles, ItemPickUpsFillEmptySlotsOnly)
{
    Harness h(0);
    h.room.itemTableWidth = 4;
    h.room.itemTableRows = 2;
    // The table is stored row by row: row 1, column 1 of a table 4 wide is index 1 x 4 + 1 = 5.
    h.room.itemTable[0][5] = 0x45; // row 1, column 1: slot 1, kind 5
    h.room.itemTable[0][6] = 0xC1; // slot 3 does not exist
    h.track.CreateNote();
    CNewNote& n = *h.track.GetNote();
    n.SetLocalTime(h.local.get());
    const uint32_t now = h.local->GetTime();
    // The result is the local time with its lowest byte replaced by the table's byte. A pick that
    // fails gives 0.
    EXPECT_EQ(n.PickItemFromTable(1, 1), (now & ~0xFFu) | 0x45);
    EXPECT_EQ(n.GetItemSlotKind(1), 5);
    EXPECT_EQ(n.PickItemFromTable(1, 1), 0u);
    EXPECT_EQ(n.PickItemFromTable(1, 2), 0u);
    EXPECT_EQ(n.PickItemFromTable(7, 9), 0u) << "outside the table";
    EXPECT_EQ(n.GetItemSlotKind(0), 0);
}

TEST(NoteStyles, BannerSendsTheIntroBackToTheReadyWord)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 0, 2, {NoteEvent(1)});
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.note->ShowBanner(2, 7);
    EXPECT_EQ(h.note->Effects().GetPhase(), 5);
    EXPECT_EQ(h.note->Effects().GetBannerValue(), 7);
    const double before = h.note->GetPosition();
    h.Play({}, {100}, 4900);
    EXPECT_EQ(h.note->Effects().GetPhase(), 5);
    h.Play({}, {100}, 5000); // the 50th step
    EXPECT_EQ(h.note->Effects().GetPhase(), 0);
    EXPECT_DOUBLE_EQ(h.note->GetPosition(), before) << "no advance while the banner shows";
    h.Play({}, {100}, 5400);
    EXPECT_EQ(h.note->Effects().GetPhase(), 4);
    h.Play({}, {100}, 5500);
    // The clock ran on during the banner, so the position jumps to -192 + 660 = 468, as if there
    // had been no banner.
    EXPECT_NEAR(h.note->GetPosition(), -192 + 5500 * 0.12, 1e-6) << "then the notes catch up with the clock";
}

TEST(NoteStyles, RoundIntroShowsTheRoundsBannerAndOnlyTheDuellistsPetSpeeds)
{
    for (const bool localPlays : {true, false}) {
        Harness h(0);
        h.room.wornSpeedItem = 1000009;
        h.room.wornSpeedLevel = 27;
        CChartWriter w;
        w.tempo = 150;
        w.Add(0, 0, 2, {NoteEvent(1)});
        ASSERT_TRUE(h.Load(w));
        h.note->StartRoundIntro(2, localPlays);
        h.note->StartPlay(0);
        EXPECT_EQ(h.note->Effects().GetPhase(), 5) << "the round's banner runs first";
        // The round number serves twice, as the banner's frame and as its value.
        EXPECT_EQ(h.note->Effects().GetSlot(CJudgeEffects::SLOT_BANNER).frame, 2);
        EXPECT_EQ(h.note->Effects().GetSlot(CJudgeEffects::SLOT_BANNER).x, 400.0f);
        EXPECT_EQ(h.note->Effects().GetSlot(CJudgeEffects::SLOT_BANNER).y, 300.0f);
        EXPECT_EQ(h.note->Effects().GetBannerValue(), 2);
        EXPECT_EQ(h.note->GetSpeedItemChance(), localPlays ? 15 : -1) << "a watcher's panel takes no pet speed";
    }
}

TEST(NoteStyles, NoteMarkIconMarksNotesAheadOfThePanel)
{
    Harness h(0);
    CChartWriter w;
    w.tempo = 150;
    w.noteCount[0] = 64;
    // Sixteen notes a measure stand 12 ticks apart, so serial s is at tick 12 x s.
    for (int m = 0; m < 4; ++m)
        w.Add(0, m, 2, std::vector<uint32_t>(16, NoteEvent(1)));
    ASSERT_TRUE(h.Load(w));
    h.StartWithoutIntro();
    h.note->Effects().List(21).assign(2, 1);
    h.note->ShowIcon(3);
    h.Play({}, {50}, 2950);
    EXPECT_EQ(h.note->GetNoteState(40).b[0], 0);
    h.Play({}, {50}, 3000);
    // Marks start at the first note two measures past the panel's bottom, at most the last measure.
    int marked = 0;
    for (int s = 0; s < 64; ++s) {
        // At 3000 ms the position is -192 + 360 = 168. Serials below 32 end at tick 372, less than
        // two measures (384 ticks) ahead, so none may be marked.
        if (s < 32)
            EXPECT_EQ(h.note->GetNoteState(s).b[0], 0) << s;
        marked += h.note->GetNoteState(s).b[0];
    }
    EXPECT_GT(marked, 0);
    EXPECT_EQ(h.note->GetNoteState(63).b[0], 0) << "the last note is never marked";
}
