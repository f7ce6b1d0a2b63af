// Using items of the bag: the requests by item id, the questions before a take-off, the couple
// certificates, the equipped rows and the garden's fruits.
#include "ItemDlgFixture.h"

#include "data/room/GardenData.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/services/DlgNav.h"

namespace item_dlg_use_test {
using namespace item_dlg_test;

class ItemDlgUse : public ItemDlg {
protected:
    // Opens the bag over a list and forgets what was sent.
    void OpenWith(const std::vector<SBagRec>& records, int32_t certificate = 0)
    {
        AddOwn(40);
        Open();
        Deliver(BagList(records, certificate));
        Clear();
    }
};

TEST_F(ItemDlgUse, AGiftDrawItemSendsTheDrawThenTheUse)
{
    OpenWith({{120, 101115, 1}});
    m_dlg->DoubleClickCabinetSlot(0);
    EXPECT_EQ(SentIds(), (std::vector<int>{2126, 7002}));
    EXPECT_EQ(Hex(m_net->m_sent[1]), "fb8a0100"); // 101115
    EXPECT_EQ(m_net->m_flags[1], 0);
    EXPECT_FALSE(LayerEnabled());
    EXPECT_EQ(m_dlg->m_lastUsedId, 101115);
    EXPECT_EQ(m_dlg->m_lastUsedPos, 120);
    EXPECT_EQ(m_sounds, (std::vector<int>{232}));
}

TEST_F(ItemDlgUse, ItemsOfThreeHundredThousandDoNothingNotEvenThePage)
{
    std::vector<SBagRec> records = PlainItems(9);
    records.push_back({150, 300000});
    records.push_back({151, 400000});
    OpenWith(records);
    m_fx.Click("ItemPageDown");
    // Page 2 holds 100009, 300000 and 400000.
    m_dlg->m_pageOffset = 0; // the page follow-up would set it back to 8
    m_dlg->m_curPage = 1;
    m_dlg->DoubleClickCabinetSlot(9 - 8 + 8); // beyond the page: nothing
    EXPECT_TRUE(m_net->m_sent.empty());
    m_dlg->m_pageOffset = 8;
    m_dlg->DoubleClickCabinetSlot(1);
    m_dlg->DoubleClickCabinetSlot(2);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_TRUE(LayerEnabled());
    EXPECT_EQ(m_dlg->m_curPage, 1); // not followed
}

TEST_F(ItemDlgUse, TakeOffQuestionsAndCardsThatAreUsedAtOnce)
{
    // Kick-proof card in use (position 17), a double-score card 100807 in use (position 7).
    OpenWith({{17, 100897, 1, 1}, {7, 100807, 1, 1}});
    m_dlg->DoubleClickCabinetSlot(0);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "防踢卡取下后即消失，是否确定取下防踢卡？");
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_dlg->m_lastUsedId, 100897);
    m_dlg->OnTakeOffAnswer(CItemDlg::kAnswerYes);
    ASSERT_EQ(SentIds(), (std::vector<int>{7002}));
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_FALSE(LayerEnabled());
    Answer("Dialog-Close");

    Clear();
    m_dlg->DoubleClickCabinetSlot(1); // 100807 is used again at once
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
    EXPECT_EQ(m_net->m_flags[0], 0);

    // Another double-score card in use asks the experience text.
    CPlayerInfo* own = m_fx.players->GetOwnInfo();
    own->m_bagInUse.categories[5].item = 100060;
    m_dlg->m_cabinet[1].itemId = 100060;
    Clear();
    m_dlg->DoubleClickCabinetSlot(1);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "经验翻倍卡取下后即消失，是否确定取下经验翻倍卡？");
    EXPECT_TRUE(m_net->m_sent.empty());
    own->m_bagInUse.categories[5].item = 100973;
    m_dlg->m_cabinet[1].itemId = 100973;
    m_dlg->DoubleClickCabinetSlot(1);
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
}

TEST_F(ItemDlgUse, ACertificateOtherThanTheCurrentAsksThenClosesTheBag)
{
    OpenWith({{120, 101271}, {121, 101272}}, 101271);
    m_dlg->DoubleClickCabinetSlot(0); // the current one: used
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
    Clear();
    CDlgNav request;
    m_dlg->DoubleClickCabinetSlot(1);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "会替换当前情侣登记证，是否替换");
    EXPECT_TRUE(m_net->m_sent.empty());
    Answer("Dialog-OK");
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "988b0100"); // 101272
    EXPECT_EQ(request.m_nextCode, 11);
    EXPECT_TRUE(m_dlg->IsClosed());
}

