// The channel lobby on our layout with a fake network client: the entry requests with their
// bytes, the room list and the road into rooms, the player lists, the item bag and its notices,
// relations, the pet, the own panel, Escape and the exits.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/lists/CtlReportList.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "support/FakeLocalTime.h"
#include "support/ScrollBarMouse.h"
#include "support/StandInStates.h"
#include "system/base/QelException.h"
#include "platform/Settings.h"
#include "system/input/InputEvent.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/web/WebRadio.h"
#include "LobbyFixture.h"

namespace lobbystate_test {

using namespace lobbytest;
using Bytes = std::vector<uint8_t>;

class Lobby : public ::testing::Test, public LobbyFixture {
protected:
    // The room has no class yet; an accepted entry is followed to the request.
    testsupport::CStandInStates m_standIns{6};
    void SetUp() override
    {
        try {
            Enter();
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
        // The entry empties the player map; 2001 brings the own record back.
        own = MakeOwn();
    }
    std::string Label(const std::string& name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name.c_str()));
        return l ? l->GetText() : "<none>";
    }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(fx.Ctl(name)); }
    std::vector<std::string> Rows(const char* name)
    {
        std::vector<std::string> out;
        auto* list = List(name);
        std::string text;
        for (int32_t r = 0; list && r < list->GetRowCount(); ++r)
            if (list->GetItemText(r, 0, text))
                out.push_back(text);
        return out;
    }
    void Rooms(uint8_t more, const std::vector<std::tuple<uint8_t, uint8_t, uint8_t, int32_t>>& rooms)
    {
        CMsg m(2003);
        m.Write(int32_t(rooms.size())).Write(more);
        for (const auto& [number, st, kind, ranking] : rooms)
            PutRoom(m, number, st, ("r" + std::to_string(number)).c_str(), kind, ranking);
        Deliver(m);
    }
    void Enterer(const char* name, uint8_t listFlag = 0, int32_t fame = 0)
    {
        CMsg m(2026);
        m.WriteString(name).Write(uint16_t(12)).Write(uint8_t(1)).Write(listFlag).Write(int32_t(0)).Write(fame);
        Deliver(m);
    }
    // 2011 by hand: i32 count, u8 more to come, then per player: name (u16 length, bytes),
    // u16 level, u8 gender 1, u8 list flag 1, u8 location 255, i32 mark item 0, u8 list byte 2,
    // u8 list byte 1, i32 value, i32 sort key (all 0). The player information manager reads it
    // first, then the lobby, as the router hands it on.
    void UserList(uint8_t more, const std::vector<std::pair<std::string, uint16_t>>& players)
    {
        Bytes b = {uint8_t(players.size()), 0, 0, 0, more};
        for (const auto& [name, level] : players) {
            b.insert(b.end(), {uint8_t(name.size()), 0});
            b.insert(b.end(), name.begin(), name.end());
            b.insert(b.end(), {uint8_t(level), uint8_t(level >> 8), 1, 1, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        }
        CMsg forRecords(2011, b.data(), b.size());
        fx.players->OnNetMsg(&forRecords);
        Deliver(CMsg(2011, b.data(), b.size()));
    }
    CPlayerInfo* own = nullptr;
};

TEST_F(Lobby, EntryRequestsGoOutInOrderWithTheirBodies)
{
    const std::vector<uint16_t> ids = {2000, 2073, 2010, 2002, 2031, 2071, 2088, 2098, 2090, 2059, 6000};
    ASSERT_EQ(SentIds(), ids);
    const std::vector<Bytes> bodies = {{}, {}, {}, {}, {}, {0, 0, 0, 0, 0, 0}, {0, 0}, {}, {}, {}, {0}};
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(Body(net->m_sent[i]), bodies[i]) << ids[i];
    EXPECT_EQ(fx.NoticeText(), "与服务器连接中……");
    EXPECT_EQ(fx.NoticeKind(), 0);
    EXPECT_EQ(fx.options->GetLessonsDone(), 255);
    // With the options dialog to open on entry, 2073 stays out.
    net->m_sent.clear();
    Enter(true);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2000, 2010, 2002, 2031, 2071, 2088, 2098, 2090, 2059, 6000}));
}

