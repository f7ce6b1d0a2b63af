// The pack, pack-gift and on-sale dialogs: the component counts, the price rules worked by hand
// (the P tab, a kind-14000 pack at the shop's rate, the member discount by level, on-sale goods
// whose card rate is reset), OK's requests and the pack gift's question before its checks.
#include <climits>

#include "ShopDlgFixture.h"
#include "dialog/shop/ShopPackDlg.h"

namespace shop_pack_dlg_test {

using shop_dlg_test::Goods;
using shop_dlg_test::Ints;
using shop_dlg_test::Offer;

// A pack of kind 14000 (record goods 6000, item 600001) sold in M at 1000 for 30 days (goods
// 6001) and 3000 for ever (6002), of three components with pack counts 1, -1 and 5.
CSetItemInfo Pack(uint32_t kind = 14000)
{
    CSetItemInfo pack;
    pack.goodsId = 6000;
    pack.itemId = 600001;
    pack.kind = kind;
    pack.currency = 1;
    pack.price = 1000;
    pack.SetName("Pack");
    pack.mOffers = {Offer(6001, 1000, 30), Offer(6002, 3000, -1)};
    pack.SetOwnOffer();
    // The second component has an item but the count -1, which keeps "no count" apart from "no
    // item".
    const int16_t counts[] = {1, -1, 5};
    for (int k = 0; k < CSetItemInfo::kComponents; ++k) {
        // The places after the first three get INT_MAX as item and -1 as count, so they have
        // nothing to show.
        pack.components[k].itemId = k < 3 ? uint32_t(110001 + k) : uint32_t(INT_MAX);
        pack.components[k].packCount = k < 3 ? counts[k] : -1;
    }
    return pack;
}

// The dialogs are given the address of the pack or goods, so each test keeps it in a named local
// for as long as the dialog is used.
class ShopPackDlg : public shop_dlg_test::ShopDlg {
protected:
    CShopPackDlg& OpenPack(const CSetItemInfo& pack) { return Open(std::make_unique<CShopPackDlg>(&pack, &m_shop, 0)); }
    CShopPackGiftDlg& OpenPackGift(const CSetItemInfo& pack) { return Open(std::make_unique<CShopPackGiftDlg>(&pack, &m_shop)); }
    CShopOnsaleDlg& OpenOnsale(const CItemInfo& goods) { return Open(std::make_unique<CShopOnsaleDlg>(&goods, &m_shop)); }
};

TEST_F(ShopPackDlg, CountsOnlyForComponentsWithAPackCount)
{
    // Both packs hold the same counts, so the kind alone decides whether labels appear. Label
    // num_N belongs to components[N - 1]: num_2 stays hidden because of its count of -1.
    for (uint32_t kind : {14000u, 201u}) {
        SCOPED_TRACE(kind);
        CSetItemInfo pack = Pack(kind);
        OpenPack(pack);
        EXPECT_EQ(Visible("num_1"), kind == 14000);
        EXPECT_FALSE(Visible("num_2"));
        EXPECT_EQ(Visible("num_3"), kind == 14000);
        for (const char* hidden : {"num_4", "num_5", "num_6"})
            EXPECT_FALSE(Visible(hidden));
        if (kind == 14000) {
            EXPECT_EQ(Label("num_1"), "x 1");
            EXPECT_EQ(Label("num_3"), "x 5");
        }
        m_dlg.reset();
    }
}

TEST_F(ShopPackDlg, ThePTabSendsTheRecordsOwnGoods)
{
    // The pack keeps currency 1 and its M offers; the shop's flags alone switch the dialog to the
    // P tab.
    m_shop.m = false;
    m_shop.p = true;
    CSetItemInfo pack = Pack();
    OpenPack(pack);
    EXPECT_FALSE(Visible("price"));
    EXPECT_EQ(Row("price_list", 0), "") << "no offer fills a row";
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5002});
    // 70 17 00 00 is 0x1770 = 6000, the record's id, and not 6001 of the first offer.
    EXPECT_EQ(m_net->m_flags[0], 1);
    // goods 6000, sale 0, voucher 0, use H 0
    EXPECT_EQ(SentHex(0), "70170000" "00" "00" "00000000");
}

