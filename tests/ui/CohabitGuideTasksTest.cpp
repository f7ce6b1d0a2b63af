// The cohabit guide task table: its three rows and the follower rule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/CohabitGuideTasks.h"

TEST(CohabitGuideTasks, ThreeRowsExactly)
{
    const SCohabitGuideTask want[] = {
        {1, 0, "在爱的小屋中种植一盆小桃树", 100, -1, -1, 255, 255},
        {2, 0, "在爱的小屋中用浇水的方法培育1次任意植物", 150, -1, -1, 255, 255},
        {3, 0, "在爱的小屋中收获任意植物", 200, -1, -1, 255, 255},
    };
    // Stops the test on a wrong count, because the loop below uses the count to index the three
    // expected rows.
    ASSERT_EQ(kCohabitGuideTaskCount, 3);
    for (int row = 0; row < kCohabitGuideTaskCount; ++row) {
        const SCohabitGuideTask* t = GetCohabitGuideTask(row);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id, want[row].id);
        EXPECT_EQ(t->group, 0);
        EXPECT_STREQ(t->description, want[row].description);
        EXPECT_EQ(t->exp, want[row].exp);
        EXPECT_EQ(t->money, -1);
        EXPECT_EQ(t->item, -1);
        EXPECT_EQ(t->starPrize, 255);
        EXPECT_EQ(t->buttonState, 255);
    }
    // Rows are 0 to 2, and an index on either side gives null.
    EXPECT_EQ(GetCohabitGuideTask(-1), nullptr);
    EXPECT_EQ(GetCohabitGuideTask(3), nullptr);
}

TEST(CohabitGuideTasks, DescriptionsAreGbkBytes)
{
    // "在爱的小屋中收获任意植物" in code page 936.
    const unsigned char gbk[] = {0xd4, 0xda, 0xb0, 0xae, 0xb5, 0xc4, 0xd0, 0xa1, 0xce, 0xdd, 0xd6, 0xd0,
                                 0xca, 0xd5, 0xbb, 0xf1, 0xc8, 0xce, 0xd2, 0xe2, 0xd6, 0xb2, 0xce, 0xef};
    const char* text = GetCohabitGuideTask(2)->description;
    // Twelve characters at two bytes each make 24 bytes. The array has no terminator, so the
    // length is checked first and the bytes are then compared by size. This fails if the table's
    // text is compiled in another encoding.
    ASSERT_EQ(std::strlen(text), sizeof(gbk));
    EXPECT_EQ(std::memcmp(text, gbk, sizeof(gbk)), 0);
}

TEST(CohabitGuideTasks, FollowerOfEachGuideTask)
{
    // The task after guide task k is row k; the last task (3) has none.
    for (int id = 0; id <= 2; ++id) {
        // Id 0 belongs to no row, yet its follower is the first task. Row numbers start at 0 and
        // ids at 1, so the follower of id 2 is row 2 with id 3.
        const SCohabitGuideTask* next = FindNextCohabitGuideTask(id);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->id, id + 1);
    }
    EXPECT_EQ(FindNextCohabitGuideTask(3), nullptr);
    // A negative id is refused and not used as a row number.
    EXPECT_EQ(FindNextCohabitGuideTask(-1), nullptr);
}
