// The agency's street and shelves on fakes: customer counts and sale prices by table, serving
// from the shelves, a customer's walk on the local clock, the shelf display, the harvest buttons
// and the production and harvest answers read from bytes written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftTransform.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"
#include "state/superstar/StarAgencyTimers.h"

#include "StarAgencyFixture.h"

namespace staragencystatetest {

class StarAgencyStreet : public StarAgencyState {
protected:
    // A company of level 1 whose shelves hold `capacity` of each product.
    void HoldCompanyWithShelves(uint32_t capacity)
    {
        HoldCompany(1, 0);
        const std::string row = "1 " + std::to_string(capacity) + " 3 4 5 6\n";
        Enter();
        state->GetCompanyTable().Parse(row.data(), row.size());
    }
    SuperStarInfo* Star(const char* name) { return data->FindStar("me", name); }
    // One shelf entry of 63036 / 63059.
    static Bytes Shelf(int32_t shelf, int32_t id, int32_t kind, int32_t stock)
    {
        return Cat({I32(shelf), I32(id), I32(kind), I32(stock)});
    }
    void GiveKind(int customer, int32_t kind, int32_t level)
    {
        Deliver(63055, Cat({I32(0), I32(1), I32(kind), I32(10), I32(level)}));
        AgencyCustomer& c = state->Customer(customer);
        c.kind = kind;
        c.purchaseLevel = level;
    }
};

TEST_F(StarAgencyStreet, CustomerCountAndSpeedByCustomerValue)
{
    HoldCompany(1, 0);
    Enter();
    struct Case {
        int32_t value;
        int count;
        float speed;
    };
    // 320 and above keep what the value before gave.
    const Case cases[] = {{0, 1, 1}, {19, 1, 1}, {20, 2, 1}, {159, 8, 1}, {160, 5, 2}, {319, 8, 2}, {320, 8, 2}};
    for (const Case& c : cases) {
        company->GetCompany()->customerValue = c.value;
        state->UpdateCustomerCount();
        EXPECT_EQ(state->GetActiveCustomers(), c.count) << c.value;
        EXPECT_EQ(state->GetCustomerSpeed(), c.speed) << c.value;
    }
}

TEST_F(StarAgencyStreet, SalePriceByAttribute)
{
    const std::pair<float, int32_t> cases[] = {{10.0f, 15}, {10.9f, 15}, {11.0f, 15}, {30.0f, 42},
                                               {38.0f, 52}, {299.0f, 384}, {300.0f, 385}};
    for (const auto& [attribute, price] : cases)
        EXPECT_EQ(CStateSuperStar::ComputeSalePrice(attribute), price) << attribute;
}

TEST_F(StarAgencyStreet, SceneNumberByCompanyLevel)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 55}, {9, 55}, {10, 56}, {29, 57}, {39, 58}, {40, 59}, {50, 59}, {51, -1}};
    for (const auto& [level, scene] : cases)
        EXPECT_EQ(CStateSuperStar::SceneForLevel(level), scene) << level;
}

// A buyer of records only finds films: nothing sold, the label says unhappy. A level-4 buyer
// takes one record, one film and one magazine from three shelves, and the tip shows the sum.
TEST_F(StarAgencyStreet, ServingByPurchaseLevel)
{
    AddOwnStar("甲", 1, kStarIdle);
    AddOwnStar("乙", 2, kStarIdle);
    AddOwnStar("丙", 3, kStarIdle);
    HoldCompanyWithShelves(100);
    Deliver(63036, Cat({I32(0), I32(3), Shelf(0, 1, 2, 5), Shelf(1, 2, 1, 5), Shelf(2, 3, 3, 5)}));
    Star("甲")->attributes[2] = 10; // films 15
    Star("乙")->attributes[1] = 11; // records 15
    Star("丙")->attributes[3] = 300; // magazines 385

    // Only films on the first shelf and nothing else in stock for level 2.
    Star("乙")->shelfStock[1] = 0;
    GiveKind(0, 0, 2);
    EXPECT_FALSE(state->ServeCustomer(0));
    Star("乙")->shelfStock[1] = 5;

    GiveKind(0, 0, 4);
    const int32_t coins = company->GetCompany()->starCoins;
    EXPECT_TRUE(state->ServeCustomer(0));
    EXPECT_EQ(Star("甲")->shelfStock[2], 4);
    EXPECT_EQ(Star("乙")->shelfStock[1], 4);
    EXPECT_EQ(Star("丙")->shelfStock[3], 4);
    EXPECT_EQ(Text("ProduceTip2"), "415");
    EXPECT_EQ(company->GetCompany()->starCoins, coins + 415);
    EXPECT_TRUE(Visible("ProduceTipImage"));
}

