// The award exchange in the running client on the starter set, against the demo server's rules
// over TLS: the room's exchange button opens it over the room; the demo's player (12 stars and 12
// hearts in the own record) can afford the first award of the men's list, whose 兑换 asks for it
// (12108 {1}); the demo sends it by mail (12109 {0}), the box says so and the own record is asked
// for again (2000).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/events/ExchangeAwardDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/room/StateRoom.h"
#include "support/RootRoomRun.h"
#include "support/RootRoomTest.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"

namespace exchange_award_root_test {

struct SSeen {
    std::string firstAward;
    std::string stars;
    std::string notice;
};
SSeen g_seen;

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        switch (stage) {
        case 2: { // the own record (stars and hearts), then the room's exchange button
            if (!m_asked) {
                CMsg own(2000);
                StateNetSend(own, 1);
                m_asked = true;
            }
            const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            const CPlayerInfo* record = players ? players->GetOwnInfo() : nullptr;
            if (!record || record->m_starCount == 0)
                break;
            if (!testsupport::UiClick("roomexchange"))
                return testsupport::RootRoomFail("no exchange button");
            stage = 3;
            break;
        }
        case 3: { // the dialog stands still; the first award is affordable
            auto* exchange = dynamic_cast<CExchangeAwardDlg*>(GetDialog(RDLG_EXCHANGE_AWARD));
            if (!exchange || !exchange->IsOpened() || !testsupport::UiUsable("Exchange_0"))
                break;
            g_seen.firstAward = testsupport::UiLabel("AwardName_0");
            g_seen.stars = testsupport::UiLabel("CurExchangeANum");
            testsupport::UiClick("Exchange_0");
            stage = 4;
            break;
        }
        case 4: // the mail's notice
            g_seen.notice = testsupport::UiNoticeText();
            if (g_seen.notice == "物品已通过邮件发送到您的邮箱")
                testsupport::RootRoomDone(5);
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
    bool m_asked = false;
};

class ExchangeAwardRoot : public testsupport::CRootRoomTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRootRoomTest::SetUp();
        g_seen = SSeen();
    }
};

TEST_F(ExchangeAwardRoot, TheRoomsExchangeButtonExchangesTheFirstAward)
{
    CTestPeer peer;
    ASSERT_NO_FATAL_FAILURE(RunOnDemoRules(peer, 5, 90000));
    EXPECT_EQ(g_seen.firstAward, "酒红长发");
    EXPECT_EQ(g_seen.stars, " x 12");
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CExchangeAwardDlg::kMsgExchange),
              std::vector<std::vector<uint8_t>>{{0x01}});
    EXPECT_EQ(g_seen.notice, "物品已通过邮件发送到您的邮箱");
}

} // namespace exchange_award_root_test
