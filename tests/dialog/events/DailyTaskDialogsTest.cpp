// The daily task and the award exchange as a person uses them: the task accepted and submitted
// through the dialog's buttons, the exchange's task rows, award pages, terms, affordability and
// the exchange request, with the server's answers as bytes written by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/events/DailyTaskDlg.h"
#include "dialog/events/ExchangeAwardDlg.h"
#include "dialog/events/ExchangeAwardTable.h"
#include "EventDlgFixture.h"
#include "support/starter/DailyTaskStarter.h"

namespace daily_task_dialogs_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::U8;
using Bytes = std::vector<uint8_t>;

// Adds daily task files, task slots and award entries to the event dialog fixture. Tests open a
// dialog, press its controls by name, compare the bytes sent, and feed back answers. The own
// record starts with 20 stars and 20 hearts, so an award costing at most 20 of each is affordable
// unless a test changes them.
class DailyTaskDialogs : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteDailyTaskFiles(m_cwd.Path());
        // The package is current only while the pictures load and is reset afterwards, so later
        // lookups do not go to it.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("DailyTaskDlg\\", 0));
        ResetCurrentPackage();
        // Clears the task slots, so each test sees only the tasks it sets itself.
        m_players.ResetSlotTable();
        m_players.m_dailyTaskByte = 0;
        Own().m_starCount = 20;
        Own().m_heartCount = 20;
    }
    // Both dialogs open with a fade and a scale; the buttons take clicks once both have ended.
    template <class Dialog, class... Args>
    Dialog* OpenDlg(Args&&... args)
    {
        Dialog* dlg = Open<Dialog>(std::forward<Args>(args)...);
        Frames(400);
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(dlg->IsOpened());
        return dlg;
    }
    CPlayerInfo& Own() { return *m_players.GetOwnInfo(); }
    // The manager's slot of the task, accepted or not, in a state.
    void Task(int32_t id, const char* text, bool accepted, uint8_t state)
    {
        // One slot per hundred ids: 5 and 10 share slot 0, 120 takes slot 1 and 205 slot 2. A
        // second task from the same hundred overwrites the first.
        SDailyTask& slot = m_players.m_dailyTasks[id / 100];
        slot.taskId = id;
        // Cuts a text that is too long for the slot's array and still terminates it.
        std::snprintf(slot.text, sizeof slot.text, "%s", text);
        slot.received = accepted ? 1 : 0;
        slot.state = state;
    }
    Bytes Result(int32_t result)
    {
        Bytes body;
        I32(body, result);
        return body;
    }
    // Five bytes: the result, then a kind that selects the item named in the success notice.
    // Without the kind the answer counts as cut short.
    Bytes SubmitAnswer(int32_t result, uint8_t kind)
    {
        Bytes body = Result(result);
        U8(body, kind);
        return body;
    }
    // A value of -1 in days or uses means that term does not apply: 7 and -1 read as seven days,
    // -1 and 5 as five uses, and -1 twice as no term at all.
    static AwardEntry Award(uint8_t number, int16_t days, int16_t uses, uint8_t stars, uint8_t hearts)
    {
        AwardEntry entry;
        entry.number = number;
        entry.name = "award";
        entry.itemId = 100953;
        entry.days = days;
        entry.uses = uses;
        entry.stars = stars;
        entry.hearts = hearts;
        return entry;
    }
    // Null if the control is missing or is not a scroll bar, so check it once before use.
    Ctl2D::CCtlScrollBar* Bar() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("AwardScroll")); }
    // The format must take exactly one int, as in "WinAward_%d", where 2 gives "WinAward_2". Names
    // over 47 characters would be cut.
    std::string Numbered(const char* format, int n)
    {
        char name[48];
        std::snprintf(name, sizeof name, format, n);
        return name;
    }
    bool VisibleN(const char* format, int n) { return Visible(Numbered(format, n).c_str()); }
    bool EnabledN(const char* format, int n) { return Enabled(Numbered(format, n).c_str()); }
    std::string TextN(const char* format, int n) { return Text(Numbered(format, n).c_str()); }
};

