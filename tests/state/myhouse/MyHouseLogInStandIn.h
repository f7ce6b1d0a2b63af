#pragma once
// Stands in for the log-in in the own house's root tests: connects, keeps the own record
// ("walker") and enters the real house (stage 2).
#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/RootRoomRun.h"
#include "system/StateMgrAccess.h"

namespace myhousetest {

constexpr const char* kRootOwnName = "walker";

class CMyHouseLogInStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard() || !Connected())
            return;
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", kRootOwnName);
        own.m_familyEmblem = -1;
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            players->AddOrUpdatePlayer(own, true, true);
        testsupport::RootRoomRun().stage = 2;
        ChangeStateTo(CStateMyHouse::kStateId);
    }
};

} // namespace myhousetest
