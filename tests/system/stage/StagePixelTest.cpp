#include <gtest/gtest.h>

#include <memory>

#include "StageFixture.h"
#include "StageTestUtil.h"
#include "support/GfxTestDevice.h"
#include "support/PixelDisplay.h"
#include "support/TestRenderSystem.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

using namespace stagetest;
using plat::math::Vector3;

namespace {

// The stage fixture on OpenGL: the same managers, the render system on the test display.
class StagePixel : public ::testing::Test {
protected:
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
    void TearDown() override
    {
        SetStageProgramState(nullptr);
        CArcFile::StopArc();
        resources.reset();
        instance.reset();
        testsupport::StopTestRenderSystem(rs);
        driver.Restore();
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
    if (!rs || rs->GetDevice()->GetBackendKind() != plat::gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ArchiveWriter archive;
    fixture::StageSceneWriter writer(archive);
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

    auto centre = [&] {
        scene.Update();
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        rs->SetViewTransform(&cameras.GetViewMatrix());
        rs->SetProjectionTransform(&cameras.GetProjectionMatrix());
        scene.Render();
        rs->EndScene();
        const std::vector<uint32_t> img = testsupport::ReadTarget(rs->GetDevice());
        return img.size() == 800u * 600u ? img[300 * 800 + 400] & 0x00FFFFFF : 0xDEADu;
    };
    stage->Update();
    EXPECT_EQ(centre(), 0xFFFFFFu) << "its own untextured material before the first period";
    clock->now += 150;
    stage->Update();
    EXPECT_EQ(centre(), 0xFF0000u);
    clock->now += 149;
    stage->Update();
    EXPECT_EQ(centre(), 0xFF0000u);
    clock->now += 1;
    stage->Update();
    EXPECT_EQ(centre(), 0x0000FFu);

    scene.GetRoot()->RemoveChild(stage->GetSceneRoot());
    stage.reset();
    scene.ClearScene();
}
