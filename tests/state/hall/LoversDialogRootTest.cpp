// The lovers dialog in the running client on the starter set, against a scripted peer over TLS:
// made by the community hall's maker of its marriage slot (which the system root installs), it
// asks for the bag (7000 {0}), the bag's extras (7017) and, for a player without a lover, the
// friends' names (2031) with exact bodies; the peer's names (2032) reach the name list and the
// dialog refills its chooser with them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/MerryDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/hall/HallLinks.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace loversdialogroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool real = false;
    std::vector<std::string> names;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

// State 1 connects, fills the own record (no lover) and opens the hall's lovers dialog, which
// it runs and hands its messages; once the chooser holds the peer's names the run ends.
class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void OnNetMsg(CMsg* msg) override
    {
        if (m_dialog && msg)
            m_dialog->OnNetMsg(msg);
    }
    void MainStep() override
    {
        if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
            return;
        if (SDL_GetTicks64() > g_deadline)
            return Fail("no progress");
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            CPlayerInfo own;
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(own, true, true);
            const auto& maker = HallLinks().dialogs[HALL_MARRIAGE];
            if (!maker)
                return Fail("the hall has no lovers dialog");
            m_dialog.reset(maker(SHallDialogArgs{}));
            g_seen.real = dynamic_cast<CMerryDlg*>(m_dialog.get()) != nullptr;
            g_seen.stage = 2;
        } else if (g_seen.stage == 2) {
            m_dialog->Run();
            CQelUIMgr* ui = CQelUIMgr::Get();
            auto* list = ui ? dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindRegisteredCtl("Friend_List")) : nullptr;
            if (!list || list->GetRowCount() < 2)
                return;
            for (int row = 0; row < list->GetRowCount(); ++row) {
                std::string name;
                list->GetItemText(row, 0, name);
                g_seen.names.push_back(name);
            }
            g_seen.stage = 3;
            m_dialog.reset();
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
        }
    }

private:
    std::unique_ptr<IUIDialog> m_dialog;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class LoversDialogRoot : public testsupport::CStarterRootTest {
protected:
    LoversDialogRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
    }
};

TEST_F(LoversDialogRoot, TheHallsMakerOpensItAndThePeersNamesFillTheChooser)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    const uint8_t zero[] = {0, 0, 0, 0};
    peer.Expect(CMsg(7000, zero, sizeof zero));
    peer.Expect(CMsg(7017));
    peer.Expect(CMsg(2031));
    CMsg names(2032);
    names.Write(int32_t(0)).Write(int32_t(2));
    for (const char* name : {"amy", "bob"}) {
        names << name;
        names.Write(uint8_t(0)).Write(uint8_t(0)).Write(uint32_t(0));
    }
    peer.Send(names);
    SPeerRule quiet;
    quiet.id = 2100;
    quiet.ignore = true;
    peer.AddRule(quiet);
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_EQ(peer.GetFailure(), "");
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 3);
    EXPECT_TRUE(g_seen.real);
    EXPECT_EQ(g_seen.names, (std::vector<std::string>{"amy", "bob"}));
}

} // namespace loversdialogroottest
