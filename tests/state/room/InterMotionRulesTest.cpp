// The interaction motions' rules without a screen: the rows the worn cards unlock, the partner
// rule, the props refused on either side, the snowball's aim in its four quadrants and the
// leader's last-resort spots.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "state/room/InterMotionRules.h"
#include "state/room/InterMotionTable.h"

namespace intermotionrulestest {

using namespace intermotion;

// Starts with INT_MAX in every slot, which stands for no card worn. A test fills in just the slot
// it is about, so any row that unlocks is due to that slot.
struct SCards {
    int32_t slots[kCardSlots];
    SCards() { for (int32_t& s : slots) s = INT_MAX; }
};

// Puts one item in one slot and scans the whole table, so a row unlocked by mistake fails the case
// as surely as a missing one.
TEST(InterMotionRules, AWornCardUnlocksItsRows)
{
    struct SCase {
        int slot;
        int32_t item;
        std::vector<int> rows;
    };
    // Item 5 in kCardA is not those rows' table card (101180) and still unlocks 6, 7 and 8, so
    // there a filled slot is enough. The sweet slot tells its items apart: 100894 gives row 15,
    // 100893 row 16.
    const SCase cases[] = {
        {kCardA, 5, {6, 7, 8}},
        {kCardB, 101181, {0, 1, 2}},
        {kCardC, 1, {3, 4, 5}},
        {kDanceCard4, 9, {12}},
        {kSweetCard, 100894, {15}},
        {kSweetCard, 100893, {16}},
        {kSnowballCard, 101255, {17}},
        {kTeaseCard, 101291, {18}},
        {kPraiseCard, 101292, {19}},
        {kTeaseCard, 101292, {}}, // the single cards must be the row's own
    };
    for (const SCase& c : cases) {
        SCards cards;
        cards.slots[c.slot] = c.item;
        std::vector<int> rows;
        for (int row = 0; row < kRows; ++row)
            if (IsUnlocked(row, cards.slots))
                rows.push_back(row);
        EXPECT_EQ(rows, c.rows) << c.slot;
    }
    // With no cards, the indices just outside the table, -1 and 20, must answer false.
    SCards none;
    EXPECT_FALSE(IsUnlocked(-1, none.slots));
    EXPECT_FALSE(IsUnlocked(20, none.slots));
}

// A null result means the pair is allowed. The arguments after the row are the inviter's sex, then
// the partner's, with 1 for a man.
TEST(InterMotionRules, PartnerRuleByRowAndSexes)
{
    for (int row = 0; row < kRows; ++row) {
        const bool twoMen = PartnerRuleRefusal(row, 1, 1) == nullptr;
        // Rows 3 to 8 and 17 accept two men; the others need a mixed pair. Row 7 passes here
        // because its inviter is a man, and its own rule is checked after the loop.
        const bool anySex = (row >= 3 && row <= 8) || row == 17;
        EXPECT_EQ(twoMen, anySex) << row;
        EXPECT_EQ(PartnerRuleRefusal(row, 1, 0), nullptr) << row;
        if (!anySex)
            EXPECT_STREQ(PartnerRuleRefusal(row, 0, 0), "同性玩家不能播放该动作，请邀请异性玩家吧！") << row;
    }
    EXPECT_STREQ(PartnerRuleRefusal(7, 0, 1), "需男性玩家邀请，才可播放该动作！");
    EXPECT_EQ(PartnerRuleRefusal(7, 1, 0), nullptr);
}

TEST(InterMotionRules, NumbersWithinTheirCard)
{
    const uint8_t expected[kRows] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(NumberOf(row), expected[row]) << row;
        // Card and number must lead back to the same row: row 4 is number 2 of card 101182, and
        // that pair finds row 4 again.
        EXPECT_EQ(FindRow(kTable[row].card, NumberOf(row)), row) << row;
    }
}

