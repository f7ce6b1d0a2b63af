// The hall's message dispatcher on fakes: which handler reads each id at which place, the order
// and rewinds of the dialog groups, the five messages the hall reads itself, and the day's tasks.
#include "state/hall/HallFixture.h"

#include <set>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "support/RootTestUi.h"
#include "system/options/GameOption.h"

namespace halltest {
namespace {

class HallDispatch : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        HallLinks().laterHandlers = [this](const char* name, CMsg*) { handlers.push_back(name); };
        FakeDialogs();
    }
    std::vector<std::string> handlers;
};

// Ids of the three tables and the places where each is read (-1 overview, 4 lobby view, 6 house):
// a handler still to come is seen through the later-handler entry, a built one by its notice.
TEST_F(HallDispatch, EachIdReachesItsHandlerAtItsPlacesOnly)
{
    const struct {
        uint16_t id;
        const char* handler; // the later handler's name, or the notice the body {-1} shows
        bool overview, lobby, house;
    } cases[] = {
        {2030, "HandleTimeSampleAck", false, true, false},
        {13042, "植物信息错误", true, false, true},
        {13004, "您已经成功发送了同住请求，等待对方确认", true, true, true},
        {13056, "对不起，邀请者已经和别人同住爱的小屋了！", true, true, true},
        {13001, "爱的小屋名称非法", true, true, true},
        {13006, "没有爱的小屋", true, true, true},
        {12345, "", false, false, false},
    };
    Enter(3);
    for (const auto& c : cases)
        for (int place : {-1, 4, 6}) {
            hall->hallPlace = place;
            handlers.clear();
            fx->ui->CloseNotice();
            Deliver(c.id, {0xff, 0xff, 0xff, 0xff});
            const bool expected = place == -1 ? c.overview : place == 4 ? c.lobby : c.house;
            std::vector<std::string> seen = handlers;
            if (!fx->NoticeText().empty())
                seen.push_back(fx->NoticeText());
            EXPECT_EQ(seen, expected ? std::vector<std::string>{c.handler} : std::vector<std::string>{})
                << c.id << " at " << place;
        }
    fx->ui->CloseNotice();
}

TEST_F(HallDispatch, ConditionalIds)
{
    Enter(3);
    hall->hallPlace = 4;
    // 2026 {"A", u16 1, u8 0, u8 1, u32 0, i32 0, u8 0, u8 0, u32 0} adds a row only while the
    // user list is on.
    const Bytes arrival = {1, 0, 'A', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl("AllUserList"));
    ASSERT_NE(users, nullptr);
    hall->userListOff = 1;
    Deliver(2026, arrival);
    EXPECT_EQ(users->GetRowCount(), 0);
    hall->userListOff = 0;
    Deliver(2026, arrival);
    EXPECT_EQ(users->GetRowCount(), 1);
    // 4503 and 4513 only while the player pop menu's window is held.
    Deliver(4503, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "");
    users->m_rightClickHandlers.Raise(0, 0);
    ASSERT_NE(hall->PlayerMenuWindow(), nullptr);
    Deliver(4503, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "招募请求已发送，等待对方答复");
    fx->ui->CloseNotice();
    // 7590 is not read in the lobby view.
    Deliver(7590, {0, 0, 0, 0, 1, 0, 0, 0, 0x59, 0x02, 0, 0});
    EXPECT_TRUE(hall->familyItemIds.empty());
}

TEST_F(HallDispatch, DialogGroupsInTheirOrderEachFromTheStart)
{
    Enter(3);
    auto open = [&](std::initializer_list<int> slots) {
        for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
            hall->SetDialog(slot, nullptr);
        for (int slot : slots)
            hall->OpenDialog(slot);
        read.clear();
    };
    // Outside the lobby view: the hall group, then each alone, then stage 4.
    hall->hallPlace = -1;
    open({HALL_MAIL, HALL_RICH_LIST, HALL_DAILY_TASK, HALL_WISH, HALL_OPTIONS, HALL_CERTIFICATE});
    Deliver(40000, {9});
    EXPECT_EQ(read, (std::vector<std::string>{"CPlutocratSystemDlg:40000:9", "CMailDlg:40000:9", "CDailyTaskDlg:40000:9",
                                              "COptionDlg:40000:9", "CWishDlg:40000:9"}));
    // The lobby view: its group in its order; the award exchange only while it is closed.
    hall->hallPlace = 4;
    open({HALL_MAIL, HALL_REFINE, HALL_BABY, HALL_AWARD_EXCHANGE, HALL_PIECES});
    Deliver(40000, {9});
    EXPECT_EQ(read, (std::vector<std::string>{"CRefineDlg:40000:9", "CMailDlg:40000:9", "CBabyInfoDlg:40000:9",
                                              "CPiecesDlg:40000:9"}));
    open({HALL_AWARD_EXCHANGE});
    Deliver(40000, {9});
    EXPECT_EQ(read, (std::vector<std::string>{"CExchangeAwardDlg:40000:9"}));
    // The house building: player and house information first.
    hall->hallPlace = 6;
    open({HALL_HOUSE_INFO, HALL_PLAYER_INFO, HALL_ROOMMATE_SEARCH});
    Deliver(40000, {9});
    EXPECT_EQ(read, (std::vector<std::string>{"CPlayerInformationDlg:40000:9", "CMyCohabitHouseInfoDlg:40000:9",
                                              "CSearchRoommateDlg:40000:9"}));
}

