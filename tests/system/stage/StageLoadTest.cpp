/*
 * Loads stage scenes from archives written by the fixture and checks what the constructor leaves
 * behind, from the remapped number and the walk mask to the object nodes, pot icons and
 * controller. Room and cohabit values are set before Make, because loading reads them. Some tests
 * use numbers without a package or an archive without members, where a scene must still be built
 * and updated. Others compare resource counts before a scene is loaded and after it is gone. The
 * package name and catalogue tests build no scene at all.
 */
#include <string>

#include "StageFixture.h"
#include "StageTestUtil.h"
#include "state/StateMgr.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/render/TextureMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/LightNode.h"
#include "system/stage/MapObject.h"
#include "system/stage/StageCatalogue.h"

namespace stage_load_test {

using namespace stagetest;

namespace {

// One row of the remap test. sceneByte and roomKind go into the room before the call, stored is
// the number the remap should return, and package belongs to that stored number, not to the
// requested one.
struct NameCase {
    int32_t number;
    uint8_t sceneByte;
    uint8_t roomKind;
    int32_t stored;
    const char* package; // null: none
};

} // namespace

TEST_F(StageTest, RemapsAndPackageNames)
{
    // 12 becomes 13 while sceneByte is 0 but stays 12 when it is 1, and 52 becomes 53 for roomKind
    // 1. 35 and 62 keep their own numbers yet share a package. 63, 0xFFFFFF and -1 pass through
    // unchanged and have none.
    const NameCase cases[] = {
        {0, 0, 3, 0, "Datas\\Scene\\scn0000.bin"},       {12, 0, 3, 13, "Datas\\Scene\\scn0013.bin"},
        {12, 1, 3, 12, "Datas\\Scene\\scn0012.bin"},     {13, 1, 3, 13, "Datas\\Scene\\scn0013.bin"},
        {35, 0, 3, 35, "Datas\\Scene\\SCN0036.bin"},     {62, 0, 3, 62, "Datas\\Scene\\SCN0036.bin"},
        {52, 0, 3, 52, "Datas\\Scene\\ScnRoom.bin"},     {52, 0, 1, 53, "Datas\\Scene\\ScnMerryRoom.bin"},
        {256, 0, 3, 256, "Datas\\Scene\\Scn_xingwu.bin"}, {257, 0, 3, 257, "Datas\\Scene\\Scn_heibai.bin"},
        {63, 0, 3, 63, nullptr},                          {0xFFFFFF, 0, 3, 0xFFFFFF, nullptr},
        {-1, 0, 3, -1, nullptr},
    };
    for (const NameCase& c : cases) {
        room->sceneByte = c.sceneByte;
        room->roomKind = c.roomKind;
        EXPECT_EQ(CStageScene::RemapSceneNumber(c.number), c.stored) << c.number;
        // The lookup does no remap of its own here: 12 with sceneByte 0 is looked up as 13.
        const char* package = CStageScene::GetPackageName(c.stored);
        if (c.package)
            EXPECT_STREQ(package, c.package) << c.number;
        else
            EXPECT_EQ(package, nullptr) << c.number;
    }
    EXPECT_STREQ(CStageScene::GetPackageName(31), "Datas\\Scene\\Scn_MJ.bin");
    EXPECT_STREQ(CStageScene::GetPackageName(59), "Datas\\Scene\\ScnSuperStar_5.bin");
}

TEST_F(StageTest, LoadingStoresTheRemappedNumberAndItsMask)
{
    // The archive needs the packages of the remapped numbers, as Make(12) reads scene 13 and
    // Make(52) reads scene 53.
    writer.AddScene(13);
    writer.AddScene(53);
    writer.AddScene(50);
    Start();
    auto s = Make(12);
    EXPECT_EQ(s->GetSceneNumber(), 13);
    EXPECT_NE(s->GetSceneRoot(), nullptr);
    EXPECT_EQ(s->GetWalkMask().GetBitCount(), 1u) << "scene 13 loads no mask";
    EXPECT_EQ(s->GetObjectCount(), 4u);
    // Without this reset, the assignment below would build the new scene while the old one is
    // still alive.
    s.reset();

    room->roomKind = 1;
    room->modeValue = 6;
    s = Make(52);
    EXPECT_EQ(s->GetSceneNumber(), 53);
    // Bit 1 is set in mask3.msk and clear in mask.msk, so it shows which of the two was read.
    EXPECT_TRUE(s->GetWalkMask().Test(1)) << "mode 6 reads mask3.msk";
    EXPECT_TRUE(IsChild(s->GetSceneRoot(), s->GetObjectNode(0))) << "the platform stays in mode 6";
    EXPECT_NE(dynamic_cast<CMapObjRoomTaizi*>(s->GetController()), nullptr);
    s.reset();

    room->modeValue = 0;
    s = Make(50);
    EXPECT_TRUE(s->GetWalkMask().Test(0)) << "mask.msk otherwise";
    EXPECT_FALSE(s->GetWalkMask().Test(1));
    EXPECT_EQ(s->GetWalkMask().GetBitCount(), 8u);
    s.reset();

    room->roomKind = 1;
    // roomKind 1 leads to scene 53 again, this time with modeValue at 0.
    s = Make(52);
    EXPECT_FALSE(IsChild(s->GetSceneRoot(), s->GetObjectNode(0))) << "the platform leaves the root outside mode 6";
}

TEST_F(StageTest, NumbersWithoutAPackageGetAnEmptyRootAndThePlainController)
{
    Start();
    // 300 lies above the extra stages 256 and 257, and -5 below zero; neither is remapped.
    for (int32_t n : {63, 0xFFFFFF, 300, -5}) {
        auto s = Make(n);
        EXPECT_EQ(s->GetSceneNumber(), n);
        ASSERT_NE(s->GetSceneRoot(), nullptr);
        EXPECT_EQ(s->GetSceneRoot()->GetFirstChild(), nullptr);
        EXPECT_EQ(s->GetObjectCount(), 0u);
        ASSERT_NE(s->GetController(), nullptr);
        // The exact type is compared, because a controller derived from CMapObject would pass a
        // dynamic_cast.
        EXPECT_EQ(typeid(*s->GetController()), typeid(CMapObject));
        // A scene that reads no mask file still has a mask of one word.
        EXPECT_EQ(s->GetWalkMask().GetWordCount(), 1u);
        s->Update();
    }
}

TEST_F(StageTest, MissingFilesLeaveNullResourcesAndEveryStepIsSafe)
{
    // No archive members at all: every mesh, hierarchy and texture is missing.
    Start();
    for (int32_t n : {3, 4, 6, 14, 15, 21, 28, 29, 39, 49, 50, 54, 256}) {
        auto s = Make(n);
        // 40 updates of 120 ms make 4.8 seconds, so a controller with a two-second timer, such as
        // that of scene 3, also takes its steps without resources.
        for (int i = 0; i < 40; ++i) {
            Advance(120);
            s->Update();
        }
        // Some of these scenes may have no objects, so index 0 is read only when there is one.
        if (s->GetObjectCount()) {
            EXPECT_EQ(s->GetObjectMesh(0), nullptr) << n;
        }
    }
}

TEST_F(StageTest, TileFloorCountsAndPositions)
{
    writer.AddScene(3);
    Start();
    auto s = Make(3);
    // 16 by 16 tiles plus the ball at index 256. The tile floor is a square turned by 45 degrees
    // whose corners are 0, 15, 240 and 255, so a tile's index is 16 * row + column.
    ASSERT_EQ(s->GetObjectCount(), 257u);
    auto near = [](plat::math::Vector3 v, float x, float y, float z) {
        EXPECT_NEAR(v.x, x, 0.01f);
        EXPECT_NEAR(v.y, y, 0.01f);
        EXPECT_NEAR(v.z, z, 0.01f);
    };
    near(ObjectPosition(*s, 0), -154.523f, 0, 0);
    near(ObjectPosition(*s, 15), -0.006f, 0, 154.517f);
    near(ObjectPosition(*s, 240), -0.006f, 0, -154.517f);
    near(ObjectPosition(*s, 255), 154.511f, 0, 0);
    near(ObjectPosition(*s, 256), 0, 0, 0);
    EXPECT_NE(s->GetObjectMotion(256), nullptr) << "the ball dances";
    EXPECT_EQ(s->GetObjectMotion(0), nullptr);
}

TEST_F(StageTest, CohabitHouseObjectsAndIndicators)
{
    writer.AddScene(40);
    Start();
    // Viewer and owner are the same player, so the empty pot shows the owner's icon.
    room->localPlayerId = 7;
    cohabit->ownerId = 7;
    cohabit->potStyle = 1;
    auto s = Make(40);
    ASSERT_EQ(s->GetObjectCount(), 13u);
    for (uint32_t i = 0; i < 13; ++i)
        EXPECT_NE(s->GetObjectNode(i), nullptr) << i;
    EXPECT_NE(s->GetObjectMesh(0), nullptr) << "the style's pot (101113_huapenxin.msh)";
    EXPECT_NEAR(ObjectPosition(*s, 3).x, 206.932f, 1e-3f);
    ASSERT_NE(s->pots[0].indicator, nullptr);
    // The indicator is a child of the pot's node, which makes its y of 30 a height above the pot.
    EXPECT_EQ(s->pots[0].indicator->GetParent(), s->GetObjectNode(0));
    EXPECT_NEAR(s->pots[0].indicator->localPosition.y, 30.0f, 1e-4f) << "an empty pot's icon";
    EXPECT_NE(dynamic_cast<CMapObjHouseFloor*>(s->GetController()), nullptr);
}

TEST_F(StageTest, ControllerAddsTheSceneLightFirst)
{
    writer.AddScene(0);
    Start();
    auto s = Make(0);
    // The light is found by its place alone: it has to be the root's first child, ahead of the
    // objects.
    auto* light = dynamic_cast<CLightNode*>(s->GetSceneRoot()->GetFirstChild());
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->direction.x, -1.0f);
    EXPECT_FLOAT_EQ(light->diffuse.r, 0.7f);
    EXPECT_EQ(light->directionChanged, 1u);
    EXPECT_NEAR(ObjectPosition(*s, 1).x, -183.498f, 1e-3f);
}

