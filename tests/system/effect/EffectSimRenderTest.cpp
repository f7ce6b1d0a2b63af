// Drawing one node on the recording back end: device state per blend kind, the primitives of
// quads and rings, and what is saved and restored around a node.
#include <gtest/gtest.h>

#include <vector>

#include "system/effect/EffectSimFixture.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/NullBackend.h"
#include "platform/math/Math.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/SceneFiles.h"
#include "support/render/TestRenderSystem.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/ModelNode.h"
#include "system/render/RenderSysMap.h"

using effectsim::QuadElement;
using plat::math::Matrix;
using plat::math::Vector3;
namespace gfx = plat::gfx;

namespace {

// Ticks single nodes outside the pool and renders them on a null back end that records draw calls,
// then reads back the device state they leave. Most tests take a node from Ticked, clear the
// recording, call Render and look at the draws; the last two go through the manager's pool and
// DrawPass instead. The nodes share one instance record, which supplies the world matrix and,
// where a test sets them, a camera and a viewport. Recorded calls pile up until ClearCalls, so a
// count is only meaningful after clearing.
class EffectRenderTest : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        device = testsupport::CreateTestDevice(gfx::BackendKind::Null);
        ASSERT_NE(device, nullptr);
        device->BeginScene(); // draws count only inside a scene
        record.SetTransform(Vector3(), Vector3(), Vector3(1, 1, 1));
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp failed its assertion, and then there is no
        // device to release.
        if (!device)
            return;
        device->EndScene();
        device->Release();
    }
    // A node past its first tick, ready to draw.
    CEftEmitter Ticked(const CEftEmitter& element)
    {
        CEftEmitter n{};
        n.Init(element);
        // Tick needs the instance record for the node's world matrix, so it is set between Init
        // and Tick. The vertex array is still held by the returned node; the tests free it with
        // ReleaseVertices.
        n.instance = &record;
        n.Tick(nullptr);
        return n;
    }
    std::vector<gfx::RecordedCall> Draws() const { return testsupport::RecordedDraws(device); }
    void ClearCalls() { static_cast<gfx::NullBackend*>(device->GetBackend())->ClearCalls(); }
    uint32_t State(gfx::RenderState s) const
    {
        uint32_t v = 0;
        device->GetRenderState(s, &v);
        return v;
    }
    uint32_t Stage0(gfx::TextureStageState s) const
    {
        uint32_t v = 0;
        device->GetTextureStageState(0, s, &v);
        return v;
    }

    gfx::Device* device = nullptr;
    EftInstanceRecord record;
};

TEST_F(EffectRenderTest, BlendKindsSetTheirDeviceStates)
{
    // For kind 2 the blend factor column is a filler: blending is off and the factors are not
    // compared.
    const struct {
        int32_t kind;
        uint32_t blend, dest, zwrite, lighting, cull;
    } cases[] = {
        {0, 1, gfx::BLEND_ONE, 0, 0, gfx::CULL_NONE},
        {1, 1, gfx::BLEND_INVSRCALPHA, 0, 0, gfx::CULL_NONE},
        {2, 0, 0, 1, 1, gfx::CULL_CCW},
    };
    for (const auto& c : cases) {
        // Both states start from values that the additive kind has to overwrite. Otherwise a state
        // left by the previous case could pass for one set by this node.
        device->SetRenderState(gfx::RS_DESTBLEND, 0);
        device->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_CURRENT);
        CEftEmitter e = QuadElement(10);
        e.blendKind = c.kind;
        CEftEmitter n = Ticked(e);
        ClearCalls();
        n.Render(device);
        ASSERT_EQ(Draws().size(), 1u) << c.kind;
        EXPECT_EQ(State(gfx::RS_ALPHABLENDENABLE), c.blend) << c.kind;
        EXPECT_EQ(State(gfx::RS_ZWRITEENABLE), c.zwrite) << c.kind;
        EXPECT_EQ(State(gfx::RS_LIGHTING), c.lighting) << c.kind;
        EXPECT_EQ(State(gfx::RS_CULLMODE), c.cull) << c.kind;
        if (c.kind != 2) {
            EXPECT_EQ(State(gfx::RS_SRCBLEND), uint32_t(gfx::BLEND_SRCALPHA));
            EXPECT_EQ(State(gfx::RS_DESTBLEND), c.dest);
            EXPECT_EQ(State(gfx::RS_SPECULARENABLE), 1u);
            EXPECT_EQ(Stage0(gfx::TSS_COLOROP), uint32_t(gfx::TOP_MODULATE));
            // Only the additive kind sets the second alpha argument.
            EXPECT_EQ(Stage0(gfx::TSS_ALPHAARG2), c.kind == 0 ? uint32_t(gfx::TA_DIFFUSE) : uint32_t(gfx::TA_CURRENT));
        } else {
            EXPECT_EQ(State(gfx::RS_SPECULARENABLE), 0u);
            EXPECT_EQ(State(gfx::RS_NORMALIZENORMALS), 1u);
            EXPECT_EQ(State(gfx::RS_ALPHATESTENABLE), 0u);
        }
        n.ReleaseVertices();
    }
}

