// The room actor on the avatar fixture's skeleton, a motion library with the standing and
// walking categories it asks for, walk maps with a wall, a fake local clock and seeded rand.
#include <gtest/gtest.h>

#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "RoomAvatarFixture.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"

using plat::math::Vector3;
using room_avatar_test::RoomAvatarTest;

namespace {

// The distances are per 50 ms step, so 3 units means 60 a second and 5 means 100. Costume 1 or 5
// alone gives the faster step; costume 0 worn beside costume 1, or form 2, brings it back to 3.
TEST_F(RoomAvatarTest, WalkStepOf50msMovesByTheSpeed) {
    const struct {
        std::initializer_list<int> costumes;
        uint8_t form;
        float moved;
    } cases[] = {
        {{}, 255, 3.0f}, {{1}, 255, 5.0f}, {{5}, 255, 5.0f}, {{1, 0}, 255, 3.0f}, {{1}, 2, 3.0f},
    };
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor(c.costumes, c.form);
        a->SetPosition(Vector3(0, 0, 0));
        a->StartWalk(3);
        Step(a, 50);
        EXPECT_FLOAT_EQ(a->m_vPos.x, c.moved);
        EXPECT_EQ(a->m_fHeading, 270.0f);
    }
}

// Directions 0 and 2 walk along +z and -z, 1 and 3 along -x and +x, and the heading has to match
// the axis. No position is set here, so the expected values also rely on a new actor standing at x
// 0, z 0.
TEST_F(RoomAvatarTest, DirectionsMoveAlongTheirAxesAndSetTheHeading) {
    const struct {
        int32_t dir;
        Vector3 to;
        float heading;
    } cases[] = {{0, {0, 0, 3}, 180}, {1, {-3, 0, 0}, 90}, {2, {0, 0, -3}, 0}, {3, {3, 0, 0}, 270}};
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor();
        a->StartWalk(c.dir);
        Step(a, 50);
        EXPECT_FLOAT_EQ(a->m_vPos.x, c.to.x) << c.dir;
        EXPECT_FLOAT_EQ(a->m_vPos.z, c.to.z) << c.dir;
        EXPECT_EQ(a->m_fHeading, c.heading) << c.dir;
    }
    CRoomAvatar* a = Actor();
    a->SetFacing(1);
    a->SetFacing(7);
    EXPECT_EQ(a->m_fHeading, 90.0f) << "other values leave the heading";
}

// A refused step leaves the position alone but not the walking state, so turning round is enough
// to get away: the second walk sets off from exactly 50 and reaches 47.
TEST_F(RoomAvatarTest, AWallKeepsTheActorWalkingInPlace) {
    CRoomAvatar* a = Actor();
    a->SetPosition(Vector3(50, 0, 0));
    a->StartWalk(3);
    Step(a, 50); // 53 lies in the wall
    EXPECT_FLOAT_EQ(a->m_vPos.x, 50.0f);
    EXPECT_TRUE(a->m_bWalking);
    a->StartWalk(1);
    Step(a, 50);
    EXPECT_FLOAT_EQ(a->m_vPos.x, 47.0f);
}

// Grid z runs against world z. For scene 52 the rows follow gx = x + 468 and gz = 540.7 - z, so x
// -423 gives 45, just inside, and -423.5 gives 44.5, just outside. Scene 38 refuses everything
// without a map, while scene 44 accepts a spot with none. Non-finite coordinates must be refused
// because converting them to an integer cell is undefined.
TEST_F(RoomAvatarTest, WalkableFloorByScene) {
    auto map52 = testsupport::WalkMapWithWall(testsupport::kScene52Map, 0, 0);
    const struct {
        uint8_t scene;
        const CBitArray* map;
        float x, z;
        bool walkable;
    } cases[] = {
        {38, map38.get(), 0, 0, true},
        {38, map38.get(), 55, 0, false},          // the wall
        {38, map38.get(), -348.3f, 0, true},      // gx 0
        {38, map38.get(), -349, 0, false},        // gx below 0
        {38, map38.get(), 0, 192.5f, false},      // gz below 0
        {38, nullptr, 0, 0, false},               // no map
        {44, nullptr, -257.4f, 0, true},          // shifted x 307
        {45, nullptr, 231.6f, 0, false},          // shifted x 796
        {44, nullptr, 0, 47.5f, false},           // shifted z 199.5
        {52, map52.get(), -423, 200, false},      // gz 340.7, below 360
        {52, map52.get(), -423, -100, true},      // gx 45, gz 640.7
        {52, map52.get(), -423.5f, -100, false},  // gx 44.5
        {7, map38.get(), 0, 0, false},            // no table row
        {38, map38.get(), std::numeric_limits<float>::quiet_NaN(), 0, false},
        {44, nullptr, std::numeric_limits<float>::infinity(), 0, false},
    };
    for (const auto& c : cases) {
        // Built directly instead of through Actor(), because the map and the scene change with
        // each row.
        CRoomAvatar a(&record, nullptr, c.map, c.scene);
        EXPECT_EQ(a.IsWalkable(c.x, 0, c.z), c.walkable) << int(c.scene) << " " << c.x << "," << c.z;
    }
}

