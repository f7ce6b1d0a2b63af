#pragma once
// Base of the whole-client tests whose run enters a room against the demo server's rules: the
// room driver stands in for the log-in (state 1) and `TRoom`, the test's watched room, for the
// room (state 6); message boxes go nowhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "support/RootRoomRun.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace testsupport {

inline void DropMessageBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

template <class TRoom>
class CRootRoomTest : public CStarterRootTest {
protected:
    CRootRoomTest() : CStarterRootTest(&DropMessageBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new TRoom); });
    }
    // Runs the client for `ms` at most against the peer, the demo server's rules after those it
    // already has (entering room `enterRoom` as the lobby does, when not 0); the run is to end
    // at `lastStage` without a failure; `ownRecord` asks for the own record first, as the log-in does.
    void RunOnDemoRules(CTestPeer& peer, int lastStage, uint64_t ms, uint8_t enterRoom = 0, bool ownRecord = false)
    {
        std::string error;
        ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
        EXPECT_TRUE(RunRootRoom(peer, ms, m_hooks, enterRoom, ownRecord));
        EXPECT_EQ(RootRoomRun().failures, std::vector<std::string>{});
        EXPECT_EQ(RootRoomRun().stage, lastStage);
    }
};

} // namespace testsupport
