// The activities dialog over a fake activity table: queued messages, the choice buttons, an
// activity's labels and counters, the prize list and its paging, the exchange request and the
// server's answers, and the letter items of the bag list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "dialog/lobby/ActDlg.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "LobbyDlgFixture.h"

namespace act_dlg_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::LobbyDlg;
using LobbyDlgTest::Str;
using LobbyDlgTest::U16;
using LobbyDlgTest::U8;

// Drives the activities dialog with clicks and server messages over an activity table held in
// memory, and checks its labels, its prize list and the requests it sends. The fixture lends the
// table to the dialog through a global link, so a test that needs activities fills the table first
// and opens the dialog afterwards. Message bodies are built field by field and delivered as the
// server's answers. Prizes differ so that a wrong index shows: prize 1 has item 10002 for a male,
// 20002 for a female, 20 points and the second need in place of the first, which makes it kind 2
// where prize 0 is kind 1.
SActivityEntry MakeActivity(const std::string& name, int prizes)
{
    SActivityEntry entry;
    entry.name = name;
    entry.startDate = "20261201";
    entry.endDate = "20261231";
    entry.levelLimit = 5;
    entry.firstHour = 10;
    entry.lastHour = 22;
    for (int i = 0; i < prizes; ++i) {
        SActPrizeEntry prize;
        prize.maleItem = 10001 + i;
        prize.femaleItem = 20001 + i;
        prize.firstNeed = i == 1 ? 0 : 3;
        prize.secondNeed = i == 1 ? 2 : 0;
        prize.points = 10 * (i + 1);
        entry.prizes.push_back(prize);
    }
    return entry;
}

class ActDlgTest : public LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        // The lambda returns the table's address, not a copy, so edits a test makes after SetUp
        // are seen at the next call. It stores this in a global, which is why TearDown has to
        // clear it: left in place, it would point into a destroyed fixture.
        ActDlgLinks().activities = [this] { return &m_table; };
    }
    void TearDown() override
    {
        // The link stays set while the base tears down, so code still running there can reach the
        // table.
        LobbyDlg::TearDown();
        ActDlgLinks().activities = nullptr;
    }
    void Fill(int activities, int prizes = 3)
    {
        // Emptied first, so a second Fill in one test replaces the activities instead of adding to
        // them. Names count from 1: index 0 is 活动1.
        m_table.clear();
        for (int i = 0; i < activities; ++i)
            m_table.push_back(MakeActivity("活动" + std::to_string(i + 1), prizes));
    }
    CActDlg* OpenAct() { return Open<CActDlg>(); }
    // The cast is unchecked, so this holds only while m_roomDlg is a CActDlg.
    CActDlg* Dlg() { return static_cast<CActDlg*>(m_roomDlg.get()); }
    static std::vector<uint8_t> Progress(int64_t value)
    {
        std::vector<uint8_t> body;
        // The tests expect nothing of this first field; the second one is the packed value that
        // GetCounter(0) returns.
        I32(body, 7);
        I32(body, value);
        return body;
    }
    Ctl2D::CCtlReportList* List() { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("PrizeList")); }
    std::string Row(int row)
    {
        std::string text;
        // A missing list or cell gives a text that no prize row has, so the comparison fails
        // instead of the test crashing.
        return List() && List()->GetItemText(row, 0, text) ? text : "<none>";
    }
    void ClickRow(int row)
    {
        // The row goes straight to the dialog's handler, past the list control, so a test can also
        // hand in a row the list does not have.
        Dlg()->OnPrizeRow(nullptr, row);
    }

    ActivityList m_table;
};

