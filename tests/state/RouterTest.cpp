/*
 * Sends messages through CStateMgr::OnNetMsg and checks who receives them, in what order, and what
 * the manager does itself. The consumers, the room and the overlay append to one list, m_route, so
 * its order is the call order. States write to the base fixture's log, and Route merges the two.
 * EnterState comes first where a test needs a running state, and also empties both lists. UI calls
 * go to m_uiLog, which neither helper clears.
 */
#include <algorithm>

#include "state/StateFixture.h"

namespace {

// The public fields are the test's controls: m_allow is the answer OnNetMsg gives, m_serverKind
// can change between messages. The names start as "x", so an empty name proves that it was set to
// empty.
class CRecordingRoom : public IRoomSessionLink {
public:
    explicit CRecordingRoom(CallLog* log) : m_log(log) {}
    bool OnNetMsg(CMsg* msg) override
    {
        uint32_t first = 0;
        MsgReadInt(msg, first);
        m_log->push_back("room " + std::to_string(first));
        return m_allow;
    }
    int GetServerKind() const override { return m_serverKind; }
    void SetLocation(uint16_t a, uint16_t b) override { m_log->push_back("room location " + std::to_string(a) + " " + std::to_string(b)); }
    void SetServerName(const char* name) override { m_serverName = name; }
    void SetChannelName(const char* name) override { m_channelName = name; }

    bool m_allow = true;
    int m_serverKind = 0;
    std::string m_serverName = "x", m_channelName = "x";

private:
    CallLog* m_log;
};

// Route searches for this class's "overlay" prefix to find where the state's own line belongs.
class CRecordingOverlay : public IStateDialog {
public:
    explicit CRecordingOverlay(CallLog* log) : m_log(log) {}
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t first = 0;
        MsgReadInt(msg, first);
        m_log->push_back("overlay " + std::to_string(first));
    }

private:
    CallLog* m_log;
};

class RouterTest : public StateMachineTest {
protected:
    void SetUp() override
    {
        // Has to run first: it replaces the whole services object, which would wipe hooks
        // installed earlier, and it creates m_mgr, used at the end.
        StateMachineTest::SetUp();
        CStateServices& s = GetStateServices();
        CMsgConsumers& c = s.consumers;
        // Every consumer reads the first field: seeing 0x11223344 proves the rewind before it.
        auto rec = [this](const char* name) {
            return [this, name](CMsg* msg) {
                uint32_t first = 0;
                MsgReadInt(msg, first);
                m_route.push_back(std::string(name) + " " + std::to_string(first));
            };
        };
        c.playerInfo = rec("playerInfo");
        c.playerExtraAck = rec("playerExtraAck");
        c.playerItemList = rec("playerItemList");
        c.sysNoticeText = [this](const char* t) { m_route.push_back(std::string("sysNotice ") + t); };
        c.topNoticeText = [this](const char* t) { m_route.push_back(std::string("topNotice ") + t); };
        c.friendNotice = rec("friendNotice");
        c.banner = rec("banner");
        c.superCall = rec("superCall");
        c.securityPassword = rec("securityPassword");
        c.itemCatalog = rec("itemCatalog");
        c.bagItemList = rec("bagItemList");
        c.familyData = rec("familyData");
        c.babyInfo = rec("babyInfo");
        c.cohabitRoomSession = rec("cohabit");
        c.playerNameList = rec("nameList");
        c.chatSys = rec("chat");
        c.partnerTeam = rec("partnerTeam");
        // Reads the field at call time, so a test can change the answer after SetUp.
        c.partnerTeamCheck = [this] { return m_partnerCheck; };
        c.activityPrize = rec("activityPrize");
        c.monsterHunt = rec("monsterHunt");
        c.angelBadge = rec("angelBadge");
        s.changeScene = [this](int n) { m_route.push_back("scene " + std::to_string(n)); };
        s.playEffect = [this](int e, int a, int b) {
            m_route.push_back("effect " + std::to_string(e) + " " + std::to_string(a) + " " + std::to_string(b));
        };
        s.roomSession = &m_room;
        s.ui = &m_ui;
        m_mgr->SetDialog(CStateMgr::DLG_OVERLAY, new CRecordingOverlay(&m_route));
    }

    void TearDown() override
    {
        m_mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
        StateMachineTest::TearDown();
    }

    // Brings up `number` as a running recording state.
    void EnterState(int number)
    {
        m_net->SetConnected(true);
        m_mgr->ChangeState(number);
        m_mgr->Update();
        RunUntilRunning();
        // Entering a state logs its construction and loading; those lines must not mix with the
        // ones a test's message causes.
        TakeLog();
        m_route.clear();
    }

