// The shop state on fakes: the entry requests and their bytes, the wait notice and the
// catalogue's listener, the tabs and their panels, the ways out and the pop menus.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "avatar/StarItemPairs.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopFixture.h"
#include "ui/UIDialog.h"

namespace shopstatetest {
using namespace shoptest;

class ShopState : public ShopFixture {};

TEST_F(ShopState, BothNumbersMakeTheShop)
{
    for (int number : {14, 20}) {
        ASSERT_TRUE(CStateFactory::CanCreate(number)) << number;
        std::unique_ptr<IState> state(CStateFactory::Create(number));
        EXPECT_NE(dynamic_cast<CStateShop*>(state.get()), nullptr) << number;
    }
}

// 5028 and 59004 go out with send flag 0 while the screen is built, 5023 and 63442 with flag 1
// from Initialize; all four without a body.
TEST_F(ShopState, EntryRequestsGoOutInOrderWithTheirFlags)
{
    MakeOwn();
    Enter();
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{5028, 59004, 5023, 63442}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 0, 1, 1}));
    for (const CMsg& m : net->m_sent)
        EXPECT_EQ(m.GetBodySize(), 0u) << m.GetID();
    shop->MainStep();
    EXPECT_EQ(net->m_sent.size(), 4u) << "no pet: no status poll";
}

TEST_F(ShopState, BalancesOfTheOwnRecord)
{
    MakeOwn();
    Enter();
    const char* labels[][2] = {{"Gmine", "1500"}, {"Mmine", "120"}, {"Pmine", "33"}, {"Jmine", "7"}};
    for (auto& row : labels) {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(row[0]));
        ASSERT_NE(label, nullptr) << row[0];
        EXPECT_EQ(label->GetText(), row[1]) << row[0];
    }
}

TEST_F(ShopState, WaitNoticeUntilTheCatalogueIsFiled)
{
    MakeOwn();
    Enter();
    EXPECT_TRUE(shop->IsWaiting());
    EXPECT_EQ(fx->NoticeText(), "请稍候……");
    EXPECT_EQ(fx->NoticeKind(), 0);
    catalog->BuildCategories(); // the home page needs no list: the listener closes the notice
    EXPECT_FALSE(shop->IsWaiting());
    EXPECT_EQ(fx->ui->GetNoticeDlg(), nullptr);
}

TEST_F(ShopState, NoWaitNoticeWithAReadyCatalogue)
{
    catalog->BuildCategories();
    MakeOwn();
    Enter();
    EXPECT_FALSE(shop->IsWaiting());
    EXPECT_EQ(fx->ui->GetNoticeDlg(), nullptr);
}

// The catalogue answering after the shop has gone calls nothing of it (ASan sees a call).
TEST_F(ShopState, AShopLeftBeforeTheCatalogueAnswersIsNeverCalled)
{
    MakeOwn();
    Enter();
    const size_t listeners = catalog->ListenerCount();
    delete fx->current;
    fx->current = nullptr;
    EXPECT_EQ(catalog->ListenerCount(), listeners - 1);
    catalog->BuildCategories();
}

