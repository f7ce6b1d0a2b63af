// The plant panel on its starter layouts, with a recording network, the garden data of the own
// house or of a shared house, and a person's mouse through the UI manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/TestCtl.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/GardenData.h"
#include "dialog/garden/GardenLinks.h"
#include "state/myhouse/MyHouseLinks.h"
#include "dialog/garden/PlantDlg.h"
#include "GardenDlgFixture.h"
#include "state/room/RoomDialogs.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/PlantDlgStarter.h"

namespace PlantDlgTest {

using Bytes = std::vector<uint8_t>;

// Adds a typed pointer to the open panel, because the base fixture owns it as a plain CDlgBase.
// Tests that open several panels call Reset between them.
class PlantPanel : public GardenDlgTest::GardenDlg {
protected:
    // Hides the base template of the same name. The arguments are the pot, the M coins, G coins
    // and gold leaves held, the price percentage and the rich tree flag; the defaults mean full
    // prices and a rich tree for sale.
    CPlantDlg* Open(uint8_t pot, uint32_t m, uint32_t g, uint32_t leaves, uint8_t percent = 100, uint8_t richTree = 1)
    {
        m_panel = GardenDlg::Open(new CPlantDlg(pot, m, g, leaves, percent, richTree));
        return m_panel;
    }
    void Reset()
    {
        // Destroys the panel before the next one is constructed and clears the pointer, which
        // would otherwise dangle.
        m_open.reset();
        m_panel = nullptr;
    }
    uint32_t Colour(const char* name)
    {
        // Gives 0 for a missing control or one that is not a label.
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetTextColor() : 0;
    }
    // The only preview shown (1-based), 0 for none, -1 for more than one.
    int ShownPreview()
    {
        // The first visible preview stores its number and a further one turns the result into -1,
        // which stays: with 3 and 5 visible it goes 0, 3, -1.
        int shown = 0;
        for (int i = 1; i <= m_panel->PlantCount(); ++i)
            if (Visible(("PetShow" + std::to_string(i)).c_str()))
                shown = shown ? -1 : i;
        return shown;
    }
    CPlantDlg* m_panel = nullptr; // owned by m_open
};

TEST_F(PlantPanel, SharedHouseArrowsSkipTheBeginnersPeachAndWrap)
{
    // A shared house offers indexes 0 to 12 and opens on the last. It has no flowers, so the seed
    // box is not there at all, not merely hidden.
    Open(2, 1000, 20000, 500);
    ASSERT_EQ(m_panel->PlantCount(), 13);
    ASSERT_EQ(m_panel->Selected(), 12);
    EXPECT_EQ(Text("name"), "星缘树");
    EXPECT_EQ(ShownPreview(), 13);
    EXPECT_EQ(Ctl("Chk_Zhongzi"), nullptr);
    struct SStep {
        const char* arrow;
        int index;
        const char* name;
    };
    // Index 8 is passed over in both directions, 9 to 7 and 7 to 9, and the ends join, 12 to 0 and
    // 0 to 12. Previews are numbered from 1, so index 12 shows PetShow13.
    const SStep steps[] = {
        {"rightarrow", 0, "红玫瑰"}, {"leftarrow", 12, "星缘树"}, {"leftarrow", 11, "许愿树"},
        {"leftarrow", 10, "神秘果树"}, {"leftarrow", 9, "富贵树"}, {"leftarrow", 7, "桃子树"},
        {"rightarrow", 9, "富贵树"},  {"rightarrow", 10, "神秘果树"}, {"rightarrow", 11, "许愿树"},
        {"rightarrow", 12, "星缘树"}, {"rightarrow", 0, "红玫瑰"},
    };
    for (const SStep& s : steps) {
        Press(s.arrow);
        ASSERT_EQ(m_panel->Selected(), s.index) << s.arrow << " to " << s.name;
        EXPECT_EQ(Text("name"), s.name);
        EXPECT_EQ(Text("item1"), garden::kPlantProducts[s.index]);
        EXPECT_EQ(ShownPreview(), s.index + 1);
        EXPECT_TRUE(Checked("M"));
        EXPECT_FALSE(Checked("J"));
        EXPECT_EQ(Visible("suiji"), s.index == 10);
        EXPECT_EQ(Visible("NewLabel"), s.index > 10);
    }
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(PlantPanel, OwnHouseOpensOnTheFirstFlowerPaidWithASeed)
{
    m_garden.inMyHouse = 1;
    // The low byte of 0x103 is 3 seeds. Planting costs one, so the panel shows a cost of 1 and 2
    // left.
    m_garden.flowerSeeds[0] = 0x103; // the low byte counts
    Open(1, 1000, 20000, 500);
    ASSERT_EQ(m_panel->PlantCount(), 17);
    ASSERT_EQ(m_panel->Selected(), 13);
    EXPECT_EQ(Text("name"), "一品梅");
    EXPECT_EQ(ShownPreview(), 14);
    EXPECT_TRUE(Visible("Chk_Zhongzi"));
    EXPECT_TRUE(Checked("Chk_Zhongzi"));
    EXPECT_FALSE(Checked("M"));
    EXPECT_FALSE(Visible("J"));
    EXPECT_EQ(Text("CostMoney"), "1一品梅");
    EXPECT_EQ(Text("moneys"), "2一品梅");
    EXPECT_EQ(Text("RightPayType"), "一品梅");
    EXPECT_EQ(Text("LeftPayType"), "G币");
    EXPECT_EQ(Text("item2"), "");
    EXPECT_FALSE(Visible("jin"));
    EXPECT_EQ(Text("GrowUpExp"), "100点");
    Press("planting");
    // The bytes are the plant's kind, the pot, the way of paying and the home flag. The kind is
    // not the index: index 13 is sent as 19. 255 stands for paying with a seed.
    const Bytes expected = {19, 1, 255, 1};
    ASSERT_EQ(Sent(CPlantDlg::kMsgPlant).size(), 1u);
    EXPECT_EQ(Sent(CPlantDlg::kMsgPlant)[0], expected);
    EXPECT_EQ(FlagOf(CPlantDlg::kMsgPlant), 1);
    Steps(500);
    EXPECT_TRUE(m_panel->IsClosed());
}

TEST_F(PlantPanel, OwnHouseWithoutSeedsPaysInCoins)
{
    m_garden.inMyHouse = 1;
    // The value as a whole is not zero, but its low byte is, so the panel must fall back to coins:
    // 20000 - 500 = 19500 G.
    m_garden.flowerSeeds[0] = 0x100; // low byte 0: no seed
    m_garden.flowerSeeds[1] = 2;
    Open(1, 1000, 20000, 500);
    EXPECT_FALSE(Checked("Chk_Zhongzi"));
    EXPECT_TRUE(Checked("M"));
    EXPECT_EQ(Text("CostMoney"), "500G");
    EXPECT_EQ(Text("moneys"), "19500 G");
    // The next flower has two seeds: the seed box is chosen at once, in M coins otherwise.
    Press("rightarrow");
    ASSERT_EQ(m_panel->Selected(), 14);
    EXPECT_TRUE(Checked("Chk_Zhongzi"));
    // Moving to another plant chooses the payment anew, so the earlier coin choice does not carry
    // over. One of the two seeds is spent and one is left.
    EXPECT_EQ(Text("CostMoney"), "1三色堇");
    EXPECT_EQ(Text("moneys"), "1三色堇");
    EXPECT_EQ(Text("LeftPayType"), "M币");
    Press("M");
    EXPECT_TRUE(Checked("M"));
    EXPECT_FALSE(Checked("Chk_Zhongzi"));
    EXPECT_EQ(Text("CostMoney"), "200M");
    EXPECT_EQ(Text("moneys"), "800 M");
    Press("planting");
    // With the coin box chosen the third byte is 1 for M coins, although seeds are at hand.
    const Bytes expected = {20, 1, 1, 1};
    ASSERT_EQ(Sent(CPlantDlg::kMsgPlant).size(), 1u);
    EXPECT_EQ(Sent(CPlantDlg::kMsgPlant)[0], expected);
}

TEST_F(PlantPanel, StarTreeAtEightyPercentShortOfCoins)
{
    Open(2, 1000, 5000, 500, 80);
    ASSERT_EQ(m_panel->Selected(), 12);
    // The full price of 10000 G at 80 percent is 8000. The purse holds 5000, so the cost turns red
    // and the balance shows 5000 - 8000 = -3000.
    EXPECT_EQ(Text("CostMoney"), "8000G");
    EXPECT_EQ(Colour("CostMoney"), CPlantDlg::kRed);
    EXPECT_EQ(Text("moneys"), "-3000G");
    auto* cost = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("CostMoney"));
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->m_fontHeight, 12);
    EXPECT_EQ(cost->m_weight, 700);
    Press("rightarrow");
    // The red must not stay on the label when the next plant is affordable: 1000 - 400 = 600 M.
    EXPECT_EQ(Text("CostMoney"), "400M");
    EXPECT_EQ(Colour("CostMoney"), CPlantDlg::kBlack);
    EXPECT_EQ(Text("moneys"), "600 M");
    Press("leftarrow");
    ASSERT_EQ(m_panel->Selected(), 12);
    EXPECT_EQ(Text("CostMoney"), "8000G");
    EXPECT_EQ(Colour("CostMoney"), CPlantDlg::kRed);
    // Coming back with an arrow shows the balance as 0, where the opening showed the shortfall;
    // the price and its colour are the same both times.
    EXPECT_EQ(Text("moneys"), "0G");
    Press("J");
    EXPECT_TRUE(Checked("J"));
    EXPECT_FALSE(Checked("M"));
    // Each payment is judged against its own balance: 500 - 360 = 140 leaves, so the cost is black
    // again.
    EXPECT_EQ(Text("CostMoney"), "360金叶子");
    EXPECT_EQ(Colour("CostMoney"), CPlantDlg::kBlack);
    EXPECT_EQ(Text("moneys"), "140 金叶子");
}