// Route 3 on the local clock: the customer walks to the counter, is served once (one record
// sold), walks to the exit, is replaced at the route's start; above z 60 its label is hidden.
TEST_F(StarAgencyStreet, ACustomerWalksServesOnceAndRespawns)
{
    AddOwnStar("甲", 1, kStarIdle);
    HoldCompanyWithShelves(100);
    Deliver(63036, Cat({I32(0), I32(1), Shelf(0, 1, 1, 50)}));
    state->SetActiveCustomers(4, 1.0f);
    GiveKind(3, 0, 1);
    // The other three walk too, of a kind the company lacks: they buy nothing.
    for (int i = 0; i < 3; ++i)
        state->Customer(i).kind = -1;
    const AgencyCustomer& c = state->GetCustomer(3);
    bool reached = false, hiddenAbove = false, shownBelow = false;
    int frames = 0;
    for (; frames < 10000; ++frames) {
        fx->clock->now += 100;
        state->StepCustomers();
        reached = reached || c.atCounter;
        if (c.pos[2] > 61.0f && c.labelHidden)
            hiddenAbove = true;
        if (reached && c.pos[2] < 50.0f && !c.labelHidden)
            shownBelow = true;
        if (reached && !c.atCounter)
            break; // replaced at the exit
    }
    ASSERT_LT(frames, 10000);
    EXPECT_TRUE(hiddenAbove);
    EXPECT_TRUE(shownBelow);
    EXPECT_EQ(Star("甲")->shelfStock[1], 49);
    EXPECT_NEAR(c.pos[0], -300.0f, 1.0f);
    EXPECT_NEAR(c.pos[2], -375.0f, 1.0f);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.bought[0], 0);
}

// A friend's company: no serving, clicks do nothing.
TEST_F(StarAgencyStreet, AFriendsCustomersAreNotServedOrClicked)
{
    AddOwnStar("甲", 1, kStarIdle);
    HoldCompanyWithShelves(100);
    Deliver(63036, Cat({I32(0), I32(1), Shelf(0, 1, 1, 50)}));
    std::snprintf(company->GetCompany()->name, sizeof company->GetCompany()->name, "%s", "friend");
    GiveKind(0, 0, 1);
    for (int i = 0; i < 2000; ++i) {
        fx->clock->now += 100;
        state->StepCustomers();
    }
    EXPECT_EQ(Star("甲")->shelfStock[1], 50);
    state->Customer(0).happy = 1;
    net->m_sent.clear();
    state->OnCustomerClicked(0);
    EXPECT_TRUE(net->m_sent.empty());
}

