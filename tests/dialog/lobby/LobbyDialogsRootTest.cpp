// The whole client on the starter set against the demo server's rules over TLS: in the channel
// lobby a room's information asks for room 1 (2084) and its answer fills the player list, the
// locked room 4 sends the typed password with its entry (3002), and the create-room button's
// dialog asks for the house (13020) and sends the new room (2004), which the client enters. A
// second run's quick enter sends the lobby's entry for the first open room (3002, 32-bit). The
// activity button's dialog asks for the bag (7017) and the progress (2090), whose answer fills
// its counters.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "ui/QelUIMgr.h"

namespace lobby_dialogs_root_test {

namespace {

constexpr int kRoomState = 6;
enum class EPlan { InfoPasswordCreate, QuickEnter, OptionsAndFriends, Activities };

struct SSeen {
    std::vector<std::string> infoRows;
    std::string infoName, infoPlayers;
    bool sexPictures = false; // every row shows its sex picture: the hall's folder is loaded
    bool houseBoxes = false;
    bool reachedRoom = false;
    std::string noticeText;
    std::vector<std::string> counters; // the activities' three finished-game labels
};
SSeen g_seen;
EPlan g_plan = EPlan::InfoPasswordCreate;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;

using testsupport::UiCtl;

// The slot of the lobby's page that shows the room, -1 none.
int SlotOf(const char* roomName)
{
    for (int n = 0; n < 6; ++n)
        if (testsupport::UiLabel(("roomname" + std::to_string(n)).c_str()) == roomName)
            return n;
    return -1;
}

void Raise(int slot, int event)
{
    Ctl2D::CCtlBase* button = UiCtl(("roomchk" + std::to_string(slot)).c_str());
    if (!button)
        return Fail("no slot button");
    auto* input = static_cast<Ctl2D::ICtlInput*>(button);
    if (event == Ctl2D::kOnClick)
        button->Raise(event, 0, reinterpret_cast<uintptr_t>(input), 0);
    else
        button->Raise(event, reinterpret_cast<uintptr_t>(input), 0);
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    IState* state = Frame(event);
    if (!state)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* lobby = dynamic_cast<CStateLobby*>(state);
    switch (g_run.stage) {
    case 0: return ConnectThenLobby(mgr, state);
    case 1: // the lobby asks about the unread mail: No
        return AnswerMailQuestion(state, "Dialog-No");
    case 2: // the room list is in: quick enter, or room 1's information
        if (++g_run.wait < 5 || SlotOf("新手乐园") < 0)
            return;
        if (g_plan == EPlan::QuickEnter) {
            Click("qiuckintoroom");
            g_run.stage = 20;
            g_run.wait = 0;
            return;
        }
        if (g_plan == EPlan::Activities) {
            Click("actandprize");
            g_run.stage = 40;
            g_run.wait = 0;
            return;
        }
        if (g_plan == EPlan::OptionsAndFriends) {
            Click("setting");
            g_run.stage = 30;
            g_run.wait = 0;
            return;
        }
        Raise(SlotOf("新手乐园"), Ctl2D::kOnRightPress);
        return Next();
    case 3: { // the information arrives
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(UiCtl("RoomPlayerList"));
        if (!list || list->GetRowCount() < 2)
            return;
        g_seen.sexPictures = true;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            std::string name;
            list->GetItemText(row, 4, name);
            g_seen.infoRows.push_back(name);
            const Ctl2D::SListRow* cells = list->GetRow(row);
            g_seen.sexPictures = g_seen.sexPictures && cells && cells->cells.size() > 1 && cells->cells[1].picture != 0;
        }
        g_seen.infoName = testsupport::UiLabel("roomname");
        g_seen.infoPlayers = testsupport::UiLabel("playersnum");
        Click("cancel");
        return Next();
    }
    case 4: { // closed: the locked room asks for its password
        if (++g_run.wait < 60 || !lobby)
            return;
        const int slot = SlotOf("情侣专场");
        if (slot < 0)
            return Fail("the locked room is not on the page");
        Raise(slot, Ctl2D::kOnClick);
        Raise(slot, Ctl2D::kOnDoubleClick);
        return Next();
    }
    case 5: {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(UiCtl("password"));
        if (!edit || !UiCtl("btn_OK") || ++g_run.wait < 30)
            return;
        edit->SetText("1234");
        Click("btn_OK");
        return Next();
    }
    case 6: // wrong password
        if (testsupport::UiNoticeText() != "密码输入错误")
            return;
        Click("Dialog-OK");
        return Next();
    case 7: // the create-room button: the house answer (the demo's open house 7) chooses the shared house
        if (++g_run.wait < 60)
            return;
        Click("createroom");
        return Next();
    case 8: {
        auto* shared = dynamic_cast<Ctl2D::CCtl3StateButton*>(UiCtl("CohHouse"));
        if (!shared || shared->IsDisabled() || !shared->GetCheck() || ++g_run.wait < 30)
            return;
        auto* normal = dynamic_cast<Ctl2D::CCtl3StateButton*>(UiCtl("NorHouse"));
        g_seen.houseBoxes = normal && !normal->IsDisabled() && !normal->GetCheck();
        Click("Dialog-OK");
        return Next();
    }
    case 9: // the new room is entered
    case 20:
        if (mgr->GetCurrentStateId() != kRoomState)
            return;
        g_seen.reachedRoom = true;
        return Finish();
    case 30: // the options: save, then close
        if (!UiCtl("save") || ++g_run.wait < 30)
            return;
        Click("save");
        return Next();
    case 31:
        if (++g_run.wait < 10)
            return;
        Click("close");
        return Next();
    case 32: // once the options are gone, the friend tab shows the three players who added us
        if (!UiCtl("FriendButton") || UiCtl("FriendButton")->IsDisabled() || ++g_run.wait < 10)
            return;
        Click("FriendButton");
        return Next();
    case 33:
    case 34:
        if (!UiCtl("Next") || !UiCtl("Next")->IsVisible() || ++g_run.wait < 20)
            return;
        Click("Next");
        return Next();
    case 35: // the third name: add it back
        if (++g_run.wait < 10)
            return;
        g_seen.noticeText = testsupport::UiLabel("Text");
        Click("AddFriend");
        return Next();
    case 36:
        if (++g_run.wait < 30)
            return;
        return Finish();
    case 40: // the activities dialog: the server's progress fills the counters
        if (!UiCtl("ActDlg_Sel") || testsupport::UiLabel("degreedata3") != "完成: 5盘" || ++g_run.wait < 10)
            return;
        g_seen.counters = {testsupport::UiLabel("Labelziyou"), testsupport::UiLabel("degreedata2"),
                           testsupport::UiLabel("degreedata3")};
        Click("ActDlg_Sel_close");
        return Next();
    case 41:
        if (++g_run.wait < 60)
            return;
        return Finish();
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class LobbyDialogsRoot : public testsupport::CStarterRootTest {
protected:
    LobbyDialogsRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_run = {};
        g_run.stage = 0;
        g_run.wait = 0;
        g_run.deadline = testsupport::HangGuardDeadline();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
    void RunClient(CTestPeer& peer)
    {
        ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
        peer.TrustInSettings();
        peer.Start();
        g_run.port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
    }
    static std::vector<std::vector<uint8_t>> Received(CTestPeer& peer, uint16_t id)
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : peer.GetReceived())
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
};

std::vector<uint8_t> Str(const std::string& text)
{
    std::vector<uint8_t> out = {uint8_t(text.size()), uint8_t(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(LobbyDialogsRoot, RoomInformationPasswordAndCreationReachTheServer)
{
    g_plan = EPlan::InfoPasswordCreate;
    CTestPeer peer;
    RunClient(peer);
    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_run.done);
    EXPECT_EQ(g_seen.infoName, "新手乐园");
    EXPECT_EQ(g_seen.infoPlayers, "2/6");
    EXPECT_EQ(g_seen.infoRows, (std::vector<std::string>{"阿杰", "小舞"}));
    EXPECT_TRUE(g_seen.sexPictures);
    EXPECT_TRUE(g_seen.houseBoxes);
    EXPECT_TRUE(g_seen.reachedRoom);

    const auto info = Received(peer, 2084);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], std::vector<uint8_t>{1});
    const auto entries = Received(peer, 3002);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], Cat({4}, Str("1234")));
    const auto house = Received(peer, 13020);
    ASSERT_EQ(house.size(), 1u);
    EXPECT_TRUE(house[0].empty());
    const auto create = Received(peer, 2004);
    ASSERT_EQ(create.size(), 1u);
    // The name, no password, the first room kind and the shared house.
    EXPECT_EQ(create[0], Cat(Cat(Str("新舞者的舞蹈室"), Str("")), {0, 1}));
}

