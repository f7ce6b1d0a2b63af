// The buy form's price fill and chosen prices worked by hand: the shop's rate from a card and
// from the pet discount, the coupon at each level and shop mode, goods in G, M, P and gold leaf,
// the home page, the full-price switch and the voucher row.
#include "ShopDlgFixture.h"

namespace shop_dlg_price_test {

using shop_dlg_test::Goods;

class ShopDlgPrice : public shop_dlg_test::ShopDlg {};

// A rate counts out of ten. At 8.0 the 1000 M offer costs 800 and the 3000 M offer 2400, and the
// balance label shows the 2000 M held less the chosen price: 2000 - 800 = 1200.
TEST_F(ShopDlgPrice, ACardRateChangesMGoodsButNotGGoods)
{
    m_shop.rate = 8.0f;
    CItemInfo coat = Goods(1);
    OpenBuy(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  800M");
    EXPECT_EQ(Label("M_count"), "1200 M");
    EXPECT_EQ(Row("price_list", 1), "永久  2400M");
    EXPECT_TRUE(RowActive("price_list", 1));
    EXPECT_FALSE(RowActive("price_list", 2));
    EXPECT_EQ(m_dlg->GetGoodsId(), 5001);
}

TEST_F(ShopDlgPrice, RateTableOfCardAndPetDiscount)
{
    // The shop's rate is 8.0 in each case, so the rows differ by currency, kind and pet discount
    // alone. Where the rate applies, 1000 M becomes 800 and leaves 1200 of 2000. Goods in G stay
    // at 1000 and leave 4000 of 5000. Kind 41000 with the pet discount set returns to the full
    // 1000 M although the rate still says 8.0.
    const struct {
        uint8_t currency;
        uint32_t kind;
        uint8_t petDiscount;
        const char* price;
        const char* balanceLabel;
        const char* balance;
    } cases[] = {
        {1, 100, 0, "30天  800M", "M_count", "1200 M"},   // a card's 8.0 on M goods
        {0, 100, 0, "30天  1000G", "G_count", "4000 G"},  // a card's 3.0..9.0 is no rate for G goods
        {1, 100, 1, "30天  800M", "M_count", "1200 M"},   // the pet discount on M clothes
        {1, 41000, 1, "30天  1000M", "M_count", "1000 M"}, // not on pets
        {0, 100, 1, "30天  1000G", "G_count", "4000 G"},  // nor on anything in G
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.currency) << " " << c.kind << " " << int(c.petDiscount));
        m_shop.rate = 8.0f;
        m_shop.petDiscount = c.petDiscount;
        // The shop's M flag has to follow the currency of the goods, so that tab and offer agree.
        m_shop.m = c.currency == 1;
        CItemInfo goods = Goods(c.currency, c.kind);
        OpenBuy(goods);
        EXPECT_EQ(Label("CurPrice"), c.price);
        EXPECT_EQ(Label(c.balanceLabel), c.balance);
        // The form goes before this pass's local goods leave scope, and the next case opens a new
        // one.
        m_dlg.reset();
    }
}

