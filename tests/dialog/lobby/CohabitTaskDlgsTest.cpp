// The shared house's task board and the hall's roommate search on their starter layouts: pages,
// rewards, the bytes of every request, the answers' notices and closes, the guide tasks' steps;
// the post list newest first, opening, publishing and changing a post, and the answer by mail.
// Buttons are pressed by the mouse through the UI manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/TestCtl.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/ChatFilter.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoommatePostList.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/input/InputEvent.h"
#include "system/services/RecentNameList.h"
#include "LobbyDlgFixture.h"

namespace cohabit_task_dlgs_test {

using Bytes = std::vector<uint8_t>;
using LobbyDlgTest::I32;

// Makes the four-byte body of a message that holds one 32-bit number. The tests use it for both
// directions: as the result in an answer, and as the expected body of a request that carries just
// a task or post id, such as Result(12) for post 12.
Bytes Result(int32_t result)
{
    Bytes b;
    I32(b, result);
    return b;
}

class CohabitTasks : public LobbyDlgTest::LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        // The package is set only around the load and reset straight after, so that later lookups
        // do not go to it by accident.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("CohabitDlg\\", 0));
        ResetCurrentPackage();
    }
    // A person's click: the mouse onto the control's middle, pressed and released.
    void Press(const char* name)
    {
        // A failed ASSERT in this helper leaves the helper alone; the test that called it runs on.
        Ctl2D::CCtlBase* c = Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(c->IsVisible()) << name;
        // The rectangle starts as the control's size at its own origin. LocalToScreen then shifts
        // it to where the control stands, so the middle taken below is a screen position.
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
            m_ui->OnInput(testctl::Mouse(type, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
            // Frames run after each event, so the manager has dealt with the move before the
            // button goes down, and with the press before the release.
            Frames(20);
        }
        Frames(60);
    }
    // The closing button of a notice of kind 1 (answer 0).
    void CloseNotice()
    {
        Frames(600); // the box has opened
        Press("Dialog-Close");
        Frames(600); // and gone
    }
    void AddTask(int32_t id, uint8_t state = 255)
    {
        // The task is a copy of the table's entry, so a test may change its state or star without
        // touching the table. The id must be in the table, since the result is dereferenced
        // unchecked. State 255 offers the task for acceptance, 0 is accepted, 1 can be handed in,
        // and 2 is what the last guide task ends with.
        auto task = std::make_unique<CCohabitTask>(*FindCohabitTask(id));
        task->state = state;
        m_players.m_houseTasks[id] = std::move(task);
    }
    // With the flag set the dialog goes straight to the single guide task; without it the list
    // page with the kinds comes first.
    void Guide(bool on) { m_players.m_houseTasksBlocked = on ? 1 : 0; }
    // Gives the ids in the order of sending, across all messages, where Sent(id) gives the bodies
    // of one message.
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
};