TEST_F(Lobby, RoomListInTwoChunksThenSlots)
{
    Rooms(1, {{3, 1, 0, 0}, {1, 2, 0, 0}, {250, 1, 0, 0}});
    EXPECT_FALSE(state->IsCreateRoomAllowed());
    EXPECT_FALSE(Shown("notemptywin0"));
    Rooms(0, {{10, 1, 2, 7}, {5, 1, 0, 0}});
    EXPECT_TRUE(state->IsCreateRoomAllowed());
    // Waiting view: diamond 10 first, then 3 and 5; the playing room 1 is not listed.
    EXPECT_EQ(Label("roomnum0_0"), "10");
    EXPECT_EQ(Label("roomnum0_1"), "3");
    EXPECT_EQ(Label("roomnum0_2"), "5");
    EXPECT_TRUE(Shown("Diamond0"));
    EXPECT_FALSE(Shown("Diamond1"));
    EXPECT_TRUE(Shown("notemptywin2"));
    EXPECT_TRUE(Shown("roomstate0_waitting"));
    EXPECT_FALSE(Shown("notemptywin3"));
    EXPECT_TRUE(Shown("emptyroom3"));
    EXPECT_EQ(Label("roomname1"), "r3");
    EXPECT_EQ(Label("roommusic1"), "普通模式");
    // The all-rooms view shows the playing room with its number label.
    fx.Click("showallroom");
    EXPECT_FALSE(state->IsWaitingView());
    EXPECT_EQ(Label("roomnum1"), "1");
    EXPECT_TRUE(Shown("roomstate1_playing"));
    EXPECT_FALSE(Shown("showallroom"));
    EXPECT_TRUE(Shown("showwaitroom"));
}

TEST_F(Lobby, CountsShowAtOnceInTheWaitingViewOnlyAfterARebuildInTheAllView)
{
    Rooms(0, {{4, 1, 0, 0}});
    CMsg count(2009);
    count.Write(uint8_t(4)).Write(uint8_t(5)).Write(uint8_t(2)).Write(uint8_t(6));
    Deliver(count);
    EXPECT_EQ(Label("roomuser0"), "5");
    fx.Click("showallroom");
    EXPECT_EQ(Label("roomuser0"), "1"); // the copy
    CMsg kind(2079);
    kind.Write(uint8_t(4)).Write(uint8_t(1));
    Deliver(kind);
    EXPECT_EQ(Label("roomuser0"), "5");
    EXPECT_TRUE(Shown("Ring0"));
    // Numbers outside the store change nothing.
    CMsg bad(2009);
    bad.Write(uint8_t(222)).Write(uint8_t(1)).Write(uint8_t(1)).Write(uint8_t(1));
    Deliver(bad);
    CMsg gone(2007);
    gone.Write(uint8_t(4));
    Deliver(gone);
    EXPECT_TRUE(Shown("emptyroom0"));
}

TEST_F(Lobby, PagesOfSix)
{
    std::vector<std::tuple<uint8_t, uint8_t, uint8_t, int32_t>> rooms;
    for (uint8_t n = 1; n <= 7; ++n)
        rooms.push_back({n, 1, 0, 0});
    Rooms(0, rooms);
    state->ShowRoomPage(5);
    EXPECT_EQ(state->GetPageStart(), 1);
    EXPECT_EQ(Label("roomnum0_0"), "2");
    EXPECT_EQ(Label("roomnum0_5"), "7");
}

// A press of the mouse on the room bar's track pages six rooms on: the last page shows 2..7.
TEST_F(Lobby, APressOnTheRoomBarPagesTheRooms)
{
    std::vector<std::tuple<uint8_t, uint8_t, uint8_t, int32_t>> rooms;
    for (uint8_t n = 1; n <= 7; ++n)
        rooms.push_back({n, 1, 0, 0});
    Rooms(0, rooms);
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx.Ctl("roomscroll"));
    ASSERT_NE(bar, nullptr);
    fx.ui->Update();
    testsupport::PageScrollBarForwardOnTheBar(*bar);
    fx.ui->Update();
    EXPECT_EQ(bar->GetPos(), 6);
    EXPECT_EQ(state->GetPageStart(), 1);
    EXPECT_EQ(Label("roomnum0_0"), "2");
}

// 2034 and 2036 as the state manager routes them: the player information manager moves the
// friend count, the lobby only shows the rows; a refusal moves nothing.
TEST_F(Lobby, TheFriendCountMovesOncePerAcceptedAnswer)
{
    fx.players->m_friendCount = 5;
    auto route = [this](uint16_t id, int32_t result) {
        CMsg m(id);
        m.WriteString("a1").Write(result);
        fx.players->OnNetMsg(&m);
        Deliver(m);
    };
    route(2034, 0);
    EXPECT_EQ(fx.players->m_friendCount, 6);
    route(2034, 3);
    EXPECT_EQ(fx.players->m_friendCount, 6);
    route(2036, 0);
    EXPECT_EQ(fx.players->m_friendCount, 5);
    route(2036, -1);
    EXPECT_EQ(fx.players->m_friendCount, 5);
}

TEST_F(Lobby, EmptyChannel)
{
    Rooms(0, {});
    EXPECT_EQ(state->GetPageStart(), 0);
    for (int n = 0; n < 6; ++n)
        EXPECT_TRUE(Shown("emptyroom" + std::to_string(n)));
}

