// The synchronised and family modes: the ladders by judged bars, the empty report after a miss,
// the miss zone's judgement (and the lone player spared it), the family's turns, the report's
// layout byte, and the same reports at every frame rate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "note/script/JudgeScript.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZModeFamily.h"
#include "state/vz/mode/VZModeSync.h"
#include "state/vz/mode/VZSequencer.h"
#include "support/vz/VZModeEnv.h"
#include "support/vz/VZModePlay.h"

namespace vz_mode_sync_test {

using testsupport::CVZModeEnv;

using testsupport::JudgeBar;
using testsupport::SentIds;

void Start(CVZModeEnv& env, CVZMode& mode, uint8_t modeByte) { testsupport::StartMode(env, mode, modeByte); }

// Each row runs one mode through the whole ladder with exact bar counts, so a threshold that moves
// by a single bar fails the test.
TEST(VZModeSync, Ladders)
{
    struct SCase {
        uint8_t modeByte;
        bool family;
        int startLevel;
        int judgedToNine;   // judged bars from the start to level 9
        int barsOnNine;     // then judged bars until the finishing move is ready
    };
    // From level 1, 1 + 2 + 3 + 4 + 5 = 15 bars reach level 6 and 18 more reach level 9. Modes 4
    // and 9 begin on 6 and need only the 18. Mode 4 alone takes seven bars on level 9.
    const SCase cases[] = {
        {2, false, 1, 15 + 18, 6},
        {3, false, 1, 15 + 18, 6},
        {4, false, 6, 18, 7},
        {9, true, 6, 18, 6},
    };
    for (const SCase& c : cases) {
        CVZModeEnv env;
        // All three entries of team A name seat 0, so in mode 9 the local player holds the turn on
        // each judgement.
        env.room.vzTeamBytesA[0] = env.room.vzTeamBytesA[1] = env.room.vzTeamBytesA[2] = 0;
        std::unique_ptr<CVZMode> mode(CreateVZMode(c.modeByte));
        ASSERT_TRUE(mode);
        EXPECT_EQ(dynamic_cast<CVZModeFamily*>(mode.get()) != nullptr, c.family);
        Start(env, *mode, c.modeByte);
        EXPECT_EQ(mode->GetLevel(), c.startLevel) << int(c.modeByte);
        for (int i = 0; i < c.judgedToNine; ++i) {
            // The check comes before the bar is judged, so at i == 15 exactly 15 bars have
            // counted.
            if (c.startLevel == 1 && i == 15)
                EXPECT_EQ(mode->GetLevel(), 6) << "1 + 2 + 3 + 4 + 5 bars";
            JudgeBar(*mode, true);
        }
        EXPECT_EQ(mode->GetLevel(), 9) << int(c.modeByte);
        // Stops one bar short, so the two checks that follow pin the exact bar on which the
        // finishing move becomes ready.
        for (int i = 0; i < c.barsOnNine - 1; ++i)
            JudgeBar(*mode, true);
        EXPECT_FALSE(mode->IsFinishReady()) << int(c.modeByte);
        JudgeBar(*mode, true);
        EXPECT_TRUE(mode->IsFinishReady()) << int(c.modeByte);
        EXPECT_EQ(mode->GetPauseBars(), 2) << "early (hit at 0, bars 0 and 0) + 1";
        JudgeBar(*mode, false); // the finishing move's bar, missed: the ladder goes on
        EXPECT_FALSE(mode->IsFinishReady());
        EXPECT_EQ(mode->GetLevel(), 6);
        EXPECT_EQ(mode->GetPauseBars(), 5) << "early + 4";
    }
}

TEST(VZModeSync, MissThenPerfectSendsTheEmptyReport)
{
    CVZModeEnv env;
    CVZModeSync mode;
    Start(env, mode, 2);
    // The miss itself still goes out as 4080. It only marks the report after it, and that one is
    // replaced by 4086 even though its bar is perfect.
    JudgeBar(mode, false);
    EXPECT_TRUE(mode.IsSkipNextReport());
    JudgeBar(mode, true);
    JudgeBar(mode, true);
    EXPECT_EQ(SentIds(env), (std::vector<uint16_t>{4080, 4086, 4080}));
    EXPECT_EQ(env.net->m_sent[1].GetBodySize(), 0);
    // Of the two perfect bars only the last adds to the streak, because the one in between was
    // spent on the empty report.
    EXPECT_EQ(mode.GetPerfectStreak(), 1) << "the skipped bar leaves the streak";
    EXPECT_EQ(mode.GetLevel(), 3) << "every bar counts: 1, then 2 after two more";
}

TEST(VZModeSync, ReportBytes)
{
    struct SCase {
        uint8_t modeByte;
        uint8_t layoutByte;
    };
    for (const SCase c : {SCase{2, 0}, SCase{3, 1}, SCase{4, 1}, SCase{9, 0}}) {
        CVZModeEnv env;
        env.room.vzTeamBytesB[0] = 0; // the family's first judgement is entry 0's
        std::unique_ptr<CVZMode> mode(CreateVZMode(c.modeByte));
        Start(env, *mode, c.modeByte);
        mode->SetChanceActive(true);
        mode->GetSequencer()->SetReverseState(2);
        // Read before judging, because the bar can raise the level: mode 2 goes from 1 to 2 on its
        // first bar, while the report must still say 1.
        const int levelBefore = mode->GetLevel();
        JudgeBar(*mode, true);
        const auto reports = env.Reports();
        ASSERT_EQ(reports.size(), 1u) << int(c.modeByte);
        const auto& r = reports[0];
        EXPECT_EQ(r[6], levelBefore) << "the level before";
        EXPECT_EQ(r[15], levelBefore);
        EXPECT_EQ(r[16], 0) << "perfect";
        EXPECT_EQ(r[20], c.layoutByte) << int(c.modeByte);
        // The sequencer was given state 2 but the byte is 1, so the report carries a yes/no flag
        // and not the state itself.
        EXPECT_EQ(r[21], 1) << "the reverse flag even in a chance";
    }
}

using SPlayed = testsupport::SPlayedSong;

SPlayed PlaySong(uint8_t modeByte, int lastTypedBar, const std::function<uint32_t()>& frameStep,
                 const std::function<void(CVZModeEnv&)>& setUp = {})
{
    // The song starts at 1000 ms and a bar lasts 2000 ms, so play stops at 37300 ms, 300 ms after
    // the downbeat that ends bar 18. Bars after lastTypedBar get no keys.
    return testsupport::PlayModeSong(modeByte, lastTypedBar, 1000 + 18 * 2000 + 300, frameStep, setUp);
}

// The second occupied seat keeps the local player from counting as alone, which would hold back
// judgements by the miss zone until a first hit. The zeroed team bytes matter to mode 9, where
// they give seat 0 each turn.
void TwoSeated(CVZModeEnv& env)
{
    env.room.seatStates[0] = env.room.seatStates[1] = SEAT_OCCUPIED;
    env.room.vzTeamBytesA[0] = env.room.vzTeamBytesA[1] = env.room.vzTeamBytesA[2] = 0;
}

TEST(VZModeSync, TheSameReportsAtEveryFrameRate)
{
    for (uint8_t modeByte : {2, 4, 9}) {
        // One-millisecond frames serve as the reference. Typing ends at bar 10 of 18, so both
        // judgements by a hit and judgements by the miss zone are compared.
        const SPlayed reference = PlaySong(modeByte, 10, [] { return 1u; }, TwoSeated);
        // Without a minimum, two empty lists would compare equal and the test would prove nothing.
        ASSERT_GE(reference.sent.size(), 6u) << int(modeByte);
        EXPECT_FALSE(reference.levels.empty());
        for (uint32_t step : {16u, 33u, 100u}) {
            const SPlayed p = PlaySong(modeByte, 10, [step] { return step; }, TwoSeated);
            EXPECT_EQ(p.sent, reference.sent) << int(modeByte) << " " << step;
            EXPECT_EQ(p.levels, reference.levels) << int(modeByte) << " " << step;
        }
        // Seeded with the mode byte, so the uneven steps of 1 to 60 ms are the same on every run.
        std::mt19937 jitter(modeByte);
        const SPlayed p = PlaySong(modeByte, 10, [&] { return 1u + jitter() % 60; }, TwoSeated);
        EXPECT_EQ(p.sent, reference.sent) << int(modeByte) << " jittered";
    }
}

TEST(VZModeSync, MissZonesJudgeAfterTheFirstUnlessAlone)
{
    // Nobody hits: two seated players are judged bar after bar once the first miss zone passed.
    const SPlayed two = PlaySong(2, 0, [] { return 16u; }, TwoSeated);
    ASSERT_GE(two.sent.size(), 4u);
    // A sent message begins with its id, low byte first: 0xF0, 0x0F gives 0x0FF0, which is 4080.
    EXPECT_EQ(two.sent[0][0] | two.sent[0][1] << 8, 4080);
    EXPECT_EQ(two.sent[1][0] | two.sent[1][1] << 8, 4086) << "a miss makes the next report empty";
    // Alone and never judged: nothing at all.
    const SPlayed alone = PlaySong(2, 0, [] { return 16u; }, [](CVZModeEnv& env) {
        env.room.seatStates[0] = SEAT_OCCUPIED;
    });
    EXPECT_TRUE(alone.sent.empty());
    // Alone but judged once (bar 3 played): later bars without a hit are judged.
    const SPlayed once = PlaySong(2, 3, [] { return 16u; }, [](CVZModeEnv& env) {
        env.room.seatStates[0] = SEAT_OCCUPIED;
    });
    EXPECT_GE(once.sent.size(), 3u);
}

TEST(VZModeFamily, OnlyTheMemberOnTurnReports)
{
    CVZModeEnv env;
    // Seat 0 is entry 1 of team B; team A's bytes name nobody (255 and beyond 5).
    env.room.vzTeamBytesA[0] = 255;
    env.room.vzTeamBytesA[1] = 6;
    env.room.vzTeamBytesA[2] = 200;
    env.room.vzTeamBytesB[0] = 3;
    env.room.vzTeamBytesB[1] = 0;
    env.room.vzTeamBytesB[2] = 4;
    CVZModeFamily mode;
    Start(env, mode, 9);
    int judgedEvents = 0;
    mode.AddListener(VZEV_JUDGED, new CVZModeListener([&](const void*, const void*, const void*) { ++judgedEvents; }));
    // An entry matches when either team's byte at its index modulo 3 names the local seat. Entry 4
    // therefore answers like entry 1, where team B holds seat 0.
    EXPECT_FALSE(CVZModeFamily::IsLocalSeatEntry(0));
    EXPECT_TRUE(CVZModeFamily::IsLocalSeatEntry(1));
    EXPECT_TRUE(CVZModeFamily::IsLocalSeatEntry(4));
    for (int i = 0; i < 6; ++i)
        JudgeBar(mode, true);
    // Judgements 1..6 are those of entries 0, 1, 2, 0, 1, 2 (counted 1..6, plus 2, mod 3).
    EXPECT_EQ(env.Reports().size(), 2u);
    // The judged event fires only for the local player's own turns, the second and fifth of the
    // six bars.
    EXPECT_EQ(judgedEvents, 2);
    EXPECT_EQ(mode.GetLevel(), 7) << "the level rises for all";
    EXPECT_EQ(SentIds(env), (std::vector<uint16_t>{4080, 4080})) << "never the empty report";
    // Nobody on turn at all: no report, the level still climbs.
    env.room.vzTeamBytesB[0] = env.room.vzTeamBytesB[1] = env.room.vzTeamBytesB[2] = 255;
    for (int i = 0; i < 6; ++i)
        JudgeBar(mode, false);
    EXPECT_EQ(env.Reports().size(), 2u);
    // Six more bars lift level 7 to 8 although all were missed and nobody was on turn.
    EXPECT_EQ(mode.GetLevel(), 8);
}

TEST(VZModeFamily, RowsOnlyForTheMemberOnTurn)
{
    for (bool onTurn : {false, true}) {
        CVZModeEnv env;
        env.room.vzTeamBytesA[0] = onTurn ? 0 : 2; // bar counter 0: entry 0
        CVZModeFamily mode;
        Start(env, mode, 9);
        mode.UpdateDisplay(0.3f);
        // With byte 2 the turn belongs to another seat and the row list stays empty; with byte 0
        // it is the local seat's and rows appear.
        EXPECT_EQ(mode.GetHud()->GetRows().empty(), !onTurn) << onTurn;
    }
}

TEST(VZModeSync, LevelProgress)
{
    CVZModeEnv env;
    CVZModeSync mode;
    Start(env, mode, 3);
    // Progress is the bars done on the level divided by its length less one. Level 1 has a single
    // bar and reads full at once, level 2 gives 0/1 and 1/1, and level 3 gives 0/2, 1/2 and 2/2.
    const float expected[] = {1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f};
    for (float e : expected) {
        mode.UpdateDisplay(0.3f);
        EXPECT_FLOAT_EQ(mode.GetLevelProgress(), e) << mode.GetLevel() << " " << mode.GetBarCounter();
        // Judged after the check, so the first value belongs to a song with no judged bar yet.
        JudgeBar(mode, true);
    }
}

} // namespace vz_mode_sync_test