TEST_F(StageTest, ReloadLeavesCacheTexturesAndBillboardPoolAsBefore)
{
    writer.AddScene(49);
    writer.AddScene(22);
    Start();
    // The counts are taken before the first scene, so whatever the managers hold by themselves is
    // not mistaken for something a scene left behind.
    const size_t cache = resources->GetCacheSize();
    const int32_t textures = CTextureMgr::Get()->GetTextureCount();
    const uint32_t pool = CBillboardSet::GetPoolFree();
    // Each scene dies at the end of its turn, so no two overlap. Loading 49 again after 22 shows
    // that a repeated load leaves nothing either.
    for (int32_t n : {49, 22, 49}) {
        auto s = Make(n);
        // Proves that something was loaded; otherwise the equal counts at the end would mean
        // nothing.
        EXPECT_GT(resources->GetCacheSize(), cache);
        s->Update();
    }
    EXPECT_EQ(resources->GetCacheSize(), cache);
    EXPECT_EQ(CTextureMgr::Get()->GetTextureCount(), textures);
    EXPECT_EQ(CBillboardSet::GetPoolFree(), pool);
}

TEST_F(StageTest, CatalogueCounts)
{
    auto count = [](int32_t n) {
        const SStageSceneDef* d = stagecat::FindScene(n);
        return d ? d->rowCount : 0u;
    };
    EXPECT_EQ(count(16), 38u);
    EXPECT_EQ(count(19), 17u);
    EXPECT_EQ(count(21), 25u);
    EXPECT_EQ(count(49), 43u);
    EXPECT_EQ(count(256), 20u);
    EXPECT_EQ(count(3), 257u);
    EXPECT_EQ(count(6), 73u);
    const SStageSceneDef* hall = stagecat::FindScene(49);
    // The loop below reads eleven lists, so a different count ends the test here.
    ASSERT_EQ(hall->listCount, 11u);
    const uint32_t sizes[11] = {3, 8, 22, 11, 9, 11, 16, 12, 2, 2, 2};
    for (uint32_t i = 0; i < 11; ++i)
        EXPECT_EQ(hall->lists[i].count, sizes[i]) << i;
    // List 2 has 22 names, so first + 21 is its last one.
    EXPECT_STREQ(stagecat::FrameName(hall->lists[2].first + 21), "paideng1_16.dds");
    EXPECT_EQ(stagecat::MapObjPackage("CommunityHall\\rank"), "Datas\\scene\\Mapobj\\CommunityHall\\rank.bin");
}

