// The crazy modes: the ladder from 6 by four bars (the level-9 finishing move, the pause to level
// 11, the finale and back to 6), the finale's countdown over the level-10 pause, the finale's
// streak, the skip rule (no empty report after the level-9 move's bar), the report's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "state/vz/mode/VZModeCrazy.h"
#include "state/vz/mode/VZSequencer.h"
#include "support/vz/VZModeEnv.h"
#include "support/vz/VZModePlay.h"

namespace vz_mode_crazy_test {

using testsupport::CVZModeEnv;
using testsupport::JudgeBar;
using testsupport::SentIds;
using testsupport::StartMode;

// Judged bars from the start: to level 9, to the level-9 finishing move ready, to level 10 (the
// move's bar), to level 11, to the finale ready, and the finale's bar.
constexpr int kToNine = 12, kToMove = 16, kToTen = 17, kToEleven = 21, kToFinale = 25, kFinale = 26;

// Both crazy mode bytes must climb the same ladder with every bar hit; here they differ only in
// the sequencer kind that the factory sets up.
TEST(VZModeCrazy, Ladder)
{
    for (uint8_t modeByte : {5, 6}) {
        CVZModeEnv env;
        std::unique_ptr<CVZMode> owned(CreateVZMode(modeByte));
        // The factory returns the base type, so the cast also proves which class it built. The
        // pointer only borrows: `owned` keeps ownership, and the assert stops the test before a
        // null one is used.
        auto* mode = dynamic_cast<CVZModeCrazy*>(owned.get());
        ASSERT_NE(mode, nullptr) << int(modeByte);
        StartMode(env, *mode, modeByte);
        EXPECT_EQ(mode->GetSequencer()->GetKind(),
                  modeByte == 5 ? CVZSequencer::KIND_CRAZY4 : CVZSequencer::KIND_CRAZY8);
        EXPECT_EQ(mode->GetLevel(), 6);
        // `judged` is a running total since the start, not a count per row, so rows must stay in
        // ascending order. Going from the row at 4 to the row at 8 plays four more bars and then
        // checks the state once.
        struct SStep {
            int judged;
            int level;
            bool finishReady;
            bool finale;
            int pauseBars;
        };
        // JudgeBar hits on the downbeat before any frame: the current and nearest bar are one
        // (early), so a pause is early + 1 = 2, or early + 4 = 5.
        const SStep steps[] = {
            {3, 6, false, false, 2},  {4, 7, false, false, 2},   {8, 8, false, false, 2},
            {kToNine, 9, false, false, 2}, {kToMove, 9, true, false, 2}, {kToTen, 10, false, false, 5},
            {kToEleven, 11, false, false, 2}, {kToFinale, 11, true, true, 2}, {kFinale, 6, false, false, 5},
            {kFinale + 4, 7, false, false, 2},
        };
        int judged = 0;
        for (const SStep& s : steps) {
            while (judged < s.judged) {
                JudgeBar(*mode, true);
                ++judged;
            }
            EXPECT_EQ(mode->GetLevel(), s.level) << int(modeByte) << " after " << judged;
            EXPECT_EQ(mode->IsFinishReady(), s.finishReady) << judged;
            EXPECT_EQ(mode->IsFinale(), s.finale) << judged;
            EXPECT_EQ(mode->GetPauseBars(), s.pauseBars) << judged;
        }
        // The finishing move and the finale send one report each like ordinary bars, so 26 + 4
        // judgements give 30 reports.
        EXPECT_EQ(env.Reports().size(), size_t(kFinale + 4)) << "every bar reported";
    }
}

TEST(VZModeCrazy, TheFinalesCountdown)
{
    CVZModeEnv env;
    CVZModeCrazy mode;
    StartMode(env, mode, 5);
    // A snapshot taken inside the listener. Pause bars, current bar and flags go on changing
    // during the song, so reading them afterwards would only show the final state.
    struct SEvent {
        int list;
        int32_t value;
        int pauseBars;
        int bar;
        bool one, two, three;
    };
    std::vector<SEvent> events;
    // `list` is captured by value because each listener must remember its own stage after the loop
    // has moved on; the rest is captured by reference.
    for (int list = VZEV_CRAZY_STAGE_0; list <= VZEV_CRAZY_STAGE_3; ++list)
        mode.AddListener(list, new CVZModeListener([&, list](const void* a, const void*, const void*) {
            events.push_back({list, *static_cast<const int32_t*>(a), mode.GetPauseBars(), mode.GetCurrentBar(),
                              mode.IsStageOne(), mode.IsStageTwo(), mode.IsStageThree()});
        }));
    for (int i = 0; i < kToTen; ++i)
        JudgeBar(mode, true);
    ASSERT_EQ(mode.GetLevel(), 10);
    // Replaces the pause of 5 that the finishing move leaves. From 4 the countdown passes 2, 1 and
    // 0, which are the values the first three events must show.
    mode.SetPauseBars(4);
    // Nobody types: the pause runs out bar by bar with the song.
    env.PlayTypedSong(mode, 0, 1000 + 8 * 2000, [] { return 16u; });
    // Exactly four means that each stage is raised once and not again on every frame. It also
    // guards the indexing below.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].list, VZEV_CRAZY_STAGE_0);
    EXPECT_EQ(events[0].pauseBars, 2) << "the ready picture at two pause bars left";
    EXPECT_TRUE(events[0].one);
    EXPECT_EQ(events[1].list, VZEV_CRAZY_STAGE_1);
    EXPECT_EQ(events[1].pauseBars, 1);
    // The flags were read during the event, so the mode has to switch from one stage to the next
    // before it calls the listeners.
    EXPECT_TRUE(!events[1].one && events[1].two);
    EXPECT_EQ(events[2].list, VZEV_CRAZY_STAGE_2);
    EXPECT_EQ(events[2].pauseBars, 0);
    EXPECT_TRUE(!events[2].two && events[2].three);
    EXPECT_EQ(events[3].list, VZEV_CRAZY_STAGE_3);
    EXPECT_FALSE(events[3].three);
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].value, 0);
        EXPECT_EQ(events[i].bar, events[0].bar + int(i)) << "one stage a bar start";
    }
}