TEST_F(EffectRenderTest, QuadIsOneFanAndARingOneFanPerSegment)
{
    CEftEmitter quad = Ticked(QuadElement(10));
    ClearCalls();
    quad.Render(device);
    std::vector<gfx::RecordedCall> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[0], uint32_t(gfx::PT_TRIANGLEFAN));
    // Two triangles: a fan over the four corners of the quad.
    EXPECT_EQ(draws[0].args[1], 2u);
    EXPECT_EQ(draws[0].fvf, uint32_t(gfx::FVF_XYZ | gfx::FVF_DIFFUSE | gfx::FVF_SPECULAR | gfx::FVF_TEX1));
    // The vertices carry the node's colours and the frame rectangle.
    EXPECT_EQ(quad.vertices[0].diffuse, quad.diffuse);
    EXPECT_EQ(quad.vertices[2].specular, quad.specular);
    // The corners span -0.5 to 0.5 whatever the element's size is; size enters through the world
    // matrix.
    EXPECT_EQ(quad.vertices[0].position, Vector3(-0.5f, -0.5f, 0.0f));
    quad.ReleaseVertices();

    CEftEmitter e = QuadElement(10);
    e.flags |= EFT_RING;
    e.ringSegments = 4;
    e.ringBottomRadius = 1;
    e.ringTopRadius = 2;
    e.ringHeight = 4;
    CEftEmitter ring = Ticked(e);
    // 4 segments x 4 corners; neighbouring segments do not share vertices.
    ASSERT_EQ(ring.vertexCount, 16);
    // The corner (-1, -2, 1) lies at sqrt(1 + 1) = 1.41 from the axis, not at the bottom radius 1.
    // Its y is minus half the height: -4 / 2 = -2.
    EXPECT_NEAR(ring.vertices[1].position.x, -1.0f, 1e-5f); // bottom corner at 90 degrees
    EXPECT_NEAR(ring.vertices[1].position.y, -2.0f, 1e-5f);
    EXPECT_NEAR(ring.vertices[1].position.z, 1.0f, 1e-5f);
    ClearCalls();
    ring.Render(device);
    // Each segment is a fan of its own, so the number of draws grows with ringSegments.
    EXPECT_EQ(Draws().size(), 4u);
    ring.ReleaseVertices();
}

TEST_F(EffectRenderTest, WaitingHiddenAndShapelessNodesDrawNothing)
{
    CEftEmitter waiting{};
    waiting.Init(QuadElement(10));
    waiting.instance = &record;
    // Never ticked, so it still waits out its delay when Render is called.
    waiting.startDelay = 2;
    CEftEmitter hidden = Ticked(QuadElement(10));
    // Set after the tick: the node has its vertices and is alive, and the flag alone keeps it from
    // being drawn.
    hidden.flags |= EFT_HIDDEN;
    CEftEmitter shapeless = QuadElement(10);
    shapeless.flags = 0; // no curve mode: no vertex array, not simulated
    CEftEmitter plain = Ticked(shapeless);
    EXPECT_EQ(plain.vertices, nullptr);
    CEftEmitter done = Ticked(QuadElement(1)); // life 0 after its tick
    ClearCalls();
    for (CEftEmitter* n : {&waiting, &hidden, &plain, &done})
        n->Render(device);
    EXPECT_TRUE(Draws().empty());
    for (CEftEmitter* n : {&waiting, &hidden, &plain, &done})
        n->ReleaseVertices();
}