// Keeps the list's order, so one comparison checks both which awards are present and how they are
// sorted.
std::vector<int> Numbers(const std::vector<AwardEntry>& list)
{
    std::vector<int> numbers;
    for (const AwardEntry& entry : list)
        numbers.push_back(entry.number);
    return numbers;
}

TEST_F(DailyTaskDialogs, TheTableSplitsIntoTwentySixAwardsOfEachSexInTableOrder)
{
    const CExchangeAwardTable& table = CExchangeAwardTable::Get();
    // 16 male, 16 female and 10 shared awards make 42, and each sex sees 16 + 10 = 26.
    EXPECT_EQ(table.All().size(), 42u);
    // Counted by hand from the table: each sex's own 16 and the 10 for both, in table order.
    const std::vector<int> male = {1,  2,  3,  4,  7,  8,  9,  10, 5,  6,  11, 12, 21,
                                   22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 41, 42};
    const std::vector<int> female = {13, 14, 15, 16, 17, 18, 19, 20, 5,  6,  11, 12, 21,
                                     27, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
    EXPECT_EQ(Numbers(table.MaleList()), male);
    EXPECT_EQ(Numbers(table.FemaleList()), female);
    const AwardEntry& cookies = table.All()[20];
    EXPECT_EQ(cookies.number, 21);
    EXPECT_EQ(cookies.itemId, 1090003);
    EXPECT_EQ(cookies.days, -1);
    EXPECT_EQ(cookies.uses, 10);
    EXPECT_EQ(cookies.stars, 1);
    EXPECT_EQ(cookies.hearts, 0);
    // The dialog takes the list of the own sex.
    Own().m_gender = 0;
    EXPECT_EQ(Numbers(CExchangeAwardDlg().GetAwards()), female);
    Own().m_gender = 1;
    EXPECT_EQ(Numbers(CExchangeAwardDlg().GetAwards()), male);
}

// Five slots are filled and four of the tasks are accepted. The unaccepted 230 is skipped without
// leaving a gap, so rows 0 to 2 hold tasks 10, 120 and 310.
TEST_F(DailyTaskDialogs, TheFirstThreeAcceptedTasksShowTheirRowsWithFacesAndSubmitButtons)
{
    // Long enough to make its label scroll, while the short text of row 0 stays plain.
    const std::string longText(42, 'x');
    Task(10, "跳舞三次", true, 0);
    Task(120, longText.c_str(), true, 1);
    Task(230, "not accepted", false, 1);
    Task(310, "done", true, 2);
    Task(420, "the fourth accepted", true, 1);
    OpenDlg<CExchangeAwardDlg>(std::vector<AwardEntry>{});
    EXPECT_EQ(Text("DailyTask_0"), "跳舞三次");
    // State 0 shows the crying face and a disabled submit, state 1 the smile and an enabled
    // submit, and state 2 the smile with the submit disabled again.
    EXPECT_TRUE(Visible("TaskCry_0"));
    EXPECT_FALSE(Visible("TaskSmile_0"));
    EXPECT_FALSE(Enabled("TaskSubmit_0"));
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("DailyTask_1"))->m_marqueeSource, longText);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("DailyTask_1"))->GetTextMode(), Ctl2D::CCtlLabel::kMarquee);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("DailyTask_0"))->GetTextMode(), Ctl2D::CCtlLabel::kPlain);
    EXPECT_TRUE(Visible("TaskSmile_1"));
    EXPECT_TRUE(Enabled("TaskSubmit_1"));
    EXPECT_EQ(Text("DailyTask_2"), "done");
    EXPECT_TRUE(Visible("TaskSmile_2"));
    EXPECT_FALSE(Enabled("TaskSubmit_2"));
    // The fourth accepted task has no row.
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(TextN("DailyTask_%d", row), "the fourth accepted");

    // Submitting the done task: 12106 {i32 120}; the success notice; OK disables that row.
    Press("TaskSubmit_1");
    ASSERT_EQ(Sent(CExchangeAwardDlg::kMsgSubmit).size(), 1u);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgSubmit)[0], (Bytes{120, 0, 0, 0}));
    // Kind 1 makes the notice name 丘比之心; kind 0 names Quorin之星, as the daily task dialog's answers
    // show further down.
    Answer(CExchangeAwardDlg::kMsgSubmitAck, SubmitAnswer(0, 1));
    // The main window is disabled as long as the notice is up, so nothing behind it can be pressed
    // until OK.
    EXPECT_FALSE(Enabled("WinExchangeAward"));
    EXPECT_TRUE(Visible("WinNotice"));
    EXPECT_EQ(Text("NoticeInfo"), "任务完成,获得物品【丘比之心】,请到兑换界面查看.");
    // A success asks once for the task list and once for the own record, to refresh the rows and
    // the counts.
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgTaskList).size(), 1u);
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgOwnRecord).size(), 1u);
    Press("NoticeOK");
    EXPECT_FALSE(Visible("WinNotice"));
    EXPECT_TRUE(Enabled("WinExchangeAward"));
    EXPECT_FALSE(Enabled("TaskSubmit_1"));
}

