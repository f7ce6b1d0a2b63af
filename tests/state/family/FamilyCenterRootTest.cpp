// The family centre in the running client on the starter set, against a scripted peer over TLS:
// from the community hall (a stand-in for state 16, which opens the centre as its family
// building does) the state machine builds state 23, the centre loads its screen and picture
// folders and asks, in order, for the top family, the two rankings and the own family's
// details, members and applicants (bodies checked byte by byte); Escape leads back to the hall
// at its arrival point 11 with the centre's folders unloaded. A stand-in for state 1 connects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/family/StateFamilyCenter.h"
#include "support/FamilyRootRun.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familyroottest {

struct SSeen {
    bool folders = false, screen = false, pageList = false;
    bool foldersGone = false;
};
SSeen g_seen;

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
        if (!testsupport::RootRoomGuard() || m_pressed)
            return;
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (++m_frames == 2) {
            g_seen.folders = CentreFoldersLoaded();
            g_seen.screen = ui && ui->FindCtl("WinMain") && ui->FindCtl("Family2.1");
            g_seen.pageList = GetPage() == PAGE_LIST;
        }
        if (m_frames < 2 || !testsupport::RootRoomRun().peer->WaitReceived(7547, 0))
            return;
        m_pressed = true;
        testsupport::UiEscape();
    }

private:
    int m_frames = 0;
    bool m_pressed = false;
};

class FamilyCenterRoot : public testsupport::CFamilyRootTest {
protected:
    void SetUp() override
    {
        CFamilyRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(23, [] { return static_cast<IState*>(new CWatchedCentre); });
    }
};

TEST_F(FamilyCenterRoot, FromTheHallTheCentreAsksForItsListsInOrderAndEscapeReturns)
{
    CTestPeer peer;
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    peer.Expect(CMsg(7539));
    peer.Expect(CMsg(7535));
    peer.Expect(CMsg(7537));
    const std::vector<uint8_t> name = testsupport::FamilyNameBytes();
    peer.Expect(CMsg(7545, name.data(), name.size()));
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7549, seven, sizeof seven));
    peer.Expect(CMsg(7547, seven, sizeof seven));
    testsupport::IgnoreHeartbeat(peer);

    testsupport::SFamilyRootRoute route;
    route.atEnd = [] { g_seen.foldersGone = !CentreFoldersLoaded(); };
    RunFamilyRoot(peer, route);
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_TRUE(g_seen.folders);
    EXPECT_TRUE(g_seen.screen);
    EXPECT_TRUE(g_seen.pageList);
    EXPECT_EQ(testsupport::FamilyRootRoute().hallPage, 11);
    EXPECT_TRUE(g_seen.foldersGone);
}

} // namespace familyroottest
