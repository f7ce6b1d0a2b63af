/*
 * Checks the graphics device on the null back end, which keeps a list of the calls that reach it.
 * Most tests start from a fresh device, set state or create resources, and then look at two sides:
 * the result code the caller gets, and what the recorder holds, which shows that a refused call
 * went no further than the device. Resources are reference counted, so a test releases what it
 * created and first takes off the buffers it bound. The type tests need no device and check the
 * layout and size arithmetic alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/gfx/DeviceState.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/GfxTestDevice.h"

using namespace plat::gfx;

namespace {

struct DeviceFixture : ::testing::Test {
    void SetUp() override
    {
        device = testsupport::CreateTestDevice(BackendKind::Null);
        ASSERT_NE(device, nullptr);
        // The cast holds only because the device was created with BackendKind::Null. The fixture
        // releases the device alone, so recorder must not be used after that.
        recorder = static_cast<NullBackend*>(device->GetBackend());
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed assertion, and then there may be no
        // device.
        if (device) device->Release();
    }
    Device* device = nullptr;
    NullBackend* recorder = nullptr;
};

// Has to match FVF_XYZ | FVF_DIFFUSE | FVF_TEX1 byte for byte: position at 0, colour at 12,
// texture coordinates at 16, 24 bytes in all. The draw tests pass its size as the stride.
struct Vtx {
    float x, y, z;
    uint32_t color;
    float u, v;
};

} // namespace

TEST(GfxTypes, VertexFormatLayouts)
{
    // Stride and offsets are in bytes; -1 means the format lacks that element.
    struct Case { uint32_t fvf; uint32_t stride; int32_t diffuse; int32_t tex0; int32_t normal; int32_t indices; };
    // Elements follow one another without gaps. In the blended row the position takes 12 bytes and
    // the three weights 12 more; the third weight's place, at 20, holds the indices, so the normal
    // starts at 24, the texture coordinates at 36, and 8 bytes of those end the vertex at 44. In
    // the last row three texture coordinates instead of two give 12 + 12 = 24.
    const Case cases[] = {
        {FVF_XYZ | FVF_DIFFUSE, 16, 12, -1, -1, -1},
        {FVF_XYZ | FVF_DIFFUSE | FVF_TEX1, 24, 12, 16, -1, -1},
        {FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1, 28, 16, 20, -1, -1},
        {FVF_XYZ | FVF_NORMAL | FVF_TEX1, 32, -1, 24, 12, -1},
        {FVF_XYZ | FVF_DIFFUSE | FVF_SPECULAR | FVF_TEX1, 28, 12, 20, -1, -1},
        // three weights of which the last carries four matrix indices
        {FVF_XYZB3 | FVF_LASTBETA_UBYTE4 | FVF_NORMAL | FVF_TEX1, 44, -1, 36, 24, 20},
        {FVF_XYZ | FVF_TEX1 | FvfTexCoordSize3(0), 24, -1, 12, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fvf);
        VertexLayout l = DecodeFvf(c.fvf);
        EXPECT_TRUE(l.valid);
        EXPECT_EQ(l.stride, c.stride);
        EXPECT_EQ(l.diffuse, c.diffuse);
        EXPECT_EQ(l.tex[0], c.tex0);
        EXPECT_EQ(l.normal, c.normal);
        EXPECT_EQ(l.indices, c.indices);
    }
    // A colour without a position cannot be laid out as a vertex, which the decoder reports
    // through valid.
    EXPECT_FALSE(DecodeFvf(FVF_DIFFUSE).valid);
    EXPECT_FALSE(DecodeFvf(FVF_XYZ | 0xF00).valid);
}

TEST(GfxTypes, FormatSizes)
{
    EXPECT_EQ(ImageSize(FMT_A8R8G8B8, 800, 600), 1920000u);
    // Rows are packed: 3 x 3 x 2 bytes is 18, whereas rows padded to four bytes would give 24.
    EXPECT_EQ(ImageSize(FMT_A4R4G4B4, 3, 3), 18u);
    EXPECT_EQ(ImageSize(FMT_DXT1, 5, 5), 32u);   // 2 x 2 blocks of 8 bytes
    EXPECT_EQ(ImageSize(FMT_DXT5, 4, 4), 16u);
    // A strip needs two vertices more than it has triangles, a line list two for each line; an
    // unknown type gives 0.
    EXPECT_EQ(VertexCountFor(PT_TRIANGLESTRIP, 2), 4u);
    EXPECT_EQ(VertexCountFor(PT_LINELIST, 3), 6u);
    EXPECT_EQ(VertexCountFor(PrimitiveType(9), 3), 0u);
    EXPECT_STREQ(ErrorDescription(ERR_DEVICELOST), "Device lost");
}

TEST_F(DeviceFixture, DefaultsOfANewDevice)
{
    struct Case { RenderState rs; uint32_t value; };
    const Case cases[] = {
        {RS_ZENABLE, 1}, {RS_ZWRITEENABLE, 1}, {RS_CULLMODE, CULL_CCW}, {RS_SRCBLEND, BLEND_ONE},
        {RS_DESTBLEND, BLEND_ZERO}, {RS_LIGHTING, 1}, {RS_ALPHAFUNC, CMP_ALWAYS}, {RS_ZFUNC, CMP_LESSEQUAL},
        {RS_TEXTUREFACTOR, 0xFFFFFFFF}, {RS_DIFFUSEMATERIALSOURCE, MCS_COLOR1}, {RS_BLENDOP, BLENDOP_ADD},
    };
    for (const Case& c : cases) {
        uint32_t v = 0;
        ASSERT_EQ(device->GetRenderState(c.rs, &v), OK);
        EXPECT_EQ(v, c.value) << c.rs;
    }
    uint32_t op;
    // Only stage 0 starts out combining; a disabled stage 1 means that a new device uses a single
    // texture stage.
    device->GetTextureStageState(0, TSS_COLOROP, &op);
    EXPECT_EQ(op, TOP_MODULATE);
    device->GetTextureStageState(1, TSS_COLOROP, &op);
    EXPECT_EQ(op, TOP_DISABLE);
    Viewport vp;
    device->GetViewport(&vp);
    EXPECT_EQ(vp, (Viewport{0, 0, 800, 600, 0, 1}));
}

TEST_F(DeviceFixture, BadArgumentsAreRefused)
{
    // The count itself is the first value past the valid states, just as 8 is the first stage past
    // the last one below.
    EXPECT_EQ(device->SetRenderState(RenderState(kRenderStateCount), 1), ERR_INVALIDCALL);
    EXPECT_EQ(device->SetTextureStageState(8, TSS_COLOROP, 1), ERR_INVALIDCALL);
    EXPECT_EQ(device->SetSamplerState(0, SamplerState(99), 1), ERR_INVALIDCALL);
    const Matrix id = Matrix::Identity();
    EXPECT_EQ(device->SetTransform(TransformState(1000), &id), ERR_INVALIDCALL);
    // One pixel wider than the 800 x 600 target.
    Viewport big{0, 0, 801, 600, 0, 1};
    EXPECT_EQ(device->SetViewport(&big), ERR_INVALIDCALL);
    Light l;
    l.Type = LightType(7);
    EXPECT_EQ(device->SetLight(0, &l), ERR_INVALIDCALL);
    Texture* t = nullptr;
    EXPECT_EQ(device->CreateTexture(0, 4, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), ERR_INVALIDCALL);
    EXPECT_EQ(device->CreateTexture(1u << 20, 4, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), ERR_INVALIDCALL);
    // A block-compressed format cannot be rendered to, whatever the pool.
    EXPECT_EQ(device->CreateTexture(4, 4, 1, USAGE_RENDERTARGET, FMT_DXT1, POOL_DEFAULT, &t), ERR_INVALIDCALL);
    // None of the failed creations wrote to the pointer, so there is nothing to release.
    EXPECT_EQ(t, nullptr);
}

// The ranges a static index buffer's draws read are checked anew after each write to it.
TEST_F(DeviceFixture, IndicesWrittenAfterADrawAreCheckedAtTheNextDraw)
{
    VertexBuffer* vb = nullptr;
    IndexBuffer* ib = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(4 * sizeof(Vtx), USAGE_WRITEONLY, 0, POOL_MANAGED, &vb), OK);
    // Room for two quads of six 16-bit indices: entries 0 to 5 and 6 to 11.
    ASSERT_EQ(device->CreateIndexBuffer(12 * 2, USAGE_WRITEONLY, FMT_INDEX16, POOL_MANAGED, &ib), OK);
    // Takes a position counted in indices and doubles it, since Lock works in bytes. A failed
    // assertion in here leaves only the lambda, not the test.
    auto write = [ib](uint32_t at, std::initializer_list<uint16_t> values) {
        uint16_t* idx = nullptr;
        ASSERT_EQ(ib->Lock(at * 2, uint32_t(values.size() * 2), reinterpret_cast<void**>(&idx), 0), OK);
        std::copy(values.begin(), values.end(), idx);
        ib->Unlock();
    };
    write(0, {0, 1, 2, 2, 1, 3, 0, 1, 2, 2, 1, 3});
    device->SetFVF(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    device->SetStreamSource(0, vb, 0, sizeof(Vtx));
    device->SetIndices(ib);
    ASSERT_EQ(device->BeginScene(), OK);
    // Two triangles read six indices from start on, and the 4 declares vertices 0 to 3, so an
    // index of 4 or more is out of range.
    auto draw = [this](uint32_t start) { return device->DrawIndexedPrimitive(PT_TRIANGLELIST, 0, 0, 4, start, 2); };
    EXPECT_EQ(draw(0), OK);
    EXPECT_EQ(draw(6), OK);
    // Drawn a second time so that both ranges have already passed when the buffer changes.
    EXPECT_EQ(draw(0), OK);
    // An index past the four vertices in the second quad: that range is refused, the first not.
    write(10, {4});
    EXPECT_EQ(draw(6), ERR_INVALIDCALL);
    EXPECT_EQ(draw(0), OK);
    // Asked again without a write in between: the good draw of the other range must not clear this
    // refusal.
    EXPECT_EQ(draw(6), ERR_INVALIDCALL);
    write(10, {3});
    EXPECT_EQ(draw(6), OK);
    // And one past them in the first.
    write(0, {0, 1, 2, 2, 1, 5});
    EXPECT_EQ(draw(0), ERR_INVALIDCALL);
    EXPECT_EQ(draw(6), OK);
    device->EndScene();
    // Three draws before the first bad write, then one after each of the three writes; the three
    // refused ones left no record.
    EXPECT_EQ(recorder->CountOf(RecordedCall::Draw), 6u);
    device->SetStreamSource(0, nullptr, 0, 0);
    device->SetIndices(nullptr);
    vb->Release();
    ib->Release();
}

TEST_F(DeviceFixture, DrawsAreCheckedAgainstTheirBuffers)
{
    VertexBuffer* vb = nullptr;
    IndexBuffer* ib = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(4 * sizeof(Vtx), USAGE_WRITEONLY, 0, POOL_MANAGED, &vb), OK);
    ASSERT_EQ(device->CreateIndexBuffer(6 * 2, 0, FMT_INDEX16, POOL_MANAGED, &ib), OK);
    uint16_t* idx;
    // A size of 0 locks the whole buffer, here all 12 bytes.
    ASSERT_EQ(ib->Lock(0, 0, reinterpret_cast<void**>(&idx), 0), OK);
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(idx, quad, sizeof quad);
    ib->Unlock();
    device->SetFVF(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    device->SetStreamSource(0, vb, 0, sizeof(Vtx));
    device->SetIndices(ib);

    EXPECT_EQ(device->DrawPrimitive(PT_TRIANGLESTRIP, 0, 2), ERR_INVALIDCALL) << "outside a scene";
    ASSERT_EQ(device->BeginScene(), OK);
    // The lambdas capture nothing, so they convert to plain function pointers and take the device
    // as an argument.
    struct Case { const char* name; Result expected; Result (*draw)(Device*); };
    // The buffers hold 4 vertices and 6 indices. A strip of two from vertex 1 would read vertices
    // 1 to 4; six indices from position 3 would end at 9; a base of 1 turns index 3 into vertex 4,
    // and a base of -1 turns index 0 into vertex -1.
    const Case cases[] = {
        {"strip of 4", OK, [](Device* d) { return d->DrawPrimitive(PT_TRIANGLESTRIP, 0, 2); }},
        {"strip past the end", ERR_INVALIDCALL, [](Device* d) { return d->DrawPrimitive(PT_TRIANGLESTRIP, 1, 2); }},
        {"indexed quad", OK, [](Device* d) { return d->DrawIndexedPrimitive(PT_TRIANGLELIST, 0, 0, 4, 0, 2); }},
        {"indices past the buffer", ERR_INVALIDCALL,
         [](Device* d) { return d->DrawIndexedPrimitive(PT_TRIANGLELIST, 0, 0, 4, 3, 2); }},
        {"base vertex past the vertices", ERR_INVALIDCALL,
         [](Device* d) { return d->DrawIndexedPrimitive(PT_TRIANGLELIST, 1, 0, 4, 0, 2); }},
        {"negative base vertex", ERR_INVALIDCALL,
         [](Device* d) { return d->DrawIndexedPrimitive(PT_TRIANGLELIST, -1, 0, 4, 0, 2); }},
        {"zero primitives", ERR_INVALIDCALL, [](Device* d) { return d->DrawPrimitive(PT_TRIANGLELIST, 0, 0); }},
        {"unknown type", ERR_INVALIDCALL, [](Device* d) { return d->DrawPrimitive(PrimitiveType(0), 0, 1); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.draw(device), c.expected) << c.name;

    Vtx up[3] = {};
    const uint16_t badIdx[3] = {0, 1, 3};  // 3 is beyond the three vertices given
    EXPECT_EQ(device->DrawIndexedPrimitiveUP(PT_TRIANGLELIST, 0, 3, 1, badIdx, FMT_INDEX16, up, sizeof(Vtx)),
              ERR_INVALIDCALL);
    EXPECT_EQ(device->DrawPrimitiveUP(PT_TRIANGLELIST, 1, up, sizeof(Vtx)), OK);
    // The format needs 24 bytes a vertex, so a stride of 8 would make neighbouring vertices
    // overlap.
    EXPECT_EQ(device->DrawPrimitiveUP(PT_TRIANGLELIST, 1, up, 8), ERR_INVALIDCALL) << "stride below the format";
    device->EndScene();

    // The strip, the indexed quad and the one good draw from user memory.
    EXPECT_EQ(recorder->CountOf(RecordedCall::Draw), 3u);
    const RecordedCall* indexed = nullptr;
    // A nonzero args[4] picks out the indexed draw, and only one of those was accepted.
    for (const RecordedCall& c : recorder->Calls())
        if (c.op == RecordedCall::Draw && c.args[4]) indexed = &c;
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(indexed->args[0], PT_TRIANGLELIST);
    // Two triangles and the six indices they read.
    EXPECT_EQ(indexed->args[1], 2u);
    EXPECT_EQ(indexed->args[2], 6u);
    EXPECT_EQ(indexed->fvf, uint32_t(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1));
    device->SetStreamSource(0, nullptr, 0, 0);
    device->SetIndices(nullptr);
    vb->Release();
    ib->Release();
}

TEST_F(DeviceFixture, StateBlocksRecordCaptureAndApply)
{
    // Set to the opposite of what is recorded next, so that a recording that leaked into the
    // device would show.
    device->SetRenderState(RS_LIGHTING, 1);
    ASSERT_EQ(device->BeginStateBlock(), OK);
    device->SetRenderState(RS_LIGHTING, 0);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetTextureStageState(0, TSS_COLOROP, TOP_ADDSMOOTH);
    device->SetSamplerState(0, SAMP_ADDRESSU, TADDRESS_CLAMP);
    StateBlock* block = nullptr;
    ASSERT_EQ(device->EndStateBlock(&block), OK);
    uint32_t v;
    device->GetRenderState(RS_LIGHTING, &v);
    EXPECT_EQ(v, 1u) << "recording leaves the device as it is";

    ASSERT_EQ(block->Apply(), OK);
    device->GetRenderState(RS_LIGHTING, &v);
    EXPECT_EQ(v, 0u);
    device->GetRenderState(RS_SRCBLEND, &v);
    EXPECT_EQ(v, uint32_t(BLEND_SRCALPHA));
    device->GetTextureStageState(0, TSS_COLOROP, &v);
    EXPECT_EQ(v, uint32_t(TOP_ADDSMOOTH));

    // Capture takes the current values of exactly the recorded states.
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_ZENABLE, 0);
    // The block now holds lighting 1 in place of its recorded 0. Depth testing is 0 at this moment
    // but was never recorded, so the Apply below must leave the later 1 alone.
    block->Capture();
    device->SetRenderState(RS_LIGHTING, 0);
    device->SetRenderState(RS_ZENABLE, 1);
    block->Apply();
    device->GetRenderState(RS_LIGHTING, &v);
    EXPECT_EQ(v, 1u);
    device->GetRenderState(RS_ZENABLE, &v);
    EXPECT_EQ(v, 1u) << "a state outside the block is not touched";
    block->Release();

    StateBlock* all = nullptr;
    // Creating the block already takes the current values: with no call to Capture, applying it
    // brings back the default culling.
    ASSERT_EQ(device->CreateStateBlock(SBT_ALL, &all), OK);
    device->SetRenderState(RS_CULLMODE, CULL_NONE);
    all->Apply();
    device->GetRenderState(RS_CULLMODE, &v);
    EXPECT_EQ(v, uint32_t(CULL_CCW));
    all->Release();
}

TEST_F(DeviceFixture, ResetNeedsDefaultPoolResourcesReleasedAndLossIsSimulated)
{
    Texture* rt = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &rt), OK);
    Texture* managed = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &managed), OK);
    // Only the render target lies in the default pool; the managed texture is not counted and does
    // not stand in the way of a reset.
    EXPECT_EQ(device->DefaultPoolResources(), 1u);

    // The 2 is how many cooperative-level tests still answer lost before the device says it can be
    // reset. The Present in between does not use one up.
    device->SimulateDeviceLoss(2);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), ERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), ERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), ERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), ERR_DEVICENOTRESET);
    PresentParameters pp = device->GetPresentParameters();
    EXPECT_EQ(device->Reset(&pp), ERR_INVALIDCALL) << "a render target is still alive";
    device->SetTexture(0, rt);  // bound only: the device's own reference does not block a reset
    rt->Release();
    // The next Reset fails once, and the one after it works with the same parameters, so a failed
    // reset can simply be repeated.
    device->FailNextResets(1);
    EXPECT_EQ(device->Reset(&pp), ERR_NOTAVAILABLE);
    EXPECT_EQ(device->Reset(&pp), OK);
    EXPECT_EQ(device->TestCooperativeLevel(), OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), OK);
    managed->Release();
}

TEST_F(DeviceFixture, LocksAreBoundedAndMarkContentChanged)
{
    Texture* t = nullptr;
    // Asking for 0 levels gives the full chain: 8, 4, 2 and 1 pixels wide, hence four levels, with
    // level 2 being 2 wide.
    ASSERT_EQ(device->CreateTexture(8, 8, 0, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), OK);
    EXPECT_EQ(t->GetLevelCount(), 4u);
    SurfaceDesc d;
    t->GetLevelDesc(2, &d);
    EXPECT_EQ(d.Width, 2u);
    uint32_t before = t->Version();
    LockedRect lr;
    Rect inside{2, 2, 4, 4}, outside{6, 6, 9, 9};
    ASSERT_EQ(t->LockRect(0, &lr, &inside, 0), OK);
    // The pitch is that of the whole level, 8 pixels of 4 bytes, not of the locked part.
    EXPECT_EQ(lr.Pitch, 32);
    // pBits points at the rectangle's own corner, pixel (2, 2), so element 0 is not the start of
    // the level.
    static_cast<uint32_t*>(lr.pBits)[0] = 0xFF00FF00u;
    t->UnlockRect(0);
    EXPECT_NE(t->Version(), before);
    EXPECT_EQ(t->LockRect(0, &lr, &outside, 0), ERR_INVALIDCALL);
    EXPECT_EQ(t->LockRect(9, &lr, nullptr, 0), ERR_INVALIDCALL);
    Surface* s0 = nullptr;
    ASSERT_EQ(t->GetSurfaceLevel(0, &s0), OK);
    uint32_t pixel;
    // The same pixel counted from the start of the level: two rows of 32 bytes and two pixels of
    // 4, byte 72.
    std::memcpy(&pixel, s0->Bytes().data() + 2 * 32 + 2 * 4, 4);
    EXPECT_EQ(pixel, 0xFF00FF00u);
    s0->Release();

    VertexBuffer* vb = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(100, USAGE_DYNAMIC | USAGE_WRITEONLY, 0, POOL_DEFAULT, &vb), OK);
    void* p;
    // 90 + 20 runs past the 100 bytes.
    EXPECT_EQ(vb->Lock(90, 20, &p, LOCK_NOOVERWRITE), ERR_INVALIDCALL);
    ASSERT_EQ(vb->Lock(40, 20, &p, LOCK_NOOVERWRITE), OK);
    vb->Unlock();
    uint32_t b, e;
    // The range runs from the first changed byte to one past the last, 40 to 60. The refused lock
    // added nothing to it.
    vb->TakeDirtyRange(&b, &e);
    EXPECT_EQ(b, 40u);
    EXPECT_EQ(e, 60u);
    vb->Release();
    t->Release();
}

// Pixels kept in system memory go back into a render target (which cannot be locked): the
// device checks pools, formats and bounds and hands the copy to the back end.
TEST_F(DeviceFixture, UpdateSurfaceFromSystemMemoryIntoATarget)
{
    Texture* rt = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 32, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &rt), OK);
    Surface* target = nullptr;
    ASSERT_EQ(rt->GetSurfaceLevel(0, &target), OK);
    Surface* mem = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(16, 8, FMT_A8R8G8B8, POOL_SYSTEMMEM, &mem), OK);

    // Drops whatever creating the resources recorded, so that the copies below are entries 0 and
    // 1.
    recorder->ClearCalls();
    // No rectangle means the whole source and no point means the top left corner; the recorded
    // call carries both written out.
    ASSERT_EQ(device->UpdateSurface(mem, nullptr, target, nullptr), OK);
    // The part is 8 x 6 pixels, and placed at (56, 26) it ends exactly at the target's corner,
    // (64, 32): the last position that still fits.
    const Rect part{4, 2, 12, 8};
    const Point at{56, 26};
    ASSERT_EQ(device->UpdateSurface(mem, &part, target, &at), OK);
    ASSERT_EQ(recorder->CountOf(RecordedCall::UpdateSurface), 2u);
    const RecordedCall& whole = recorder->Calls()[0];
    EXPECT_EQ(whole.object, target);
    const uint32_t wholeArgs[6] = {0, 0, 16, 8, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(wholeArgs), std::end(wholeArgs), whole.args));
    const uint32_t partArgs[6] = {4, 2, 12, 8, 56, 26};
    EXPECT_TRUE(std::equal(std::begin(partArgs), std::end(partArgs), recorder->Calls()[1].args));

    Surface* managedLevel = nullptr;
    Texture* managed = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 8, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &managed), OK);
    managed->GetSurfaceLevel(0, &managedLevel);
    Surface* x8 = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(16, 8, FMT_X8R8G8B8, POOL_SYSTEMMEM, &x8), OK);
    Surface* big = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(128, 8, FMT_A8R8G8B8, POOL_SYSTEMMEM, &big), OK);
    struct Case {
        const char* what;
        Surface* src;
        const Rect* rect;
        Surface* dst;
        Point at;
    };
    // The right and bottom edges are exclusive: 17 is one past the 16-pixel source, and equal left
    // and right edges enclose nothing.
    const Rect outside{8, 0, 17, 8}, empty{4, 4, 4, 8};
    // Each row breaks one rule, the edge cases by a single pixel: 49 + 16 is 65 in a target 64
    // wide, and 25 + 8 is 33 in one 32 high. With INT32_MAX the sum no longer fits 32 bits, so a
    // bounds check on a wrapped sum would let the copy through.
    const Case refused[] = {
        {"no source", nullptr, nullptr, target, {}},
        {"no target", mem, nullptr, nullptr, {}},
        {"a source outside system memory", target, nullptr, target, {}},
        {"a target that is no render target", mem, nullptr, managedLevel, {}},
        {"a system-memory target", mem, nullptr, big, {}},
        {"another format", x8, nullptr, target, {}},
        {"a rectangle past the source", mem, &outside, target, {}},
        {"an empty rectangle", mem, &empty, target, {}},
        {"a point to the left", mem, nullptr, target, {-1, 0}},
        {"a copy running past the right", mem, nullptr, target, {49, 0}},
        {"a copy running past the bottom", mem, nullptr, target, {0, 25}},
        {"a point that would wrap", mem, nullptr, target, {INT32_MAX, INT32_MAX}},
        {"a source wider than the target", big, nullptr, target, {}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(device->UpdateSurface(c.src, c.rect, c.dst, &c.at), ERR_INVALIDCALL);
    }
    LockedRect lr;
    ASSERT_EQ(mem->LockRect(&lr, nullptr, 0), OK);
    // The very call that succeeded at the start, so the open lock is the only reason left to
    // refuse it.
    EXPECT_EQ(device->UpdateSurface(mem, nullptr, target, nullptr), ERR_INVALIDCALL) << "a locked source";
    mem->UnlockRect();
    EXPECT_EQ(recorder->CountOf(RecordedCall::UpdateSurface), 2u) << "nothing refused reached the back end";

    big->Release();
    x8->Release();
    // A surface obtained from a texture carries a reference of its own and is released separately
    // from the texture.
    managedLevel->Release();
    managed->Release();
    mem->Release();
    target->Release();
    rt->Release();
}