TEST(VZModeCrazy, NoStartPictureWhileTheLevelCounts)
{
    CVZModeEnv env;
    CVZModeCrazy mode;
    StartMode(env, mode, 5);
    // Indexed by the list's distance from the first stage, which relies on the four stage values
    // being consecutive.
    int stageEvents[4] = {};
    for (int list = VZEV_CRAZY_STAGE_0; list <= VZEV_CRAZY_STAGE_3; ++list)
        mode.AddListener(list, new CVZModeListener([&, list](const void*, const void*, const void*) {
            ++stageEvents[list - VZEV_CRAZY_STAGE_0];
        }));
    for (int i = 0; i < kToTen + 1; ++i)
        JudgeBar(mode, true); // a bar judged on level 10: its counter is 1
    mode.SetPauseBars(4);
    env.PlayTypedSong(mode, 0, 1000 + 8 * 2000, [] { return 16u; });
    EXPECT_EQ(stageEvents[0], 1);
    EXPECT_EQ(stageEvents[1], 0) << "the start picture only with the counter at 0";
    EXPECT_EQ(stageEvents[2], 0) << "and the digits only after it";
    // With the start picture held back, nothing moves the countdown on, so the first stage is
    // still set when the song ends.
    EXPECT_TRUE(mode.IsStageOne());
}

TEST(VZModeCrazy, APerfectFinaleRaisesTheStreakByTwo)
{
    CVZModeEnv env;
    CVZModeCrazy mode;
    StartMode(env, mode, 6);
    std::vector<std::pair<bool, int32_t>> finales;
    mode.AddListener(VZEV_CRAZY_FINALE_JUDGED, new CVZModeListener([&](const void* a, const void* b, const void*) {
        finales.emplace_back(*static_cast<const bool*>(a), *static_cast<const int32_t*>(b));
    }));
    for (int i = 0; i < kToFinale; ++i)
        JudgeBar(mode, true);
    ASSERT_TRUE(mode.IsFinale());
    EXPECT_EQ(mode.GetPerfectStreak(), kToFinale);
    JudgeBar(mode, true);
    // An ordinary hit would make 26; the finale makes 27.
    EXPECT_EQ(mode.GetPerfectStreak(), kToFinale + 2);
    EXPECT_EQ(env.Reports().back()[19], kToFinale + 2) << "the peers see the streak";
    EXPECT_EQ(finales, (std::vector<std::pair<bool, int32_t>>{{true, 0}}));
    EXPECT_EQ(mode.GetLevel(), 6);
}

TEST(VZModeCrazy, WhichMissesMakeTheNextReportEmpty)
{
    struct SCase {
        int missAt; // the judgement (1-based) that misses
        bool nextEmpty;
    };
    // The cases miss an ordinary bar, the bar that readies the finishing move, the move itself,
    // the first bar on level 10 and the finale. Only the move is followed by a normal report.
    for (const SCase c : {SCase{5, true}, SCase{kToMove, true}, SCase{kToTen, false}, SCase{kToTen + 1, true},
                          SCase{kFinale, true}}) {
        CVZModeEnv env;
        CVZModeCrazy mode;
        StartMode(env, mode, 5);
        for (int i = 1; i <= c.missAt; ++i)
            JudgeBar(mode, i != c.missAt);
        // Two hits follow the miss: the first shows whether its report is empty, the second that
        // the skip lasts one judgement. For a miss at 5 the ids at indexes 4, 5 and 6 are 4080,
        // 4086, 4080.
        JudgeBar(mode, true);
        JudgeBar(mode, true);
        const std::vector<uint16_t> ids = SentIds(env);
        ASSERT_EQ(ids.size(), size_t(c.missAt + 2));
        EXPECT_EQ(ids[c.missAt - 1], 4080) << c.missAt;
        EXPECT_EQ(ids[c.missAt], c.nextEmpty ? 4086 : 4080) << c.missAt;
        EXPECT_EQ(ids[c.missAt + 1], 4080) << c.missAt;
    }
}

