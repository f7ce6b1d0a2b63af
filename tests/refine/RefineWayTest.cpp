// The refinement window's decisions: stone slots and what the player can afford, the three
// ways of computing the percentage, the multiplier, the protective stone, the confirmation
// texts, the refine request (bytes by hand) and the local deduction after a result.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "dialog/refine/RefineBook.h"
#include "dialog/refine/RefineWay.h"
#include "net/Msg.h"
#include "RefineMsgs.h"

namespace refinewaytest {

// Tests the window's decisions without a window. The book holds the owned amounts, filled by a
// real material list message, and the way object works on that same book: it reads it for notices
// and checks and takes from it after a result. A test usually sets the amounts, opens a recipe,
// steps slots or stones, and then compares texts, levels and percentages. Slot levels are 0 for
// empty and 1, 2 and 3 for low, mid and high stones, which the book keeps as kinds 20, 21 and 22.
class RefineWayFixture : public ::testing::Test {
protected:
    // A second call sets the listed kinds anew and does not add to them; the deduction cases count
    // on this to start from 40 each time.
    void Own(std::initializer_list<std::pair<uint8_t, uint8_t>> pairs)
    {
        CMsg msg = refinetest::MaterialList(0, pairs);
        book.ApplyMaterialList(&msg, 1);
    }
    // Must stay above way, which is built from it: members are constructed in the order they are
    // declared.
    CRefineBook book;
    CRefineWay way{book};
};

// The slots are empty at both ends, yet opening gives 45 and stepping back gives 44. 0.45f lies
// just below 0.45, so the result depends on how each path computes it; making them agree would
// break this test.
TEST_F(RefineWayFixture, OpeningAt45AndAStoneAddedAndRemovedShows44)
{
    Own({{20, 1}});
    way.Open(32, 0); // base 0.45 in single precision
    EXPECT_EQ(way.m_percent, 45);
    EXPECT_EQ(way.OpeningText(), "目前爱心弹头（红）合成成功率为45%,使用界面下方炼金石可提高合成成功率");
    EXPECT_EQ(way.StepSlot(0, true), "");
    EXPECT_EQ(way.m_slotLevel[0], 1);
    EXPECT_EQ(way.m_percent, 53); // 0.45f x 1.2 rounds to the float below 0.54
    EXPECT_EQ(way.StepSlot(0, false), "");
    EXPECT_EQ(way.m_slotLevel[0], 0);
    EXPECT_EQ(way.m_percent, 44);
}

// 17717 and 17376 add five points (100 to 105, 45 to 50), 17718 adds none. Only the shown value is
// capped; m_percent keeps 105.
TEST_F(RefineWayFixture, LuckyPropAddsFiveAndTheShownValueStopsAt99)
{
    Own({{22, 2}});
    way.Open(48, 17717); // base 1
    EXPECT_EQ(way.m_percent, 105);
    EXPECT_EQ(way.ShownPercent(), 99);
    way.Open(32, 17376);
    EXPECT_EQ(way.m_percent, 50);
    way.Open(32, 17718);
    EXPECT_EQ(way.m_percent, 45);
}

// Slot indexes start at 0, so 4 is the fifth slot. It takes high stones only, and a refused step
// in either direction changes neither level nor percentage.
TEST_F(RefineWayFixture, SlotFiveWithoutAHighStoneStaysEmptyWithItsNotice)
{
    Own({{20, 5}, {21, 5}});
    EXPECT_EQ(way.StepSlot(4, true), "您的高级炼金石不够，请到炼金手册购买");
    EXPECT_EQ(way.m_slotLevel[4], 0);
    way.Open(30, 0);
    const int before = way.m_percent;
    EXPECT_EQ(way.StepSlot(4, false), "您的高级炼金石不够，请到炼金手册购买");
    EXPECT_EQ(way.m_percent, before);
    // The third slot goes straight to mid, although low stones are owned too.
    EXPECT_EQ(way.StepSlot(2, true), "");
    EXPECT_EQ(way.m_slotLevel[2], 2);
}

TEST_F(RefineWayFixture, SlotThreeSkipsTheMidStonesHeldByTheFirstTwo)
{
    Own({{21, 2}, {22, 1}});
    way.Open(30, 0);
    // Slots 1 and 2: no low stone, so straight to mid.
    EXPECT_EQ(way.StepSlot(0, true), "");
    EXPECT_EQ(way.StepSlot(1, true), "");
    EXPECT_EQ(way.m_slotLevel[0], 2);
    EXPECT_EQ(way.m_slotLevel[1], 2);
    EXPECT_EQ(way.StepSlot(2, true), "");
    EXPECT_EQ(way.m_slotLevel[2], 3);
    // The counts cover the stones now in slots: two mid in the first two and one high in the
    // third, which is all that is owned.
    EXPECT_EQ(way.m_midCount, 2);
    EXPECT_EQ(way.m_highCount, 1);
    // Nothing left for slot 4.
    EXPECT_EQ(way.StepSlot(3, true), "您的中级炼金石不够，请到炼金手册购买");
    // Left from high in slot 3: mid is taken, so back to empty.
    EXPECT_EQ(way.StepSlot(2, false), "");
    EXPECT_EQ(way.m_slotLevel[2], 0);
}

// With plenty of stones the first slot goes round all four levels either way. The fourth starts at
// mid, and the fifth knows only high and empty.
TEST_F(RefineWayFixture, CyclesOfTheSlots)
{
    Own({{20, 9}, {21, 9}, {22, 9}});
    way.Open(30, 0);
    std::vector<int> right, left;
    for (int i = 0; i < 4; ++i) {
        way.StepSlot(0, true);
        right.push_back(way.m_slotLevel[0]);
    }
    for (int i = 0; i < 4; ++i) {
        way.StepSlot(0, false);
        left.push_back(way.m_slotLevel[0]);
    }
    EXPECT_EQ(right, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(left, (std::vector<int>{3, 2, 1, 0}));
    way.StepSlot(3, true);
    EXPECT_EQ(way.m_slotLevel[3], 2);
    way.StepSlot(4, true);
    EXPECT_EQ(way.m_slotLevel[4], 3);
    way.StepSlot(4, true);
    EXPECT_EQ(way.m_slotLevel[4], 0);
}

// Recipe 30 takes 20 each of kinds 0, 2 and 19. Three times needs 60, and 59 of kind 19 is one
// short; twice needs 40 and passes.
TEST_F(RefineWayFixture, MultiplierChecksThreeTimesEveryAmount)
{
    Own({{0, 60}, {2, 60}, {19, 59}});
    way.Open(30, 0);
    way.SetMultiplier(false, true);
    EXPECT_EQ(way.m_multiplierExtra, 2);
    EXPECT_EQ(way.MultiplierText(), "您将使用3倍素材来提高合成成功率");
    EXPECT_EQ(way.m_percent, 70); // 0.5 x 1.4
    // Starts true so that the check below proves the call cleared it.
    bool confirm = true;
    EXPECT_EQ(way.RefineClickText(confirm), "对不起您现有的素材量不够您所选的倍数，请继续收集");
    EXPECT_FALSE(confirm);
    EXPECT_EQ(way.ConfirmCheck(), "对不起您现有的素材量不够您所选的倍数，请继续收集");
    way.SetMultiplier(true, false);
    EXPECT_EQ(way.m_multiplierExtra, 1);
    EXPECT_EQ(way.ConfirmCheck(), "");
    way.SetMultiplier(false, false);
    EXPECT_EQ(way.MultiplierText(), "");
}

TEST_F(RefineWayFixture, ConfirmationOfAPieceProductCapsTheStoredPercent)
{
    Own({{0, 20}, {2, 20}, {19, 20}, {20, 2}, {22, 1}});
    way.Open(30, 0);
    way.StepSlot(0, true);
    way.StepSlot(1, true);
    way.StepSlot(4, true);
    // 0.5 times 2.4 for two low stones and one high, not capped yet.
    EXPECT_EQ(way.m_percent, 120);
    bool confirm = false;
    // The larger amount gets a fifth of the stored percentage: 120 / 5 = 24. The call then stores
    // the cap of 99, so the same call again gives 99 / 5 = 19.8, shown as 19.
    EXPECT_EQ(way.RefineClickText(confirm),
              "该道具您拥有5个的成功率为99%,\n该道具您拥有10个的成功率为24%,\n您确定合成吗？");
    EXPECT_TRUE(confirm);
    EXPECT_EQ(way.RefineClickText(confirm),
              "该道具您拥有5个的成功率为99%,\n该道具您拥有10个的成功率为19%,\n您确定合成吗？");
    Own({{0, 20}, {1, 20}, {19, 20}, {5, 10}, {4, 15}, {7, 1}, {11, 10}});
    way.Open(46, 0);
    // Only the start of the text is compared: this recipe is also counted in pieces.
    EXPECT_EQ(way.RefineClickText(confirm).rfind("该道具您拥有5个的成功率为", 0), 0u);
    way.Open(29, 0); // sold for a term
    Own({{0, 20}, {5, 5}, {9, 10}, {10, 15}});
    way.Open(29, 0);
    // The same fifth applies to terms in days: 40 / 5 = 8.
    EXPECT_EQ(way.RefineClickText(confirm),
              "该道具您拥有7天的成功率为40%,\n该道具您拥有30天的成功率为8%,\n您确定合成吗？");
}

TEST_F(RefineWayFixture, ConfirmCheckNamesTheMissingStone)
{
    Own({{0, 20}, {2, 20}, {19, 20}, {21, 1}, {23, 1}});
    way.Open(30, 0);
    // No low stone is owned, so the slot takes the mid one.
    way.StepSlot(0, true);
    EXPECT_EQ(way.StepProtect(true), "装备完璧石后，您的所有炼金石在炼金失败后都将被保留");
    EXPECT_EQ(way.ConfirmCheck(), "");
    // Taken from the book while the slot still holds it; the check must compare with the amounts
    // owned now, not those at the time of the step.
    book.Deduct(21, 1);
    EXPECT_EQ(way.ConfirmCheck(), "你的中级炼金石不够");
    book.Deduct(23, 1);
    // The slot is emptied by hand, level and count together. Otherwise the missing mid stone would
    // be named before the protective one.
    way.m_slotLevel[0] = 0;
    way.m_midCount = 0;
    EXPECT_EQ(way.ConfirmCheck(), "你的完璧石不够");
}

// The choice goes round 0, 1 (flawless, kind 23) and 2 (keeping, kind 24). Right from 0 wants the
// flawless stone and is refused; left goes to 2, and right from there wraps to 0.
TEST_F(RefineWayFixture, ProtectiveStoneNeedsOwnership)
{
    Own({{24, 1}});
    EXPECT_EQ(way.StepProtect(true), "您没有完璧石，请到炼金手册购买");
    EXPECT_EQ(way.m_protectStone, 0);
    EXPECT_EQ(way.StepProtect(false), "装备保留石后，合成失败将不扣除相关素材");
    EXPECT_EQ(way.m_protectStone, 2);
    EXPECT_EQ(way.StepProtect(true), "");
    EXPECT_EQ(way.m_protectStone, 0);
}

TEST_F(RefineWayFixture, RequestBytes)
{
    Own({{0, 40}, {2, 40}, {19, 40}, {20, 1}, {21, 1}, {24, 1}});
    way.Open(30, 0);
    way.StepSlot(0, true);
    way.StepSlot(2, true);
    way.StepProtect(false);
    way.SetMultiplier(true, false);
    CMsg msg(CRefineWay::kRefineRequest);
    way.WriteRequest(msg);
    // After the number, lowest byte first: 1 low, 1 mid and 0 high stones, protective stone 2,
    // multiplier extra 1, recipe 30.
    const std::vector<uint8_t> expected = {0x1C, 0x8B, 0x01, 0x00, 1, 1, 0, 2, 1, 30}; // 101148
    EXPECT_EQ(std::vector<uint8_t>(msg.GetBody(), msg.GetBody() + msg.GetBodySize()), expected);
}

// Twice the materials is 40 wheat. Success and plain failure spend them and the low stone. With
// the keeping stone a failure leaves the wheat but takes the low stone and the keeping stone. A
// refusal for lack of materials takes nothing.
TEST_F(RefineWayFixture, DeductionsByResultAndProtectiveStone)
{
    struct {
        int32_t result;
        bool keeping;
        int wheat, low, keepingStones;
    } const cases[] = {
        {CRefineWay::kResultSuccess, false, 0, 0, 1},
        {CRefineWay::kResultFailed, true, 40, 0, 0},
        {CRefineWay::kResultFailed, false, 0, 0, 1},
        {CRefineWay::kResultNoMaterials, true, 40, 1, 1},
    };
    for (const auto& c : cases) {
        Own({{0, 40}, {2, 40}, {19, 40}, {20, 1}, {24, 1}});
        way.Open(30, 0);
        way.StepSlot(0, true);
        if (c.keeping)
            way.StepProtect(false);
        way.SetMultiplier(true, false);
        way.Deduct(c.result, 30);
        EXPECT_EQ(book.Owned(0), c.wheat) << c.result;
        EXPECT_EQ(book.Owned(20), c.low) << c.result;
        EXPECT_EQ(book.Owned(24), c.keepingStones) << c.result;
    }
    // The flawless stone keeps the alchemy stones on failure and is spent itself.
    Own({{0, 20}, {2, 20}, {19, 20}, {20, 1}, {23, 1}});
    way.Open(30, 0);
    way.StepSlot(0, true);
    way.StepProtect(true);
    way.Deduct(CRefineWay::kResultFailed, 30);
    EXPECT_EQ(book.Owned(20), 1);
    EXPECT_EQ(book.Owned(23), 0);
    EXPECT_EQ(book.Owned(0), 0);
}

} // namespace refinewaytest
