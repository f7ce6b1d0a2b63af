// The buy-all and shopping-bag dialogs: lines and rows under the scroll bar, the payment choice,
// the bag's totals worked by hand, select-all, OK with the full-price question, the request
// bytes, the bill chain and the answer 5021.
#include "2DControl/CtlScrollBar.h"
#include "ShopDlgFixture.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/shop/ShopBuyAllDlg.h"

namespace shop_buy_all_dlg_test {

using shop_dlg_test::Goods;
using shop_dlg_test::Ints;
using Tried = std::array<const CItemInfo*, CShopBuyAllDlg::kParts>;

// Drives the buy-all and shopping-bag dialogs through their controls and checks labels, notices
// and request bytes. A test fills `m_goods`, opens a dialog over raw pointers to those records,
// clicks, and hands in the server's answers through `Deliver`. The dialogs get plain pointers, so
// a test that refills `m_goods` resets `m_dlg` first. The own record starts with 5000 G and 2000
// M, and the expected remainders are worked from these.
class ShopBuyAllDlg : public shop_dlg_test::ShopDlg {
protected:
    // `count` coats priced in M (goods 7001.., first offer `price`), kept by the fixture.
    void MakeGoods(int count, uint8_t currency = 1, int32_t price = 1000)
    {
        // The goodsId follows the size of `m_goods`, so a second call goes on where the first
        // stopped: with one goods already kept, the next gets 7001 + 2 - 1 = 7002. The item id
        // starts again at 110001 in each call. Only the first offer changes; the second stays 5002
        // at 3000.
        for (int i = 0; i < count; ++i) {
            m_goods.push_back(std::make_unique<CItemInfo>(Goods(currency, 100, 110001 + i)));
            CItemInfo& g = *m_goods.back();
            auto& offers = currency == 1 ? g.mOffers : g.gOffers;
            if (!offers.empty()) {
                offers[0].goodsId = 7001 + uint32_t(m_goods.size()) - 1;
                offers[0].price = price;
            }
        }
    }
    Tried TriedAll() const
    {
        // Places past the last goods stay null, and goods past `kParts` are left out.
        Tried tried{};
        for (size_t i = 0; i < m_goods.size() && i < tried.size(); ++i)
            tried[i] = m_goods[i].get();
        return tried;
    }
    CShopBuyAllDlg& OpenBuyAll() { return Open(std::make_unique<CShopBuyAllDlg>(TriedAll(), &m_shop)); }
    CShoppingBagDlg& OpenBag(uint8_t discount, int32_t threshold)
    {
        // The bag is appended to, not replaced, so a second opening in one test would list the
        // goods twice. The dialog gets the address of `m_bag` itself, which lets a purchase empty
        // it.
        for (const auto& g : m_goods)
            m_bag.push_back(g.get());
        return Open(std::make_unique<CShoppingBagDlg>(discount, threshold, "满1000M九折 %s%n", &m_bag,
                                                      std::vector<const CItemInfo*>{}, &m_shop));
    }
    Ctl2D::CCtlScrollBar* Scroll() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(m_fx.Ctl("ItemScroll")); }
    void Select(const char* box, bool on)
    {
        // The state is set before the click, so whatever the click starts finds the box as `on`
        // says.
        popups::SetCheck(m_fx.Ctl(box), on);
        m_fx.Click(box);
    }
    std::vector<std::unique_ptr<CItemInfo>> m_goods;
    std::vector<const CItemInfo*> m_bag;
};

