// The baby rules: the experience table and the bar, the stamina words, the bubble's lines, the
// next baby's record, the requests' bytes (written out by hand) and the answers' texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/baby/BabyRules.h"
#include "net/Msg.h"

namespace babyrulestest {

using Bytes = std::vector<uint8_t>;
namespace br = babyrules;

Bytes Body(const CMsg& m) { return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()); }
// Null becomes a visible word, so a missing text can be compared and printed, and differs from an
// empty one; std::string must not be built from null.
std::string Str(const char* text) { return text ? text : "<none>"; }

// The values rise by 18 a level up to 9, by 30 from 10 to 19, by 48 from 20 to 23 and by 60 from
// 24 to 49. Level 3 is 30 + 2 x 18 = 66. Levels outside 1 to 49 need 0.
TEST(BabyRules, ExperienceTableAtEachBandsEdges)
{
    const std::pair<int, int> cases[] = {{0, 0},     {1, 30},    {3, 66},    {9, 174},   {10, 204},  {19, 474},
                                         {20, 522},  {23, 666},  {24, 720},  {25, 780},  {49, 2220}, {50, 0},
                                         {-1, 0}};
    for (const auto& [level, need] : cases)
        EXPECT_EQ(br::ExperienceNeeded(level), need) << level;
}

TEST(BabyRules, ExperienceBarIsTruncatedAndClamped)
{
    struct SCase {
        int level, experience, percent;
    };
    // At level 3, 65 of 66 is 98.48 and is cut to 98, while 87 of 66 is held at 100. Levels 0, 50
    // and 255 have a need of 0, which must give 0 percent and not a division by zero; 255 can
    // arrive, since the level is one byte in the list.
    const SCase cases[] = {{3, 87, 100}, {3, 33, 50}, {3, 65, 98}, {0, 50, 0}, {50, 10, 0}, {255, 10, 0}, {25, 0, 0}, {49, 2220, 100}};
    for (const SCase& c : cases)
        EXPECT_EQ(br::ExperiencePercent(c.level, c.experience), c.percent) << c.level << " " << c.experience;
}

TEST(BabyRules, StaminaWordsAtTheirThresholds)
{
    // Only 0 is the faint state; the other words cover 1 to 40, 41 to 90 and 91 upwards.
    const std::pair<int, const char*> cases[] = {{0, "昏迷中"},    {1, "很疲劳"},    {40, "很疲劳"},
                                                 {41, "神清气爽"}, {90, "神清气爽"}, {91, "精力旺盛"}, {100, "精力旺盛"}};
    for (const auto& [stamina, word] : cases)
        EXPECT_EQ(Str(br::StaminaWord(stamina)), word) << stamina;
}

TEST(BabyRules, SpeechLinesForStaminaAndCharmPairs)
{
    struct SCase {
        int stamina, charm;
        const char* staminaLine;
        const char* charmLine; // null: the stamina line stays
    };
    // The tired line ends at 39, one below the tired word, which still holds at 40. Charm below 30
    // is cross and 30 to 70 is content. Above 70 the bright line also needs stamina above 70: 71
    // and 71 give it, while 70 and 71 give null.
    const SCase cases[] = {
        {39, 50, "我好累啊！", "心情不错，带我去跳舞吧~"},
        {40, 29, "舞技不错继续加油~", "别惹我，我不爽了！"},
        {90, 30, "舞技不错继续加油~", "心情不错，带我去跳舞吧~"},
        {91, 70, "我是超人，体力充沛～", "心情不错，带我去跳舞吧~"},
        {71, 71, "舞技不错继续加油~", "光彩照人,魅力四射"},
        {70, 71, "舞技不错继续加油~", nullptr},
        {10, 100, "我好累啊！", nullptr},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Str(br::StaminaLine(c.stamina)), c.staminaLine) << c.stamina;
        EXPECT_EQ(Str(br::CharmLine(c.stamina, c.charm)), Str(c.charmLine)) << c.stamina << " " << c.charm;
    }
    EXPECT_EQ(Str(br::kCharmRule), "携带宝宝游戏胜利增加1点宝宝魅力值，游戏失败扣除1点宝宝魅力值");
}

TEST(BabyRules, NextBabySlotFollowsTheBornCount)
{
    // The born count is itself the index of the next record, and with two born there is none, so
    // the result is -1 and must not be used as an index.
    EXPECT_EQ(br::NextBabySlot(0), 0);
    EXPECT_EQ(br::NextBabySlot(1), 1);
    EXPECT_EQ(br::NextBabySlot(2), -1);
    EXPECT_EQ(br::BabySound(1100000), 330);
    EXPECT_EQ(br::BabySound(1100001), 329);
}

