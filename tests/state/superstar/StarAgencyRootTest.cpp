// The agency screen in the running client on the starter set, against the demo server's rules
// over TLS (tools/demo/frontdoor.peer): the screen (state 27) asks for the company (63001) and
// its status (63058); the answers chain the building countdowns, the research room, the academy,
// the productions, the shelves and the customer kinds; the figures show the demo's company. A
// person's click on Close_btn leads to the hall (16) with hall choice 15, and the leaving screen
// says goodbye (63091). Before that the person harvests the finished records of shelf 0: the
// client sends the status request and the harvest (bytes by hand), and shows what it took. Then
// the person clicks a customer who was served at the counter: 63056 gives it satisfaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StateSuperStar.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"

#include "StarAgencyRootFixture.h"

namespace staragencyroottest_state {

using staragencyroot::LabelText;

struct SSeen {
    std::string coins, level, evaluation, approve, stars, harvestTip;
    bool schoolEnabled = false, developEnabled = false, customerHappy = false, customerSatisfied = false;
    int hallChoice = -1;
    int previous = -1;
    int nextState = -2;
};
SSeen g_seen;

// The real screen; once the research room's answer has enabled its buttons, a person clicks
// Close_btn.
class CWatchedAgency : public CStateSuperStar {
public:
    void MainStep() override
    {
        CStateSuperStar::MainStep();
        if (!testsupport::RootRoomGuard())
            return;
        ++m_frame;
        if (testsupport::RootRoomRun().stage == 3) {
            g_seen.nextState = GetNextState();
        }
        if (testsupport::RootRoomRun().stage == 2 && lobbyui::Find("School_btn") && !lobbyui::Find("School_btn")->IsDisabled() &&
            LabelText("HaveStarNum") != "") {
            g_seen.coins = LabelText("CompanySell");
            g_seen.level = LabelText("CompanyLevel");
            g_seen.evaluation = LabelText("CompanyEvaluate");
            g_seen.approve = LabelText("CompanyApprove");
            g_seen.stars = LabelText("HaveStarNum");
            g_seen.schoolEnabled = true;
            g_seen.developEnabled = !lobbyui::Find("Develop_btn")->IsDisabled();
            // The screen's fade-in ends before it takes clicks.
            if (m_lastClick < 0) {
                m_lastClick = m_frame;
                testsupport::PushWindowFocus();
            }
            // 星星's finished records wait under the harvest button of shelf 0.
            if (lobbyui::IsVisible("Produce_0"))
                testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Produce_0", 5);
        }
        if (testsupport::RootRoomRun().stage == 5 && !lobbyui::IsVisible("Produce_0")) {
            g_seen.harvestTip = LabelText("ProduceTip");
            // The first customer is brought to the counter rather than waited for (its walk
            // there takes two minutes): it is served there, and its label shows again once it
            // has walked back below z 60.
            AgencyCustomer& c = Customer(0);
            std::copy(kRoutePoints[0][1], kRoutePoints[0][1] + 3, c.pos);
            testsupport::RootRoomRun().stage = 6;
        }
        if (testsupport::RootRoomRun().stage == 6 && m_frame - m_lastClick > 60) {
            const AgencyCustomer& c = GetCustomer(0);
            if (c.happy && !c.labelHidden && c.right > c.left && c.bottom > c.top) {
                g_seen.customerHappy = true;
                // A person's click on the customer, through the window system's mouse events.
                testsupport::PushClickAt((c.left + c.right) / 2, (c.top + c.bottom) / 2);
                m_lastClick = m_frame;
                testsupport::RootRoomRun().stage = 7;
            }
        }
        if (testsupport::RootRoomRun().stage == 7 && GetCustomer(0).satisfied) {
            g_seen.customerSatisfied = true;
            testsupport::RootRoomClick(m_frame, m_lastClick, 60, "Close_btn", 3);
        }
    }

private:
    int m_frame = 0;
    int m_lastClick = -100;
};

// Stands in for the hall: notes how it was reached and ends the run.
class CHallWatch : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        if (CStateMgr* mgr = CStateMgr::Get()) {
            g_seen.hallChoice = mgr->GetHallChoice();
            g_seen.previous = mgr->GetPreviousStateId();
        }
        testsupport::RootRoomDone(4);
    }
};

class StarAgencyStateRoot : public staragencyroot::CAgencyRootTest {
protected:
    void SetUp() override
    {
        CAgencyRootTest::SetUp();
        g_seen = SSeen();
        UseScreen<CWatchedAgency>();
        UseHall<CHallWatch>();
    }
};

TEST_F(StarAgencyStateRoot, TheScreenShowsTheCompanyAndCloseLeadsToTheHall)
{
    CTestPeer peer;
    RunOverDemoRules(peer, 4, 90000);
    for (uint16_t id : {63001, 63060, 63054, 63029, 63021, 63037, 63091})
        EXPECT_EQ(testsupport::ReceivedBodies(peer, id).size(), 1u) << id;
    // The harvest: the status (63058, as at the start) then 63047 {own name, star 101}; the
    // answer has the shelves asked for again (63035, as after the research room).
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63058).size(), 2u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63035).size(), 2u);
    const std::vector<uint8_t> harvest = {6, 0, 0xD0, 0xC2, 0xCE, 0xE8, 0xD5, 0xDF, 101, 0, 0, 0}; // "新舞者" in GBK
    ASSERT_EQ(testsupport::ReceivedBodies(peer, 63047).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63047)[0], harvest);
    EXPECT_EQ(g_seen.harvestTip, "收取了唱片 20");
    // The click on the served customer before the street point: 63056 {kind 0, 1}.
    EXPECT_TRUE(g_seen.customerHappy);
    EXPECT_TRUE(g_seen.customerSatisfied);
    const std::vector<std::vector<uint8_t>> clicked = {{0, 0, 0, 0, 1, 0, 0, 0}};
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63056), clicked);
    EXPECT_EQ(g_seen.coins, "1500");
    EXPECT_EQ(g_seen.level, "4");
    EXPECT_EQ(g_seen.evaluation, "85%");
    EXPECT_EQ(g_seen.approve, "60 / 140"); // level 4's maximum, no satisfaction technology
    EXPECT_EQ(g_seen.stars, "2/2");
    EXPECT_TRUE(g_seen.developEnabled);
    EXPECT_EQ(g_seen.hallChoice, 15);
    EXPECT_EQ(g_seen.previous, 27);
    EXPECT_EQ(g_seen.nextState, 16);
}

} // namespace staragencyroottest_state