TEST_F(Lobby, EnteringARoomAndTheRefusals)
{
    Rooms(0, {{8, 1, 0, 0}});
    fx.Click("roomchk0");
    auto* slot = fx.Ctl("roomchk0");
    slot->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(slot)), 0);
    EXPECT_EQ(Last().GetID(), 3002);
    EXPECT_EQ(Body(Last()), (Bytes{8, 0, 0}));
    EXPECT_TRUE(state->IsEntering());
    CMsg refused(3003);
    refused.Write(int32_t(1)).Write(int32_t(-3));
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "密码输入错误");
    EXPECT_FALSE(state->IsEntering());
    CMsg ok(3003);
    ok.Write(int32_t(0));
    Deliver(ok);
    EXPECT_EQ(state->GetNextState(), 6);
    EXPECT_EQ(fx.NoticeText(), "进入舞台中……");
}

TEST_F(Lobby, QuickJoinRetriesWithoutLooping)
{
    Rooms(0, {{2, 1, 0, 0}, {6, 1, 0, 0}});
    fx.Click("qiuckintoroom");
    CTestLobbyDlg* quick = Live("quick");
    ASSERT_NE(quick, nullptr);
    quick->closed = quick->confirmed = true;
    quick->criteria = {0, 254, 0, 0};
    const size_t before = net->m_sent.size();
    state->MainStep();
    EXPECT_EQ(Live("quick"), nullptr);
    ASSERT_GT(net->m_sent.size(), before);
    EXPECT_EQ(Last().GetID(), 3002);
    EXPECT_EQ(Body(Last()), (Bytes{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state->GetQuickJoinCriteria().style, 0);
    CMsg refused(3003);
    refused.Write(int32_t(1)).Write(int32_t(-2));
    Deliver(refused);
    EXPECT_EQ(Body(Last()), (Bytes{6, 0, 0, 0, 0, 0}));
    const size_t sent = net->m_sent.size();
    Deliver(refused);
    EXPECT_EQ(net->m_sent.size(), sent); // both refused: no third request
    EXPECT_EQ(fx.NoticeText(), "没找到符合条件的舞台");
}

TEST_F(Lobby, InvitationAnsweredOk)
{
    CMsg invite(2058);
    invite.WriteString("amy").Write(uint8_t(12)).Write(uint8_t(1));
    Deliver(invite);
    EXPECT_EQ(fx.NoticeText(), "玩家amy邀请你进入舞台12游戏，是否同意？");
    EXPECT_EQ(fx.NoticeKind(), 3);
    fx.Click("Dialog-OK");
    EXPECT_EQ(Last().GetID(), 3002);
    EXPECT_EQ(Body(Last()), (Bytes{12, 0, 0}));
    // A black-listed inviter shows nothing.
    CPlayerInfo bad;
    std::snprintf(bad.m_name, sizeof(bad.m_name), "bad");
    bad.m_blacklisted = 1;
    fx.players->AddOrUpdatePlayer(bad, false, false);
    fx.ui->CloseNotice();
    CMsg again(2058);
    again.WriteString("bad").Write(uint8_t(3)).Write(uint8_t(0));
    Deliver(again);
    EXPECT_EQ(fx.NoticeText(), "");
}

TEST_F(Lobby, UserListPositionsAndExclusiveLists)
{
    std::snprintf(own->m_loverName, sizeof(own->m_loverName), "love");
    List("AllUserList")->InsertItemWithColors(-1, "me");
    Enterer("a1");
    Enterer("love");
    Enterer("a2");
    Enterer("late", 1);
    EXPECT_EQ(Rows("AllUserList"), (std::vector<std::string>{"me", "love", "a2", "a1", "late"}));
    // Adding a friend who is black-listed takes the black-list row away, and the reverse.
    CMsg black(2060);
    black.Write(int32_t(0)).Write(int32_t(2)).WriteString("a1").WriteString("ghost");
    Deliver(black);
    EXPECT_EQ(Rows("BlackList"), (std::vector<std::string>{"a1", "ghost"}));
    CMsg add(2034);
    add.WriteString("a1").Write(int32_t(0));
    Deliver(add);
    EXPECT_EQ(fx.NoticeText(), "已将a1添加到好友列表");
    EXPECT_EQ(Rows("FriendList"), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(Rows("BlackList"), (std::vector<std::string>{"ghost"}));
    CMsg addBlack(2062);
    addBlack.Write(int32_t(0)).WriteString("a1");
    Deliver(addBlack);
    EXPECT_EQ(fx.NoticeText(), "已将a1添加到黑名单");
    EXPECT_TRUE(Rows("FriendList").empty());
    CMsg spouse(2062);
    spouse.Write(int32_t(-1));
    Deliver(spouse);
    EXPECT_EQ(fx.NoticeText(), "对不起，无法将结婚伴侣加入黑名单！");
    // Leaving: gone from the user list, grey in the black list.
    CMsg leave(2027);
    leave.WriteString("a1");
    Deliver(leave);
    EXPECT_EQ(Rows("AllUserList"), (std::vector<std::string>{"me", "love", "a2", "late"}));
    const Ctl2D::SListRow* row = List("BlackList")->GetRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[4].colour, 0xff656565u);
    EXPECT_FALSE(fx.players->FindPlayer("a1")->m_inUserList);
}

// However the list arrives, every player present stands in the user list once: one who
// entered before the list was whole, a list in two parts, and a later list with new data.
TEST_F(Lobby, TheUserListShowsEachPlayerOnce)
{
    Enterer("early", 1);
    UserList(1, {{"me", 20}, {"a", 21}});
    EXPECT_EQ(Rows("AllUserList"), std::vector<std::string>{"early"});
    UserList(0, {{"b", 22}, {"early", 12}});
    const std::vector<std::string> everybody{"me", "early", "a", "b"};
    EXPECT_EQ(Rows("AllUserList"), everybody);
    UserList(0, {{"me", 20}, {"a", 21}, {"b", 30}, {"early", 12}});
    EXPECT_EQ(Rows("AllUserList"), everybody);
    EXPECT_EQ(fx.players->GetPlayerCount(), 4u);
    std::string level;
    ASSERT_TRUE(List("AllUserList")->GetItemText(3, 2, level));
    EXPECT_EQ(level, "30");
    // Entering and leaving go on from the made list.
    Enterer("late", 1);
    CMsg leave(2027);
    leave.WriteString("a");
    Deliver(leave);
    EXPECT_EQ(Rows("AllUserList"), (std::vector<std::string>{"me", "early", "b", "late"}));
}

TEST_F(Lobby, EntryGreetingsByFame)
{
    Enterer("star", 0, 3000);
    Enterer("plain", 0, 100);
    ASSERT_EQ(chatLines.size(), 1u);
    EXPECT_EQ(chatLines[0], "Quorin红人star(知名度3000)大驾光临，目前正处于大厅中");
    EXPECT_EQ(chatFlags[0], 1);
}

TEST_F(Lobby, OwnPanelAndTheGreetingAt46107)
{
    own->m_famePoints = 46107;
    own->m_extraValue1 = 123456;
    own->m_level = 1;
    fx.players->m_greetingAllowed = 1;
    fx.players->m_greetingTime = 0;
    fx.clock->now = 400000;
    fx.players->m_lobbyFlag1 = 1;
    Deliver(CMsg(2001));
    EXPECT_EQ(Label("charwinrate"), "0.00%");
    EXPECT_EQ(Label("charY"), "99999");
    EXPECT_EQ(Label("charperformance"), "0胜 0负");
    ASSERT_EQ(chatLines.size(), 1u);
    EXPECT_EQ(chatLines[0], "[知名度大喇叭]：天空一声巨响！me(知名度46107)闪亮登场");
    EXPECT_EQ(chatColours[0], 0xffffffffu);
    EXPECT_EQ(fx.players->m_lobbyFlag1, 1);
    EXPECT_EQ(SentIds(SentIds().size() - 1), (std::vector<uint16_t>{11014}));
    // Only once per lobby entry.
    Deliver(CMsg(2001));
    EXPECT_EQ(chatLines.size(), 1u);
}

TEST_F(Lobby, ExperienceBarAtTheTopLevelIsFull)
{
    own->m_level = 250; // beyond the table: no next entry
    own->m_experience = 5;
    Deliver(CMsg(2001));
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(fx.Ctl("exp_progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPos(), 100);
}

TEST_F(Lobby, MailListAsksForTheItemsOnce)
{
    CMsg mails(6001);
    mails.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(9)).WriteString("s").WriteString("t").WriteString("x");
    mails.Write(int32_t(0)).Write(uint8_t(0));
    const size_t before = net->m_sent.size();
    Deliver(mails);
    ASSERT_EQ(SentIds(before), (std::vector<uint16_t>{7000, 7017}));
    EXPECT_EQ(Body(net->m_sent[before]), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Body(net->m_sent[before + 1]), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(mail.Size(), 1u);
    Deliver(mails);
    EXPECT_EQ(net->m_sent.size(), before + 2);
}

TEST_F(Lobby, MailPollAfterFiveMinutesOfLocalClock)
{
    const size_t before = net->m_sent.size();
    fx.clock->now += 300000;
    state->MainStep();
    EXPECT_EQ(SentIds(before), std::vector<uint16_t>{});
    fx.clock->now += 1;
    state->MainStep();
    EXPECT_EQ(SentIds(before), (std::vector<uint16_t>{6000}));
    EXPECT_EQ(Body(Last()), (Bytes{0}));
}

CMsg Bag(const std::vector<std::tuple<int16_t, int32_t, int16_t, uint8_t>>& entries)
{
    CMsg m(7018);
    m.Write(int32_t(77)).Write(uint8_t(0)).Write(int32_t(entries.size()));
    for (const auto& [position, item, count, inUse] : entries) {
        m.Write(position).Write(item).Write(count).Write(uint8_t(0)).WriteString("").Write(uint8_t(0)).WriteString("");
        m.Write(uint16_t(0)).Write(inUse);
    }
    return m;
}

TEST_F(Lobby, ItemBagCountersAndOnePrizeNoticeEach)
{
    CMsg level(2074);
    level.Write(int32_t(20));
    Deliver(level);
    CMsg online(2076);
    online.Write(int32_t(60));
    Deliver(online);
    Deliver(Bag({{4, 100000, 3, 1}, {0, 100000, 2, 0}, {2, 200100, 1, 1}, {99, 100965, 1, 1}, {48, 555, 1, 1},
                 {38, 900, 4, 1}, {0, 100876, 9, 0}}));
    EXPECT_EQ(fx.players->m_currentValue, 77);
    EXPECT_EQ(own->m_smallSpeakerCount, 5);
    EXPECT_EQ(own->m_itemSlots[3].item, 100000);
    EXPECT_EQ(own->m_itemSlots[1].item, 200100);
    EXPECT_EQ(own->m_itemSlots[16].item, 100965);
    EXPECT_EQ(own->m_effectItem, 555);
    EXPECT_EQ(own->m_itemIds3[2], 900);
    EXPECT_EQ(own->m_itemIds3[3], 4);
    EXPECT_EQ(own->m_values2[0], 1);
    EXPECT_EQ(own->m_miscValues3[1], 9);
    EXPECT_EQ(fx.NoticeText(), "恭喜您，您的等级达到20级，我们已将您的奖品通过短信发送给您，请注意查收！");
    EXPECT_EQ(fx.NoticeKind(), 6);
    EXPECT_TRUE(Shown("NotesButtonFlash"));
    Deliver(Bag({}));
    EXPECT_EQ(fx.NoticeText(), "恭喜您，您的在线时长超过60分钟，我们已将您的奖品通过短信发送给您，请注意查收！");
    EXPECT_EQ(own->m_smallSpeakerCount, 0);
    fx.Click("Dialog-Yes");
    EXPECT_NE(Live("mail"), nullptr);
    // With the mail dialog open no notice comes and the prize waits.
    Deliver(level);
    fx.ui->CloseNotice();
    Deliver(Bag({}));
    EXPECT_EQ(state->GetLevelPrize(), 20);
}

TEST_F(Lobby, ItemBagEndsTheWaitingNotice)
{
    EXPECT_EQ(fx.NoticeKind(), 0);
    Deliver(Bag({}));
    EXPECT_EQ(fx.NoticeKind(), -1);
}

TEST_F(Lobby, RelationRequestAnsweredYes)
{
    CMsg ask(6501);
    ask.Write(uint8_t(0)).Write(int32_t(1)).WriteString("bo").Write(uint8_t(3)).WriteString("vow");
    Deliver(ask);
    EXPECT_EQ(fx.NoticeText(), "玩家bo向你申请情侣:\nvow\n你愿意吗？");
    fx.Click("Dialog-Yes");
    EXPECT_EQ(Last().GetID(), 6504);
    EXPECT_EQ(Body(Last()), (Bytes{1, 2, 0, 'b', 'o', 3, 0, 3, 0, 'v', 'o', 'w'}));
}

TEST_F(Lobby, RingChangeAnsweredNo)
{
    CMsg ask(6507);
    ask.Write(int32_t(1)).Write(uint8_t(1)).Write(uint8_t(21));
    Deliver(ask);
    EXPECT_EQ(fx.NoticeText(), "您的另一半希望把戒指换为HelloKitty戒指");
    fx.Click("Dialog-No");
    EXPECT_EQ(Last().GetID(), 6510);
    EXPECT_EQ(Body(Last()), (Bytes{0, 21, 1}));
    // The close friends' half only: a lovers' number names nothing yet.
    EXPECT_EQ(state->GetRingName(5), "");
    EXPECT_EQ(state->GetRingName(99), "");
}

TEST_F(Lobby, RelationResultTexts)
{
    const struct {
        uint8_t answer, kind;
        int32_t result;
        const char* text;
    } cases[] = {
        {1, 0, 1, "恭喜您与玩家bo正式结为情侣。请到邮件箱领取情侣礼品。"},
        {0, 1, 1, "玩家bo已经谢绝了您的密友请求~"},
        {0, 0, -14, "对方没有您所指定的情侣戒指，不能申请情侣"},
        {0, 1, -8, "对方在房间里 可能是防止游戏的时候发吧"},
        {0, 1, -99, "未知错误。"},
    };
    for (const auto& c : cases) {
        fx.ui->CloseNotice();
        CMsg m(6505);
        m.Write(c.answer).Write(c.kind).Write(c.result);
        if (c.result == 1)
            m.WriteString("bo");
        Deliver(m);
        EXPECT_EQ(fx.NoticeText(), c.text);
        EXPECT_EQ(Last().GetID(), 2000);
    }
    // A close friends' ring change accepted: the own ring follows at once.
    CMsg ring(6511);
    ring.Write(uint8_t(1)).Write(uint8_t(1)).Write(int32_t(1)).Write(uint8_t(2));
    Deliver(ring);
    EXPECT_EQ(fx.NoticeText(), "密友戒指已成功更换成925纯银戒。");
    EXPECT_EQ(own->m_closeFriendRing, 2);
}

TEST_F(Lobby, PetTalksWhenHungryAndHappy)
{
    own->m_pets[0] = new CPetInfo;
    own->m_pCurrentPet = own->m_pets[0];
    own->m_pCurrentPet->m_hunger = 40;
    own->m_pCurrentPet->m_mood = 80;
    realTime.Advance(29501);
    state->MainStep();
    EXPECT_TRUE(Shown("Bubble"));
    realTime.Advance(5600);
    state->MainStep();
    EXPECT_EQ(Label("labeltext"), "主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
    realTime.Advance(4000);
    state->MainStep();
    EXPECT_FALSE(Shown("Bubble"));
    realTime.Advance(26000);
    state->MainStep();
    EXPECT_EQ(Label("labeltext"), "心情真好，\n亲爱的主人，么么~");
    // Hunger 41..90 says nothing in the first half.
    own->m_pCurrentPet->m_hunger = 60;
    realTime.Advance(4000);
    state->MainStep(); // the cycle starts again
    realTime.Advance(35100);
    state->MainStep();
    EXPECT_FALSE(Shown("Bubble"));
}

TEST_F(Lobby, AdventureResultKeepsFivePlaces)
{
    CMsg m(11013);
    m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(7));
    for (int32_t i = 1; i <= 7; ++i)
        m.Write(i);
    m.Write(int32_t(150));
    const size_t before = net->m_sent.size();
    Deliver(m);
    CTestLobbyDlg* risk = Live("risk");
    ASSERT_NE(risk, nullptr);
    EXPECT_EQ(risk->count, 5);
    EXPECT_EQ(std::vector<int32_t>(risk->items, risk->items + 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SentIds(before), (std::vector<uint16_t>{2000}));
    // A bonus with free places adds its item: 100 -> 1090900, 101 -> 1090901, 201 -> 1090902.
    for (auto [bonus, item] : {std::pair{100, 1090900}, std::pair{101, 1090901}, std::pair{201, 1090902}}) {
        state->SetDialog(CStateLobby::SLOT_RISK_RESULT, nullptr);
        CMsg b(11013);
        b.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(1)).Write(int32_t(42)).Write(int32_t(bonus));
        Deliver(b);
        ASSERT_NE(Live("risk"), nullptr);
        EXPECT_EQ(Live("risk")->count, 2);
        EXPECT_EQ(Live("risk")->items[1], item);
    }
    // With another dialog open the result waits.
    state->SetDialog(CStateLobby::SLOT_RISK_RESULT, nullptr);
    fx.Click("NotesButton");
    CMsg e(11013);
    e.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(1)).Write(int32_t(42)).Write(int32_t(0));
    Deliver(e);
    EXPECT_TRUE(state->HasPendingRisk());
    Live("mail")->closed = true;
    state->MainStep(); // the mail dialog goes
    EXPECT_EQ(Live("risk"), nullptr);
    state->MainStep(); // then the result opens
    EXPECT_NE(Live("risk"), nullptr);
}

TEST_F(Lobby, EscapeClosesTheFirstOpenDialogOnly)
{
    Rooms(0, {{1, 1, 0, 0}});
    fx.Click("NotesButton");
    fx.Click("createroom");
    state->OnBack();
    EXPECT_TRUE(Live("create")->closed);
    EXPECT_FALSE(Live("mail")->closed);
    EXPECT_EQ(state->GetNextState(), -1);
}

TEST_F(Lobby, DialogsWithoutAMakerOpenNothing)
{
    fx.Click("Pet");
    fx.Click("setting");
    EXPECT_EQ(state->GetDialog(CStateLobby::SLOT_PET_INFO), nullptr);
    EXPECT_EQ(state->GetDialog(CStateLobby::SLOT_OPTION), nullptr);
    // The create button waits for the whole room list.
    fx.Click("createroom");
    EXPECT_EQ(Live("create"), nullptr);
}

TEST_F(Lobby, MessagesReachOpenDialogsRewound)
{
    fx.Click("NotesButton");
    fx.Click("ItemsButton");
    CMsg m(2099);
    m.Write(int32_t(5));
    Deliver(m);
    EXPECT_TRUE(state->IsActivityOpen());
    EXPECT_EQ(Live("mail")->seen, (std::vector<uint16_t>{2099}));
    EXPECT_EQ(Live("items")->seen, (std::vector<uint16_t>{2099}));
}

TEST_F(Lobby, ExitsWithoutAStateStayInTheLobby)
{
    // The community square (22) and the 3D house (21) have no state: each is refused with the
    // notice, the lobby goes on.
    for (const char* exit : {"community", "3dentermyhouse"}) {
        fx.ui->CloseNotice();
        fx.Click(exit);
        EXPECT_FALSE(state->IsLeaving()) << exit;
        EXPECT_EQ(fx.NoticeText(), CStateMgr::kNotOpenText) << exit;
    }
    fx.Click("returnlubbysel");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextState(), CStateFactory::CanCreate(16) ? 16 : 2);
    fx.clock->now += 1100;
    fx.ui->RenderFade();
    state->MainStep();
    EXPECT_EQ(fx.states->GetRequestedStateId(), state->GetNextState());
}

// 列表 slides the list view in over the avatar and, once its effects are done, offers 形象;
// 形象 puts the list view back beyond the screen's edge and offers 列表 again. Neither button
// stays disabled, however often the player swaps.
TEST_F(Lobby, AvatarAndListViewsSwapBackAndForth)
{
    Ctl2D::CCtlBase* list = fx.Ctl("win3");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(Shown("win3"));
    EXPECT_FALSE(Shown("AvtShow"));
    EXPECT_TRUE(Shown("ListShow"));
    const float away = list->m_x;
    // The button's own flag: the whole screen stays disabled under the entry's waiting notice.
    auto OwnDisabled = [this](const char* name) { return fx.Ctl(name)->m_disabled != 0; };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            fx.ui->Update();
            state->MainStep();
        }
    };
    for (int round = 0; round < 2; ++round) {
        fx.Click("ListShow");
        EXPECT_TRUE(Shown("win3")) << round;
        EXPECT_TRUE(Shown("AvtShow")) << round;
        EXPECT_TRUE(OwnDisabled("AvtShow")) << round << ": until the effects are done";
        EXPECT_FALSE(Shown("ListShow")) << round;
        EXPECT_FALSE(Shown("AvatarShow")) << round;
        frames(60); // about a second of frames
        EXPECT_FALSE(OwnDisabled("AvtShow")) << round;
        EXPECT_LE(list->m_x + float(list->m_localRect.right), 800.0f) << round << ": the list view stands on the screen";

        fx.Click("AvtShow");
        EXPECT_FLOAT_EQ(list->m_x, away) << round << ": back beyond the edge";
        EXPECT_FALSE(Shown("AvtShow")) << round;
        EXPECT_TRUE(Shown("ListShow")) << round;
        frames(1);
        EXPECT_FALSE(OwnDisabled("ListShow")) << round;
        EXPECT_TRUE(Shown("AvatarShow")) << round;
    }
}