TEST_F(ShopDlgPrice, CouponByLevelAndShopMode)
{
    // The coupon is a percentage: 1000 * 85 / 100 = 850 and 3000 * 85 / 100 = 2550. At level 5 in
    // mode 0 the opening price is reduced while the second row of the list still reads 3000; from
    // level 11 both are reduced. The balance follows the opening price, 2000 - 850 = 1150 or 2000
    // - 1000 = 1000.
    const struct {
        uint16_t level;
        int32_t mode;
        const char* price;
        const char* second;
        const char* balance;
    } cases[] = {
        {5, 0, "30天  850M", "永久  3000M", "1150 M"},
        {5, 3, "30天  1000M", "永久  3000M", "1000 M"},  // modes 3 and 5: no coupon below level 11
        {5, 5, "30天  1000M", "永久  3000M", "1000 M"},
        {11, 0, "30天  850M", "永久  2550M", "1150 M"},
        {11, 3, "30天  850M", "永久  2550M", "1150 M"},
        {0xFFFF, 0, "30天  850M", "永久  2550M", "1150 M"}, // an unknown level counts as 11 or more
        {0xFFFF, 3, "30天  850M", "永久  2550M", "1150 M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " mode " << c.mode);
        // Coupon and level come before OpenBuy because the labels are read right after opening,
        // with no price chosen by hand.
        SetCoupon(85);
        SetLevel(c.level);
        CItemInfo coat = Goods(1);
        OpenBuy(coat, 0, 0, c.mode);
        EXPECT_EQ(Label("CurPrice"), c.price);
        EXPECT_EQ(Row("price_list", 1), c.second);
        EXPECT_EQ(Label("M_count"), c.balance);
        m_dlg.reset();
    }
}

TEST_F(ShopDlgPrice, AChosenPriceUsesTheCouponRateAndLevelZeroShowsNoBalance)
{
    SetCoupon(85);
    SetLevel(11);
    CItemInfo coat = Goods(1);
    CShopDlg& dlg = OpenBuy(coat);
    // The second offer costs 2550 of the 2000 M held, hence -550. Short funds do not block the
    // choice: the goods id still moves to 5002, and GetFundsOk() reports the shortage.
    dlg.OnPriceChosen(nullptr, 1);
    EXPECT_EQ(dlg.GetGoodsId(), 5002);
    EXPECT_EQ(Label("CurPrice"), "永久  2550M");
    EXPECT_EQ(Label("M_count"), "-550 M");
    EXPECT_EQ(dlg.GetFundsOk(), 0) << "a negative M balance marks the funds short";
    // A player of level 0 with a coupon sees no price text and no balance change.
    Own().m_level = 0;
    // The level was changed with the form open, so the handler must read it at the time of the
    // choice. The goods id still moves back to 5001 even though the price text is emptied.
    dlg.OnPriceChosen(nullptr, 0);
    EXPECT_EQ(dlg.GetGoodsId(), 5001);
    EXPECT_EQ(Label("CurPrice"), "");
    // This is the value left by the previous choice, so the check depends on the order of the
    // calls above.
    EXPECT_EQ(Label("M_count"), "-550 M");
    // Levels 1..10 see the full price and pay the coupon's share.
    Own().m_level = 5;
    dlg.OnPriceChosen(nullptr, 0);
    EXPECT_EQ(Label("CurPrice"), "30天  1000M");
    // 2000 - 850 = 1150: the balance uses the coupon although the text above shows 1000.
    EXPECT_EQ(Label("M_count"), "1150 M");
    // A row the list does not have changes nothing.
    dlg.OnPriceChosen(nullptr, 40);
    EXPECT_EQ(dlg.GetGoodsId(), 5001);
}

TEST_F(ShopDlgPrice, GoodsInGWithACouponPayTheCouponsShare)
{
    SetCoupon(85);
    m_shop.m = false;
    CItemInfo coat = Goods(0);
    OpenBuy(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  1000G");
    // 5000 - 850 = 4150, while the price text keeps the full 1000 G.
    EXPECT_EQ(Label("G_count"), "4150 G");
    EXPECT_FALSE(Visible("payment")) << "the payment kinds are for M goods";
}

TEST_F(ShopDlgPrice, PointsAndGoldLeavesShowTheOwnOffer)
{
    for (bool goldLeaf : {false, true}) {
        // m_shop outlives the pass, so the three flags are set together; exactly one of p and jj
        // is on.
        m_shop.m = false;
        m_shop.p = !goldLeaf;
        m_shop.jj = goldLeaf;
        CItemInfo goods = Goods(goldLeaf ? CItemInfo::kCurrencyGoldLeaves : CItemInfo::kCurrencyPoints);
        // An id unlike the offers' 5001 and 5002 shows that the form takes the record's own goods.
        goods.goodsId = 7777;
        CShopDlg& dlg = OpenBuy(goods, 0, goldLeaf ? 1 : 0);
        EXPECT_EQ(Label("CurPrice"), goldLeaf ? "30天  1000金叶" : "30天  1000点");
        EXPECT_FALSE(Visible("price"));
        EXPECT_FALSE(Visible("payment"));
        EXPECT_EQ(dlg.GetGoodsId(), 7777);
        // One label serves both cases: for gold leaf it shows the leaves, for points the G
        // balance, which stays at 5000 because a price in points is not taken from it.
        EXPECT_EQ(Label("G_count"), goldLeaf ? "70 金叶子" : "5000 G");
        m_dlg.reset();
    }
}

TEST_F(ShopDlgPrice, TheHomePageSellsAtTheFullPriceAndTheSwitchKeepsTextsFull)
{
    m_shop.category = CShopDlg::kHomeCategory;
    m_shop.rate = 8.0f;
    SetCoupon(85);
    CItemInfo coat = Goods(1);
    OpenBuy(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  1000M");
    // The rate of 8.0 is ignored here, but the coupon still counts in the balance: 2000 - 850 =
    // 1150.
    EXPECT_EQ(Label("M_count"), "1150 M");
    m_dlg.reset();

    m_shop.category = 1000;
    SetCoupon(0);
    // The rate of 8.0 set above is still in force and the coupon is cleared, so the balance can
    // only come from the rate: 2000 - 800 = 1200.
    ShopFullPriceSwitch() = 1;
    OpenBuy(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  1000M") << "the switch shows the full price";
    EXPECT_EQ(Label("M_count"), "1200 M") << "the balance keeps the rate";
}

TEST_F(ShopDlgPrice, TheVoucherRow)
{
    // The first row meets all conditions and each refused row breaks one of them: a kind outside
    // 1..199, a rate below 10.0, a zero voucher byte, or an offer without a day limit (-1).
    const struct {
        uint32_t kind;
        float rate;
        uint8_t voucherByte;
        int16_t days;
        bool enabled;
    } cases[] = {
        {100, 10.0f, 100, 30, true}, {1, 10.0f, 100, 30, true},   {199, 10.0f, 100, 30, true},
        {200, 10.0f, 100, 30, false}, {0, 10.0f, 100, 30, false}, {100, 9.9f, 100, 30, false},
        {100, 10.0f, 0, 30, false},  {100, 10.0f, 100, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.rate << " " << int(c.voucherByte) << " " << c.days);
        m_shop.rate = c.rate;
        CItemInfo coat = Goods(1, c.kind);
        coat.voucherByte = c.voucherByte;
        coat.mOffers[0].days = c.days;
        CShopDlg& dlg = OpenBuy(coat);
        // The row's text is there in either case; just its active state and the voucher price tell
        // whether it can be used.
        EXPECT_EQ(Row("payment_list", 2), "代金券支付");
        EXPECT_EQ(RowActive("payment_list", 2), c.enabled);
        EXPECT_EQ(dlg.GetVoucherPrice(), c.enabled ? 1000 : 0);
        m_dlg.reset();
    }
    // The pet and gold-leaf forms have no voucher row.
    CItemInfo coat = Goods(1);
    // The last case left the rate at 10.0, so it is not the rate that disables the row here; the
    // third argument is.
    OpenBuy(coat, 0, 1);
    EXPECT_FALSE(RowActive("payment_list", 2));
}

TEST_F(ShopDlgPrice, AVoucherWorthThePriceAsksAboutNoChange)
{
    // djq1 covers 500: a price of 500 is met exactly and gets the no-change question, while 1000
    // leaves 1000 - 500 = 500 M to pay. djq2 covers the 1000 in full.
    const struct {
        int32_t price;
        const char* button;
        const char* question;
    } cases[] = {
        {500, "djq1", "代金券总额大于购买物品金额，不找零，是否继续"},
        {1000, "djq1", "代金券总额小于购买物品金额，仍需扣除500M币，是否继续"},
        {1000, "djq2", "代金券总额大于购买物品金额，不找零，是否继续"},
    };
    for (const auto& c : cases) {
        m_shop.payOption = 2;
        CItemInfo coat = Goods(1);
        coat.mOffers[0].price = c.price;
        OpenBuy(coat);
        m_fx.Click(c.button);
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), 3);
        EXPECT_EQ(m_fx.NoticeText(), c.question);
        Answer("Dialog-Cancel");
        m_dlg.reset();
    }
}

} // namespace shop_dlg_price_test