TEST_F(ShopBuyAllDlg, LinesRowsAndTheScrollRange)
{
    // Three rows fit on screen, so the scroll range ends at lines - 3 but not below 0: 5 lines
    // give 2, while 3 lines and 1 line give 0.
    const struct {
        int lines;
        int max;
        bool row1, row2;
    } cases[] = {{3, 0, true, true}, {5, 2, true, true}, {1, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        m_goods.clear();
        MakeGoods(c.lines);
        CShopBuyAllDlg& dlg = OpenBuyAll();
        EXPECT_EQ(dlg.GetLines().size(), size_t(c.lines));
        ASSERT_NE(Scroll(), nullptr);
        EXPECT_EQ(Scroll()->GetMin(), 0);
        EXPECT_EQ(Scroll()->GetMax(), c.max);
        EXPECT_TRUE(Visible("WinItem0"));
        EXPECT_EQ(Visible("WinItem1"), c.row1);
        EXPECT_EQ(Visible("WinItem2"), c.row2);
        EXPECT_EQ(Label("CurPrice0"), "30天  1000M");
        EXPECT_EQ(Row("price_list0", 1), "永久  3000M");
        // The dialog holds pointers to the goods that the next round clears, so it has to go
        // first.
        m_dlg.reset();
    }
    // Scrolled by two: the rows show lines 2..4.
    m_goods.clear();
    MakeGoods(5);
    m_goods[4]->SetName("Fifth");
    CShopBuyAllDlg& dlg = OpenBuyAll();
    Scroll()->SetPos(2);
    dlg.FillRows(Scroll(), 2);
    EXPECT_EQ(Label("ItemName2"), "Fifth");
}

TEST_F(ShopBuyAllDlg, PointsGoodsMakeNoLineAndOkWantsOne)
{
    // `Goods` puts two offers in `gOffers` for this currency too, so the record is not empty and
    // still makes no line.
    MakeGoods(1, CItemInfo::kCurrencyPoints);
    CShopBuyAllDlg& dlg = OpenBuyAll();
    EXPECT_TRUE(dlg.GetLines().empty());
    EXPECT_FALSE(Visible("WinItem0"));
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请选择至少一件商品");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ShopBuyAllDlg, AGLineHidesThePaymentAndForcesSelfPay)
{
    // The remainders are counted per currency: 5000 - 500 = 4500 G and 2000 - 600 = 1400 M.
    MakeGoods(1, 0, 500);
    MakeGoods(1, 1, 600);
    CShopBuyAllDlg& dlg = OpenBuyAll();
    EXPECT_FALSE(Visible("payment"));
    EXPECT_EQ(dlg.GetPayKind(), 0);
    EXPECT_EQ(Label("G_Total"), "500");
    EXPECT_EQ(Label("M_Total"), "600");
    EXPECT_EQ(Label("G_count"), "4500");
    EXPECT_EQ(Label("M_count"), "1400");
    // With the G line off, the payment choice comes back, but the pay kind stays 0 until one is
    // chosen.
    Select("select0", false);
    EXPECT_TRUE(Visible("payment")) << "only M lines are selected";
    EXPECT_EQ(dlg.GetPayKind(), 0);
    EXPECT_EQ(Label("G_Total"), "0");
}

TEST_F(ShopBuyAllDlg, SelfPaySends5020AndAsksAtADiscountRate)
{
    MakeGoods(2);
    // A rate of 8 brings up the question before anything is sent. "No" leaves the dialog open, so
    // OK can be pressed again and asks again.
    m_shop.rate = 8.0f;
    OpenBuyAll();
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeKind(), 6);
    EXPECT_EQ(m_fx.NoticeText(), CShopBuyAllDlg::kFullPriceQuestion);
    Answer("Dialog-No");
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_FALSE(ClosesSoon());
    m_fx.Click("ok");
    Answer("Dialog-Yes");
    ASSERT_EQ(SentIds(), std::vector<int>{5020});
    EXPECT_EQ(m_net->m_flags[0], 1);
    // two goods: 7001, 7002
    EXPECT_EQ(SentHex(0), "02000000" "591b0000" "5a1b0000");
    Clear();
    // The answer carries the result and then the fame. Result 0 is success, and a negative fame
    // still gets its suffix here, unlike in the bag.
    Deliver(5021, Ints({0, -2}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功 请去我的小屋查收\n(本次购买使您获得-2知名度)");
    EXPECT_EQ(SentIds(), std::vector<int>{2086});
    EXPECT_TRUE(ClosesSoon());
}

TEST_F(ShopBuyAllDlg, ABillChainStopsAtTheFirstFailure)
{
    MakeGoods(3);
    CShopBuyAllDlg& dlg = OpenBuyAll();
    // Bills go out one goods at a time: OK sends the first 5016, and each 5017 with result 0
    // releases the next.
    dlg.OnPayKindChosen(nullptr, 1);
    m_fx.SetEditText("PlayerName", "Bob");
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5016});
    // A bill is the name's length in two bytes, the name, then one goodsId: 3, "Bob", 7001.
    EXPECT_EQ(SentHex(0), "0300426f62" "591b0000");
    Clear();
    Deliver(5017, Ints({0}));
    ASSERT_EQ(SentIds(), std::vector<int>{5016});
    EXPECT_EQ(SentHex(0), "0300426f62" "5a1b0000");
    EXPECT_FALSE(ClosesSoon());
    Clear();
    // The second bill fails after one success, so the notice counts 1 and the chain ends.
    Deliver(5017, Ints({-4}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "出错了，只成功寄出帐单1份");
    EXPECT_TRUE(m_net->m_sent.empty()) << "the third goods is not billed";
    EXPECT_TRUE(ClosesSoon());
}

TEST_F(ShopBuyAllDlg, BagTotalsByHand)
{
    // 600 + 500 = 1100 reaches the threshold of 1000, so 80 percent applies: 480 + 400 = 880,
    // leaving 2000 - 880 = 1120. `M_Total` keeps the sum before the discount.
    MakeGoods(1, 1, 600);
    MakeGoods(1, 1, 500);
    CShoppingBagDlg& bag = OpenBag(80, 1000);
    EXPECT_FALSE(Visible("payment")) << "a bag is paid by the player";
    EXPECT_FALSE(Visible("PlayerName"));
    auto* bulletin = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("bulletin"));
    ASSERT_NE(bulletin, nullptr);
    EXPECT_EQ(bulletin->m_marqueeSource, "满1000M九折 %s%n") << "shown as it is, scrolling";
    EXPECT_TRUE(Visible("M_discount"));
    EXPECT_EQ(Label("M_discount"), "880");
    EXPECT_EQ(Label("M_Total"), "1100");
    EXPECT_EQ(Label("M_count"), "1120");
    Select("select1", false);
    EXPECT_FALSE(Visible("M_discount"));
    EXPECT_FALSE(Visible("G_discount"));
    EXPECT_EQ(Label("M_count"), "1400");
    // A double click on a ticked box clears every line, on an unticked one selects every line.
    auto doubleClick = [&](const char* box) {
        Ctl2D::CCtlBase* c = m_fx.Ctl(box);
        // The pointer is cast to `ICtlInput` before it becomes a number, since the address of a
        // base class may differ from that of the object.
        c->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    };
    // `select1` is still off here, so the second double click shows that all lines come back, not
    // just the one clicked.
    doubleClick("select0");
    EXPECT_EQ(Label("M_Total"), "0");
    EXPECT_FALSE(popups::IsChecked(m_fx.Ctl("select0")));
    doubleClick("select0");
    EXPECT_EQ(Label("M_Total"), "1100");
    EXPECT_TRUE(popups::IsChecked(m_fx.Ctl("select1")));
    (void)bag;
}

TEST_F(ShopBuyAllDlg, BagDiscountsAreTruncatedPerLineAndASuccessEmptiesTheBag)
{
    // 5 * 90 / 100 is 4.5 and is cut to 4 on each line, giving 8; a discount on the sum of 10
    // would give 9.
    MakeGoods(2, 1, 5);
    OpenBag(90, 0);
    EXPECT_EQ(Label("M_discount"), "8") << "4 + 4, not 9";
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5020});
    Clear();
    Deliver(5021, Ints({0, -1}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功 请去我的小屋查收") << "the bag tells only a gain";
    EXPECT_TRUE(m_bag.empty());
}

TEST_F(ShopBuyAllDlg, MultiBuyFailures)
{
    // Kinds 17 and 18 are told apart by kind alone; the text is compared for kind 1. Here -20 is
    // an unknown error with a notice of kind 1, while the single buy form answers it with kind 0.
    const struct {
        int32_t result;
        int kind;
        const char* text;
    } cases[] = {{-4, 17, ""}, {-17, 18, ""}, {-13, 1, "已经有这样的物品"}, {-9, 1, "未知错误"}, {-20, 1, "未知错误"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        m_goods.clear();
        MakeGoods(1);
        OpenBuyAll();
        Deliver(5021, Ints({c.result}));
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), c.kind);
        if (c.kind == 1)
            EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_TRUE(ClosesSoon());
        // The notice belongs to the UI manager and outlives the dialog, so it is closed before the
        // next round reads a kind.
        m_fx.ui->CloseNoticeNow();
        m_dlg.reset();
    }
}

TEST_F(ShopBuyAllDlg, AnswersCutShortReadZeros)
{
    MakeGoods(2);
    CShopBuyAllDlg& dlg = OpenBuyAll();
    dlg.OnPayKindChosen(nullptr, 1);
    m_fx.Click("ok");
    Clear();
    // One byte is too short for the four-byte result, which then counts as 0, so the chain goes on
    // to the second goods.
    Deliver(5017, {0x00});
    EXPECT_EQ(SentIds(), std::vector<int>{5016}) << "a cut 5017 reads result 0: the next bill goes";
    // An empty 5021 reads result 0 and fame 0: a success without the suffix, taken even though a
    // bill was chosen.
    Deliver(5021, {});
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功 请去我的小屋查收");
}

} // namespace shop_buy_all_dlg_test
