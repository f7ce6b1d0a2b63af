// The room actor's companions on the fake clock with seeded rand: a new pet's spot, following
// 1 % of the gap per frame, the spirit kinds, and the wander step's radius and height bands.
#include <gtest/gtest.h>

#include <cmath>

#include "RoomAvatarFixture.h"

using plat::math::Vector3;
using room_avatar_test::RoomAvatarTest;

namespace {

TEST_F(RoomAvatarTest, NewPetStandsBehindItsOwnerWhenThatIsWalkable) {
    CPetInfo pet;
    pet.m_kind = 1000120; // a kind without clips
    const struct {
        Vector3 owner;
        Vector3 spot;
    } cases[] = {
        {{0, 0, 0}, {0, 0, -20}},
        {{0, 0, -280}, {0, 0, -280}}, // z - 20 lies beyond the map
    };
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor();
        a->SetPosition(c.owner);
        a->SetPet(&pet);
        EXPECT_FLOAT_EQ(a->m_pet.pos.z, c.spot.z);
        EXPECT_EQ(a->m_pet.placementArmed, 1);
        EXPECT_EQ(a->m_pet.placementAllowed, 1);
        EXPECT_EQ(record.m_pCurrentPet, &pet);
    }
    record.m_pCurrentPet = nullptr;
}

TEST_F(RoomAvatarTest, APlacedOwnerTakesPetAndBabyTwentyBehindEvenOffTheFloor) {
    CPetInfo pet;
    pet.m_kind = 1000120;
    CRoomAvatar* a = Actor();
    a->SetPosition(Vector3(0, 0, 0));
    a->SetPet(&pet);
    a->m_pet.placementArmed = 0; // placed by an update
    a->m_baby.placementAllowed = 0;
    // z - 20 lies beyond the map: a new pet would stay on its owner, a moved one does not.
    a->SetPosition(Vector3(10, 1, -280));
    for (const CRoomAvatar::SCompanion* c : {&a->m_pet, &a->m_baby}) {
        EXPECT_FLOAT_EQ(c->pos.x, 10.0f);
        EXPECT_FLOAT_EQ(c->pos.y, 1.0f);
        EXPECT_FLOAT_EQ(c->pos.z, -300.0f);
        EXPECT_EQ(c->placementArmed, 1);
        EXPECT_EQ(c->placementAllowed, 1);
    }
    EXPECT_FLOAT_EQ(a->m_vPos.z, -280.0f);
    record.m_pCurrentPet = nullptr;
}

TEST_F(RoomAvatarTest, AFollowingCompanionClosesOnePercentOfTheGap) {
    CRoomAvatar* a = Actor();
    a->m_pet.following = 1;
    a->m_pet.pos = Vector3(0, 0, 0);
    a->FollowCompanion(CRoomAvatar::kPet, Vector3(0, 0, 100));
    EXPECT_FLOAT_EQ(a->m_pet.pos.z, 1.0f);
    EXPECT_FLOAT_EQ(a->m_fPetHeading, 3.14159265f) << "target ahead in +z";
    for (int i = 0; i < 1000; ++i)
        a->FollowCompanion(CRoomAvatar::kPet, Vector3(0, 0, 100));
    const float left = 100.0f - a->m_pet.pos.z;
    EXPECT_LT(left, 5.0f);
    EXPECT_GT(left, 4.0f) << "no move once within 5 units";
    // Unwalkable floor: a standing owner's companion stops following.
    a->m_pet.pos = Vector3(45, 0, 0);
    a->FollowCompanion(CRoomAvatar::kPet, Vector3(150, 0, 0)); // 46.05 is walkable
    a->m_pet.pos = Vector3(51.5f, 0, 0);
    a->FollowCompanion(CRoomAvatar::kPet, Vector3(150, 0, 0)); // 52.485 lies in the wall
    EXPECT_FLOAT_EQ(a->m_pet.pos.x, 51.5f);
    EXPECT_EQ(a->m_pet.following, 0);
    EXPECT_EQ(a->m_pet.idleMark, 1);
}

TEST_F(RoomAvatarTest, WalkingArmsEveryCompanion) {
    CRoomAvatar* a = Actor();
    a->StartWalk(2);
    for (const CRoomAvatar::SCompanion* c : {&a->m_pet, &a->m_baby, &a->m_spirit}) {
        EXPECT_EQ(c->following, 1);
        EXPECT_EQ(c->arrival, 1);
        EXPECT_EQ(c->placementWanted, 1);
        EXPECT_EQ(c->idleMark, 0);
    }
}

