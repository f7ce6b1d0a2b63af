// The numbered picture-name lists filled at start-up.
#include <gtest/gtest.h>

#include <string>

#include "2DControl/layout/NumberedPicNames.h"

using namespace Ctl2D;

// Walks the five lists of eleven names, checks each entry through both the single-name and the
// whole-list lookup, and then checks that numbers outside the ranges give null.
TEST(NumberedPicNames, FiveListsOfElevenInTheirForms)
{
    // Each list's prefix and suffix around the entry number.
    const struct {
        const char* prefix;
        const char* suffix;
    } forms[kNumberedPicLists] = {{"N", ".an"}, {"", ".an"}, {"", ".an"}, {"", ".msk"}, {"T", ".an"}};
    int count = 0;
    for (int list = 1; list <= kNumberedPicLists; ++list) {
        for (int i = 1; i <= kNumberedPicNames; ++i) {
            // Lists and entries count from 1 but the arrays from 0: list 5, entry 11 uses forms[4]
            // and gives "T11.an".
            std::string want = std::string(forms[list - 1].prefix) + std::to_string(i) + forms[list - 1].suffix;
            // Must come first, since comparing a null pointer with a std::string is undefined.
            ASSERT_NE(GetNumberedPicName(list, i), nullptr);
            EXPECT_EQ(GetNumberedPicName(list, i), want) << list << " " << i;
            EXPECT_STREQ(GetNumberedPicList(list)[i - 1], want.c_str());
            ++count;
        }
    }
    EXPECT_EQ(count, 55);
    EXPECT_STREQ(GetNumberedPicName(1, 1), "N1.an");
    EXPECT_STREQ(GetNumberedPicName(4, 11), "11.msk");
    EXPECT_STREQ(GetNumberedPicName(5, 11), "T11.an");
    // Lists 2 and 3 hold the same names but are lists of their own.
    EXPECT_NE(GetNumberedPicList(2), GetNumberedPicList(3));
}

TEST(NumberedPicNames, OutOfRangeGivesNone)
{
    // Pairs of list and entry, just below and just above each range, and negative.
    const int bad[][2] = {{0, 1}, {6, 1}, {1, 0}, {1, 12}, {-1, 5}, {3, -1}};
    for (const auto& b : bad)
        EXPECT_EQ(GetNumberedPicName(b[0], b[1]), nullptr) << b[0] << " " << b[1];
    EXPECT_EQ(GetNumberedPicList(0), nullptr);
    EXPECT_EQ(GetNumberedPicList(6), nullptr);
}
