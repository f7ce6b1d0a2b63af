// The family room in the running client on the starter set, against a scripted peer over TLS:
// from the family centre (its own page's 进入会所, 7541 with the family's id) the server's 7542
// leads into state 24, which asks for the looks (7587 {id}), the players present (7585), the
// notice (7593) and the details (7545 {name}) with exact bodies; 7588 with the clock's 402 in use
// switches the clock to variant 2; the players' list shows the duty picture for the own family's
// player and "otherfamily.an" for the visitor; Escape leaves the room (7543 {id}) for the hall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/family/StateFamilyRoom.h"
#include "support/FamilyRootRun.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyroomroottest {

struct SSeen {
    bool clockSwitched = false, ownDuty = false, visitor = false;
    int rows = -1;
};
SSeen g_seen;

Ctl2D::CCtlReportList* ListOf(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<Ctl2D::CCtlReportList*>(ui->FindCtl(name)) : nullptr;
}

bool SameFrame(const Ctl2D::SListCell& cell, const char* picture)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(picture, &frames);
    return !frames.empty() && cell.picture == frames[0].handle && cell.picture != 0;
}

// The real room, watched: once the looks and the players are in, what they show is noted and
// Escape pressed.
class CWatchedRoom : public CStateFamilyRoom {
public:
    void MainStep() override
    {
        CStateFamilyRoom::Update();
        if (!testsupport::RootRoomGuard() || m_pressed)
            return;
        Ctl2D::CCtlReportList* list = ListOf("memberlist");
        if (!CQelUIMgr::Get() || !list)
            return testsupport::RootRoomFail("the room's list is missing");
        if (GetShownVariant(familyroom::KIND_CLOCK) != 2 || list->GetRowCount() < 2)
            return;
        m_pressed = true;
        g_seen.clockSwitched = testsupport::UiVisible("clockshow2") && !testsupport::UiVisible("clockshow0") && !testsupport::UiVisible("clockshow1");
        g_seen.rows = list->GetRowCount();
        g_seen.ownDuty = SameFrame(list->GetRow(0)->cells[1], "FamilyRoom\\duty255.an");
        g_seen.visitor = SameFrame(list->GetRow(1)->cells[1], "FamilyRoom\\otherfamily.an");
        testsupport::UiEscape();
    }

private:
    bool m_pressed = false;
};

class FamilyRoomRoot : public testsupport::CFamilyRootTest {
protected:
    void SetUp() override
    {
        CFamilyRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(23, [] { return static_cast<IState*>(new testsupport::CFamilyCentreEntering); });
        CStateFactory::Register(24, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(FamilyRoomRoot, FromTheCentreTheRoomAsksInOrderShowsTheClockInUseAndItsVisitor)
{
    CTestPeer peer;
    testsupport::ExpectCentreThenRoomEntry(peer);
    // Goods 402 (the clock's variant 2) in use.
    const uint8_t looks[] = {0, 0, 0, 0, 1, 0, 0, 0, 0x92, 1, 0, 0, 1};
    peer.Send(CMsg(7588, looks, sizeof looks));
    peer.Expect(CMsg(7585));
    CMsg present(7586);
    present.Write(int32_t(2));
    present.Write(uint8_t(0));
    present.Write(int32_t(7));
    present.Write(uint8_t(255));
    present << "walker";
    present.Write(uint16_t(12));
    present.Write(uint8_t(1));
    present.Write(int32_t(9));
    present.Write(uint8_t(0));
    present << "guest";
    present.Write(uint16_t(30));
    present.Write(uint8_t(0));
    peer.Send(present);
    peer.Expect(CMsg(7593));
    const std::vector<uint8_t> name = testsupport::FamilyNameBytes();
    peer.Expect(CMsg(7545, name.data(), name.size()));
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7543, seven, sizeof seven));
    testsupport::IgnoreHeartbeat(peer);

    RunFamilyRoot(peer, {});
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_TRUE(g_seen.clockSwitched);
    EXPECT_EQ(g_seen.rows, 2);
    EXPECT_TRUE(g_seen.ownDuty);
    EXPECT_TRUE(g_seen.visitor);
    EXPECT_EQ(testsupport::FamilyRootRoute().hallPage, 11);
}

} // namespace familyroomroottest
