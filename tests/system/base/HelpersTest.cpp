/*
 * Checks small containers and constant tables at the places where they are easiest to break. The
 * bit array and the id pool are tried at their word and capacity limits, and the power-of-two
 * helper at exact powers. The prize and attachment tables register themselves as the current
 * instance when built, and their rows are compared with known entries, counts and order.
 */
#include <gtest/gtest.h>

#include <set>

#include "system/base/BitArray.h"
#include "system/base/IdPool.h"
#include "system/files/ItemEffectAttachTable.h"
#include "system/base/PowerOfTwo.h"
#include "system/files/PrizeItemTable.h"

TEST(BitArray, InlineAndAllocatedWords)
{
    // 20 bits fit in one 32-bit word kept inside the object; 40 bits need two words, which are
    // allocated.
    CBitArray small(20);
    EXPECT_TRUE(small.IsInline());
    EXPECT_EQ(small.GetWordCount(), 1u);
    CBitArray large(40);
    EXPECT_FALSE(large.IsInline());
    EXPECT_EQ(large.GetWordCount(), 2u);
    // Bits 31 and 32 lie on either side of the word boundary, and 39 is the last valid bit.
    for (uint32_t b : {0u, 31u, 32u, 39u}) {
        EXPECT_FALSE(large.Test(b));
        large[b] = true;
        EXPECT_TRUE(large[b]);
    }
    large[31] = false;
    EXPECT_FALSE(large.Test(31));
    EXPECT_TRUE(large.Test(32));
    large[40] = true; // outside: ignored
    EXPECT_FALSE(large.Test(40));
    EXPECT_FALSE(small.Test(1000));
    CBitArray none(0);
    EXPECT_FALSE(none.Test(0));
}

TEST(IdPool, LowestFreeIdFirst)
{
    CIdPool pool;
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Allocate(), 0u);
    EXPECT_EQ(pool.Allocate(), 1u);
    EXPECT_EQ(pool.Allocate(), 2u);
    // With 0 and 2 still in use, the gap at 1 is filled before 3 is handed out. GetLastId then
    // reports 1, the latest id given, not the highest.
    pool.Release(1);
    EXPECT_EQ(pool.FirstFree(), 1u);
    EXPECT_EQ(pool.Allocate(), 1u);
    EXPECT_EQ(pool.GetUsedCount(), 3u);
    EXPECT_EQ(pool.GetLastId(), 1u);
    pool.Release(0);
    EXPECT_EQ(pool.FirstUsed(), 1u);
    pool.Release(1);
    pool.Release(2);
    EXPECT_TRUE(pool.IsEmpty());
    pool.Release(5000); // never handed out: nothing
    CIdPool full;
    for (uint32_t i = 0; i < CIdPool::kCapacity; ++i)
        ASSERT_EQ(full.Allocate(), i);
    // A full pool answers with kNone and does not grow.
    EXPECT_EQ(full.Allocate(), CIdPool::kNone);
}

TEST(PowerOfTwo, StrictlyBelow)
{
    // An exact power gives the one below it, so 1024 gives 512. 0 and 1 have no smaller power and
    // both give 1.
    const uint32_t cases[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {8, 4}, {9, 8},
                                 {1024, 512}, {1025, 1024}, {0xFFFFFFFFu, 0x80000000u}};
    for (auto& c : cases)
        EXPECT_EQ(PrevPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(PrizeItemTable, ListsByGender)
{
    CPrizeItemTable table;
    EXPECT_EQ(CPrizeItemTable::Get(), &table);
    const auto& men = table.GetMenList();
    const auto& women = table.GetWomenList();
    ASSERT_EQ(men.size(), 26u);
    ASSERT_EQ(women.size(), 26u);
    int menOwn = 0, womenOwn = 0;
    // Each list has 16 prizes marked for its own gender, which leaves ten with another mark: 16 +
    // 10 = 26.
    for (const SPrizeItem& p : men)
        menOwn += p.gender == 1;
    for (const SPrizeItem& p : women)
        womenOwn += p.gender == 0;
    EXPECT_EQ(menOwn, 16);
    EXPECT_EQ(womenOwn, 16);
    // Table order: 1 to 4, 7 to 10, 13 to 20, 5, 6, 11, 12, 21 to 42; each list keeps it.
    const SPrizeItem* all = CPrizeItemTable::GetConstantTable();
    const int order[] = {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 5, 6, 11, 12, 21};
    for (size_t i = 0; i < sizeof(order) / sizeof(order[0]); ++i)
        EXPECT_EQ(all[i].prize, order[i]) << i;
    EXPECT_EQ(men.front().itemId, 14046u);
    // Prizes 1 to 4 and 7 to 10 fill the men's places 0 to 7, and 13 to 20 belong to the women, so
    // 5 comes next.
    EXPECT_EQ(men[8].prize, 5);
    EXPECT_EQ(women.front().prize, 13);
    EXPECT_EQ(women.front().itemId, 14068u);
    EXPECT_EQ(men.back().itemId, 101189u);
    for (int i = 0; i < CPrizeItemTable::kPrizeCount; ++i) {
        const SPrizeItem& p = all[i];
        // A prize is counted either in pieces or in days, and the field that does not apply holds
        // -1.
        const bool quantity = p.prize == 6 || p.prize == 21 || p.prize == 41 || p.prize == 42;
        EXPECT_EQ(p.days == -1, quantity) << int(p.prize);
        EXPECT_EQ(p.quantity == -1, !quantity) << int(p.prize);
        if (!quantity)
            EXPECT_TRUE(p.days == 3 || p.days == 7 || p.days == 14 || p.days == 30);
    }
    EXPECT_EQ(all[17].quantity, 5);  // prize 6
    EXPECT_EQ(all[20].quantity, 10); // prize 21
    // Addresses are compared: GetListFor hands out the table's own lists, not copies.
    EXPECT_EQ(&table.GetListFor(true), &women);
    EXPECT_EQ(&table.GetListFor(false), &men);
}

TEST(ItemEffectAttachTable, TwoItems)
{
    CItemEffectAttachTable table;
    EXPECT_EQ(CItemEffectAttachTable::Get(), &table);
    EXPECT_EQ(table.GetItemCount(), 2u);
    const auto* a = table.Find(300000);
    // The list is read through this pointer below, so a null must stop the test here.
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->size(), 4u);
    EXPECT_EQ((*a)[0].effectId, 21);
    EXPECT_EQ((*a)[0].bone, "Bip01_R_UpperArm");
    EXPECT_FLOAT_EQ((*a)[0].offset[0], -1);
    EXPECT_FLOAT_EQ((*a)[0].offset[1], 1);
    EXPECT_FLOAT_EQ((*a)[0].rotation[2], 45);
    EXPECT_FLOAT_EQ((*a)[0].scale[1], 10);
    EXPECT_EQ((*a)[3].bone, "Bip01_L_Calf");
    const auto* b = table.Find(300001);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->size(), 6u);
    EXPECT_EQ((*b)[2].effectId, 5);
    EXPECT_EQ((*b)[2].bone, "Bip01");
    EXPECT_FLOAT_EQ((*b)[2].rotation[0], 90);
    EXPECT_FLOAT_EQ((*b)[2].scale[2], 20);
    EXPECT_EQ((*b)[5].effectId, 75);
    EXPECT_EQ(table.Find(300002), nullptr);
}
