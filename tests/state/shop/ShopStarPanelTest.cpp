// The super-star panel on a fake star store: the arrows by the number of stars, the try-ons a new
// star forgets, the goods pages and the purchase for the star shown.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "avatar/StarItemPairs.h"
#include "data/superstar/SuperStarData.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopFixture.h"

namespace shopstarpaneltest {
using namespace shoptest;

// Runs the shop's star panel end to end with stars and goods made up by the test. Each test adds
// its stars and goods first, then calls Open, which enters the shop and clicks the star tab;
// clicks and direct handler calls follow. Results are read from the controls, the shop's getters
// and the messages recorded by the fake net. The dress table and the two pair maps are reached
// through global getters, so they are emptied around each test.
class ShopStarPanel : public ShopFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the table cleared before a test adds kinds, so
        // kinds left by an earlier test can't add goods to the panel.
        ShopFixture::SetUp();
        GetStarDressTable().Clear();
        const int32_t male[4] = {101, 102, 103, 105};
        stars.SetDefaultDress(1, male);
    }
    void TearDown() override
    {
        GetStarDressTable().Clear();
        // Entering the shop pairs star items with goods, so these maps can hold this test's goods
        // ids and must not reach the next test.
        GetStarItemPairsA().clear();
        GetStarItemPairsB().clear();
        ShopFixture::TearDown();
    }
    void Star(const char* name, int32_t sex)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", name);
        star->sex = sex;
        // Pre-increment: the first star gets id 1, never 0.
        star->id = ++ids;
        stars.AddStar("me", std::move(star));
    }
    // A man's star goods: its item in the men's kind map and its goods in the catalogue.
    void StarGoods(int n)
    {
        // Goods i has id 600 + i, item 7000 + i, name "s" + i, price 10 + i and a part kind
        // cycling 0 to 3. So i = 1 gives goods 601, item 7001, "s1" at 11.
        for (int i = 0; i < n; ++i) {
            const uint32_t item = 7000 + uint32_t(i);
            GetStarDressTable().MenStarKinds()[int32_t(item)] = i % 4;
            Goods(600 + uint32_t(i), item, 300, CItemInfo::kCurrencyM, ("s" + std::to_string(i)).c_str())->price = 10 + i;
        }
    }
    void Open()
    {
        // The catalogue is filed before entering, so no wait notice covers the screen. Goods added
        // after this call would miss the filing.
        catalog->BuildCategories();
        MakeOwn(1);
        Enter();
        // Drops the entry requests; what the tab click sends stays recorded.
        net->m_sent.clear();
        fx->Click("Shop_9");
    }
    // A missing control also counts as not enabled, so a false result alone doesn't prove that the
    // control exists.
    bool Enabled(const char* name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && !c->IsDisabled();
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        // The fallback text makes a missing label fail a comparison instead of crashing on null.
        return label ? label->GetText() : std::string("(no label)");
    }
    Ctl2D::CCtlScrollBar* Bar() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("star_scroll")); }

    CSuperStarData stars;
    int32_t ids = 0;
};

TEST_F(ShopStarPanel, OneStarDisablesBothArrowsAndShowsItsGoods)
{
    Star("Ann", 1);
    StarGoods(5);
    Open();
    EXPECT_TRUE(Visible("win_SuperStar"));
    EXPECT_TRUE(Visible("WinStar"));
    EXPECT_FALSE(Visible("normalwin"));
    EXPECT_EQ(shop->GetStarCountShown(), 1);
    EXPECT_FALSE(Enabled("BtnStarLeft"));
    EXPECT_FALSE(Enabled("BtnStarRight"));
    // Five goods fill tiles 1 to 5; the buy buttons of tiles 6 to 8 must be hidden.
    for (int n = 1; n <= 8; ++n) {
        const std::string buy = "StarBuynormal_" + std::to_string(n);
        EXPECT_EQ(Visible(buy.c_str()), n <= 5) << n;
    }
    EXPECT_EQ(Text("StarNamenormal_2"), "s1");
    EXPECT_EQ(Text("StarPricenormal_2"), "11 MB");
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->GetMax(), 0) << "the list fits on the first page";
    // The star's dress: the defaults, the body and the male face and type.
    const CPlayerInfo* record = shop->GetStarRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_wornItems[0], 900001);
    EXPECT_EQ(record->m_wornItems[1], 101);
    EXPECT_EQ(record->m_wornItems[5], 105);
    EXPECT_EQ(record->m_wornItems[4], 900005);
    EXPECT_EQ(record->m_wornItems[6], INT_MAX);
}

