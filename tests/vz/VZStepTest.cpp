// The step record: finishing moves from digits, table rows, comparisons, the words the judge
// script reads, and rows that would run past the record.
#include <gtest/gtest.h>

#include <cstring>

#include "state/vz/mode/VZStep.h"

namespace vz_step_test {

VZStepInfo Info(int32_t id, int32_t keyCount, const char* digits, const char* motion, const char* second)
{
    VZStepInfo info{};
    info.stepId = id;
    info.keyCount = keyCount;
    std::strncpy(info.keys, digits, sizeof info.keys - 1);
    std::strncpy(info.motionName, motion, sizeof info.motionName - 1);
    std::strncpy(info.secondName, second, sizeof info.secondName - 1);
    info.layout = 4;
    return info;
}

TEST(VZStep, FinishingMoveFromDigitsAndBack)
{
    VZStep s;
    s.stepId = 77;
    s.Clear();
    EXPECT_EQ(s.stepId, 77); // Clear keeps the id
    EXPECT_EQ(s.spare, -1);
    s.times[0] = 5;
    s.reverseMask = 3;
    s.SetFromDigits("2468", 0);
    EXPECT_EQ(s.count, 4u);
    EXPECT_EQ(s.keys[0], 2);
    EXPECT_EQ(s.keys[3], 8);
    EXPECT_STREQ(s.motionName, "FinishModeDance");
    EXPECT_STREQ(s.secondName, "windmill");
    EXPECT_EQ(s.stepId, -3);
    EXPECT_EQ(s.times[0], 5u); // times and masks are left
    EXPECT_EQ(s.reverseMask, 3u);
    EXPECT_EQ(s.ToDigits(), "2468");
    EXPECT_TRUE(s.EqualsDigits("2468"));
    EXPECT_FALSE(s.EqualsDigits("24682")); // only the length differs
    EXPECT_FALSE(s.EqualsDigits("246"));
    EXPECT_FALSE(s.EqualsDigits("2469"));
    s.SetFromDigits("12346789", 2);
    EXPECT_EQ(s.stepId, -5);
    EXPECT_EQ(s.ToDigits(), "12346789");
}

TEST(VZStep, DigitTextsPastTwentyTwoKeysAreCut)
{
    VZStep s;
    s.Clear();
    const std::string long30(30, '6');
    s.SetFromDigits(long30.c_str(), 1);
    EXPECT_EQ(s.count, 22u);
    EXPECT_EQ(s.stepId, -4);
    EXPECT_EQ(s.ToDigits(), std::string(22, '6'));
    EXPECT_FALSE(s.EqualsDigits(long30.c_str()));

    VZStep t;
    t.SetFromInfo(Info(9, 40, long30.c_str(), "m", "n"));
    EXPECT_EQ(t.count, 22u);
    EXPECT_EQ(t.keys[21], 6);
    t.SetFromInfo(Info(9, -1, "2", "m", "n"));
    EXPECT_EQ(t.count, 0u);
}

TEST(VZStep, FromATableRow)
{
    VZStep s;
    s.Clear();
    s.spare = 12;
    s.times[3] = 9;
    s.matched = 1;
    s.petMask = s.hardPetMask = s.reverseMask = 7;
    s.SetFromInfo(Info(41, 3, "826", "dance01", "pose"));
    EXPECT_EQ(s.count, 3u);
    EXPECT_EQ(s.keys[0], 8);
    EXPECT_EQ(s.keys[2], 6);
    EXPECT_EQ(s.stepId, 41);
    EXPECT_EQ(s.spare, 12); // not touched
    EXPECT_EQ(s.times[3], 0u);
    EXPECT_EQ(s.matched, 0);
    EXPECT_EQ(s.petMask | s.hardPetMask | s.reverseMask, 0u);
    EXPECT_STREQ(s.motionName, "dance01");
    EXPECT_STREQ(s.secondName, "pose");
    // A key that is not a digit keeps the low byte of its difference, as stored rows give it.
    s.SetFromInfo(Info(1, 2, "2", "a", "b"));
    EXPECT_EQ(s.keys[1], 0xD0);
}

TEST(VZStep, LongNamesAreCutOnACharacterBoundary)
{
    // 78 single bytes and a double-byte character at 78..79: the character does not fit whole.
    std::string name(78, 'a');
    name += "\xB0\xA1";
    name += "tail";
    VZStep s;
    s.SetFromInfo(Info(1, 1, "2", name.c_str(), std::string(79, 'b').c_str()));
    EXPECT_EQ(std::strlen(s.motionName), 78u);
    EXPECT_EQ(std::string(s.secondName), std::string(79, 'b'));
    // 80 plain bytes keep 79 and the terminator.
    s.SetFromInfo(Info(1, 1, "2", std::string(80, 'c').c_str(), "x"));
    EXPECT_EQ(std::strlen(s.motionName), 79u);
}

TEST(VZStep, TheScriptSeesOnlyTheKeysThatCount)
{
    VZStep s;
    s.Clear();
    s.SetFromDigits("8642", 0);
    s.count = 2; // the last two are left over from earlier typing
    s.stepId = 1234;
    int32_t words[CJudgeScript::kSequenceWords];
    s.ToWords(words);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(words[1], 8);
    EXPECT_EQ(words[2], 6);
    EXPECT_EQ(words[3], 0);
    EXPECT_EQ(words[4], 0);
    EXPECT_EQ(words[85], 1234);
    EXPECT_EQ(words[86], -1);
}

TEST(VZStepInfo, ShortRowsAreZeroFilled)
{
    uint8_t row[12];
    const int32_t words[3] = {5, 2, 0x3636};
    std::memcpy(row, words, sizeof row);
    VZStepInfo info;
    std::memset(&info, 0xEE, sizeof info);
    info.FromRow(row, sizeof row);
    EXPECT_EQ(info.stepId, 5);
    EXPECT_EQ(info.keyCount, 2);
    EXPECT_STREQ(info.keys, "66");
    EXPECT_EQ(info.layout, 0);
    EXPECT_EQ(info.further[811], 0);
    info.FromRow(nullptr, 100);
    EXPECT_EQ(info.stepId, 0);
}

} // namespace vz_step_test
