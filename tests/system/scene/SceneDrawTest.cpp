/*
 * Draws whole scenes and checks what reaches the device. Start builds a render system, a camera
 * and a scene on a chosen back end; a test then adds nodes, calls scene.Update to work out their
 * matrices and renders a frame. With the Null back end the recorded draw calls and device state
 * are compared, while the OpenGL test reads back pixels. Tests that count a frame's draws call
 * ClearCalls just before it, so that earlier calls are not counted.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/DeviceState.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "platform/math/Math.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/ScenePixels.h"
#include "support/render/GlDisplay.h"
#include "support/files/SceneFiles.h"
#include "support/render/TestRenderSystem.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/CameraMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/LensFlareNode.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/motion/Motion.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/RibbonTrail.h"
#include "system/scene/SceneMgr.h"
#include "support/render/PixelDisplay.h"

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {

// The render system over a chosen back end, with a scene and camera manager, the camera at
// (0, 10, -60) looking at (0, 10, 0).
class SceneDraw : public ::testing::Test {
protected:
    void Start(gfx::BackendKind kind)
    {
        // No device of this kind here (no display for OpenGL): the test skips.
        rs = testsupport::StartTestRenderSystem(kind, m_driver);
        // On this path device stays null as well, so a test on a back end that may be absent has
        // to check both before use.
        if (!rs)
            return;
        device = rs->GetDevice();
        cam.reset(CCamera::CreateLookAt(Vector3(0, 10, -60), Vector3(0, 10, 0)));
        cameras.ChangeCamera(cam.get());
        cameras.Update();
        // Both matrices come from the camera manager, so its Update has to run after the camera
        // change and before they are handed over.
        rs->SetViewTransform(&cameras.GetViewMatrix());
        rs->SetProjectionTransform(&cameras.GetProjectionMatrix());
        scene.Initialize();
    }
    // The scene is emptied while the render system still exists, as nodes and meshes may hold
    // device resources. The driver choice is put back last.
    void TearDown() override
    {
        scene.ClearScene();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    void RenderFrame()
    {
        rs->BeginScene();
        scene.Render();
        rs->EndScene();
    }
    std::vector<gfx::RecordedCall> Draws() const { return testsupport::RecordedDraws(device); }
    // The cast holds only for a test started with BackendKind::Null.
    void ClearCalls() { static_cast<gfx::NullBackend*>(device->GetBackend())->ClearCalls(); }
    // The parts go through the file format: they are written to bytes and loaded back. The caller
    // owns the returned reference and releases it once a node holds its own.
    static CMesh* MeshOf(const std::vector<SMeshFilePart>& parts)
    {
        auto* mesh = new CMesh;
        std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
        mesh->Load(bytes.data(), bytes.size(), 0, 0);
        mesh->OnLoaded();
        return mesh;
    }
    static CHierarchy* ThreeBones()
    {
        auto* h = new CHierarchy;
        std::vector<uint8_t> bytes = fixture::WriteHrc(fixture::ThreeBoneFrames());
        h->Load(bytes.data(), bytes.size());
        return h;
    }

    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    gfx::Device* device = nullptr;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
    CSceneMgr scene;
};

} // namespace

TEST_F(SceneDraw, PlainAndSpecialSubsetsDrawFromTheirQueues)
{
    Start(gfx::BackendKind::Null);
    CMesh* mesh = MeshOf({fixture::RigidQuadPart(0x01)});
    CModelNode* node = CModelNode::Create(mesh, nullptr);
    mesh->Release();
    scene.GetRoot()->AddChild(node);
    scene.Update();
    ClearCalls();
    RenderFrame();
    const auto draws = Draws();
    // The plain subset is drawn first, the flagged one afterwards from its own queue. In a
    // recorded draw, args[1] is the face count and args[5] the first index.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].args[1], 2u); // plain quad: 2 faces from index 0
    EXPECT_EQ(draws[0].args[5], 0u);
    EXPECT_EQ(draws[1].args[5], 6u); // the blended quad: from index 6
    EXPECT_EQ(draws[1].fvf, 0x102u);
    uint32_t v = 0;
    device->GetRenderState(gfx::RS_ALPHABLENDENABLE, &v);
    EXPECT_EQ(v, 1u); // the blended subset's state is the last one applied
}

TEST_F(SceneDraw, SkinnedSubsetsSetOneMatrixPerFrameSlot)
{
    Start(gfx::BackendKind::Null);
    CMesh* mesh = MeshOf({fixture::SkinnedStripPart(12, 3, {0, 10, 15})});
    CHierarchy* skeleton = ThreeBones();
    CModelNode* node = CModelNode::Create(mesh, skeleton);
    mesh->Release();
    skeleton->Release();
    scene.GetRoot()->AddChild(node);
    node->SetPosition(5, 0, 0);
    scene.Update();
    ClearCalls();
    RenderFrame();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u); // one subset per pair of frames
    const gfx::DeviceState& st = device->State();
    // The last subset blends frames 1 and 2: slot i holds the frame's offset matrix (its bind
    // pose undone) times its world matrix; in the bind pose only the node's move remains.
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(st.World(slot)._41, 5.0f) << slot;
        EXPECT_EQ(st.World(slot)._42, 0.0f) << slot;
    }
    // Moving frame 2 by 3 must reach slot 1 (5 + 3 = 8) and leave slot 0, which is frame 1, at 5.
    // Update has to run in between, as it turns local matrices into world ones.
    node->GetMeshInstance()->GetSkeleton()->GetFrame(2)->local._41 = 3.0f;
    scene.Update();
    RenderFrame();
    EXPECT_EQ(device->State().World(1)._41, 8.0f);
    EXPECT_EQ(device->State().World(0)._41, 5.0f);
    // Vertex blending is off again after the draw; left on, it would affect the next rigid mesh.
    EXPECT_EQ(st.RS(gfx::RS_VERTEXBLEND), 0u);
    EXPECT_EQ(st.RS(gfx::RS_INDEXEDVERTEXBLENDENABLE), 0u);
}

TEST_F(SceneDraw, CulledPartDrawsOnlyTrianglesInTheFrustum)
{
    Start(gfx::BackendKind::Null);
    CMesh* mesh = MeshOf({fixture::OctreePart()});
    CModelNode* node = CModelNode::Create(mesh, nullptr);
    mesh->Release();
    scene.GetRoot()->AddChild(node);
    // Looking along +x from x = 20 sees the right leaf only (triangles 1 to 3; 1 is shared).
    std::unique_ptr<CCamera> side(CCamera::CreateLookAt(Vector3(21, 2, -1), Vector3(100, 2, -1)));
    cameras.ChangeCamera(side.get());
    cameras.fov = 0.5f;
    cameras.Update();
    scene.Update();
    ClearCalls();
    RenderFrame();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    // The sum is compared because the three triangles are split over both subsets, one in the
    // first and two in the second.
    EXPECT_EQ(draws[0].args[1] + draws[1].args[1], 3u);
    // From the front camera all four triangles must return, so the shortened index list of the
    // last frame may not stick. The scene needs no Update, since only the camera changed.
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    ClearCalls();
    RenderFrame();
    const auto all = Draws();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].args[1] + all[1].args[1], 4u);
    cameras.ChangeCamera(cam.get());
}

TEST_F(SceneDraw, BillboardsRibbonAndFlareDrawInOneBatchEach)
{
    Start(gfx::BackendKind::Null);
    CBillboardSet* set = CBillboardSet::Create();
    scene.GetRoot()->AddChild(set);
    for (int i = 0; i < 3; ++i)
        set->CreateBillboard(Vector3(float(i), 0, 0), 1, 1);
    scene.Update();
    ClearCalls();
    RenderFrame();
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    // Two triangles per billboard: 3 x 2 = 6 faces in a single call.
    EXPECT_EQ(draws[0].args[1], 6u);
    EXPECT_EQ(draws[0].fvf, 0x142u);

    CRibbonTrail trail;
    trail.Init(10, 0, 0xFFFFFFFF);
    for (int i = 1; i <= 20; ++i) {
        trail.ShiftHistory();
        trail.PushHead(Vector3(0, 0, float(i)), Vector3(0, 1, float(i)));
        rs->BeginScene();
        // Ten segments of four triangles make 40; until the twentieth update the trail draws half
        // of them, 20.
        EXPECT_EQ(trail.Render(), i < 20 ? 20u : 40u) << i;
        rs->EndScene();
    }
    EXPECT_TRUE(trail.IsFull());

    ClearCalls();
    CLensFlareNode flare;
    // This lies straight ahead of the camera, which looks along +z at height 10, so the flare is
    // in view.
    flare.localPosition = Vector3(0, 10, 500);
    rs->BeginScene();
    flare.Render();
    rs->EndScene();
    EXPECT_EQ(Draws().size(), 18u);
}

TEST_F(SceneDraw, SkinnedMeshInTwoPosesAndABillboardOnScreen)
{
    Start(gfx::BackendKind::OpenGL);
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    CMesh* mesh = MeshOf({fixture::SkinnedStripPart(40, 3, {0, 10, 15})});
    CHierarchy* skeleton = ThreeBones();
    CModelNode* node = CModelNode::Create(mesh, skeleton);
    mesh->Release();
    skeleton->Release();
    // The scene has no light, and the strip may turn its back to the camera. Either could leave
    // its pixels at 0, the value taken below as background.
    node->GetMeshInstance()->SetLighting(0);
    node->GetMeshInstance()->DisableCulling();
    scene.GetRoot()->AddChild(node);
    CBillboardSet* set = CBillboardSet::Create();
    // The picture is compared without alpha, so this colour is read back as 0xFF0000.
    set->CreateBillboard(Vector3(-15, 20, 0), 4, 4)->colour = 0xFFFF0000;
    set->m_cullMode = 0;
    scene.GetRoot()->AddChild(set);
    // Pose 0: the strip stands straight; pose 1 (time 30): the head frame swings 12 units right.
    fixture::MotTrack t;
    // The keys are in the parent's space: the head sits 5 above frame 1 (15 - 10), so the first
    // key repeats the bind pose.
    t.frame = 2;
    t.translationKeys = {{{0, 5, 0}, 0.0f}, {{12, 5, 0}, 30.0f}};
    CMotion motion;
    std::vector<uint8_t> mot = fixture::WriteMot({t}, 30.0f);
    motion.Load(mot.data(), mot.size());
    auto frameAt = [&](float time) {
        // A range just 0.001 long pins the motion at the wanted time, so the picture does not
        // depend on how much time passes between frames.
        node->PlayMotion(&motion, false, false, time, time + 0.001f);
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    };
    const std::vector<uint32_t> straight = frameAt(0.0f);
    const std::vector<uint32_t> bent = frameAt(30.0f);
    ASSERT_EQ(straight.size(), 800u * 600u);
    auto pixel = [&](const std::vector<uint32_t>& img, float x, float y, float z) {
        return testsupport::WorldPixel(img, cameras, x, y, z);
    };
    // At height 18 the upper segment blends 80 % of the head frame: straight at x 0, bent at
    // x 9.6 (12 units x 0.8).
    EXPECT_NE(pixel(straight, 0, 18, 0), 0u);
    EXPECT_EQ(pixel(straight, 9.6f, 18, 0), 0u);
    EXPECT_EQ(pixel(bent, 0, 18, 0), 0u);
    EXPECT_NE(pixel(bent, 9.6f, 18, 0), 0u);
    // The bottom stays where it was.
    EXPECT_NE(pixel(straight, 0, 2, 0), 0u);
    EXPECT_NE(pixel(bent, 0, 2, 0), 0u);
    // The red billboard.
    EXPECT_EQ(pixel(straight, -15, 20, 0), 0xFF0000u);
    EXPECT_EQ(pixel(bent, -15, 20, 0), 0xFF0000u);
}