TEST_F(HallDispatch, WebPageAnswer)
{
    Enter(3);
    // 0 in the lobby view closes its top dialog as Esc does.
    hall->hallPlace = 4;
    hall->OpenDialog(HALL_MAIL);
    Deliver(18013, {0, 0, 0, 0});
    EXPECT_TRUE(Fake(HALL_MAIL)->closed);
    // Any other value leaves for the web page of kind 4.
    hall->hallPlace = -1;
    Deliver(18013, {3, 0, 0, 0});
    EXPECT_EQ(hall->nextStateId, 17);
    EXPECT_EQ(fx->options->GetWebPage(), 4);
    EXPECT_TRUE(hall->leaveRequested);
    EXPECT_TRUE(hall->changeBackground);
    EXPECT_TRUE(fx->ui->IsFading());
}

TEST_F(HallDispatch, ForcedLeaveInTheOverviewLeavesNextFrameWithoutAskingForNoState)
{
    Enter(3);
    fx->ui->StopFade();
    hall->OpenDialog(HALL_ROOM_CREATE);
    Deliver(61006, {});
    EXPECT_EQ(hall->hallPlace, 4);
    EXPECT_NE(fx->states->GetHallPlace(), 4);
    EXPECT_TRUE(hall->lobbyLeaveRequested);
    Frame();
    EXPECT_EQ(hall->GetDialog(HALL_ROOM_CREATE), nullptr);
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0);
}

TEST_F(HallDispatch, ChangeToRefineKeepsAnOpenRefineAndDropsCompose)
{
    Enter(3);
    hall->OpenDialog(HALL_REFINE);
    IUIDialog* refine = hall->GetDialog(HALL_REFINE);
    hall->OpenDialog(HALL_COMPOSE);
    Deliver(19005, {});
    EXPECT_EQ(hall->GetDialog(HALL_REFINE), refine);
    EXPECT_EQ(hall->GetDialog(HALL_COMPOSE), nullptr);
    hall->SetDialog(HALL_REFINE, nullptr);
    Deliver(19005, {});
    EXPECT_NE(hall->GetDialog(HALL_REFINE), nullptr);
}

TEST_F(HallDispatch, AngelValuesOnlyForTheOwnPlayer)
{
    Enter(3);
    auto shown = [&] { return testsupport::UiLabel("charduanwei"); };
    Deliver(57010, {0, 0, 0, 0, 1, 0, 0, 0, 42, 0, 0, 0, 0, 0});
    EXPECT_EQ(shown(), "42");
    Deliver(57010, {0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 'a', 'b'}); // another player's
    Deliver(57010, {1, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 0, 0});           // refused
    Deliver(57010, {0, 0});                                                // cut short
    EXPECT_EQ(shown(), "42");
}