    // Sends two 32-bit fields, first and 0, and returns who saw them in call order. The default
    // has four different bytes, so a reader starting at a wrong offset logs another number; at the
    // second field it would log 0.
    CallLog Route(uint16_t id, uint32_t first = 0x11223344)
    {
        m_route.clear();
        TakeLog();
        CMsg msg(id);
        msg.Write(first);
        msg.Write(uint32_t{0});
        // A previous reader left the message at its end: the router must rewind it.
        uint32_t skip;
        msg.Read(skip);
        msg.Read(skip);
        m_mgr->OnNetMsg(&msg);
        // The state logs on its own list: put its line where it ran, just before the overlay.
        CallLog out = m_route;
        // The state may log other calls too, so the lines are filtered. The overlay is searched
        // again for each line because insert invalidates iterators; if there is none, the line
        // goes at the end.
        for (const auto& line : TakeLog())
            if (line.find("OnNetMsg") != std::string::npos) {
                auto overlay = std::find_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("overlay", 0) == 0; });
                out.insert(overlay, line);
            }
        return out;
    }

    CallLog m_route;
    CallLog m_uiLog;
    CRecordingUi m_ui{&m_uiLog};
    CRecordingRoom m_room{&m_route};
    int m_partnerCheck = 1;
};

const std::string V = " 287454020"; // 0x11223344

} // namespace

