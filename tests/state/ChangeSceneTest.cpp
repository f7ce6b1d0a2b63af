// A state that leaves asks for the background scene and the state of the same number; the real
// background holder takes the request under the same connection rule.
#include "state/StateFixture.h"
#include "ui/BgSceneMgr.h"

TEST_F(StateMachineTest, ChangeSceneAndStateRequestsBothForTheSameNumber)
{
    m_mgr->Start();
    m_mgr->Update();
    RunUntilRunning();
    CBgSceneMgr bg;
    const struct {
        bool connected;
        int number;
        int expected; // the request of both afterwards
    } rows[] = {
        {true, 3, 3},
        {true, 14, 14},
        {false, 6, 14}, // not connected: neither changes
        {false, 1, 1},  // the login always
    };
    for (const auto& r : rows) {
        m_net->SetConnected(r.connected);
        m_mgr->ChangeSceneAndState(r.number);
        EXPECT_EQ(bg.GetRequested(), r.expected) << r.number;
        EXPECT_EQ(m_mgr->GetRequestedStateId(), r.expected) << r.number;
    }
}