TEST_F(StageTest, StateManagerKeepsTheHallSceneAndDeletesIt)
{
    writer.AddScene(49);
    Start();
    auto mgr = std::make_unique<CStateMgr>();
    // The manager takes over the scene; the test never deletes it.
    mgr->SetHallScene(new CStageScene(49));
    ASSERT_NE(mgr->GetHallScene(), nullptr);
    EXPECT_EQ(mgr->GetHallScene()->GetSceneNumber(), 49);
    // Setting the scene it already holds must not delete it, or the manager would be left with a
    // dead pointer.
    mgr->SetHallScene(mgr->GetHallScene()); // the same scene stays
    EXPECT_NE(mgr->GetHallScene(), nullptr);
    const size_t loaded = resources->GetCacheSize();
    EXPECT_GT(loaded, 0u);
    mgr.reset(); // deletes the scene with its resources
    EXPECT_EQ(resources->GetCacheSize(), 0u);
}

TEST_F(StageTest, CohabitPotIconsForOwnerVisitorAndNobody)
{
    writer.AddScene(39);
    AddPlantIcons();
    Start();
    CUIPicMgr uiPics;
    // The package is current only around LoadPics and is reset before any scene loads.
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(uiPics.LoadPics("PlantExpr\\", 0));
    ResetCurrentPackage();

    cohabit->ownerId = 5;
    cohabit->potStyle = 0;
    cohabit->pots[1]->kind = 3;
    cohabit->pots[1]->stage = 3; // ripe: the harvest list (entry 5)
    cohabit->pots[2]->kind = 3;
    cohabit->pots[2]->stage = 2; // growing: the water list (entry 1)
    struct Case {
        int32_t viewer;
        int32_t emptyLeft, ripeLeft; // -1: no picture
    };
    // A left edge of 10 * frame + list tells both numbers. Owner 5 gets 0 for the empty pot and 5
    // for the ripe one, frame 0 of lists 0 and 5. Visitor 9 gets frame 2 of the same lists, 20 and
    // 25. With -1 as the viewer neither pot has a picture.
    for (const Case& c : {Case{5, 0, 5}, Case{9, 20, 25}, Case{-1, -1, -1}}) {
        room->localPlayerId = c.viewer;
        auto s = Make(39);
        ASSERT_NE(s->pots[0].indicator, nullptr);
        if (c.emptyLeft < 0) {
            EXPECT_EQ(s->pots[0].indicator->useRect, 0u);
            EXPECT_EQ(s->pots[1].indicator->useRect, 0u);
        } else {
            EXPECT_EQ(int32_t(s->pots[0].indicator->rectLeft), c.emptyLeft) << c.viewer;
            EXPECT_EQ(int32_t(s->pots[1].indicator->rectLeft), c.ripeLeft) << c.viewer;
        }
        EXPECT_EQ(s->pots[2].indicator->rectLeft, 1u) << "growing plants show water frame 0 to all";
        // The icon hangs at 80 over the ripe plant of stage 3 and at 60 over the growing one of
        // stage 2.
        EXPECT_NEAR(s->pots[1].indicator->localPosition.y, 80.0f, 1e-4f);
        EXPECT_NEAR(s->pots[2].indicator->localPosition.y, 60.0f, 1e-4f);
        EXPECT_EQ(s->plantIcons[0].size(), 3u);
    }
}

