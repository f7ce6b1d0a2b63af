#pragma once
// What the whole-client tests of the family screens share, on top of the root room run (its
// stage, failures, time limit and peer): the own record they log in with (the head of 星光舞社,
// family 7), the stand-ins for the log-in and for the screens around the family's, the real
// centre that enters the own family's room, and the peer's part of the way into that room.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/family/StateFamilyCenter.h"
#include "support/RootRoomRun.h"
#include "support/StarterRootTest.h"

class CTestPeer;

namespace testsupport {

// The way of a family run: the log-in's stand-in connects, fills the own record and changes to
// `entry` (stage 2); the entry's stand-in changes to `target` (stage 3); when a stand-in comes
// back at stage 3, the hall's arrival page is noted, `atEnd` runs and the run ends at stage 4.
struct SFamilyRootRoute {
    int entry = 16;
    int target = 23;
    int32_t mCoins = 0;
    std::function<void()> atEnd;
    int hallPage = -1; // noted at the end
};
SFamilyRootRoute& FamilyRootRoute();
// The texts of the message boxes of the run.
std::vector<std::string>& FamilyRootBoxes();

// "星光舞社" as the client sends it: its length, then its GBK bytes.
std::vector<uint8_t> FamilyNameBytes();
// The peer accepts the client and expects the centre's requests on its way from the hall, the
// room's entry (7541 {7}), admits it (7542) and expects the room's looks request (7587 {7}).
void ExpectCentreThenRoomEntry(CTestPeer& peer);
// The peer drops the client's heartbeats (2100).
void IgnoreHeartbeat(CTestPeer& peer);

class CFamilyRootDriver : public CRootRoomDriver {
public:
    explicit CFamilyRootDriver(int number) : m_number(number) {}
    void MainStep() override;

private:
    int m_number;
};

// The real centre: on its second frame the own family is known and its room entered.
class CFamilyCentreEntering : public CStateFamilyCenter {
public:
    void MainStep() override;

private:
    int m_frames = 0;
    bool m_entered = false;
};

// Base of the family runs: message boxes are kept, the route's stand-ins registered by the run.
class CFamilyRootTest : public CStarterRootTest {
protected:
    CFamilyRootTest();
    void SetUp() override;
    // Runs the client against the peer along the route, for one minute at most: it is to end
    // at stage 4 with no failure and no message box.
    void RunFamilyRoot(CTestPeer& peer, SFamilyRootRoute route);
};

} // namespace testsupport
