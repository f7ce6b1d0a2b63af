// The plant pots of the house scenes: meshes by kind and stage, the operations the house states
// call, the icons and reactions of the per-frame program, and the house operations.
#include "StageFixture.h"
#include "StageTestUtil.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundChannel.h"
#include "sound/SoundMgr.h"
#include "support/files/AudioFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/files/UIPicWriter.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/scene/MeshPart.h"
#include "system/stage/HousePots.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageCatalogue.h"

using namespace stagetest;
using plat::math::Vector3;

namespace {

class HouseTest : public StageTest {
protected:
    // The scene (with its plant motions) and plant meshes of every kind and stage, and three-frame
    // icon lists whose left edge is 10 * frame + list.
    void StartHouse(int32_t number)
    {
        writer.AddScene(number);
        const bool house = number == 50;
        const std::string plant = house ? plantmodel::kMyHousePackage : plantmodel::kCohabitPackage;
        for (int style = 0; style < 3; ++style)
            for (int kind = 1; kind <= 30; ++kind)
                for (int stage = 1; stage <= 3; ++stage)
                    if (const char* mesh = plantmodel::ChooseMesh(style, kind, stage, house))
                        AddOnce(fixture::PackageMember(plant, mesh), fixture::WriteMsh({fixture::RigidQuadPart(0)}));
        AddPlantIcons();
        Start();
        uiPics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage(CUIPicMgr::kPackage);
        ASSERT_TRUE(uiPics->LoadPics("PlantExpr\\", 0));
        ResetCurrentPackage();
    }
    void AddOnce(const std::string& member, const std::vector<uint8_t>& bytes)
    {
        if (added.insert(member).second)
            archive.Add(member, bytes);
    }
    // True when object i shows the mesh file `name` of the plant package.
    bool Shows(const CStageScene& s, uint32_t i, const char* name, bool house = false)
    {
        SetCurrentPackage(house ? plantmodel::kMyHousePackage : plantmodel::kCohabitPackage);
        IResource* mesh = name ? resources->LoadMesh(name) : nullptr;
        ResetCurrentPackage();
        const bool same = mesh && static_cast<IResource*>(s.GetObjectMesh(i)) == mesh;
        if (mesh)
            mesh->Release();
        return same;
    }
    static int32_t Left(const CStageScene::SPot& pot)
    {
        return pot.indicator && pot.indicator->useRect ? int32_t(pot.indicator->rectLeft) : -1;
    }
    std::unique_ptr<CUIPicMgr> uiPics;
    std::set<std::string> added;
};

} // namespace

TEST_F(HouseTest, PlantMeshesByKindAndStage)
{
    StartHouse(40);
    cohabit->potStyle = 0;
    auto s = Make(40);
    cohabit->pots[1]->kind = 17;
    s->PlantFlower(1);
    EXPECT_TRUE(Shows(*s, 1, "101004_hua01.msh")) << "a sprout is block[0]";
    s->SetPlantStage(1, 1, 2);
    EXPECT_STREQ(plantmodel::ChooseMesh(0, 17, 2, false), "101206_hua01.msh"); // block[13]
    EXPECT_TRUE(Shows(*s, 1, "101206_hua01.msh"));
    CModelNode* growing = s->GetObjectNode(1);
    s->SetPlantStage(1, 1, 3);
    EXPECT_EQ(s->GetObjectNode(1), growing) << "1 -> 3 changes nothing";
    s->SetPlantStage(1, 2, 3);
    EXPECT_TRUE(Shows(*s, 1, "101207_hua02.msh")) << "block[27]";

    cohabit->pots[2]->kind = 10;
    s->PlantFlower(2);
    EXPECT_TRUE(Shows(*s, 2, "101099_hua01.msh")) << "type 10's sprout";
    s->SetPlantStage(2, 1, 2);
    EXPECT_TRUE(Shows(*s, 2, "101100_hua02.msh")) << "block[10]";
    EXPECT_EQ(s->GetObjectNode(2)->GetMeshInstance()->m_lighting, 1u);
    EXPECT_NEAR(s->pots[2].indicator->localPosition.y, 60.0f, 1e-4f);

    // Out of the tables: blooming kind 23 (block 33) and 255 show the style's pot, each with a
    // warning in the run-time log; so does a pot the scene does not have.
    CLogMgr log((temp->Path() / "pots-log.xml").string().c_str());
    for (uint8_t kind : {uint8_t(23), uint8_t(255)}) {
        cohabit->pots[0]->kind = kind;
        s->SetPlantStage(0, 2, 3);
        EXPECT_TRUE(Shows(*s, 0, "huapen.msh")) << int(kind);
    }
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), 2u);
    s->SetPotModel(99);
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), 3u);
    s->SetPotModel(1);
    EXPECT_TRUE(Shows(*s, 1, "huapen.msh"));
    EXPECT_NEAR(s->pots[1].indicator->localPosition.y, 30.0f, 1e-4f);
}