TEST_F(CohabitTasks, TheFirstGuideTaskIsShownAndAccepted)
{
    Guide(true);
    AddTask(1);
    CCohabitTaskDlg* dlg = Open<CCohabitTaskDlg>();
    EXPECT_TRUE(Visible("WinCohabitTask"));
    EXPECT_FALSE(Visible("WinTaskList"));
    EXPECT_EQ(Text("TaskInfo"), "在爱的小屋中种植一盆小桃树");
    EXPECT_EQ(Text("TaskExp"), "100 经验值");
    EXPECT_TRUE(Visible("IconExp"));
    EXPECT_FALSE(Visible("TaskMoneyG")) << "no money";
    EXPECT_FALSE(Visible("TaskSubmit"));
    Press("TaskAccept");
    // The body is the task's id, here 1.
    EXPECT_EQ(Sent(13027), std::vector<Bytes>{Result(1)});
    EXPECT_EQ(FlagOf(13027), 1);
    Answer(13028, Result(0));
    EXPECT_EQ(NoticeText(), "引导接受成功");
    // The answer holds only a result, so the dialog itself must know which task it belongs to.
    // State goes from 255 to 0.
    EXPECT_EQ(m_players.m_houseTasks.at(1)->state, 0);
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

// Guide task 2 handed in: the board stays until the notice is closed, then shows task 3 alone.
TEST_F(CohabitTasks, AHandedInGuideTaskLeadsToTheNextOne)
{
    Guide(true);
    AddTask(2, 1);
    CCohabitTaskDlg* dlg = Open<CCohabitTaskDlg>();
    EXPECT_EQ(Text("TaskExp"), "150 经验值");
    EXPECT_FALSE(Visible("TaskAccept"));
    Press("TaskSubmit");
    EXPECT_EQ(Sent(13029), std::vector<Bytes>{Result(2)});
    Answer(13030, Result(0));
    EXPECT_EQ(NoticeText(), "引导任务提交成功");
    EXPECT_EQ(Sent(2000).size(), 1u);
    EXPECT_FALSE(Visible("WinCohabitTask"));
    // The page is hidden but the dialog lives on, because closing the notice is what brings up the
    // next task.
    EXPECT_FALSE(dlg->IsClosed());
    CloseNotice();
    // Task 2 is replaced, not kept beside its successor: the map holds one entry, under key 3.
    ASSERT_EQ(m_players.m_houseTasks.size(), 1u);
    const CCohabitTask& next = *m_players.m_houseTasks.at(3);
    EXPECT_EQ(next.text, "在爱的小屋中收获任意植物");
    EXPECT_EQ(next.experience, 200);
    EXPECT_EQ(dlg->GetCurrentTask().id, 3);
    EXPECT_TRUE(Visible("WinCohabitTask"));
    EXPECT_TRUE(Visible("TaskAccept"));
    EXPECT_EQ(Text("TaskInfo"), "在爱的小屋中收获任意植物");
}

TEST_F(CohabitTasks, TheLastGuideTaskEndsTheGuide)
{
    Guide(true);
    AddTask(3, 1);
    CCohabitTaskDlg* dlg = Open<CCohabitTaskDlg>();
    // Whatever opening the dialog sent is dropped, so the list below shows only what the answer
    // sets off. The submit button is not pressed either, so no 13029 appears.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Answer(13030, Result(0));
    EXPECT_EQ(NoticeText(), "引导任务全部完成");
    EXPECT_EQ(m_players.m_houseTasksBlocked, 0);
    // The comparison is exact, so a change in the order of these three requests fails the test as
    // well as a missing one.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13031, 13020, 2000}));
    // The last guide task has no successor and therefore stays in the map as finished, where task
    // 2 was taken out.
    EXPECT_EQ(m_players.m_houseTasks.at(3)->state, 2);
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(CohabitTasks, TheListPageChoosesATaskByKind)
{
    // One task for each of three kinds: 503 is found under Type_1, 601 under Type_0 and 705 under
    // Type_3.
    for (int32_t id : {503, 601, 705})
        AddTask(id);
    // Star 0 selects the picture IconWyxStar instead of IconCupidStar, which is checked further
    // down.
    m_players.m_houseTasks.at(705)->star = 0;
    Open<CCohabitTaskDlg>();
    EXPECT_TRUE(Visible("WinTaskList"));
    EXPECT_FALSE(Visible("WinCohabitTask"));
    for (const char* type : {"Type_1", "Type_0", "Type_3"})
        EXPECT_TRUE(Visible(type)) << type;
    EXPECT_TRUE(Checked("Type_3"));
    Press("Type_1");
    EXPECT_TRUE(Checked("Type_1"));
    EXPECT_FALSE(Checked("Type_3"));
    Press("TaskListOk");
    EXPECT_EQ(Text("TaskInfo"), "在爱的小屋中种植一盆喇叭花树");
    EXPECT_EQ(Text("TaskExp"), "100 经验值");
    EXPECT_EQ(Text("TaskMoneyG"), "75 G");
    EXPECT_FALSE(Visible("TaskStar"));
    Press("TaskAccept");
    // A task from the list is accepted with 13035, while a guide task uses 13027. No answer comes,
    // so the task is unchanged when the dialog is opened again.
    EXPECT_EQ(Sent(13035), std::vector<Bytes>{Result(503)});
    Close();

    Open<CCohabitTaskDlg>();
    Press("TaskListOk"); // kind 3 chosen at the start
    EXPECT_EQ(Text("TaskStar"), "Quorin之星 x 1");
    EXPECT_TRUE(Visible("IconWyxStar"));
    EXPECT_FALSE(Visible("IconCupidStar"));
    Close();
    Open<CCohabitTaskDlg>();
    Press("Type_0");
    Press("TaskListOk");
    EXPECT_EQ(Text("TaskInfo"), "前往彩虹岛等待房间，并获得1次任意模式游戏胜利");
}

// A kind without a task shows an empty page without buttons (nothing was chosen before).
TEST_F(CohabitTasks, AKindWithoutATaskShowsNothingToAccept)
{
    // Task 503 belongs to Type_1, but Type_3 is the one checked at the start, so confirming the
    // list at once picks a kind that has no task.
    AddTask(503);
    Open<CCohabitTaskDlg>();
    Press("TaskListOk");
    EXPECT_EQ(Text("TaskInfo"), "");
    EXPECT_FALSE(Visible("TaskAccept"));
    EXPECT_FALSE(Visible("TaskSubmit"));
}

TEST_F(CohabitTasks, AnswersShowTheirNoticeAndClose)
{
    // The expected effect of one answer. The ids in sends must match exactly and in order, so an
    // empty list also demands that a refusal sends nothing. A result without a notice of its own
    // may still close the dialog, as 7 does for 13036, whereas 5 for 13030 leaves it open.
    struct SCase {
        uint16_t id;
        int32_t result;
        const char* notice; // null: none
        std::vector<uint16_t> sends;
        bool closes;
    };
    const SCase cases[] = {
        {13036, 0, "任务接受成功", {13033}, true},
        {13036, 1, "任务接受失败", {}, true},
        {13036, 7, nullptr, {}, true},
        {13038, 0, "任务提交成功", {13033, 2000}, true},
        {13038, 1, "任务提交失败", {}, true},
        {13038, -3, nullptr, {}, true},
        {13028, -1, "引导任务编号不对", {}, true},
        {13028, -2, "任务未完成，不能接受新任务", {}, true},
        {13028, 4, nullptr, {}, true},
        {13030, 1, "引导任务提交失败", {}, true},
        {13030, 5, nullptr, {}, false},
        {13039, 0, nullptr, {}, false},
    };
    AddTask(705, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.result));
        CCohabitTaskDlg* dlg = Open<CCohabitTaskDlg>();
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        // A notice from an earlier case can still be there with its text. It is blanked, or a case
        // that expects no notice would read the old one.
        if (CNoticeDlg* notice = dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg()))
            notice->SetNoticeText("");
        Answer(c.id, Result(c.result));
        EXPECT_EQ(NoticeText() == "" || NoticeText() == "<none>" ? std::string() : NoticeText(),
                  c.notice ? c.notice : "");
        EXPECT_EQ(SentIds(), c.sends);
        Frames(600);
        EXPECT_EQ(dlg->IsClosed(), c.closes);
        Close();
    }
    Open<CCohabitTaskDlg>();
    Answer(13036, Bytes{1, 0}); // a body too short for its result
    Frames(600);
    // A result of 1 would have closed the dialog, as the second case shows, so a dialog still open
    // means the short body was not taken for a result.
    EXPECT_FALSE(m_roomDlg->IsClosed());
}

