// The item bag's views over our layout: the bag list taken apart, the cabinet's pages, tabs and
// tips, the equipped panel's category pages and card modes, and the tab kind of item ids.
#include "ItemDlgFixture.h"

#include "data/catalog/ItemCatalog.h"
#include "dialog/itembag/ItemBagKinds.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "2DControl/TestCtl.h"
#include "system/input/InputEvent.h"

#include <map>

namespace item_dlg_views_test {
using namespace item_dlg_test;

class ItemDlgViews : public ItemDlg {};

TEST_F(ItemDlgViews, SeventeenItemsGiveThreePagesTheLastWithOneSlot)
{
    AddOwn(17);
    Open();
    Deliver(BagList(PlainItems(17)));
    EXPECT_EQ(m_dlg->m_totalPages, 3);
    EXPECT_EQ(m_dlg->m_cabinet.size(), 17u);
    EXPECT_TRUE(Enabled("CabinetButton8"));
    EXPECT_TRUE(Enabled("ItemPageDown"));
    m_fx.Click("ItemPageDown");
    m_fx.Click("ItemPageDown");
    EXPECT_EQ(m_dlg->m_curPage, 3);
    EXPECT_EQ(m_dlg->m_pageOffset, 16);
    EXPECT_EQ(Label("ItemCurrentPage"), "3");
    EXPECT_TRUE(Enabled("CabinetButton1"));
    EXPECT_FALSE(Enabled("CabinetButton2"));
    m_fx.Click("ItemPageDown"); // the last page: nothing moves
    EXPECT_EQ(m_dlg->m_curPage, 3);
    EXPECT_EQ(m_dlg->m_pageOffset, 16);
    m_fx.Click("ItemPageUp");
    EXPECT_EQ(m_dlg->m_curPage, 2);
    EXPECT_TRUE(Enabled("CabinetButton8"));
}

TEST_F(ItemDlgViews, CategoryPageFiveShowsTheLastSixAndDownReturnsToPageOne)
{
    AddOwn(8);
    Open();
    for (int page = 1; page < 5; ++page)
        m_fx.Click("ItemEquippedPageDown");
    EXPECT_EQ(m_dlg->m_equipPage, 5);
    EXPECT_EQ(m_dlg->m_equipOffset, 32);
    EXPECT_EQ(Label("ItemEquippedCate1"), "普通寻宝袋");
    EXPECT_EQ(Label("ItemEquippedCate6"), "背景卡");
    EXPECT_EQ(Label("ItemEquippedCate7"), "");
    EXPECT_EQ(Label("ItemEquippedCate8"), "");
    m_fx.Click("ItemEquippedPageDown");
    EXPECT_EQ(m_dlg->m_equipPage, 1);
    EXPECT_EQ(Label("ItemEquippedCate1"), "喇叭");
    m_fx.Click("ItemEquippedPageUp"); // page 1 up goes round to the last page
    EXPECT_EQ(m_dlg->m_equipPage, 5);
}

TEST_F(ItemDlgViews, PreCardModeCountsItsOwnPages)
{
    AddOwn(8);
    Open();
    // Two motion cards in use (positions 18, 19) and nine pre-card records: four in use at
    // positions 33..36, the same ids five times more in the bag.
    std::vector<SBagRec> records = {{18, 100892, 1, 1}, {19, 100893, 1, 1}};
    for (uint16_t p = 33; p <= 36; ++p)
        records.push_back({p, 100900u + p, 1, 1});
    for (uint16_t i = 0; i < 5; ++i)
        records.push_back({static_cast<uint16_t>(200 + i), 100933u + (i % 4), 1, 0});
    Deliver(BagList(records));
    EXPECT_EQ(m_dlg->m_motionCards.size(), 2u);
    EXPECT_EQ(m_dlg->m_preCards.size(), 9u);
    m_fx.Click("SelPCard");
    EXPECT_EQ(Label("ItemEquippedTotalPage"), "2");
    EXPECT_TRUE(Visible("PreCard"));
    EXPECT_FALSE(Visible("MotionCard"));
    m_fx.Click("ItemEquippedPageDown");
    EXPECT_EQ(m_dlg->m_preCardOffset, 8);
    EXPECT_TRUE(Enabled("ItemEquippedButton1"));
    EXPECT_FALSE(Enabled("ItemEquippedButton2"));
    m_fx.Click("SelMCard");
    EXPECT_EQ(Label("ItemEquippedTotalPage"), "1");
    m_fx.Click("CloseCard");
    EXPECT_EQ(Label("ItemEquippedTotalPage"), "5");
    EXPECT_EQ(m_dlg->m_bMotionCardMode + m_dlg->m_bPreCardMode, 0);
}

TEST_F(ItemDlgViews, ExpressionCardJoinsThePreCardsOnlyWhileInUse)
{
    AddOwn(8);
    Open();
    CPlayerInfo* own = m_fx.players->GetOwnInfo();
    Deliver(BagList({{47, 100985, 1, 0}}));
    EXPECT_EQ(own->m_slotValues[0], 0);
    EXPECT_EQ(own->m_slotValues[1], 0);
    EXPECT_TRUE(m_dlg->m_preCards.empty());
    EXPECT_EQ(m_dlg->m_bagItems.size(), 1u);
    Deliver(BagList({{47, 100985, 1, 1}}));
    EXPECT_EQ(own->m_slotValues[1], 100985);
    EXPECT_EQ(m_dlg->m_preCards.size(), 1u);
}

TEST_F(ItemDlgViews, ATabShowsItsFirstPageWithoutSelection)
{
    AddOwn(40);
    Open();
    // Tags of our layout: pill 21000 (ids below 200000), effectplayer 24000.
    std::vector<SBagRec> records = PlainItems(12);
    records.push_back({150, 100990});
    records.push_back({151, 250000});
    Deliver(BagList(records));
    m_fx.Click("ItemPageDown");
    m_fx.Ctl("CabinetButton2")->SetEnable(true);
    m_dlg->SelectCabinetSlot(1);
    EXPECT_EQ(Label("ItemName"), "item");
    EXPECT_EQ(Label("LimitLevel"), "等级限制：3级");
    EXPECT_EQ(Label("LimitTime"), "到期时间：\r\n2030-01-01");
    EXPECT_EQ(Label("ItemAmount"), "1");
    EXPECT_TRUE(Visible("MoneyGPic"));
    EXPECT_TRUE(Enabled("DeleteItem"));

    m_fx.Click("effectplayer");
    EXPECT_EQ(m_dlg->m_tabKind, 24000);
    EXPECT_EQ(m_dlg->m_curPage, 1);
    EXPECT_EQ(m_dlg->m_cabinet.size(), 2u); // 100990 and 250000
    EXPECT_EQ(Label("ItemName"), "");
    EXPECT_FALSE(Visible("MoneyGPic"));
    EXPECT_FALSE(Enabled("DeleteItem"));
    EXPECT_FALSE(Visible("BuyItemSlot"));
    for (const char* button : {"CabinetButton1", "CabinetButton2"})
        EXPECT_FALSE(dynamic_cast<Ctl2D::CCtlButton*>(m_fx.Ctl(button))->IsPushed()) << button;
    m_fx.Click("funcprop");
    EXPECT_EQ(m_dlg->m_tabKind, 0);
    EXPECT_EQ(m_dlg->m_cabinet.size(), 14u);
    EXPECT_TRUE(Visible("BuyItemSlot"));
}

TEST_F(ItemDlgViews, InUseItemsFillTheEquippedPanelAndTheCabinetMarks)
{
    AddOwn(8);
    Open();
    // The loudspeaker in use at its bag position, a title card by its id, a character background.
    Deliver(BagList({{4, 100000, 5, 1}, {60, 100935, 1, 1}, {1, 200100, 1, 1}, {120, 100001}}));
    const CPlayerInfo* own = m_fx.players->GetOwnInfo();
    EXPECT_EQ(own->m_bagInUse.categories[0].item, 100000);
    EXPECT_EQ(own->m_bagInUse.categories[18].item, 100935);
    EXPECT_EQ(own->m_charBackItem, 200100);
    EXPECT_TRUE(Enabled("ItemEquippedButton1"));
    EXPECT_FALSE(Enabled("ItemEquippedButton2"));
    EXPECT_TRUE(Visible("CharBackEquipped"));
    EXPECT_TRUE(Enabled("ButtonCharBack"));
    EXPECT_TRUE(Visible("EquipFlagBack1")); // the loudspeaker
    EXPECT_FALSE(Visible("EquipFlagBack4")); // 100001, not in use
}

// Which preview operations each id range gets, told by the previews' listener in the order they
// are done: the cabinet's slots, the selected item's preview after a press on its slot, the
// equipped panel's categories (flat, model, picture) and a pre card outside the item ranges.
class ItemDlgPreviews : public ItemDlg {
protected:
    using Ops = std::vector<itembag::EPreviewOp>;
    ItemDlgPreviews()
    {
        itembag::PreviewListener() = [this](Ctl2D::CCtlBase* control, itembag::EPreviewOp op, int32_t) {
            m_ops[control].push_back(op);
        };
    }
    ~ItemDlgPreviews() override { itembag::PreviewListener() = nullptr; }
    // A person's press and release on the middle of a control, through the UI manager.
    void Press(const std::string& name)
    {
        Ctl2D::CCtlBase* c = m_fx.Ctl(name.c_str());
        ASSERT_NE(c, nullptr) << name;
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            m_fx.ui->OnInput(testctl::Mouse(type, x, y));
        Frame();
    }
    Ops Take(const char* control)
    {
        Ops ops = m_ops[m_fx.Ctl(control)];
        m_ops.clear();
        return ops;
    }
    std::map<Ctl2D::CCtlBase*, Ops> m_ops;
};

TEST_F(ItemDlgPreviews, EachIdRangeGetsItsPreviewOperations)
{
    using itembag::EPreviewOp;
    constexpr EPreviewOp kItem = EPreviewOp::ShowItem, kClear = EPreviewOp::ClearModels,
                         kPicture = EPreviewOp::Picture, kProp = EPreviewOp::Prop;
    AddOwn(8);
    Open();
    Frame();
    const struct {
        uint32_t id;
        Ops cabinet, selected;
    } cases[] = {
        {200050, {kPicture}, {kPicture}},              // the picture range: only the picture
        {101145, {kPicture, kItem}, {kPicture}},       // a listed picture item: the slot shows both
        {100990, {kClear, kItem}, {kClear, kItem}},    // an effect card on a cleared model
        {100060, {kItem}, {kItem}},                    // the bag range
        {350000, {kItem}, {kItem}},                    // 300000..400000
        {1120005, {kItem}, {kItem}},                   // the lucky bags
    };
    std::vector<SBagRec> records;
    for (const auto& c : cases)
        records.push_back({static_cast<uint16_t>(100 + records.size()), c.id});
    m_ops.clear();
    Deliver(BagList(records));
    auto slotOps = m_ops;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(slotOps[m_fx.Ctl(("CabinetItem" + n).c_str())], cases[i].cabinet) << cases[i].id;
        m_ops.clear();
        Press("CabinetButton" + n);
        EXPECT_EQ(Take("ItemSel"), cases[i].selected) << cases[i].id;
    }