TEST_F(ShopPackDlg, AKind14000PackUsesTheShopsRate)
{
    m_shop.rate = 8.0f;
    // Without a member discount set, level 5 still gets the shop's rate: 1000 * 8 / 10 = 800.
    SetLevel(5);
    CSetItemInfo pack = Pack();
    CShopPackDlg& dlg = OpenPack(pack);
    EXPECT_EQ(Label("CurPrice"), "30天  800M");
    EXPECT_EQ(Row("price_list", 1), "永久  2400M");
    EXPECT_EQ(Label("M_count"), "1200 M");
    dlg.OnPackPriceChosen(nullptr, 1);
    EXPECT_EQ(dlg.GetGoodsId(), 6002);
    EXPECT_EQ(Label("CurPrice"), "永久  2400M");
    // The balance is worked out again from the 2000 M held, 2000 - 2400 = -400, and not from the
    // 1200 shown before.
    EXPECT_EQ(Label("M_count"), "-400 M");
}

TEST_F(ShopPackDlg, TheMemberDiscountByLevel)
{
    // The member's share of 85 gives 1000 * 85 / 100 = 850 and leaves 2000 - 850 = 1150. Level 5
    // gets no reduction in text or balance, unlike the buy form in mode 0. The set of kind 200
    // stays at 1000 even at level 11.
    const struct {
        uint16_t level;
        uint32_t kind;
        const char* price;
        const char* balance;
    } cases[] = {
        {5, 14000, "30天  1000M", "1000 M"},  // levels 1..10 pay the price
        {11, 14000, "30天  850M", "1150 M"},  // 11 and more the member's share
        {0xFFFF, 14000, "30天  850M", "1150 M"},
        {11, 200, "30天  1000M", "1000 M"},   // a female set: the full price
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.kind);
        SetCoupon(85);
        SetLevel(c.level);
        CSetItemInfo pack = Pack(c.kind);
        OpenPack(pack);
        EXPECT_EQ(Label("CurPrice"), c.price);
        EXPECT_EQ(Label("M_count"), c.balance);
        m_dlg.reset();
    }
    // Level 0 with a member discount: the price shows, the balance does not change.
    SetLevel(5);
    CSetItemInfo pack = Pack();
    CShopPackDlg& dlg = OpenPack(pack);
    // The dialog opened at level 5 and left 1000 M on the label. The discount of 85 from the loop
    // is still set, so the next choice meets level 0 together with a discount.
    Own().m_level = 0;
    dlg.OnPackPriceChosen(nullptr, 1);
    EXPECT_EQ(Label("CurPrice"), "永久  3000M");
    // Had the balance followed the choice, it would read 2000 - 3000 = -1000.
    EXPECT_EQ(Label("M_count"), "1000 M");
}

TEST_F(ShopPackDlg, AFriendsBillCarriesTheNameAsTyped)
{
    CSetItemInfo pack = Pack();
    CShopPackDlg& dlg = OpenPack(pack);
    // Pay kind 1 opens the name box and turns OK's request into 5016; going back to 0 locks the
    // box again.
    dlg.OnPayKindChosen(nullptr, 1);
    EXPECT_EQ(Label("curpayment"), "好友支付");
    EXPECT_TRUE(Enabled("PaiderName"));
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5016});
    // The body is the name, with a two-byte length in front, and then the goods: 71 17 00 00 is
    // 0x1771 = 6001, the first offer.
    EXPECT_EQ(SentHex(0), "0000" "71170000") << "an empty name is sent too";
    Clear();
    m_fx.SetEditText("PaiderName", "Bob");
    m_fx.Click("ok");
    EXPECT_EQ(SentHex(0), "0300426f62" "71170000");
    dlg.OnPayKindChosen(nullptr, 0);
    EXPECT_FALSE(Enabled("PaiderName"));
    EXPECT_EQ(Label("curpayment"), "自己支付");
}

