// The companion (pet) modes: the ladder from 1 with pet rounds from level 6 (counted once a
// pair), the lengths offered, the finishing move, the skip hold on the way to level 6, skipped
// rounds (4096) and bars (nothing), a pet round's miss, the 4094 report's bytes and the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZSequencer.h"
#include "support/vz/VZModeEnv.h"
#include "support/vz/VZModePlay.h"

namespace vz_mode_pet_test {

using testsupport::CVZModeEnv;
using testsupport::JudgeBar;
using testsupport::SentIds;
using testsupport::StartMode;

constexpr int kToSix = 15; // 1 + 2 + 3 + 4 + 5 judged bars

TEST(VZModePet, Ladder)
{
    for (uint8_t modeByte : {7, 8}) {
        CVZModeEnv env;
        std::unique_ptr<CVZMode> owned(CreateVZMode(modeByte));
        auto* mode = dynamic_cast<CVZModePet*>(owned.get());
        ASSERT_NE(mode, nullptr) << int(modeByte);
        StartMode(env, *mode, modeByte);
        EXPECT_EQ(mode->GetSequencer()->GetKind(),
                  modeByte == 7 ? CVZSequencer::KIND_PET : CVZSequencer::KIND_PET_HARD);
        EXPECT_EQ(mode->GetLevel(), 1);
        for (int i = 0; i < kToSix; ++i)
            JudgeBar(*mode, true);
        EXPECT_EQ(mode->GetLevel(), 6);
        EXPECT_FALSE(mode->IsPetRound());
        EXPECT_EQ(mode->GetSequencer()->GetMaxKeys(), 6u);
        // Six pairs of an ordinary bar and a pet round (three keys fewer) to each next level.
        for (int level = 6; level <= 8; ++level)
            for (int pair = 0; pair < 6; ++pair) {
                EXPECT_EQ(mode->GetLevel(), level);
                JudgeBar(*mode, true);
                EXPECT_TRUE(mode->IsPetRound());
                EXPECT_EQ(mode->GetSequencer()->GetMaxKeys(), uint32_t(level - 3));
                EXPECT_EQ(mode->GetBarCounter(), pair);
                JudgeBar(*mode, true);
                EXPECT_FALSE(mode->IsPetRound());
            }
        EXPECT_EQ(mode->GetLevel(), 9);
        for (int i = 0; i < 11; ++i)
            JudgeBar(*mode, true);
        EXPECT_FALSE(mode->IsFinishReady());
        mode->SetPauseBars(0); // as the song leaves it when a bar is judged
        JudgeBar(*mode, true);
        EXPECT_TRUE(mode->IsFinishReady()) << "six pet rounds on 9";
        EXPECT_FALSE(mode->IsPetRound());
        EXPECT_EQ(mode->GetPauseBars(), 0) << "the finishing move is offered at once";
        JudgeBar(*mode, true);
        EXPECT_FALSE(mode->IsFinishReady());
        EXPECT_EQ(mode->GetLevel(), 6);
        EXPECT_FALSE(mode->IsPetRound());
        EXPECT_EQ(mode->GetPauseBars(), 5) << "early + 4";
        // Reports: 4080 for ordinary bars, 4094 for the 18 + 6 pet rounds, nothing skipped.
        const std::vector<uint16_t> ids = SentIds(env);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 4094), 24);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 4080), kToSix + 24 + 1);
        EXPECT_EQ(ids.size(), size_t(kToSix + 48 + 1));
    }
}

TEST(VZModePet, AMissOnTheWayToSixSkipsTwoReports)
{
    CVZModeEnv env;
    CVZModePet mode;
    StartMode(env, mode, 7);
    for (int i = 1; i <= kToSix; ++i)
        JudgeBar(mode, i != kToSix);
    EXPECT_EQ(mode.GetLevel(), 6) << "the level follows the count";
    EXPECT_TRUE(mode.IsSkipNextReport());
    EXPECT_TRUE(mode.IsSkipHold());
    JudgeBar(mode, true); // an ordinary bar, skipped: nothing goes out
    JudgeBar(mode, true); // a pet round, skipped: 4096
    JudgeBar(mode, true);
    const std::vector<uint16_t> ids = SentIds(env);
    ASSERT_EQ(ids.size(), size_t(kToSix + 2));
    EXPECT_EQ(ids[kToSix - 1], 4080);
    EXPECT_EQ(ids[kToSix], 4096);
    EXPECT_EQ(ids[kToSix + 1], 4080);
    const CMsg& skipped = env.net->m_sent[kToSix];
    ASSERT_EQ(skipped.GetBodySize(), 1);
    EXPECT_EQ(skipped.GetBody()[0], 0) << "the local seat";
    EXPECT_FALSE(mode.IsSkipNextReport());
}

