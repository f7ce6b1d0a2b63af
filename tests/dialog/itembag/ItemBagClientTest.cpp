// The whole client on the starter set with the demo server's rules over TLS: the real lobby's
// ItemsButton opens the bag, which asks for its value, the wardrobe and the bag (2169, 7000,
// 7017); the answers fill the cabinet; a double-clicked loudspeaker sends its use (7002), the
// answer (7003) asks for the fresh record and bag (2000, 7017); Close ends the bag and the lobby
// drops it. A stand-in for the log-in connects and enters the lobby.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace item_bag_client_test {

namespace {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    bool opened = false, filled = false, used = false, refreshed = false, closed = false;
    int stage = 0;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;
std::mutex g_lock;
std::map<int, int> g_got; // message id -> count the peer received

int Got(int id)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_got[id];
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

Ctl2D::CCtlBase* Ctl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

void Raise(const char* name, int list)
{
    Ctl2D::CCtlBase* c = Ctl(name);
    if (!c)
        return Fail(std::string("no control ") + name);
    const auto self = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c));
    if (list == Ctl2D::kOnClick)
        c->Raise(Ctl2D::kOnClick, 1, self, 0);
    else
        c->Raise(list, self, 0);
}

// The real lobby, driven a frame at a time.
class CDrivenLobby : public CStateLobby {
public:
    void MainStep() override
    {
        CStateLobby::MainStep();
        if (!Guard() || GetPhase() != PHASE_RUNNING)
            return;
        Ctl2D::CCtlBase* slot = Ctl("CabinetButton1");
        switch (g_seen.stage) {
        case 1: // the lobby's entry answered
            if (++m_frames < 30 || Got(2000) < 1)
                return;
            m_bagLists = Got(7017);
            m_records = Got(2000);
            Raise("ItemsButton", Ctl2D::kOnClick);
            g_seen.stage = 2;
            return;
        case 2: // the bag is up and its list arrived
            if (!Ctl("WinItemMain") || !slot || slot->IsDisabled())
                return;
            g_seen.opened = Got(2169) == 1 && Got(7000) >= 1 && Got(7017) == m_bagLists + 1;
            g_seen.filled = true;
            Raise("CabinetButton1", Ctl2D::kOnDoubleClick); // the loudspeaker
            g_seen.stage = 3;
            return;
        case 3: // the use went out, its answer asked for the fresh record and bag
            if (Got(7002) < 1 || Got(7017) < m_bagLists + 2)
                return;
            g_seen.used = true;
            if (!Ctl("CabinetButton1") || Ctl("CabinetButton1")->IsDisabled())
                return; // the fresh list draws the page again
            g_seen.refreshed = Got(2000) == m_records + 1;
            Raise("Close", Ctl2D::kOnClick);
            g_seen.stage = 4;
            return;
        case 4: // the lobby drops the closed bag, whose destructor empties the dialog layer
            if (CQelUIMgr::Get()->GetDialogLayer() == 6)
                return;
            g_seen.closed = true;
            g_seen.stage = 5;
            testsupport::CloseClientWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_bagLists = 0, m_records = 0; // what the lobby asked before the bag opened
};

// Stands in for the log-in: connects to the peer, then enters the lobby.
class CConnect : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard())
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (!m_started) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            m_started = true;
            return;
        }
        if (!net->IsConnected() || g_seen.stage != 0)
            return;
        g_seen.stage = 1;
        ChangeStateTo(3);
    }

private:
    bool m_started = false;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class ItemBagClient : public testsupport::CStarterRootTest {
protected:
    ItemBagClient() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_got.clear();
        g_deadline = SDL_GetTicks64() + 90000;
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CConnect); });
        CStateFactory::Register(3, [] { return static_cast<IState*>(new CDrivenLobby); });
    }
};

} // namespace

TEST_F(ItemBagClient, TheLobbysButtonOpensTheBagAndALoudspeakerIsUsed)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.SetLog([](const std::string& line) {
        const std::string mark = "got message ";
        const size_t at = line.find(mark);
        if (at == std::string::npos)
            return;
        std::lock_guard<std::mutex> lock(g_lock);
        ++g_got[std::atoi(line.c_str() + at + mark.size())];
    });
    peer.TrustInSettings();
    peer.Start();
    g_peer = &peer;

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 5);
    EXPECT_TRUE(g_seen.opened) << "2169 once, 7000 for the lobby and the bag";
    EXPECT_TRUE(g_seen.filled);
    EXPECT_TRUE(g_seen.used);
    EXPECT_TRUE(g_seen.refreshed);
    EXPECT_TRUE(g_seen.closed);
}

} // namespace item_bag_client_test
