/*
 * Checks that the instance manager hands back the three objects it was built with, and that its
 * lifetime sets and clears two globals: its own Get() and the timer the network library reads.
 */
#include <gtest/gtest.h>

#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"

TEST(InstanceMgr, HoldsItsObjectsAndGivesTheProtectedIdList)
{
    plat::clock::FakeTimeSource source(0);
    INormalTimer* timer = CreateNormalTimer(&source);
    ILocalTime* clock = CreateLocalTime(&source);
    auto* net = new CFakeNetHandler;
    {
        // The inner scope destroys the manager before the last two checks, which need that; the
        // three objects are not used afterwards.
        CInstanceMgr mgr(timer, clock, net);
        EXPECT_EQ(CInstanceMgr::Get(), &mgr);
        EXPECT_EQ(mgr.GetNormalTimer(), timer);
        EXPECT_EQ(mgr.GetLocalTime(), clock);
        EXPECT_EQ(mgr.GetNetHandler(), net);
        EXPECT_EQ(GetNormalTime(), timer) << "the network library gets the game timer";
        EXPECT_EQ(GetEncMsgIds(), (std::vector<uint16_t>{1000, 1002, 1009, 1004, 10001, 2041, 2039, 2066, 1011, 1013,
                                                         1015, 1006}));
    }
    EXPECT_EQ(CInstanceMgr::Get(), nullptr);
    EXPECT_EQ(GetNormalTime(), nullptr);
}
