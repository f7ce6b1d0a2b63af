// The family centre in the running client on the starter set, against a scripted peer over TLS:
// from the community hall (a stand-in for state 16, which opens the centre as its family
// building does) the state machine builds state 23, the centre loads its screen and picture
// folders and asks, in order, for the top family, the two rankings and the own family's
// details, members and applicants (bodies checked byte by byte); Escape leads back to the hall
// at its arrival point 11 with the centre's folders unloaded. A stand-in for state 1 connects.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/family/StateFamilyCenter.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool folders = false, screen = false, pageList = false;
    int hallPage = -1;
    bool foldersGone = false;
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

bool CentreFoldersLoaded()
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics && (pics->GetPic("familycenter_whole", &frames), !frames.empty());
}

// The real centre, watched: once the peer has all six requests, Escape is pressed.
class CWatchedCentre : public CStateFamilyCenter {
public:
    void MainStep() override
    {
        CStateFamilyCenter::Update();
        if (!Guard() || m_pressed)
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (++m_frames == 2) {
            g_seen.folders = CentreFoldersLoaded();
            g_seen.screen = ui && ui->FindCtl("WinMain") && ui->FindCtl("Family2.1");
            g_seen.pageList = GetPage() == PAGE_LIST;
        }
        if (m_frames < 2 || !g_peer->WaitReceived(7547, 0))
            return;
        m_pressed = true;
        SInputEvent escape;
        escape.nType = INPUT_KEY_UP;
        escape.nParam = CQelUIMgr::kKeyEscape;
        escape.nData = SInputEvent::PackPos(10, 10);
        if (ui)
            ui->OnInput(escape);
    }

private:
    int m_frames = 0;
    bool m_pressed = false;
};

// State 1 connects and fills the own record (the head of 星光舞社, family 7); state 16, the
// hall, opens the centre and, when the centre comes back, ends the run.
class CDriver : public IState {
public:
    explicit CDriver(int number) : m_number(number) {}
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
        if (m_number == 1) {
            if (g_seen.stage == 0) {
                if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                    return Fail("connect did not start");
                g_seen.stage = 1;
            } else if (g_seen.stage == 1 && net->IsConnected()) {
                CPlayerInfo own;
                std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
                std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
                own.m_familyId = 7;
                own.m_familyRole = 255;
                own.m_familyByte = 1;
                if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                    players->AddOrUpdatePlayer(own, true, true);
                g_seen.stage = 2;
                ChangeStateTo(16);
            }
            return;
        }
        if (g_seen.stage == 2) {
            g_seen.stage = 3;
            ChangeStateTo(23);
        } else if (g_seen.stage == 3) {
            CStateMgr* mgr = CStateMgr::Get();
            g_seen.hallPage = mgr ? mgr->GetHallPage() : -1;
            g_seen.foldersGone = !CentreFoldersLoaded();
            g_seen.stage = 4;
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
        }
    }

private:
    int m_number;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class FamilyCenterRoot : public testsupport::CStarterRootTest {
protected:
    FamilyCenterRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        for (int number : {1, 16})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(23, [] { return static_cast<IState*>(new CWatchedCentre); });
    }
};

TEST_F(FamilyCenterRoot, FromTheHallTheCentreAsksForItsListsInOrderAndEscapeReturns)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    peer.Expect(CMsg(7539));
    peer.Expect(CMsg(7535));
    peer.Expect(CMsg(7537));
    // "星光舞社" in GBK after its length.
    const uint8_t name[] = {8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7};
    peer.Expect(CMsg(7545, name, sizeof name));
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7549, seven, sizeof seven));
    peer.Expect(CMsg(7547, seven, sizeof seven));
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
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_TRUE(g_seen.folders);
    EXPECT_TRUE(g_seen.screen);
    EXPECT_TRUE(g_seen.pageList);
    EXPECT_EQ(g_seen.hallPage, 11);
    EXPECT_TRUE(g_seen.foldersGone);
}

} // namespace familyroottest