TEST_F(StageTest, MonsterFiresAreAdditiveAndLit)
{
    writer.AddScene(38);
    writer.AddScene(37);
    Start();
    auto fire = Make(38);
    CMeshInstance* inst = fire->GetObjectNode(1)->GetMeshInstance();
    EXPECT_EQ(inst->m_srcBlend, 1u);
    EXPECT_EQ(inst->m_destBlend, 1u);
    EXPECT_EQ(inst->m_lighting, 1u) << "lighting left on";
    EXPECT_EQ(fire->GetFrameList(0).size(), 10u);
    // Scene 37 is the counterpart: its first object has gone through the pass that clears
    // m_lighting.
    auto other = Make(37);
    EXPECT_EQ(other->GetObjectNode(0)->GetMeshInstance()->m_lighting, 0u) << "the standard pass switches it off";
}

TEST_F(StageTest, ExtraStages256And257)
{
    writer.AddScene(256);
    writer.AddScene(257);
    Start();
    auto a = Make(256);
    EXPECT_EQ(a->GetObjectCount(), 20u);
    EXPECT_EQ(a->GetFrameList(0).size(), 6u);
    EXPECT_EQ(a->GetFrameList(1).size(), 8u);
    EXPECT_EQ(a->GetFrameList(2).size(), 4u);
    EXPECT_NE(dynamic_cast<CMapObjLight*>(a->GetController()), nullptr);
    EXPECT_NE(a->GetObjectMotion(19), nullptr);
    // The first scene is still alive here, so both extra stages are loaded at once.
    auto b = Make(257);
    EXPECT_EQ(b->GetObjectCount(), 0u);
    EXPECT_NE(dynamic_cast<CMapObjLight*>(b->GetController()), nullptr);
    // With no objects in this scene, the mesh sits on the root node itself.
    EXPECT_NE(b->GetSceneRoot()->GetMeshInstance()->GetMesh(), nullptr) << "Scn_heibai.bin's stage";
}

} // namespace stage_load_test
