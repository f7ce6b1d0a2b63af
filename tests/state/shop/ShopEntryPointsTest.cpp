// The shop's purchase entry points on fakes: which dialog a tile's buy or present button opens
// (plain and on-sale goods, a recommended tile's sale flag, pet gifts, nothing for gold leaves,
// the full-price switch, past the list's end), the suit tiles, buy-all, and the shopping bag
// (100 goods at most, never the other sex's nor P or gold-leaf goods, permanent goods refused,
// the cart's empty suit part).
#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "data/items/BagItemList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopFixture.h"

namespace shopentrytest {
using namespace shoptest;

constexpr uint8_t kM = CItemInfo::kCurrencyM;

class ShopEntry : public ShopFixture {
protected:
    // Tests call this before Open, which builds the categories from what has been filed. Goods ids
    // count up from firstGoods while item ids count up from 20000, so Coats(2) files goods 1000
    // and 1001 as items 20000 and 20001. Kind 2 is below 200, so Goods also gives each coat a
    // dress entry with part code 2.
    void Coats(int n, uint32_t firstGoods = 1000)
    {
        for (int i = 0; i < n; ++i)
            Goods(firstGoods + uint32_t(i), 20000 + uint32_t(i), 2, kM, ("coat" + std::to_string(i)).c_str());
    }
    // The order matters: the categories are built from the goods filed so far and the own player
    // is recorded before the shop state is entered. A flag or hook a test needs from the start is
    // set before this call.
    void Open(uint8_t gender = 1)
    {
        catalog->BuildCategories();
        MakeOwn(gender);
        Enter();
    }
    Ctl2D::CCtlScrollBar* Bar() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("shop_scroll")); }
    IUIDialog* Slot(CStateShop::EDialogSlot slot) const { return shop->GetDialog(slot); }
    // Which slots hold a dialog, as a string of slot numbers.
    std::string Open_() const
    {
        // An empty string means that no slot at all holds a dialog, which is a stronger check than
        // looking at one slot. On a failure the numbers printed tell which dialogs opened.
        std::string s;
        for (int i = 0; i < CStateShop::SLOT_COUNT; ++i)
            if (shop->GetDialog(CStateShop::EDialogSlot(i)))
                s += std::to_string(i) + " ";
        return s;
    }
};

TEST_F(ShopEntry, BuyAndPresentButtonsOfTheGoodsTiles)
{
    Coats(2);
    CItemInfo* onSale = Goods(1100, 20100, 2, kM, "sale coat");
    // Goods hands back the record the catalogue filed, so the flag set here is seen in the
    // category list, where the same pointer is looked for below.
    onSale->onSale = 1;
    Open();
    fx->Click("Shop_1");
    Frames(3);
    const CItemCatalog::CItemList* coats = catalog->FindCategory(shop->GetKey());
    ASSERT_NE(coats, nullptr);
    ASSERT_EQ(coats->size(), 3u);
    // The order of the list is not assumed: the sale coat is searched for, and its index plus one
    // is its tile number. With one sale coat among three goods, tile 1 is plain unless the sale
    // coat stands there, and then tile 2 is.
    int saleTile = 0;
    for (size_t i = 0; i < coats->size(); ++i)
        if ((*coats)[i] == onSale)
            saleTile = int(i) + 1;
    const int plainTile = saleTile == 1 ? 2 : 1;

    // Set to 1 first, so that the 0 expected after the purchase shows that the buy button itself
    // resets the switch.
    ShopFullPriceSwitch() = 1;
    fx->Click(("buynormal_" + std::to_string(plainTile)).c_str());
    auto* buy = dynamic_cast<CShopDlg*>(Slot(CStateShop::SLOT_BUY));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetGoods(), (*coats)[size_t(plainTile - 1)]);
    EXPECT_EQ(buy->GetSaleFlag(), 0);
    EXPECT_EQ(ShopFullPriceSwitch(), 0);

    fx->Click(("buynormal_" + std::to_string(saleTile)).c_str());
    auto* sale = dynamic_cast<CShopOnsaleDlg*>(Slot(CStateShop::SLOT_ON_SALE));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->GetGoods(), onSale);

    fx->Click("presentnormal_1");
    EXPECT_NE(dynamic_cast<CShopGiftDlg*>(Slot(CStateShop::SLOT_GIFT)), nullptr);
    EXPECT_EQ(Slot(CStateShop::SLOT_PET_GIFT), nullptr);
    // Giving raises the switch that the plain purchase had set to 0.
    EXPECT_EQ(ShopFullPriceSwitch(), 1);
}

