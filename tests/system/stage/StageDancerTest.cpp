// The stage dancers of scenes 17 and 18: where they stand and the three waves that start them.
#include <cmath>

#include "StageFixture.h"
#include "StageTestUtil.h"
#include "avatar/AvatarModel.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/SceneMgr.h"

using namespace stagetest;
using plat::math::Vector3;

namespace {

// A null dancer or a model without a skeleton counts as still, so the result of GetDancer can be
// passed in unchecked.
bool Dancing(const CAvatarModel* d)
{
    return d && d->GetSkeleton() && d->GetSkeleton()->GetAnimController()->IsPlaying();
}

// Which of the scene's dancers dance, as a string of 0 and 1.
std::string Dancers(const CStageScene& s, uint32_t count)
{
    std::string out;
    for (uint32_t i = 0; i < count; ++i)
        out += Dancing(s.GetDancer(i)) ? '1' : '0';
    return out;
}

// Compares a dancer's local placement with the expected one. The rotation is a quaternion, so the
// expected angle goes through SetRotation of a scratch node and the four components are compared.
// A failed ASSERT_NE leaves only this helper; the calling test goes on.
void ExpectPlace(const CAvatarModel* d, Vector3 p, float yDegrees)
{
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->localPosition.x, p.x);
    EXPECT_FLOAT_EQ(d->localPosition.y, p.y);
    EXPECT_FLOAT_EQ(d->localPosition.z, p.z);
    CSceneNode turned;
    // The factor is pi / 180: -20 degrees become about -0.349 radians.
    turned.SetRotation(0.0f, yDegrees * 0.017453292f, 0.0f);
    EXPECT_NEAR(d->localRotation.x, turned.localRotation.x, 1e-6f);
    EXPECT_NEAR(d->localRotation.y, turned.localRotation.y, 1e-6f);
    EXPECT_NEAR(d->localRotation.z, turned.localRotation.z, 1e-6f);
    EXPECT_NEAR(d->localRotation.w, turned.localRotation.w, 1e-6f);
}

} // namespace

TEST_F(StageTest, Scene17DancersStartInThreeWavesOneSecondApart)
{
    // The dancers hang under this manager's root, so it is declared before the scene and outlives
    // it.
    CSceneMgr sceneMgr;
    writer.AddScene(17);
    Start();
    auto s = Make(17);
    for (uint32_t i = 0; i < 10; ++i) {
        CAvatarModel* d = s->GetDancer(i);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->GetParent(), sceneMgr.GetRoot()) << i;
        EXPECT_NE(d->GetPart(0), nullptr) << i;
    }
    EXPECT_EQ(s->GetDancer(10), nullptr);
    ExpectPlace(s->GetDancer(0), {-110.5f, -2, 176}, -20);
    ExpectPlace(s->GetDancer(9), {-164.8f, -2, 107}, -57);
    // Only the disc jockey (dancer 9) dances before the first update.
    EXPECT_EQ(Dancers(*s, 10), "0000000001");
    s->Update();
    // Each wave takes every third dancer: 0, 3, 6, then 1, 4, 7, then 2, 5, 8.
    EXPECT_EQ(Dancers(*s, 10), "1001001001");
    EXPECT_EQ(s->dancerWave, 1);
    Advance(999);
    s->Update();
    EXPECT_EQ(Dancers(*s, 10), "1001001001");
    Advance(1);
    s->Update();
    EXPECT_EQ(Dancers(*s, 10), "1101101101");
    Advance(1000);
    s->Update();
    EXPECT_EQ(Dancers(*s, 10), "1111111111");
    EXPECT_EQ(s->dancerWave, 3);
    // The counter stays at 3 once the last wave has started, however much time passes.
    Advance(5000);
    s->Update();
    EXPECT_EQ(s->dancerWave, 3);
    s.reset();
    // Destroying the scene has to take its dancers off the root, which lives on.
    EXPECT_EQ(sceneMgr.GetRoot()->GetFirstChild(), nullptr);
}

TEST_F(StageTest, Scene18HasNineDancers)
{
    CSceneMgr sceneMgr;
    writer.AddScene(18);
    Start();
    auto s = Make(18);
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ(s->GetDancer(i)->GetParent(), sceneMgr.GetRoot()) << i;
    EXPECT_EQ(s->GetDancer(9), nullptr);
    ExpectPlace(s->GetDancer(0), {-175, -15, 148}, -60);
    ExpectPlace(s->GetDancer(4), {44, 120, 345}, 0);
    EXPECT_EQ(Dancers(*s, 9), "000000000");
    // The updates fall at 500, 1000 and 1500 ms. The first starts wave one and the third, 1000 ms
    // later, wave two; the next run reaches wave three at 2500 ms.
    Run(*s, 1500, 500);
    EXPECT_EQ(Dancers(*s, 9), "110110110");
    Run(*s, 1000, 500);
    EXPECT_EQ(Dancers(*s, 9), "111111111");
}

TEST_F(StageTest, DancerKindAboveFourStaysNull)
{
    CSceneMgr sceneMgr;
    writer.AddScene(17);
    Start();
    auto s = Make(17);
    CAvatarModel* list[3] = {};
    // 4 is the highest kind accepted, so only the middle entry is created.
    const uint8_t kinds[3] = {5, 4, 255};
    const Vector3 places[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const float angles[3] = {0, 90, 0};
    s->CreateStageDancers(list, 3, kinds, places, angles);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[2], nullptr);
    ASSERT_NE(list[1], nullptr);
    EXPECT_TRUE(Dancing(list[1]));
    // A wave over a null entry skips it.
    s->PlayDancerWave(list, 3, kinds);
    // The list is the test's own array, so the test takes the dancer off the root and deletes it.
    sceneMgr.GetRoot()->RemoveChild(list[1]);
    delete list[1];
}

TEST_F(StageTest, DancersWithoutTheirFilesStayStill)
{
    CSceneMgr sceneMgr;
    writer.AddStage(CStageScene::GetPackageName(17));
    Start();
    auto s = Make(17);
    Run(*s, 3000, 500);
    EXPECT_EQ(Dancers(*s, 10), "0000000000");
    // The wave counter follows the clock and reaches 3 even though no dancer could start.
    EXPECT_EQ(s->dancerWave, 3);
}
