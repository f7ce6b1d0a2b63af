// The family room's check-in in the running client on the starter set, against a scripted peer
// over TLS: the room's desk opens the real check-in dialog (the system root's maker), which asks
// for the members (7553 {id}); the list shows the player not signed; the sign-in (7555) is
// accepted (7556 0 with today's date), the seal comes in and goes again, and the dialog asks for
// the family's details (7545 {name}) and the members (7553 {id}) again; Escape closes the dialog
// and leaves the room (7543 {id}). The room's badge button opens the real badge exchange, which
// asks for the own badges (7597 {name}) and fills its grid from the answer (7598).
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
#include "state/family/StateFamilyRoom.h"
#include "dialog/badge/BadgeExchangeDlg.h"
#include "dialog/family/CheckInDlg.h"
#include "support/RootTestUi.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace familyroomdialogsroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool signButtonAtList = false, sealCame = false, sealLeft = false, printShown = false;
    int unsigned_ = -1;
    int hallPage = -1;
    bool badges = false; // the run opens the badge exchange instead of the check-in
    std::string badgeCount;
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

bool IsVisible(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* c = ui ? ui->FindCtl(name) : nullptr;
    return c && c->IsVisible();
}

// The real centre, watched: on its second frame the own family is known and its room entered.
class CWatchedCentre : public CStateFamilyCenter {
public:
    void MainStep() override
    {
        CStateFamilyCenter::Update();
        if (!Guard() || m_entered || ++m_frames < 2)
            return;
        m_entered = true;
        if (CFamilyData* family = CFamilyData::Get()) {
            family->m_myFamily.m_familyId = 7;
            std::snprintf(family->m_myFamily.m_name, sizeof(family->m_myFamily.m_name), "%s", "星光舞社");
        }
        OnEnterFromMyFamily(0, nullptr, 0);
    }

private:
    int m_frames = 0;
    bool m_entered = false;
};

// The real room, watched: on its second frame the desk is clicked; once the members are in,
// the sign-in button is clicked; once the seal has come and gone, Escape is pressed.
class CWatchedRoom : public CStateFamilyRoom {
public:
    void MainStep() override
    {
        CStateFamilyRoom::Update();
        if (!Guard() || m_pressed || ++m_frames < 2)
            return;
        if (g_seen.badges)
            return BadgeStep();
        if (!m_opened) {
            m_opened = true;
            OnBtnCheckIn(0, nullptr, 0);
            if (!GetDialog(SLOT_CHECK_IN))
                return Fail("the desk opened no dialog");
            return;
        }
        auto* dlg = dynamic_cast<CCheckInDlg*>(GetDialog(SLOT_CHECK_IN));
        if (!dlg)
            return Fail("the check-in dialog is not the real one");
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (!m_signed) {
            if (dlg->GetAllMembers().size() != 2 || !ui)
                return;
            m_signed = true;
            g_seen.signButtonAtList = IsVisible("BnSignIn");
            g_seen.unsigned_ = int(dlg->GetUnsignedMembers().size());
            if (Ctl2D::CCtlBase* button = ui->FindRegisteredCtl("BnSignIn"))
                button->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(button)), 0);
            return;
        }
        if (dlg->IsSealPending())
            g_seen.sealCame = true;
        if (!g_seen.sealCame || dlg->IsSealPending())
            return;
        g_seen.sealLeft = true;
        g_seen.printShown = IsVisible("LabelMarkingOfSeal");
        m_pressed = true;
        GoBack(); // the room's answer to Escape

    }

private:
    // The badge button clicked as a person does; once the grid shows the owned badges, Escape.
    void BadgeStep()
    {
        if (!m_opened) {
            m_opened = true;
            if (!testsupport::UiClick("BadgeExchange"))
                return Fail("no badge button");
            return;
        }
        auto* dlg = dynamic_cast<CBadgeExchangeDlg*>(GetDialog(SLOT_BADGE));
        if (!dlg)
            return Fail("the badge button opened no badge exchange");
        if (dlg->GetOwned().size() != 2)
            return;
        g_seen.badgeCount = testsupport::UiLabel("num1");
        m_pressed = true;
        GoBack();
    }

    int m_frames = 0;
    bool m_opened = false, m_signed = false, m_pressed = false;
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