// A tile past the end of its list (the scroll bar left further than the list reaches) takes the
// list's last goods.
TEST_F(ShopEntry, ATilePastTheListsEndTakesTheLast)
{
    Coats(10);
    Open();
    fx->Click("Shop_1");
    Frames(2);
    const CItemCatalog::CItemList* coats = catalog->FindCategory(shop->GetKey());
    ASSERT_NE(coats, nullptr);
    // A tile's index is the bar's position plus the tile number less one. At position 2, tile 8
    // stands for index 9, the last of the ten coats, so the list is properly at its end here.
    Bar()->SetPos(2);
    shop->OnScroll(Bar(), 2);
    // The wider range lets the bar stand at 6 although the list has only indexes 0 to 9. The
    // handler is then called directly, with no frame or scroll call in between that could bring
    // the bar back into line.
    Bar()->SetRange(0, 20);
    Bar()->SetPos(6); // tile 8 would be index 13
    shop->OnBuyGoods(0, Ctl("buynormal_8"), 0);
    auto* buy = dynamic_cast<CShopDlg*>(Slot(CStateShop::SLOT_BUY));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetGoods(), coats->back());
}

TEST_F(ShopEntry, ARecommendedTileSellsWithTheSaleFlag)
{
    Coats(2);
    CItemInfo* hers = Goods(50, 21000, 102, kM, "her coat");
    // The hook answers with item ids, not goods ids: 21000 is the item of goods 50. The fixture
    // resets the links before and after each test, so the hook does not reach other tests.
    ShopLinks().recommend = [](const std::string&, int, uint8_t) { return std::vector<uint32_t>{21000}; };
    Open();
    fx->Click("Shop_1");
    Frames(2);
    // Trying on the first coat is what fills the recommended list. The next check stops the test
    // if it stayed empty, since there would be no recommended tile to buy from.
    fx->Click("fitnormal_1");
    ASSERT_EQ(shop->GetRecommended().size(), 1u);
    fx->Click("rmd_buy_1");
    auto* buy = dynamic_cast<CShopDlg*>(Slot(CStateShop::SLOT_BUY));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetGoods(), hers);
    // The flag comes from the tile, not from the goods: this test never sets onSale on the coat,
    // and the dialog is the plain one in the buy slot.
    EXPECT_EQ(buy->GetSaleFlag(), 1);
    EXPECT_EQ(shop->GetListMode(), 1) << "the goods tiles are current again";
}

TEST_F(ShopEntry, PetGoodsAreGivenByThePetGiftAndGoldLeavesNotAtAll)
{
    Goods(1200, 1000050, 41000, kM, "kitten");
    Open();
    fx->Click("Shop_5");
    fx->Click("Petavt");
    Frames(2);
    ASSERT_EQ(shop->GetCategory(), CStateShop::kPetAvatarCategory);
    fx->Click("presentnormal_1");
    EXPECT_NE(dynamic_cast<CShopPetGiftDlg*>(Slot(CStateShop::SLOT_PET_GIFT)), nullptr) << Open_();
    // Opening a null dialog empties the slot, so that the later check for no dialog at all is not
    // upset by this one.
    shop->OpenDialog(CStateShop::SLOT_PET_GIFT, nullptr);

    fx->Click("jj");
    // A gift that goes through sets the switch to 1, so starting from 0 shows that the refused one
    // returned before touching it.
    ShopFullPriceSwitch() = 0;
    fx->Click("presentnormal_1");
    EXPECT_EQ(Open_(), "") << "gold-leaf goods cannot be given";
    EXPECT_EQ(ShopFullPriceSwitch(), 0);
}