// The planting request of each plant and pay box, against bytes written out here.
TEST_F(PlantPanel, PlantingRequests)
{
    struct SCase {
        const char* what;
        std::vector<const char*> presses;
        Bytes body;
    };
    // The box named M does not always mean M coins. The wishing and star trees cost G coins there
    // and send 0, the rose and the mystery tree send 1, and the J box sends 6. The mystery tree
    // goes out as kind 255 instead of a fixed plant.
    const SCase cases[] = {
        {"许愿树 with M", {"leftarrow"}, {17, 3, 0, 0}},
        {"许愿树 with J", {"leftarrow", "J"}, {17, 3, 6, 0}},
        {"星缘树 with M", {}, {18, 3, 0, 0}},
        {"红玫瑰 with M", {"rightarrow"}, {1, 3, 1, 0}},
        {"红玫瑰 with J", {"rightarrow", "J"}, {1, 3, 6, 0}},
        {"the mystery tree", {"leftarrow", "leftarrow"}, {255, 3, 1, 0}},
    };
    for (const SCase& c : cases) {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        // Pot 3 must come back as the second byte of each request. The house is shared, so the
        // last byte is 0.
        Open(3, 1000, 20000, 500);
        for (const char* name : c.presses)
            Press(name);
        if (m_panel->Selected() == 10) {
            EXPECT_TRUE(Visible("suiji")) << c.what;
            EXPECT_EQ(Text("GrowUpExp"), "800点") << c.what;
            EXPECT_EQ(Text("name"), "神秘果树");
        }
        Press("planting");
        const std::vector<Bytes> sent = Sent(CPlantDlg::kMsgPlant);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0], c.body) << c.what;
        EXPECT_EQ(FlagOf(CPlantDlg::kMsgPlant), 1) << c.what;
        Reset();
    }
}