// A message that comes before the controls exist waits in a queue. The first Run creates the
// dialog and leaves the queue alone; the second one replays it.
TEST_F(ActDlgTest, ProgressBeforeCreateIsShownAFrameLater)
{
    Fill(2);
    // Built by hand instead of through OpenAct, so that the answer arrives before the first Run.
    auto* dlg = new CActDlg;
    m_roomDlg.reset(dlg);
    Answer(CActDlg::kMsgProgress, Progress(12034005));
    EXPECT_EQ(dlg->GetQueuedCount(), 1u);
    dlg->Run(); // Create
    EXPECT_EQ(dlg->GetCounter(0), 0);
    EXPECT_NE(Text("Labelziyou"), "完成: 12盘");
    dlg->Run(); // the first frame replays it
    EXPECT_EQ(dlg->GetQueuedCount(), 0u);
    EXPECT_EQ(dlg->GetCounter(0), 12034005);
    // One counter packs three numbers, three decimal digits each: 12034005 / 1000000 = 12,
    // 12034005 / 1000 % 1000 = 34 and 12034005 % 1000 = 5.
    EXPECT_EQ(Text("Labelziyou"), "完成: 12盘");
    EXPECT_EQ(Text("degreedata2"), "完成: 34盘");
    EXPECT_EQ(Text("degreedata3"), "完成: 5盘");
    EXPECT_EQ(Text("Labeldrum"), "0");
    EXPECT_FALSE(Visible("Labelmisic2"));
}

TEST_F(ActDlgTest, CreateAsksForTheBagAndTheProgress)
{
    OpenAct();
    // m_sent and m_flags run in parallel: one index gives a message and its flag. The order
    // matters here, the bag request first with flag 0, then the progress request with flag 1.
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), CActDlg::kMsgBagRequest);
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_sent[1].GetID(), CActDlg::kMsgProgressRequest);
    EXPECT_EQ(m_net->m_flags[1], 1);
    EXPECT_EQ(m_net->m_sent[1].GetBodySize(), 0u);
    EXPECT_TRUE(Visible("ActDlg_Sel"));
    EXPECT_FALSE(Visible("ActDlg_Event"));
    EXPECT_FALSE(Visible("MoShiClass"));
    // substr counts bytes. Four characters fill exactly eight in a two-byte encoding such as GBK,
    // so the comparison depends on how the literals are encoded.
    EXPECT_EQ(Text("EdtExplanation").substr(0, 8), "活动期间");
}

// The number of enabled buttons is one less than the number of activities, held between 0 and 4: 3
// activities give 2, 5 give 4, and 7 still give 4.
TEST_F(ActDlgTest, ChoiceButtonsFollowTheNumberOfActivities)
{
    struct SCase {
        int activities;
        int enabled; // buttons 1..enabled
    };
    for (const SCase c : {SCase{0, 0}, SCase{1, 0}, SCase{3, 2}, SCase{5, 4}, SCase{7, 4}}) {
        Fill(c.activities);
        OpenAct();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Enabled(("ActSelBtn" + std::to_string(k)).c_str()), k <= c.enabled)
                << c.activities << " activities, button " << k;
        // The kind is set on opening, before any click: prize 0 of activity 0 has a first need of
        // 3, hence kind 1. An empty table leaves 0.
        EXPECT_EQ(Dlg()->GetPrizeKind(), c.activities > 0 ? 1 : 0);
        Close();
    }
}

// The edge of the button rule: an activity with index 2 exists, but three activities enable just
// two buttons, so the click must not leave the choice window.
TEST_F(ActDlgTest, TheThirdButtonOfThreeActivitiesDoesNothing)
{
    Fill(3);
    OpenAct();
    Click("ActSelBtn3");
    EXPECT_TRUE(Visible("ActDlg_Sel"));
    EXPECT_FALSE(Visible("ActDlg_Event"));
}

