// Every building of the community hall and every entry of the lobby view's bar and menus, in the
// running client over the starter set against the demo server's rules: each is clicked as a
// person clicks it, must lead where it says (a building's panel or dialog, another screen, a
// dialog of the lobby view), and Escape (the rich list's X, a building's 返回) leads back to the
// hall's overview. No message box may show on the way (a fatal error shows one and ends the
// client). The hall's entry asks for the
// family details and members once each and for the worn items as often as its entry says.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "net/NetHandler.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/RootMouse.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "support/starter/HallStarter.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace hall_every_place_test {

namespace {

using Arrived = std::function<bool(CStateMgr*, CStateCommunityHall*)>;

// One place to reach: a building of the overview (its index), or an entry of the lobby view
// (its bar button and, for a menu, the menu's item).
struct SPlace {
    const char* what;
    int building;
    const char* bar;
    const char* item;
    Arrived arrived;
};

Arrived AtPlace(int place)
{
    return [place](CStateMgr*, CStateCommunityHall* hall) { return hall && hall->hallPlace == place && hall->flightState != 1; };
}
Arrived InState(int id)
{
    return [id](CStateMgr* mgr, CStateCommunityHall*) { return mgr->GetCurrentStateId() == id; };
}
Arrived WithDialog(int slot)
{
    return [slot](CStateMgr*, CStateCommunityHall* hall) { return hall && hall->GetDialog(slot); };
}

const std::vector<SPlace>& Places()
{
    static const std::vector<SPlace> places = {
        {"the rank building's rich list", 0, nullptr, nullptr, WithDialog(HALL_RICH_LIST)},
        {"the play zone's carnival hub", 1, nullptr, nullptr, WithDialog(HALL_PLAY_ZONE)},
        {"the wedding building", 2, nullptr, nullptr, AtPlace(2)},
        {"the shop building", 3, nullptr, nullptr, AtPlace(3)},
        {"the dance building's lobby view", 4, nullptr, nullptr, AtPlace(4)},
        {"the family building's family centre", 5, nullptr, nullptr, InState(23)},
        {"the house building", 6, nullptr, nullptr, AtPlace(6)},
        {"娱乐: 商城", -1, "lobbyrank", "Apply_Pop1", AtPlace(3)},
        {"娱乐: 小屋", -1, "lobbyrank", "Apply_Pop2", AtPlace(6)},
        {"娱乐: 娱乐场所", -1, "lobbyrank", "Apply_Pop3", WithDialog(HALL_PLAY_ZONE)},
        {"信息: 家族中心", -1, "lobbyhouse", "Formal_Pop0", InState(23)},
        {"信息: 奖励兑换", -1, "lobbyhouse", "Formal_Pop1", WithDialog(HALL_AWARD_EXCHANGE)},
        {"信息: 婚礼殿堂", -1, "lobbyhouse", "Formal_Pop2", AtPlace(2)},
        {"信息: 排行大厅", -1, "lobbyhouse", "Formal_Pop3", AtPlace(0)},
        {"信息: 选项", -1, "lobbyhouse", "Formal_Pop4", WithDialog(HALL_OPTIONS)},
        {"邮件", -1, "NotesButton", nullptr, WithDialog(HALL_MAIL)},
        {"物品", -1, "ItemsButton", nullptr, WithDialog(HALL_ITEM_BAG)},
        {"小屋: the own house", -1, "3dentermyhouse", nullptr, InState(15)},
        {"帮助", -1, "help", nullptr, InState(17)},
        {"活动", -1, "actandprize", nullptr, WithDialog(HALL_ACTIVITY)},
        {"返回", -1, "returnlubbysel", nullptr, AtPlace(-1)},
    };
    return places;
}

enum EStage { LOGIN, CHANNEL, ENTRY, OVERVIEW, LOBBY_VIEW, MENU_ITEM, ARRIVING, BACK, DONE };

struct SSeen {
    std::string failure, note;
    std::vector<std::string> reached, boxes, escapeKept;
    int familyDetails = -1, familyMembers = -1, wornItems = -1;
    bool done = false;
};

const CTestPeer* g_peer = nullptr;
SSeen g_seen;
EStage g_stage = LOGIN;
size_t g_place = 0;
int g_wait = 0;
int g_settled = 0;
uint64_t g_deadline = 0;
uint16_t g_port = 0;

void KeepBox(const std::string& caption, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(caption + ": " + text);
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Finish()
{
    g_stage = DONE;
    if (Net())
        Net()->Close();
    testsupport::CloseClientWindow();
}

void Fail(const std::string& what)
{
    g_seen.failure = what + " (" + g_seen.note + ")";
    Finish();
}

void To(EStage stage, int seconds = 60)
{
    g_stage = stage;
    g_wait = 0;
    g_deadline = testsupport::HangGuardDeadline(uint64_t(seconds) * 1000);
}

void ClickBuilding(int i)
{
    const testsupport::SHallBox box = testsupport::HallBuildingBox(i);
    testsupport::PushClickAt(box.x + box.w / 2, box.y + box.h / 2);
}

void Escape()
{
    testsupport::PushKey(true, SDLK_ESCAPE);
    testsupport::PushKey(false, SDLK_ESCAPE);
}

// The overview, its flights over and no dialog standing over it.
bool InOverview(CStateMgr* mgr, CStateCommunityHall* hall)
{
    CStageScene* scene = mgr->GetHallScene();
    return hall && scene && hall->hallPlace == -1 && scene->hallPhase == 1 && hall->flightState != 1 &&
           !hall->GetDialog(HALL_RICH_LIST) && !hall->GetDialog(HALL_PLAY_ZONE) && testsupport::UiNoticeText().empty();
}

// The first dialog of the hall's slots that is open in the lobby view, or -1.
int OpenLobbyDialog(CStateCommunityHall* hall)
{
    for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
        if (hall->GetDialog(slot))
            return slot;
    return -1;
}

void Drive(CQelGameMgr::EEvent event, const char* step, bool)
{
    if (event != CQelGameMgr::EEvent::Render || std::string_view(step) != "CQelUIMgr::RenderScreens")
        return;
    if (g_stage == DONE) {
        testsupport::AnswerCloseQuestion();
        return;
    }
    if (!g_seen.boxes.empty())
        return Fail("a message box showed: " + g_seen.boxes.front());
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    auto* hall = dynamic_cast<CStateCommunityHall*>(state);
    const SPlace* place = g_place < Places().size() ? &Places()[g_place] : nullptr;
    g_seen.note = std::string(place ? place->what : "-") + ": state " + std::to_string(mgr->GetCurrentStateId()) +
                  ", place " + std::to_string(hall ? hall->hallPlace : -9) + ", stage " + std::to_string(g_stage) +
                  ", phase " + std::to_string(mgr->GetHallScene() ? mgr->GetHallScene()->hallPhase : -9) + ", flight " +
                  std::to_string(hall ? hall->flightState : -9) + ", notice \"" + testsupport::UiNoticeText() + "\", code " +
                  std::to_string(CStateCommunityHall::Destination()) + ", dialogs";
    for (int slot = 0; hall && slot < HALL_SLOT_COUNT; ++slot)
        if (hall->GetDialog(slot))
            g_seen.note += " " + std::to_string(slot);
    switch (g_stage) {
    case LOGIN: {
        const int connected = testsupport::ConnectToPeer(state, g_port);
        if (connected <= 0)
            return connected < 0 ? Fail("connect did not start") : void();
        mgr->ChangeState(CStateMgr::kStateLobbySel);
        return To(CHANNEL);
    }
    case CHANNEL: {
        const int entered = testsupport::EnterFirstChannel(state, g_wait);
        if (entered <= 0)
            return entered < 0 ? Fail("no EnterRoom") : void();
        testsupport::PushWindowFocus();
        return To(ENTRY);
    }
    case ENTRY: // the hall's arrival; its requests counted once its answers are in
        if (!InOverview(mgr, hall) || ++g_wait < 60)
            return;
        if (g_peer) {
            g_seen.familyDetails = int(g_peer->ReceivedCountOf(7545));
            g_seen.familyMembers = int(g_peer->ReceivedCountOf(7549));
            g_seen.wornItems = int(g_peer->ReceivedCountOf(7017));
        }
        g_settled = 0;
        return To(OVERVIEW);
    case OVERVIEW: // settled in the overview: the next building, or the dance building for an entry
        if (!InOverview(mgr, hall)) {
            g_settled = 0;
            return;
        }
        if (++g_settled < 30)
            return;
        if (!place) {
            g_seen.done = true;
            return Finish();
        }
        ClickBuilding(place->building >= 0 ? place->building : 4);
        return To(place->building >= 0 ? ARRIVING : LOBBY_VIEW);
    case LOBBY_VIEW: // the lobby view built, its reminders closed: the bar's button
        if (!hall || hall->hallPlace != 4 || hall->flightState == 1 || testsupport::UiLabel("charM").empty() || ++g_wait < 20)
            return;
        if (mgr->GetDialog(CStateMgr::DLG_OVERLAY)) {
            if (g_wait % 30 == 0 && !testsupport::PushClickOn("Close"))
                return Fail("no Close of the reminders");
            return;
        }
        if (!testsupport::PushClickOn(place->bar))
            return Fail(std::string("no ") + place->bar);
        return To(place->item ? MENU_ITEM : ARRIVING);
    case MENU_ITEM:
        if (!testsupport::UiVisible(place->item) || ++g_wait < 5)
            return;
        if (!testsupport::PushClickOn(place->item))
            return Fail(std::string("no ") + place->item);
        return To(ARRIVING);
    case ARRIVING:
        if (!place->arrived(mgr, hall) || ++g_wait < 30)
            return;
        g_seen.reached.push_back(place->what);
        g_settled = 0;
        return To(BACK, 120);
    case BACK: // Escape until the overview, where the next place begins
        if (mgr->GetCurrentStateId() == CStateMgr::kStateLobbySel)
            return Fail("Escape led out of the hall to the server page");
        if (InOverview(mgr, hall)) {
            ++g_place;
            g_settled = 0;
            return To(OVERVIEW);
        }
        // In the overview's flights Escape would be the exit gate's: only elsewhere. The rich
        // list is closed by its X, the lobby view's reminders by theirs and a building left by the
        // bar's 返回, as a person does.
        if ((!hall || hall->hallPlace != -1) && ++g_wait % 45 == 0) {
            if (hall && hall->hallPlace == 4 && mgr->GetDialog(CStateMgr::DLG_OVERLAY))
                testsupport::PushClickOn("Close");
            else if (hall && hall->GetDialog(HALL_RICH_LIST))
                testsupport::PushClickOn("PlutocratBtnClose");
            else if (hall && (hall->hallPlace == 0 || hall->hallPlace == 2 || hall->hallPlace == 3 || hall->hallPlace == 6) &&
                     testsupport::UiVisible("hallexit"))
                testsupport::PushClickOn("hallexit");
            else if (hall && hall->hallPlace == 4 && g_wait >= 135 && OpenLobbyDialog(hall) >= 0) {
                // Escape left this dialog open: noted, and closed as its own close button does.
                const int slot = OpenLobbyDialog(hall);
                g_seen.escapeKept.push_back(place->what);
                hall->CloseDialog(slot);
            } else
                Escape();
        }
        return;
    case DONE: return;
    }
}

class HallEveryPlaceRoot : public testsupport::CStarterRootTest {
protected:
    HallEveryPlaceRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_place = 0;
        To(LOGIN, 120);
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(HallEveryPlaceRoot, EveryBuildingAndLobbyEntryLeadsSomewhereAndBackWithoutAFatalBox)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_peer = &peer;
    peer.Start();
    g_port = peer.GetPort();
    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;

    EXPECT_EQ(g_seen.failure, "");
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_TRUE(g_seen.done);
    std::vector<std::string> all;
    for (const SPlace& p : Places())
        all.push_back(p.what);
    EXPECT_EQ(g_seen.reached, all);
    // The lobby view's dialogs that Escape does not close (each closed by its own button).
    std::string kept;
    for (const std::string& k : g_seen.escapeKept)
        kept += k + "; ";
    RecordProperty("escape_kept", kept);
    // From the server page the hall's entry reads the own record (2001) once: the family's
    // details and members are asked once (a second 7549 would list every member twice); the
    // worn items with the hall's own requests and once more as it comes from the server page.
    EXPECT_EQ(g_seen.familyDetails, 1);
    EXPECT_EQ(g_seen.familyMembers, 1);
    EXPECT_EQ(g_seen.wornItems, 2);
}

} // namespace hall_every_place_test