TEST(BabyRules, RequestsBytesByHand)
{
    struct SCase {
        CMsg msg;
        uint16_t id;
        Bytes body;
    };
    // Numbers go low byte first, which 0x01020304 shows as 4, 3, 2, 1, and -1 fills all four bytes
    // with 0xFF. A name is a two-byte length and its letters.
    const SCase cases[] = {
        {br::InfoRequest(), 11500, {}},
        {br::BreedRequest(1120001), 11502, {0x01, 0x17, 0x11, 0x00}},
        {br::NameRequest(7, "dou"), 11504, {7, 0, 0, 0, 3, 0, 'd', 'o', 'u'}},
        {br::StateRequest(), 11506, {}},
        {br::CarryRequest(0x01020304), 11508, {4, 3, 2, 1}},
        {br::LeaveRequest(-1), 11510, {0xFF, 0xFF, 0xFF, 0xFF}},
        {br::ItemsRequest(), 11512, {}},
        {br::UseItemRequest(1120005, 9), 11514, {0x05, 0x17, 0x11, 0x00, 9, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.msg.GetID(), c.id);
        EXPECT_EQ(Body(c.msg), c.body) << c.id;
    }
    // These are the flags the dialog passes along when sending: 1 with its usual requests, 0 with
    // the information request that follows a successful naming.
    EXPECT_EQ(br::kSendFlag, 1);
    EXPECT_EQ(br::kSendFlagAfterNaming, 0);
}

TEST(BabyRules, ResultCodeTables)
{
    struct SCase {
        uint16_t answer;
        int32_t result;
        const char* text;
    };
    // A code has meaning only together with its answer: 4 is a different text for 11503, 11505,
    // 11509 and 11515. Success, codes past a table's end, negative codes and answers without a
    // table, such as 11507, give null, on which the dialog shows no notice from the table.
    const SCase cases[] = {
        {11503, 0, nullptr},
        {11503, 1, "对不起，宝宝的培育值已满"},
        {11503, 2, "对不起，宝宝当天的培育值已满"},
        {11503, 3, "对不起，您没有该道具"},
        {11503, 4, "对不起，宝宝信息错误"},
        {11503, 5, nullptr},
        {11505, 1, "对不起，该宝宝已被领养"},
        {11505, 2, "对不起，该宝宝名称已存在"},
        {11505, 3, "对不起，存在非法字符"},
        {11505, 4, "对不起，您输入的宝宝名称长度有误"},
        {11509, 1, "对不起，该宝宝已被您的同居室友携带"},
        {11509, 2, "对不起，该宝宝不存在"},
        {11509, 3, "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸"},
        {11509, 4, "对不起，您的宠物正在探险，无法携带宝宝"},
        {11511, 1, "对不起，该宝宝已经被您的同居室友携带，无法进行操作"},
        {11511, 2, nullptr},
        {11515, 1, "对不起，宝宝信息错误"},
        {11515, 2, "对不起，该宝宝的体力值已满"},
        {11515, 3, "对不起，您没有该道具"},
        {11515, 4, "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸"},
        {11515, 5, "对不起，您的宝宝不处于昏迷状态，无法使用神奇大力丸"},
        {11515, 6, "对不起，无法对您未携带的宝宝使用道具"},
        {11515, 7, nullptr},
        {11515, -1, nullptr},
        {11507, 1, nullptr},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Str(br::ResultText(c.answer, c.result)), Str(c.text)) << c.answer << " " << c.result;
}

TEST(BabyRules, UsedItemTexts)
{
    struct SCase {
        int32_t item;
        uint8_t flag;
        const char* text;
    };
    // The flag changes the text of 1120005 only among these cases: 0 is the recovery of 20 points
    // and 1 the upset stomach, while 1120004 keeps its recovery text with flag 1. The breeding
    // item 1120001 has no text here.
    const SCase cases[] = {
        {1120000, 0, "恭喜您，宝宝已经精力充沛了"}, {1120003, 0, "宝宝体力值回复了50点"},
        {1120004, 1, "宝宝体力值回复至100点"},     {1120005, 0, "宝宝体力值回复了20点"},
        {1120005, 1, "宝宝吃坏肚子了，体力值减少了"}, {1120001, 0, nullptr},
        {1120006, 0, nullptr},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Str(br::UsedItemText(c.item, c.flag)), Str(c.text)) << c.item << " " << int(c.flag);
    EXPECT_EQ(Str(br::kTiredText), "您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
}

} // namespace babyrulestest