// Four slots are shown at a time. Position 0 shows awards 1 to 4 and position 2 shows awards 3 to
// 5, which leaves the last slot hidden.
TEST_F(DailyTaskDialogs, FiveAwardsScrollInStepsOfTwoToALastPageOfThree)
{
    std::vector<AwardEntry> five;
    for (uint8_t n = 1; n <= 5; ++n)
        five.push_back(Award(n, 7, -1, 1, 1));
    // Award gives every entry the same name, so the fifth needs its own to be recognised after
    // scrolling.
    five[4].name = "fifth";
    OpenDlg<CExchangeAwardDlg>(five);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->GetMin(), 0);
    EXPECT_EQ(Bar()->GetMax(), 2);
    EXPECT_EQ(Bar()->GetStep(), 2);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(VisibleN("WinAward_%d", slot)) << slot;
    Bar()->StepForward();
    // Gives the dialog frames in which to redraw its slots for the new position.
    Frames(20);
    EXPECT_EQ(Bar()->GetPos(), 2);
    EXPECT_TRUE(VisibleN("WinAward_%d", 0));
    EXPECT_TRUE(VisibleN("WinAward_%d", 2));
    EXPECT_FALSE(VisibleN("WinAward_%d", 3));
    EXPECT_EQ(Text("AwardName_2"), "fifth");
    // The last page's third slot exchanges the fifth award.
    Press("Exchange_2");
    ASSERT_EQ(Sent(CExchangeAwardDlg::kMsgExchange).size(), 1u);
    // Position 2 plus slot 2 is index 4, whose award number is 5. The request carries that number
    // and not the slot, and Bytes{5} is one byte of value 5, not five bytes.
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgExchange)[0], Bytes{5});

    // The ranges of other counts.
    struct SCase {
        int32_t count, last;
    };
    // Up to four awards need no scrolling. Above that, the count less four is rounded up to an
    // even number: 7 gives 3 and so 4, while 26 gives 22.
    for (const SCase& c : {SCase{0, 0}, SCase{3, 0}, SCase{4, 0}, SCase{6, 2}, SCase{7, 4}, SCase{26, 22}})
        EXPECT_EQ(CExchangeAwardDlg::LastScrollPosition(c.count), c.last) << c.count;
}