TEST(InterMotionRules, PropRefusalsInTheirOrders)
{
    struct SCase {
        int flag;
        const char* own;
        const char* partner;
        const char* invitee;
    };
    // Null means that side does not refuse the prop. The three checks differ: a ride flag stops
    // only the partner check, with the seesaw's text, while mount, tail and balloon stop only the
    // invitee.
    const SCase cases[] = {
        {kCloudFlag, "请卸下筋斗云之后，再做交互动作！", "该玩家装备了筋斗云，不能邀请该玩家做交互动作！", "请卸下筋斗云之后，再做交互动作！"},
        {kBasketFlags[2], "请卸下吊篮之后，再做交互动作！", "请卸下吊篮之后，再做交互动作！", "请卸下吊篮之后，再做交互动作！"},
        {kBroomFlag, "请卸下扫把之后，再做交互动作！", "该玩家装备了扫把，不能邀请该玩家做交互动作！", "请卸下扫把之后，再做交互动作！"},
        {kSeesawFlag, "请卸下跷跷板之后，再做交互动作！", "该玩家装备了跷跷板，不能邀请该玩家做交互动作！", "请卸下跷跷板之后，再做交互动作！"},
        {kRideFlags[4], nullptr, "该玩家装备了跷跷板，不能邀请该玩家做交互动作！", nullptr},
        {kMountFlags[1], nullptr, nullptr, "请卸下坐骑后再做交互动作"},
        {kTailFlag, nullptr, nullptr, "请卸下尾巴后再做交互动作"},
        {kBalloonFlag, nullptr, nullptr, "请卸下气球之后，再做交互动作！"},
    };
    for (const SCase& c : cases) {
        uint8_t flags[kFlagCount] = {};
        flags[c.flag] = 1;
        const SWornProps p = WornPropsOf(flags);
        // Two nulls count as equal, and strcmp runs only when both pointers are set, since it must
        // not be given null.
        auto same = [](const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); };
        EXPECT_TRUE(same(OwnPropRefusal(p), c.own)) << c.flag;
        EXPECT_TRUE(same(PartnerPropRefusal(p), c.partner)) << c.flag;
        EXPECT_TRUE(same(InviteeRefusal(false, p), c.invitee)) << c.flag;
    }
    // The invitee's order: busy first, then the basket before the broom before the cloud.
    uint8_t flags[kFlagCount] = {};
    // With three props worn at once, the text returned shows which check comes first.
    flags[kCloudFlag] = flags[kBroomFlag] = flags[kBasketFlags[0]] = 1;
    EXPECT_STREQ(InviteeRefusal(true, WornPropsOf(flags)), "当前状态不能做交互动作！");
    EXPECT_STREQ(InviteeRefusal(false, WornPropsOf(flags)), "请卸下吊篮之后，再做交互动作！");
    // The inviter's own order: the cloud first.
    EXPECT_STREQ(OwnPropRefusal(WornPropsOf(flags)), "请卸下筋斗云之后，再做交互动作！");
}