TEST_F(PlantPanel, RichTreeFlag)
{
    // 0 shows a price of 0 and keeps the marker; 1 and any other value show the price.
    const std::pair<uint8_t, const char*> flags[] = {{0, "0M"}, {1, "300M"}, {2, "300M"}};
    for (const auto& [flag, price] : flags) {
        Open(2, 1000, 20000, 500, 100, flag);
        for (int i = 0; i < 3; ++i)
            Press("leftarrow"); // 12 -> 11 -> 10 -> 9
        ASSERT_EQ(m_panel->Selected(), 9);
        EXPECT_EQ(Text("CostMoney"), price) << int(flag);
        EXPECT_EQ(Visible("none1"), flag == 0) << int(flag);
        // The flag covers both ways of paying, so the price in leaves is zero along with the one
        // in coins.
        Press("J");
        EXPECT_EQ(Text("CostMoney"), flag == 0 ? "0金叶子" : "300金叶子") << int(flag);
        Reset();
    }
}

TEST_F(PlantPanel, CloseSendsNothing)
{
    Open(2, 1000, 20000, 500);
    Press("close");
    // The frames run before the checks, so a request sent while the panel closes would be caught
    // as well.
    Steps(500);
    EXPECT_TRUE(m_panel->IsClosed());
    EXPECT_TRUE(Sent(CPlantDlg::kMsgPlant).empty());
}