TEST_F(HouseTest, OwnHouseFlowersUseTheirOwnBlocks)
{
    StartHouse(50);
    auto s = Make(50);
    garden->pot->kind = 21;
    s->PlantFlowerMyHouse(0);
    s->SetPlantStageMyHouse(0, 1, 2);
    EXPECT_TRUE(Shows(*s, 1, "101232_hua05.msh", true)) << "block[31]";
    s->SetPlantStageMyHouse(0, 2, 3);
    EXPECT_TRUE(Shows(*s, 1, "101233_hua06.msh", true)) << "block[35]";
    EXPECT_NEAR(s->myHousePot.indicator->localPosition.y, 35.0f, 1e-4f);
    // Pot numbers other than 0, and cohabit operations, leave the own house alone.
    CModelNode* node = s->GetObjectNode(1);
    s->SetPotModelMyHouse(1);
    s->SetPotModel(0);
    EXPECT_EQ(s->GetObjectNode(1), node);
}

TEST_F(HouseTest, ResetAllPotsByStyleAndState)
{
    StartHouse(39);
    auto s = Make(39);
    cohabit->pots[0]->kind = 0;
    cohabit->pots[1]->kind = 3;
    cohabit->pots[1]->stage = 4; // no such state
    cohabit->pots[2]->kind = 3;
    cohabit->pots[2]->stage = 2;
    s->ResetAllPots(2);
    EXPECT_TRUE(Shows(*s, 0, "101113_huapenxin.msh"));
    EXPECT_TRUE(Shows(*s, 1, "101113_huapenxin.msh")) << "stage 4 shows the pot";
    EXPECT_EQ(s->pots[1].indicator, nullptr) << "no indicator for an unknown state";
    EXPECT_TRUE(Shows(*s, 2, plantmodel::ChooseMesh(1, 3, 2, false)));
    s->ResetAllPots(7);
    for (uint32_t p = 0; p < 3; ++p) {
        EXPECT_EQ(s->GetObjectMesh(p), nullptr) << "style 7 shows nothing";
        EXPECT_NE(s->GetObjectNode(p), nullptr);
    }
    // Pot numbers past the scene's pots are ignored.
    s->PlantFlower(7);
    s->PlantFlower(3);
    s->SetPotIndicator(4, 6);
    s->ClearPotState(200);
}

TEST_F(HouseTest, EmptyPotIconsForOwnerVisitorAndNobody)
{
    StartHouse(40);
    cohabit->ownerId = 5;
    auto s = Make(40);
    struct Case {
        int32_t viewer;
        int32_t left; // expr100 frames: 0, 10, 20
    };
    for (const Case& c : {Case{5, 0}, Case{9, 20}, Case{-1, -1}}) {
        room->localPlayerId = c.viewer;
        s->SetPotModel(0);
        EXPECT_EQ(Left(s->pots[0]), c.left) << c.viewer;
    }
    // The owner's loop shows frames 0, 1, 0, 1 ... never the last one.
    room->localPlayerId = 5;
    s->SetPotModel(0);
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        Advance(150);
        s->Update();
        seen.push_back(Left(s->pots[0]));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 0, 10, 0}));
    // A visitor keeps the last frame.
    room->localPlayerId = 9;
    Advance(150);
    s->Update();
    EXPECT_EQ(Left(s->pots[0]), 20);
}