// A press on one of the three scrolling windows gives the wheel to that window's bars and takes
// it from the other two's.
TEST_F(Lobby, APressedWindowTakesTheWheelFromTheOthers)
{
    std::map<std::string, std::unique_ptr<Ctl2D::CCtlScrollBarV>> bars;
    std::map<std::string, Ctl2D::CCtlStatic*> windows;
    for (const char* name : {"win1", "win3", "win4"}) {
        auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(fx.Ctl(name));
        ASSERT_NE(window, nullptr) << name;
        window->SetNeedScrollWheel(1);
        bars[name] = std::make_unique<Ctl2D::CCtlScrollBarV>();
        window->GetWheelList().push_back(bars[name].get());
        windows[name] = window;
    }
    for (const char* pressed : {"win4", "win1"}) {
        Ctl2D::ICtlInput* source = windows[pressed];
        windows[pressed]->Raise(Ctl2D::kOnPressEffect, reinterpret_cast<uintptr_t>(source));
        for (const auto& [name, bar] : bars)
            EXPECT_EQ(bar->IsWheelEnabled(), name == pressed) << pressed << " pressed, " << name;
    }
    for (auto& [name, window] : windows)
        window->GetWheelList().clear();
}

// A dialog with a control of the lobby's name (the player card's AvatarShow) takes the UI
// manager's name while it is open, and the name may lead to a deleted control after it: the
// lobby keeps using its own control all the while.
TEST_F(Lobby, ADialogsControlOfTheSameNameDoesNotTakeTheLobbysPlace)
{
    Ctl2D::CCtlBase* own = fx.Ctl("AvatarShow");
    ASSERT_NE(own, nullptr);
    auto card = std::make_unique<Ctl2D::CCtlStatic>();
    fx.ui->RegisterCtl("AvatarShow", card.get());
    fx.Click("ListShow");
    EXPECT_FALSE(own->IsVisible()) << "the lobby hid its own avatar";
    EXPECT_TRUE(card->IsVisible()) << "the card's is none of the lobby's";
    card.reset(); // the card closes; the name still leads to where its control was
    fx.Click("AvtShow");
    for (int i = 0; i < 3; ++i) {
        fx.ui->Update();
        state->MainStep();
    }
    EXPECT_TRUE(own->IsVisible());
}

