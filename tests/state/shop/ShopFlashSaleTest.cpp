// The flash sale on fakes: the countdown and its requests on a clock moved by hand, the stage
// answers, the panel's labels from the catalogue's goods, and the buy and gift buttons.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "platform/clock/TimeSource.h"
#include "state/shop/ShopFixture.h"

namespace shopflashsaletest {
using namespace shoptest;

class ShopFlashSale : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        GetStateServices().realTime = &realTime;
        realTime.Set(100000);
    }
    void Open(uint8_t sex = 1)
    {
        catalog->BuildCategories();
        MakeOwn(sex);
        Enter();
        Clear();
    }
    void Clear()
    {
        net->m_sent.clear();
        net->m_flags.clear();
    }
    void Status(uint8_t stage, int32_t seconds, int32_t goods = 0, int32_t remaining = 0)
    {
        CMsg msg(59005);
        msg.Write(int32_t(0)).Write(stage);
        if (stage <= 7)
            msg.Write(seconds);
        if (stage == 7)
            msg.Write(goods).Write(remaining);
        shop->OnNetMsg(&msg);
    }
    // goods, remaining, buy limit, total, flash price, next goods, next remaining, next count,
    // next flash price
    void GoodsAnswer(uint8_t stage, std::initializer_list<int32_t> values = {})
    {
        CMsg msg(59003);
        msg.Write(int32_t(0)).Write(stage);
        for (int32_t v : values)
            msg.Write(v);
        shop->OnNetMsg(&msg);
    }
    int Count(uint16_t id) const
    {
        int n = 0;
        for (uint16_t sent : SentIds())
            n += sent == id;
        return n;
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : std::string("(no label)");
    }
    std::string NoticeText() const
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        return notice && !notice->IsClosed() ? notice->GetText() : std::string("(none)");
    }
    CItemInfo* Sale(uint32_t goodsId, uint32_t itemId, uint8_t genderSlot, int32_t price)
    {
        CItemInfo* g = Goods(goodsId, itemId, 300, CItemInfo::kCurrencyM, "裙子");
        g->genderSlot = genderSlot;
        g->price = price;
        return g;
    }
    plat::clock::FakeTimeSource realTime;
};

// Past zero the clock shows zeros and asks for the status at once, then no more than once a
// second however many frames run, until the answer comes.
TEST_F(ShopFlashSale, ACountdownAtZeroShowsZerosAndAsksAtMostOnceASecond)
{
    Open();
    Status(3, 2);
    Clear();
    realTime.Set(103500);
    Frames(20);
    EXPECT_EQ(Text("SpecialWaitLabel"), "00:00:00");
    EXPECT_EQ(Count(59004), 1);
    fx->clock->now += 999;
    Frames(5);
    EXPECT_EQ(Count(59004), 1);
    fx->clock->now += 1;
    Frames(5);
    EXPECT_EQ(Count(59004), 2);
    EXPECT_EQ(net->m_flags.back(), 0);
    // The answer starts a new countdown: no request while it runs.
    Status(3, 60);
    Clear();
    realTime.Set(110000);
    Frames(3);
    EXPECT_EQ(Count(59004), 0);
    EXPECT_EQ(Text("SpecialWaitLabel"), "00:00:54");
    EXPECT_TRUE(Visible("SpecialWaitingWin"));
    EXPECT_FALSE(Visible("SpecialBuyingWin"));
}

TEST_F(ShopFlashSale, StagesCountdownsAndTheQuarterMinutePoll)
{
    Open();
    const struct {
        uint8_t stage;
        int32_t seconds;
        int goodsRequests;
        uint32_t later;
        const char* shown;
    } rows[] = {
        {2, -90, 1, 10000, "00:01:20"},               // a new stage; negative counts from its size
        {2, 3725, 0, 0, "01:02:05"},                  // the same stage asks nothing
        {7, 256 * 3600 + 5, 1, 0, "256:00:05"},       // hours past a byte shown whole
        {7, INT_MIN, 0, 0, "596523:14:07"},           // the lowest value counts from the highest
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.seconds));
        realTime.Set(200000);
        Clear();
        Status(row.stage, row.seconds, 0, 0);
        EXPECT_EQ(Count(59002), row.goodsRequests);
        realTime.Set(200000 + row.later + 1);
        Frames(1);
        EXPECT_EQ(Text("SpecialWaitLabel"), row.shown);
    }
    EXPECT_TRUE(Visible("SpecialBuyingWin"));
    EXPECT_TRUE(Visible("leavetime"));
    // Quiet for 15 s: the status is asked again.
    Clear();
    realTime.Set(215001);
    Frames(1);
    EXPECT_EQ(Count(59004), 1);
    Frames(1);
    EXPECT_EQ(Count(59004), 1);
    // A failed answer changes nothing.
    CMsg failed(59005);
    failed.Write(int32_t(-1)).Write(uint8_t(3)).Write(int32_t(9));
    shop->OnNetMsg(&failed);
    EXPECT_EQ(shop->GetFlashSaleStage(), 7);
}

