// The whole client on the starter set against the demo server's rules over TLS: from the lobby's
// pet dialog the carried pet goes on an adventure (11006 {1, 3}); the pet comes back with three
// finds (11013), and once the pet dialog has closed the lobby opens the adventure result, which
// shows them one at a time: "next" twice, then "ok" closes it. The own card's capture button
// opens the monster capture panel, which asks for the list (12309) and tames an owned monster
// (12307 {u8 kind}) through a fake catalogue entry.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/pet/PetDlgUi.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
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

namespace pet_dialogs_root_test {

namespace {

struct SSeen {
    std::string riskQuestion;
    std::vector<std::string> finds; // the names the adventure result showed, in order
    bool okAtLast = false;          // "ok" shown and "next" hidden with the last find
    bool closed = false;            // the result gone after "ok"
};
using DriveStep = void (*)(CStateMgr* mgr, IState* state);
DriveStep g_script = nullptr;
SSeen g_seen;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;
const char* g_openButton = "Pet";

// The pet dialog's own controls: the UI manager's registry may hold the same names for the item
// bag's layout, which the lobby loaded earlier.
void PetRaise(const char* name, int event)
{
    Ctl2D::CCtlBase* control = petdlg::Ctl(name);
    if (!control)
        return Fail(std::string("no pet dialog control ") + name);
    const auto sender = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control));
    // A click carries (code, sender, position), a double click (sender, position).
    if (event == Ctl2D::kOnDoubleClick)
        control->Raise(event, sender, 0);
    else
        control->Raise(event, 0, sender, 0);
}

std::string PetLabel(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(petdlg::Ctl(name));
    return label ? label->GetText() : "";
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    IState* state = Frame(event);
    if (!state)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    g_script(mgr, state);
}

// Into the lobby and the pet dialog open: stages 0 to 2.
void OpenPetDialog(CStateMgr* mgr, IState* state)
{
    switch (g_run.stage) {
    case 0: return ConnectThenLobby(mgr, state);
    case 1: // the lobby asks about the unread mail: No; then the pet button
        return AnswerMailQuestion(state, "Dialog-No");
    case 2:
        if (++g_run.wait < 5)
            return;
        Click(g_openButton);
        return Next();
    default: return;
    }
}

void RiskScript(CStateMgr* mgr, IState* state)
{
    if (g_run.stage <= 2)
        return OpenPetDialog(mgr, state);
    switch (g_run.stage) {
    case 3: { // the list arrives: the carried pet can go on an adventure
        Ctl2D::CCtlBase* risk = petdlg::Ctl("goRisk");
        if (PetLabel("petname").empty() || !risk || risk->IsDisabled() || !risk->IsVisible() || ++g_run.wait < 3)
            return;
        PetRaise("goRisk", Ctl2D::kOnClick);
        return Next();
    }
    case 4:
        if (testsupport::UiNoticeText().empty())
            return;
        g_seen.riskQuestion = testsupport::UiNoticeText();
        Click("Dialog-OK");
        return Next();
    case 5: // the grant and the finds arrive; the lobby keeps the result until the dialog closes
        if (++g_run.wait < 90)
            return;
        PetRaise("close", Ctl2D::kOnClick);
        return Next();
    case 6:
    case 7:
    case 8: { // the result: each find's name, "next" until the last
        // Names are read once the lobby holds the result: before, the registry may still hold
        // an earlier layout's controls of the same names.
        auto* lobby = dynamic_cast<CStateLobby*>(state);
        if (!lobby || !lobby->GetDialog(CStateLobby::SLOT_RISK_RESULT))
            return;
        const std::string name = testsupport::UiLabel("ItemName");
        const size_t shown = size_t(g_run.stage - 6);
        if (name.empty() || g_seen.finds.size() > shown || (shown > 0 && name == g_seen.finds.back()) || ++g_run.wait < 3)
            return;
        g_seen.finds.push_back(name);
        if (g_run.stage < 8) {
            Click("next");
            return Next();
        }
        Ctl2D::CCtlBase* next = testsupport::UiCtl("next");
        Ctl2D::CCtlBase* ok = testsupport::UiCtl("ok");
        g_seen.okAtLast = ok && ok->IsVisible() && next && !next->IsVisible();
        Click("ok");
        return Next();
    }
    case 9: { // the closing effects end and the lobby lets the dialog go
        if (++g_run.wait < 90)
            return;
        auto* lobby = dynamic_cast<CStateLobby*>(state);
        g_seen.closed = lobby && !lobby->GetDialog(CStateLobby::SLOT_RISK_RESULT);
        return Finish();
    }
    default: return;
    }
}

// The monster catalogue as a fake entry: one ready monster (kind 9) of the species of the own
// player's first pet (owned: tamed without a name); its requests go to the server as the
// catalogue's would.
int32_t OwnFirstPetKind()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own)
        for (const CPetInfo* pet : own->m_pets)
            if (pet)
                return pet->m_kind;
    return 1000120;
}

