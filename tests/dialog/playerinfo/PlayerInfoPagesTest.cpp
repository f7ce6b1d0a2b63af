// The card's friend, blacklist and radar actions, its angel panel and its promoter windows with
// the study-point exchange: requests and answers against bytes written out here.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/ServerList.h"
#include "data/player/AngelBadgeMgr.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"

namespace player_info_pages_test {
namespace {

using PlayerInfoTest::Str;

// Builds the body that name-only requests are compared with: a two-byte length, low byte first,
// then the characters without a terminator. "bob" becomes 3, 0, 'b', 'o', 'b'.
std::vector<uint8_t> NameBody(const std::string& name)
{
    std::vector<uint8_t> body;
    Str(body, name);
    return body;
}

// Appends four bytes, lowest first, so 1500 (0x5DC) goes in as DC 05 00 00. The cast to unsigned
// comes before the shift so that negative codes work too: -1 gives four FF bytes.
void I32(std::vector<uint8_t>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// Adds a client state to the shared card fixture, because the angel button and the promoter
// buttons depend on where the player is as well as on whose card is open.
class PlayerInfoPages : public PlayerInfoTest::PlayerInfo {
protected:
    void TearDown() override
    {
        // The dialog goes first, while the state manager and the base fixture's objects still
        // exist. The registered state creators are reached through static calls and belong to no
        // fixture object, so they are cleared by hand or they would carry over into the next test.
        m_dlg.reset();
        m_states.reset();
        PlayerInfo::TearDown();
        CStateFactory::ClearRegistered();
    }
    // The state the card opens in (a state number without a state object).
    void InState(int number)
    {
        // Call this before Open, as the tests here do, so that the card finds the state when it
        // opens. The registered creator returns null, which is enough because only the state's
        // number is looked at. Update runs after ChangeState and before the number is checked.
        m_net->SetConnected(true);
        m_states = std::make_unique<CStateMgr>();
        CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
        m_states->ChangeState(number);
        m_states->Update();
        ASSERT_EQ(m_states->GetCurrentStateId(), number);
    }
    CPlayerInfo& Own() { return *m_players.GetOwnInfo(); }
    // Casts away const so that a test can set flags on the record the card is showing. The
    // reference is good only while m_dlg exists and shows a record, so fetch it again after the
    // dialog is reopened.
    CPlayerInfo& Shown() { return const_cast<CPlayerInfo&>(*m_dlg->GetShownRecord()); }
    using PlayerInfo::Answer;
    // Closes the notice box with one of its buttons.
    void Reply(const char* button)
    {
        // The button is made visible before the click, so the reply does not depend on how far the
        // box has got in showing itself. The box is then closed at once, which keeps its text from
        // being read as the result of a later step.
        Ctl2D::CCtlBase* control = Ctl(button);
        ASSERT_NE(control, nullptr) << button;
        control->SetVisible(true);
        Click(button);
        m_ui->CloseNoticeNow();
    }
    // Checks the five buttons by name in a fixed order and returns the visible ones. An empty
    // result means that the card offers no promoter action.
    std::vector<std::string> VisiblePromoterButtons()
    {
        std::vector<std::string> shown;
        for (const char* name : {"Spreader", "Accepter", "SpreaderApply", "AccepterApply", "PointChange"})
            if (Visible(name))
                shown.push_back(name);
        return shown;
    }

    // Stays null in tests that do not call InState; those run without a state manager of their
    // own.
    std::unique_ptr<CStateMgr> m_states;
};

// --- Friends, blacklist and radar -----------------------------------------------------------

TEST_F(PlayerInfoPages, FriendAndRadarRequestsNameTheCheckedRecordOrNothing)
{
    Open("bob");
    AnswerPlainCard("bob");
    Click("AddFriend");
    Click("Radar");
    // Neither box ticked: no name.
    pinfo_ui::Tick(Ctl("checkme"), false);
    Click("DelFriend");
    // Both clicks made before the box was unticked carry bob's name.
    ASSERT_EQ(Sent(2033).size(), 1u);
    EXPECT_EQ(Sent(2033)[0], (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(FlagOf(2033), 1);
    ASSERT_EQ(Sent(2050).size(), 1u);
    EXPECT_EQ(Sent(2050)[0], (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(FlagOf(2050), 1);
    ASSERT_EQ(Sent(2035).size(), 1u);
    // The removal request still goes out without a name: its body is a zero length and nothing
    // after it.
    EXPECT_EQ(Sent(2035)[0], (std::vector<uint8_t>{0, 0}));
}

// Runs each question from a freshly opened card. The friend flag changes only the wording of the
// question for adding; the request number and its body stay the same.
TEST_F(PlayerInfoPages, BlacklistQuestionsFollowTheFriendFlagAndOnlyOkSends)
{
    struct SCase {
        uint8_t isFriend;
        const char* button;
        const char* question;
        const char* reply;
        // Number of the request expected after the reply; 0 means that nothing may be sent.
        uint16_t sent;
    };
    const SCase cases[] = {
        {1, "AddEnemy", "确定要将该好友放入黑名单吗？", "Dialog-OK", 2061},
        {0, "AddEnemy", "确定要将该玩家加入黑名单吗？", "Dialog-OK", 2061},
        {0, "AddEnemy", "确定要将该玩家加入黑名单吗？", "Dialog-Cancel", 0},
        {0, "DelEnemy", "确定要将该玩家从黑名单中删除吗？", "Dialog-OK", 2063},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.reply);
        // The recorded requests are emptied for each row, since the size check below expects
        // exactly one and rows one and two both send 2061.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        m_dlg.reset();
        Open("bob");
        AnswerPlainCard("bob");
        // Set after the card's answer and before the click, because the question is worded from
        // the flag as it stands at the click.
        Shown().m_isFriend = c.isFriend;
        Click(c.button);
        EXPECT_EQ(NoticeText(), c.question);
        Reply(c.reply);
        // Lets frames pass before looking, so the Cancel row also shows that no request follows a
        // little later.
        Frames(50);
        if (c.sent) {
            ASSERT_EQ(Sent(c.sent).size(), 1u);
            EXPECT_EQ(Sent(c.sent)[0], NameBody("bob"));
            EXPECT_EQ(FlagOf(c.sent), 1);
        } else {
            EXPECT_TRUE(Sent(2061).empty());
        }
    }
}

// Both friend answers carry the name first and the result after it, so one body can serve for 2034
// and 2036. Only result 0 changes the flag; result 1 gives the refusal text and leaves it at 0.
TEST_F(PlayerInfoPages, FriendAnswersSetTheFlagOrRefuse)
{
    Open("bob");
    AnswerPlainCard("bob");
    std::vector<uint8_t> refused = NameBody("bob");
    I32(refused, 1);
    Answer(2034, refused);
    EXPECT_EQ(NoticeText(), "添加好友失败或该用户已在好友列表中");
    EXPECT_EQ(Shown().m_isFriend, 0);
    std::vector<uint8_t> added = NameBody("bob");
    I32(added, 0);
    Answer(2034, added);
    EXPECT_EQ(NoticeText(), "已将bob添加到好友列表");
    EXPECT_EQ(Shown().m_isFriend, 1);
    Answer(2036, added);
    EXPECT_EQ(NoticeText(), "已将bob从好友列表删除");
    EXPECT_EQ(Shown().m_isFriend, 0);
    // A body that ends early changes nothing.
    Answer(2034, {3, 0, 'b'});
    // The flag was 0 after the removal, so a 1 here would mean that the cut-off body had been
    // taken for a success. It announces three characters and holds one.
    EXPECT_EQ(Shown().m_isFriend, 0);
}

// The two blacklist answers order their fields differently: 2062 has the result first and the name
// second, 2064 the name first and the result second. Swapping them would make the reader take a
// result for a name length.
TEST_F(PlayerInfoPages, BlacklistAnswers)
{
    Open("bob");
    AnswerPlainCard("bob");
    // The married partner cannot be blacklisted: no flag changes.
    std::vector<uint8_t> partner;
    // The body ends after the -1; this refusal is recognised without any name following it.
    I32(partner, -1);
    Answer(2062, partner);
    EXPECT_EQ(NoticeText(), "对不起，无法将结婚伴侣加入黑名单！");
    EXPECT_EQ(Shown().m_blacklisted, 0);
    // A name that is neither record shows nothing.
    m_ui->CloseNoticeNow();
    std::vector<uint8_t> stranger;
    I32(stranger, 0);
    Str(stranger, "carol");
    Answer(2062, stranger);
    EXPECT_EQ(NoticeText(), "<none>");
    EXPECT_EQ(Shown().m_blacklisted, 0);
    std::vector<uint8_t> added;
    I32(added, 0);
    Str(added, "bob");
    Answer(2062, added);
    EXPECT_EQ(NoticeText(), "已将玩家bob添加至黑名单");
    EXPECT_EQ(Shown().m_blacklisted, 1);
    std::vector<uint8_t> removed = NameBody("bob");
    I32(removed, 0);
    Answer(2064, removed);
    EXPECT_EQ(NoticeText(), "已将玩家bob从黑名单中删除");
}

TEST_F(PlayerInfoPages, RadarAnswersNameServerAndChannel)
{
    // Not handed to the dialog, yet the expected texts use its names, so it has to live until the
    // last answer has been checked.
    CServerList servers;
    // 1003 as the server sends it: two channels of server 0, the region.
    std::vector<uint8_t> list;
    // The body is built in reading order: the number of channels, one byte for the server, the
    // channel entries, and the region's name at the end.
    I32(list, 2);
    list.push_back(0);
    for (const auto& [channel, name] : {std::pair<uint16_t, std::string>{0, "自由一线"}, {1, "热闹二线"}}) {
        // The channel number takes the third and fourth bytes, low byte first, so channel 1 is
        // written as 0, 0, 1, 0. Its name and four numbers follow.
        list.insert(list.end(), {0, 0, uint8_t(channel), 0});
        Str(list, name);
        for (int32_t v : {100, 20, 1, 0})
            I32(list, v);
    }
    Str(list, "华东一区");
    CMsg announce(1003, list.data(), list.size());
    servers.ReadFromMsg(announce);
    // This is the name expected in the radar text. It differs from the region name in the list, so
    // a mix-up of the two would show.
    servers.SetServerName(0, "一区");
    Open("bob");
    struct SCase {
        int32_t result;
        int32_t server, channel; // -2: not written
        const char* text;
    };
    // Result 0 is the only one followed by a server and a channel. The names are added step by
    // step: a bad server drops both, while a bad channel drops only its own name and keeps the
    // server's.
    const SCase cases[] = {
        {0, 0, 1, "超级雷达搜索到玩家bob在\r\n一区热闹二线"},
        {0, -1, 1, "超级雷达搜索到玩家bob在\r\n"},     // no server: no channel either
        {0, 9, 0, "超级雷达搜索到玩家bob在\r\n"},      // outside the list: no names
        {0, 0, 7, "超级雷达搜索到玩家bob在\r\n一区"},  // channel outside the list
        {1, -2, -2, "超级雷达搜索到玩家bob不在线"},
        {2, -2, -2, "超级雷达未搜索到玩家bob"},
        {3, -2, -2, "请去商城购买超级雷达"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> body = NameBody("bob");
        I32(body, c.result);
        // Results 1 to 3 end after the code, so those rows also show that the texts need no place
        // data.
        if (c.server != -2) {
            I32(body, c.server);
            I32(body, c.channel);
        }
        Answer(2051, body);
        EXPECT_EQ(NoticeText(), c.text);
    }
}

// --- Angel panel ----------------------------------------------------------------------------

TEST_F(PlayerInfoPages, AngelCertificationOnlyInTheHallOnOnesOwnCardWithTheManagersLeave)
{
    // Must outlive the cards opened below, since the button depends on the manager's answer.
    CAngelBadgeMgr badges;
    struct SCase {
        int state;
        const char* name;
        int32_t points;
        uint8_t level;
        bool enabled;
    };
    // Most rows differ from the first in one respect, so a failure points to one condition. In the
    // bob row the player's own record still has the 80 points that pass in row one, so only the
    // card's owner can turn the button off.
    const SCase cases[] = {
        {16, "me", 80, 0, true},    // rank 0 needs 80 points
        {16, "me", 79, 0, false},   // the manager says no
        {3, "me", 80, 0, false},    // outside the hall
        {16, "bob", 80, 0, false},  // another's card
        {16, "me", 99999, 10, false}, // the last level
        {16, "me", 28800, 9, false}, // past the manager's table: no next rank
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.name + " " + std::to_string(c.points));
        InState(c.state);
        // Points and level go into the own record before the card opens; the card's answer then
        // carries the same level, so the two sources agree.
        Own().m_angelPoints = c.points;
        Own().m_angelLevel = c.level;
        Open(c.name);
        SPlayerCardSpec card;
        card.name = c.name;
        card.angelLevel = c.level;
        Answer(MakePlayerCard(card));
        EXPECT_EQ(Enabled("Angel"), c.enabled);
        m_dlg.reset();
        // Needed before the next InState: make_unique builds the new manager before the assignment
        // destroys the old one, so without this reset two would exist for a moment.
        m_states.reset();
    }
}

TEST_F(PlayerInfoPages, AngelClickAsksForTheNextLevelAndAnswersFillTheCard)
{
    CAngelBadgeMgr badges;
    Own().m_angelLevel = 3;
    Open("me");
    Click("Angel");
    ASSERT_EQ(Sent(12202).size(), 1u);
    // The request is a single byte holding the level after the present one, 3 + 1 = 4. The manager
    // keeps the same number as the level asked for.
    EXPECT_EQ(Sent(12202)[0], (std::vector<uint8_t>{4}));
    EXPECT_EQ(FlagOf(12202), 0);
    EXPECT_EQ(badges.GetRequestedLevel(), 4);

    std::vector<uint8_t> values;
    // 57010 carries a result and two values. The first is shown against a limit as "37/150", the
    // second on its own.
    I32(values, 0);
    I32(values, 37);
    I32(values, 12);
    Answer(57010, values);
    EXPECT_EQ(Text("AngelLove1"), "37/150");
    EXPECT_EQ(Text("AngelLove2"), "12");
    std::vector<uint8_t> refused;
    // The 99s are there to be noticed: if a refused answer were still read, the label would change
    // from "37/150". The same bytes then serve as answer 12203, where code 1 selects the text
    // about missing TP.
    I32(refused, 1);
    I32(refused, 99);
    I32(refused, 99);
    Answer(57010, refused);
    EXPECT_EQ(Text("AngelLove1"), "37/150");

    Answer(12203, refused);
    EXPECT_EQ(NoticeText(), "认证需要的TP不足");
    m_ui->CloseNoticeNow();

    // The windows stack: the panel disables the card, and the help window disables the panel.
    // Closing them in reverse order gives the card back at the end.
    Click("PlayerAngelButton");
    EXPECT_TRUE(Visible("PlayerAngelWin"));
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    Click("PlayerAngelHelp");
    EXPECT_TRUE(Visible("PlayerAngelInfo"));
    EXPECT_TRUE(Ctl("PlayerAngelWin")->IsDisabled());
    Click("PlayerAngelInfoClose");
    EXPECT_FALSE(Visible("PlayerAngelInfo"));
    Click("PlayerAngelClose");
    EXPECT_FALSE(Visible("PlayerAngelWin"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
}

// --- Promoter page --------------------------------------------------------------------------

TEST_F(PlayerInfoPages, PromoterButtonsOnOnesOwnCardInTheHallAndRoomsByTheFirstFlagSet)
{
    struct SCase {
        int state;
        const char* name;
        uint8_t promoter, trainee, mayApply;
        std::vector<std::string> shown;
    };
    // The flags are tried from left to right and the first one set decides. Row one has all three
    // set and still gets only the promoter's button. With neither of the first two set, mayApply
    // adds the trainee application. PointChange goes with all four of the player's own hall and
    // room rows.
    const SCase cases[] = {
        {16, "me", 1, 1, 1, {"Accepter", "PointChange"}},
        {6, "me", 0, 1, 1, {"Spreader", "PointChange"}},
        {16, "me", 0, 0, 1, {"SpreaderApply", "AccepterApply", "PointChange"}},
        {16, "me", 0, 0, 0, {"SpreaderApply", "PointChange"}},
        {3, "me", 1, 0, 0, {}},   // the lobby
        {16, "bob", 1, 0, 0, {}}, // another's card
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.name);
        InState(c.state);
        // Set before Open, because no card answer is sent in this test and the buttons are checked
        // straight after opening.
        Own().m_promoterState = c.promoter;
        Own().m_listByte1 = c.trainee;
        Own().m_listByte2 = c.mayApply;
        Open(c.name);
        std::vector<std::string> expected = c.shown;
        std::vector<std::string> seen = VisiblePromoterButtons();
        // Both lists are sorted, so a table row need not follow the order in which the helper
        // tries the names.
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected);
        m_dlg.reset();
        m_states.reset();
    }
}

TEST_F(PlayerInfoPages, PromoterRequestsAndWindows)
{
    InState(16);
    Open("me");
    // Four clicks lead to four different requests. The answers used in the tests below have the
    // request's number plus one: 4520 is answered by 4521, 4522 by 4523, 4526 by 4527.
    Click("Spreader");
    Click("Accepter");
    Click("PointChange");
    Click("SpreaderApplyWindow_OK");
    EXPECT_EQ(Sent(4522).size(), 1u);
    EXPECT_EQ(FlagOf(4522), 0);
    EXPECT_EQ(Sent(4520).size(), 1u);
    EXPECT_EQ(FlagOf(4520), 0);
    EXPECT_EQ(FlagOf(4526), 1);
    EXPECT_EQ(FlagOf(4500), 1);
    // Applications: the window opens modal, the typed names go out as they are.
    Click("AccepterApply");
    EXPECT_TRUE(Visible("AccepterApplyWindow"));
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    pinfo_ui::SetLabel(Ctl("SpreaderName"), "ann");
    Click("AccepterApplyWindow_OK");
    ASSERT_EQ(Sent(4512).size(), 1u);
    EXPECT_EQ(Sent(4512)[0], NameBody("ann"));
    EXPECT_EQ(FlagOf(4512), 1);
    Click("AccepterApplyWindow_Cancel");
    // Cancel empties the name field as well as closing the window, so an old name is not offered
    // when it opens again.
    EXPECT_EQ(pinfo_ui::TextOf(Ctl("SpreaderName")), "");
    EXPECT_FALSE(Visible("AccepterApplyWindow"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
    pinfo_ui::SetLabel(Ctl("E_AccepterName"), "tom");
    Click("E_Enlist");
    ASSERT_EQ(Sent(4502).size(), 1u);
    EXPECT_EQ(Sent(4502)[0], NameBody("tom"));
    EXPECT_EQ(FlagOf(4502), 0);
}

TEST_F(PlayerInfoPages, TraineeListFillsOpensAndItsMenuFiresATrainee)
{
    InState(16);
    Open("me");
    std::vector<uint8_t> list;
    // The answer holds the result, the points and the number of trainees, then two strings for
    // each trainee. The second column is text, not a number, and goes into the list as it is.
    I32(list, 0);
    I32(list, 1500); // points
    I32(list, 2);
    Str(list, "ann");
    Str(list, "3");
    Str(list, "tom");
    Str(list, "5");
    Answer(4521, list);
    EXPECT_TRUE(Visible("AccepterWindow"));
    EXPECT_TRUE(Visible("MyAccepterWindow"));
    EXPECT_EQ(Text("MCount"), "1500");
    EXPECT_EQ(Text("AccepterCount"), "2");
    auto* rows = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AccepterList"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetRowCount(), 2);
    std::string second;
    // Rows and columns count from 0, so this is the second column of "tom".
    EXPECT_TRUE(rows->GetItemText(1, 1, second));
    EXPECT_EQ(second, "5");
    // The same list again replaces the rows.
    Answer(4521, list);
    EXPECT_EQ(rows->GetRowCount(), 2);

    // The selection handler is called directly instead of through a click on the list. It stores
    // the name of the row, which the menu's question and the 4508 request then use.
    m_dlg->OnTraineeListSelect(rows, 1);
    EXPECT_EQ(m_dlg->GetTraineeName(), "tom");
    EXPECT_TRUE(Visible("Pop_Menu"));
    EXPECT_FALSE(Visible("PopBtn_SpInfo"));
    Click("PopBtn_FireAccepter");
    EXPECT_EQ(NoticeText(), "是否要解除与tom的学员关系？");
    Reply("Dialog-Yes");
    ASSERT_EQ(Sent(4508).size(), 1u);
    EXPECT_EQ(Sent(4508)[0], NameBody("tom"));
    EXPECT_EQ(FlagOf(4508), 0);
    EXPECT_FALSE(Visible("Pop_Menu"));
    // Fired: the list is asked for again.
    std::vector<uint8_t> ok;
    I32(ok, 0);
    // Counted before the answer, so the check below measures only the request that the successful
    // firing causes.
    const size_t before = Sent(4520).size();
    Answer(4509, ok);
    EXPECT_EQ(NoticeText(), "开除学员成功");
    EXPECT_EQ(Sent(4520).size(), before + 1);
}

TEST_F(PlayerInfoPages, TraineeCountLargerThanTheBodyReadsOnlyWhatIsThere)
{
    Open("me");
    std::vector<uint8_t> list;
    I32(list, 0);
    I32(list, 0);
    I32(list, 1000000); // rows announced
    Str(list, "ann");
    Str(list, "1");
    // After the announced number only 8 bytes remain: "ann" takes 5 and "1" takes 3. A row needs
    // at least 4 bytes, two lengths of 2, so at most 8 / 4 = 2 rows could fit, and that is the
    // count shown. Only one complete row can be read, and the list gets just that one.
    Answer(4521, list);
    auto* rows = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AccepterList"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetRowCount(), 1);
    EXPECT_EQ(Text("AccepterCount"), "2"); // what the body could hold
}

TEST_F(PlayerInfoPages, PromoterAnswers)
{
    InState(16);
    // Makes the player a trainee, so that the end of the test can see this byte being cleared.
    Own().m_listByte1 = 1;
    Open("me");
    struct SCase {
        uint16_t id;
        int32_t result;
        const char* text;
    };
    // Each body is the result alone. The same code has a different text under each number, so the
    // text is chosen by both together.
    const SCase cases[] = {
        {4501, 0, "恭喜您成为Quorin推广员，可在大厅玩家列表中招募您的学员"},
        {4501, 5, "推广员申请失败"},
        {4503, 0, "招募请求已发送，等待对方答复"},
        {4503, 4, "只有距离第一次登录2个月内的玩家才能作为学员"},
        {4509, 1, "开除学员失败"},
        {4511, 0, "推广员辞职成功"},
        {4511, 2, "推广员辞职失败"},
        {4513, 0, "学员申请已经发送，请等待推广员回应"},
        {4513, 7, "您已经招募过此学员"},
        {4519, 1, "学员辞职失败"},
        {4521, 1, "学员员信息查询失败"},
        {4525, 1, "学习点数兑换失败！"},
        {4527, 1, "学习点数查询失败！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<uint8_t> body;
        I32(body, c.result);
        Answer(c.id, body);
        EXPECT_EQ(NoticeText(), c.text);
    }
    // 4503 with a code of no text shows nothing but still closes the enlist window.
    m_ui->CloseNoticeNow();
    // Puts the windows by hand into the state they have while a name is being enlisted; without
    // this the two checks below would pass with nothing done.
    Ctl("EnlistWindow")->SetVisible(true);
    Ctl("AccepterWindow")->SetEnable(false);
    std::vector<uint8_t> eight;
    I32(eight, 8);
    Answer(4503, eight);
    EXPECT_EQ(NoticeText(), "<none>");
    EXPECT_FALSE(Visible("EnlistWindow"));
    EXPECT_FALSE(Ctl("AccepterWindow")->IsDisabled());
    // Leaving one's promoter clears the trainee byte; the buttons follow.
    EXPECT_EQ(Own().m_listByte1, 1);
    std::vector<uint8_t> ok;
    I32(ok, 0);
    Answer(4519, ok);
    EXPECT_EQ(NoticeText(), "学员辞职成功");
    EXPECT_EQ(Own().m_listByte1, 0);
    EXPECT_TRUE(Visible("SpreaderApply"));
}

TEST_F(PlayerInfoPages, PromoterDetailsFillTheTraineesWindow)
{
    InState(16);
    Own().m_listByte1 = 1;
    Open("me");
    std::vector<uint8_t> details;
    // In order: result, yesterday's points, hours online and total points. The name comes next and
    // the trainee's own points close the body, so the numbers are not all in one block.
    for (int32_t v : {0, 120, 7, 900})
        I32(details, v);
    Str(details, "ann");
    I32(details, 45);
    Answer(4523, details);
    EXPECT_TRUE(Visible("SpreaderWindow"));
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    EXPECT_EQ(Text("S_SpreaderName"), "ann");
    EXPECT_EQ(Text("S_TotalPoint"), "900");
    EXPECT_EQ(Text("S_YesterdayPoint"), "120");
    EXPECT_EQ(Text("S_AccepterPoint"), "45");
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("MS_OnlineTime"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPos(), 4); // 7 hours, at most 4 steps
    Click("S_Quit");
    // The name comes from the answer just read, so the question depends on the details having
    // arrived first.
    EXPECT_EQ(NoticeText(), "是否要解除与ann的推广员关系？");
    Reply("Dialog-Yes");
    EXPECT_EQ(Sent(4518).size(), 1u);
    EXPECT_EQ(FlagOf(4518), 0);
    Click("SClose");
    EXPECT_FALSE(Visible("SpreaderWindow"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
    // A failed query clears the trainee byte.
    std::vector<uint8_t> failed;
    I32(failed, 3);
    Answer(4523, failed);
    EXPECT_EQ(NoticeText(), "推广员信息查询失败");
    // Unlike a refused resignation (4519), which keeps the byte, a failed details query resets it
    // to 0.
    EXPECT_EQ(Own().m_listByte1, 0);
}

TEST_F(PlayerInfoPages, ResigningAsksAndEveryAnswerGivesTheWindowBack)
{
    Open("me");
    // The window is locked while the question is open, and both replies must unlock it. After two
    // rounds a single 4510 has been sent, so No sent nothing.
    for (const char* reply : {"Dialog-No", "Dialog-Yes"}) {
        Click("A_quit");
        EXPECT_TRUE(Ctl("AccepterWindow")->IsDisabled());
        EXPECT_EQ(NoticeText(), "辞去推广员会解除与所有学员的关系，您确定要辞去推广员身份吗？");
        Reply(reply);
        EXPECT_FALSE(Ctl("AccepterWindow")->IsDisabled());
    }
    EXPECT_EQ(Sent(4510).size(), 1u);
    EXPECT_EQ(FlagOf(4510), 1);
}

// --- Study-point exchange -------------------------------------------------------------------

TEST_F(PlayerInfoPages, ExchangeChoiceWrapsAndWritesItsLabels)
{
    Open("me");
    EXPECT_EQ(Text("PC_PointLabel"), "+500 经验");
    EXPECT_EQ(Text("PC_NeedPoint"), "500");
    EXPECT_EQ(Text("PC_Label"), "经验");
    EXPECT_TRUE(Visible("PC_Label_0"));
    struct SStep {
        const char* button;
        uint8_t kind, amount;
        const char* point;
        const char* cost;
    };
    // The steps build on each other and cannot be reordered. Kind and amount both run from 0 to 3
    // and wrap. Cost is 500 times amount + 1, so amount 2 costs 1500 and gives 2 * 3 = 6 luck.
    // Changing the kind puts the amount back to 0, as the step from 3, 3 to 0, 0 shows.
    const SStep steps[] = {
        {"PC_TypePrevious", 3, 0, "+2幸运", "500"}, // from kind 0 to 3, no blank
        {"PC_CountNext", 3, 1, "+4幸运", "1000"},
        {"PC_CountNext", 3, 2, "+6幸运", "1500"},
        {"PC_CountNext", 3, 3, "+8幸运", "2000"},
        {"PC_CountNext", 3, 0, "+2幸运", "500"}, // from 3 back to 0
        {"PC_CountPrevious", 3, 3, "+8幸运", "2000"},
        {"PC_TypeNext", 0, 0, "+500 经验", "500"},
        {"PC_TypeNext", 1, 0, "+5 魅力", "500"},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.point);
        Click(s.button);
        EXPECT_EQ(m_dlg->GetExchangeKind(), s.kind);
        EXPECT_EQ(m_dlg->GetExchangeAmount(), s.amount);
        EXPECT_EQ(Text("PC_PointLabel"), s.point);
        EXPECT_EQ(Text("PC_NeedPoint"), s.cost);
    }
    EXPECT_EQ(Text("PC_Label"), "魅力");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Visible(("PC_Label_" + std::to_string(i)).c_str()), i == 1) << i;
}

TEST_F(PlayerInfoPages, UpgradeTaskLevelsHoldTheLevelTablesValues)
{
    // Levels missing from this table, such as 22, have no gate in the exchange. The next test
    // relies on the entry for level 21, 126300.
    const std::pair<int, int32_t> gates[27] = {
        {2, 600},       {4, 2000},      {6, 4200},      {8, 7200},      {10, 11000},    {12, 23400},
        {14, 31500},    {16, 40800},    {18, 51300},    {21, 126300},   {23, 152100},   {28, 227100},
        {33, 422800},   {38, 562800},   {40, 624400},   {43, 722800},   {48, 902800},   {53, 1102800},
        {58, 1322800},  {63, 1562800},  {68, 1822800},  {73, 2102800},  {78, 2402800},  {83, 2722800},
        {88, 3062800},  {93, 3422800},  {97, 3725200},
    };
    for (const auto& [level, value] : gates)
        EXPECT_EQ(LevelThreshold(level), value) << level;
}

TEST_F(PlayerInfoPages, ExperienceExchangeStopsAtAnUpgradeTaskLevel)
{
    struct SCase {
        uint16_t level;
        int32_t experience;
        const char* kindButton; // null: experience
        bool capped;
    };
    // The cap looks at the experience after the exchange, not before it: 126000 is still below
    // 126300, but adding the 500 to be gained passes it.
    const SCase cases[] = {
        {21, 126000, nullptr, true},        // 126500 >= 126300
        {21, 125700, nullptr, false},       // 126200
        {22, 200000, nullptr, false},       // no gate
        {21, 126000, "PC_TypeNext", false}, // charm is never capped
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.experience));
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        // Written to the own record before the dialog is rebuilt, so the new card works out its
        // cap from these values.
        Own().m_level = c.level;
        Own().m_experience = c.experience;
        m_dlg.reset();
        Open("me");
        if (c.kindButton)
            Click(c.kindButton);
        // For the charm row the left side is false whatever IsExpCapped returns, since the cap
        // concerns experience only. What proves that row is the exchange going through below.
        EXPECT_EQ(m_dlg->IsExpCapped() && !c.kindButton, c.capped);
        Click("PC_Change");
        // The notice takes the place of the question, so there is nothing to confirm and the row
        // ends here.
        if (c.capped) {
            EXPECT_EQ(NoticeText(), "您的经验值已达到上限，请先完成升级任务");
            continue;
        }
        EXPECT_EQ(NoticeText(), c.kindButton ? "确定要花费 500 点学习点数兑换 5 点 魅力 值吗?"
                                             : "确定要花费 500 点学习点数兑换 500 点 经验 值吗?");
        Reply("Dialog-Yes");
        ASSERT_EQ(Sent(4524).size(), 1u);
        // Both bytes count from 1 while the dialog counts from 0: kind 0, experience, is sent as
        // 1, kind 1, charm, as 2, and amount 0 as 1.
        EXPECT_EQ(Sent(4524)[0], (std::vector<uint8_t>{uint8_t(c.kindButton ? 2 : 1), 1}));
        EXPECT_EQ(FlagOf(4524), 0);
    }
}

TEST_F(PlayerInfoPages, PointQueryOpensTheExchangeWindow)
{
    Open("me");
    std::vector<uint8_t> points;
    I32(points, 0);
    I32(points, 2600);
    // It is the answer that opens the window, not the click on the button, so the points are known
    // by the time it appears.
    Answer(4527, points);
    EXPECT_TRUE(Visible("PointChangeWindow"));
    EXPECT_FALSE(Enabled("WinPlayerInfo"));
    EXPECT_EQ(Text("PC_CntPoint"), "2600");
    std::vector<uint8_t> exchanged;
    I32(exchanged, 0);
    I32(exchanged, 2100);
    // The second number is the new balance and is shown as sent; 2600 less one exchange of 500 is
    // 2100. The window stays open for another exchange until it is closed.
    Answer(4525, exchanged);
    EXPECT_EQ(Text("PC_CntPoint"), "2100");
    Click("PCClose");
    EXPECT_FALSE(Visible("PointChangeWindow"));
    EXPECT_TRUE(Enabled("WinPlayerInfo"));
}

} // namespace
} // namespace player_info_pages_test
