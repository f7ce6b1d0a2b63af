// The family centre's list and own-family pages in the running client on the starter set,
// against a scripted peer over TLS: page 1 fills from the popularity ranking (7536) and a row's
// click asks for that family's details (7545 with its name); the member and applicant lists fill
// from 7550 and 7548; a right click on a member, 任命管理员 and the confirmation's OK send 7563
// {1, name}; Escape leads back to the hall. Stand-ins for states 1 and 16 connect and open it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/family/StateFamilyCenter.h"
#include "support/FamilyRootRun.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace familypagesroottest {

struct SSeen {
    int rankRows = -1, memberRows = -1, applicantRows = -1;
    std::string firstMember, confirmation;
};
SSeen g_seen;
void Fail(const std::string& what)
{
    testsupport::RootRoomFail(what);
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
        if (!testsupport::RootRoomGuard() || m_step == 3)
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
        } else if (m_step == 2 && testsupport::RootRoomRun().peer->WaitReceived(7563, 0)) {
            m_step = 3;
            testsupport::UiEscape();
        }
    }

private:
    int m_step = 0;
};

class FamilyCenterPagesRoot : public testsupport::CFamilyRootTest {
protected:
    void SetUp() override
    {
        CFamilyRootTest::SetUp();
        g_seen = SSeen();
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
    testsupport::IgnoreHeartbeat(peer);

    RunFamilyRoot(peer, {});
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(g_seen.rankRows, 2);
    EXPECT_EQ(g_seen.memberRows, 2);
    EXPECT_EQ(g_seen.applicantRows, 1);
    EXPECT_EQ(g_seen.firstMember, "walker"); // the head first
    EXPECT_EQ(g_seen.confirmation, "确定要将阿杰任命为管理员吗？");
    EXPECT_EQ(testsupport::FamilyRootRoute().hallPage, 11);
}

} // namespace familypagesroottest