void InstallFakeCatalogue()
{
    SMonsterCatalogueLinks& links = MonsterCatalogueLinks();
    links.entries = [](int start, int count) {
        std::vector<SMonsterEntry> out;
        if (start == 0 && count > 0) {
            SMonsterEntry e;
            e.state = 2;
            e.name = "fake";
            e.kind = 9;
            e.petKind = OwnFirstPetKind();
            e.number = 1;
            e.progress = 10;
            e.needed = 30;
            out.push_back(e);
        }
        return out;
    };
    links.size = [] { return 1; };
    links.requestList = [] { StateNetSend(CMsg(12309), 1); };
    links.tame = [](uint8_t kind, const std::string* name) {
        CMsg msg(12307);
        msg.Write(kind);
        if (name)
            msg.WriteString(name->c_str());
        StateNetSend(msg, 1);
    };
}

void CardScript(CStateMgr* mgr, IState* state)
{
    if (g_run.stage <= 2)
        return OpenPetDialog(mgr, state);
    switch (g_run.stage) {
    case 3: { // the own card arrives; its capture button opens the panel
        Ctl2D::CCtlBase* button = testsupport::UiCtl("btn_ec");
        if (testsupport::UiLabel("name").empty() || !button || button->IsDisabled() || ++g_run.wait < 5)
            return;
        // The hunting service filled the panel's entry when the managers were made: the fake
        // catalogue takes its place now.
        InstallFakeCatalogue();
        Click("btn_ec");
        return Next();
    }
    case 4: { // the list request went out; the page is filled here again for the owned pet
        Ctl2D::CCtlBase* window = testsupport::UiCtl("win_ec");
        if (!window || !window->IsVisible() || ++g_run.wait < 10)
            return;
        // The demo's own record lists no pet until the pet dialog asks: the player owns one here
        // (the record deletes it), so that the monster of its kind counts as owned.
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr; own && !own->m_pets[15]) {
            own->m_pets[15] = new CPetInfo{};
            own->m_pets[15]->m_kind = 1000120;
        }
        CMsg changed(12310);
        if (CStateLobby* lobby = dynamic_cast<CStateLobby*>(state))
            if (ILobbyDialog* card = lobby->GetDialog(CStateLobby::SLOT_PLAYER_INFO))
                card->OnNetMsg(&changed);
        return Next();
    }
    case 5: {
        Ctl2D::CCtlBase* tame = testsupport::UiCtl("btn_tame0");
        if (!tame || tame->IsDisabled())
            return;
        Click("btn_tame0");
        return Next();
    }
    case 6:
        if (++g_run.wait < 30)
            return;
        Click("btn_ec_close");
        return Finish();
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

// The test's own rules stand before the demo's: the pet is listed as carried (an adventure
// starts from there), and the adventure brings three finds back.
// The script is UTF-8, as the demo's file is.
const char8_t* const kThreeFinds =
    u8"on 11010 send 11011 u8:1 i32:1 str:\"小白\" i32:1000120 str:\"2027年12月31日\" u8:1 u8:12 i32:300 i16:80 i16:75 i16:60 u8:1 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 i32:2147483647 u8:0 i32:0 i32:-1\n"
    u8"on 11006 i32:1 i32:3 send 11007 i32:0 i32:0 send 11013 i32:0 i32:1 i32:3 i32:101127 i32:1090000 i32:1090900 i32:0\n";

class PetDialogsRoot : public testsupport::CStarterRootTest {
protected:
    PetDialogsRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_run = {};
        g_run.stage = 0;
        g_run.wait = 0;
        // The first whole client of a test program starts slowly under the sanitisers.
        g_run.deadline = testsupport::HangGuardDeadline();
        g_script = &RiskScript;
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void RunAgainstTheDemo(CTestPeer& peer, const char8_t* rules)
    {
        std::string error;
        if (*rules)
            ASSERT_TRUE(LoadPeerScript(reinterpret_cast<const char*>(rules), peer, error)) << error;
        ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
        peer.TrustInSettings();
        peer.Start();
        g_run.port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        EXPECT_EQ(g_run.failure, "");
        EXPECT_TRUE(g_run.done);
    }
    void TearDown() override
    {
        MonsterCatalogueLinks() = SMonsterCatalogueLinks{};
        g_openButton = "Pet";
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(PetDialogsRoot, AnAdventuresThreeFindsOpenTheResultInTheLobby)
{
    CTestPeer peer;
    RunAgainstTheDemo(peer, kThreeFinds);
    EXPECT_EQ(g_seen.riskQuestion, "确定要让伙伴外出探宝吗？（每次探宝需耗费30分钟） ");
    EXPECT_EQ(g_seen.finds, (std::vector<std::string>{"浮云碎片", "普通饼干!", "小钱袋!"}));
    EXPECT_TRUE(g_seen.okAtLast);
    EXPECT_TRUE(g_seen.closed);
    std::vector<std::vector<uint8_t>> adventures;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 11006)
            adventures.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    ASSERT_EQ(adventures.size(), 1u);
    EXPECT_EQ(adventures[0], (std::vector<uint8_t>{1, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(PetDialogsRoot, TheOwnCardsCapturePanelAsksForTheListAndTamesAnOwnedMonster)
{
    g_script = &CardScript;
    g_openButton = "DetailButton";
    CTestPeer peer;
    RunAgainstTheDemo(peer, u8"");
    std::vector<std::vector<uint8_t>> lists, tames;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 12309)
            lists.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        if (m.GetID() == 12307)
            tames.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].empty());
    ASSERT_EQ(tames.size(), 1u);
    EXPECT_EQ(tames[0], (std::vector<uint8_t>{9}));
}

} // namespace pet_dialogs_root_test