// ---- the roommate search ----

CRoommatePost Post(int32_t id, const char* poster, uint8_t sex, const char* title)
{
    // The title goes into the field named text, and shortText gets a fixed remark. snprintf cuts
    // each string to its field and ends it with a zero.
    CRoommatePost p;
    p.id = id;
    std::snprintf(p.poster, sizeof p.poster, "%s", poster);
    p.sex = sex;
    std::snprintf(p.shortText, sizeof p.shortText, "%s", "备注");
    std::snprintf(p.text, sizeof p.text, "%s", title);
    return p;
}

// The id and the two strings follow only a result of 0. For a refusal such as PostAnswer(3, 0, "",
// "") the body is the four result bytes alone.
Bytes PostAnswer(int32_t result, int32_t id, const std::string& extra, const std::string& title)
{
    Bytes b = Result(result);
    if (result == 0) {
        I32(b, id);
        LobbyDlgTest::Str(b, extra);
        LobbyDlgTest::Str(b, title);
    }
    return b;
}

// The text is added whatever the result is, which lets a test send a refusal with a text and check
// that it is not shown.
Bytes PostText(int32_t result, const std::string& text)
{
    Bytes b = Result(result);
    LobbyDlgTest::Str(b, text);
    return b;
}

class RoommateSearch : public CohabitTasks {
protected:
    void SetUp() override
    {
        CohabitTasks::SetUp();
        // No test passes the list to the dialog; it is enough that the object exists before the
        // dialog opens.
        m_posts = std::make_unique<CRoommatePostList>();
    }
    void TearDown() override
    {
        // The base is torn down first, so the posts are still there for a dialog that is open at
        // the end of a test.
        CohabitTasks::TearDown();
        m_posts.reset();
    }
    // Column 2 holds the poster and column 4 the title. A missing list gives an empty result, just
    // as a list without rows does.
    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> out;
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("CollectList"));
        for (int32_t r = 0; l && r < l->GetRowCount(); ++r) {
            std::string text;
            l->GetItemText(r, column, text);
            out.push_back(text);
        }
        return out;
    }
    void PickRow(const char* list, int row)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(list));
        ASSERT_NE(l, nullptr);
        l->SelectRow(row);
        // The handlers receive the sender as a plain number, so the cast to ICtlInput has to come
        // before the one to uintptr_t: the address of a base can differ from that of the whole
        // object.
        l->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(l)), uintptr_t(row));
    }
    CSearchRoommateDlg* OpenWithThree()
    {
        // Posts are added oldest first, so the rows run the other way: row 0 is C (id 13), row 1
        // is B (12) and row 2 is A (11). The player's own name is "ab", which makes C the own
        // post.
        m_posts->Add(Post(11, "小舞", 0, "A"));
        m_posts->Add(Post(12, "阿杰", 1, "B"));
        m_posts->Add(Post(13, "ab", 1, "C"));
        return Open<CSearchRoommateDlg>();
    }
    std::unique_ptr<CRoommatePostList> m_posts;
};