TEST_F(ShopPackDlg, ABoughtPackAsksToOpenIt)
{
    CSetItemInfo pack = Pack();
    OpenPack(pack);
    // The third number is the item bought. It matches the pack's itemId and is what
    // ShopLastBoughtItem() returns afterwards.
    Deliver(5003, Ints({0, 0, 600001}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功，是否要立即打开礼包");
    EXPECT_EQ(ShopLastBoughtItem(), 600001);
}

TEST_F(ShopPackDlg, OnSaleGoodsInGResetACardsRate)
{
    m_shop.m = false;
    // A rate of 5.0 would halve the price; the full 1000 G and the balance 5000 - 1000 = 4000 show
    // that it does not reach goods in G.
    m_shop.rate = 5.0f;
    CItemInfo goods = Goods(0);
    goods.onSale = 1;
    // The regular price feeds the NormalPrice label alone; CurPrice and the balance use the
    // offer's price.
    goods.gOffers[0].regularPrice = 1500;
    CShopOnsaleDlg& dlg = OpenOnsale(goods);
    EXPECT_EQ(Label("CurPrice"), "30天  1000G");
    EXPECT_EQ(Label("NormalPrice"), "30天  1500G");
    EXPECT_EQ(Label("G_count"), "4000 G");
    // The flag becomes the byte after the goods id, so it must be set before OK is clicked.
    dlg.SetSaleFlag(1);
    m_fx.Click("ok");
    EXPECT_EQ(SentHex(0), "89130000" "01" "00" "00000000");
    dlg.OnOnsalePriceChosen(nullptr, 1);
    EXPECT_EQ(Label("NormalPrice"), "永久  3000G");
    EXPECT_EQ(dlg.GetGoodsId(), 5002);
}

TEST_F(ShopPackDlg, ThePackGiftAsksBeforeItChecks)
{
    SetCoupon(85);
    CSetItemInfo pack = Pack();
    OpenPackGift(pack);
    EXPECT_TRUE(Visible("FriendList"));
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeKind(), 6);
    EXPECT_EQ(m_fx.NoticeText(), "升级折扣只能自行购买，不能赠送和账单购买，确定按原价购买吗？");
    // Yes carries on into the checks, which then refuse the recipient left empty.
    Answer("Dialog-Yes");
    EXPECT_EQ(m_fx.NoticeText(), "请输入受赠者昵称");
    Answer("Dialog-Close");
    // The coupon is cleared with the form still open, and the next OK goes straight to the checks,
    // so the coupon is read at the click.
    SetCoupon(0);
    m_fx.SetEditText("PlayerName", "Bob");
    m_fx.SetEditText("Title", "Hi");
    m_fx.SetEditText("Content", std::string(150, 'x').c_str());
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "留言字数太长");
    EXPECT_TRUE(m_net->m_sent.empty());
    Answer("Dialog-Close");
    // 149 bytes is the longest text that passes, as in the single gift form.
    m_fx.SetEditText("Content", std::string(149, 'x').c_str());
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5008});
    const std::string hex = SentHex(0);
    // Nine bytes make 18 digits: "Bob" and "Hi", each with its two-byte length. The long text in
    // between is not compared, and the last five bytes are the goods id 6001 and the flag.
    EXPECT_EQ(hex.substr(0, 18), "0300426f6202004869");
    EXPECT_EQ(hex.substr(hex.size() - 10), "71170000" "00") << "the first offer's goods and the gift flag";
    // A refused gift keeps the form open; a given one closes it.
    Deliver(5009, Ints({1}));
    EXPECT_FALSE(ClosesSoon());
    Deliver(5009, Ints({0, 0}));
    EXPECT_TRUE(ClosesSoon());
}

} // namespace shop_pack_dlg_test
