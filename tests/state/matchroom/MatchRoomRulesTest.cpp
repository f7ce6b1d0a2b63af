// The match room's rules without a screen: the speed and hit-effect cycles, the team layout of
// a start answer, and the start check of each game mode with its refusals and the bytes of its
// request (4012 written out by hand).
#include <gtest/gtest.h>

#include <deque>

#include "state/matchroom/MatchRoomRules.h"

namespace matchroomrules_test {

using namespace matchroom;
using Bytes = std::vector<uint8_t>;

// A line-up from "team sex" pairs; "--" an empty seat.
SStartInputs LineUp(uint8_t mode, std::initializer_list<const char*> seats)
{
    SStartInputs in;
    in.gameMode = mode;
    int i = 0;
    for (const char* s : seats) {
        if (s[0] != '-') {
            in.seats[i].player = in.seats[i].seated = true;
            in.seats[i].team = uint8_t(s[0] - '0');
            in.seats[i].sex = uint8_t(s[1] - '0');
        }
        ++i;
    }
    return in;
}

TEST(MatchRoomRules, SpeedAndHitEffectCycle)
{
    EXPECT_EQ(StepSpeed(8, 1), 0);
    EXPECT_EQ(StepSpeed(0, -1), 8);
    EXPECT_EQ(StepSpeed(3, 1), 4);
    EXPECT_EQ(StepHitEffect(10, 1), 0);
    EXPECT_EQ(StepHitEffect(0, -1), 10);
    EXPECT_EQ(StepHitEffect(4, -1), 3);
    EXPECT_FLOAT_EQ(kSpeedValues[8], 8.0f);
    EXPECT_EQ(kTeamColours[2], 0xff4fe400u);
}

TEST(MatchRoomRules, StartChecksByGameMode)
{
    struct SCase {
        uint8_t mode;
        std::initializer_list<const char*> seats;
        uint16_t id;
        const char* refusal;
        int32_t layout;
    };
    const SCase cases[] = {
        {0, {"11", "11", "21", "21", "01", "01"}, 4010, "", 1},
        {0, {"11", "10", "21", "--", "--", "--"}, 0, "无法开局,请检查组队是否正确！", 0},
        {0, {"01", "00", "--", "--", "--", "--"}, 4010, "", 0},
        {0, {"--", "--", "--", "--", "--", "--"}, 0, "无法开局,请检查组队是否正确！", 0},
        {0, {"11", "11", "21", "21", "31", "31"}, 4010, "", 3},
        {0, {"11", "11", "11", "31", "31", "30"}, 4010, "", 2},
        {5, {"01", "11", "--", "--", "--", "--"}, 0, "ShowTime模式不能组队游戏，请检查组队情况", -1},
        {5, {"--", "--", "--", "--", "--", "--"}, 4010, "", 0},
        {1, {"11", "11", "21", "21", "10", "--"}, 0, "2v2或者3v3,请检查参加人数!", -1},
        {1, {"11", "11", "11", "11", "--", "--"}, 0, "男女PK模式下同组性别必须相同！", -1},
        {1, {"11", "10", "11", "10", "--", "--"}, 4012, "", -1},
        {1, {"11", "10", "21", "10", "--", "--"}, 0, "男女PK模式下同组性别必须相同！", -1},
        {1, {"01", "01", "00", "00", "--", "--"}, 0, "男女PK模式下同组性别必须相同！", -1},
        {2, {"01", "10", "--", "--", "--", "--"}, 0, "情侣模式组队不正确!", -1},
        {2, {"21", "21", "--", "--", "--", "--"}, 0, "情侣模式组队不正确!", -1},
        {2, {"11", "10", "--", "--", "--", "--"}, 4037, "", -1},
        {2, {"11", "10", "21", "--", "--", "--"}, 0, "情侣模式组队不正确!", -1},
    };
    for (const SCase& c : cases) {
        SStartInputs in = LineUp(c.mode, c.seats);
        in.songPool = {1, 2, 3, 4, 5, 6};
        in.draw = [] { return 0; };
        const SStartRequest r = CheckStart(in);
        EXPECT_EQ(r.id, c.id) << int(c.mode) << " " << *c.seats.begin();
        EXPECT_EQ(r.refusal, c.refusal) << int(c.mode);
        EXPECT_EQ(r.teamLayout, c.layout) << int(c.mode);
        EXPECT_TRUE(r.error.empty());
    }
}

TEST(MatchRoomRules, TwoAgainstTwoRequestBytes)
{
    // Team 1 male on seats 0 and 2, team 2 female on seats 3 and 5.
    SStartInputs in = LineUp(1, {"11", "--", "11", "20", "--", "20"});
    in.songPool = {10, 20, 30, 40};
    in.randomPick = 7;
    // Draws: songs j = 1 of 4, 0 of 3, 1 of 2; then the groups' first members stay.
    std::deque<int> draws = {1, 0, 1, 0, 2};
    in.draw = [&draws] {
        const int d = draws.front();
        draws.pop_front();
        return d;
    };
    const SStartRequest r = CheckStart(in);
    ASSERT_EQ(r.id, 4012);
    // Pool 10 20 30 40: draw 1 takes 20 (40 moves there: 10 40 30), draw 0 takes 10 (30 moves
    // there: 30 40), draw 1 takes 40; then 16777214 twice.
    const Bytes expected = {
        0x13, 0x00, 0x00, 0x01, // 20 + 0xFFFFFF
        0x09, 0x00, 0x00, 0x01, // 10 + 0xFFFFFF
        0x27, 0x00, 0x00, 0x01, // 40 + 0xFFFFFF
        0xfe, 0xff, 0xff, 0x00, 0xfe, 0xff, 0xff, 0x00,
        0x00, 0x02, 0x03, 0x05, 0xff, 0xff, // A1 A2 B1 B2 255 255 (2 mod 2 swaps B with itself)
        0x07};
    EXPECT_EQ(r.body, expected);
}

TEST(MatchRoomRules, FaultsAreReportedNotSent)
{
    SStartInputs in = LineUp(1, {"11", "11", "20", "20", "--", "--"});
    in.songPool = {1, 2};
    in.draw = [] { return 0; };
    SStartRequest r = CheckStart(in);
    EXPECT_EQ(r.id, 0);
    EXPECT_FALSE(r.error.empty());
    in.gameMode = 3;
    r = CheckStart(in);
    EXPECT_EQ(r.id, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST(MatchRoomRules, AnswerLayoutAndRefusalTexts)
{
    EXPECT_EQ(AnswerTeamLayout(LineUp(0, {"11", "11", "21", "21", "31", "31"}).seats), 3);
    EXPECT_EQ(AnswerTeamLayout(LineUp(0, {"11", "11", "31", "31", "--", "--"}).seats), 1);
    EXPECT_EQ(AnswerTeamLayout(LineUp(0, {"21", "21", "21", "31", "31", "31"}).seats), 2);
    EXPECT_EQ(AnswerTeamLayout(LineUp(0, {"11", "21", "--", "--", "--", "--"}).seats), 0);
    EXPECT_STREQ(StartRefusalText(2), "无法开局,请检查组队情况!");
    EXPECT_STREQ(StartRefusalText(7), "");
}

} // namespace matchroomrules_test