TEST(VZModePet, AMissOnTheWayToSixWhileSkippedHoldsNothing)
{
    // A miss on level 5 then a miss on the change: the change's bar is itself skipped, so the
    // hold is not armed and only one report follows skipped.
    CVZModeEnv env;
    CVZModePet mode;
    StartMode(env, mode, 7);
    for (int i = 1; i <= kToSix; ++i)
        JudgeBar(mode, i < kToSix - 1);
    EXPECT_FALSE(mode.IsSkipNextReport());
    EXPECT_FALSE(mode.IsSkipHold());
}

TEST(VZModePet, APetRoundsMissSetsNoSkip)
{
    CVZModeEnv env;
    CVZModePet mode;
    StartMode(env, mode, 7);
    for (int i = 0; i < kToSix + 1; ++i)
        JudgeBar(mode, true);
    ASSERT_TRUE(mode.IsPetRound());
    JudgeBar(mode, false);
    EXPECT_FALSE(mode.IsSkipNextReport());
    JudgeBar(mode, false); // an ordinary bar's miss does
    EXPECT_TRUE(mode.IsSkipNextReport());
    JudgeBar(mode, true); // the next pet round: skipped
    const std::vector<uint16_t> ids = SentIds(env);
    EXPECT_EQ(std::vector<uint16_t>(ids.end() - 3, ids.end()), (std::vector<uint16_t>{4094, 4080, 4096}));
}

TEST(VZModePet, ThePetRoundsReportAndEvents)
{
    CVZModeEnv env;
    CVZModePet mode;
    StartMode(env, mode, 7);
    std::vector<int> judgedLists;
    std::vector<std::pair<int, bool>> next;
    std::vector<int> levels;
    for (int list : {int(VZEV_JUDGED), int(VZEV_PET_ROUND_JUDGED)})
        mode.AddListener(list, new CVZModeListener([&, list](const void*, const void*, const void*) {
            judgedLists.push_back(list);
        }));
    mode.AddListener(VZEV_PET_ROUND_NEXT, new CVZModeListener([&](const void* a, const void* b, const void*) {
        next.emplace_back(*static_cast<const uint8_t*>(a), *static_cast<const bool*>(b));
    }));
    mode.AddListener(VZEV_LEVEL_CHANGED, new CVZModeListener([&](const void* a, const void*, const void*) {
        levels.push_back(*static_cast<const uint8_t*>(a));
    }));
    for (int i = 0; i < kToSix + 1; ++i)
        JudgeBar(mode, true);
    const auto& offered = mode.GetSequencer()->GetCandidates();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered[0].count, 3u) << "level 6 less three";
    const int32_t id = offered[0].stepId;
    JudgeBar(mode, true);
    EXPECT_EQ(std::vector<int>(judgedLists.end() - 3, judgedLists.end()),
              (std::vector<int>{VZEV_JUDGED, VZEV_JUDGED, VZEV_PET_ROUND_JUDGED}));
    EXPECT_EQ(next, (std::vector<std::pair<int, bool>>{{6, true}})) << "told before the pet round";
    EXPECT_EQ(levels.size(), size_t(kToSix + 1));
    // seat; seat value (the matched step); level before less 3; grade; nearest bar; streak;
    // timing (perfect on the downbeat: -0.0).
    const CMsg& report = env.net->m_sent.back();
    ASSERT_EQ(report.GetID(), 4094);
    const uint8_t expected[12] = {0x00, uint8_t(id), uint8_t(id >> 8), 0x03, 0x00, 0x00, 0x00, kToSix + 2,
                                  0x00, 0x00, 0x00, 0x80};
    ASSERT_EQ(report.GetBodySize(), 12);
    EXPECT_EQ(std::memcmp(report.GetBody(), expected, 12), 0);
}

// A 40-bar song of the hard kind (companion keys on S, A, D, W) typed through bar 30 (to level
// 6 and its pet rounds), then left alone (misses, skipped rounds).
TEST(VZModePet, TheSameReportsAtEveryFrameRate)
{
    const testsupport::SPlayedSong played = testsupport::ExpectSameAtEveryFrameStep(
        8, 30, 1000 + 38 * 2000, [](CVZModeEnv& env) {
            testsupport::SeatTwo(env);
            env.song.SetPlayBars(2, 40);
        });
    std::vector<int> ids;
    std::vector<int> grades;
    for (const auto& m : played.sent) {
        ids.push_back(m[0] | m[1] << 8);
        if (ids.back() == 4094)
            grades.push_back(m[2 + 4]);
    }
    EXPECT_GE(std::count(ids.begin(), ids.end(), 4094), 5);
    EXPECT_GE(std::count(ids.begin(), ids.end(), 4096), 1);
    EXPECT_EQ(grades.front(), 0) << "the companion keys were typed";
}

} // namespace vz_mode_pet_test
