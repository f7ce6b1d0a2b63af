// The shared-house session in the running client over the starter set, against a scripted peer
// over TLS: the system root makes the session and links it to the router; the peer's into-house
// answer (13006) reaches the session first, then the state, which reads it from its first field.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"

namespace cohabit_root_test {

namespace {
struct SSeen {
    std::string failure;
    bool got = false;
    bool sessionFirst = false; // the session had read the answer when the state got it
    std::string houseName;
    bool partnerSlot = false;
    size_t stateReadPos = 99;
    int32_t stateResult = -1;
};
SSeen g_seen;
uint16_t g_port = 0;
uint64_t g_deadline = 0;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon) { g_boxes.push_back(text); }

// 13006: result 0, pot style 0, "爱的小屋", style 2, district 3, no decoration, own index 0, the
// partner 小舞 at 1 (one worn item, no pet, no baby, one badge), two pots.
CMsg IntoHouse()
{
    CMsg m(13006);
    m.Write(int32_t(0)).Write(uint8_t(0)).WriteString("\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD");
    m.Write(uint8_t(2)).Write(uint8_t(3)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(0));
    m.Write(uint8_t(1)).Write(uint8_t(1));
    m.WriteString("\xD0\xA1\xCE\xE8").Write(uint16_t(20)).Write(uint8_t(0));
    for (int i = 0; i < 7; ++i)
        m.Write(uint8_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    m.Write(uint8_t(0)).WriteString("").Write(uint16_t(0xFFFF)).Write(uint8_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
    m.Write(int32_t(1)).Write(int32_t(8448));
    m.Write(int32_t(-1)).Write(int32_t(-1)).Write(uint8_t(0));
    m.Write(int32_t(1)).Write(int32_t(301)).Write(uint8_t(1));
    m.Write(int32_t(2));
    for (uint8_t pot = 1; pot <= 2; ++pot)
        m.Write(pot).Write(uint8_t(3)).Write(uint8_t(1)).Write(uint32_t(10)).Write(uint32_t(0));
    return m;
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

// The first state: connects to the peer and keeps what the router hands it of 13006.
class CHouseProbeState : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (testsupport::AnswerCloseQuestion() || m_closing)
            return;
        if (g_seen.got)
            return Finish("");
        if (SDL_GetTicks64() > g_deadline)
            return Finish("no 13006 in time");
        INetHandler* net = Net();
        if (!net)
            return Finish("no network client");
        // The peer gives a handshake a fifth of a second; on a loaded machine it may drop one.
        if (!net->IsConnected() && !net->IsConnecting() && !net->Connect("127.0.0.1", g_port))
            return Finish("connect did not start");
    }
    void OnNetMsg(CMsg* msg) override
    {
        if (msg->GetID() != 13006 || g_seen.got)
            return;
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        g_seen.sessionFirst = house && house->district == 3;
        g_seen.houseName = house ? house->houseName : "";
        CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
        g_seen.partnerSlot = house && mgr && house->residents[1] && house->residents[1] == mgr->FindPlayer("\xD0\xA1\xCE\xE8");
        g_seen.stateReadPos = msg->GetReadPos();
        msg->Read(g_seen.stateResult);
        g_seen.got = true;
    }

private:
    void Finish(const std::string& failure)
    {
        g_seen.failure = failure;
        m_closing = true;
        if (INetHandler* net = Net())
            net->Close();
        testsupport::CloseClientWindow();
    }
    bool m_closing = false;
};

class CohabitRoot : public testsupport::CStarterRootTest {
protected:
    CohabitRoot() : CStarterRootTest(&KeepBox) {}
    void TearDown() override
    {
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};
} // namespace

TEST_F(CohabitRoot, IntoHouseAnswerReachesTheSessionThenTheState)
{
    g_seen = SSeen{};
    g_boxes.clear();
    CTestPeer peer;
    peer.TrustInSettings();
    peer.Accept(60000).Send(IntoHouse());
    peer.Start();
    g_port = peer.GetPort();
    g_deadline = testsupport::HangGuardDeadline();
    CStateFactory::Register(1, [] { return static_cast<IState*>(new CHouseProbeState()); });
    CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    peer.WaitDone(10000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(g_seen.failure, "");
    EXPECT_TRUE(g_seen.got);
    EXPECT_TRUE(g_seen.sessionFirst);
    EXPECT_EQ(g_seen.houseName, "\xB0\xAE\xB5\xC4\xD0\xA1\xCE\xDD");
    EXPECT_TRUE(g_seen.partnerSlot);
    EXPECT_EQ(g_seen.stateReadPos, 0u) << "the router rewinds the answer for the state";
    EXPECT_EQ(g_seen.stateResult, 0);
}

} // namespace cohabit_root_test
