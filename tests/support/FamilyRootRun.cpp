#include "support/FamilyRootRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "support/RootRoomRun.h"
#include "support/net/TestPeer.h"
#include "system/StateMgrAccess.h"

namespace testsupport {

namespace family_root_run {

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    FamilyRootBoxes().push_back(text);
}

void FillOwnRecord()
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
    std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
    own.m_familyId = 7;
    own.m_familyRole = 255;
    own.m_familyByte = 1;
    own.m_mCoins = FamilyRootRoute().mCoins;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->AddOrUpdatePlayer(own, true, true);
}

} // namespace family_root_run
using namespace family_root_run;

SFamilyRootRoute& FamilyRootRoute()
{
    static SFamilyRootRoute route;
    return route;
}

std::vector<std::string>& FamilyRootBoxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

// The length is a little-endian 16-bit 8: four characters of two GBK bytes each.
std::vector<uint8_t> FamilyNameBytes()
{
    return {8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7};
}

void ExpectCentreThenRoomEntry(CTestPeer& peer)
{
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    for (uint16_t id : {7539, 7535, 7537, 7545, 7549, 7547})
        peer.ExpectId(id);
    // Family 7 as a little-endian 32-bit number, the same id that the own record carries.
    const uint8_t seven[] = {7, 0, 0, 0};
    peer.Expect(CMsg(7541, seven, sizeof seven));
    const uint8_t admitted[] = {0, 0, 0, 0};
    peer.Send(CMsg(7542, admitted, sizeof admitted));
    peer.Expect(CMsg(7587, seven, sizeof seven));
}

void IgnoreHeartbeat(CTestPeer& peer)
{
    SPeerRule quiet;
    quiet.id = 2100;
    quiet.ignore = true;
    peer.AddRule(quiet);
}

// With the default route, driver 1 moves to state 16 at stage 2, driver 16 moves to 23 at stage 3,
// and the next driver step at stage 3 ends the run.
void CFamilyRootDriver::MainStep()
{
    if (!RootRoomGuard())
        return;
    SRootRoomRun& run = RootRoomRun();
    if (m_number == 1) {
        if (Connected()) {
            FillOwnRecord();
            run.stage = 2;
            ChangeStateTo(FamilyRootRoute().entry);
        }
        return;
    }
    if (run.stage == 2) {
        run.stage = 3;
        ChangeStateTo(FamilyRootRoute().target);
    } else if (run.stage == 3) {
        CStateMgr* mgr = CStateMgr::Get();
        FamilyRootRoute().hallPage = mgr ? mgr->GetHallPage() : -1;
        if (FamilyRootRoute().atEnd)
            FamilyRootRoute().atEnd();
        RootRoomDone(4);
    }
}

void CFamilyCentreEntering::MainStep()
{
    CStateFamilyCenter::Update();
    // The first frame counts to 1 and returns, the second reaches 2 and enters. m_entered keeps
    // later frames from entering again.
    if (!RootRoomGuard() || m_entered || ++m_frames < 2)
        return;
    m_entered = true;
    if (CFamilyData* family = CFamilyData::Get()) {
        family->m_myFamily.m_familyId = 7;
        std::snprintf(family->m_myFamily.m_name, sizeof(family->m_myFamily.m_name), "%s", "星光舞社");
    }
    OnEnterFromMyFamily(0, nullptr, 0);
}

CFamilyRootTest::CFamilyRootTest() : CStarterRootTest(&KeepBox) {}

void CFamilyRootTest::SetUp()
{
    // The boxes outlive a single test, so they are emptied here, after the base set-up, along with
    // any that it raised.
    CStarterRootTest::SetUp();
    FamilyRootBoxes().clear();
}

void CFamilyRootTest::RunFamilyRoot(CTestPeer& peer, SFamilyRootRoute route)
{
    FamilyRootRoute() = std::move(route);
    for (int number : std::set<int>{1, FamilyRootRoute().entry, 16})
        CStateFactory::Register(number, [number] { return static_cast<IState*>(new CFamilyRootDriver(number)); });
    EXPECT_TRUE(RunRootRoom(peer, 60000, m_hooks));
    EXPECT_EQ(RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(FamilyRootBoxes(), std::vector<std::string>{});
    EXPECT_EQ(RootRoomRun().stage, 4);
}

} // namespace testsupport
