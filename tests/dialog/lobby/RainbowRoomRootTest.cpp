// The rainbow task dialog in the running client on the starter set, against the demo server's
// rules over TLS: in a room the chat line "rainbow" brings the state (63301), the room opens the
// real rainbow dialog at colour 3 with its cups, and accepting sends 63302 {3}, whose answer
// (63303) shows the first ring's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/lobby/RainbowDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/StateRoom.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"

namespace rainbow_room_root_test {

struct SSeen {
    int cupsShown = 0;
    std::string accepted;
};
SSeen g_seen;

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* control = testsupport::UiCtl(name);
    return control && control->IsVisible();
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        switch (stage) {
        case 2: { // the room's public chat line
            CMsg line(3011);
            line.WriteString("rainbow");
            StateNetSend(line, 1);
            stage = 3;
            break;
        }
        case 3: // the state arrives and the room opens the dialog
            if (!dynamic_cast<CRainbowDlg*>(GetDialog(RDLG_RAINBOW)) || !Shown("RainbowDlg_Mission_Accept"))
                break;
            for (int i = 0; i < 7; ++i)
                g_seen.cupsShown += Shown(("RainbowCup" + std::to_string(i) + "BG").c_str()) ? 1 : 0;
            if (!testsupport::UiClick("RainbowDlg_Mission_Accept"))
                return testsupport::RootRoomFail("no accept button");
            stage = 4;
            break;
        case 4: // the answer shows the first ring's page
            if (testsupport::UiNoticeText() != "接受任务成功" || !Shown("RainbowMissionABGRoot"))
                break;
            g_seen.accepted = testsupport::UiLabel("RainbowMissionNumBG");
            testsupport::RootRoomDone(5);
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
};

class RainbowRoomRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(RainbowRoomRoot, TheStateOpensTheDialogAndAcceptSendsTheColour)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 5, 90000));
    EXPECT_EQ(g_seen.cupsShown, 4) << "colour 3 shows the first four cups";
    EXPECT_EQ(g_seen.accepted, "1");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63302), (std::vector<std::vector<uint8_t>>{{3}}));
}

} // namespace rainbow_room_root_test
