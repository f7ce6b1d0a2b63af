// The family shop in the running client on the starter set, against the demo server's script over
// TLS: a stand-in for the family room (state 24) opens state 25, which loads its screen and
// folders and asks for the family's goods (7587, 7589, 7545, in order); the head pays check-in
// board 2 from the own M coins, the server sells it, `MyMMoney` goes down by its price and the
// goods are asked for again; Escape leads to the hall (a stand-in for 16) with the folders gone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/family/StateFamilyShop.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyshoproottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool folders = false, foldersGone = false;
    std::string moneyBefore, moneyAfter;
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

bool ShopFoldersLoaded()
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics && (pics->GetPic("familyshop_whole", &frames), !frames.empty());
}

size_t Received(uint16_t id)
{
    size_t n = 0;
    for (const CMsg& m : g_peer->GetReceived())
        n += m.GetID() == id;
    return n;
}

std::string Label(CQelUIMgr* ui, const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(ui ? ui->FindRegisteredCtl(name) : nullptr);
    return label ? label->GetText() : std::string();
}

void Press(CQelUIMgr* ui, const char* name)
{
    if (Ctl2D::CCtlBase* c = ui ? ui->FindRegisteredCtl(name) : nullptr)
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    else
        Fail(std::string("no control ") + name);
}

// The real shop, watched: once the family's answers are in, board 2 is bought with the own coins;
// once the goods are asked for again, Escape is pressed.
class CWatchedShop : public CStateFamilyShop {
public:
    void MainStep() override
    {
        CStateFamilyShop::Update();
        if (!Guard())
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        ++m_frames;
        if (m_frames == 2)
            g_seen.folders = ShopFoldersLoaded();
        switch (m_step) {
        case 0:
            if (m_frames < 2 || Label(ui, "FamilyMMoney") != "5000")
                return;
            g_seen.moneyBefore = Label(ui, "MyMMoney");
            Press(ui, "buynormal_2");
            SetPayKind(0); // 自己支付
            Press(ui, "confirmPay");
            ++m_step;
            return;
        case 1:
            // The answers to the second round enable the screen again.
            if (Received(7545) < 2 || !ui || !ui->GetLayer(3) || ui->GetLayer(3)->IsDisabled())
                return;
            g_seen.moneyAfter = Label(ui, "MyMMoney");
            ++m_step;
            if (ui) {
                SInputEvent escape;
                escape.nType = INPUT_KEY_UP;
                escape.nParam = CQelUIMgr::kKeyEscape;
                escape.nData = SInputEvent::PackPos(10, 10);
                ui->OnInput(escape);
            }
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_step = 0;
};

// State 1 connects and fills the own record (the head of 星光舞社, family 7, 5000 M coins); the
// family room's stand-in opens the shop; the hall's stand-in ends the run.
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
                own.m_mCoins = 5000;
                if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                    players->AddOrUpdatePlayer(own, true, true);
                g_seen.stage = 2;
                ChangeStateTo(24);
            }
            return;
        }
        if (m_number == 24 && g_seen.stage == 2) {
            g_seen.stage = 3;
            ChangeStateTo(CStateFamilyShop::kStateId);
        } else if (m_number == 16 && g_seen.stage == 3) {
            g_seen.foldersGone = !ShopFoldersLoaded();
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

class FamilyShopRoot : public testsupport::CStarterRootTest {
protected:
    FamilyShopRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        for (int number : {1, 16, 24})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(CStateFamilyShop::kStateId, [] { return static_cast<IState*>(new CWatchedShop); });
    }
};

TEST_F(FamilyShopRoot, FromTheRoomTheShopAsksBuysWithTheOwnCoinsAndAsksAgain)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_TRUE(g_seen.folders);
    EXPECT_TRUE(g_seen.foldersGone);
    EXPECT_EQ(g_seen.moneyBefore, "5000");
    EXPECT_EQ(g_seen.moneyAfter, "3990") << "check-in board 2 costs 1010";
    std::vector<uint16_t> family;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 7587 || m.GetID() == 7589 || m.GetID() == 7545 || m.GetID() == 7595)
            family.push_back(m.GetID());
    EXPECT_EQ(family, (std::vector<uint16_t>{7587, 7589, 7545, 7595, 7587, 7589, 7545}));
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 7595)
            EXPECT_EQ(std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()), (std::vector<uint8_t>{2, 0, 0, 0, 0}));
    g_peer = nullptr;
}

} // namespace familyshoproottest
