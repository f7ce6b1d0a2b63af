// The system root makes the player information manager and its neighbours, and the message
// router reaches the manager through the consumer slots it fills.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialog/chat/ChatSysMgr.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "support/PlayerMsgWriter.h"
#include "support/TempCwd.h"
#include "system/SysRoot.h"

TEST(PlayerWiring, SystemRootMakesTheManagerAndTheRouterReachesIt)
{
    CTempCwd cwd;
    // The null graphics backend and the dummy video driver let the managers be made without a
    // window or a display, so both are chosen before CSysRoot exists.
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::EventPump::Get().Reset();
    {
        CSysRoot root;
        root.CreateManagers();
        ASSERT_NE(CPlayerInfoMgr::Get(), nullptr);
        EXPECT_NE(CSuperStarData::Get(), nullptr);
        EXPECT_NE(CChatSysMgr::Get(), nullptr);
        EXPECT_NE(CFamilyData::Get(), nullptr);
        {
            // The inner block ends the state manager before DestroyManagers runs, so the router
            // never outlives the managers it calls.
            CStateMgr states;
            SUserInfoSpec own;
            own.name = "Me";
            own.ownId = 5;
            CMsg info = MakeUserInfo(own);
            states.OnNetMsg(&info);
            // Sent second, because it refers by name to the record that the user info message has
            // just stored; the 3 is the slot count read back below.
            CMsg extra = MakePlayerExtraAck(0, "Me", 3, {});
            states.OnNetMsg(&extra);
        }
        ASSERT_NE(CPlayerInfoMgr::Get()->GetOwnInfo(), nullptr);
        EXPECT_STREQ(CPlayerInfoMgr::Get()->GetOwnInfo()->m_name, "Me");
        int32_t slots = 0;
        EXPECT_TRUE(CPlayerInfoMgr::Get()->GetHonourSlotCount("Me", slots));
        EXPECT_EQ(slots, 3);
        root.DestroyManagers();
        EXPECT_EQ(CPlayerInfoMgr::Get(), nullptr);
        EXPECT_EQ(CSuperStarData::Get(), nullptr);
        // The slots must be empty again, or a later message would be routed into a destroyed
        // manager.
        EXPECT_FALSE(GetStateServices().consumers.playerInfo);
        EXPECT_FALSE(GetStateServices().consumers.playerExtraAck);
    }
    // The backend choice and the event pump are process-wide, so both are put back for the tests
    // that follow.
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::EventPump::Get().Reset();
}
