#pragma once
// What the own house's root tests share: the stand-in for the log-in (it connects, keeps the own
// record "walker" and enters the real house, stage 2) and the peer's first steps.
#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/RootRoomRun.h"
#include "support/net/TestPeer.h"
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

// The peer takes the connection and the house's entry requests, and drops the client's 2100s.
inline void ExpectHouseEntry(CTestPeer& peer)
{
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {17008, 6000, 2000, 7017, 13041})
        peer.ExpectId(id);
    SPeerRule quiet;
    quiet.id = 2100;
    quiet.ignore = true;
    peer.AddRule(quiet);
}

} // namespace myhousetest
