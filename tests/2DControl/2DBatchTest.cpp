/*
 * Checks the 2D batch in both its modes by reading back what reached the graphics device: the
 * recorded draw calls, the vertices in the bound buffer, and the device's transforms and viewport.
 * The fixture opens a scene on the null backend for each test. A batch starts out deferred, so
 * tests either call Begin2D and see draws at once, or queue, Flush and then look. Recorded calls
 * pile up until ClearCalls, which is why tests clear them just before the part they count. The
 * last test runs on OpenGL instead and judges the finished pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/batch/2DElement.h"
#include "2DControl/CtlBase.h"
#include "system/render/FontMgr.h"
#include "TestCtl.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/NullBackend.h"
#include "platform/gfx/VertexBuffer.h"
#include "platform/math/Matrix.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/Ui2DHarness.h"
#include "system/scene/CameraMgr.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "support/render/PixelDisplay.h"

using Ctl2D::C2DBatch;
using Ctl2D::S2DPrimVertex;
using Ctl2D::S2DQuadVertex;
using Ctl2D::SRectF;
using Ctl2D::SRectI;
using plat::math::Matrix;
namespace gfx = plat::gfx;

namespace {

// Differs from the 0x142 and 0x42 formats the batch itself draws with, so the format of a recorded
// draw is enough to pick out the marker.
constexpr uint32_t kMarkerFvf = gfx::FVF_XYZ; // what the test's 3D object draws

// A 3D object that notes the viewport it was drawn into and leaves one marker draw.
class CMarkerObject : public Ctl2D::I2DObject3D {
public:
    // Copies the viewport and projection while the batch still has them set up for the object.
    // They are put back right after the drawing, so this is the only moment a test can see them.
    void Render() override {
        gfx::Device* device = CRenderSysD3D::Get()->GetDevice();
        device->GetViewport(&viewport);
        device->GetTransform(gfx::TS_PROJECTION, &projection);
        const float v[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        device->SetFVF(kMarkerFvf);
        // The stride of 12 bytes is three floats, a bare position, to match the format set above.
        device->DrawPrimitiveUP(gfx::PT_TRIANGLELIST, 1, v, 12);
        ++renders;
    }
    gfx::Viewport viewport;
    Matrix projection;
    int renders = 0;
};

class Batch2D : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Start(gfx::BackendKind::Null));
        h.rs->BeginScene();
    }
    void TearDown() override {
        // One test deletes the render system itself and sets the pointer to null; then there is no
        // scene left to close.
        if (h.rs)
            h.rs->EndScene();
    }

    // Copies the draws out of everything recorded since the last ClearCalls, in the order they
    // were made. The tests read args[0] as the primitive type, args[1] as the primitive count,
    // args[3] as the first vertex and args[4] as non-zero for an indexed draw.
    std::vector<gfx::RecordedCall> Draws() const {
        std::vector<gfx::RecordedCall> out;
        for (const auto& c : h.Recorder()->Calls())
            if (c.op == gfx::RecordedCall::Draw)
                out.push_back(c);
        return out;
    }
    // The vertices of the buffer bound to stream 0.
    template <class Vertex>
    const Vertex* BoundVertices() const {
        gfx::VertexBuffer* vb = nullptr;
        uint32_t offset = 0, stride = 0;
        h.device->GetStreamSource(0, &vb, &offset, &stride);
        EXPECT_NE(vb, nullptr);
        if (!vb)
            return nullptr;
        // The stride tells quad and primitive buffers apart, so asking for the wrong vertex type
        // shows up here and not as odd coordinates later.
        EXPECT_EQ(stride, sizeof(Vertex));
        const Vertex* v = reinterpret_cast<const Vertex*>(vb->Data() + offset);
        // Gives back the reference taken by GetStreamSource. The returned pointer therefore stays
        // readable only while another owner keeps the buffer alive.
        vb->Release();
        return v;
    }
    // Uses the id as the left edge, so the x of a drawn quad's first vertex tells which quad it
    // was.
    void Quad(float id, uint32_t depth) {
        h.batch->DrawPic({id, 0, id + 10, 10}, depth, {0, 0, 1, 1}, tex, 0xFFFFFFFF, &world);
    }

    testsupport::CUi2DHarness h;
    Matrix world = Matrix::Identity();
    uint32_t tex = 0;
};

TEST_F(Batch2D, NewBatchIsDeferredAndStartsWithRoomFor128) {
    EXPECT_TRUE(h.batch->IsDeferred());
    EXPECT_EQ(h.batch->GetQuadCapacity(), 128u);
    EXPECT_EQ(h.batch->GetPrimitiveCapacity(), 128u);
    EXPECT_EQ(h.batch->GetMatrixPool().GetBlockCount(), 1u);
}

// Follows one quad through immediate mode. It is drawn inside DrawPicEx as a strip of two
// triangles, and its matrix is set as the world transform and not worked into the vertices: x
// stays 10 although _41 is 7.
TEST_F(Batch2D, ImmediateQuadDrawsAtOnceAndFlushFindsNothing) {
    tex = h.MakeTexture("a", 4, 4, 0xFFFF0000);
    h.Begin2D();
    world._41 = 7;
    h.ClearCalls();
    const uint32_t colours[4] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    h.batch->DrawPicEx({10, 20, 30, 40}, 0, {0.25f, 0.5f, 0.75f, 1}, tex, colours, &world);
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[0], uint32_t(gfx::PT_TRIANGLESTRIP));
    EXPECT_EQ(draws[0].args[1], 2u);
    EXPECT_EQ(draws[0].fvf, 0x142u);
    EXPECT_EQ(draws[0].object, CTextureMgr::Get()->GetD3DTexture(tex));
    Matrix w;
    h.device->GetTransform(gfx::TS_WORLD, &w);
    EXPECT_EQ(w._41, 7.0f);
    // Strip order: top-left, top-right, bottom-left, bottom-right; z is 0.
    const S2DQuadVertex* v = BoundVertices<S2DQuadVertex>() + draws[0].args[3];
    const S2DQuadVertex want[4] = {{10, 20, 0, 0xFF000001, 0.25f, 0.5f},
                                   {30, 20, 0, 0xFF000002, 0.75f, 0.5f},
                                   {10, 40, 0, 0xFF000003, 0.25f, 1},
                                   {30, 40, 0, 0xFF000004, 0.75f, 1}};
    // Compares bytes, so the coordinates have to match exactly. The batch passes the rectangle
    // through unchanged; the half-pixel shift seen in the control test further down is added
    // before the batch is called.
    EXPECT_EQ(std::memcmp(v, want, sizeof(want)), 0);
    h.batch->Flush();
    EXPECT_EQ(Draws().size(), 1u);
    EXPECT_EQ(h.batch->GetQueuedCount(), 0u);
}

// Immediate quads share one ring of vertices. The loop draws one quad more than the whole ring can
// hold, so it must wrap wherever the first quad happens to start.
TEST_F(Batch2D, ImmediateQuadsWrapTheSharedRing) {
    h.Begin2D();
    h.ClearCalls();
    const uint32_t quads = CHwBufferMgrD3D::kSharedElements / 4;
    for (uint32_t i = 0; i <= quads; ++i)
        Quad(float(i), 0);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), quads + 1);
    const uint32_t start = draws[0].args[3];
    // Four vertices per quad, laid one after the other.
    EXPECT_EQ(draws[1].args[3], start + 4);
    // The quad that no longer fits starts the ring again.
    const uint32_t fits = (CHwBufferMgrD3D::kSharedElements - start) / 4;
    // With start at 8, for example, room for two quads is already gone, so the quad with index
    // quads - 2 is the first to land at vertex 0. Its id equals its index, which the x check below
    // relies on.
    EXPECT_EQ(draws[fits].args[3], 0u);
    EXPECT_EQ(BoundVertices<S2DQuadVertex>()[0].x, float(fits));
}

TEST_F(Batch2D, ImmediatePrimitivesByKind) {
    h.Begin2D();
    // Each kind takes as many of these three points as it needs: a line two, a triangle three. The
    // filled rectangle reads the first two as opposite corners, (1,2) and (3,4).
    const float pts[6] = {1, 2, 3, 4, 5, 6};
    struct Case {
        uint32_t kind;
        gfx::PrimitiveType type;
        // Counts primitives, not vertices: a strip of four vertices makes three lines or two
        // triangles. The outline gets its fourth vertex by repeating the first point, which closes
        // the triangle.
        uint32_t count;
        std::vector<std::pair<float, float>> vertices;
    };
    const Case cases[] = {
        {Ctl2D::kPrimLine, gfx::PT_LINELIST, 1, {{1, 2}, {3, 4}}},
        {Ctl2D::kPrimTriangle, gfx::PT_TRIANGLELIST, 1, {{1, 2}, {3, 4}, {5, 6}}},
        {Ctl2D::kPrimTriangleOutline, gfx::PT_LINESTRIP, 3, {{1, 2}, {3, 4}, {5, 6}, {1, 2}}},
        {Ctl2D::kPrimFilledRect, gfx::PT_TRIANGLESTRIP, 2, {{1, 2}, {3, 2}, {1, 4}, {3, 4}}},
    };
    for (const Case& c : cases) {
        h.ClearCalls();
        h.batch->DrawPrimitive(pts, 0, 0x80FF00FF, &world, c.kind);
        const auto draws = Draws();
        ASSERT_EQ(draws.size(), 1u) << c.kind;
        EXPECT_EQ(draws[0].args[0], uint32_t(c.type)) << c.kind;
        EXPECT_EQ(draws[0].args[1], c.count) << c.kind;
        EXPECT_EQ(draws[0].fvf, 0x42u);
        EXPECT_EQ(draws[0].object, nullptr) << "no texture for primitives";
        const S2DPrimVertex* v = BoundVertices<S2DPrimVertex>() + draws[0].args[3];
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_EQ(v[i].x, c.vertices[i].first) << c.kind << " vertex " << i;
            EXPECT_EQ(v[i].y, c.vertices[i].second) << c.kind << " vertex " << i;
            EXPECT_EQ(v[i].z, 0.0f);
            EXPECT_EQ(v[i].colour, 0x80FF00FFu);
        }
    }
    h.ClearCalls();
    // Kind 4 is none of the four in the table above.
    h.batch->DrawPrimitive(pts, 0, 0xFFFFFFFF, &world, 4);
    EXPECT_TRUE(Draws().empty()) << "unknown kinds draw nothing";
}

// Sorting by depth must be stable. Ids 1, 3, 5 and 6 share depth 5 and have to keep that order
// behind 7 (depth 0), 2 (depth 1) and 4 (depth 3); otherwise overlapping pictures of equal depth
// would change places.
TEST_F(Batch2D, DeferredQuadsDrawByDepthEqualDepthsInSubmissionOrder) {
    tex = h.MakeTexture("a", 4, 4, 0xFFFF0000);
    h.ClearCalls();
    const struct {
        float id;
        uint32_t depth;
    } items[] = {{1, 5}, {2, 1}, {3, 5}, {4, 3}, {5, 5}, {6, 5}, {7, 0}};
    for (const auto& i : items)
        Quad(i.id, i.depth);
    EXPECT_TRUE(Draws().empty()) << "queued, not drawn";
    h.batch->Flush();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 7u);
    // One buffer holds the whole queue, so a single base pointer serves all seven draws and
    // args[3] finds each quad in it.
    const S2DQuadVertex* v = BoundVertices<S2DQuadVertex>();
    std::vector<float> order;
    for (const auto& d : draws) {
        EXPECT_EQ(d.fvf, 0x142u);
        order.push_back(v[d.args[3]].x);
    }
    EXPECT_EQ(order, (std::vector<float>{7, 2, 4, 1, 3, 5, 6}));
    // The queue stays until Clear: a second flush draws it again.
    h.batch->Flush();
    // The recorded calls were not cleared, so the second flush brings 7 to 14. After Clear the
    // count has to stay there.
    EXPECT_EQ(Draws().size(), 14u);
    h.batch->Clear();
    h.batch->Flush();
    EXPECT_EQ(Draws().size(), 14u);
}

// At depth 7 the items go in as text, 3D, primitive, quad, the reverse of the order in which they
// must come out. The text at depth 1 and the quad at depth 2 come before all of them, which shows
// that depth counts before kind.
TEST_F(Batch2D, DeferredMergeDrawsQuadsPrimitivesObjectsThenTextsPerDepth) {
    tex = h.MakeTexture("a", 4, 4, 0xFFFF0000);
    CMarkerObject object;
    // A filled rectangle uses only the first four values; the last two fill up the array.
    const float rect[6] = {0, 0, 10, 10, 0, 0};
    h.ClearCalls();
    h.batch->DrawString({0, 0, 200, 20}, 7, 0, "text", -1, 0, 0xFFFFFFFF, 0, 0, &world);
    h.batch->Draw3D({0, 0, 100, 100}, 7, &object, 0);
    h.batch->DrawPrimitive(rect, 7, 0xFFFFFFFF, &world, Ctl2D::kPrimFilledRect);
    Quad(1, 7);
    h.batch->DrawString({0, 0, 200, 20}, 1, 0, "first", -1, 0, 0xFFFFFFFF, 0, 0, &world);
    Quad(2, 2);
    Quad(3, C2DBatch::kNoDepth);
    h.batch->Flush();
    std::string seq;
    for (const auto& d : Draws()) {
        if (d.fvf == kMarkerFvf)
            seq += "3D ";
        else if (d.fvf == 0x42)
            seq += "prim ";
        else if (d.args[4])
            seq += "text "; // the font engine draws indexed glyph quads
        else
            seq += "quad ";
    }
    // Font number 0 in a queued text stands for the default font; depth 0xFFFFFFFF never draws.
    EXPECT_EQ(seq, "text quad quad prim 3D text ");
    EXPECT_EQ(object.renders, 1);
}

// Deferred primitives of all kinds share one buffer, so each draw has to start where the one
// before it ended. A wrong vertex count for one kind would shift everything after it.
TEST_F(Batch2D, DeferredPrimitivesAdvanceByTheirVertexCounts) {
    const float pts[6] = {1, 2, 3, 4, 5, 6};
    const uint32_t kinds[] = {Ctl2D::kPrimFilledRect, Ctl2D::kPrimLine, Ctl2D::kPrimTriangleOutline,
                              Ctl2D::kPrimTriangle, Ctl2D::kPrimLine};
    h.ClearCalls();
    for (uint32_t k : kinds)
        h.batch->DrawPrimitive(pts, 3, 0xFFFFFFFF, &world, k);
    h.batch->Flush();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 5u);
    // Equal depths: the order among primitives is free, the positions follow the kinds drawn.
    uint32_t expected = 0;
    for (const auto& d : draws) {
        EXPECT_EQ(d.args[3], expected);
        // The kind is worked back from the recorded primitive type, because the draws need not
        // come in the order of the kinds array.
        expected += C2DBatch::PrimitiveVertexCount(d.args[0] == gfx::PT_LINELIST       ? Ctl2D::kPrimLine
                                                   : d.args[0] == gfx::PT_TRIANGLELIST ? Ctl2D::kPrimTriangle
                                                   : d.args[0] == gfx::PT_LINESTRIP    ? Ctl2D::kPrimTriangleOutline
                                                                                       : Ctl2D::kPrimFilledRect);
    }
    // Two lines of 2, one outline of 4, one triangle of 3 and one rectangle of 4 make 15 vertices
    // in any order.
    EXPECT_EQ(expected, 2u + 2 + 4 + 3 + 4);
}

// The capacity counts vertices: 100 quads need 400, so 128 doubles to 256 and then to 512. The 10
// quads afterwards need only 40 and leave it at 512. The primitive buffer grows on its own and
// keeps its 128.
TEST_F(Batch2D, QuadBufferDoublesUntilTheQueueFitsAndNeverShrinks) {
    for (int i = 0; i < 100; ++i)
        Quad(float(i), 0);
    h.batch->Flush();
    EXPECT_EQ(h.batch->GetQuadCapacity(), 512u);
    h.batch->Clear();
    for (int i = 0; i < 10; ++i)
        Quad(float(i), 0);
    h.batch->Flush();
    EXPECT_EQ(h.batch->GetQuadCapacity(), 512u);
    EXPECT_EQ(h.batch->GetPrimitiveCapacity(), 128u);
}

TEST_F(Batch2D, ThreeDObjectsDrawIntoTheirDepthBandAndEverythingIsRestored) {
    h.Begin2D();
    const float fov = h.cameras->fov;
    const struct {
        uint32_t depth;
        float minZ, maxZ;
    } cases[] = {{3999, 0.7f, 1.0f}, {4500, 0.4f, 0.7f}, {5000, 0.0f, 0.4f}, {0, 0.7f, 1.0f}};
    for (bool deferred : {false, true}) {
        for (const auto& c : cases) {
            // A new object for each case, so the count of renders starts at 0. Flush runs in both
            // modes, and a count of exactly 1 shows that it does not repeat an immediate drawing.
            CMarkerObject object;
            h.batch->SetDeferred(deferred);
            // Flush leaves the queue in place, so without this the next one would call the
            // previous case's object, which has gone out of scope.
            h.batch->Clear();
            h.batch->Draw3D({100, 50, 300, 250}, c.depth, &object, 1);
            h.batch->Flush();
            ASSERT_EQ(object.renders, 1) << c.depth;
            EXPECT_EQ(object.viewport.X, 100u);
            EXPECT_EQ(object.viewport.Y, 50u);
            EXPECT_EQ(object.viewport.Width, 200u);
            EXPECT_EQ(object.viewport.Height, 200u);
            EXPECT_FLOAT_EQ(object.viewport.MinZ, c.minZ) << c.depth;
            EXPECT_FLOAT_EQ(object.viewport.MaxZ, c.maxZ) << c.depth;
            // Camera mode 0: the orthographic projection of a 128-unit wide square.
            EXPECT_FLOAT_EQ(object.projection._11, 2.0f / 128.0f);
            EXPECT_FLOAT_EQ(object.projection._22, 2.0f / 128.0f);
            gfx::Viewport vp;
            h.device->GetViewport(&vp);
            EXPECT_EQ(vp.Width, 800u);
            EXPECT_EQ(vp.Height, 600u);
            Matrix view, projection;
            h.device->GetTransform(gfx::TS_VIEW, &view);
            h.device->GetTransform(gfx::TS_PROJECTION, &projection);
            EXPECT_EQ(view, Matrix::Identity());
            EXPECT_EQ(projection, h.batch->GetProjection2D());
            // Starts as true, so the check fails if the call leaves the variable untouched.
            bool lit = true;
            h.device->GetLightEnable(0, &lit);
            EXPECT_FALSE(lit);
            EXPECT_EQ(h.cameras->fov, fov);
            EXPECT_EQ(h.cameras->width, 800.0f);
            EXPECT_FLOAT_EQ(h.cameras->aspect, 800.0f / 600.0f);
        }
    }
}

TEST_F(Batch2D, ClippedControlDrawsOnlyThePartInsideItsClipRectangle) {
    tex = h.MakeTexture("a", 64, 64, 0xFFFFFFFF);
    h.Begin2D();
    testctl::CTestCtl ctl("clipped");
    // A control of 50 x 50 pixels that starts 10 pixels left of the screen.
    const SRectI r{-10, 20, 40, 70};
    ASSERT_TRUE(ctl.Create(&r));
    ctl.SetPic(tex);
    ctl.m_clip = 1;
    ctl.m_clipRect = {0, 0, 30, 60};
    h.ClearCalls();
    ctl.Draw(nullptr);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    const S2DQuadVertex* v = BoundVertices<S2DQuadVertex>() + draws[0].args[3];
    // 10 columns cut on the left, 10 on the right, 10 rows at the bottom.
    EXPECT_FLOAT_EQ(v[0].x, 10 - 0.5f);
    EXPECT_FLOAT_EQ(v[3].x, 40 - 0.5f);
    EXPECT_FLOAT_EQ(v[3].y, 40 - 0.5f);
    EXPECT_FLOAT_EQ(v[0].u, 10.0f / 64);
    EXPECT_FLOAT_EQ(v[3].u, 40.0f / 64);
    EXPECT_FLOAT_EQ(v[3].v, 40.0f / 64);
}

TEST_F(Batch2D, BatchOutlivingTheRenderSystemLeavesItsBuffersToIt) {
    auto* second = new C2DBatch();
    // 40 quads need 160 vertices, more than the first 128, so the batch has already replaced its
    // buffer once before the render system goes.
    for (int i = 0; i < 40; ++i)
        second->DrawPic({0, 0, 1, 1}, 0, {0, 0, 1, 1}, 0, 0, &world);
    second->Flush();
    EXPECT_EQ(second->GetQuadCapacity(), 256u);
    // Fonts and render system are ended by hand so that the batch is the last to go. The null
    // pointers record that they are gone, and TearDown checks for it.
    h.fonts->Shutdown();
    delete h.fonts;
    h.fonts = nullptr;
    h.rs->Shutdown();
    delete h.rs;
    h.rs = nullptr;
    delete second; // must not free what the buffer manager already freed
}

} // namespace

namespace {

TEST(Batch2DPixels, PictureFilledRectangleAndTextOnScreen) {
    // Starts its own harness on OpenGL, since the fixture's null backend only records calls and
    // this test needs pixels.
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    const uint32_t red = h.MakeTexture("red", 16, 16, 0xFFFF0000);
    const uint32_t blue = h.MakeTexture("blue", 16, 16, 0xFF0000FF);
    h.rs->BeginScene();
    // A black target makes an untouched pixel read 0 in the checks below.
    h.rs->Clear(3, 0xFF000000, 1.0f, 0);
    h.Begin2D();
    Ctl2D::C2DSprite picture;
    const SRectI whole{0, 0, 16, 16};
    picture.SetPic(red, &whole);
    picture.m_x = 100;
    picture.m_y = 100;
    picture.Draw(nullptr);
    Ctl2D::C2DSprite box;
    // This sprite is never drawn as a picture, so its matrix and packed colour have to be worked
    // out here before FillRect and DrawText use them.
    box.UpdateTransform();
    const SRectI fill{200, 100, 240, 140};
    box.FillRect(&fill, 0xFF00FF00);
    const SRectI line{300, 100, 500, 130};
    box.DrawText(h.fonts->GetDefaultFont(), "HHHH", -1, &line, 0, 0xFFFFFFFF);
    // Deferred: the later depth covers the earlier one whatever the order of submission.
    h.batch->SetDeferred(true);
    Ctl2D::C2DSprite front, back;
    front.m_depth = 2;
    back.m_depth = 1;
    front.SetPic(blue, &whole);
    back.SetPic(red, &whole);
    front.m_x = back.m_x = 400;
    front.m_y = 300;
    back.m_y = 308;
    // The front sprite is submitted first, so drawing in plain submission order would leave red on
    // top and fail the check at (405, 310).
    front.Draw(nullptr);
    back.Draw(nullptr);
    // Has to come before EndScene, because the queued sprites are not drawn until now.
    h.batch->Flush();
    h.batch->Clear();
    h.rs->EndScene();
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    ASSERT_EQ(px.size(), 800u * 600u);
    // Drops the alpha byte, so only red, green and blue are compared.
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; };
    // The picture covers exactly its 16 x 16 pixels.
    EXPECT_EQ(at(100, 100), 0xFF0000u);
    EXPECT_EQ(at(115, 115), 0xFF0000u);
    // The neighbours to the left, to the right and below must stay black, so an edge that is off
    // by a single pixel is caught.
    EXPECT_EQ(at(99, 100), 0u);
    EXPECT_EQ(at(116, 115), 0u);
    EXPECT_EQ(at(100, 116), 0u);
    // The filled rectangle covers its 40 x 40 pixels.
    EXPECT_EQ(at(200, 100), 0x00FF00u);
    EXPECT_EQ(at(239, 139), 0x00FF00u);
    EXPECT_EQ(at(240, 139), 0u);
    EXPECT_EQ(at(199, 100), 0u);
    // The text leaves bright grey pixels in its line and nothing below it.
    int lit = 0;
    for (int y = 100; y < 130; ++y)
        for (int x = 300; x < 400; ++x) {
            const uint32_t c = at(x, y);
            // Counts pixels brighter than half whose three channels are equal, so coloured
            // leftovers do not pass for white text. Asking for more than 10 leaves room for
            // differences in glyph shape.
            lit += (c & 0xFF) > 0x80 && (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == (c >> 16);
        }
    EXPECT_GT(lit, 10);
    int below = 0;
    for (int y = 131; y < 160; ++y)
        for (int x = 300; x < 400; ++x)
            below += at(x, y) != 0u;
    EXPECT_EQ(below, 0);
    // The deferred pair: blue (depth 2) over red (depth 1) where they overlap.
    EXPECT_EQ(at(405, 310), 0x0000FFu);
    // The front covers rows 300 to 315 and the back 308 to 323. Row 310 is in both, row 320 in the
    // back alone.
    EXPECT_EQ(at(405, 320), 0xFF0000u);
}

} // namespace