TEST_F(ShopEntry, SuitTilesOpenThePackDialogs)
{
    auto* suit = static_cast<CSetItemInfo*>(Goods(70, 600100, 201, kM, "suit"));
    suit->components[0].itemId = 20100;
    suit->components[1].itemId = INT_MAX;
    // The suit's kind 201 is not below 200, so Goods made no dress entry, and item 20100 is not
    // filed as goods of its own. The coat inside the suit therefore gets its part code by hand.
    GetDressTable().Get(20100).m_nPartCode = 2;
    Open();
    fx->Click("Shop_0");
    fx->Click("suit");
    Frames(2);
    fx->Click("buysuit_1");
    EXPECT_NE(dynamic_cast<CShopPackDlg*>(Slot(CStateShop::SLOT_PACK)), nullptr);
    shop->OpenDialog(CStateShop::SLOT_PACK, nullptr);
    fx->Click("presentsuit_2"); // past the end: the last set
    EXPECT_NE(dynamic_cast<CShopPackGiftDlg*>(Slot(CStateShop::SLOT_PACK_GIFT)), nullptr);
    shop->OpenDialog(CStateShop::SLOT_PACK_GIFT, nullptr);
    shop->OnAddSuitToShoppingBag(0, Ctl("shoppingsuitbag_1"), 0);
    ASSERT_EQ(shop->GetSuitBag().size(), 1u);
    EXPECT_EQ(shop->GetSuitBag()[0], suit);
    // The cart always opens with an empty suit part.
    fx->Click("gouwuche");
    // The bag held one suit just before the click, so this shows that opening the cart clears it.
    EXPECT_TRUE(shop->GetSuitBag().empty());
    EXPECT_NE(dynamic_cast<CShoppingBagDlg*>(Slot(CStateShop::SLOT_SHOPPING_BAG)), nullptr);
}

TEST_F(ShopEntry, BuyAllNeedsATryOnOfTheOwnSex)
{
    Coats(1);
    Open();
    fx->Click("BuyAll");
    EXPECT_EQ(Open_(), "") << "nothing tried on";
    fx->Click("Shop_1");
    Frames(2);
    fx->Click("fitnormal_1");
    fx->Click("female");
    fx->Click("BuyAll");
    EXPECT_EQ(Open_(), "") << "the other sex shown";
    // No second try-on is made: the coat put on before the switch to the other sex still counts
    // once the own sex is shown again.
    fx->Click("male");
    fx->Click("BuyAll");
    EXPECT_NE(dynamic_cast<CShopBuyAllDlg*>(Slot(CStateShop::SLOT_BUY_ALL)), nullptr);
}

// The bag holds 100 goods: the 101st pushes the oldest out; a bagged tile's button is disabled.
TEST_F(ShopEntry, TheBagKeepsAHundredGoods)
{
    Coats(101);
    Open();
    fx->Click("Shop_1");
    Frames(2);
    const CItemCatalog::CItemList* coats = catalog->FindCategory(shop->GetKey());
    ASSERT_NE(coats, nullptr);
    // With the range at 0 to 100, each of the 101 coats can be brought to tile 1 in turn: position
    // p puts index p there.
    Bar()->SetRange(0, 100);
    for (int32_t position = 0; position <= 100; ++position) {
        Bar()->SetPos(position);
        shop->OnAddToShoppingBag(0, Ctl("shoppingbag_1"), 0);
    }
    const auto& bag = shop->GetShoppingBag();
    ASSERT_EQ(bag.size(), 100u);
    EXPECT_EQ(bag.front(), (*coats)[1]) << "the first one went";
    EXPECT_EQ(bag.back(), (*coats)[100]);
    // The bar still stands at 100, so tile 1 is the coat bagged last.
    EXPECT_TRUE(Ctl("shoppingbag_1")->IsDisabled());
}