// The 4000 row is the plain path: room, cohabit, angelBadge, state, overlay. Other rows add
// consumers at fixed places: playerInfo or friendNotice before the room, nameList, chat or
// monsterHunt between cohabit and angelBadge.
TEST_F(RouterTest, OrderOfConsumersWithARewindBeforeEach)
{
    EnterState(3);
    struct Case {
        uint16_t id;
        CallLog expected;
    };
    const std::string tail1 = "angelBadge" + V;
    const std::string state = "state";
    const Case cases[] = {
        {2032, {"playerInfo" + V, "room" + V, "cohabit" + V, "nameList" + V, "chat" + V, tail1, state, "overlay" + V}},
        {2034, {"playerInfo" + V, "room" + V, "cohabit" + V, "nameList" + V, tail1, state, "overlay" + V}},
        {2013, {"room" + V, "cohabit" + V, "chat" + V, tail1, state, "overlay" + V}},
        {14001, {"playerExtraAck" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {14004, {"playerItemList" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {2047, {"friendNotice" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {2055, {"banner" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {2134, {"superCall" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {2156, {"securityPassword" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {5013, {"itemCatalog" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {7018, {"bagItemList" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {7586, {"familyData" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {11513, {"babyInfo" + V, "room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
        {12028, {"room" + V, "cohabit" + V, "partnerTeam" + V, tail1, state, "overlay" + V}},
        {2121, {"room" + V, "cohabit" + V, "activityPrize" + V, tail1, state, "overlay" + V}},
        {12311, {"room" + V, "cohabit" + V, "monsterHunt" + V, tail1, state, "overlay" + V}},
        {4000, {"room" + V, "cohabit" + V, tail1, state, "overlay" + V}},
    };
    for (const Case& c : cases) {
        CallLog expected = c.expected;
        // The placeholder is a whole element; for 2032 it becomes "3:OnNetMsg 2032 287454020".
        std::replace(expected.begin(), expected.end(), state, "3:OnNetMsg " + std::to_string(c.id) + V);
        EXPECT_EQ(Route(c.id), expected) << c.id;
    }
}

// Compared with the 4000 row above, a refusal by the room removes the state's line and nothing
// else.
TEST_F(RouterTest, RoomSessionDecidesWhetherTheStateSeesTheMessage)
{
    EnterState(3);
    m_room.m_allow = false;
    CallLog got = Route(4000);
    EXPECT_EQ(got, (CallLog{"room" + V, "cohabit" + V, "angelBadge" + V, "overlay" + V}));
}

// Kind 0 goes to topNoticeText, 3 to sysNoticeText. Just the first line is compared, since other
// recorders may add theirs after it.
TEST_F(RouterTest, NoticeTextByKind)
{
    for (uint8_t kind : {0, 3}) {
        CMsg msg(2016);
        msg.Write(kind);
        msg << "服务器公告";
        m_route.clear();
        m_mgr->OnNetMsg(&msg);
        ASSERT_FALSE(m_route.empty());
        EXPECT_EQ(m_route[0], std::string(kind ? "sysNotice " : "topNotice ") + "服务器公告");
    }
}

TEST_F(RouterTest, ProbeIsAnsweredEvenWithoutAState)
{
    ASSERT_EQ(m_mgr->GetCurrentState(), nullptr);
    Route(10000);
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 10001);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_flags[0], 0);
}

// In these states the router itself ends a 2101 report: the list is empty, so not even the room or
// the overlay sees it.
TEST_F(RouterTest, OnlineTimeDuringSongReachesNobody)
{
    for (int number : {9, 10, 13, 17, 19}) {
        EnterState(number);
        EXPECT_EQ(Route(2101, 300), CallLog{}) << number;
    }
}

// The steps depend on each other through the static LastReminderStep, zeroed in SetUp, so their
// order matters. A repeated 60 or 300 shows nothing the second time, nor do 195 and 255, while 315
// and 330 show kind 0.
TEST_F(RouterTest, OnlineTimeReminderKinds)
{
    EnterState(3);
    struct Step {
        uint32_t minutes;
        int kind; // -1: no reminder
    };
    const Step steps[] = {{60, 4}, {60, -1}, {120, 3}, {180, 2}, {195, -1}, {210, 1}, {240, 1},
                          {255, -1}, {300, 0}, {300, -1}, {315, 0}, {330, 0}};
    for (const Step& s : steps) {
        // A notice left from the step before would otherwise count as shown.
        m_uiLog.clear();
        Route(2101, s.minutes);
        bool shown = std::find(m_uiLog.begin(), m_uiLog.end(), "ui:ShowNotice 0 1 0 0") != m_uiLog.end();
        EXPECT_EQ(shown, s.kind >= 0) << s.minutes;
        if (s.kind >= 0) {
            EXPECT_EQ(m_mgr->GetReminderKind(), s.kind) << s.minutes;
        }
    }
}

// The step starts at 16, and 300 minutes lead to 20, which is 15 minutes a step. The blocked
// report must not store 20, or the second 300 would count as a repeat and show nothing.
TEST_F(RouterTest, OnlineTimeWhileAMiniGameIsOpenWaitsForTheNextReport)
{
    EnterState(3);
    CStateMgr::LastReminderStep() = 16;
    m_mgr->SetMiniGameFlag(true);
    m_uiLog.clear();
    Route(2101, 300);
    EXPECT_TRUE(m_uiLog.empty());
    m_mgr->SetMiniGameFlag(false);
    Route(2101, 300);
    EXPECT_EQ(m_mgr->GetReminderKind(), 0);
    EXPECT_EQ(CStateMgr::LastReminderStep(), 20u);
}

// The two 16-bit fields become the room's location, 7 and 9, ahead of the effect and the scene
// change. The same message object is then sent again from state 3, where it must request nothing.
TEST_F(RouterTest, PartnerChallengeEntryFromAllowedStates)
{
    EnterState(6);
    m_uiLog.clear();
    CMsg msg(12024);
    msg.Write(uint16_t{7}).Write(uint16_t{9});
    m_route.clear();
    m_mgr->OnNetMsg(&msg);
    ASSERT_GE(m_route.size(), 3u);
    EXPECT_EQ(m_route[0], "room location 7 9");
    EXPECT_EQ(m_route[1], "effect 230 1 0");
    EXPECT_EQ(m_route[2], "scene 2");
    EXPECT_EQ(m_room.m_serverName, "搭档挑战频道");
    EXPECT_EQ(m_room.m_channelName, "");
    EXPECT_EQ(m_ui.m_notice, "进入搭档挑战舞台中……");
    EXPECT_TRUE(m_mgr->GetPartnerChallenge());
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 2);
    EXPECT_NE(std::find(m_uiLog.begin(), m_uiLog.end(), "ui:StartFadeOut 1000"), m_uiLog.end());

    EnterState(3); // not one of the states that may enter
    m_mgr->SetPartnerChallenge(false);
    m_route.clear();
    m_mgr->OnNetMsg(&msg);
    EXPECT_FALSE(m_mgr->GetPartnerChallenge());
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 0);
}

TEST_F(RouterTest, BusyMatchLobbyOnPartnerServersStillLeaves)
{
    // Set before EnterState, because MakeState copies the script into the state and a later change
    // would not reach it.
    m_scripts[4].busy = true;
    EnterState(4);
    m_room.m_serverKind = 7;
    struct Case {
        uint16_t id;
        int check;
        int serverKind;
        bool leaves;
    };
    // In these rows 1010 leaves on server kind 7 but not on 6, 12021 leaves when the check returns
    // 0 but not 1, and 4000 stays. Leaving shows as a request for state 2.
    const Case cases[] = {{1010, 1, 7, true}, {12021, 0, 7, true}, {12021, 1, 7, false}, {1010, 1, 6, false}, {4000, 0, 7, false}};
    for (const Case& c : cases) {
        m_partnerCheck = c.check;
        m_room.m_serverKind = c.serverKind;
        m_mgr->ChangeState(4); // clears nothing: the same number is not rebuilt
        CallLog got = Route(c.id);
        bool left = m_mgr->GetRequestedStateId() == 2;
        EXPECT_EQ(left, c.leaves) << c.id << " " << c.check;
        EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.rfind("4:OnNetMsg", 0) == 0; }), 0)
            << "a busy state sees no message";
        // After a row that leaves, 2 is still requested. This call has to displace it, or a
        // following row that must stay, such as the third, would read the old value.
        m_mgr->ChangeState(4);
    }
}