TEST(InterMotionRules, SnowballThrowersFaceEachOtherInAllQuadrants)
{
    struct SCase {
        float first[3], second[3];
        float headFirst, headSecond;
        int32_t distance;
    };
    // 3-4-5 triangles over x and z: the angle from the z axis is asin(3/5), turned into degrees
    // with the room's own factor (180 / 3.14).
    const float s = std::asin(0.6f) * 180.0f * 0.3184713375796178f;
    // The first thrower lies straight along x here, so the ratio is 1. The 3.14 factor makes this
    // about 90.05 degrees rather than 90.
    const float q = std::asin(1.0f) * 180.0f * 0.3184713375796178f;
    // The first four cases have y = 0, so their distance is 3, the x part alone, and not the
    // triangle's 5. The last gives sqrt(30² + 40²) = 50.
    const SCase cases[] = {
        {{3, 0, 4}, {0, 0, 0}, s, s + 180, 3},
        {{3, 0, -4}, {0, 0, 0}, 180 - s, 360 - s, 3},
        {{-3, 0, 4}, {0, 0, 0}, 360 - s, 180 - s, 3},
        {{-3, 0, -4}, {0, 0, 0}, s + 180, s, 3},
        {{30, 40, 0}, {0, 0, 0}, 180 - q, 360 - q, 50}, // the flight's distance is over x and y
    };
    for (const SCase& c : cases) {
        const SSnowballAim aim = AimSnowball(c.first, c.second);
        EXPECT_TRUE(aim.turned);
        // The tolerance is tight enough to notice the factor: with exact pi, s would be about
        // 36.87 instead of 36.89.
        EXPECT_NEAR(aim.first, c.headFirst, 0.01f) << c.first[0] << "," << c.first[2];
        EXPECT_NEAR(aim.second, c.headSecond, 0.01f) << c.first[0] << "," << c.first[2];
        EXPECT_EQ(aim.distance, c.distance);
        // Heading h looks along (-sin h, -cos h): the first thrower looks at the second.
        const float h = aim.first * 3.14159265f / 180.0f;
        // Direction over x and z only, matching the heading. From (3, 0, 4) to the origin it is
        // (-0.6, -0.8), which a heading of about 36.89 gives. The 0.005 tolerance absorbs the
        // difference between 3.14 and pi.
        const float dx = c.second[0] - c.first[0], dz = c.second[2] - c.first[2];
        const float len = std::sqrt(dx * dx + dz * dz);
        EXPECT_NEAR(-std::sin(h), dx / len, 0.005f);
        EXPECT_NEAR(-std::cos(h), dz / len, 0.005f);
    }
    // On one spot nobody turns and nothing divides by zero.
    const float here[3] = {5, 0, 5};
    EXPECT_FALSE(AimSnowball(here, here).turned);
    EXPECT_EQ(AimSnowball(here, here).distance, 0);
    EXPECT_EQ(SnowballFlightMs(0), 0);
    EXPECT_EQ(SnowballFlightMs(100), 800);
    // Not a plain 8 ms per unit, which fits 100 but would give 1008 here.
    EXPECT_EQ(SnowballFlightMs(126), 1000);
}

TEST(InterMotionRules, FallbackSpotsByCount)
{
    struct SCase {
        int row, taken;
        bool found;
        float spot[3];
    };
    // The spot depends on the row and on how many are taken. Three spots exist for row 4, so a
    // count of 3 finds none.
    const SCase cases[] = {
        {0, 0, true, {-72, 1, -112}}, {0, 1, true, {-42, 1, -92}}, {0, 2, true, {-92, 1, -112}},
        {4, 0, true, {-66, 1, -112}}, {4, 1, true, {-46, 1, -92}}, {4, 2, true, {-86, 1, -112}},
        {4, 3, false, {}},
    };
    for (const SCase& c : cases) {
        float spot[3] = {};
        // The coordinates are compared only when a spot is found; otherwise the result alone
        // matters.
        EXPECT_EQ(FallbackSpot(c.row, c.taken, spot), c.found);
        if (c.found)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(spot[i], c.spot[i]) << c.row << " " << c.taken;
    }
}

TEST(InterMotionRules, HeadingsAndPartnerPlaces)
{
    // Cards 100893 and 100894 turn the sexes in opposite directions.
    EXPECT_EQ(HeadingFor(100893, 1, 7), 90);
    EXPECT_EQ(HeadingFor(100893, 0, 7), -90);
    EXPECT_EQ(HeadingFor(100894, 0, 7), 90);
    EXPECT_EQ(HeadingFor(100894, 1, 7), -90);
    EXPECT_EQ(HeadingFor(101182, 1, 7), 270);
    EXPECT_EQ(HeadingFor(101197, 1, 7), 0);
    // The snowball card has no fixed heading: the 7 passed in comes back.
    EXPECT_EQ(HeadingFor(101255, 1, 7), 7);
    // The result is the given x plus an offset by row: 10 + 42 for row 0.
    EXPECT_EQ(PartnerX(0, 10, 1), 52);
    EXPECT_EQ(PartnerX(5, 10, 0), 46);
    EXPECT_EQ(PartnerX(12, 10, 0), 12);
    // Rows 15 and 16 also go by sex: row 15 gives 10 - 28 = -18 for a man and 10 + 28 = 38 for a
    // woman, and row 16 swaps the signs with an offset of 40.
    EXPECT_EQ(PartnerX(15, 10, 1), -18);
    EXPECT_EQ(PartnerX(15, 10, 0), 38);
    EXPECT_EQ(PartnerX(16, 10, 1), 50);
    EXPECT_EQ(PartnerX(16, 10, 0), -30);
}

} // namespace intermotionrulestest
