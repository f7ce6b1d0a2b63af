// The family centre's list and own-family pages in the running client on the starter set,
// against a scripted peer over TLS: page 1 fills from the popularity ranking (7536) and a row's
// click asks for that family's details (7545 with its name); the member and applicant lists fill
// from 7550 and 7548; a right click on a member, 任命管理员 and the confirmation's OK send 7563
// {1, name}; Escape leads back to the hall. Stand-ins for states 1 and 16 connect and open it.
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
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace familypagesroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    int rankRows = -1, memberRows = -1, applicantRows = -1;
    std::string firstMember, confirmation;
    int hallPage = -1;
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

Ctl2D::CCtlReportList* ListOf(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindCtl(name)) : nullptr;
}

void RaiseRow(Ctl2D::CDelegateList& handlers, Ctl2D::CCtlReportList* list, int row)
{
    handlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), uintptr_t(row));
}

// The real centre, watched: a row of the filled list is clicked; once the member lists are
// filled a member's menu appoints a manager and the confirmation is answered; once the peer has
// the appointment, Escape is pressed.
class CWatchedCentre : public CStateFamilyCenter {
public:
    void MainStep() override
    {
        CStateFamilyCenter::Update();
        if (!Guard() || m_step == 3)
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        Ctl2D::CCtlReportList* ranks = ListOf("RankList");
        Ctl2D::CCtlReportList* members = ListOf("formalmember");
        Ctl2D::CCtlReportList* applicants = ListOf("applymember");
        if (!ui || !ranks || !members || !applicants)
            return Fail("the centre's lists are missing");
        if (m_step == 0 && ranks->GetRowCount() > 0) {
            g_seen.rankRows = ranks->GetRowCount();
            RaiseRow(ranks->m_clickHandlers, ranks, 1);
            m_step = 1;
        } else if (m_step == 1 && members->GetRowCount() == 2 && applicants->GetRowCount() == 1) {
            g_seen.memberRows = members->GetRowCount();
            g_seen.applicantRows = applicants->GetRowCount();
            members->GetItemText(0, 2, g_seen.firstMember);
            RaiseRow(members->m_rightClickHandlers, members, 1);
            if (Ctl2D::CCtlBase* item = ui->FindCtl("Formal_Pop1"))
                item->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(item)), 0);
            auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
            if (!notice)
                return Fail("no confirmation");
            g_seen.confirmation = notice->GetText();
            Ctl2D::CCtlButton ok;
            ok.m_name = "Dialog-OK";
            notice->OnButton(0, &ok, 0);
            m_step = 2;
        } else if (m_step == 2 && g_peer->WaitReceived(7563, 0)) {
            m_step = 3;
            SInputEvent escape;
            escape.nType = INPUT_KEY_UP;
            escape.nParam = CQelUIMgr::kKeyEscape;
            escape.nData = SInputEvent::PackPos(10, 10);
            ui->OnInput(escape);
        }
    }

private:
    int m_step = 0;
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

class FamilyCenterPagesRoot : public testsupport::CStarterRootTest {
protected:
    FamilyCenterPagesRoot() : CStarterRootTest(&KeepBox) {}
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

CMsg Ranking()
{
    CMsg m(7536);
    m.Write(int32_t(0));
    m.Write(uint8_t(2));
    m.Write(int32_t(7));
    m << "星光舞社";
    m.Write(uint8_t(3));
    m.Write(uint32_t(1200));
    m.Write(uint8_t(0));
    m.Write(uint8_t(1));
    m << "一起跳舞";
    m.Write(int32_t(9));
    m << "月光舞团";
    m.Write(uint8_t(2));
    m.Write(uint32_t(800));
    m.Write(uint8_t(1));
    m.Write(uint8_t(1));
    m << "月下起舞";
    return m;
}

CMsg Members()
{
    CMsg m(7550);
    m.Write(int32_t(0));
    m.Write(int32_t(2));
    m << "阿杰";
    m.Write(int32_t(15));
    m.Write(int32_t(120));
    m.Write(uint8_t(1));
    m.Write(uint8_t(0));
    m << "";
    m << "walker";
    m.Write(int32_t(12));
    m.Write(int32_t(300));
    m.Write(uint8_t(1));
    m.Write(uint8_t(255));
    m << "家族长";
    m.Write(uint8_t(0));
    return m;
}

CMsg Applicants()
{
    CMsg m(7548);
    m.Write(int32_t(0));
    m.Write(int32_t(1));
    m << "小舞";
    m.Write(int32_t(8));
    m.Write(uint8_t(0));
    m.Write(uint8_t(0));
    return m;
}

TEST_F(FamilyCenterPagesRoot, TheListFillsARowAsksForDetailsAndAConfirmedAppointmentIsSent)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    peer.Expect(CMsg(7539));
    peer.Expect(CMsg(7535));
    peer.Send(Ranking());
    peer.Expect(CMsg(7537));
    peer.ExpectId(7545);
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7549, seven, sizeof seven));
    peer.Send(Members());
    peer.Expect(CMsg(7547, seven, sizeof seven));
    peer.Send(Applicants());
    // The second row's family by name: "月光舞团" in GBK after its length.
    const uint8_t moon[] = {8, 0, 0xD4, 0xC2, 0xB9, 0xE2, 0xCE, 0xE8, 0xCD, 0xC5};
    peer.Expect(CMsg(7545, moon, sizeof moon));
    // Appoint (1) "阿杰".
    const uint8_t appoint[] = {1, 4, 0, 0xB0, 0xA2, 0xBD, 0xDC};
    peer.Expect(CMsg(7563, appoint, sizeof appoint));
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
    EXPECT_EQ(g_seen.rankRows, 2);
    EXPECT_EQ(g_seen.memberRows, 2);
    EXPECT_EQ(g_seen.applicantRows, 1);
    EXPECT_EQ(g_seen.firstMember, "walker"); // the head first
    EXPECT_EQ(g_seen.confirmation, "确定要将阿杰任命为管理员吗？");
    EXPECT_EQ(g_seen.hallPage, 11);
}

} // namespace familypagesroottest