TEST_F(ShopState, TheHomePageOpensFirst)
{
    catalog->BuildCategories();
    MakeOwn();
    Enter();
    EXPECT_EQ(shop->GetTab(), 6);
    EXPECT_EQ(shop->GetCategory(), 61000);
    EXPECT_TRUE(Visible("Elaboratewin"));
    for (const char* hidden : {"Exclusive", "Clothing", "Star", "WinStar", "win_SuperStar", "Shop_7", "Shop_8", "shoprank", "AvtWoman"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_TRUE(Visible("AvtMan"));
    EXPECT_TRUE(lobbyui::IsChecked(Ctl("male")));
    // The home page takes no currency: none is selected.
    for (const char* currency : {"G", "M", "P", "jj"})
        EXPECT_FALSE(lobbyui::IsChecked(Ctl(currency))) << currency;
    EXPECT_TRUE(Ctl("shopfamily")->IsDisabled());
    EXPECT_TRUE(Ctl("CosmetologyLeft")->IsDisabled());
}

TEST_F(ShopState, EachTabShowsItsPanelAndOpensOnItsCategory)
{
    struct Row {
        int tab;
        const char* panel; // null: none
        const char* button;
        int32_t code;
    } rows[] = {
        {0, "Exclusive", "hot", 12000},  {1, "Clothing", "upper", 2000},  {2, "Cosmetology", "hair", 1000},
        {3, "Property", "funcprop", 21000}, {4, "Recent", "RecentCloth", 32000}, {5, "Shoppet", "Petavt", 41000},
        {6, "Elaboratewin", nullptr, 61000},
        // The hidden jj tabs show no panel of their own; reached from the home page they keep its
        // code, whose rebuild shows the featured page again.
        {7, "Elaboratewin", "Shop_7", 61000}, {8, "Elaboratewin", "Shop_8", 61000},
    };
    const char* panels[] = {"Exclusive", "Clothing", "Cosmetology", "Property", "Recent", "Shoppet", "Elaboratewin", "Star"};
    catalog->BuildCategories(); // no wait notice over the screen
    MakeOwn();
    Enter();
    for (const Row& row : rows) {
        Enter(); // the hidden tabs keep the category before them: start each row afresh
        fx->Click(("Shop_" + std::to_string(row.tab)).c_str());
        EXPECT_EQ(shop->GetTab(), row.tab);
        for (const char* panel : panels)
            EXPECT_EQ(Visible(panel), row.panel && std::string(panel) == row.panel) << row.tab << " " << panel;
        if (row.button)
            EXPECT_TRUE(lobbyui::IsChecked(Ctl(row.button))) << row.tab;
        EXPECT_EQ(shop->GetCategory(), row.code) << row.tab;
        EXPECT_EQ(Visible("AvtPet"), row.tab == 5) << row.tab;
        // The bag buttons are off on the property and pet tabs.
        EXPECT_EQ(Ctl("shoppingbag_1")->IsDisabled(), row.tab == 3 || row.tab == 5) << row.tab;
    }
}

TEST_F(ShopState, TheFlashSaleTabGoesBackToThePackages)
{
    MakeOwn();
    Enter();
    fx->Click("Shop_29");
    EXPECT_EQ(shop->GetCategory(), 14000);
    EXPECT_TRUE(lobbyui::IsChecked(Ctl("package")));
    EXPECT_FALSE(lobbyui::IsChecked(Ctl("Shop_29")));
    EXPECT_TRUE(lobbyui::IsChecked(Ctl("M")));
    EXPECT_FALSE(Visible("Elaboratewin"));
}

TEST_F(ShopState, AccessoryPagesSwapTheirButtons)
{
    catalog->BuildCategories();
    MakeOwn();
    Enter();
    fx->Click("CosmetologyRight");
    for (const char* name : {"hair", "expr", "lingdang", "wing", "tail", "pate", "shoulder"})
        EXPECT_FALSE(Visible(name)) << name;
    for (const char* name : {"waist", "knee", "ring", "ram", "uparm"})
        EXPECT_TRUE(Visible(name)) << name;
    EXPECT_TRUE(Visible("starface"));
    EXPECT_FALSE(Ctl("CosmetologyLeft")->IsDisabled());
    EXPECT_TRUE(Ctl("CosmetologyRight")->IsDisabled());
    fx->Click("CosmetologyLeft");
    EXPECT_TRUE(Visible("hair"));
    EXPECT_FALSE(Visible("waist"));
    EXPECT_TRUE(Ctl("CosmetologyLeft")->IsDisabled());
}

// Each way out: how it is reached, the hall choice and hall-first flag it leaves, where it
// leads with and without the places' states, and whether it asks for the item list.
TEST_F(ShopState, TheWaysOut)
{
    struct Row {
        const char* name;
        const char* menu;  // the button opening the pop menu first, or null
        int hallChoice;    // -1: left as it was
        int hallFirst;
        int withoutStates; // next state when only the lobby, the hall, the family centre, the own house and the web screen exist (-1: the shop stays)
        int withStates;    // next state when every place exists
        bool itemList;
    } rows[] = {
        {"shopexit", nullptr, 9, 0, 16, 16, false},
        {"m_fill", nullptr, -1, 0, 17, 17, false}, // the web screen has its class
        {"Formal_Pop0", "shopwedding", 18, 1, 23, 23, false}, // the family centre has its class
        {"Apply_Pop2", "shophouse", 16, 1, 15, 15, false}, // the own house has its class
        {"Formal_Pop3", "shopwedding", 19, 0, 16, 16, false},
        {"Formal_Pop2", "shopwedding", 20, 0, 16, 16, true},
        {"Apply_Pop0", "shophouse", 17, 0, 16, 16, false},
    };
    auto none = [] { return static_cast<IState*>(nullptr); };
    for (bool states : {false, true}) {
        for (const Row& row : rows) {
            CStateFactory::ClearRegistered();
            if (states)
                for (int n : {15, 16, 17, 23})
                    CStateFactory::Register(n, none);
            fx->states->SetHallChoice(-1);
            fx->states->SetHallFirst(0);
            fx->options->SetWebPage(0);
            MakeOwn();
            Enter();
            net->m_sent.clear();
            if (row.menu)
                fx->Click(row.menu);
            fx->Click(row.name);
            const int next = states ? row.withStates : row.withoutStates;
            EXPECT_EQ(shop->GetNextState(), next) << row.name << " " << states;
            if (next == -1)
                continue;
            EXPECT_EQ(fx->states->GetHallChoice(), row.hallChoice) << row.name;
            EXPECT_EQ(fx->states->GetHallFirst(), row.hallFirst) << row.name;
            EXPECT_EQ(fx->options->GetWebPage(), std::string(row.name) == "m_fill" ? 9 : 0) << row.name;
            if (row.itemList) {
                ASSERT_EQ(SentIds(), std::vector<uint16_t>{7000});
                const uint8_t body[] = {0, 0, 0, 0};
                ASSERT_EQ(net->m_sent[0].GetBodySize(), sizeof body);
                EXPECT_EQ(std::memcmp(net->m_sent[0].GetBody(), body, sizeof body), 0);
                EXPECT_EQ(net->m_flags.back(), 1);
            } else {
                EXPECT_TRUE(net->m_sent.empty()) << row.name;
            }
        }
    }
}

TEST_F(ShopState, MenuItemsWithoutAWayDoNothing)
{
    MakeOwn();
    Enter();
    for (auto [menu, item] : {std::pair{"shophouse", "Apply_Pop1"}, {"shophouse", "Apply_Pop3"}, {"shopwedding", "Formal_Pop4"}}) {
        fx->Click(menu);
        ASSERT_NE(Ctl(item), nullptr) << item;
        shop->OnApplyMenuItem(0, Ctl(item), 0);
        shop->OnFormalMenuItem(0, Ctl(item), 0);
        EXPECT_EQ(shop->GetNextState(), -1) << item;
    }
    // The menus stand at their places and hide each other.
    fx->Click("shophouse");
    EXPECT_TRUE(Visible("Apply_Pop_Menu"));
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    EXPECT_FALSE(Visible("Apply_Pop3"));
    EXPECT_TRUE(Ctl("Apply_Pop1")->IsDisabled());
    fx->Click("shopwedding");
    EXPECT_TRUE(Visible("Formal_Pop_Menu"));
    EXPECT_FALSE(Visible("Apply_Pop_Menu"));
    EXPECT_TRUE(Ctl("Formal_Pop4")->IsDisabled());
}

// The change waits for the fade, goes through the background of the next place and is asked
// for once per frame until it happens; Escape leaves as the exit button does.
TEST_F(ShopState, TheChangeWaitsForTheFade)
{
    MakeOwn();
    Enter();
    shop->OnBack();
    EXPECT_EQ(shop->GetNextState(), 16);
    EXPECT_EQ(fx->NoticeKind(), 0);
    shop->MainStep();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
    EXPECT_TRUE(scenes.empty());
    PassFade();
    shop->MainStep();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);
    EXPECT_EQ(scenes, std::vector<int>{16});
    // A second way out while leaving changes nothing.
    fx->Click("shopwedding");
    fx->Click("Formal_Pop0");
    EXPECT_EQ(shop->GetNextState(), 16);
}

struct CRecordingDlg : IUIDialog {
    explicit CRecordingDlg(int* alive) : alive(alive) { ++*alive; }
    ~CRecordingDlg() override { --*alive; }
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void OnNetMsg(CMsg*) override {}
    void Close() override { closed = true; }
    int* alive;
    int runs = 0;
    bool closed = false;
};

TEST_F(ShopState, EventInquiriesAndAwardExchangeLiveInTheirSlots)
{
    int alive = 0;
    ShopLinks().eventInquiries = [&alive] { return new CRecordingDlg(&alive); };
    ShopLinks().exchangeAward = [&alive] { return new CRecordingDlg(&alive); };
    MakeOwn();
    Enter();
    shop->OnShopRank(0, nullptr, 0);
    shop->OnShopRank(0, nullptr, 0); // the first goes
    EXPECT_EQ(alive, 1);
    fx->Click("shopwedding");
    fx->Click("Formal_Pop1");
    EXPECT_EQ(alive, 2);
    auto* award = static_cast<CRecordingDlg*>(shop->GetDialog(CStateShop::SLOT_EXCHANGE_AWARD));
    ASSERT_NE(award, nullptr);
    shop->MainStep();
    EXPECT_EQ(award->runs, 1);
    award->Close();
    shop->MainStep();
    EXPECT_EQ(shop->GetDialog(CStateShop::SLOT_EXCHANGE_AWARD), nullptr);
    EXPECT_EQ(alive, 1);
    shop->UnloadPicFolders();
    EXPECT_EQ(alive, 0);
}

} // namespace shopstatetest