TEST_F(ActDlgTest, ChoosingAnActivityShowsItsDatesHoursAndLevel)
{
    Fill(3);
    // Only this entry gets another start date, so the labels prove which activity was read.
    m_table[1].startDate = "20270105";
    OpenAct();
    EXPECT_EQ(Text("LabelTimeStart"), "活动时间:2026.12.01~2026.12.31"); // activity 0 from the start
    Click("ActSelBtn2");
    EXPECT_FALSE(Visible("ActDlg_Sel"));
    EXPECT_TRUE(Visible("ActDlg_Event"));
    EXPECT_EQ(Dlg()->GetActivity(), 1);
    EXPECT_TRUE(Checked("act2"));
    EXPECT_FALSE(Checked("act1"));
    EXPECT_EQ(Text("LabelTimeStart"), "活动时间:2027.01.05~2026.12.31");
    EXPECT_EQ(Text("LabelActSelTime2"), "2027.01.05~2026.12.31");
    EXPECT_EQ(Text("LabelTimeSect"), "开始时段:10:00 ~ 22:00");
    EXPECT_EQ(Text("LabelLevel"), "等级限制:5级以上玩家");
    EXPECT_TRUE(Visible("LabelActPic2"));
    EXPECT_FALSE(Visible("LabelActPic1"));
    // The visible counters depend on the activity: index 0 has Labelziyou, index 1 has Labeldrum
    // and, for a male player, degreedata5. Going back to act1 below must undo all of this.
    EXPECT_FALSE(Visible("Labelziyou"));
    EXPECT_TRUE(Visible("Labeldrum"));
    EXPECT_TRUE(Visible("degreedata5")); // a male player
    Click("act1");
    EXPECT_EQ(Dlg()->GetActivity(), 0);
    EXPECT_TRUE(Visible("Labelziyou"));
    EXPECT_FALSE(Visible("Labeldrum"));
    EXPECT_FALSE(Visible("degreedata5"));
}

// The dots are put in only as far as the digits reach: four digits stay a bare year, and an empty
// end date leaves nothing after the tilde.
TEST_F(ActDlgTest, AShortDateShowsWhatItHolds)
{
    Fill(1);
    m_table[0].startDate = "2026";
    m_table[0].endDate = "";
    OpenAct();
    EXPECT_EQ(Text("LabelTimeStart"), "活动时间:2026~");
}

// Activity 0 has a different prefix for each row, while activity 1 starts its first row with 兑换.
// The points come from 10 * (i + 1), so the rows end in 10, 20 and 30.
TEST_F(ActDlgTest, RedeemListsThePointsOfAtMostThreePrizes)
{
    Fill(2, 4);
    OpenAct();
    Click("ActSelBtn1");
    Click("redeem");
    ASSERT_NE(List(), nullptr);
    // Four prizes were filled in; the one with 40 points gets no row.
    ASSERT_EQ(List()->GetRowCount(), 3);
    EXPECT_EQ(Row(0), "普通点数:10");
    EXPECT_EQ(Row(1), "自由点数:20");
    EXPECT_EQ(Row(2), "反键点数:30");
    EXPECT_EQ(List()->GetCurSel(), 0);
    EXPECT_TRUE(Visible("MoShiClass"));
    // The redeem panel works as a modal window: the dialog under it is disabled until the panel is
    // cancelled.
    EXPECT_FALSE(Enabled("ActDlg"));
    EXPECT_EQ(Dlg()->GetPreviewItem(), 10001);
    Click("cancelChange");
    EXPECT_FALSE(Visible("MoShiClass"));
    EXPECT_TRUE(Enabled("ActDlg"));

    Click("act2");
    Click("redeem");
    // Still three rows on the second opening, so the list is refilled and not appended to.
    ASSERT_EQ(List()->GetRowCount(), 3);
    EXPECT_EQ(Row(0), "兑换:10");
}