TEST_F(DailyTaskDialogs, TermsCostsAndAffordabilityOfTheShownAwards)
{
    // The two counts sit on the edge of the costs below: 9 stars fall one short of the first
    // award, 9 and 30 exactly pay for the second, and 30 hearts fall one short of the fourth. Both
    // prices must be met.
    Own().m_starCount = 9;
    Own().m_heartCount = 30;
    OpenDlg<CExchangeAwardDlg>(std::vector<AwardEntry>{Award(1, 7, -1, 10, 10), Award(2, -1, 5, 9, 30),
                                                    Award(3, -1, -1, 1, 0), Award(4, 3, -1, 9, 31)});
    struct SCase {
        const char* term;
        const char* stars;
        const char* hearts;
        bool exchangeable;
    };
    const SCase cases[] = {{"7天有效", "10 个", "10 个", false},
                           {"5 次", "9 个", "30 个", true},
                           {"", "1 个", "0 个", true},
                           {"3天有效", "9 个", "31 个", false}};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(TextN("AwardCurStyle_%d", slot), cases[slot].term);
        auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl(Numbered("AwardStyleList_%d", slot).c_str()));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->GetChild(0), nullptr);
        // The drop-down's first child repeats the term shown in the slot's label, including the
        // empty one.
        EXPECT_EQ(list->GetChild(0)->GetText(), cases[slot].term);
        EXPECT_EQ(TextN("ExchangeANum_%d", slot), cases[slot].stars);
        EXPECT_EQ(TextN("ExchangeBNum_%d", slot), cases[slot].hearts);
        EXPECT_EQ(EnabledN("Exchange_%d", slot), cases[slot].exchangeable);
    }
    // The counts stand without the item names at first; the names appear once the record's answer
    // has been handled.
    EXPECT_EQ(Text("CurExchangeANum"), " x 9");
    EXPECT_EQ(Text("CurExchangeBNum"), " x 30");
    // The refreshed record (2001) redraws the counts and what they afford.
    Own().m_starCount = 12;
    // The body is empty because the dialog reads the new count from the own record, changed just
    // above. With 12 stars the first award becomes affordable, while the fourth still lacks a
    // heart.
    Answer(CExchangeAwardDlg::kMsgOwnRecordAck, {});
    EXPECT_EQ(Text("CurExchangeANum"), "Quorin之星 x 12");
    EXPECT_EQ(Text("CurExchangeBNum"), "丘比之心 x 30");
    EXPECT_TRUE(Enabled("Exchange_0"));
    EXPECT_FALSE(Enabled("Exchange_3"));
}

TEST_F(DailyTaskDialogs, TheStyleListsOpenOneAtATimeAndTheChoiceIsShown)
{
    OpenDlg<CExchangeAwardDlg>(std::vector<AwardEntry>{Award(1, 7, -1, 1, 1), Award(2, -1, 5, 1, 1)});
    EXPECT_FALSE(Visible("AwardStyleList_0"));
    Press("AwardStyle_0");
    EXPECT_TRUE(Visible("AwardStyleList_0"));
    // Opening the second list has to close the first, so two lists are never open together here.
    Press("AwardStyle_1");
    EXPECT_FALSE(Visible("AwardStyleList_0"));
    EXPECT_TRUE(Visible("AwardStyleList_1"));
    // Choosing an entry closes the list and leaves its term in the slot's label.
    Choose("AwardStyleList_1", 0);
    EXPECT_FALSE(Visible("AwardStyleList_1"));
    EXPECT_EQ(Text("AwardCurStyle_1"), "5 次");
}

TEST_F(DailyTaskDialogs, ExchangingSendsTheAwardNumberAndTheAnswerIsShown)
{
    OpenDlg<CExchangeAwardDlg>(std::vector<AwardEntry>{Award(22, 3, -1, 2, 1)});
    Press("Exchange_0");
    // 12108: the award number, one byte.
    ASSERT_EQ(Sent(CExchangeAwardDlg::kMsgExchange).size(), 1u);
    // Award 22 is 0x16, taken from the entry's number and not from slot 0.
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgExchange)[0], Bytes{0x16});
    struct SCase {
        int32_t result;
        const char* notice;
        size_t refreshes;
    };
    // Results 0 and -2 both show the mail notice and ask for the own record again; -1 shows the
    // refusal and asks for nothing. The refreshes add up over the loop, so they run 1, 2, 2.
    const SCase cases[] = {{0, "物品已通过邮件发送到您的邮箱", 1}, {-2, "物品已通过邮件发送到您的邮箱", 2}, {-1, "不能兑换", 2}};
    for (const SCase& c : cases) {
        Answer(CExchangeAwardDlg::kMsgExchangeAck, Result(c.result));
        EXPECT_EQ(NoticeText(), c.notice) << c.result;
        EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgOwnRecord).size(), c.refreshes) << c.result;
    }
}

