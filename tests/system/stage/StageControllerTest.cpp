/*
 * Drives the controllers of several scenes and checks which effects they show, where and when.
 * Each test makes a scene and casts its controller to the expected class; a failed cast ends the
 * test before the pointer is used. Scene updates on the fake clock move the timed controllers on,
 * while the house floor is switched by direct SetFloor calls.
 */
#include "StageFixture.h"
#include "StageTestUtil.h"
#include "system/stage/MapObject.h"

using namespace stagetest;
using plat::math::Vector3;

TEST_F(StageTest, Scene3RowsAppearEveryTwoSecondsAndSway)
{
    writer.AddScene(3);
    Start();
    auto s = Make(3);
    auto* c = dynamic_cast<CMapObjStageLights*>(s->GetController());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetRowCount(), 1u);
    // Run steps by 10 ms, so 1990 ms stops one update short of the two-second mark.
    Run(*s, 1990);
    EXPECT_EQ(c->GetRowCount(), 1u);
    Run(*s, 10);
    EXPECT_EQ(c->GetRowCount(), 2u);
    EXPECT_EQ(c->GetRowEffect(0).GetEffectId(), 4);
    // The count runs one ahead of the rows shown: at 2 there is one row of six effects, so index 5
    // is filled and 6 is still -1. At 4 the third row ends at index 17.
    EXPECT_EQ(c->GetRowEffect(3).GetEffectId(), 3);
    EXPECT_NEAR(c->GetRowEffect(5).GetPosition().x, 219.917f, 1e-3f);
    EXPECT_EQ(c->GetRowEffect(6).GetEffectId(), -1);
    Run(*s, 4000);
    EXPECT_EQ(c->GetRowCount(), 4u);
    EXPECT_EQ(c->GetRowEffect(17).GetEffectId(), 3);
    Run(*s, 4000);
    EXPECT_EQ(c->GetRowCount(), 4u) << "three rows at most";
    // The sway stays within one step of +-10 degrees and moves 0.5 per 50 ms.
    float lo = 0, hi = 0;
    // 200 steps of half a degree make 100 degrees of travel. A full swing from -10.5 to 10.5 and
    // back takes 42, so both ends are met whatever the starting angle.
    for (int i = 0; i < 200; ++i) {
        Run(*s, 50, 50);
        lo = std::min(lo, c->GetAngle());
        hi = std::max(hi, c->GetAngle());
        EXPECT_FLOAT_EQ(c->GetRowEffect(0).GetRotation().z, c->GetAngle());
    }
    // The limit is overshot by one step before the angle turns: 10 + 0.5.
    EXPECT_NEAR(hi, 10.5f, 1e-3f);
    EXPECT_NEAR(lo, -10.5f, 1e-3f);
}

TEST_F(StageTest, Scenes5And24StartTheirThreeEffectsTwoSecondsApart)
{
    for (int32_t n : {5, 24})
        writer.AddScene(n);
    Start();
    for (int32_t n : {5, 24}) {
        auto s = Make(n);
        auto* c = dynamic_cast<CMapObjTriple*>(s->GetController());
        ASSERT_NE(c, nullptr) << n;
        Run(*s, 1990);
        EXPECT_EQ(c->GetEffect(0).GetEffectId(), -1);
        Run(*s, 10);
        EXPECT_EQ(c->GetEffect(0).GetEffectId(), 9);
        EXPECT_EQ(c->GetEffect(1).GetEffectId(), -1);
        Run(*s, 2000);
        EXPECT_EQ(c->GetEffect(1).GetEffectId(), 10);
        Run(*s, 2000);
        EXPECT_EQ(c->GetEffect(2).GetEffectId(), 11);
        EXPECT_NEAR(c->GetEffect(2).GetPosition().z, 850.0f, 1e-3f);
        Run(*s, 20);
        EXPECT_EQ(c->GetStepCount(), 0u) << "a new round only re-places";
    }
}

TEST_F(StageTest, HouseFloorItemInTheTwoPartStyleShowsTwice)
{
    writer.AddScene(39);
    Start();
    // State and room values are set before Make, because the effects are checked without any
    // update in between.
    g_state = 6;
    room->houseValueA = 400203;
    room->houseByteB = 3;
    auto s = Make(39);
    auto* floor = dynamic_cast<CMapObjHouseFloor*>(s->GetController());
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetEffect(0).GetEffectId(), 119);
    EXPECT_EQ(floor->GetEffect(1).GetEffectId(), 119);
    EXPECT_FLOAT_EQ(floor->GetEffect(0).GetPosition().x, -70.0f);
    EXPECT_FLOAT_EQ(floor->GetEffect(1).GetPosition().x, 70.0f);
    EXPECT_FLOAT_EQ(floor->GetEffect(1).GetScale().x, 25.0f);

    room->houseByteB = 1;
    // Both slots were showing, so this call also has to empty slot 1.
    floor->SetFloor(400201);
    EXPECT_EQ(floor->GetEffect(0).GetEffectId(), 118);
    EXPECT_EQ(floor->GetEffect(1).GetEffectId(), -1) << "one effect outside the two-part style";
    floor->SetFloor(400206);
    EXPECT_EQ(floor->GetEffect(0).GetEffectId(), 118) << "an unknown item changes nothing";
    g_state = 15;
    floor->SetFloor(4);
    EXPECT_EQ(floor->GetEffect(0).GetEffectId(), 9) << "elsewhere the value is index and style";
}

TEST_F(StageTest, PlanesFollowTheirFramesAndMissingHierarchiesStayUnplaced)
{
    writer.AddScene(15);
    Start();
    auto s = Make(15);
    auto* planes = dynamic_cast<CMapObjPlanes*>(s->GetController());
    ASSERT_NE(planes, nullptr);
    for (uint32_t k = 0; k < 4; ++k)
        EXPECT_TRUE(planes->HasFrame(k)) << k;
    EXPECT_EQ(planes->GetPlaneEffect(0).GetEffectId(), 34);
    // The world placement of the root and the objects is worked out first, so that the scene
    // update finds it when it places the planes.
    s->GetSceneRoot()->UpdateWorld(1);
    for (uint32_t i = 0; i < s->GetObjectCount(); ++i)
        s->GetObjectNode(i)->Update();
    s->Update();
    EXPECT_FLOAT_EQ(planes->GetPlaneEffect(0).GetScale().x, 20.0f);
    // Dropped before the archive closes, so that nothing this scene holds can serve the second
    // scene 15.
    s.reset();

    // Without the archive's hierarchies the planes are never placed.
    CArcFile::StopArc();
    auto bare = Make(15);
    auto* none = dynamic_cast<CMapObjPlanes*>(bare->GetController());
    ASSERT_NE(none, nullptr);
    bare->Update();
    EXPECT_FALSE(none->HasFrame(0));
    // An unplaced effect keeps its scale of 1, where a placed one has 20.
    EXPECT_FLOAT_EQ(none->GetPlaneEffect(0).GetScale().x, 1.0f);
}