TEST_F(RoommateSearch, AnEmptyListOffersALaunch)
{
    Open<CSearchRoommateDlg>();
    EXPECT_TRUE(Column(2).empty());
    EXPECT_TRUE(Visible("Launch"));
    EXPECT_FALSE(Visible("LaunchEdit"));
    EXPECT_FALSE(Enabled("Revert"));
    for (const char* hidden : {"win_collectioncohabition", "WinSendMail", "FriendList", "WinMap1", "NewMailBG0"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
}

TEST_F(RoommateSearch, NewestFirstAndAForeignPostCanBeAnswered)
{
    CRecentNameList names;
    // The names must be in place before the dialog opens, because they are expected in FriendList
    // right afterwards.
    names.m_vNames = {"好友甲", "好友乙"};
    CSearchRoommateDlg* dlg = OpenWithThree();
    EXPECT_EQ(Column(4), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"ab", "阿杰", "小舞"}));
    EXPECT_EQ(ListRows("FriendList"), (std::vector<std::string>{"好友甲", "好友乙"}));
    PickRow("CollectList", 1);
    EXPECT_EQ(Sent(13014), std::vector<Bytes>{Result(12)});
    EXPECT_EQ(FlagOf(13014), 1);
    Answer(13015, PostText(0, "找一个爱跳舞的室友"));
    // The answer brings only the text; poster and title come from the post that was picked.
    EXPECT_EQ(Text("LaunchName"), "阿杰");
    EXPECT_EQ(Text("Title"), "B");
    EXPECT_EQ(Text("Info"), "找一个爱跳舞的室友");
    EXPECT_TRUE(Enabled("Revert"));
    EXPECT_FALSE(dlg->IsEditing());

    Press("Revert");
    EXPECT_TRUE(Visible("WinSendMail"));
    EXPECT_FALSE(Enabled("win1"));
    EXPECT_TRUE(Visible("NewMailBG0"));
    EXPECT_EQ(Text("EditMailAddress"), "阿杰");
    Press("Friend");
    EXPECT_TRUE(Visible("FriendList"));
    PickRow("FriendList", 1);
    // Picking a friend replaces the poster's name that Revert had filled in, and the mail then
    // goes to the friend.
    EXPECT_EQ(Text("EditMailAddress"), "好友乙");
    EXPECT_FALSE(Visible("FriendList"));
    Type("EditMailTitle", "你好");
    Type("EditMailText", "一起住吧");
    Press("SendMail");
    Bytes mail;
    LobbyDlgTest::Str(mail, "好友乙");
    LobbyDlgTest::Str(mail, "你好");
    LobbyDlgTest::Str(mail, "一起住吧");
    // The last number is the stationery, 0 when none is used.
    I32(mail, 0);
    EXPECT_EQ(Sent(6004), std::vector<Bytes>{mail});
    EXPECT_EQ(Sent(2000).size(), 1u);
    Answer(6005, Result(4));
    EXPECT_EQ(NoticeText(), "发送失败，对方信箱已满");
    // After a failure the window stays open behind the notice, so the mail can be sent again.
    EXPECT_TRUE(Visible("WinSendMail"));
    CloseNotice();
    Answer(6005, Result(0));
    EXPECT_EQ(NoticeText(), "邮件已发送");
    CloseNotice();
    EXPECT_FALSE(Visible("WinSendMail"));
    EXPECT_TRUE(Enabled("win1"));
    // Success also empties the fields, so the next mail does not start with the old subject.
    EXPECT_EQ(Text("EditMailTitle"), "");
}

