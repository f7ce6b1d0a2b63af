// The family room's check-in in the running client on the starter set, against a scripted peer
// over TLS: the room's desk opens the real check-in dialog (the system root's maker), which asks
// for the members (7553 {id}); the list shows the player not signed; the sign-in (7555) is
// accepted (7556 0 with today's date), the seal comes in and goes again, and the dialog asks for
// the family's details (7545 {name}) and the members (7553 {id}) again; Escape closes the dialog
// and leaves the room (7543 {id}). The room's badge button opens the real badge exchange, which
// asks for the own badges (7597 {name}) and fills its grid from the answer (7598).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/badge/BadgeExchangeDlg.h"
#include "dialog/family/CheckInDlg.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/family/StateFamilyRoom.h"
#include "support/FamilyRootRun.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace familyroomdialogsroottest {

struct SSeen {
    bool signButtonAtList = false, sealCame = false, sealLeft = false, printShown = false;
    int unsigned_ = -1;
    bool badges = false; // the run opens the badge exchange instead of the check-in
    std::string badgeCount;
};
SSeen g_seen;

void Fail(const std::string& what)
{
    testsupport::RootRoomFail(what);
}

// The real room, watched: on its second frame the desk is clicked; once the members are in,
// the sign-in button is clicked; once the seal has come and gone, Escape is pressed.
class CWatchedRoom : public CStateFamilyRoom {
public:
    void MainStep() override
    {
        CStateFamilyRoom::Update();
        if (!testsupport::RootRoomGuard() || m_pressed || ++m_frames < 2)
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
            g_seen.signButtonAtList = testsupport::UiVisible("BnSignIn");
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
        g_seen.printShown = testsupport::UiVisible("LabelMarkingOfSeal");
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

class FamilyRoomDialogsRoot : public testsupport::CFamilyRootTest {
protected:
    void SetUp() override
    {
        CFamilyRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(23, [] { return static_cast<IState*>(new testsupport::CFamilyCentreEntering); });
        CStateFactory::Register(24, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
    // The peer's part up to the room's requests for the players (7585) and the notice (7593),
    // then the family's details for the room's panel.
    void ExpectTheRoom(CTestPeer& peer)
    {
        testsupport::ExpectCentreThenRoomEntry(peer);
        peer.Expect(CMsg(7585));
        peer.Expect(CMsg(7593));
        peer.Expect(CMsg(7545, m_name.data(), m_name.size()));
    }
    // The end of the run: leaving the room (7543 {7}), the heartbeats dropped.
    void ExpectTheLeaving(CTestPeer& peer)
    {
        peer.Expect(CMsg(7543, kSeven, sizeof kSeven));
        testsupport::IgnoreHeartbeat(peer);
    }

    static constexpr uint8_t kSeven[] = {7, 0, 0, 0};
    const std::vector<uint8_t> m_name = testsupport::FamilyNameBytes();
};

TEST_F(FamilyRoomDialogsRoot, TheDeskOpensTheCheckInWhoseAcceptedSignInStampsTheSealAndAsksAgain)
{
    CTestPeer peer;
    ExpectTheRoom(peer);
    peer.Expect(CMsg(7553, kSeven, sizeof kSeven));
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
    peer.Expect(CMsg(7545, m_name.data(), m_name.size()));
    peer.Expect(CMsg(7553, kSeven, sizeof kSeven));
    ExpectTheLeaving(peer);

    RunFamilyRoot(peer, {});
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_TRUE(g_seen.signButtonAtList);
    EXPECT_EQ(g_seen.unsigned_, 1);
    EXPECT_TRUE(g_seen.sealCame);
    EXPECT_TRUE(g_seen.sealLeft);
    EXPECT_TRUE(g_seen.printShown);
    EXPECT_EQ(testsupport::FamilyRootRoute().hallPage, 11);
}

TEST_F(FamilyRoomDialogsRoot, TheBadgeButtonOpensTheBadgeExchangeFilledFromTheOwnBadges)
{
    g_seen.badges = true;
    CTestPeer peer;
    ExpectTheRoom(peer);
    const uint8_t walker[] = {6, 0, 'w', 'a', 'l', 'k', 'e', 'r'};
    peer.Expect(CMsg(7597, walker, sizeof walker));
    // Badges 1 (three) and 2 (one).
    const uint8_t owned[] = {0, 0, 0, 0, 2, 0, 0, 0, 1, 3, 0, 2, 1, 0};
    peer.Send(CMsg(7598, owned, sizeof owned));
    ExpectTheLeaving(peer);

    RunFamilyRoot(peer, {});
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(g_seen.badgeCount, "3");
}

} // namespace familyroomdialogsroottest