TEST(VZModeCrazy, ASkippedFinale)
{
    CVZModeEnv env;
    CVZModeCrazy mode;
    StartMode(env, mode, 5);
    std::vector<bool> skipped;
    int judgedFinales = 0;
    mode.AddListener(VZEV_CRAZY_SKIPPED, new CVZModeListener([&](const void* a, const void*, const void*) {
        skipped.push_back(*static_cast<const bool*>(a));
    }));
    mode.AddListener(VZEV_CRAZY_FINALE_JUDGED,
                     new CVZModeListener([&](const void*, const void*, const void*) { ++judgedFinales; }));
    // The missed 25th bar still counts towards the ladder, so the finale becomes due and is then
    // the judgement that gets skipped.
    for (int i = 1; i <= kToFinale; ++i)
        JudgeBar(mode, i != kToFinale); // the bar that readies the finale is missed
    JudgeBar(mode, true);
    EXPECT_EQ(skipped, std::vector<bool>{true});
    EXPECT_EQ(judgedFinales, 0);
    EXPECT_EQ(SentIds(env).back(), 4086);
    // A skipped finale ends the ladder just as a played one does: the level returns to 6.
    EXPECT_EQ(mode.GetLevel(), 6);
    EXPECT_FALSE(mode.IsFinale());
}

TEST(VZModeCrazy, ReportBytes)
{
    CVZModeEnv env;
    CVZModeCrazy mode;
    StartMode(env, mode, 5);
    // These states are set before the first judgement because the first report is checked for
    // them. State 2 goes in, yet bytes 20 and 21 are expected to hold 1.
    mode.GetSequencer()->SetLayoutState(2);
    mode.SetChanceActive(true);
    mode.GetSequencer()->SetReverseState(2);
    for (int i = 0; i < kToMove; ++i)
        JudgeBar(mode, true);
    JudgeBar(mode, true); // the level-9 finishing move
    const auto reports = env.Reports();
    ASSERT_EQ(reports.size(), size_t(kToTen));
    const auto& first = reports[0];
    EXPECT_EQ(first[6], 6) << "the level before";
    EXPECT_EQ(first[15], 6);
    EXPECT_EQ(first[20], 1) << "the sequencer's layout state";
    EXPECT_EQ(first[21], 1) << "the reverse flag even in a chance";
    const auto& move = reports.back();
    EXPECT_EQ(move[3], 1) << "finish ready before";
    // The mode has already reached 10 by now, so 9 shows that the field holds the level from
    // before the rise.
    EXPECT_EQ(move[6], 9);
    // Low byte first. The cast to 16 signed bits matters: bytes ff ff become -1, where a plain int
    // would give 65535 and the check below could not fail.
    const int16_t shown = int16_t(move[7] | move[8] << 8), seat = int16_t(move[9] | move[10] << 8);
    EXPECT_NE(shown, -1) << "the finishing move matched";
    EXPECT_EQ(seat, std::abs(shown) % 3);
}

// A 66-bar song typed through bar 60 (a bar judged every other bar: the early hit's pause; the
// ladder to the finale, its countdown and the return to 6), then left alone (misses and empty
// reports).
TEST(VZModeCrazy, TheSameReportsAtEveryFrameRate)
{
    const testsupport::SPlayedSong played = testsupport::ExpectSameAtEveryFrameStep(
        5, 60, 1000 + 64 * 2000, [](CVZModeEnv& env) {
            testsupport::SeatTwo(env);
            // The song runs past the last typed bar, 60, so that untyped bars remain to be judged
            // as misses.
            env.song.SetPlayBars(2, 66);
        });
    std::vector<int> ids;
    for (const auto& m : played.sent)
        ids.push_back(m[0] | m[1] << 8);
    // Ids are low byte first: f0 0f is 240 + 15 * 256 = 4080. Misses carry this id too, so the
    // count is a lower bound, and the check for level 11 below confirms the climb.
    EXPECT_GE(std::count(ids.begin(), ids.end(), 4080), kFinale) << "the whole ladder played";
    EXPECT_GE(std::count(ids.begin(), ids.end(), 4086), 1);
    EXPECT_NE(std::find(played.levels.begin(), played.levels.end(), 11), played.levels.end());
}

} // namespace vz_mode_crazy_test
