// The card's shopping bag over a catalogue made here: which worn goods give rows, the rows under
// the scroll bar, ticks and offers, the sums with the discount, the purchase (5020 against bytes
// written out here) and its answer (5021).
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include "2DControl/CtlScrollBar.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/password/SecurityPasswordLinks.h"
#include "dialog/playerinfo/PlayerInfoBag.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "2DControl/TestCtl.h"
#include "support/starter/SecurityPasswordLayout.h"

namespace player_info_bag_test {
namespace {

void I32(std::vector<uint8_t>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

struct SGoods {
    uint32_t itemId;
    uint8_t currency;
    const char* name;
    std::vector<std::pair<uint32_t, int32_t>> offers; // goods id, price
    uint8_t gender = 2;
};

class PlayerInfoBag : public PlayerInfoTest::PlayerInfo {
protected:
    void SetUp() override
    {
        PlayerInfo::SetUp();
        m_players.GetOwnInfo()->m_gCoins = 5000;
        m_players.GetOwnInfo()->m_mCoins = 3000;
    }
    void TearDown() override
    {
        m_dlg.reset();
        PlayerInfo::TearDown();
    }
    void Sell(const SGoods& g)
    {
        auto record = std::make_unique<CItemInfo>();
        record->goodsId = m_nextGoods++;
        record->itemId = g.itemId;
        record->currency = g.currency;
        record->genderSlot = g.gender;
        record->SetName(g.name);
        for (const auto& [id, price] : g.offers) {
            CItemOffer offer;
            offer.goodsId = id;
            offer.price = price;
            offer.currency = g.currency;
            (g.currency == 1 ? record->mOffers : record->gOffers).push_back(offer);
        }
        m_catalogue.AddGoods(std::move(record));
    }
    // The card of "bob" wearing these items, with the bag terms, and the bag opened.
    void OpenBagOf(const std::vector<int32_t>& worn, uint8_t percent = 100, int32_t threshold = 0)
    {
        Open("bob");
        AnswerPlainCard("bob");
        CPlayerInfo& shown = const_cast<CPlayerInfo&>(*m_dlg->GetShownRecord());
        for (int32_t& slot : shown.m_wornItems)
            slot = kBagEmptySlot;
        for (size_t i = 0; i < worn.size(); ++i)
            shown.m_wornItems[i] = worn[i];
        std::vector<uint8_t> terms = {percent};
        I32(terms, threshold);
        PlayerInfoTest::Str(terms, "");
        Answer(5024, terms);
        Click("BuyOtherEquipedButton");
    }
    Ctl2D::CCtlScrollBar* Scroll() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll")); }

    CItemCatalog m_catalogue;
    uint32_t m_nextGoods = 900;
};

TEST_F(PlayerInfoBag, WornGoodsOfTheCatalogueInTheirOwnCurrencyGiveRows)
{
    Sell({10, 1, "hat", {{501, 600}, {502, 900}}});
    Sell({11, 0, "coat", {{511, 300}}});
    Sell({12, 4, "points only", {{521, 10}}}); // neither G nor M: no row
    Sell({13, 1, "no offers", {}});
    Sell({10, 1, "hat again", {{531, 1}}}); // the first record of an item wins
    OpenBagOf({10, 99, 11, 12, 13});
    EXPECT_TRUE(Visible("PlayerShoppingBag"));
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    ASSERT_EQ(m_dlg->GetWornGoods().size(), 4u); // item 99 is not sold
    const auto& entries = m_dlg->GetBagEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "hat");
    EXPECT_EQ(entries[0].offers.size(), 2u);
    EXPECT_EQ(entries[1].name, "coat");
    EXPECT_EQ(entries[1].currency, 0);
    EXPECT_TRUE(Visible("WinItem0"));
    EXPECT_TRUE(Visible("WinItem1"));
    EXPECT_FALSE(Visible("WinItem2"));
    EXPECT_EQ(Text("ItemName0"), "hat");
    std::string amount;
    m_catalogue.GetAllGoods()[0]->GetAmountText(amount, 0, 10.0f);
    EXPECT_EQ(Text("CurPrice0"), amount);
    EXPECT_TRUE(Enabled("ok"));
    // Closing empties the bag.
    Click("bagClose");
    EXPECT_TRUE(m_dlg->GetBagEntries().empty());
    EXPECT_FALSE(Visible("PlayerShoppingBag"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
}

TEST_F(PlayerInfoBag, ThreeEntriesFitFourScroll)
{
    for (uint32_t item = 1; item <= 4; ++item)
        Sell({item, 1, "goods", {{100 + item, 10}}});
    struct SCase {
        std::vector<int32_t> worn;
        int maximum;
    };
    for (const SCase& c : {SCase{{1, 2, 3}, 0}, SCase{{1, 2, 3, 4}, 1}}) {
        SCOPED_TRACE(c.worn.size());
        m_dlg.reset();
        OpenBagOf(c.worn);
        ASSERT_NE(Scroll(), nullptr);
        EXPECT_EQ(Scroll()->GetMax(), c.maximum);
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(Visible(("WinItem" + std::to_string(row)).c_str())) << row;
    }
    // Scrolled by one: rows show entries 1 to 3.
    const_cast<SBagEntry&>(m_dlg->GetBagEntries()[3]).name = "fourth";
    m_dlg->FillBagRows(Scroll(), 1);
    EXPECT_EQ(Text("ItemName2"), "fourth");
    // Another control's position changes nothing.
    m_dlg->FillBagRows(nullptr, 0);
    EXPECT_EQ(Text("ItemName2"), "fourth");
}

TEST_F(PlayerInfoBag, GoodsOfTheOtherSexKeepOkOff)
{
    Sell({20, 1, "dress", {{601, 100}}, 0}); // female; the own player is male
    Sell({21, 1, "cap", {{611, 100}}, 1});
    OpenBagOf({20, 21});
    EXPECT_FALSE(Enabled("ok"));
    EXPECT_EQ(m_dlg->GetBagEntries().size(), 2u);
}

TEST_F(PlayerInfoBag, SumsAndTheDiscountOfTheMCoinThreshold)
{
    struct SCase {
        int32_t threshold;
        bool discount;
        int64_t leftM;
    };
    const SCase cases[] = {{1000, true, 3000 - 110}, {2000, false, 3000 - 1100}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.threshold);
        std::vector<SBagEntry> entries(2);
        entries[0].currency = entries[1].currency = 1;
        entries[0].offers = {{1, 600, ""}};
        entries[1].offers = {{2, 500, ""}};
        const SBagTotals t = SumBag(entries, 5000, 3000, 10, c.threshold);
        EXPECT_EQ(t.fullM, 1100);
        EXPECT_EQ(t.discountM, 110);
        EXPECT_EQ(t.discountShown, c.discount);
        EXPECT_EQ(t.leftM, c.leftM);
        EXPECT_EQ(t.leftG, 5000);
    }
    // G goods alone get their discount only from a threshold of 0 or less.
    std::vector<SBagEntry> g(1);
    g[0].currency = 0;
    g[0].offers = {{3, 999, ""}};
    EXPECT_FALSE(SumBag(g, 5000, 3000, 50, 1).discountShown);
    const SBagTotals free = SumBag(g, 5000, 3000, 50, 0);
    EXPECT_TRUE(free.discountShown);
    EXPECT_EQ(free.discountG, 499); // truncated per entry
    EXPECT_EQ(free.leftG, 5000 - 499);
    // An out-of-range choice counts its first offer and is put back to 0; an unticked row nothing.
    std::vector<SBagEntry> odd(2);
    odd[0].currency = odd[1].currency = 1;
    odd[0].offers = {{4, 70, ""}};
    odd[0].chosen = 5;
    odd[1].offers = {{5, 1000, ""}};
    odd[1].selected = 0;
    EXPECT_EQ(SumBag(odd, 0, 0, 100, 99999).fullM, 70);
    EXPECT_EQ(odd[0].chosen, 0u);
    // Many dear rows pass 32 bits: kept in 64, shown saturated.
    std::vector<SBagEntry> dear(3);
    for (SBagEntry& e : dear) {
        e.currency = 1;
        e.offers = {{6, 2000000000, ""}};
    }
    const SBagTotals big = SumBag(dear, 0, 0, 100, 0);
    EXPECT_EQ(big.fullM, 6000000000LL);
    EXPECT_EQ(big.discountM, 6000000000LL);
    EXPECT_EQ(SaturateToInt32(big.fullM), 2147483647);
    EXPECT_EQ(SaturateToInt32(-big.fullM), -2147483647 - 1);
}

TEST_F(PlayerInfoBag, TheLabelsShowTheSums)
{
    Sell({30, 1, "a", {{701, 600}}});
    Sell({31, 1, "b", {{711, 500}}});
    OpenBagOf({30, 31}, 10, 1000);
    EXPECT_EQ(Text("M_Total"), "1100");
    EXPECT_EQ(Text("lblDiscountM"), "110");
    EXPECT_TRUE(Visible("lblDiscountM"));
    EXPECT_EQ(Text("M_count"), "2890");
    EXPECT_EQ(Text("G_count"), "5000");
}

TEST_F(PlayerInfoBag, TicksOffersAndSelectAll)
{
    for (uint32_t item = 1; item <= 4; ++item)
        Sell({item, 1, "goods", {{200 + item, 100}, {300 + item, 250}}});
    OpenBagOf({1, 2, 3, 4});
    // Unticking row 1.
    pinfo_ui::Tick(Ctl("select1"), false);
    Click("select1");
    EXPECT_EQ(m_dlg->GetBagEntries()[1].selected, 0);
    EXPECT_EQ(m_dlg->GetBagTotals().fullM, 300);
    // The second offer of row 0.
    Click("price0");
    EXPECT_TRUE(Visible("price_list0"));
    m_dlg->OnBagPriceSelect(Ctl("price_list0"), 1);
    EXPECT_EQ(m_dlg->GetBagEntries()[0].chosen, 1u);
    EXPECT_FALSE(Visible("price_list0"));
    EXPECT_EQ(m_dlg->GetBagTotals().fullM, 450);
    // An entry the list does not have changes nothing.
    m_dlg->OnBagPriceSelect(Ctl("price_list0"), 9);
    EXPECT_EQ(m_dlg->GetBagEntries()[0].chosen, 1u);
    // A double click on a ticked box clears every entry, also the one off screen.
    pinfo_ui::Tick(Ctl("select0"), true);
    m_dlg->OnBagSelectAll(Ctl("select0"), 0);
    for (const SBagEntry& e : m_dlg->GetBagEntries())
        EXPECT_EQ(e.selected, 0);
    EXPECT_FALSE(pinfo_ui::IsTicked(Ctl("select0")));
    EXPECT_EQ(m_dlg->GetBagTotals().fullM, 0);
    // A double click on a clear box ticks them all.
    m_dlg->OnBagSelectAll(Ctl("select0"), 0);
    for (const SBagEntry& e : m_dlg->GetBagEntries())
        EXPECT_EQ(e.selected, 1);
}

TEST_F(PlayerInfoBag, OkWithNothingTickedSendsNothing)
{
    Sell({1, 1, "goods", {{201, 100}}});
    OpenBagOf({1});
    pinfo_ui::Tick(Ctl("select0"), false);
    Click("select0");
    Click("ok");
    EXPECT_EQ(NoticeText(), "请选择至少一件商品");
    EXPECT_TRUE(Sent(5020).empty());
}

TEST_F(PlayerInfoBag, OkSendsTheChosenOffersThroughTheSecurityPassword)
{
    Sell({1, 1, "a", {{201, 100}, {202, 150}}});
    Sell({2, 0, "b", {{301, 40}}});
    OpenBagOf({1, 2});
    m_dlg->OnBagPriceSelect(Ctl("price_list0"), 1);
    CSecurityPassword* password = CSecurityPassword::Instance();
    password->Restart();
    password->m_hasPassword = 0;
    Click("ok");
    ASSERT_EQ(Sent(5020).size(), 1u);
    EXPECT_EQ(Sent(5020)[0], (std::vector<uint8_t>{2, 0, 0, 0, 202, 0, 0, 0, 0x2D, 1, 0, 0}));
    EXPECT_EQ(FlagOf(5020), 1);
    // With the check on the request waits for the password, byte for byte.
    password->m_hasPassword = 1;
    password->m_required = 1;
    password->HoldMessage(nullptr);
    m_net->m_sent.clear();
    m_dlg->OnBagOkClick(0, nullptr, 0);
    EXPECT_TRUE(Sent(5020).empty());
    EXPECT_EQ(password->m_heldMsg.GetID(), 5020);
    EXPECT_EQ(std::vector<uint8_t>(password->m_heldMsg.GetBody(), password->m_heldMsg.GetBody() + password->m_heldMsg.GetBodySize()),
              (std::vector<uint8_t>{2, 0, 0, 0, 202, 0, 0, 0, 0x2D, 1, 0, 0}));
    m_ui->CloseNoticeNow();
    password->Restart();
    password->m_hasPassword = 0;
}

// A purchase held for the security password disables the screen under the card; the player's
// mouse on Cancel closes the password dialog, nothing is sent, and the screen takes clicks again.
TEST_F(PlayerInfoBag, ACancelledPasswordGivesTheScreenBack)
{
    testsupport::WriteSecurityPasswordFiles(m_cwd.Path());
    InstallSecurityPassword(*m_ui);
    Sell({1, 1, "a", {{201, 100}}});
    OpenBagOf({1});
    CSecurityPassword* password = CSecurityPassword::Instance();
    password->Restart();
    password->m_hasPassword = 1;
    Click("ok");
    Frames(100);
    Ctl2D::CCtlBase* screen = m_ui->GetLayer(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsDisabled());
    ASSERT_NE(m_ui->GetPasswordDlg(), nullptr);
    const testsupport::SSecurityPasswordPlaces at;
    const int x = at.cancelX + at.buttonW / 2, y = at.buttonY + at.buttonH / 2;
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
        m_ui->OnInput(testctl::Mouse(type, x, y));
        Frames(20);
    }
    Frames(100);
    EXPECT_EQ(m_ui->GetPasswordDlg(), nullptr);
    EXPECT_TRUE(Sent(5020).empty());
    EXPECT_FALSE(screen->IsDisabled());
    password->Restart();
    RemoveSecurityPassword(m_ui.get());
}

TEST_F(PlayerInfoBag, PurchaseAnswers)
{
    Sell({1, 1, "a", {{201, 100}}});
    OpenBagOf({1});
    CSecurityPassword::Instance()->Restart();
    CSecurityPassword::Instance()->m_hasPassword = 0;
    Click("ok");
    struct SCase {
        int32_t result;
        int32_t fame; // -1: not written
        const char* text;
    };
    const SCase cases[] = {
        {0, 0, "购买成功 请去我的小屋查收"},
        {0, 5, "购买成功 请去我的小屋查收\n(本次购买使您获得5知名度)"},
        {-1, -1, "商品信息错误,请检查"},
        {-3, -1, "G币/M币/积分不足 请检查"},
        {-8, -1, "不能购买异性服装 请检查"},
        {-14, -1, "道具个数达到上限，不能再购买"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> body;
        I32(body, c.result);
        if (c.fame >= 0)
            I32(body, c.fame);
        Answer(5021, body);
        EXPECT_EQ(NoticeText(), c.text);
    }
    EXPECT_EQ(Sent(2086).size(), 2u);
    EXPECT_EQ(FlagOf(2086), 1);
    EXPECT_EQ(m_dlg->GetBoughtOffers(), (std::vector<int32_t>{201}));
    // An answer of no defined text shows nothing.
    m_ui->CloseNoticeNow();
    std::vector<uint8_t> odd;
    I32(odd, -6);
    Answer(5021, odd);
    EXPECT_EQ(NoticeText(), "<none>");
}

} // namespace
} // namespace player_info_bag_test
