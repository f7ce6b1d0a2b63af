// The room's event dialogs in the running client on the starter set, against the demo server's
// rules over TLS: the chat line "boss" brings the boss notice (2168), which the room opens and
// its OK closes; the room's invite button opens the invitation, which asks for the channel's
// users (2010) and, once the list is in, lets the player close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/events/InviteDlg.h"
#include "dialog/events/TheBossDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/StateRoom.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"

namespace event_dialogs_root_test {

struct SSeen {
    bool bossShown = false;
    bool bossClosed = false;
    bool inviteCloseEnabled = false;
};
SSeen g_seen;

bool Usable(const char* name)
{
    return testsupport::UiUsable(name);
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
            line.WriteString("boss");
            StateNetSend(line, 1);
            stage = 3;
            break;
        }
        case 3: // the notice arrives and the room opens it
            if (!dynamic_cast<CTheBossDlg*>(GetDialog(RDLG_BOSS)) || !Usable("TheBossDlg_Btn_OK"))
                break;
            g_seen.bossShown = true;
            if (!testsupport::UiClick("TheBossDlg_Btn_OK"))
                return testsupport::RootRoomFail("no OK button");
            stage = 4;
            break;
        case 4: // OK closes it
            if (testsupport::UiCtl("TheBossDlg_Btn_OK") && Usable("TheBossDlg_Btn_OK"))
                break;
            g_seen.bossClosed = true;
            if (!testsupport::UiClick("invite"))
                return testsupport::RootRoomFail("no invite button");
            stage = 5;
            break;
        case 5: // the invitation asks for the users; their list enables its close buttons
            if (!dynamic_cast<CInviteDlg*>(GetDialog(RDLG_INVITE)) || !Usable("Close1"))
                break;
            g_seen.inviteCloseEnabled = Usable("Close");
            testsupport::RootRoomDone(6);
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
};

class EventDialogsRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(EventDialogsRoot, TheBossNoticeClosesAndTheInvitationAsksForTheUsers)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 6, 90000));
    EXPECT_TRUE(g_seen.bossShown);
    EXPECT_TRUE(g_seen.bossClosed);
    EXPECT_TRUE(g_seen.inviteCloseEnabled);
    EXPECT_FALSE(testsupport::ReceivedBodies(peer, CInviteDlg::kMsgAskUsers).empty());
}

} // namespace event_dialogs_root_test