TEST_F(LobbyDialogsRoot, QuickEnterJoinsTheFirstOpenRoom)
{
    g_plan = EPlan::QuickEnter;
    CTestPeer peer;
    // The dialog opens on the button; OK with no choice looks for any open room.
    CQelGameMgr::SetObserver([](CQelGameMgr::EEvent event, const char* name, bool flag) {
        Drive(event, name, flag);
        if (g_run.stage == 20 && event == CQelGameMgr::EEvent::Render && UiCtl("btn_OK") && UiCtl("gamemode_list") &&
            ++g_run.wait == 30)
            Click("btn_OK");
    });
    RunClient(peer);
    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_seen.reachedRoom);
    // The first open room of the waiting list, room 2 (the demo server's item-battle room), lets
    // the player in. Each entry: the room as 32 bits and an empty password.
    const auto entries = Received(peer, 3002);
    ASSERT_GE(entries.size(), 1u);
    for (const auto& entry : entries) {
        ASSERT_EQ(entry.size(), 6u);
        EXPECT_EQ(std::vector<uint8_t>(entry.begin() + 1, entry.end()), std::vector<uint8_t>({0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(entries.back(), Cat({2, 0, 0, 0}, Str("")));
}

TEST_F(LobbyDialogsRoot, OptionsSaveAndTheFriendNoticeReachTheServer)
{
    g_plan = EPlan::OptionsAndFriends;
    CTestPeer peer;
    RunClient(peer);
    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_run.done);
    const auto options = Received(peer, 2039);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].size(), 44u);
    EXPECT_EQ(g_seen.noticeText, "舞林新秀已将你添加至好友列表");
    EXPECT_EQ(Received(peer, 2033), std::vector<std::vector<uint8_t>>{Str("舞林新秀")});
}

TEST_F(LobbyDialogsRoot, TheActivityButtonAsksForTheBagAndTheProgress)
{
    g_plan = EPlan::Activities;
    CTestPeer peer;
    RunClient(peer);
    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_run.done);
    EXPECT_EQ(g_seen.counters, (std::vector<std::string>{"完成: 12盘", "完成: 34盘", "完成: 5盘"}));
    // The lobby's own progress request, then the dialog's bag and progress requests, each
    // without a body.
    std::vector<CMsg> requests;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 2090 || m.GetID() == 7017)
            requests.push_back(m);
    ASSERT_GE(requests.size(), 3u);
    const std::vector<uint16_t> expected = {2090, 7017, 2090};
    for (size_t i = 0; i < 3; ++i) {
        const CMsg& m = requests[requests.size() - 3 + i];
        EXPECT_EQ(m.GetID(), expected[i]);
        EXPECT_EQ(m.GetBodySize(), 0u);
    }
}

} // namespace lobby_dialogs_root_test