// The second StartWalk comes 30 ms into the clip and may change only the direction; the same
// motion object has to remain the playing one.
TEST_F(RoomAvatarTest, TurningWhileWalkingKeepsTheClip) {
    CRoomAvatar* a = Actor();
    a->StartWalk(3);
    const CMotion* walk = Playing(a);
    ASSERT_NE(walk, nullptr);
    time->now += 30;
    a->StartWalk(0);
    EXPECT_EQ(a->m_nDirection, 0);
    EXPECT_EQ(Playing(a), walk);
    EXPECT_TRUE(a->GetModel()->GetSkeleton()->GetAnimController()->IsPlaying());
}

// The order of calls matters: the first Freeze is refused because an action is running, StartWalk
// clears that action, and only then does the same call take effect, ending the walk as it does so.
TEST_F(RoomAvatarTest, WalkEndsAnEmoteAndFreezeDuringAnEmoteDoesNothing) {
    CRoomAvatar* a = Actor();
    a->m_bActionRunning = 1;
    a->Freeze();
    EXPECT_EQ(a->IsFrozen(), 0);
    a->StartWalk(2);
    EXPECT_EQ(a->m_bActionRunning, 0);
    EXPECT_EQ(a->m_bWalking, 1);
    a->Freeze();
    EXPECT_EQ(a->IsFrozen(), 1);
    EXPECT_EQ(a->m_bWalking, 0);
}

// CheckWalkArrival takes only a position, yet its result depends on whose move was last recorded
// in these two sessions. Both therefore have to exist before a test calls it.
class RoomAvatarArrival : public RoomAvatarTest {
protected:
    void SetUp() override {
        RoomAvatarTest::SetUp();
        room = std::make_unique<CRoomSession>();
        house = std::make_unique<CCohabitRoomSession>();
    }
    void TearDown() override {
        // Taken down in the reverse of SetUp, so the sessions go while the base fixture is still
        // in place.
        house.reset();
        room.reset();
        RoomAvatarTest::TearDown();
    }
    // Sets both sessions to the same answer, since each is consulted in its own pass. Local means
    // seat 2 updated by seat 2 and resident 0 moved by resident 0; remote means seat 3 against 2
    // and resident 1 against 0.
    void SetLocal(bool local) {
        room->localSeat = 2;
        room->lastUpdatedSeat = local ? 2 : 3;
        house->ownResident = 0;
        house->movingResident = local ? 0 : 1;
    }
    std::unique_ptr<CRoomSession> room;
    std::unique_ptr<CCohabitRoomSession> house;
};

// Walking towards +x from 10, a stop at 5 is already behind. A remote actor is put back on it,
// while the local one ends its walk at 10 and is not pulled back.
TEST_F(RoomAvatarArrival, RemoteStopBehindSnapsLocalStopsWhereItIs) {
    for (bool local : {false, true}) {
        SetLocal(local);
        CRoomAvatar* a = Actor();
        a->SetPosition(Vector3(10, 0, 0));
        a->StartWalk(3);
        a->CheckWalkArrival(Vector3(5, 0, 0));
        EXPECT_EQ(a->m_bWalking, 0);
        EXPECT_FLOAT_EQ(a->m_vPos.x, local ? 10.0f : 5.0f) << local;
    }
}

// A step covers 3 units, so the first one stops short of 4 and leaves the stop pending. The second
// would reach 6, past the stop, and is cut to 4. The stop's z of 9 is ignored because the walk
// runs along x.
TEST_F(RoomAvatarArrival, StopAheadIsReachedByTheWalk) {
    SetLocal(true);
    CRoomAvatar* a = Actor({0});
    a->SetPosition(Vector3(0, 0, 0));
    a->StartWalk(3);
    a->CheckWalkArrival(Vector3(4, 0, 9));
    EXPECT_EQ(a->m_bStopPending, 1);
    Step(a, 50);
    EXPECT_FLOAT_EQ(a->m_vPos.x, 3.0f);
    EXPECT_TRUE(a->m_bWalking);
    Step(a, 50);
    EXPECT_FLOAT_EQ(a->m_vPos.x, 4.0f) << "the walking axis takes the stop's coordinate";
    EXPECT_FLOAT_EQ(a->m_vPos.z, 0.0f);
    EXPECT_EQ(a->m_bWalking, 0);
    EXPECT_EQ(a->m_bStopPending, 0);
    EXPECT_EQ(Playing(a), lib->GetMotion(45, 0, 0)) << "the costume-0 standing clip";
}

