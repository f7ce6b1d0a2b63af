#pragma once
// The agency's tests over the real system root share this: the running client on the starter
// set, connected to the demo server's rules over TLS, goes to the agency screen (27) as soon as
// it is connected; each test brings its own screen (a CStateSuperStar with a person at the mouse)
// and, when it leaves for the hall, its own hall (16). Message boxes are kept for the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyDialogs.h"
#include "state/superstar/StateSuperStar.h"
#include "support/DemoRulesPeer.h"
#include "support/RootRoomRun.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"

namespace staragencyroot {

inline std::vector<std::string>& Boxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

inline void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    Boxes().push_back(text);
}

inline std::string LabelText(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(lobbyui::Find(name));
    return label ? label->GetText() : std::string("(none)");
}

inline bool Enabled(const char* name)
{
    return lobbyui::Find(name) && !lobbyui::Find(name)->IsDisabled();
}

// Stands in for the way there: once connected, the agency screen.
class CToAgency : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard() || m_asked)
            return;
        m_asked = true;
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeState(CStateSuperStar::kStateId);
    }

private:
    bool m_asked = false;
};

class CAgencyRootTest : public testsupport::CStarterRootTest {
protected:
    CAgencyRootTest() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        Boxes().clear();
        ResetAgencyDlgMakers();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CToAgency); });
    }
    template <class TScreen>
    static void UseScreen()
    {
        CStateFactory::Register(CStateSuperStar::kStateId, [] { return static_cast<IState*>(new TScreen); });
    }
    template <class THall>
    static void UseHall()
    {
        CStateFactory::Register(16, [] { return static_cast<IState*>(new THall); });
    }
    // Runs the client against the demo rules for `ms` at most: it must end by itself, at
    // `lastStage`, without a failed step and without a message box.
    void RunOverDemoRules(CTestPeer& peer, int lastStage, uint64_t ms = 120000)
    {
        testsupport::CPeerLog log;
        ASSERT_TRUE(testsupport::LoadDemoRules(peer, log));
        EXPECT_TRUE(testsupport::RunRootRoom(peer, ms, m_hooks, 0, true));
        EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
        EXPECT_EQ(testsupport::RootRoomRun().stage, lastStage);
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
    }
};

} // namespace staragencyroot
