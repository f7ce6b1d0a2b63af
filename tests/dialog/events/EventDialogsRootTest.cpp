// The room's event dialogs in the running client on the starter set, against the demo server's
// rules over TLS: the chat line "boss" brings the boss notice (2168), which the room opens and
// its OK closes; the room's invite button opens the invitation, which asks for the channel's
// users (2010), lists the demo's lobby players by intimacy once the list is in and lets the
// player close it; a click on 阿杰's row and Invite send the invitation (2057), which the demo
// refuses as for a player under level 10 (2119 -1).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/events/InviteDlg.h"
#include "dialog/events/TheBossDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"

namespace event_dialogs_root_test {

struct SSeen {
    bool bossShown = false;
    bool bossClosed = false;
    bool inviteCloseEnabled = false;
    std::vector<std::string> invitable;
    std::vector<std::string> notices;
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
        case 5: { // the invitation asks for the users; their list enables its close buttons
            auto* invite = dynamic_cast<CInviteDlg*>(GetDialog(RDLG_INVITE));
            // Clicked once its opening effects have ended and it stands still.
            if (!invite || !Usable("Close1") || !invite->IsOpened())
                break;
            g_seen.inviteCloseEnabled = Usable("Close");
            auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("AllUserList"));
            if (!list)
                return testsupport::RootRoomFail("no user list");
            for (int32_t row = 0; row < list->GetRowCount(); ++row)
                g_seen.invitable.push_back(list->GetRow(row)->cells[0].text);
            if (list->GetRowCount() < 1)
                return testsupport::RootRoomFail("no player to invite");
            // The window takes the mouse once it has the focus.
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 6;
            break;
        }
        case 6: { // a person's click on the first row's name (again after a while if lost); the
                  // row taken, Invite sends its name
            auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("AllUserList"));
            if (!list)
                return testsupport::RootRoomFail("the user list went away");
            if (list->GetCurSel() != 0) {
                if ((m_frames - m_clicked) % 20 == 10) {
                    Ctl2D::SRectI r = list->m_localRect;
                    list->LocalToScreen(&r);
                    testsupport::PushClickAt(r.left + 200, r.top + list->GetRowHeight() / 2);
                }
                break;
            }
            if (!testsupport::UiClick("Invite"))
                return testsupport::RootRoomFail("no Invite button");
            // The sent notice shows at once; the server's answer follows in a later frame.
            g_seen.notices.push_back(testsupport::UiNoticeText());
            stage = 7;
            break;
        }
        case 7: { // the sent notice, then the refusal
            const std::string notice = testsupport::UiNoticeText();
            if (!notice.empty() && (g_seen.notices.empty() || g_seen.notices.back() != notice))
                g_seen.notices.push_back(notice);
            if (notice == "该玩家未满10级，请继续邀请其他玩家吧")
                testsupport::RootRoomDone(8);
            break;
        }
        default: break;
        }
    }

private:
    int m_frames = 0;
    int m_clicked = 0;
};

class EventDialogsRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(EventDialogsRoot, TheBossNoticeClosesAndTheInvitationListsAndInvitesTheLobbyPlayers)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 8, 90000));
    EXPECT_TRUE(g_seen.bossShown);
    EXPECT_TRUE(g_seen.bossClosed);
    EXPECT_TRUE(g_seen.inviteCloseEnabled);
    EXPECT_FALSE(testsupport::ReceivedBodies(peer, CInviteDlg::kMsgAskUsers).empty());
    // The lobby players, the higher intimacy first.
    EXPECT_EQ(g_seen.invitable, (std::vector<std::string>{"阿杰", "小舞"}));
    const std::vector<uint8_t> invitation = {4, 0, 0xB0, 0xA2, 0xBD, 0xDC}; // "阿杰" in GBK
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CInviteDlg::kMsgInvite), std::vector<std::vector<uint8_t>>{invitation});
    EXPECT_NE(std::find(g_seen.notices.begin(), g_seen.notices.end(), "已向玩家阿杰发送邀请"), g_seen.notices.end());
}

} // namespace event_dialogs_root_test