// A NaN stop must not end the walk, and a position with one infinite coordinate is dropped as a
// whole, which leaves x at the 1 set just before.
TEST_F(RoomAvatarArrival, NonFiniteStopsAndPositionsAreIgnored) {
    SetLocal(true);
    CRoomAvatar* a = Actor();
    a->StartWalk(3);
    a->CheckWalkArrival(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    EXPECT_EQ(a->m_bWalking, 1);
    a->SetPosition(Vector3(1, 2, 3));
    a->SetPosition(Vector3(std::numeric_limits<float>::infinity(), 0, 0));
    EXPECT_FLOAT_EQ(a->m_vPos.x, 1.0f);
}

// Both seats hold kNoSeat and so compare equal. A bare equality test would call this local and
// leave the actor at 10; the expected 5 requires an empty seat to be ruled out first.
TEST_F(RoomAvatarArrival, NoOwnSeatIsNeverLocal) {
    room->localSeat = kNoSeat;
    room->lastUpdatedSeat = kNoSeat;
    CRoomAvatar* a = Actor();
    a->SetPosition(Vector3(10, 0, 0));
    a->StartWalk(3);
    a->CheckWalkArrival(Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(a->m_vPos.x, 5.0f) << "both passes remote";
}

// The same costumes give different clips because each order ranks them differently: 8 with 3
// yields 48 when stopping along z but 105 along x, and 8 with 28 yields 48 in the first arrival
// pass but 52 in the second. Form 1 outranks costume 0 in the motion state order (17), not in the
// idle order (45). Costumes 1, 4, 5 and 7 have no standing clip here and fall back to 0.
TEST_F(RoomAvatarTest, StandingCategoryFollowsEachCallersOrder) {
    using O = CRoomAvatar;
    const struct {
        std::initializer_list<int> costumes;
        uint8_t form;
        CRoomAvatar::EStandingOrder order;
        uint32_t category;
    } cases[] = {
        {{}, 255, O::kMotionState, 0},
        {{8, 3}, 255, O::kStopAlongZ, 48},
        {{8, 3}, 255, O::kStopAlongX, 105},
        {{8, 28}, 255, O::kArrivalPass1, 48},
        {{8, 28}, 255, O::kArrivalPass2, 52},
        {{0, 9}, 255, O::kMotionState, 45},
        {{9, 13}, 255, O::kMotionState, 46},
        {{1, 4, 5, 7}, 255, O::kMotionState, 0},
        {{0}, 1, O::kMotionState, 17},
        {{0}, 1, O::kIdleOrder, 45},
        {{0}, 3, O::kArrivalPass1, 0},
    };
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor(c.costumes, c.form);
        EXPECT_EQ(a->StandingCategory(c.order), c.category) << c.order;
    }
}

// A valid form overrides costumes for both the clip and the lift: form 1 turns costumes 0 and 13
// into 29 with no lift. Form 77 gives the same row as 255, so an unknown form counts as none.
// Costume 9 beside 7 decides the clip, 47 instead of 56.
TEST_F(RoomAvatarTest, WalkingCategoryLiftsAndForms) {
    const struct {
        std::initializer_list<int> costumes;
        uint8_t form;
        uint32_t walking;
        float standingLift, walkingLift;
    } cases[] = {
        {{}, 255, 6, 0, 0},
        {{0}, 255, 44, 10, 10},
        {{13}, 255, 127, 30, 25},
        {{9, 7}, 255, 47, 4, 2},
        {{7}, 255, 56, 2, 0},
        {{2, 1}, 255, 106, 0, 0},
        {{0, 13}, 1, 29, 0, 0},
        {{0}, 77, 44, 10, 10}, // not a form
    };
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor(c.costumes, c.form);
        EXPECT_EQ(a->WalkingCategory(), c.walking);
        EXPECT_FLOAT_EQ(a->StandingLift(), c.standingLift);
        EXPECT_FLOAT_EQ(a->WalkingLift(), c.walkingLift);
    }
    // Costume 13 alone stands 30 units up, so the 0 here comes from the pairing.
    CRoomAvatar* paired = Actor({13});
    paired->SetPaired();
    EXPECT_FLOAT_EQ(paired->StandingLift(), 0.0f);
}

// The conflict is settled in UpdatePetMotion, so until its first call costume 0 still picks the
// walk, 44. Setting m_bCostume0Enabled again does not bring the costume back, so that flag alone
// does not decide Costume(0).
TEST_F(RoomAvatarTest, CostumeSevenTurnsCostumeZeroOffOnTheFirstUpdate) {
    CRoomAvatar* a = Actor({0, 7});
    EXPECT_EQ(a->WalkingCategory(), 44u);
    a->UpdatePetMotion();
    EXPECT_FALSE(a->Costume(0));
    EXPECT_EQ(a->WalkingCategory(), 56u);
    a->m_bCostume0Enabled = 1;
    EXPECT_FALSE(a->Costume(0)) << "for good";
}