TEST_F(EffectRenderTest, OwnCameraAndViewportAreUsedAndRestored)
{
    Matrix world, view, projection;
    plat::math::MatrixTranslation(&world, 1, 2, 3);
    plat::math::MatrixTranslation(&view, 0, 0, 5);
    plat::math::MatrixScaling(&projection, 2, 2, 1);
    device->SetTransform(gfx::TS_WORLD, &world);
    device->SetTransform(gfx::TS_VIEW, &view);
    device->SetTransform(gfx::TS_PROJECTION, &projection);
    // With its own camera the node draws by the record's view and projection, so the device's
    // matrices are replaced and must be put back afterwards.
    record.hasCamera = 1;
    plat::math::MatrixTranslation(&record.view, 0, 0, 9);
    record.projection = Matrix::Identity();
    record.fullViewport = 0;
    record.viewport = gfx::Rect{100, 50, 300, 250};
    // Differs from the whole screen in X, width and height, so that the checks after the draw can
    // tell a reset to 800 x 600 from a return to this rectangle.
    gfx::Viewport small;
    small.X = 7;
    small.Width = 20;
    small.Height = 20;
    device->SetViewport(&small);

    CEftEmitter e = QuadElement(10);
    e.flags |= EFT_BILLBOARD;
    CEftEmitter n = Ticked(e);
    n.Render(device);
    // Shows that the node got as far as drawing; without it the unchanged matrices would also fit
    // a Render that returned early.
    EXPECT_EQ(Draws().size(), 1u);
    Matrix m;
    device->GetTransform(gfx::TS_WORLD, &m);
    EXPECT_EQ(m, world);
    device->GetTransform(gfx::TS_VIEW, &m);
    EXPECT_EQ(m, view);
    device->GetTransform(gfx::TS_PROJECTION, &m);
    EXPECT_EQ(m, projection);
    gfx::Viewport vp;
    device->GetViewport(&vp);
    EXPECT_EQ(vp.X, 0u); // the whole screen, not what was set before
    EXPECT_EQ(vp.Width, 800u);
    EXPECT_EQ(vp.Height, 600u);
    n.ReleaseVertices();
}