TEST_F(DailyTaskDialogs, TheDailyTaskShowsItsTextAndTheDaysReward)
{
    Task(205, "和好友跳一首歌", false, 0);
    // With this byte at 1 the reward is 丘比之心, so its picture is visible and the other one hidden.
    m_players.m_dailyTaskByte = 1;
    OpenDlg<CDailyTaskDlg>(205);
    EXPECT_EQ(Text("TaskContent"), "和好友跳一首歌");
    EXPECT_EQ(Text("TaskWinExp"), "75 经验值");
    EXPECT_EQ(Text("TaskWinMoneyG"), "100 G币");
    EXPECT_EQ(Text("TaskWinItemNum"), "丘比之心 X 1");
    EXPECT_TRUE(Visible("TaskCupidstar"));
    EXPECT_FALSE(Visible("TaskWyxstar"));
    // The reward pictures are drawn at 0.8 of their size, in the task window and in the notice
    // alike, even while hidden.
    EXPECT_FLOAT_EQ(Ctl("TaskCupidstar")->m_scaleX, 0.8f);
    EXPECT_FLOAT_EQ(Ctl("NoticeWyxstar")->m_scaleY, 0.8f);
    EXPECT_TRUE(Visible("AcceptTask"));
    EXPECT_FALSE(Visible("SubmitTask"));
    EXPECT_FALSE(Visible("WinNotice"));
    Press("AcceptTask");
    ASSERT_EQ(Sent(CDailyTaskDlg::kMsgAccept).size(), 1u);
    // Task 205 is 0xCD, so it fits in the lowest of the four bytes.
    EXPECT_EQ(Sent(CDailyTaskDlg::kMsgAccept)[0], (Bytes{0xCD, 0x00, 0x00, 0x00}));
}

// An accepted task swaps the accept button for the submit button, and its state decides whether
// that button can be pressed.
TEST_F(DailyTaskDialogs, AnAcceptedDoneTaskOffersItsSubmit)
{
    Task(5, "task five", true, 1);
    auto* dlg = OpenDlg<CDailyTaskDlg>(5);
    EXPECT_FALSE(Visible("AcceptTask"));
    EXPECT_TRUE(Visible("SubmitTask"));
    EXPECT_TRUE(Enabled("SubmitTask"));
    Press("SubmitTask");
    ASSERT_EQ(Sent(CDailyTaskDlg::kMsgSubmit).size(), 1u);
    EXPECT_EQ(Sent(CDailyTaskDlg::kMsgSubmit)[0], (Bytes{5, 0, 0, 0}));
    // Not done yet: the submit stays shown but disabled.
    m_players.m_dailyTasks[0].state = 0;
    Frames(20);
    EXPECT_TRUE(Visible("SubmitTask"));
    EXPECT_FALSE(Enabled("SubmitTask"));
    EXPECT_FALSE(dlg->IsClosed());
}