TEST_F(ActDlgTest, PrizesWrapBothWaysAndAFemaleSeesFemaleItems)
{
    // Gender 0 makes the preview take femaleItem, 20001 + index, instead of maleItem.
    m_players.GetOwnInfo()->m_gender = 0;
    Fill(2);
    OpenAct();
    Click("ActSelBtn1");
    Click("redeem");
    EXPECT_EQ(Dlg()->GetPreviewItem(), 20001);
    // From index 0 back to the last of three prizes, index 2 with item 20003. The label counts
    // from 1, and the list's selection follows the paging.
    Click("prev");
    EXPECT_EQ(Dlg()->GetPrizeIndex(), 2);
    EXPECT_EQ(Dlg()->GetPreviewItem(), 20003);
    EXPECT_EQ(Text("Labelidx"), "奖品3");
    EXPECT_EQ(List()->GetCurSel(), 2);
    Click("next");
    EXPECT_EQ(Dlg()->GetPrizeIndex(), 0);
    EXPECT_EQ(Text("Labelidx"), "奖品1");
    Click("next");
    EXPECT_EQ(Dlg()->GetPreviewItem(), 20002);
    // A row picked by the player: its number, its item and its kind.
    ClickRow(1);
    EXPECT_EQ(Dlg()->GetPrizeKind(), 2);
    ClickRow(5); // no such row: the kind of the current prize again
    EXPECT_EQ(Dlg()->GetPrizeIndex(), 1);
    EXPECT_EQ(Dlg()->GetPrizeKind(), 2);
    // Closing the panel goes back to the first prize, so the next opening does not start from an
    // old choice.
    Click("closeMoShi");
    EXPECT_EQ(Dlg()->GetPrizeIndex(), 0);
    EXPECT_EQ(Text("Labelidx"), "奖品1");
}

// With no prizes there is nothing to wrap around: paging has to leave the index at 0 instead of
// stepping to -1 or dividing by a count of zero.
TEST_F(ActDlgTest, AnActivityWithoutPrizesHasNoRowsAndNoPaging)
{
    Fill(2, 0);
    OpenAct();
    Click("ActSelBtn1");
    Click("redeem");
    EXPECT_EQ(List()->GetRowCount(), 0);
    Click("next");
    Click("prev");
    EXPECT_EQ(Dlg()->GetPrizeIndex(), 0);
    EXPECT_EQ(Dlg()->GetPrizeKind(), 0);
}

TEST_F(ActDlgTest, ConfirmSendsTheExchangeRequest)
{
    Fill(3); // the second button needs a third activity
    OpenAct();
    Click("ActSelBtn2");
    Click("redeem");
    ClickRow(1);
    Click("confirmChange");
    const auto sent = Sent(CActDlg::kMsgExchange);
    ASSERT_EQ(sent.size(), 1u);
    // Three 32-bit numbers, low byte first: activity index 1 from the second button, prize index 1
    // from the row, and kind 2 because that prize has only a second need. Both indices count from
    // 0.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(FlagOf(CActDlg::kMsgExchange), 1);
}

// Success and refusal alike are followed by one new progress request, so the counters on screen
// are renewed after any of these answers.
TEST_F(ActDlgTest, ExchangeAnswersShowTheirTextsAndAskForProgressAgain)
{
    struct SCase {
        int result;
        int kind;
        const char* text;
    };
    const SCase cases[] = {
        {1, 0, "您还未达到换取所需条件，请继续努力吧~"},
        {-1, 0, "活动限制数据库错误"},
        {-2, 0, "每天最多只能兑换2次"},
        {-3, 0, "同一奖品一天只能兑换1次"},
        {7, 0, "您今天已经兑换过了奖品，请明天兑换吧~"},
        {0, 2, "活动魅力值奖励兑换成功"},
        {0, 1, "系统已送出奖品，请去邮箱查看"},
    };
    Fill(1);
    OpenAct();
    for (const SCase& c : cases) {
        // Opening the dialog has already sent one such request and each case adds another, so the
        // check is on the difference.
        const size_t before = Sent(CActDlg::kMsgProgressRequest).size();
        std::vector<uint8_t> body;
        I32(body, c.result);
        // The kind and the string follow only a result of 0. For the other results the body ends
        // here, and the dialog must not wait for more fields.
        if (c.result == 0) {
            I32(body, c.kind);
            Str(body, "x");
        }
        Answer(CActDlg::kMsgExchangeAnswer, body);
        EXPECT_EQ(NoticeText(), c.text) << c.result;
        EXPECT_EQ(Sent(CActDlg::kMsgProgressRequest).size(), before + 1) << c.result;
        EXPECT_EQ(m_net->m_sent.back().GetID(), CActDlg::kMsgProgressRequest);
    }
}

