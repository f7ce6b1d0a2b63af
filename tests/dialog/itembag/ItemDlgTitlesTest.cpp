// The title chooser: which titles of a card the player's statistics unlock, the list it shows
// (selectable rows, grey rows, the conditions as row keys) and the row its confirm sends.
#include "ItemDlgFixture.h"

#include <functional>

namespace item_dlg_titles_test {
using namespace item_dlg_test;

class ItemDlgTitles : public ItemDlg {
protected:
    ItemDlgTitles()
    {
        AddOwn(8);
        Open();
    }
    CPlayerInfo& Own() { return *m_fx.players->GetOwnInfo(); }
    Ctl2D::CCtlReportList& List() { return *dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("ChooseChenghaolist")); }
    // Selectable rows, then grey rows, of the list on screen; a grey row must be FF808080.
    std::pair<int, int> OpenAndGrey()
    {
        int open = 0, grey = 0;
        for (int r = 0; r < List().GetRowCount(); ++r) {
            const Ctl2D::SListRow* row = List().GetRow(r);
            if (row->enabled) {
                EXPECT_EQ(grey, 0) << "an open row below a grey one, row " << r;
                ++open;
            } else {
                EXPECT_EQ(row->cells[0].colour, 0xFF808080u) << r;
                ++grey;
            }
        }
        return {open, grey};
    }
    std::string Cell(int row)
    {
        std::string text;
        List().GetItemText(row, 0, text);
        return text;
    }
};

TEST_F(ItemDlgTitles, StatisticsUnlockTheirRows)
{
    const struct {
        int32_t card;
        std::function<void(CPlayerInfo&)> set;
        int open, grey;
    } cases[] = {
        {100935, [](CPlayerInfo& p) { p.m_level = 9; }, 2, 10},
        {100935, [](CPlayerInfo& p) { p.m_level = 10; }, 3, 9},
        {100935, [](CPlayerInfo& p) { p.m_level = 179; }, 11, 1},
        {100935, [](CPlayerInfo& p) { p.m_level = 180; }, 12, 0},
        {100936, [](CPlayerInfo& p) { p.m_maxPetLevel = 49; }, 6, 1},
        {100936, [](CPlayerInfo& p) { p.m_maxPetLevel = 50; }, 7, 0},
        {100936, [](CPlayerInfo& p) { p.m_maxPetLevel = 255; }, 7, 0},
        {100937, [](CPlayerInfo& p) { p.m_mvpLevel = 1; }, 2, 12},
        {100937, [](CPlayerInfo& p) { p.m_mvpLevel = 23; }, 13, 1},
        {100938, [](CPlayerInfo& p) { p.m_charmLevel = 24; }, 14, 0},
        {100938, [](CPlayerInfo& p) { p.m_charmLevel = 3; }, 3, 11},
        {100942, [](CPlayerInfo& p) { p.m_thirdLevel = 9; }, 3, 9},
        {100942, [](CPlayerInfo& p) { p.m_thirdLevel = 10; }, 4, 8},
        {100942, [](CPlayerInfo& p) { p.m_thirdLevel = 89; }, 11, 1},
        {100942, [](CPlayerInfo& p) { p.m_thirdLevel = 90; }, 12, 0},
        {100943, [](CPlayerInfo& p) { p.m_fameLevel = 49; }, 11, 4},
        {100943, [](CPlayerInfo& p) { p.m_fameLevel = 50; }, 12, 3},
        {100943, [](CPlayerInfo& p) { p.m_fameLevel = 79; }, 14, 1},
        {100943, [](CPlayerInfo& p) { p.m_fameLevel = 80; }, 15, 0},
        {100958, [](CPlayerInfo& p) { p.m_flowersReceived = 98; }, 1, 3},
        {100958, [](CPlayerInfo& p) { p.m_flowersReceived = -5; }, 1, 3},
        {100958, [](CPlayerInfo& p) { p.m_flowersReceived = 99; }, 2, 2},
        {100958, [](CPlayerInfo& p) { p.m_flowersReceived = 1313; }, 3, 1},
        {100958, [](CPlayerInfo& p) { p.m_flowersReceived = 1314; }, 4, 0},
        {100959, [](CPlayerInfo& p) { p.m_redPacketsGiven = 199; }, 1, 3},
        {100959, [](CPlayerInfo& p) { p.m_redPacketsGiven = 3000; }, 4, 0},
        {100054, [](CPlayerInfo& p) { p.m_puzzlesExchanged = 4; }, 1, 4},
        {100054, [](CPlayerInfo& p) { p.m_puzzlesExchanged = 300; }, 5, 0},
        {100054, [](CPlayerInfo& p) { p.m_puzzlesExchanged = -1; }, 1, 4}, // never all five
    };
    for (const auto& c : cases) {
        Own() = CPlayerInfo();
        std::snprintf(Own().m_name, sizeof Own().m_name, "%s", "Me");
        c.set(Own());
        m_dlg->OpenTitleChooser(c.card);
        EXPECT_EQ(OpenAndGrey(), std::make_pair(c.open, c.grey)) << c.card << " " << c.open;
        EXPECT_EQ(m_dlg->m_selItemId, c.card);
        EXPECT_TRUE(Visible("WinChooseChenghao"));
        EXPECT_TRUE(Enabled("WinChooseChenghao"));
        EXPECT_FALSE(Enabled("WinItemMain"));
        EXPECT_EQ(Cell(0), "不显示");
    }
}

