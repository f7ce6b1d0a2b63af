/*
 * Pins down the lookup tables that turn a worn item into the skeleton, mesh and motion files of a
 * child model, and the item lists that decide how wings and poses are treated. The lookups are
 * plain functions without shared fixture state, so the tests can run in any order. Row counts
 * guard the tables' size, while chosen rows and absent items check the contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "avatar/AvatarItemLists.h"
#include "avatar/ChildModelTables.h"

// The test of single rows reads just 34 entries, so a row lost or doubled elsewhere in the tables
// would show up here alone.
TEST(ChildModelTables, RowCounts)
{
    EXPECT_EQ(TailModelCount(), 14);
    EXPECT_EQ(WingModelCount(), 334);
    EXPECT_EQ(PateModelCount(), 12);
    EXPECT_EQ(UpperArmModelCount(), 86);
    EXPECT_EQ(avatar_items::SpecialWingItemCount(), 104);
}

// Wing rows depend on item and wearer together, and the numbers in the file names need not match
// the item: a man wearing 8448 gets the 008449 files, a woman wearing 8449 the 008448 ones. A row
// may also borrow, as 20003 does when it pairs its own mesh with the skeleton and motion of
// 008449.
TEST(ChildModelTables, RowsByItemAndWearer)
{
    enum Table { Tail, Wings, Pate, UpperArm };
    struct Case {
        Table table;
        int32_t item;
        // 1 is a man and 0 a woman. Just the wing lookup takes it; in the other rows it tells the
        // reader whose files are named.
        uint8_t sex;
        // A model without a motion has an empty string here, not null, and EXPECT_STREQ tells the
        // two apart.
        const char *hrc, *msh, *mot;
    };
    const Case cases[] = {
        {Tail, 25917, 0, "007003_woman_tail.hrc", "025917_woman_tail_g.msh", "025917_woman_tail.mot"},
        {Tail, 7006, 1, "007006_man_tail_g.hrc", "007006_man_tail_g.msh", "007006_man_tail_g.mot"},
        {Tail, 7002, 1, "007002_man_tail.hrc", "007002_man_tail_g.msh", "007002_man_tail.mot"},
        {Wings, 8448, 1, "008449_man_chibang_g.hrc", "008449_man_chibang_g.msh", "mchibang8449.mot"},
        {Wings, 8449, 0, "008448_woman_chibang_g.hrc", "008448_woman_chibang_g.msh", "wchibang8448.mot"},
        {Wings, 8483, 0, "008484_woman_chibang_g.hrc", "008484_woman_chibang_g.msh", ""},
        {Wings, 15452, 0, "015451_woman_chibang_g.hrc", "015451_woman_chibang_g.msh", "siyichibangdongzuo1_nv.mot"},
        {Wings, 20003, 0, "008449_man_chibang_g.hrc", "020003_woman_chibang_g.msh", "mchibang8449.mot"},
        {Wings, 28196, 1, "028196_man_chibang.hrc", "028196_man_chibang.msh", ""},
        {Wings, 28197, 0, "028197_woman_chibang.hrc", "028197_woman_chibang.msh", ""},
        {Wings, 21089, 1, "021089_man_chibang_g.hrc", "021089_man_chibang_g.msh", "021089_man_chibang.mot"},
        {Wings, 27904, 1, "027904_man_chibang_g.hrc", "027904_man_chibang_g.msh", "027904_man_chibang_g.mot"},
        {Wings, 28932, 1, "028932_man_chibang.hrc", "028932_man_chibang.msh", "028932_man_chibang.mot"},
        {Wings, 28345, 1, "028345_man_chibang.hrc", "028345_man_chibang.msh", "028345_man_chibang_daiji.mot"},
        {Wings, 28355, 1, "028355_man_chibang.hrc", "028355_man_chibang_g.msh", "feitan_daiji_m.mot"},
        {Wings, 28358, 0, "028358_woman_chibang.hrc", "028358_woman_chibang_g.msh", "feitan_daiji_w.mot"},
        {Wings, 28949, 0, "028949_woman_chibang_g.hrc", "028949_woman_chibang_g.msh", "feitan_daiji_w.mot"},
        {Wings, 23954, 1, "023954_man_chibang_g.hrc", "023954_man_chibang_g.msh", "021089_man_chibang.mot"},
        {Wings, 25924, 1, "025922_man_chibang_g.hrc", "025924_man_chibang_g.msh", "025924_man_chibang.mot"},
        {Wings, 27380, 1, "027381_woman_chibang_g.hrc", "027380_man_chibang_g.msh", "027381_woman_chibang.mot"},
        {Wings, 27693, 1, "027693_man_chibang_g.hrc", "027693_man_chibang_g.msh", "026843_man_chibang.mot"},
        {Wings, 27737, 1, "027737_man_chibang_g.hrc", "027737_man_chibang.msh", "027737_man_chibang.mot"},
        {Wings, 28198, 1, "028198_man_chibang.hrc", "028198_man_chibang.msh", "m_chibangdiaolan_daiji.mot"},
        {Wings, 29153, 0, "029153_woman_chibang_g.hrc", "029153_woman_chibang_g.msh", "028929_woman_chibang_g.mot"},
        {Wings, 15100, 1, "015100_man_chibang_g.hrc", "015100_man_chibang_g.msh", "015100.mot"},
        {Pate, 7354, 0, "007354_woman_pate_g.hrc", "007354_woman_pate_g.msh", "007354_woman_pate_g.mot"},
        {Pate, 7355, 1, "007355_man_pate_g.hrc", "007355_man_pate_g.msh", "007355_man_pate_g.mot"},
        {UpperArm, 7288, 1, "007288_man_uparm_g.hrc", "007288_man_uparm_g.msh", "m_lv01feishu_daiji.mot"},
        {UpperArm, 7267, 0, "007267_woman_uparm_g.hrc", "007267_woman_uparm_g.msh", "w_lv05feishu_daiji.mot"},
        {UpperArm, 7292, 0, "007292_woman_uparm_g.hrc", "007292_woman_uparm_g.msh", "007292_woman_uparm_g.mot"},
        {UpperArm, 7293, 1, "007293_man_uparm_g.hrc", "007293_man_uparm_g.msh", "007293_man_uparm_g.mot"},
        {UpperArm, 28914, 1, "028914_man_uparm.hrc", "028914_man_uparm_g.msh", "m_lv01jiangshi_daiji.mot"},
        {UpperArm, 28923, 0, "028923_woman_uparm_g.hrc", "028923_woman_uparm_g.msh", "w_lv05jiangshi_daiji.mot"},
        {UpperArm, 28911, 0, "028911_woman_uparm_g.hrc", "028911_woman_uparm_g.msh", "woman_uparm.mot"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so names found for one row cannot pass for those of the next.
        ChildModelFiles f;
        bool found = false;
        switch (c.table) {
        case Tail: found = FindTailModel(c.item, f); break;
        case Wings: found = FindWingModel(c.item, c.sex, f); break;
        case Pate: found = FindPateModel(c.item, f); break;
        case UpperArm: found = FindUpperArmModel(c.item, f); break;
        }
        // Stops the test at a missing row, because the names in f mean nothing when the lookup
        // fails. The item is printed to tell which row it was.
        ASSERT_TRUE(found) << c.item;
        EXPECT_STREQ(f.skeleton, c.hrc) << c.item;
        EXPECT_STREQ(f.mesh, c.msh) << c.item;
        EXPECT_STREQ(f.motion, c.mot) << c.item;
    }
}

// A missing row is reported by the return value, which is why one f can serve all the lookups
// here.
TEST(ChildModelTables, ItemsWithoutRowsAndTailKinds)
{
    ChildModelFiles f;
    // The same item has a row for a woman, so the wearer must take part in the match.
    EXPECT_FALSE(FindWingModel(20003, 1, f)); // a man wearing 20003
    EXPECT_FALSE(FindWingModel(23548, 1, f));
    EXPECT_FALSE(FindTailModel(7010, f));
    EXPECT_FALSE(FindPateModel(7356, f));
    EXPECT_FALSE(FindUpperArmModel(7290, f));
    // Tails come in kinds 1 and 2, and an item that is no tail gives 0. Neighbouring ids can
    // differ: 7006 is kind 2 and 7007 kind 1.
    EXPECT_EQ(TailKind(7006), 2);
    EXPECT_EQ(TailKind(7007), 1);
    EXPECT_EQ(TailKind(25917), 1);
    EXPECT_EQ(TailKind(31348), 2);
    EXPECT_EQ(TailKind(1), 0);
}

TEST(AvatarItemLists, PoseFlagSetsAndWingsLists)
{
    struct Case {
        int32_t item;
        int flag;
    };
    for (const Case& c : std::initializer_list<Case>{{17697, 0}, {21744, 1}, {22965, 2}, {23877, 3}, {31352, 3},
                                                     {28355, 4}, {28947, 5}, {29157, 6}, {29974, 7}, {28346, 8},
                                                     {28476, 9}, {28477, 10}, {27738, 11}, {23983, 12}, {26393, 13},
                                                     {25247, 14}, {25250, 15}, {27030, 16}, {910101, 17},
                                                     {26208, 18}, {23268, 19}, {23315, 20}}) {
        // Each item is tried against the whole range of flags and must set its own and no other.
        // For 28355 that means true at flag 4 and false everywhere else, so an item listed under
        // two flags fails.
        for (int flag = 0; flag < avatar_items::kPoseFlags; ++flag)
            EXPECT_EQ(avatar_items::SetsPoseFlag(flag, c.item), flag == c.flag) << c.item << " flag " << flag;
    }
    EXPECT_FALSE(avatar_items::SetsPoseFlag(3, 23548));
    // The second argument can change the answer for the same item. With false, 28355 stays a part
    // mesh and is not forced to be a child; with true it becomes a child. 23955 is a child even
    // with false.
    EXPECT_TRUE(avatar_items::AlwaysWingsChild(23955, false));
    EXPECT_FALSE(avatar_items::AlwaysWingsChild(28355, false));
    EXPECT_TRUE(avatar_items::AlwaysWingsChild(28355, true));
    EXPECT_TRUE(avatar_items::StaysPartMesh(28355, false));
    EXPECT_FALSE(avatar_items::StaysPartMesh(27910, false));
    EXPECT_TRUE(avatar_items::StaysPartMesh(27910, true));
    EXPECT_TRUE(avatar_items::IsUpperArmItem(28959));
    EXPECT_TRUE(avatar_items::IsSpecialWingItem(18197));
    // This item has a row in the wing table for a woman, so having a wing model does not make an
    // item special. It differs from the special 18197 in its first digit alone.
    EXPECT_FALSE(avatar_items::IsSpecialWingItem(28197));
}