TEST_F(ActDlgTest, RefusedPrizesShowTheirTexts)
{
    const std::pair<int, const char*> cases[] = {
        {-4, "很抱歉，商品信息错误"},
        {-3, "很抱歉，活动无此奖品，不能换取该奖品"},
        {-2, "很抱歉，您未达到兑换条件，不能换取该奖品"},
        {-1, "很抱歉，您已兑换过当天的奖品了，不能再次兑换"},
        {3, "很抱歉，未找到此活动"},
    };
    Fill(1);
    OpenAct();
    for (const auto& [result, text] : cases) {
        std::vector<uint8_t> body;
        I32(body, result);
        // The second number differs in each case, from 36 for -4 to 43 for 3, so a code left over
        // from the case before would be noticed.
        I32(body, 40 + result);
        Answer(CActDlg::kMsgPrizeGranted, body);
        EXPECT_EQ(NoticeText(), text);
        EXPECT_EQ(Dlg()->GetResultCode(), 40 + result);
        EXPECT_FALSE(Dlg()->IsPrizeGranted());
        EXPECT_FALSE(Visible("GetPrize"));
    }
}

TEST_F(ActDlgTest, AGrantedPrizeIsShownUntilConfirmed)
{
    Fill(2);
    OpenAct();
    Click("ActSelBtn1");
    Click("redeem");
    // Moves to index 1. The answer carries a name but no item, so the granted item 10002 must come
    // from the prize currently chosen.
    Click("next");
    std::vector<uint8_t> body;
    I32(body, 0);
    Str(body, std::string(70, 'a')); // longer than the 64-byte field
    Answer(CActDlg::kMsgPrizeGranted, body);
    EXPECT_TRUE(Dlg()->IsPrizeGranted());
    // The 64-byte field holds 63 characters and the terminating zero, so 70 letters are cut to 63.
    EXPECT_EQ(Dlg()->GetPrizeName(), std::string(63, 'a'));
    EXPECT_EQ(Dlg()->GetPrizeItem(), 10002);
    EXPECT_TRUE(Visible("GetPrize"));
    EXPECT_TRUE(Enabled("GetPrize"));
    // The prize window lies over the redeem panel, which stays disabled until the prize is
    // confirmed.
    EXPECT_FALSE(Enabled("MoShiClass"));
    EXPECT_EQ(Text("NameOfPrize"), std::string(63, 'a'));
    EXPECT_TRUE(Visible("NameOfPrize"));
    EXPECT_EQ(Text("NameOfAct"), "活动1");
    EXPECT_TRUE(Enabled("GetPrizeAvt"));

    const size_t bags = Sent(CActDlg::kMsgBagRequest).size();
    Click("confirmGetPrize");
    EXPECT_FALSE(Visible("GetPrize"));
    EXPECT_TRUE(Enabled("MoShiClass"));
    EXPECT_FALSE(Visible("NameOfPrize"));
    EXPECT_EQ(Dlg()->GetPrizeName(), "");
    EXPECT_EQ(Dlg()->GetPrizeItem(), 0);
    // Confirming clears the granted prize but keeps the row that was chosen, unlike closing the
    // redeem panel.
    EXPECT_EQ(List()->GetCurSel(), 1);
    EXPECT_EQ(Sent(CActDlg::kMsgBagRequest).size(), bags + 1);
    EXPECT_EQ(m_net->m_flags.back(), 0);
}

// One record of the bag list: slot, item, count, expired, term, currency, name, level, in use.
void BagRecord(std::vector<uint8_t>& body, int64_t item, int count)
{
    // The fields follow each other without separators, so a wrong width here would shift the rest
    // of the list.
    U16(body, 0);
    I32(body, item);
    U16(body, count);
    U8(body, 0);
    Str(body, "永久");
    U8(body, 0);
    Str(body, "字母");
    U16(body, 1);
    U8(body, 0);
}