TEST_F(EffectRenderTest, MeshNodesDriveTheSharedModelOfTheirEntry)
{
    CEftEmitter e = QuadElement(10);
    e.flags = EFT_LINEAR_CURVES | EFT_MESH;
    e.meshIndex = 4;
    e.position = Vector3(3, 4, 5);
    // The left and top of the rectangle, 0.25 and 0.5, are what the mesh materials receive as
    // texture offsets.
    e.frameRect[0] = {0.25f, 0.5f, 1.0f, 1.0f};
    // Curve 1 is alpha and curve 3 green: 255 and 128 give the colour 0xFF008000 checked below.
    e.curves[1] = effectsim::FlatCurve(1.0f, 0.0f, 255.0f);
    e.curves[3] = effectsim::FlatCurve(1.0f, 0.0f, 128.0f);
    CEftEmitter n = Ticked(e);
    EXPECT_EQ(n.vertexCount, 4); // curve modes give every non-ring node its quad

    // An empty entry draws nothing and touches nothing.
    n.Render(device);
    EXPECT_EQ(State(gfx::RS_TEXTUREFACTOR), 0xFFFFFFFFu);

    auto* mesh = new CMesh;
    const std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::RigidQuadPart()});
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    CModelNode* model = CModelNode::Create(mesh, nullptr);
    // Gives up the test's own reference. The mesh is still used through this pointer further down,
    // which relies on the model holding it.
    mesh->Release();
    CEffectMgr::MeshEntry entry;
    entry.model = model;
    // Index 4 matches the element's meshIndex; the same node that drew nothing before now finds a
    // model.
    mgr->SetMeshEntry(4, entry);

    // A value other than the default, so that the change back to TA_DIFFUSE after the draw can be
    // seen.
    device->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_CURRENT);
    n.Render(device);
    CMeshInstance* instance = model->GetMeshInstance();
    // The mesh draws added onto the scene: ONE, ONE as the render system maps the engine codes.
    EXPECT_EQ(MapBlendFactor(instance->m_srcBlend), uint32_t(gfx::BLEND_ONE));
    EXPECT_EQ(MapBlendFactor(instance->m_destBlend), uint32_t(gfx::BLEND_ONE));
    ASSERT_GT(mesh->GetMaterialCount(), 0u);
    // Render writes into the materials of the shared mesh, so nodes that use the same entry
    // overwrite each other's offsets and colour and must set them before each draw.
    for (uint32_t i = 0; i < mesh->GetMaterialCount(); ++i) {
        const SMeshMaterial* m = mesh->GetMaterial(i);
        EXPECT_EQ(m->flags & (MTL_UV_SCROLL | MTL_ALPHA_FACTOR), uint32_t(MTL_UV_SCROLL | MTL_ALPHA_FACTOR));
        EXPECT_FLOAT_EQ(m->uOffset, 0.25f);
        EXPECT_FLOAT_EQ(m->vOffset, 0.5f);
        // The whole packed colour is handed over, not the alpha byte alone.
        EXPECT_EQ(m->alphaFactor, n.diffuse);
    }
    EXPECT_EQ(n.diffuse, 0xFF008000u);
    // The model stands where the node is; the stage and factor are back to their defaults.
    EXPECT_NEAR(model->GetWorldMatrix()._41, n.world._41, 1e-5f);
    EXPECT_NEAR(model->GetWorldMatrix()._42, n.world._42, 1e-5f);
    EXPECT_NEAR(model->GetWorldMatrix()._43, n.world._43, 1e-5f);
    EXPECT_EQ(State(gfx::RS_TEXTUREFACTOR), 0xFFFFFFFFu);
    EXPECT_EQ(Stage0(gfx::TSS_COLORARG2), uint32_t(gfx::TA_DIFFUSE));
    n.ReleaseVertices();
}

TEST_F(EffectRenderTest, NodeOfLifeFiveBehindDelaysIsDrawnInFourTicks)
{
    CEftEmitter e = QuadElement(5);
    e.extraDelay = 3;
    OneRoot(31, e, 2);
    Create(31);
    int ticks = 0, drawnTicks = 0;
    // The limit of 50 ends the loop if the node never dies.
    while (mgr->GetLiveCount() > 0 && ticks < 50) {
        mgr->TickAll(nullptr);
        ++ticks;
        // Cleared between tick and pass, so that the count belongs to this tick's drawing.
        ClearCalls();
        mgr->DrawPass(device, 0, 0);
        drawnTicks += Draws().empty() ? 0 : 1;
    }
    // 2 ticks of start delay, a random 0 to 2 from the extra delay of 3, and 5 of life: 7 to 9 in
    // all.
    EXPECT_GE(ticks, 7);
    EXPECT_LE(ticks, 9);
    // One less than the life of 5, as the fifth tick leaves life 0 and a node without life is not
    // drawn.
    EXPECT_EQ(drawnTicks, 4);
}

TEST_F(EffectRenderTest, PassDrawsTheNodesOfItsInstancesOnly)
{
    OneRoot(30, QuadElement(10));
    const Vector3 zero, one(1, 1, 1);
    mgr->CreateInstance(30, zero, zero, one, 1, nullptr, 1, false, nullptr, nullptr, 0);
    // The last argument is the key, here 8; the instance above has key 0.
    mgr->CreateInstance(30, zero, zero, one, 1, nullptr, 3, false, nullptr, nullptr, 8);
    mgr->TickAll(nullptr);
    // Pass and key must both match: pass 3 draws with key 8 and draws nothing with key 7.
    const struct {
        int pass, key;
        size_t draws;
    } cases[] = {{1, 0, 1}, {0, 0, 0}, {3, 8, 1}, {3, 7, 0}};
    for (const auto& c : cases) {
        ClearCalls();
        mgr->DrawPass(device, c.pass, c.key);
        EXPECT_EQ(Draws().size(), c.draws) << c.pass << " " << c.key;
    }
}

} // namespace
