// The partner team manager in the running client over the starter set: it is made with the
// managers, its start-up step reads the starter prize file, the router gives it the partner-team
// answers, the own player information fills its team, and the results dialog's entry reads the
// captain and the level value through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/PartnerTeamMgr.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "platform/MessageBox.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "support/PlayerMsgWriter.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"

namespace partnerteamroottest {

struct SSeen {
    size_t prizes = 0;
    int32_t teamId = -1;
    std::string captain, member;
    uint16_t points = 0;
    bool statisticLink = false;
    std::string linkLeader;
    uint16_t linkLevel = 0;
    std::string refusal;
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon) { g_seen.boxes.push_back(text); }

void Step()
{
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    CStateMgr* states = CStateMgr::Get();
    if (!team || !states)
        return;
    g_seen.prizes = team->GetPrizeTable() ? team->GetPrizeTable()->GetPrizes().size() : 0;
    SUserInfoSpec own;
    own.ownId = 3;
    own.name = "Me";
    own.team.teamId = 21;
    own.team.name = "Duo";
    own.team.orderFlag = 1;
    own.team.value1 = 250;
    own.team.marker = 0;
    own.team.partner = "Ann";
    CMsg info = MakeUserInfo(own);
    states->OnNetMsg(&info);
    const PartnerTeamRecord& rec = team->GetTeam();
    g_seen.teamId = rec.teamId;
    g_seen.captain = rec.captain;
    g_seen.member = rec.member;
    g_seen.points = rec.points;
    // A refusal through the router: the manager keeps its text for the dialogs.
    CMsg refused(12019);
    refused.Write(int32_t(-2));
    states->OnNetMsg(&refused);
    g_seen.refusal = team->GetLastText();
    if (StatisticLinks().partnerTeam) {
        std::string leader;
        uint16_t level = 0;
        g_seen.statisticLink = StatisticLinks().partnerTeam(&leader, &level);
        g_seen.linkLeader = leader;
        g_seen.linkLevel = level;
    }
}

class PartnerTeamRoot : public testsupport::CStarterRootTest {
protected:
    PartnerTeamRoot() : CStarterRootTest(&KeepBox) {}
};

TEST_F(PartnerTeamRoot, TheRunningClientKeepsTheOwnTeam)
{
    g_seen = SSeen{};
    CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&Step)); });
    CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    EXPECT_EQ(g_seen.prizes, 3u);
    EXPECT_EQ(g_seen.teamId, 21);
    EXPECT_EQ(g_seen.captain, "Me");
    EXPECT_EQ(g_seen.member, "Ann");
    EXPECT_EQ(g_seen.points, 250);
    EXPECT_EQ(g_seen.refusal, "您不是队长，无法报名！");
    EXPECT_TRUE(g_seen.statisticLink);
    EXPECT_EQ(g_seen.linkLeader, "Me");
    EXPECT_EQ(g_seen.linkLevel, 3);
}

} // namespace partnerteamroottest