// Letter items have the ids 300000 to 300025, and the letter's index is the id minus 300000:
// 300025 is letter 25. The records 299999 and 300026 lie just outside on either side and must be
// dropped, which leaves two of four.
TEST_F(ActDlgTest, TheBagListKeepsTheLetterItems)
{
    OpenAct();
    std::vector<uint8_t> body;
    I32(body, 4321);
    U8(body, 0);
    I32(body, 4);
    BagRecord(body, 300000, 3);
    BagRecord(body, 299999, 9);
    BagRecord(body, 300025, 2);
    BagRecord(body, 300026, 5);
    Answer(CActDlg::kMsgBagList, body);
    EXPECT_EQ(m_players.m_currentValue, 4321);
    ASSERT_EQ(Dlg()->GetLetterItems().size(), 2u);
    EXPECT_EQ(Dlg()->GetLetterCount(0), 3);
    EXPECT_EQ(Dlg()->GetLetterCount(25), 2);
    EXPECT_EQ(Dlg()->GetLetterCount(1), 0);

    // A count beyond the body keeps the records it holds.
    body.clear();
    I32(body, 1);
    U8(body, 0);
    I32(body, 1000000);
    BagRecord(body, 300001, 4);
    Answer(CActDlg::kMsgBagList, body);
    // The new list replaces the old one: letter 0, which had 3 before, is back to 0.
    ASSERT_EQ(Dlg()->GetLetterItems().size(), 1u);
    EXPECT_EQ(Dlg()->GetLetterCount(1), 4);
    EXPECT_EQ(Dlg()->GetLetterCount(0), 0);
}

// Two bytes cannot hold even the 32-bit number that the progress, exchange, prize and bag bodies
// start with. The one progress request counted at the end is the one sent on opening; a cut
// exchange answer must not cause another.
TEST_F(ActDlgTest, CutMessagesChangeNothing)
{
    Fill(1);
    OpenAct();
    for (uint16_t id : {CActDlg::kMsgProgress, CActDlg::kMsgExchangeAnswer, CActDlg::kMsgPrizeGranted,
                        CActDlg::kMsgBagList, CActDlg::kMsgHuntCount, CActDlg::kMsgPrizeFlags})
        Answer(id, {1, 2});
    EXPECT_EQ(Dlg()->GetCounter(0), 0);
    EXPECT_FALSE(Dlg()->IsPrizeGranted());
    EXPECT_TRUE(Sent(CActDlg::kMsgExchange).empty());
    EXPECT_EQ(Sent(CActDlg::kMsgProgressRequest).size(), 1u);
}

TEST_F(ActDlgTest, CloseButtonsCloseTheDialog)
{
    for (const char* button : {"ActDlg_Sel_close", "ActDlg_Event_close"}) {
        OpenAct();
        Click(button);
        // Gives the closing time to finish before IsClosed is asked.
        Frames(1000);
        EXPECT_TRUE(Dlg()->IsClosed()) << button;
        Close();
    }
}

TEST_F(ActDlgTest, TheWindowsShowThePanelsOfTheirOwnFolder)
{
    // Controls look their pictures up under the folder of their layout, ActDlg\.
    SetCurrentPackage("Datas\\UI.bin");
    // Loaded while UI.bin is the current package, and before the dialog opens and its controls
    // look for their pictures.
    ASSERT_TRUE(m_pics.LoadPics("ActDlg\\", 0));
    ResetCurrentPackage();
    OpenAct();
    // The choice window takes the event window's box; its panel lies under its controls.
    EXPECT_TRUE(ShowsPicture("ActSelPanel", "actdlg\\act_panel_400x300"));
    EXPECT_TRUE(ShowsPicture("ActDlg_Event", "actdlg\\act_panel_600x480"));
}

} // namespace act_dlg_test