TEST_F(ShopFlashSale, NoGoodsAfterOpeningTheTabIsToldOnce)
{
    Open();
    fx->Click("Shop_29");
    EXPECT_EQ(Count(59002), 1) << "the tab asks for the goods";
    GoodsAnswer(8);
    EXPECT_EQ(NoticeText(), "抢购店目前没有商品，请等待下一期开放");
    fx->ui->CloseNotice();
    GoodsAnswer(8);
    EXPECT_EQ(NoticeText(), "(none)");
}

TEST_F(ShopFlashSale, ThePanelsLabelsFromTheGoods)
{
    Open();
    Sale(501, 8001, 1, 1000)->levelLimit = 12;
    CItemInfo* next = Sale(502, 8002, 2, 0);
    next->days = -1;
    fx->Click("Shop_29");
    GoodsAnswer(7, {501, 30, 2, 100, 800, 502, 50, 60, 300});
    EXPECT_TRUE(Visible("SpecialBuyWin"));
    EXPECT_FALSE(Visible("Clothing"));
    const struct {
        const char* label;
        const char* text;
    } rows[] = {
        {"ProductName", "裙子(男)"}, {"ProductLv", "LV12"},     {"SpecialPrice", "800M"},   {"Price", "1000M"},
        {"Percent", "8.0折"},        {"CashSave", "200"},       {"ProductCashSave", "200"}, {"CanBuyCount", "2"},
        {"ProductSaled", "70"},      {"ProductLeave", "30"},    {"NextProductName", "裙子"}, {"NextProductTime", "永久"},
        {"NextProductBuyCount", "60件"}, {"NextSpecialPrice", "300M"}, {"NextPrice", "0M"},
        {"NextPercent", ""}, // a goods price of 0 has no rate
        {"NextCashSave", "-300"},    {"NextProductLeave", "50"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Text(row.label), row.text) << row.label;
    EXPECT_TRUE(Visible("PriceX"));
    // A goods the catalogue does not list leaves its half empty.
    GoodsAnswer(7, {999, 30, 2, 100, 800, 502, 50, 60, 300});
    EXPECT_EQ(Text("ProductName"), "");
    EXPECT_FALSE(Visible("PriceX"));
    EXPECT_EQ(Text("NextProductName"), "裙子");
}

TEST_F(ShopFlashSale, BuyingAndGivingTheGoods)
{
    Open(0);
    Sale(501, 8001, 1, 1000);
    Sale(502, 8002, 2, 1000);
    Sale(503, 1000123, 2, 1000);
    // Before the sale runs.
    Status(3, 60);
    fx->Click("SpecialBuy");
    EXPECT_EQ(NoticeText(), "该商品的抢购时间未到，请稍候再试");
    fx->ui->CloseNotice();
    fx->Click("SpecialSend");
    EXPECT_EQ(NoticeText(), "该商品的抢购时间未到，请稍候再试");
    fx->ui->CloseNotice();
    // A man's goods refused to a woman, though it can be given.
    Status(7, 60, 501, 3);
    fx->Click("SpecialBuy");
    EXPECT_EQ(NoticeText(), "不能购买异性玩家的商品");
    EXPECT_EQ(shop->GetDialog(CStateShop::SLOT_BUY), nullptr);
    fx->ui->CloseNotice();
    fx->Click("SpecialSend");
    EXPECT_NE(shop->GetDialog(CStateShop::SLOT_GIFT), nullptr);
    // Goods for both sexes are sold to her.
    Status(7, 60, 502, 3);
    fx->Click("SpecialBuy");
    EXPECT_NE(shop->GetDialog(CStateShop::SLOT_BUY), nullptr);
    // A pet opens the pet gift.
    Status(7, 60, 503, 3);
    fx->Click("SpecialSend");
    EXPECT_NE(shop->GetDialog(CStateShop::SLOT_PET_GIFT), nullptr);
}

// The pointer over the goods on sale zooms its picture and turns a model (item below 100000);
// off it, the picture shrinks back and stops.
TEST_F(ShopFlashSale, HoverZoomsAndTurnsTheModel)
{
    Open();
    Sale(501, 20001, 1, 1000);
    Sale(502, 150000, 2, 1000);
    fx->Click("Shop_29");
    GoodsAnswer(7, {501, 30, 2, 100, 800, 502, 50, 60, 300});
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("avtSpecialProduct"));
    auto* next = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("avtNextSpecialProduct"));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(next, nullptr);
    PointAt("SpecialProduct");
    EXPECT_NEAR(show->m_scaleX, 1.07f, 1e-4);
    EXPECT_NEAR(show->m_scaleY, 1.07f, 1e-4);
    EXPECT_NE(show->m_dwTurnStamp, Ctl2D::CCtlAvtShow::kTurnOff);
    show->m_fTurn = 30.0f;
    PointAway();
    EXPECT_NEAR(show->m_scaleX, 1.0f, 1e-4);
    EXPECT_EQ(show->m_fTurn, 0.0f);
    EXPECT_EQ(show->m_dwTurnStamp, Ctl2D::CCtlAvtShow::kTurnOff);
    // A flat item zooms without turning.
    PointAt("NextSpecialProduct");
    EXPECT_NEAR(next->m_scaleX, 1.07f, 1e-4);
    EXPECT_EQ(next->m_dwTurnStamp, Ctl2D::CCtlAvtShow::kTurnOff);
}

} // namespace shopflashsaletest