TEST_F(HallDispatch, RainbowAnswers)
{
    Enter(3);
    fx->clock->now = 5000;
    const Bytes ok = {0, 0, 0, 0, 3, 1, 7, 1, 10, 0, 0, 0, 2, 0, 0, 0, 30, 0, 0, 0};
    Deliver(63301, ok);
    const SRainbowState& r = fx->players->m_rainbow;
    EXPECT_EQ(fx->players->m_rainbowLevel, 3);
    EXPECT_EQ(r.accepted, 1);
    EXPECT_EQ(r.ring, 7);
    EXPECT_EQ(r.taskState, 1);
    EXPECT_EQ(fx->players->m_rainbowBonus, 10);
    EXPECT_EQ(r.redCount, 2);
    EXPECT_EQ(r.waitMinutes, 30);
    EXPECT_EQ(r.timerStart, 5000u);
    IUIDialog* first = hall->GetDialog(HALL_RAINBOW);
    ASSERT_NE(first, nullptr);
    made.clear();
    Deliver(63301, ok);
    EXPECT_EQ(made, std::vector<std::string>{"CRainbowDlg"}); // replaced by a new one
    Deliver(63301, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "数据库错误");
    made.clear();
    Deliver(63301, {0, 0, 0, 0, 3}); // cut short: nothing kept, no dialog
    Deliver(63301, {5, 0, 0, 0});
    EXPECT_TRUE(made.empty());
}

TEST_F(HallDispatch, DailyTasksFillTheirClassSlots)
{
    Enter(3);
    fx->players->AddOrUpdatePlayer(CPlayerInfo{}, true, true);
    // 5, 112, 305 and the day's byte 1.
    Deliver(12101, {5, 0, 0, 0, 112, 0, 0, 0, 0x31, 0x01, 0, 0, 1});
    const auto& slots = fx->players->m_dailyTasks;
    EXPECT_EQ(slots[0].taskId, 5);
    EXPECT_EQ(slots[1].taskId, 112);
    EXPECT_EQ(slots[2].taskId, -1);
    EXPECT_EQ(slots[3].taskId, 305);
    EXPECT_EQ(slots[4].taskId, -1);
    EXPECT_STREQ(slots[0].text, "在游戏中任意模式下组队获得第一名");
    EXPECT_STREQ(slots[1].text, "在繁华街道场景下开局游戏 ，无MISS");
    EXPECT_EQ(fx->players->m_dailyTaskByte, 1);
    EXPECT_EQ(fx->players->m_dailyTaskQuery, 0);
    // Two of one class: the later wins; an index past its class and class 5 give nothing.
    Deliver(12101, {1, 0, 0, 0, 17, 0, 0, 0, 0xF4, 0x01, 0, 0, 0});
    EXPECT_EQ(slots[0].taskId, 17);
    EXPECT_STREQ(slots[0].text, "玩家使用礼堂房间卡开设等待房间一次");
    EXPECT_EQ(slots[1].taskId, -1);
    Deliver(12101, {26, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x58, 0x02, 0, 0, 0});
    EXPECT_EQ(slots[0].taskId, 26);
    EXPECT_STREQ(slots[0].text, ""); // not class 1's first entry
    // A cut answer changes nothing.
    Deliver(12101, {1, 0, 0, 0});
    EXPECT_EQ(slots[0].taskId, 26);
    // 12103 with slot 1 done and rewarded shows only marker 5.
    Deliver(12101, {5, 0, 0, 0, 112, 0, 0, 0, 0x31, 0x01, 0, 0, 1});
    fx->players->m_dailyTasks[1].received = 1;
    fx->players->m_dailyTasks[1].state = 1;
    fx->players->m_dailyTasks[0].received = 2; // no marker for other values
    fx->players->m_dailyTasks[3].received = 2;
    Deliver(12103, {});
    std::vector<int> shown;
    for (int i = 0; i < 15; ++i)
        if (Visible(("task" + std::to_string(i)).c_str()))
            shown.push_back(i);
    EXPECT_EQ(shown, std::vector<int>{5});
}

TEST(HallDailyTaskTable, EightyThreeTextsInFiveClasses)
{
    const int counts[5] = {17, 26, 11, 9, 20};
    const int firsts[5] = {1, 100, 200, 300, 401};
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        for (int i = 0; i < counts[c]; ++i)
            EXPECT_STRNE(CStateCommunityHall::DailyTaskText(firsts[c] + i), "") << firsts[c] + i;
        EXPECT_STREQ(CStateCommunityHall::DailyTaskText(firsts[c] + counts[c]), "") << c;
        total += counts[c];
    }
    EXPECT_EQ(total, 83);
    EXPECT_STREQ(CStateCommunityHall::DailyTaskText(0), "");
    EXPECT_STREQ(CStateCommunityHall::DailyTaskText(-5), "");
    EXPECT_STREQ(CStateCommunityHall::DailyTaskText(500), "");
    EXPECT_STREQ(CStateCommunityHall::DailyTaskText(420), "在商城中使用购物车来购买物品一次");
}

} // namespace
} // namespace halltest
