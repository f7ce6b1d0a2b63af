// The system root fills the song screen's chat hooks together with the chat manager and
// empties them when the managers go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "state/gameplay/screen/GameplayScreenRefs.h"
#include "support/TempCwd.h"
#include "system/SysRoot.h"

namespace gameplaychatwiring {

TEST(GameplayChatWiring, SystemRootFillsTheChatHooks)
{
    CTempCwd cwd;
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::EventPump::Get().Reset();
    {
        CSysRoot root;
        root.CreateManagers();
        EXPECT_TRUE(gameplay::ScreenHooks().chatEnter);
        EXPECT_TRUE(gameplay::ScreenHooks().chatNamePicked);
        root.DestroyManagers();
        EXPECT_FALSE(gameplay::ScreenHooks().chatEnter);
        EXPECT_FALSE(gameplay::ScreenHooks().chatNamePicked);
    }
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::EventPump::Get().Reset();
}

} // namespace gameplaychatwiring