TEST_F(RoomAvatarTest, SpiritKinds) {
    const struct {
        uint8_t kind;
        int32_t effect, aura;
    } cases[] = {{0, 210, -1}, {5, 215, -1}, {11, 221, -1}, {12, -1, 224}, {13, -1, 225}, {14, -1, -1}, {255, -1, -1}};
    for (const auto& c : cases) {
        record.m_angelKind = c.kind;
        CRoomAvatar* a = Actor();
        EXPECT_EQ(a->m_slots[10].GetEffectId(), c.effect) << int(c.kind);
        EXPECT_EQ(a->m_slots[11].GetEffectId(), c.aura) << int(c.kind);
        EXPECT_FLOAT_EQ(a->m_spirit.pos.y, 10.0f);
    }
    record.m_angelKind = 255;
}

TEST_F(RoomAvatarTest, WanderKeepsTheOrbitInItsBandsAndNeverGoesNaN) {
    record.m_angelKind = 3;
    CRoomAvatar* a = Actor();
    record.m_angelKind = 255;
    a->m_spirit.pos = a->m_vPos; // on its owner: no radius, no angle
    a->m_dwModeTime = time->now;
    time->now += 500;
    const float angle = a->StepSpiritWander(1);
    EXPECT_TRUE(std::isfinite(angle));
    for (int i = 0; i < 500; ++i) {
        time->now += 20000; // long steps push the orbit far out of its bands
        a->StepSpiritWander(i & 1 ? 1 : -1);
        const Vector3& s = a->m_spirit.pos;
        const float r = std::sqrt(s.x * s.x + s.z * s.z);
        ASSERT_TRUE(std::isfinite(r) && std::isfinite(s.y)) << i;
        EXPECT_GE(r, 5.0f - 1e-3f) << i;
        EXPECT_LE(r, 25.0f + 1e-3f) << i;
        EXPECT_GE(s.y, 30.0f - 1e-3f) << i;
        EXPECT_LE(s.y, 70.0f + 1e-3f) << i;
    }
}

TEST_F(RoomAvatarTest, StandingSpiritDrawsModesAndWanders) {
    record.m_angelKind = 4;
    CRoomAvatar* a = Actor();
    record.m_angelKind = 255;
    int wandered = 0;
    for (int i = 0; i < 200; ++i) {
        time->now += 100;
        const Vector3 before = a->m_spirit.pos;
        a->Update();
        wandered += before.x != a->m_spirit.pos.x;
        ASSERT_TRUE(a->m_nSpiritMode == 0 || (a->m_nSpiritMode >= 2 && a->m_nSpiritMode <= 4));
    }
    EXPECT_GT(wandered, 0);
}

} // namespace

namespace {

TEST_F(RoomAvatarTest, PetCommandsByKind) {
    CPetInfo pet;
    record.m_pCurrentPet = &pet;
    const struct {
        int32_t kind;
        const char* text;
        bool busy, action;
    } cases[] = {
        {1000100, "\xb1\xa7", true, false},        // the hug word: command 0 for ordinary pets
        {1000100, "WALK", true, false},            // compared without case
        {1000100, "OTL", false, false},            // code 16: ordinary pets have no clip for it
        {1000100, "\xb8\xdf\xd0\xcb", false, false}, // a word without a code
        {1000100, "nothing", false, false},
        {1000120, "\xb1\xa7", false, false},       // kinds 1000120 and 1000121 do nothing
        {1000138, "run", true, true},
        {1000125, "\xb1\xa7", true, true},         // the newer kinds act with their owner
        {1000125, "walk", false, false},           // not one of their words
    };
    for (const auto& c : cases) {
        pet.m_kind = c.kind;
        CRoomAvatar* a = Actor();
        a->PetChatCommand(c.text);
        EXPECT_EQ(a->m_pet.busy != 0, c.busy) << c.kind << " " << c.text;
        EXPECT_EQ(a->m_bActionRunning != 0, c.action) << c.kind << " " << c.text;
    }
    pet.m_kind = 1000100;
    CRoomAvatar* a = Actor();
    a->PetChatCommand("\xb1\xa7");
    a->m_pet.following = 1;
    a->PetChatCommand("run");
    EXPECT_EQ(a->m_pet.following, 1) << "the second word is ignored while the pet is busy";
    record.m_pCurrentPet = nullptr;
}

TEST_F(RoomAvatarTest, ACustomerTypeWithoutModelLeavesNone) {
    CRoomAvatar* a = Actor();
    a->CreateCustomerModel(12345); // no customer file in the fixture
    EXPECT_EQ(a->GetCustomerModel(), nullptr);
}

} // namespace