// The shop has a state: its button leaves for it.
TEST_F(Lobby, TheShopButtonOpensTheShop)
{
    fx.Click("entershop");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextState(), 14);
}

// The family's member list (7550) through the router fills the family data, and the lobby lists
// the members who are online once the last answer has come.
TEST_F(Lobby, TheFamilyListShowsTheOnlineMembersOnceTheListIsComplete)
{
    GetStateServices().consumers.familyData = [this](CMsg* m) { family.OnNetMsg(m); };
    // The state manager's router offers the answer to the family data, then the lobby sees it.
    auto Route = [this](const CMsg& m) {
        CMsg routed = m;
        fx.states->OnNetMsg(&routed);
        Deliver(m);
    };
    std::snprintf(own->m_familyName, sizeof(own->m_familyName), "fam");
    Enterer("a1");
    Enterer("a2");
    CMsg first(7550);
    first.Write(int32_t(0)).Write(int32_t(1)).WriteString("a1").Write(int32_t(1)).Write(int32_t(0));
    first.Write(uint8_t(1)).Write(uint8_t(0)).WriteString("").Write(uint8_t(1));
    Route(first);
    EXPECT_TRUE(Rows("FamilyList").empty()) << "the list waits for its last answer";
    CMsg last(7550);
    last.Write(int32_t(0)).Write(int32_t(2)).WriteString("a2").Write(int32_t(1)).Write(int32_t(0));
    last.Write(uint8_t(1)).Write(uint8_t(0)).WriteString("");
    last.WriteString("away").Write(int32_t(1)).Write(int32_t(0)).Write(uint8_t(1)).Write(uint8_t(0)).WriteString("");
    last.Write(uint8_t(0));
    Route(last);
    EXPECT_EQ(family.m_myFamily.m_members.size(), 3u);
    EXPECT_EQ(Rows("FamilyList"), (std::vector<std::string>{"a1", "a2"}));
    GetStateServices().consumers.familyData = nullptr;
}