namespace shopstatetest {

// A pet adventure's result waits while the award exchange is open and becomes its dialog on the
// frame after it closes.
TEST_F(ShopState, PendingAdventureResultWaitsForTheOpenDialogs)
{
    int alive = 0;
    std::array<int32_t, 6> seen{};
    ShopLinks().exchangeAward = [&alive] { return new CRecordingDlg(&alive); };
    ShopLinks().riskResult = [&](const std::array<int32_t, 6>& values) {
        seen = values;
        return new CRecordingDlg(&alive);
    };
    MakeOwn();
    Enter();
    fx->Click("shopwedding");
    fx->Click("Formal_Pop1");
    shop->SetPendingRiskResult({1, 2, 3, 4, 5, 6});
    shop->MainStep();
    EXPECT_TRUE(shop->IsRiskResultPending());
    EXPECT_EQ(shop->GetDialog(CStateShop::SLOT_RISK_RESULT), nullptr);
    static_cast<CRecordingDlg*>(shop->GetDialog(CStateShop::SLOT_EXCHANGE_AWARD))->Close();
    shop->MainStep(); // the closed dialog goes
    shop->MainStep();
    EXPECT_FALSE(shop->IsRiskResultPending());
    EXPECT_NE(shop->GetDialog(CStateShop::SLOT_RISK_RESULT), nullptr);
    EXPECT_EQ(seen, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
}

// The flash-sale and super-star panels are set up with the screen (their clocks and handlers
// come with the panels): label looks, hidden parts, the star tiles and the star goods pairs.
TEST_F(ShopState, FlashSaleAndStarPanelsAreSetUpWithTheScreen)
{
    auto r = std::make_unique<CItemInfo>();
    r->goodsId = 77;
    r->itemId = 500;
    r->SetName("star coat");
    catalog->AddGoods(std::move(r));
    catalog->BuildCategories();
    CDressTable& stars = GetStarDressTable();
    stars.Clear();
    stars.MenStarKinds()[500] = 1;
    MakeOwn();
    Enter();
    EXPECT_EQ(GetStarPairOfItem(500), 77);
    stars.Clear();
    BuildStarItemPairs(nullptr);

    auto label = [&](const char* name) { return dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name)); };
    struct Row {
        const char* name;
        uint32_t colour; // 0: as the layout has it
        uint32_t align;  // 0: as the layout has it
    };
    const Row rows[] = {{"SpecialWaitLabel", 0xff0c1741, 2}, {"ProductName", 0xff000000, 2}, {"NextProductName", 0xff000000, 2},
                        {"Price", 0xffffffff, 2}, {"ProductCashSave", 0xffffffff, 2}, {"NextProductLeave", 0, 0}};
    for (const Row& row : rows) {
        Ctl2D::CCtlLabel* l = label(row.name);
        ASSERT_NE(l, nullptr) << row.name;
        if (row.colour)
            EXPECT_EQ(l->m_textColour, row.colour) << row.name;
        if (row.align)
            EXPECT_EQ(l->m_hFormat, row.align) << row.name;
        EXPECT_EQ(l->m_weight, std::strcmp(row.name, "SpecialWaitLabel") == 0 ? 400 : 700) << row.name;
    }
    for (const char* hidden : {"PriceX", "NextPriceX", "begintime", "leavetime", "SpecialBuyWin", "StarNew_1", "StarOnsale_8"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    auto* starBar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("star_scroll"));
    ASSERT_NE(starBar, nullptr);
    EXPECT_EQ(starBar->GetPageSize(), 3);
    EXPECT_EQ(starBar->GetStep(), 8);
    auto* starShow = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("StarAvtnormal_8"));
    ASSERT_NE(starShow, nullptr);
    EXPECT_EQ(starShow->m_nViewMode, 0);
}

// A layout without some of the shop's controls loses only those: the screen loads, the rest is
// bound, and Escape still leads out.
TEST_F(ShopState, ALayoutWithoutSomeControlsLosesOnlyThose)
{
    const std::string path = fx->cwd.Path() + "/Datas/UI/Shop/Shop.xml";
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    std::string layout = text.str();
    for (const char* name : {"shopexit", "StarAvtnormal_3", "SpecialWaitLabel", "fitnormal_2"})
        layout = std::regex_replace(layout, std::regex("<[A-Za-z]+ [^>]*name=\"" + std::string(name) + "\"[^>]*/>"), "");
    ASSERT_EQ(layout.find("\"shopexit\""), std::string::npos);
    std::ofstream(path, std::ios::binary) << layout;
    catalog->BuildCategories();
    MakeOwn();
    Enter();
    EXPECT_EQ(Ctl("shopexit"), nullptr);
    EXPECT_EQ(shop->GetTab(), 6);
    fx->Click("Shop_1");
    EXPECT_EQ(shop->GetCategory(), 2000);
    shop->OnBack();
    EXPECT_EQ(shop->GetNextState(), CStateShop::kStateCommunityHall);
}

} // namespace shopstatetest