// A happy customer clicked before the street point: 63056 {kind, 1} with send flag 1 and one
// satisfaction less; with satisfaction 0 the question about buying satisfaction instead.
TEST_F(StarAgencyStreet, ClickingAHappyCustomerGivesSatisfaction)
{
    HoldCompanyWithShelves(100);
    GiveKind(0, 2, 1);
    state->Customer(0).happy = 1;
    company->GetCompany()->satisfaction = 0;
    state->OnCustomerClicked(0);
    EXPECT_EQ(fx->NoticeText(), "满意值为零，是否需要购买满意值？");
    EXPECT_TRUE(Sent(63056).empty());
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();

    company->GetCompany()->satisfaction = 3;
    state->OnCustomerClicked(0);
    ASSERT_EQ(Sent(63056).size(), 1u);
    EXPECT_EQ(Sent(63056)[0], Cat({I32(2), I32(1)}));
    EXPECT_EQ(net->m_flags.back(), 1);
    EXPECT_EQ(company->GetCompany()->satisfaction, 2);
    EXPECT_EQ(state->GetCustomer(0).satisfied, 1);
    state->OnCustomerClicked(0); // once only
    EXPECT_EQ(Sent(63056).size(), 1u);
}

// Shelf kind 0 shows the empty picture and hides the empty label; kind 2 shows films with the
// stock bar; an entry of star id 0 empties its shelf; entries past ten are dropped.
TEST_F(StarAgencyStreet, ShelfDisplayByKind)
{
    AddOwnStar("甲", 1, kStarIdle);
    AddOwnStar("乙", 2, kStarIdle);
    HoldCompanyWithShelves(100);
    EXPECT_TRUE(Visible("Lock_Label_0"));
    EXPECT_FALSE(Visible("Progress_0"));
    Bytes list = Cat({I32(0), I32(12), Shelf(0, 1, 0, 0), Shelf(1, 2, 2, 30), Shelf(2, 0, 0, 0)});
    for (int i = 3; i < 12; ++i)
        list = Cat({list, Shelf(i, 0, 0, 0)});
    Deliver(63036, list);
    EXPECT_STREQ(CStateSuperStar::ShelfPicture(0), "StateSuperStar\\empty.an");
    EXPECT_STREQ(CStateSuperStar::ShelfPicture(4), "StateSuperStar\\empty.an");
    EXPECT_STREQ(CStateSuperStar::ShelfPicture(2), "StateSuperStar\\bg_dianyingtu.an");
    EXPECT_TRUE(Visible("product_0"));
    EXPECT_FALSE(Visible("Empty_Label_0"));
    EXPECT_FALSE(Visible("Lock_Label_0"));
    EXPECT_EQ(Text("StarName_1"), "乙");
    EXPECT_TRUE(Visible("bg_progress_1"));
    EXPECT_TRUE(Visible("Empty_Label_2"));
    EXPECT_FALSE(Visible("StarName_2"));
    EXPECT_EQ(state->GetShelfCount(), 12);
    EXPECT_EQ(state->GetFilledShelves(), 2);
    EXPECT_TRUE(state->HasFreeShelf());
}

// Capacity 120: 90 films in stock and 40 produced ask first (OK then sends 63058, 63047);
// 80 and 40 harvest at once.
TEST_F(StarAgencyStreet, HarvestAsksWhenTheShelfCannotHoldIt)
{
    AddOwnStar("甲", 1, kStarProducing);
    HoldCompanyWithShelves(120);
    SuperStarInfo* star = Star("甲");
    star->productKind = 2;
    star->output = 40;
    star->shelfStock[2] = 90;
    state->OnProduceClicked(0);
    EXPECT_EQ(fx->NoticeText(), "栏位剩余空间不足，存放不下的商品会被抛弃，是否仍要收获？");
    EXPECT_TRUE(net->m_sent.empty());
    state->OnHarvestAnswer(3);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63058, 63047}));
    EXPECT_EQ(Sent(63047)[0], Cat({Str("me"), I32(1)}));

    net->m_sent.clear();
    net->m_flags.clear();
    star->shelfStock[2] = 80;
    state->OnProduceClicked(0);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63058, 63047}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 0}));
    EXPECT_EQ(Sent(63058)[0], Bytes{});
}