TEST_F(ItemDlgUse, EquippedRowsActOnlyOnTitleAndTakeOffCards)
{
    OpenWith({{4, 100000, 5, 1}, {60, 100935, 1, 1}});
    m_dlg->DoubleClickEquippedRow(1); // the radar row: empty
    m_dlg->DoubleClickEquippedRow(0); // the loudspeaker: another category
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_TRUE(LayerEnabled());
    m_fx.Click("ItemEquippedPageDown");
    m_fx.Click("ItemEquippedPageDown"); // page 3: categories 16..23
    m_dlg->DoubleClickEquippedRow(2); // 称号卡
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "478a0100");
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_TRUE(Visible("WinChooseChenghao"));
    EXPECT_EQ(m_dlg->m_selItemId, 100935);
}

TEST_F(ItemDlgUse, AFruitIsUsedAndShowsItsAwards)
{
    OpenWith({{120, 202095}, {121, 100970}});
    CGardenData garden;
    m_dlg->m_lotteryAwards[3] = {100970, 5};
    m_dlg->DoubleClickCabinetSlot(0);
    EXPECT_EQ(SentIds(), (std::vector<int>{7002}));
    EXPECT_TRUE(Visible("Win_GrowLottery"));
    EXPECT_EQ(Label("Lab_LotteryAwardName1"), "item");
    EXPECT_EQ(garden.m_lotteryFruitId, 202095);
}

TEST_F(ItemDlgUse, WindowsOfTheirItemsOpenWithoutARequest)
{
    OpenWith({{120, 100050}, {121, 100052, 3}, {122, 101035}, {123, 100970}, {124, 101240}});
    m_dlg->DoubleClickCabinetSlot(0);
    EXPECT_TRUE(Visible("WinBannerUse"));
    EXPECT_TRUE(Visible("Win2"));
    EXPECT_FALSE(Visible("Win1"));
    EXPECT_EQ(m_dlg->m_bannerItemId, 100050);
    m_dlg->DoubleClickCabinetSlot(1);
    EXPECT_TRUE(Visible("WinInvitation"));
    EXPECT_EQ(Label("InvitationNumRest"), "3");
    m_dlg->DoubleClickCabinetSlot(3);
    EXPECT_TRUE(Visible("NewYear_Change"));
    EXPECT_FALSE(Enabled("ConfirmChange")); // fewer than 1250 lucky coins
    EXPECT_TRUE(m_net->m_sent.empty());
    m_dlg->DoubleClickCabinetSlot(2);
    EXPECT_EQ(SentIds(), (std::vector<int>{7000}));
    EXPECT_TRUE(Visible("WinAvatarBag"));
    // The event page needs its host: without the setting nothing opens.
    std::string opened;
    itembag::EventPageOpener() = [&](const std::string& address) {
        opened = address;
        return true;
    };
    m_dlg->DoubleClickCabinetSlot(4);
    EXPECT_EQ(opened, "");
    itembag::EventPageOpener() = nullptr;
}

TEST(GrowLotteryAwards, LevelsAndAwardsBySex)
{
    const std::string table = "Level 1\r\n100 101\n\n  200\t201 extra\nLevel 2\n300\nlevel 9\nLevel 1\n-5x\nLevel\nabc 7\n";
    const auto male = ParseGrowLotteryAwards(table, true);
    const auto female = ParseGrowLotteryAwards(table, false);
    // "level 9" is an award line (case counts); "Level" alone is level 0; "abc" reads 0.
    EXPECT_EQ(male.at(1), (std::vector<int32_t>{100, 200, -5}));
    EXPECT_EQ(male.at(2), (std::vector<int32_t>{300, 0}));
    EXPECT_EQ(male.at(0), (std::vector<int32_t>{0}));
    EXPECT_EQ(female.at(1), (std::vector<int32_t>{101, 201, -5}));
    EXPECT_EQ(female.at(2), (std::vector<int32_t>{300, 9}));
    EXPECT_EQ(female.at(0), (std::vector<int32_t>{7}));
    EXPECT_TRUE(ParseGrowLotteryAwards("", true).empty());
}

} // namespace item_dlg_use_test