TEST_F(ShopStarPanel, AnotherStarForgetsTheTryOnsAndPagesAreThreeGoods)
{
    Star("Ann", 1);
    Star("Bob", 1);
    StarGoods(11);
    Open();
    EXPECT_FALSE(Enabled("BtnStarLeft"));
    EXPECT_TRUE(Enabled("BtnStarRight"));
    EXPECT_EQ(Bar()->GetMax(), 2);
    // The third tile (item 7002, part kind 2) is tried on: the trousers slot.
    fx->Click("StarBagcancel_3");
    EXPECT_EQ(shop->GetStarTriedOn().at(2), 7002);
    EXPECT_EQ(shop->GetStarRecord()->m_wornItems[3], 7002);
    Bar()->SetPos(1);
    // The test calls the handler itself with the new position. Position 1 skips three goods, so
    // the first tile shows s3.
    shop->OnStarScroll(Bar(), 1);
    EXPECT_EQ(Text("StarNamenormal_1"), "s3");
    // Changing the star resets both the try-ons and the page, so the first tile is back at s0.
    fx->Click("BtnStarRight");
    EXPECT_EQ(shop->GetStarIndex(), 1);
    EXPECT_TRUE(shop->GetStarTriedOn().empty());
    EXPECT_EQ(shop->GetStarPage(), 0);
    EXPECT_EQ(Text("StarNamenormal_1"), "s0");
    EXPECT_TRUE(Enabled("BtnStarLeft"));
    EXPECT_FALSE(Enabled("BtnStarRight"));
}

TEST_F(ShopStarPanel, ACategoryButtonOnlyUnselectsTheOthers)
{
    Star("Ann", 1);
    Open();
    auto checked = [this](const char* name) { return lobbyui::IsChecked(Ctl(name)); };
    EXPECT_TRUE(checked("Star_upper"));
    fx->Click("Star_hair");
    EXPECT_FALSE(checked("Star_upper"));
    EXPECT_EQ(shop->GetStarIndex(), 0);
}

TEST_F(ShopStarPanel, NoStarShowsAnEmptyPanel)
{
    // Goods exist here, yet without a star no tile offers them.
    StarGoods(3);
    Open();
    EXPECT_FALSE(Enabled("BtnStarLeft"));
    EXPECT_FALSE(Enabled("BtnStarRight"));
    EXPECT_FALSE(Visible("StarBuynormal_1"));
}

TEST_F(ShopStarPanel, YesBuysForTheStarShown)
{
    Star("Ann", 1);
    StarGoods(5);
    Open();
    fx->Click("StarBuynormal_2");
    EXPECT_EQ(fx->NoticeText(), "是否要为 Ann 购买 s1 ？购买的道具只能给此明星一人使用。");
    // Cleared after the dialog opens, so the check below sees only what the No answer sends.
    net->m_sent.clear();
    fx->Click("Dialog-No");
    EXPECT_TRUE(net->m_sent.empty());
    fx->Click("StarBuynormal_2");
    fx->Click("Dialog-Yes");
    ASSERT_EQ(net->m_sent.size(), 1u);
    const CMsg& buy = net->m_sent[0];
    EXPECT_EQ(buy.GetID(), 63019);
    // The name's length in two bytes, low byte first, the name without a terminator, then the
    // goods id in four bytes: 601 is 0x0259, sent as 0x59, 0x02, 0, 0.
    const uint8_t bytes[] = {3, 0, 'A', 'n', 'n', 601 & 0xFF, 601 >> 8, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(buy.GetBody(), buy.GetBody() + buy.GetBodySize()),
              std::vector<uint8_t>(bytes, bytes + sizeof bytes));
}

} // namespace shopstarpaneltest