TEST_F(RoommateSearch, TheOwnPostIsReadOnlyAndABadIdIsRefused)
{
    // Added before the other three, the post with the negative id ends up at the bottom, in row 3.
    m_posts->Add(Post(-4, "小舞", 0, "坏的"));
    OpenWithThree();
    PickRow("CollectList", 0); // C, the own post
    Answer(13015, PostText(0, "我的帖子"));
    EXPECT_EQ(Text("Info"), "我的帖子");
    EXPECT_FALSE(Enabled("Revert"));
    PickRow("CollectList", 3);
    EXPECT_EQ(NoticeText(), "征集贴信息错误！");
    // The one request is that of row 0; the post with id -4 is refused before anything is sent.
    EXPECT_EQ(Sent(13014).size(), 1u);
    Answer(13015, PostText(1, "拒绝"));
    EXPECT_EQ(Text("Info"), "我的帖子") << "a refusal shows nothing";
}

TEST_F(RoommateSearch, PostLengthsAreCheckedAfterTheComposeWindowCloses)
{
    struct SCase {
        size_t title, content;
        bool sent;
    };
    // The limits themselves pass, 40 bytes of title and 150 of content, and one byte more in
    // either is refused.
    const SCase cases[] = {{40, 150, true}, {41, 150, false}, {40, 151, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.title) + " " + std::to_string(c.content));
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Open<CSearchRoommateDlg>();
        Press("Launch");
        EXPECT_TRUE(Visible("win_collectioncohabition"));
        EXPECT_FALSE(Enabled("win1"));
        Type("CollectTitle", std::string(c.title, 't'));
        Type("collectInfo", std::string(c.content, 'c'));
        Press("btn_OK");
        EXPECT_FALSE(Visible("win_collectioncohabition"));
        if (c.sent) {
            Bytes b;
            LobbyDlgTest::Str(b, std::string(c.title, 't'));
            LobbyDlgTest::Str(b, std::string(c.content, 'c'));
            EXPECT_EQ(Sent(13016), std::vector<Bytes>{b});
        } else {
            EXPECT_TRUE(Sent(13016).empty());
            EXPECT_EQ(NoticeText(), "征集贴标题或者内容超过指定长度！");
            CloseNotice();
        }
        EXPECT_TRUE(Enabled("win1"));
        Close();
    }
    Open<CSearchRoommateDlg>();
    Press("Launch");
    Press("btn_OK");
    EXPECT_EQ(NoticeText(), "帖子标题不能为空");
    // An empty title is caught while the window is still open, unlike a text that is too long,
    // which is reported after the window has closed.
    EXPECT_TRUE(Visible("win_collectioncohabition"));
}