TEST_F(ShopEntry, WhatNeverEntersTheBag)
{
    Coats(2);
    Goods(1300, 20300, 2, CItemInfo::kCurrencyGoldLeaves, "leaf coat");
    CBagItemList ownItems;
    CBagItemList* items = CBagItemList::Get();
    // The list made by this test must be the one the shop will look up, otherwise the permanent
    // ids written below would have no effect.
    ASSERT_EQ(items, &ownItems);
    Open();
    fx->Click("Shop_1");
    Frames(2);
    const CItemCatalog::CItemList* coats = catalog->FindCategory(shop->GetKey());
    ASSERT_NE(coats, nullptr);
    items->m_permanentIds = {(*coats)[0]->itemId};
    fx->Click("shoppingbag_1");
    EXPECT_TRUE(shop->GetShoppingBag().empty());
    auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
    ASSERT_NE(notice, nullptr);
    // The notice says that the player already owns this item for good.
    EXPECT_EQ(notice->GetText(), "您已永久的拥有该物品");
    fx->ui->CloseNotice();
    // With the permanent id gone, the refusals that follow can only come from their own reasons.
    items->m_permanentIds.clear();

    fx->Click("female");
    shop->OnAddToShoppingBag(0, Ctl("shoppingbag_2"), 0);
    EXPECT_TRUE(shop->GetShoppingBag().empty()) << "the other sex's goods";
    fx->Click("male");
    for (const char* filter : {"P", "jj"}) {
        fx->Click(filter);
        shop->OnAddToShoppingBag(0, Ctl("shoppingbag_1"), 0);
        EXPECT_TRUE(shop->GetShoppingBag().empty()) << filter;
    }
    fx->Click("M");
    fx->Click("upper");
    Frames(2);
    // An ordinary coat of the own sex gets in, so the empty bag in the checks above was not a bag
    // that refuses everything.
    fx->Click("shoppingbag_2");
    EXPECT_EQ(shop->GetShoppingBag().size(), 1u);
}

// A filled tile shows its bag button where the bag takes its goods: M goods of the own sex, and
// none on an empty tile, for P goods, gold-leaf goods or the property tab's goods.
TEST_F(ShopEntry, TheBagButtonShowsWhereTheBagTakesTheGoods)
{
    Coats(2);
    Goods(9, 25000, 2, CItemInfo::kCurrencyPoints, "points coat");
    Goods(1300, 20300, 2, CItemInfo::kCurrencyGoldLeaves, "leaf coat");
    Goods(1400, 150000, 21000, kM, "useful prop");
    Open();
    auto shown = [this](const char* name) { return Ctl(name)->IsVisible() && !Ctl(name)->IsDisabled(); };
    fx->Click("Shop_1");
    Frames(2);
    EXPECT_TRUE(shown("shoppingbag_1"));
    EXPECT_TRUE(shown("shoppingbag_2"));
    EXPECT_FALSE(Ctl("shoppingbag_3")->IsVisible()) << "an empty tile";
    for (const char* filter : {"P", "jj"}) {
        fx->Click(filter);
        Frames(2);
        // The name shows that the tile is filled, so the hidden button comes from the currency and
        // not from an empty tile.
        EXPECT_FALSE(Text("namenormal_1").empty()) << filter;
        EXPECT_FALSE(Ctl("shoppingbag_1")->IsVisible()) << filter;
    }
    fx->Click("M");
    fx->Click("Shop_1");
    Frames(2);
    EXPECT_TRUE(shown("shoppingbag_1"));
    fx->Click("Shop_3");
    Frames(2);
    EXPECT_EQ(Text("namenormal_1"), "useful prop");
    // The prop is sold for M like the coats, so here it is the tab and not the currency that hides
    // the button.
    EXPECT_FALSE(Ctl("shoppingbag_1")->IsVisible()) << "the property tab";
}

} // namespace shopentrytest