TEST_F(RoomAvatarTest, MotionStateEndsActionsHoldsAndFreezes) {
    CRoomAvatar* a = Actor();
    CAnimController* controller = a->GetModel()->GetSkeleton()->GetAnimController();
    a->StartWalk(0);
    // The walk is only there to get a clip playing. With its flag cleared by hand, the clip stands
    // in for that of a running action.
    a->m_bWalking = 0;
    a->m_bActionRunning = 1;
    a->m_bItemLock = 1;
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_bActionRunning, 1) << "the clip still plays";
    controller->Stop();
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_bActionRunning, 0);
    EXPECT_EQ(a->m_bItemLock, 0);
    // The freeze, the disabled costume and the model hold need no further Stop(): one update
    // releases them.
    a->m_nFrozen = 1;
    a->m_bCostume0Enabled = 0;
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_nFrozen, 0);
    EXPECT_EQ(a->m_bCostume0Enabled, 1);
    a->m_bModelHold = 1;
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_bModelHold, 0);
}

// The fields are left, top, right, bottom, and the last two are exclusive: x 29 is inside and 30
// is not, so adjoining rectangles never both claim a point.
TEST_F(RoomAvatarTest, PickRectangleEdges) {
    CRoomAvatar::SRect r{10, 20, 30, 40};
    const struct {
        int32_t x, y;
        bool inside;
    } cases[] = {{10, 20, true}, {29, 39, true}, {30, 25, false}, {15, 40, false}, {9, 25, false}, {15, 19, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// Eye and target have separate limits on x and z. The result tells whether the scene has limits,
// not whether a point moved: scene 44 returns true with both points unchanged, scene 9 returns
// false and lets even 1000 through.
TEST_F(RoomAvatarTest, CameraLimitsByScene) {
    const struct {
        uint8_t scene;
        Vector3 eye, target;
        Vector3 eyeOut, targetOut;
        bool limited;
    } cases[] = {
        {38, {1000, 90, -1000}, {-1000, 70, -1000}, {265, 90, -432}, {-255, 70, -103}, true},
        {44, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true},
        {50, {-100, 0, -600}, {700, 0, 0}, {-6, 0, -502}, {659, 0, 0}, true},
        {9, {1000, 0, -1000}, {0, 0, 0}, {1000, 0, -1000}, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        Vector3 eye = c.eye, target = c.target;
        EXPECT_EQ(CRoomAvatar::ClampCamera(c.scene, &eye, &target), c.limited);
        EXPECT_FLOAT_EQ(eye.x, c.eyeOut.x) << int(c.scene);
        EXPECT_FLOAT_EQ(eye.z, c.eyeOut.z) << int(c.scene);
        EXPECT_FLOAT_EQ(target.x, c.targetOut.x) << int(c.scene);
        EXPECT_FLOAT_EQ(target.z, c.targetOut.z) << int(c.scene);
    }
}

// With no active camera the following camera is the manager's default one.
TEST_F(RoomAvatarTest, CameraFollowUsesTheDefaultCameraWhenNoneIsActive) {
    CCameraMgr cameras;
    ASSERT_EQ(cameras.GetCurrentCamera(), cameras.GetDefaultCamera());
    CRoomAvatar* a = Actor();
    a->m_bCameraFollow = 1;
    a->SetPosition(Vector3(10, 0, 30));
    a->Update();
    const Vector3 eye = cameras.GetDefaultCamera()->GetEyePosition();
    EXPECT_FLOAT_EQ(eye.x, 10.0f);
    // The eye takes the actor's x and stays 280 units behind on z, here at -250.
    EXPECT_FLOAT_EQ(eye.z, 30.0f - 280.0f);
    EXPECT_FLOAT_EQ(a->m_vCameraEye.z, eye.z);
}

// The name fills the record's whole array, so strlen gives the full size only if the actor's field
// has room for one more byte and is terminated there.
TEST_F(RoomAvatarTest, NameIsCopiedIntoItsFieldAndTheRecordsCostumesWithoutSix) {
    std::memset(record.m_name, 'n', sizeof record.m_name); // no terminator
    record.m_itemFlags[6] = 1;
    CRoomAvatar a(&record, nullptr, nullptr, 38);
    EXPECT_EQ(std::strlen(a.m_szName), sizeof record.m_name);
    EXPECT_EQ(a.m_byCostume[6], 0);
    EXPECT_EQ(a.m_vCameraEye.z, -240.0f);
}

} // namespace