    // In use: the loudspeaker (category 0, flat) at position 4, an effect (7, picture) at 8, an
    // effect card (20, model) at 48, and a pre card outside the item ranges at 33.
    Deliver(BagList({{4, 100000, 1, 1}, {8, 101150, 1, 1}, {48, 100987, 1, 1}, {33, 500001, 1, 1}}));
    m_ops.clear();
    Press("ItemEquippedPageDown"); // categories 8..15
    Press("ItemEquippedPageUp");   // back to 0..7: the loudspeaker and the effect
    auto page = m_ops;
    EXPECT_EQ(page[m_fx.Ctl("ItemEquipped1")], Ops{kItem});
    EXPECT_EQ(page[m_fx.Ctl("ItemEquipped8")], Ops{kPicture});
    m_ops.clear();
    Press("ItemEquippedPageDown");
    Press("ItemEquippedPageDown");
    Press("ItemEquippedPageDown"); // categories 16..23
    EXPECT_EQ(Take("ItemEquipped5"), (Ops{kClear, kItem}));
    Press("SelPCard");
    EXPECT_EQ(Take("ItemEquipped1"), Ops{kProp});
}

TEST(ItemBagKinds, KindOfAnItemIdFollowsTheRulesInOrder)
{
    const struct {
        uint32_t id;
        int32_t kind;
    } cases[] = {{99999, 0},       {100000, 21000}, {100986, 24000}, {100998, 24000}, {199999, 21000},
                 {200000, 24000},  {299999, 24000}, {300000, 0},     {1000000, 0},    {1120000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(itembag::ItemKindOf(c.id), c.kind) << c.id;
    CItemCatalog catalog;
    catalog.AddKind22000Item(100000);
    EXPECT_EQ(itembag::ItemKindOf(100000), 22000);
    EXPECT_EQ(itembag::ItemKindOf(100986), 24000);
}

} // namespace item_dlg_views_test