TEST_F(ItemDlgTitles, RowsShowTitlesWithTheirConditionsAndEachCardItsOwn)
{
    Own().m_level = 10;
    m_dlg->OpenTitleChooser(100935);
    ASSERT_EQ(List().GetRowCount(), 12);
    EXPECT_EQ(Cell(1), "新新人类");
    EXPECT_EQ(Cell(11), "真*鬼舞圣人");
    EXPECT_EQ(List().GetRow(0)->tip, "无");
    EXPECT_EQ(List().GetRow(1)->tip, "默认");
    EXPECT_EQ(List().GetRow(2)->tip, "人物等级达到10级");
    // A second card replaces the rows; the MVP lover's second title keeps its trailing blank.
    m_dlg->OpenTitleChooser(100958);
    ASSERT_EQ(List().GetRowCount(), 4);
    EXPECT_EQ(Cell(1), "人见人爱 ");
    EXPECT_EQ(List().GetRow(3)->tip, "获得1314个巧克力/玫瑰即可开启");
    m_dlg->OpenTitleChooser(100054);
    ASSERT_EQ(List().GetRowCount(), 5);
    EXPECT_EQ(Cell(4), "拼图达人");
    EXPECT_EQ(List().GetRow(4)->tip, "成功兑换300个拼图");
}

TEST_F(ItemDlgTitles, AnIdWithoutTitlesOpensNothing)
{
    m_dlg->OpenTitleChooser(100000);
    m_dlg->OpenTitleChooser(INT_MAX);
    EXPECT_FALSE(Visible("WinChooseChenghao"));
    EXPECT_EQ(m_dlg->m_selItemId, INT_MAX);
}

TEST_F(ItemDlgTitles, TheConfirmReadsTheStoredGroupCount)
{
    // Level 10 opens three level titles; the group count of 100935, 100958 and 100959 is 3.
    Own().m_level = 10;
    m_dlg->OpenTitleChooser(100935);
    EXPECT_EQ(itembag::TitleGroupCount(1), 3);
    // A grey row cannot be clicked, but even selected by hand it is past the count: no title.
    List().SelectRow(5);
    m_dlg->OnChooseTitle(0, nullptr, 0);
    ASSERT_EQ(SentIds(), (std::vector<int>{4092}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "478a0100ff000000");
    Clear();
    m_dlg->OpenTitleChooser(100935);
    List().SelectRow(2);
    m_dlg->OnChooseTitle(0, nullptr, 0);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "478a010002");
    // The red packet card shares the group: with none given its count is 1 for all three.
    m_dlg->OpenTitleChooser(100959);
    EXPECT_EQ(itembag::TitleGroupCount(1), 1);
    EXPECT_EQ(itembag::TitleGroupCount(2), 0);
    // The puzzle card asks the lookup again: 30 puzzles open three rows.
    Own().m_puzzlesExchanged = 30;
    m_dlg->OpenTitleChooser(100054);
    List().SelectRow(2);
    Clear();
    m_dlg->OnChooseTitle(0, nullptr, 0);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "d686010002"); // 100054, row 2
}

TEST_F(ItemDlgTitles, TheChooserAnswerStoresTheTitleAndAsksAgain)
{
    Deliver(Body(4093, {0, 2}));
    EXPECT_EQ(Own().m_shownTitle, 2);
    EXPECT_EQ(SentIds(), (std::vector<int>{2000, 7017}));
}

} // namespace item_dlg_titles_test