TEST_F(DailyTaskDialogs, TheAcceptAnswerClosesOnlyOnSuccess)
{
    Task(5, "task five", false, 0);
    auto* dlg = OpenDlg<CDailyTaskDlg>(5);
    // Result 1 only shows a notice: no task list is requested and the dialog stays open.
    Answer(CDailyTaskDlg::kMsgAcceptAck, Result(1));
    EXPECT_EQ(NoticeText(), "任务已接受");
    EXPECT_TRUE(Sent(CExchangeAwardDlg::kMsgTaskList).empty());
    // As long a wait as the one after the success below, so a dialog that had begun to close would
    // be closed by now.
    Frames(600);
    EXPECT_FALSE(dlg->IsClosed());
    Answer(CDailyTaskDlg::kMsgAcceptAck, Result(0));
    EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgTaskList).size(), 1u);
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

// Results 1 and 2 are refusals, told by the UI manager's notice while the task window stays.
// Result 0 hides that window, shows the dialog's own notice and requests the task list and own
// record once each.
TEST_F(DailyTaskDialogs, TheSubmitAnswersThreeResults)
{
    struct SCase {
        int32_t result;
        uint8_t kind;
        const char* notice;
        const char* info;
        bool windowShown;
    };
    const SCase cases[] = {
        {1, 0, "任务未完成", "", true},
        {2, 0, "任务已经完成，不能重复接受．", "", true},
        {0, 0, "<none>", "任务完成,获得物品【Quorin之星】,请到兑换界面查看.", false},
    };
    Task(5, "task five", true, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.result);
        // Clears the last case's notice and sent messages, so the texts and counts below belong to
        // this case alone.
        m_ui->CloseNotice();
        m_net->m_sent.clear();
        OpenDlg<CDailyTaskDlg>(5);
        Answer(CDailyTaskDlg::kMsgSubmitAck, SubmitAnswer(c.result, c.kind));
        EXPECT_EQ(NoticeText(), c.notice);
        EXPECT_EQ(Text("NoticeInfo"), c.info);
        EXPECT_EQ(Visible("WinDailyTask"), c.windowShown);
        EXPECT_EQ(Visible("WinNotice"), !c.windowShown);
        EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgTaskList).size(), c.windowShown ? 0u : 1u);
        EXPECT_EQ(Sent(CExchangeAwardDlg::kMsgOwnRecord).size(), c.windowShown ? 0u : 1u);
        if (!c.windowShown) {
            // After a success, OK on the notice closes the whole dialog; the frames let the
            // closing finish.
            Press("NoticeOK");
            Frames(600);
            EXPECT_TRUE(m_roomDlg->IsClosed());
        }
        Close();
    }
}

TEST_F(DailyTaskDialogs, BadInputIsLoggedAndDropped)
{
    // A task id outside 1..499 opens with no task.
    Task(5, "task five", true, 1);
    // 500 is the first id past the range, so the text is empty and the buttons look as they do for
    // a task not yet accepted.
    auto* dlg = OpenDlg<CDailyTaskDlg>(500);
    EXPECT_EQ(Text("TaskContent"), "");
    EXPECT_TRUE(Visible("AcceptTask"));
    EXPECT_FALSE(Visible("SubmitTask"));
    // Answers cut short change nothing.
    Answer(CDailyTaskDlg::kMsgAcceptAck, {1, 0});
    // Result 0 would mean success, but the kind byte is missing, so the dialog must not act on the
    // part that did arrive.
    Answer(CDailyTaskDlg::kMsgSubmitAck, Result(0));
    EXPECT_EQ(NoticeText(), "<none>");
    EXPECT_TRUE(Visible("WinDailyTask"));
    EXPECT_FALSE(dlg->IsClosed());
    Close();
    OpenDlg<CExchangeAwardDlg>(std::vector<AwardEntry>{Award(22, 3, -1, 2, 1)});
    // Two bytes where the result needs four, followed by a submit answer without its kind. Neither
    // may raise a notice.
    Answer(CExchangeAwardDlg::kMsgExchangeAck, {0, 0});
    Answer(CExchangeAwardDlg::kMsgSubmitAck, Result(0));
    EXPECT_EQ(NoticeText(), "<none>");
    EXPECT_FALSE(Visible("WinNotice"));
}

} // namespace daily_task_dialogs_test