namespace lobby_radio_test {

// A person's press and release at the middle of a control, through the UI manager.
void MouseClick(CQelUIMgr& ui, Ctl2D::CCtlBase* c)
{
    Ctl2D::SPointF p{float(c->m_localRect.right - c->m_localRect.left) / 2, float(c->m_localRect.bottom - c->m_localRect.top) / 2};
    c->LocalToScreenPoint(&p);
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
        SInputEvent e;
        e.nType = type;
        e.nData = SInputEvent::PackPos(uint32_t(p.x), uint32_t(p.y));
        ui.OnInput(e);
    }
}

} // namespace lobby_radio_test

// 电台 starts the web radio (its browser program on the radio page, the music at 40) and turns
// into 关台, which ends the program and puts the player's volume back.
TEST_F(Lobby, TheRadioButtonsStartAndStopTheWebRadio)
{
    CWebRadio radio;
    std::vector<std::vector<std::string>> spawned;
    std::vector<pid_t> ended;
    radio.SetSpawner(
        [&](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return pid_t(777);
        },
        [&](pid_t pid) { ended.push_back(pid); });
    plat::GetSettings().SetString(CWebRadio::kHostKey, "radio.example.org");
    radio.Init();
    plat::GetSettings().Erase(CWebRadio::kHostKey);
    LinkWebRadio(true);
    fx.options->SetBgVolume(80);
    fx.ui->CloseNotice();
    ASSERT_NE(fx.Ctl("BroadStation"), nullptr);
    lobby_radio_test::MouseClick(*fx.ui, fx.Ctl("BroadStation"));
    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"x-www-browser", "https://radio.example.org/radio/"}}));
    EXPECT_EQ(fx.options->GetBgVolume(), 40);
    EXPECT_TRUE(fx.Ctl("BroadStationClose")->IsVisible());
    EXPECT_FALSE(fx.Ctl("BroadStation")->IsVisible());
    lobby_radio_test::MouseClick(*fx.ui, fx.Ctl("BroadStationClose"));
    EXPECT_EQ(ended, std::vector<pid_t>{777});
    EXPECT_EQ(fx.options->GetBgVolume(), 80);
    EXPECT_TRUE(fx.Ctl("BroadStation")->IsVisible());
    LinkWebRadio(false);
}

} // namespace lobbystate_test

namespace lobbymusic {

using lobbytest::LobbyFixture;

class LobbyMusic : public ::testing::Test, public LobbyFixture {};

// Back from a room, a song or the shop the lobby keeps the music as it plays: neither the
// music-off flag nor a new-track request is left; from elsewhere it leaves both alone.
TEST_F(LobbyMusic, BackFromARoomSongOrShopKeepsTheMusicAsItPlays)
{
    CSoundMgr sound;
    // The states passed through build nothing here.
    for (int number : {2, 5, 6, 10, 14})
        CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    for (int previous : {6, 10, 14, 2}) {
        sound.SetMusicOff(true);
        sound.SetRestartFlag(true);
        // A state number that builds nothing, after `previous`.
        fx.states->ChangeState(previous);
        fx.states->Update();
        fx.states->ChangeState(5);
        fx.states->Update();
        ASSERT_EQ(fx.states->GetPreviousStateId(), previous);
        MakeOwn();
        Enter();
        const bool back = previous != 2;
        EXPECT_EQ(sound.IsMusicOff(), !back) << previous;
        EXPECT_EQ(sound.GetRestartFlag(), !back) << previous;
    }
    CStateFactory::ClearRegistered();
}

} // namespace lobbymusic
