// The star data in the running client on the starter set, against the demo server's own rules
// over TLS (tools/demo/frontdoor.peer): the own information (2001) asks for the own stars
// (63003), their answer (63004) asks for their items (63005), and the items (63006) dress them;
// row 48 of the managers holds the shown company's holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "state/StateFactory.h"
#include "support/DemoRulesPeer.h"
#include "support/RootRoomRun.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"

namespace staragencyroottest {

struct SSeen {
    bool companyHolder = false;
    int stars = 0;
    std::vector<int32_t> dress; // 星星's slots 1, 2, 3, 5
    int32_t bodyValue = 0;
    int32_t studying = 0;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

// Stands in for the room the driver enters once the own record is kept: it waits for the
// stars' items, then ends the run.
class CStarsWatch : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard())
            return;
        CSuperStarData* stars = CSuperStarData::Get();
        const SuperStarInfo* star = stars ? stars->FindStar("新舞者", "星星") : nullptr;
        if (!star || star->items.empty())
            return;
        g_seen.companyHolder = CSuperStarCompany::Get() != nullptr;
        g_seen.stars = stars->GetStarCount("新舞者");
        g_seen.dress = {star->itemSlots[1], star->itemSlots[2], star->itemSlots[3], star->itemSlots[5]};
        g_seen.bodyValue = star->bodyValue;
        g_seen.studying = stars->CountStarsInState("新舞者", kStarStudying);
        testsupport::RootRoomDone(3);
    }
};

class StarAgencyRoot : public testsupport::CStarterRootTest {
protected:
    StarAgencyRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_boxes.clear();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CStarsWatch); });
    }
};

TEST_F(StarAgencyRoot, TheOwnInformationBringsTheOwnStarsAndTheirItems)
{
    CTestPeer peer;
    testsupport::CPeerLog log;
    ASSERT_TRUE(testsupport::LoadDemoRules(peer, log));
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 60000, m_hooks, 0, true));
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 3);
    EXPECT_EQ(g_boxes, std::vector<std::string>{});
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63003).size(), 1u);
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 63005).size(), 1u);
    EXPECT_TRUE(testsupport::ReceivedBodies(peer, 63015).empty()); // nothing has expired
    EXPECT_TRUE(g_seen.companyHolder);
    EXPECT_EQ(g_seen.stars, 2);
    EXPECT_EQ(g_seen.dress, (std::vector<int32_t>{1130011, 1130002, 1130003, 1130005}));
    EXPECT_EQ(g_seen.bodyValue, 110);
    EXPECT_EQ(g_seen.studying, 1);
}

} // namespace staragencyroottest
