// The family data in the system root over the starter set: the goods file beside the archives
// loads its six sections, the router reaches the family data through the entry the root fills,
// and the results screens read the owned goods through theirs; destruction clears both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "data/player/FamilyData.h"
#include "dialog/results/StatisticOwner.h"
#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "support/TempCwd.h"
#include "support/starter/StarterData.h"
#include "system/SysRoot.h"

TEST(FamilyRoot, TheRootLoadsTheStarterGoodsAndWiresTheFamilyData)
{
    CTempCwd cwd;
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::EventPump::Get().Reset();
    {
        CSysRoot root;
        root.CreateManagers();
        CFamilyData* family = CFamilyData::Get();
        ASSERT_NE(family, nullptr);
        std::vector<size_t> sizes;
        for (const auto& section : family->m_goods)
            sizes.push_back(section.size());
        EXPECT_EQ(sizes, (std::vector<size_t>{4, 4, 2, 2, 2, 11}));
        {
            CStateMgr states;
            CMsg members(7550);
            members.Write(int32_t(0)).Write(int32_t(1)).WriteString("Ann").Write(int32_t(3)).Write(int32_t(0));
            members.Write(uint8_t(0)).Write(uint8_t(255)).WriteString("").Write(uint8_t(0));
            states.OnNetMsg(&members);
        }
        ASSERT_EQ(family->m_myFamily.m_members.size(), 1u);
        EXPECT_STREQ(family->m_myFamily.m_members[0].m_name, "Ann");
        family->m_ownedGoods = {602, 611};
        ASSERT_TRUE(StatisticLinks().familyEffects);
        EXPECT_EQ(StatisticLinks().familyEffects(), (std::vector<int>{602, 611}));
        root.DestroyManagers();
        EXPECT_EQ(CFamilyData::Get(), nullptr);
        EXPECT_FALSE(GetStateServices().consumers.familyData);
        EXPECT_FALSE(StatisticLinks().familyEffects);
    }
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::EventPump::Get().Reset();
}