class FamilyRoomDialogsRoot : public testsupport::CStarterRootTest {
protected:
    FamilyRoomDialogsRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        for (int number : {1, 16})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(23, [] { return static_cast<IState*>(new CWatchedCentre); });
        CStateFactory::Register(24, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(FamilyRoomDialogsRoot, TheDeskOpensTheCheckInWhoseAcceptedSignInStampsTheSealAndAsksAgain)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {7539, 7535, 7537, 7545, 7549, 7547})
        peer.ExpectId(id);
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7541, seven, sizeof seven));
    const uint8_t admitted[] = {0, 0, 0, 0};
    peer.Send(CMsg(7542, admitted, sizeof admitted));
    peer.Expect(CMsg(7587, seven, sizeof seven));
    peer.Expect(CMsg(7585));
    peer.Expect(CMsg(7593));
    // "星光舞社" in GBK after its length.
    const uint8_t name[] = {8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7};
    peer.Expect(CMsg(7545, name, sizeof name));
    peer.Expect(CMsg(7553, seven, sizeof seven));
    CMsg members(7554);
    members.Write(int32_t(255)) << "20261215120000";
    members.Write(int32_t(2)).Write(int32_t(2)).Write(uint8_t(0));
    members << "walker";
    members.Write(int32_t(12)) << "20261214203000";
    members << "friend";
    members.Write(int32_t(196)) << "20261215081500";
    peer.Send(members);
    peer.Expect(CMsg(7555));
    CMsg accepted(7556);
    accepted.Write(int32_t(0)) << "20261215120000";
    peer.Send(accepted);
    peer.Expect(CMsg(7545, name, sizeof name));
    peer.Expect(CMsg(7553, seven, sizeof seven));
    peer.Expect(CMsg(7543, seven, sizeof seven));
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
    EXPECT_TRUE(g_seen.signButtonAtList);
    EXPECT_EQ(g_seen.unsigned_, 1);
    EXPECT_TRUE(g_seen.sealCame);
    EXPECT_TRUE(g_seen.sealLeft);
    EXPECT_TRUE(g_seen.printShown);
    EXPECT_EQ(g_seen.hallPage, 11);
}

TEST_F(FamilyRoomDialogsRoot, TheBadgeButtonOpensTheBadgeExchangeFilledFromTheOwnBadges)
{
    g_seen.badges = true;
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {7539, 7535, 7537, 7545, 7549, 7547})
        peer.ExpectId(id);
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7541, seven, sizeof seven));
    const uint8_t admitted[] = {0, 0, 0, 0};
    peer.Send(CMsg(7542, admitted, sizeof admitted));
    peer.Expect(CMsg(7587, seven, sizeof seven));
    peer.Expect(CMsg(7585));
    peer.Expect(CMsg(7593));
    // The family's details for the room's panel ("星光舞社" in GBK after its length).
    const uint8_t name[] = {8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7};
    peer.Expect(CMsg(7545, name, sizeof name));
    const uint8_t walker[] = {6, 0, 'w', 'a', 'l', 'k', 'e', 'r'};
    peer.Expect(CMsg(7597, walker, sizeof walker));
    // Badges 1 (three) and 2 (one).
    const uint8_t owned[] = {0, 0, 0, 0, 2, 0, 0, 0, 1, 3, 0, 2, 1, 0};
    peer.Send(CMsg(7598, owned, sizeof owned));
    peer.Expect(CMsg(7543, seven, sizeof seven));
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
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_EQ(g_seen.badgeCount, "3");
}

} // namespace familyroomdialogsroottest
