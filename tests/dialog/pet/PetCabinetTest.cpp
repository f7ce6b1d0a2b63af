// The cabinet's pages: the pet bag (11015) written byte by byte, the page lists, the clothes
// tips, the scroll and the motion page.
#include "dialog/pet/PetCabinetFixture.h"
#include "support/ScrollBarMouse.h"

namespace PetInfoTest {
namespace {

// Probes the edges of the id ranges: 1030000 and 1059999 are both clothes but 1060000 is not,
// 1090000 and 1099998 are both items but 1099999 is not, and 101031 is an item outside that range.
TEST_F(PetCabinet, TheBagIsSplitIntoThePageLists)
{
    Open();
    Answer(11015, Bag({{1030000}, {1059999}, {1060000}, {1090000}, {1099998}, {1099999}, {101031},
                       {1090001, 0}, {101031, -1}}));
    // All nine stay in the full list, though only five reach a page: 1060000, 1099999, the 1090001
    // with quantity 0 and the 101031 with -1 are held here alone.
    EXPECT_EQ(m_dlg->BagAll().size(), 9u);
    ASSERT_EQ(m_dlg->BagClothes().size(), 2u);
    EXPECT_EQ(m_dlg->BagClothes()[1].itemId, 1059999u);
    ASSERT_EQ(m_dlg->BagItems().size(), 3u) << "1099999 and entries without a quantity go to no page";
    EXPECT_EQ(m_dlg->BagItems()[0].itemId, 1090000u);
    EXPECT_EQ(m_dlg->BagItems()[1].itemId, 1099998u);
    EXPECT_EQ(m_dlg->BagItems()[2].itemId, 101031u);
}

TEST_F(PetCabinet, ACountTheBodyCannotHoldChangesNothing)
{
    Open();
    Answer(11015, Bag({{1030000}}));
    Bytes bad = Bag({{1030001}});
    // The count is little-endian, so changing its first byte turns 1 into 50. The refused body
    // carries 1030001, so the id left in the list tells which answer it came from.
    bad[0] = 50; // fifty entries announced, one written
    Answer(11015, bad);
    ASSERT_EQ(m_dlg->BagClothes().size(), 1u);
    EXPECT_EQ(m_dlg->BagClothes()[0].itemId, 1030000u);
    Bytes cut = Bag({{1030002}, {1030003}});
    // The lost byte is the second entry's equipped flag. The first entry is still whole, yet it
    // must not get in: a body is taken complete or not at all.
    cut.resize(cut.size() - 1);
    Answer(11015, cut);
    EXPECT_EQ(m_dlg->BagClothes()[0].itemId, 1030000u);
}

TEST_F(PetCabinet, ClothesTipsNameCurrencyQuantitySuitabilityLevelAndTerm)
{
    Open();
    // The three entries cover currencies 0, 1 and 4 and levels 12, 7 and 1, of which just 12
    // prints as a number. A quantity of -1 puts no number after the name, and does not keep
    // clothes off their page as it does items.
    SEntry plain{1030005, -1, 0, "永久", 0, "帽子", 12, 0};
    SEntry middle{1052001, 2, 1, "2027", 1, "裙子", 7, 1};
    SEntry points{1053001, 3, 0, "t", 4, "鞋", 1, 0};
    Answer(11015, Bag({plain, middle, points}));
    EXPECT_EQ(Tip("CabinetButton1"), "(G币)帽子\r\n适用伙伴：可爱型\r\n等级限制：12级\r\n到期时间：永久");
    EXPECT_EQ(Tip("CabinetButton2"), "(M币)裙子2\r\n适用伙伴：\r\n等级限制：中级\r\n到期时间：2027");
    EXPECT_EQ(Tip("CabinetButton3"), "(积分)鞋3\r\n适用伙伴：\r\n等级限制：高级\r\n到期时间：t");
    EXPECT_FALSE(Visible("ExpireFlag1"));
    EXPECT_TRUE(Visible("ExpireFlag2"));
    EXPECT_TRUE(Visible("ExpireText2"));
    EXPECT_TRUE(Visible("EquipFlagBack2"));
    EXPECT_FALSE(Visible("EquipFlagBack1"));
}

TEST_F(PetCabinet, TenClothesScrolledToFiveFillFiveCells)
{
    Open();
    std::vector<SEntry> clothes;
    for (int i = 0; i < 10; ++i)
        clothes.push_back({1030000 + i});
    Answer(11015, Bag(clothes));
    EXPECT_EQ(ShownButtons(), 8);
    // The position is the index of the first entry shown: 10 - 5 leaves entries 5 to 9 for cells 1
    // to 5.
    Scroll(5);
    EXPECT_EQ(ShownButtons(), 5);
    EXPECT_TRUE(Visible("CabinetButton5"));
    EXPECT_FALSE(Visible("CabinetButton6"));
    Scroll(321); // past the cabinet: ignored
    EXPECT_EQ(m_dlg->PageOffset(CPetInfoDlg::kPageCloth), 5);
    Scroll(40); // past the list: the page stays empty
    EXPECT_EQ(ShownButtons(), 0);
}

// The mouse pages the scroll bar: each press on its track moves the clothes page one row on.
TEST_F(PetCabinet, PressesOnTheScrollBarMoveTheClothesPage)
{
    Open();
    std::vector<SEntry> clothes;
    for (int i = 0; i < 10; ++i)
        clothes.push_back({1030000 + i});
    Answer(11015, Bag(clothes));
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("pet_scroll"));
    ASSERT_NE(bar, nullptr);
    for (int press = 0; press < 5; ++press) {
        // Scroll() calls the dialog directly; here the bar itself has to pass its position on.
        testsupport::PageScrollBarForward(*m_ui, *bar);
        Frames(20);
    }
    EXPECT_EQ(bar->GetPos(), 5);
    EXPECT_EQ(m_dlg->PageOffset(CPetInfoDlg::kPageCloth), 5);
    EXPECT_EQ(ShownButtons(), 5);
}

TEST_F(PetCabinet, TheItemPageShowsQuantitiesAndKeepsItsOwnFirstRow)
{
    Open();
    Answer(11015, Bag({{1030000}, {1090011, 1}, {1090007, 4}}));
    Tab("item");
    EXPECT_EQ(m_dlg->CabinetPage(), CPetInfoDlg::kPageItem);
    EXPECT_EQ(Text("CabinetLabel1"), "X1");
    EXPECT_EQ(Text("CabinetLabel2"), "X4");
    EXPECT_EQ(ShownButtons(), 2);
    Scroll(1);
    EXPECT_EQ(Text("CabinetLabel1"), "X4");
    Tab("cloth");
    // A scroll of 1 shared by both pages would leave the single piece of clothing out of view.
    EXPECT_EQ(ShownButtons(), 1);
    Tab("item");
    EXPECT_EQ(Text("CabinetLabel1"), "X4") << "the first row is kept per page";
}

TEST_F(PetCabinet, MotionOffsetFiveShowsSevenMotions)
{
    Open();
    SPet pet;
    pet.species = 1000121;
    pet.level = 50;
    Answer(11011, List({pet}));
    Tab("motion");
    EXPECT_EQ(ShownButtons(), 8);
    Scroll(5);
    // Twelve motions less the five scrolled past leave seven. Cell 8 was filled before the scroll,
    // so its label has to be emptied.
    EXPECT_EQ(ShownButtons(), 7);
    EXPECT_EQ(Text("motion1"), "抱");
    EXPECT_EQ(Text("motion7"), "欢庆");
    EXPECT_EQ(Text("motion8"), "");
}

TEST_F(PetCabinet, ALevel21CatGirlLearnsUpToItsLevel)
{
    Open();
    SPet pet;
    pet.species = 1000122;
    pet.level = 21;
    Answer(11011, List({pet}));
    // Bit n marks motion n, counted from 0, while cells count from 1: 0b10 is index 1, so cell 2
    // shows as learned.
    Own().m_pets[0]->m_value3 = 0b10; // motion 1 learned
    Tab("motion");
    EXPECT_EQ(Text("levelL1"), "双击可学习");
    EXPECT_EQ(Text("levelL2"), "已学习");
    EXPECT_TRUE(Visible("gou2"));
    EXPECT_FALSE(Visible("zhuazi2"));
    EXPECT_EQ(Text("levelL5"), "双击可学习");
    EXPECT_EQ(Text("motion5"), "求爱");
    EXPECT_EQ(Text("levelL6"), " 限制25LV ");
    EXPECT_TRUE(Visible("yuanquan6"));
    EXPECT_EQ(Text("levelL8"), " 限制30LV ");
    EXPECT_EQ(Tip("CabinetButton1"), "在等待房间中输入“高兴”触发动作，或右键伙伴在动作菜单中选择播放");
}

TEST_F(PetCabinet, OtherSpeciesShowNoMotions)
{
    Open();
    SPet pet;
    pet.species = 1000200;
    Answer(11011, List({pet}));
    Tab("motion");
    EXPECT_EQ(ShownButtons(), 0);
}

} // namespace
} // namespace PetInfoTest