// A launch answer whose id is listed adds no row but sets the own post; an answer after a
// selection leaves the opened post intact; a change moves the own post to the top.
TEST_F(RoommateSearch, LaunchAndChangeKeepTheOpenedPost)
{
    CSearchRoommateDlg* dlg = OpenWithThree();
    // A's text is asked for here but answered only after two launch answers. Post 20 then moves A
    // from row 2 to row 3, so the late answer must still find A and not whatever stands in row 2.
    PickRow("CollectList", 2); // A
    Answer(13017, PostAnswer(0, 12, "新", "我的新帖"));
    EXPECT_EQ(Column(4), (std::vector<std::string>{"C", "B", "A"})) << "id 12 is listed";
    EXPECT_EQ(m_posts->ownPostFlag, 1);
    EXPECT_EQ(m_posts->ownPost.id, 12);
    // The own post takes the player's name, although the listed post 12 was written by 阿杰.
    EXPECT_STREQ(m_posts->ownPost.poster, "ab");
    EXPECT_TRUE(Visible("LaunchEdit"));
    EXPECT_FALSE(Visible("Launch"));
    Answer(13017, PostAnswer(0, 20, "新", "第二帖"));
    EXPECT_EQ(Column(4), (std::vector<std::string>{"第二帖", "C", "B", "A"}));
    Answer(13015, PostText(0, "A的内容"));
    EXPECT_EQ(Text("Title"), "A");
    EXPECT_EQ(Text("LaunchName"), "小舞");

    Answer(13019, PostAnswer(0, 12, "改", "改过的"));
    EXPECT_EQ(Column(4).front(), "改过的");
    // Still four rows: post 12 was moved to the top, not added a second time.
    EXPECT_EQ(Column(4).size(), 4u);
    Answer(13019, PostAnswer(3, 0, "", ""));
    EXPECT_EQ(Column(4).front(), "改过的");

    Press("LaunchEdit");
    EXPECT_TRUE(dlg->IsEditing());
    // Editing first asks for the own post's text; the window is checked after the answer has come.
    // With editing on, btn_OK sends 13018 instead of 13016.
    EXPECT_EQ(Sent(13014).back(), Result(12));
    Answer(13015, PostText(0, "旧内容"));
    EXPECT_TRUE(Visible("win_collectioncohabition"));
    EXPECT_EQ(Text("CollectTitle"), "改过的");
    EXPECT_EQ(Text("collectInfo"), "旧内容");
    Press("btn_OK");
    EXPECT_EQ(Sent(13018).size(), 1u);
    EXPECT_FALSE(dlg->IsEditing());

    // Two results have their own texts; 9 stands for a result without one.
    for (auto [result, text] : {std::pair<int32_t, const char*>{-1, "数据库错误"}, {1, "失败，玩家已经有征集帖子"}, {9, "未知错误"}}) {
        Answer(13017, PostAnswer(result, 0, "", ""));
        EXPECT_EQ(NoticeText(), text);
    }
}

TEST_F(RoommateSearch, LongTextsAreCutOnACharacterBoundary)
{
    OpenWithThree();
    PickRow("CollectList", 1);
    Answer(13015, PostText(0, std::string(149, 'x') + "汉字"));
    EXPECT_EQ(Text("Info"), std::string(149, 'x')) << "151 bytes hold 150; the character is not split";
    Answer(13017, PostAnswer(0, 30, std::string(15, 'e') + "汉", std::string(39, 't') + "汉"));
    EXPECT_EQ(std::string(m_posts->ownPost.shortText), std::string(15, 'e'));
    // 39 single bytes and one wider character exceed the 40 bytes of a title, so the character is
    // dropped whole.
    EXPECT_EQ(std::string(m_posts->ownPost.text), std::string(39, 't'));
}

TEST_F(RoommateSearch, BannedSubjectRefusedTextMaskedStationeryFromTheBag)
{
    const char words[] = "坏话\n";
    // The length leaves out the terminating zero. The list is static and outlives this test, which
    // is why it is emptied at the end.
    CChatFilter::SetWordList(words, sizeof words - 1);
    CBagItemList bag;
    bag.m_items.resize(1);
    CPlayerInfo* own = m_players.GetOwnInfo();
    int32_t* letterPaper = ownitems::PositionWord(*own, 14);
    ASSERT_NE(letterPaper, nullptr);
    *letterPaper = 100886;
    OpenWithThree();
    PickRow("CollectList", 1);
    Answer(13015, PostText(0, "内容"));
    Press("Revert");
    EXPECT_TRUE(Visible("NewMailBG14"));
    EXPECT_FALSE(Visible("NewMailBG0"));
    Type("EditMailTitle", "坏话");
    Press("SendMail");
    EXPECT_EQ(NoticeText(), "邮件主题包含非法字符，请重新输入");
    EXPECT_TRUE(Sent(6004).empty());
    CloseNotice();
    Type("EditMailTitle", "好");
    Type("EditMailText", "坏话");
    Press("SendMail");
    ASSERT_EQ(Sent(6004).size(), 1u);
    const Bytes body = Sent(6004)[0];
    // The body ends with the stationery's number, 16 here, which is not the 14 in the picture's
    // name.
    EXPECT_EQ(Bytes(body.end() - 4, body.end()), Result(16));
    CChatFilter filter;
    std::string masked;
    filter.FilterText(masked, "坏话");
    // Makes sure the filter changes the word at all; otherwise the search below would also accept
    // an unmasked text.
    EXPECT_NE(masked, "坏话");
    Bytes text;
    LobbyDlgTest::Str(text, masked);
    EXPECT_NE(std::search(body.begin(), body.end(), text.begin(), text.end()), body.end());
    CChatFilter::SetWordList("", 0);
}

} // namespace cohabit_task_dlgs_test