TEST_F(PlantPanel, GrowthFollowsThePotStyle)
{
    // The rose needs 1500 points at style 0, three quarters of that at style 1 (1125) and half at
    // style 2 (750).
    for (const auto& [style, points] : {std::pair{0, "1500点"}, std::pair{1, "1125点"}, std::pair{2, "750点"}}) {
        m_garden.inMyHouse = 1;
        m_garden.potStyle = uint8_t(style);
        Open(1, 1000, 20000, 500);
        for (int i = 0; i < 4; ++i)
            Press("rightarrow"); // 13 -> 14 -> 15 -> 16 -> 0
        ASSERT_EQ(m_panel->Selected(), 0);
        EXPECT_EQ(Text("GrowUpExp"), points) << style;
        Reset();
    }
}

TEST_F(PlantPanel, TheRoomMakerBuildsThePanelFromItsArguments)
{
    // Installing fills the room's links and the own house's links together, and removing clears
    // both.
    InstallGardenDialogs();
    const auto& maker = RoomLinks().dialogs.garden;
    ASSERT_TRUE(maker);
    std::unique_ptr<IUIDialog> made(maker(RDLG_PLANT, {3, 300, 10000, 40, 80, 1}));
    auto* panel = dynamic_cast<CPlantDlg*>(made.get());
    ASSERT_NE(panel, nullptr);
    // The arguments follow the constructor's order, so 80 is the percentage, and the star tree's
    // 10000 becomes 8000.
    EXPECT_EQ(panel->Scaled().prices[12], 8000u);
    // A list too short for the panel gives null instead of a dialog with made-up values, and so
    // does a kind that is not the garden's.
    EXPECT_EQ(maker(RDLG_PLANT, {3, 300}), nullptr);
    EXPECT_EQ(maker(RDLG_EVENT_INQUIRIES, {3, 0}), nullptr); // not a garden kind
    // The own house's garden slots make the same dialogs from the same arguments.
    const auto& house = MyHouseLinks().garden;
    ASSERT_TRUE(house);
    // The maker returns a raw pointer that the caller must own, hence the unique_ptr.
    std::unique_ptr<IUIDialog> housePanel(house(CStateMyHouse::DLG_PLANT, {3, 300, 10000, 40, 80, 1}));
    EXPECT_NE(dynamic_cast<CPlantDlg*>(housePanel.get()), nullptr);
    EXPECT_EQ(house(CStateMyHouse::DLG_MAIL, {3}), nullptr);
    // The makers live in shared link tables, so they are taken out before the test ends. The
    // references above still refer to those slots and are empty from here on.
    RemoveGardenDialogs();
    EXPECT_FALSE(RoomLinks().dialogs.garden);
    EXPECT_FALSE(MyHouseLinks().garden);
}

} // namespace PlantDlgTest