TEST_F(HouseTest, RequestIconsShowEachFrameOnceAndTheLastFlagWins)
{
    StartHouse(40);
    cohabit->ownerId = 5;
    room->localPlayerId = 5;
    cohabit->pots[3]->kind = 3;
    cohabit->pots[3]->stage = 2;
    auto s = Make(40);
    s->SetPotIndicator(4, 3); // water (list 1)
    s->SetPotIndicator(1, 3); // bugs (list 3) comes later in the order: it shows
    s->SetPotIndicator(9, 3); // no such kind
    s->Update();
    EXPECT_EQ(Left(s->pots[3]), 3);
    EXPECT_EQ(s->pots[3].indicatorFlag[0], 1);
    EXPECT_EQ(s->pots[3].indicatorFlag[2], 1);
    std::vector<int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Advance(150);
        s->Update();
        seen.push_back(Left(s->pots[3]));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{13, 23, 23}));
    EXPECT_EQ(s->pots[3].indicatorFlag[0], 0);
    EXPECT_EQ(s->pots[3].indicatorFlag[2], 0);
}

TEST_F(HouseTest, HoverPlaysReactionBSixTimesThenIdles)
{
    StartHouse(40);
    auto s = Make(40);
    CAnimController* anim = s->GetObjectNode(2)->GetMeshInstance()->GetSkeleton()->GetAnimController();
    s->selectedPot = 2;
    s->Update();
    EXPECT_EQ(s->previousSelectedPot, 2);
    EXPECT_EQ(s->pots[2].idle, 0);
    EXPECT_EQ(s->pots[2].request[1], 1);
    uint32_t starts = 0;
    for (int frame = 0; frame < 200 && !s->pots[2].idle; ++frame) {
        const uint32_t count = s->pots[2].requestCount[1];
        anim->Stop(); // each clip ends at once
        s->Update();
        if (s->pots[2].requestCount[1] > count)
            ++starts;
    }
    EXPECT_EQ(s->pots[2].idle, 1);
    EXPECT_EQ(s->pots[2].request[1], 0);
    EXPECT_EQ(s->pots[2].requestCount[1], 0u);
    EXPECT_EQ(starts, 6u);
}

TEST_F(HouseTest, PotReactionsStopTheMotionAndSetTheirFlags)
{
    StartHouse(41);
    auto s = Make(41);
    CAnimController* anim = s->GetObjectNode(4)->GetMeshInstance()->GetSkeleton()->GetAnimController();
    s->Update();
    EXPECT_TRUE(anim->IsPlaying()) << "idle";
    s->ClearPotState(4);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(s->pots[4].idle, 0);
    EXPECT_EQ(s->pots[4].request[0], 1);
    s->StopPotAnimation(4);
    EXPECT_EQ(s->pots[4].request[0], 0);
    EXPECT_EQ(s->pots[4].request[2], 1);
}

TEST_F(HouseTest, PotMotionReferencesStaySteady)
{
    StartHouse(41);
    cohabit->pots[0]->kind = 3;
    cohabit->pots[0]->stage = 3;
    auto s = Make(41);
    s->Update();
    const int before = s->GetObjectMotion(1) ? static_cast<IResource*>(s->GetObjectMotion(1))->GetRefCount() : 0;
    EXPECT_GT(before, 0);
    for (int i = 0; i < 1000; ++i)
        s->Update();
    EXPECT_EQ(static_cast<IResource*>(s->GetObjectMotion(1))->GetRefCount(), before);
}

// Every fixture object is the same quad about its origin, so the screen centre is over all of
// them and the order of the tests decides; a corner is over none.
TEST_F(HouseTest, PickingTestsPotsFirstThenFurniture)
{
    writer.AddScene(50);
    StartHouse(40);
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -20), Vector3(0, 0, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    const int32_t cx = options->GetWindowWidth() / 2, cy = options->GetWindowHeight() / 2;
    auto s = Make(40);
    int32_t index = 9;
    EXPECT_TRUE(s->PickMapObject(cx, cy, &index, true));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(s->selectedPot, 0);
    EXPECT_TRUE(s->PickMapObject(cx, cy, &index, false));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(s->selectedPot, -1);
    EXPECT_FALSE(s->PickMapObject(0, 0, &index, true));
    EXPECT_EQ(index, -1);
    // Pots without a mesh (style 7): the first furniture object answers.
    s->ResetAllPots(7);
    EXPECT_TRUE(s->PickMapObject(cx, cy, &index, true));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(s->selectedPot, -1);
    s.reset();
    auto house = Make(50);
    EXPECT_TRUE(house->PickMapObject(cx, cy, &index, true));
    EXPECT_EQ(index, 0) << "the computer before the pot";
    EXPECT_EQ(house->selectedPot, -1);
}

