// Title bytes into entries of the puzzle title table, levels from the puzzle count, and the
// shared list map's life.
#include <gtest/gtest.h>

#include <string>

#include "ui/IconTableLookup.h"
#include "ui/SharedListMap.h"

TEST(IconTableLookup, TitleBytes)
{
    struct Case {
        int byte;
        const char* name; // null: no title
    };
    // 180 and 184 find a title while their neighbours 179 and 185 find none, so the cases hold
    // both ends of the title range.
    const Case cases[] = {
        {0, nullptr}, {1, nullptr}, {179, nullptr}, {180, "不显示"}, {184, "拼图达人"},
        {185, nullptr}, {199, nullptr}, {200, nullptr}, {255, nullptr},
    };
    // The entry depends on the byte here, not on the table number: both tables must agree, unlike
    // GetLevel and GetRows below.
    for (int32_t table : {CIconTableLookup::kPuzzleTitleTable, CIconTableLookup::kAnyTable}) {
        for (const Case& c : cases) {
            STitleHolder player;
            player.titleByte = static_cast<uint8_t>(c.byte);
            const STitleHolder* p = &player;
            CIconTableLookup lookup(p, table);
            const STitleEntry* e = lookup.GetEntry();
            if (c.name) {
                ASSERT_NE(e, nullptr) << c.byte;
                EXPECT_STREQ(e->name, c.name) << c.byte;
            } else {
                EXPECT_EQ(e, nullptr) << c.byte;
            }
        }
    }
    // A missing holder gives no entry.
    const STitleHolder* none = nullptr;
    EXPECT_EQ(CIconTableLookup(none, CIconTableLookup::kPuzzleTitleTable).GetEntry(), nullptr);
}

TEST(IconTableLookup, LevelsFromTheCount)
{
    // The counts sit on the steps: 4 is still level 1 and 5 is level 2, 299 is level 4 and 300 is
    // level 5. Zero puzzles give level 1, and 100000 stays at level 5.
    const std::pair<uint32_t, int> cases[] = {{0, 1}, {4, 1}, {5, 2}, {30, 3}, {299, 4}, {300, 5}, {100000, 5}};
    for (const auto& [count, level] : cases) {
        STitleHolder player;
        player.puzzleCount = count;
        const STitleHolder* p = &player;
        EXPECT_EQ(CIconTableLookup(p, CIconTableLookup::kPuzzleTitleTable).GetLevel(), level) << count;
        EXPECT_EQ(CIconTableLookup(p, CIconTableLookup::kAnyTable).GetLevel(), 0);
        EXPECT_EQ(CIconTableLookup(p, CIconTableLookup::kAnyTable).GetRows(), nullptr);
    }
    STitleHolder player;
    const STitleHolder* p = &player;
    const STitleEntry* rows = CIconTableLookup(p, CIconTableLookup::kPuzzleTitleTable).GetRows();
    ASSERT_NE(rows, nullptr);
    // Row index is level minus one: row 2 asks for the 30 puzzles that give level 3.
    EXPECT_STREQ(rows[2].description, "成功兑换30个拼图");
    EXPECT_EQ(rows[5].threshold, -1);
}

TEST(SharedListMap, OwnsItsEntriesAndTheSlot)
{
    struct CEntry : ISharedListEntry {
        explicit CEntry(int* gone) : gone(gone) {}
        ~CEntry() override { ++*gone; }
        // Points at a counter outside the map's block, so it can be read after the entries are
        // destroyed.
        int* gone;
    };
    int gone = 0;
    {
        CSharedListMap map;
        EXPECT_EQ(CSharedListMap::Get(), &map);
        EXPECT_GE(map.BucketCount(), CSharedListMap::kBucketCount);
        map.Add(7, std::make_unique<CEntry>(&gone));
        // A second entry under key 7 joins the first instead of replacing it.
        map.Add(7, std::make_unique<CEntry>(&gone));
        EXPECT_EQ(map.Count(7), 2u);
        EXPECT_EQ(map.Count(8), 0u);
    }
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(CSharedListMap::Get(), nullptr);
}
