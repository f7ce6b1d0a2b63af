// The whole client on the starter set against the demo server's rules over TLS: at the lobby's
// load of the catalogue the version is asked (5012), the changed version (5013) brings the goods
// (5014, 5015) and the sets (5010, 5011), both cache files are written and the catalogue is
// ready; a second log-in makes a new catalogue, which reports version 7 from its cache and is
// filed from it without any goods request.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalog/ItemCatalog.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/WindowWnd.h"

namespace catalog_peer_test {

namespace {

struct SLogIn {
    bool freshCatalogue = false; // empty and not yet loaded when the log-in state runs
    bool ready = false;
    size_t allGoods = 0, setGoods = 0, setList = 0;
    bool pillKnown = false;
    bool bothFiles = false;
    uint32_t version = 0;
    std::vector<uint32_t> dressKinds; // of goods 1001, 1003, 1005 and 1007
};

struct SSeen {
    SLogIn logIns[2];
    std::string failure;
};
SSeen g_seen;
int g_stage = 0;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failure = "stage " + std::to_string(g_stage) + ": " + what;
    g_stage = -1;
    CloseWindow();
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

// One frame: stages 0 to 2 are the first log-in, 3 to 5 the second.
void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_stage < 0 || g_stage >= 6)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    if (!login || login->GetPhase() != IState::PHASE_RUNNING)
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress (connected " + std::to_string(Net() && Net()->IsConnected()) + ", connecting " +
                    std::to_string(Net() && Net()->IsConnecting()) + ", " + (Net() ? Net()->GetLastErrorText() : "") + ")");
    CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog || !Net())
        return Fail("no catalogue or network client");
    SLogIn& logIn = g_seen.logIns[g_stage / 3];
    switch (g_stage % 3) {
    case 0:
        logIn.freshCatalogue = catalog->GetAllGoods().empty() && !catalog->m_requested && !catalog->m_ready;
        // The peer waits a limited time for its client: it starts when the client is up.
        if (g_stage == 0)
            g_peer->Start();
        if (!Net()->Connect("127.0.0.1", g_peer->GetPort()))
            return Fail("connect did not start");
        ++g_stage;
        return;
    case 1:
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            // The peer gives a handshake a fifth of a second; on a loaded machine it may drop
            // one, and the client tries again as a player would.
            if (!Net()->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start again");
            return;
        }
        if (!Net()->IsReady())
            return;
        if (!LobbyLinks().loadItemCatalog)
            return Fail("the lobby's catalogue loader is not linked");
        LobbyLinks().loadItemCatalog(); // as the lobby's entry runs it
        LobbyLinks().loadItemCatalog(); // a second entry of the same log-in reads nothing again
        ++g_stage;
        return;
    default:
        if (!catalog->m_ready)
            return;
        logIn.ready = true;
        logIn.allGoods = catalog->GetAllGoods().size();
        logIn.setGoods = catalog->GetSetGoods().size();
        logIn.setList = catalog->GetSetList().size();
        logIn.pillKnown = catalog->IsKind22000Item(150000);
        logIn.version = catalog->m_version;
        for (uint32_t goodsId : {1001u, 1003u, 1005u, 1007u}) {
            const CItemInfo* goods = catalog->FindGoods(goodsId);
            logIn.dressKinds.push_back(goods ? goods->kind : 0);
        }
        logIn.bothFiles = std::filesystem::exists(CItemCatalog::kItemCacheFile) &&
                          std::filesystem::exists(CItemCatalog::kSetCacheFile);
        if (++g_stage == 6) {
            Net()->Close();
            CloseWindow();
            return;
        }
        login->Initialize(); // the next log-in: a new catalogue, the connection closed
        return;
    }
}

class CatalogPeer : public testsupport::CStarterRootTest {
protected:
    CatalogPeer() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_boxes.clear();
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

size_t CountOf(const std::vector<CMsg>& received, uint16_t id)
{
    return static_cast<size_t>(std::count_if(received.begin(), received.end(), [&](const CMsg& m) { return m.GetID() == id; }));
}

} // namespace

TEST_F(CatalogPeer, DownloadAtTheFirstLogInThenTheCacheAtTheSecond)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_peer = &peer;
    g_deadline = testsupport::HangGuardDeadline();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    peer.WaitDone(5000);
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failure, "");
    EXPECT_TRUE(g_boxes.empty());

    const SLogIn& first = g_seen.logIns[0];
    EXPECT_TRUE(first.freshCatalogue);
    EXPECT_TRUE(first.ready);
    EXPECT_EQ(first.version, 7u);
    EXPECT_EQ(first.allGoods, 11u) << "13 goods, of which the pack and the suit are sets";
    EXPECT_EQ(first.setGoods, 2u);
    EXPECT_EQ(first.setList, 2u);
    EXPECT_TRUE(first.pillKnown);
    EXPECT_TRUE(first.bothFiles);
    EXPECT_EQ(first.dressKinds, (std::vector<uint32_t>{2, 3, 102, 103})) << "part codes from the starter set's dress.txt";

    const SLogIn& second = g_seen.logIns[1];
    EXPECT_TRUE(second.freshCatalogue) << "the log-in made a new catalogue";
    EXPECT_TRUE(second.ready);
    EXPECT_EQ(second.allGoods, first.allGoods);
    EXPECT_EQ(second.setGoods, first.setGoods);
    EXPECT_EQ(second.setList, first.setList);
    EXPECT_EQ(second.dressKinds, first.dressKinds);
    EXPECT_TRUE(second.pillKnown) << "the tagged pill read from the cache is a pill again";

    const std::vector<CMsg>& received = peer.GetReceived();
    EXPECT_EQ(CountOf(received, 5012), 2u);
    EXPECT_EQ(CountOf(received, 5014), 1u) << "the second log-in files from the cache";
    EXPECT_EQ(CountOf(received, 5010), 1u);
    std::vector<uint32_t> versions;
    for (const CMsg& m : received)
        if (m.GetID() == 5012 && m.GetBodySize() == 4)
            versions.push_back(uint32_t(m.GetBody()[0]));
    EXPECT_EQ(versions, (std::vector<uint32_t>{0, 7}));
}

} // namespace catalog_peer_test