TEST_F(HouseTest, PickingOutsideTheHousesFindsNothing)
{
    writer.AddScene(52);
    StartHouse(40);
    auto s = Make(52);
    int32_t index = 7;
    s->selectedPot = 3;
    EXPECT_FALSE(s->PickMapObject(100, 100, &index, true));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(s->selectedPot, -1);
}

TEST_F(HouseTest, PhotoFrameFloorAndRemovedNodes)
{
    StartHouse(40);
    auto s = Make(40);
    s->SetHouseObjectTexture(77);
    EXPECT_EQ(ObjectTexture(*s, 10), 77u);
    s->SetFloor(400203);
    CModelNode* table = s->GetObjectNode(11);
    s->RemoveMapObjectNode(11);
    EXPECT_FALSE(IsChild(s->GetSceneRoot(), table));
    EXPECT_EQ(s->GetObjectNode(11), table) << "still deleted at unload";
    s.reset();
    auto house = Make(50);
    house->SetHouseObjectTexture(77); // nothing in the own house
    house->SetFloor(400203);          // no floor controller: nothing
}

namespace {

// A rigid quad (as RigidQuadPart) moved by (dx, dy): the object stands alone at that place.
SMeshFilePart QuadAt(float dx, float dy)
{
    SMeshFilePart part = fixture::RigidQuadPart(0);
    for (size_t v = 0; v + part.stride <= part.vertexData.size(); v += part.stride) {
        float xy[2];
        std::memcpy(xy, part.vertexData.data() + v, sizeof(xy));
        xy[0] += dx;
        xy[1] += dy;
        std::memcpy(part.vertexData.data() + v, xy, sizeof(xy));
    }
    for (auto& c : part.centres) {
        c[0] += dx;
        c[1] += dy;
    }
    return part;
}

class HousePickTest : public HouseTest {
protected:
    // Writes object `object` of scene `number` as a quad of its own at (dx, dy); before the scene.
    void PlaceObject(int32_t number, uint32_t object, float dx, float dy)
    {
        const SStageSceneDef* def = stagecat::FindScene(number);
        const uint32_t first = number == 50 ? 0 : housepots::PotCount(number);
        ASSERT_NE(def, nullptr);
        ASSERT_LT(object - first, def->rowCount);
        const SMapObjRow& row = def->rows[object - first];
        writer.AddMapObject(row.package, row.mesh, row.motion, {QuadAt(dx, dy)});
    }
    // Picks at the screen centre with the camera 20 units in front of `at`, after the scene's
    // nodes took their places.
    bool PickAt(CStageScene& s, const Vector3& at, int32_t* index, bool select)
    {
        s.GetSceneRoot()->UpdateWorld(1);
        std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(at + Vector3(0, 0, -20), at));
        cameras.ChangeCamera(cam.get());
        cameras.Update();
        const bool hit = s.PickMapObject(options->GetWindowWidth() / 2, options->GetWindowHeight() / 2, index, select);
        cameras.ChangeCamera(cameras.GetDefaultCamera());
        return hit;
    }
    CCameraMgr cameras;
};

} // namespace

