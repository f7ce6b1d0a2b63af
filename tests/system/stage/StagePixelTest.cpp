/*
 * Draws stage scenes through a camera on the OpenGL back end and checks the colour of single
 * pixels. Each test writes its own archive, builds a scene manager, a camera and a stage, and
 * hangs the stage's root under the scene root before drawing. Objects are moved and scaled so that
 * the quad in question covers the pixel that is read. At the end the stage's root leaves the scene
 * first, then the stage is destroyed, then the scene is cleared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StageFixture.h"
#include "StageTestUtil.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/ScenePixels.h"
#include "support/render/PixelDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/SceneMgr.h"

using namespace stagetest;
using plat::math::Vector3;

namespace {

// The stage fixture on OpenGL: the same managers, the render system on the test display.
class StagePixel : public ::testing::Test {
protected:
    // When no render system can be started, rs stays null and no manager is built, so a test has
    // to check rs before it uses anything else.
    void SetUp() override
    {
        rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::OpenGL, driver);
        if (!rs)
            return;
        clock = new FakeClock();
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        programs = std::make_unique<SStageProgramState>();
        SetStageProgramState(programs.get());
        temp = std::make_unique<TempFolder>("stagepixel");
    }
    // This also runs after a SetUp that returned early; resetting a null manager does nothing.
    // Otherwise the resources go while the render system is still running, and the driver choice
    // is restored last.
    void TearDown() override
    {
        SetStageProgramState(nullptr);
        CArcFile::StopArc();
        resources.reset();
        instance.reset();
        testsupport::StopTestRenderSystem(rs);
        driver.Restore();
    }

    // One frame of the scene through the camera on black; the target read back.
    std::vector<uint32_t> Draw(CSceneMgr& scene, CCameraMgr& cameras)
    {
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    }

    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs;
    FakeClock* clock = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<SStageProgramState> programs;
    std::unique_ptr<TempFolder> temp;
};

} // namespace

TEST_F(StagePixel, ScreenObjectSwitchesItsPictureAfterItsPeriod)
{
    // The back end is checked as well as rs, because these pixels are only expected from OpenGL.
    if (!rs || rs->GetDevice()->GetBackendKind() != plat::gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ArchiveWriter archive;
    fixture::StageSceneWriter writer(archive);
    // Both pictures go into the same package, the first red and the second blue, so one pixel
    // tells which is showing.
    writer.AddTextures("Datas\\scene\\Mapobj\\17_ditie\\dianshi.bin", {"dianshi001.dds"}, 0xFFFF0000u);
    writer.AddTextures("Datas\\scene\\Mapobj\\17_ditie\\dianshi.bin", {"dianshi002.dds"}, 0xFF0000FFu);
    writer.AddScene(17);
    ASSERT_TRUE(archive.Write(temp->String()));
    CArcFile::StartArc("Datas", (temp->String() + "/").c_str());

    CSceneMgr scene;
    scene.Initialize();
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -20), Vector3(0, 0, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();

    auto stage = std::make_unique<CStageScene>(17);
    CModelNode* screen = stage->GetObjectNode(0);
    ASSERT_NE(screen, nullptr);
    // In front of the other objects, which all stand at the origin.
    screen->SetPosition(0, 0, -10.0f);
    screen->SetScale(2, 2, 2);
    screen->GetMeshInstance()->m_cullMode = 0;
    scene.GetRoot()->AddChild(stage->GetSceneRoot());

    // Reads the middle of the 800 by 600 image, index 300 * 800 + 400, without its alpha byte. An
    // image of another size gives 0xDEAD, which matches no expected colour, so the check fails
    // instead of reading out of range.
    auto centre = [&] {
        const std::vector<uint32_t> img = Draw(scene, cameras);
        return img.size() == 800u * 600u ? img[300 * 800 + 400] & 0x00FFFFFF : 0xDEADu;
    };
    stage->Update();
    EXPECT_EQ(centre(), 0xFFFFFFu) << "its own untextured material before the first period";
    // 150 ms after the first update the first picture appears. It still shows 149 ms later, and 1
    // ms more completes the second period.
    clock->now += 150;
    stage->Update();
    EXPECT_EQ(centre(), 0xFF0000u);
    clock->now += 149;
    stage->Update();
    EXPECT_EQ(centre(), 0xFF0000u);
    clock->now += 1;
    stage->Update();
    EXPECT_EQ(centre(), 0x0000FFu);

    // The root goes with the stage, so it is taken out of the scene graph before the stage is
    // destroyed.
    scene.GetRoot()->RemoveChild(stage->GetSceneRoot());
    stage.reset();
    scene.ClearScene();
}

// Pot 0 of the smallest cohabit house, scaled up, with its expr100 icon (a red picture) on the
// indicator billboard above it: the pot below the billboard, the icon red.
TEST_F(StagePixel, PotShowsItsIndicatorIconAboveIt)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != plat::gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ArchiveWriter archive;
    fixture::StageSceneWriter writer(archive);
    writer.AddScene(39);
    writer.AddTextures("Datas\\UI.bin", {"icon.dds"}, 0xFFFF0000u);
    ASSERT_TRUE(archive.Write(temp->String()));
    CArcFile::StartArc("Datas", (temp->String() + "/").c_str());
    // The fixture above makes no room sessions, so the test creates them itself, before the stage,
    // because loading reads the style and the ids.
    CRoomSession room;
    CCohabitRoomSession house;
    house.potStyle = 0;
    house.ownerId = room.localPlayerId = 5;

    CSceneMgr scene;
    scene.Initialize();
    CCameraMgr cameras;
    // The camera looks at a point 20 above the pot from 120 units away, so the pot and its icon
    // both fit the view.
    const Vector3 pot(-193.754f, 0, 166.041f);
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(pot + Vector3(2, 20, -120), pot + Vector3(2, 20, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();

    auto stage = std::make_unique<CStageScene>(39);
    SetCurrentPackage("Datas\\UI.bin");
    STexRect icon = CTextureMgr::Get()->LoadTextureInfo("icon.dds", 1, true, false);
    ResetCurrentPackage();
    ASSERT_NE(icon.handle, 0u);
    // The picture is plain red, so a rectangle that reaches only to 1 is enough.
    icon.right = icon.bottom = 1;
    stage->plantIcons[0] = {icon};
    // Icon list 0 is filled by hand just above, and this call puts it to use on pot 0.
    stage->SetPotModel(0);
    CModelNode* node = stage->GetObjectNode(0);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(stage->pots[0].indicator, nullptr);
    node->GetMeshInstance()->SetLighting(0);
    node->GetMeshInstance()->m_cullMode = 0;
    // The pot quad is one unit wide: make it 20, and keep the indicator where it hangs.
    node->SetScale(20, 20, 20);
    // The indicator inherits the pot's scale of 20. A scale of 0.05 * 20 = 1 keeps its size, and
    // the offset (0.1, 1.5, -0.7) becomes (2, 30, -14), the point sampled below.
    stage->pots[0].indicator->localScale = Vector3(0.05f, 0.05f, 0.05f);
    stage->pots[0].indicator->localPosition = Vector3(0.1f, 1.5f, -0.7f);
    // The fields were written directly, so the node has to be marked as changed by hand.
    stage->pots[0].indicator->dirty = 1;
    scene.GetRoot()->AddChild(stage->GetSceneRoot());

    const std::vector<uint32_t> img = Draw(scene, cameras);
    ASSERT_EQ(img.size(), 800u * 600u);
    const plat::math::Matrix viewProj = cameras.GetViewMatrix() * cameras.GetProjectionMatrix();
    // Projects a world point and reads its pixel. x from -1 to 1 maps to 0 to 800; image rows run
    // downwards, hence 1 - p.y, which puts y = 0 on row 300. A point outside the image gives
    // 0xDEAD.
    auto pixel = [&](const Vector3& world) {
        Vector3 p;
        Vec3TransformCoord(&p, &world, &viewProj);
        const int x = int((p.x + 1.0f) * 400.0f), y = int((1.0f - p.y) * 300.0f);
        return x >= 0 && x < 800 && y >= 0 && y < 600 ? img[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF : 0xDEADu;
    };
    EXPECT_EQ(pixel(pot), 0xFFFFFFu) << "the pot";
    EXPECT_EQ(pixel(pot + Vector3(2, 30, -14)), 0xFF0000u) << "its icon above it";
    EXPECT_EQ(pixel(pot + Vector3(2, 60, -14)), 0x000000u) << "nothing above the icon";

    scene.GetRoot()->RemoveChild(stage->GetSceneRoot());
    stage.reset();
    scene.ClearScene();
}
