// The agency's friends in the running client on the starter set, against the demo server's
// rules over TLS (tools/demo/frontdoor.peer): a person's click on Friend_btn lists the friends
// (2031 -> 2032) and their companies (63066 -> 63067, 阿杰's and 远方的朋友's); the click on
// 阿杰's check visits his company, which the new screen asks about (63072 -> 63073, 小美 is
// studying); HelpStudy_btn helps her (63025, bytes by hand); the thanks' 关闭 closes the notice
// and Back_btn returns to the own company, which the screen built anew asks for (63001).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/superstar/SuperStarCompany.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StateSuperStar.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"

#include "StarAgencyRootFixture.h"

namespace staragencyfriendsroot {

using staragencyroot::Enabled;
using staragencyroot::LabelText;

struct SSeen {
    std::string friend0, friend1, page, studying, visited, thanks;
    bool friend0Enabled = false, friend1Enabled = true, avatarsShown = false;
    int screens = 0;
};
SSeen g_seen;

int g_frame = 0;
int g_lastClick = -100;

// The real screen, built anew by the visit and by the way back; a person clicks through it.
class CFriendsAgency : public CStateSuperStar {
public:
    CFriendsAgency() { ++g_seen.screens; }
    void MainStep() override
    {
        CStateSuperStar::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        ++g_frame;
        int& stage = testsupport::RootRoomRun().stage;
        // The own company's screen: once its answers have come, 好友.
        if (stage == 2 && Enabled("School_btn") && LabelText("HaveStarNum") != "") {
            if (g_lastClick < 0) {
                g_lastClick = g_frame;
                testsupport::PushWindowFocus();
            }
            testsupport::RootRoomClick(g_frame, g_lastClick, 60, "Friend_btn", 3);
        }
        // The friends' page: 阿杰's company can be visited, 远方的朋友's (level 0) cannot.
        if (stage == 3 && LabelText("FriendName_0") == "阿杰") {
            g_seen.friend0 = LabelText("FriendName_0");
            g_seen.friend1 = LabelText("FriendName_1");
            g_seen.page = LabelText("Page_Label");
            g_seen.friend0Enabled = Enabled("FriendCheck_0");
            g_seen.friend1Enabled = Enabled("FriendCheck_1");
            g_seen.avatarsShown = lobbyui::IsVisible("FriendAvt_0") && lobbyui::IsVisible("FriendAvt_1");
            testsupport::RootRoomClick(g_frame, g_lastClick, 30, "FriendCheck_0", 4);
        }
        // 阿杰's company: his studying star in the help window.
        if (stage == 4 && lobbyui::IsVisible("Win_HelpStudy") && LabelText("Star_Name") == "小美") {
            CSuperStarCompany* holder = CSuperStarCompany::Get();
            g_seen.visited = holder && holder->GetCompany() ? holder->GetCompany()->name : "";
            g_seen.studying = LabelText("Star_Name");
            testsupport::RootRoomClick(g_frame, g_lastClick, 60, "HelpStudy_btn", 5);
        }
        // The thanks for the help (a notice of kind 1, whose one button is 关闭): a person reads
        // it and closes it.
        const std::string notice = testsupport::UiNoticeText();
        if (stage == 5 && notice.find("多谢帮助") != std::string::npos) {
            g_seen.thanks = notice;
            testsupport::RootRoomClick(g_frame, g_lastClick, 30, "Dialog-Close", 6);
        }
        // Back to the own company: the screen built anew asks for it (63001).
        if (stage == 6 && notice.empty())
            testsupport::RootRoomClick(g_frame, g_lastClick, 30, "Back_btn", 7);
        if (stage == 7 && g_seen.screens == 3 && Enabled("School_btn") && LabelText("HaveStarNum") != "")
            testsupport::RootRoomDone(8);
    }
};

class StarAgencyFriendsRoot : public staragencyroot::CAgencyRootTest {
protected:
    void SetUp() override
    {
        CAgencyRootTest::SetUp();
        g_seen = SSeen();
        g_frame = 0;
        g_lastClick = -100;
        UseScreen<CFriendsAgency>();
    }
};

TEST_F(StarAgencyFriendsRoot, AFriendsCompanyVisitedHelpedAndLeft)
{
    CTestPeer peer;
    RunOverDemoRules(peer, 8);
    EXPECT_EQ(g_seen.friend0, "阿杰");
    EXPECT_EQ(g_seen.friend1, "远方的朋友");
    EXPECT_EQ(g_seen.page, "1 / 1");
    EXPECT_TRUE(g_seen.friend0Enabled);
    EXPECT_FALSE(g_seen.friend1Enabled);
    EXPECT_TRUE(g_seen.avatarsShown);
    EXPECT_EQ(g_seen.visited, "阿杰");
    EXPECT_EQ(g_seen.studying, "小美");
    EXPECT_EQ(g_seen.thanks, "多谢帮助！(小美缩短了10分钟学习时间)");
    // The page asked for both friends: {2, "阿杰", "远方的朋友"} in GBK.
    const std::vector<uint8_t> page = {2,    0,    0,    0,    4,    0,    0xB0, 0xA2, 0xBD, 0xDC, 10,   0,
                                       0xD4, 0xB6, 0xB7, 0xBD, 0xB5, 0xC4, 0xC5, 0xF3, 0xD3, 0xD1};
    ASSERT_EQ(testsupport::ReceivedBodies(peer, 63066).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63066)[0], page);
    // The visit asked for 阿杰's stars; the help names his company and 小美.
    const std::vector<uint8_t> stars = {4, 0, 0xB0, 0xA2, 0xBD, 0xDC};
    ASSERT_EQ(testsupport::ReceivedBodies(peer, 63072).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63072)[0], stars);
    const std::vector<uint8_t> help = {4, 0, 0xB0, 0xA2, 0xBD, 0xDC, 4, 0, 0xD0, 0xA1, 0xC3, 0xC0};
    ASSERT_EQ(testsupport::ReceivedBodies(peer, 63025).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63025)[0], help);
    // Neither the visit nor the way back said goodbye (the visited company was kept); the own
    // screen's, as the client ends, may reach the peer before it stops. Back_btn asked for the
    // own company again.
    EXPECT_LE(testsupport::ReceivedBodies(peer, 63091).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63001).size(), 2u);
    EXPECT_EQ(g_seen.screens, 3);
}

} // namespace staragencyfriendsroot