// The cases of the picking table at points over one object each: every object of the fixture is
// a quad at its own place (the pots at the scene's pot places, the named objects moved apart, the
// rest at the origin).
TEST_F(HousePickTest, PickingAtKnownScreenPoints)
{
    PlaceObject(40, 11, 30, 30);  // the table
    PlaceObject(41, 15, 30, 30);  // the wall
    PlaceObject(49, 12, 30, 30);  // a background building
    PlaceObject(49, 18, -30, 30); // the screen
    PlaceObject(50, 0, 30, 30);   // the computer, away from the pot
    writer.AddScene(41);
    writer.AddScene(49);
    writer.AddScene(50);
    writer.AddScene(52);
    StartHouse(40);
    const struct {
        int32_t scene;
        Vector3 at;
        bool select;
        bool hit;
        int32_t index, selected;
    } cases[] = {
        {40, housepots::kPots40[2], true, true, 2, 2},
        {40, housepots::kPots40[2], false, true, 2, -1},
        {40, Vector3(30, 30, 0), true, true, 11, -1},
        {40, Vector3(-30, -30, 0), true, false, -1, -1},
        {41, Vector3(30, 30, 0), true, false, -1, -1},
        {41, housepots::kPots41[5], true, true, 5, 5},
        {49, Vector3(-30, 30, 0), true, false, -1, -1},
        {49, Vector3(30, 30, 0), true, true, 12, -1},
        {50, housepots::kMyHousePot, true, true, 1, 0},
        {50, housepots::kMyHousePot, false, true, 1, -1},
        {50, Vector3(30, 30, 0), true, true, 0, -1},
        {52, Vector3(0, 0, 0), true, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " at " << c.at.x << "," << c.at.y << "," << c.at.z);
        auto s = Make(c.scene);
        s->selectedPot = 3;
        int32_t index = 99;
        EXPECT_EQ(PickAt(*s, c.at, &index, c.select), c.hit);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(s->selectedPot, c.selected);
    }
}

// The photo frame's first four vertices take the corners' texture coordinates; positions and the
// other vertices keep their bytes.
TEST_F(HouseTest, PhotoFrameWritesTheCornerCoordinates)
{
    StartHouse(40);
    auto s = Make(40);
    CHwVtxBufferD3D* vb = s->GetObjectMesh(10)->GetPart(0)->GetVertexBuffer();
    ASSERT_NE(vb, nullptr);
    ASSERT_EQ(vb->GetVertexSize(), 20u);
    auto bytes = [&] {
        const auto* p = static_cast<const uint8_t*>(vb->Lock(0, vb->GetSize(), HWLOCK_READONLY));
        std::vector<uint8_t> out(p, p + vb->GetSize());
        vb->Unlock();
        return out;
    };
    std::vector<uint8_t> expected = bytes();
    // Vertex v's coordinates are bytes 12..19: (1, 0), (0, 1), (0, 0), (1, 1).
    const uint8_t corners[4][8] = {
        {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F},
    };
    for (int v = 0; v < 4; ++v)
        std::memcpy(expected.data() + 20 * v + 12, corners[v], 8);
    // Vertex 0 still stands at (-0.5, -0.5, 0).
    const uint8_t vertex0[12] = {0x00, 0x00, 0x00, 0xBF, 0x00, 0x00, 0x00, 0xBF, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(expected.begin(), expected.begin() + 12), std::vector<uint8_t>(vertex0, vertex0 + 12));
    s->SetHouseObjectTexture(5);
    EXPECT_EQ(bytes(), expected);
}

// Hovering pot 2 plays selection sound 288 + 2 once, however long the pot stays hovered.
TEST_F(HouseTest, HoverOnPot2PlaysSound290Once)
{
    const std::filesystem::path folder = std::filesystem::path(temp->String()) / "sound";
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    CDirectSoundDevice::UseMixer(mixer);
    {
        CSoundMgr sound;
        sound.SetBaseFolder(folder.string());
        sound.CreateChannels();
        ASSERT_TRUE(sound.InitDirectSound(nullptr));
        // Effect 290's file lasts 291 ms, so the channel tells which effect it holds.
        std::string path = CSoundMgr::GetEffectPath(290);
        std::replace(path.begin(), path.end(), '\\', '/');
        std::filesystem::create_directories((folder / path).parent_path());
        ASSERT_TRUE(fixture::WriteFile((folder / path).string(), fixture::WaveImage(std::vector<int16_t>(291, 100), 1000, 1)));
        StartHouse(40);
        auto s = Make(40);
        s->Update();
        const int before = sound.GetCurrentEffectChannel();
        s->selectedPot = 2;
        for (int frame = 0; frame < 20; ++frame)
            s->Update();
        const int after = sound.GetCurrentEffectChannel();
        EXPECT_EQ(after, (before + 1) % 10) << "one effect played";
        uint32_t ms = 0;
        ASSERT_NE(sound.GetEffectChannel(after), nullptr);
        EXPECT_TRUE(sound.GetEffectChannel(after)->GetLengthMs(ms));
        EXPECT_EQ(ms, 291u);
    }
    CDirectSoundDevice::UseMixer(nullptr);
}