// 63038 arms the countdowns and shows a button over each finished production; 63048 result 2
// hides that star's button only; result 0 ends the production and asks for the shelves.
TEST_F(StarAgencyStreet, ProductionListButtonsAndHarvestAnswers)
{
    AddOwnStar("甲", 1, kStarProducing);
    AddOwnStar("乙", 2, kStarProducing);
    HoldCompanyWithShelves(100);
    Deliver(63038, Cat({I32(0), I32(2), I32(1), Str("x"), I32(1), I32(30), I32(60), I32(0), I32(2), Str(""), I32(3),
                        I32(20), I32(60), I32(0)}));
    EXPECT_TRUE(Enabled("REC_btn"));
    EXPECT_TRUE(Visible("Produce_0"));
    EXPECT_TRUE(Visible("Produce_1"));
    EXPECT_EQ(Star("乙")->productKind, 3);

    Deliver(63048, Cat({I32(2), Str("me"), I32(1)}));
    EXPECT_EQ(fx->NoticeText(), "产品可能已收获");
    EXPECT_FALSE(Visible("Produce_0"));
    EXPECT_TRUE(Visible("Produce_1"));

    net->m_sent.clear();
    Deliver(63048, Cat({I32(0), Str("me"), I32(2), I32(20)}));
    EXPECT_EQ(Text("ProduceTip"), "收取了杂志 20");
    EXPECT_FALSE(Visible("Produce_1"));
    EXPECT_EQ(Star("乙")->state, kStarIdle);
    EXPECT_EQ(Star("乙")->output, 0);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63035}));
}

// A production notice of another company changes nothing; one of the shown company arms a
// countdown and adds a star it did not know.
TEST_F(StarAgencyStreet, ProductionNoticeOnlyForTheShownCompany)
{
    AddOwnStar("甲", 1, kStarIdle);
    HoldCompanyWithShelves(100);
    Deliver(63053, Cat({Str("other"), Bytes{1}, I32(1), Str("甲"), I32(1), I32(10), I32(300)}));
    EXPECT_EQ(Star("甲")->state, kStarIdle);
    EXPECT_EQ(Star("甲")->output, 0);
    Deliver(63053, Cat({Str("me"), Bytes{1}, I32(1), Str("甲"), I32(1), I32(10), I32(300)}));
    EXPECT_EQ(Star("甲")->state, kStarProducing);
    EXPECT_EQ(Star("甲")->countdownSeconds, 300);
    Deliver(63053, Cat({Str("me"), Bytes{1}, I32(9), Str("新"), I32(2), I32(5), I32(300)}));
    ASSERT_NE(Star("新"), nullptr);
    EXPECT_EQ(Star("新")->state, kStarProducing);
    // The countdown's expiry asks whether the production is done.
    net->m_sent.clear();
    Pass(301000);
    EXPECT_FALSE(Sent(63045).empty());
}

// 63089: 0 stores the balance and, with nothing left, ends the countdown and shows the
// button; the other results show their texts.
TEST_F(StarAgencyStreet, SpeedUpAnswers)
{
    AddOwnStar("甲", 1, kStarProducing);
    HoldCompanyWithShelves(100);
    Star("甲")->productKind = 1;
    Star("甲")->countdownSeconds = 100;
    Deliver(63089, Cat({I32(0), I32(1), I32(0), I32(77)}));
    EXPECT_EQ(fx->players->GetOwnInfo()->m_mCoins, 77);
    EXPECT_EQ(Star("甲")->countdownSeconds, 0);
    EXPECT_TRUE(Visible("Produce_0"));
    const std::pair<int32_t, const char*> texts[] = {
        {1, "未找到该明星"}, {2, "该明星没有在生产"}, {4, "M币不足！"}, {5, "加速时间不对"}};
    for (const auto& [result, text] : texts) {
        Deliver(63089, I32(result));
        EXPECT_EQ(fx->NoticeText(), text) << result;
    }
}

} // namespace staragencystatetest
