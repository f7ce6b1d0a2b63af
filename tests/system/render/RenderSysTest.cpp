#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "system/render/HwBufferMgrD3D.h"
#include "system/base/QelException.h"
#include "system/render/RenderStateBatchMgrD3D.h"
#include "system/render/RenderSysMap.h"
#include "system/render/TextureMgr.h"
#include "system/RenderSysFixture.h"

using namespace plat::gfx;

// Out-of-range engine values have no common fallback. Blend factor 10, filter 4, address 3 and
// sampler type 3 give 0x7FFFFFFF, while compare function 8 gives 0. Blend operation 5 gives
// 0x7FFFFFFF but 6 gives BLENDOP_ADD, so a plain range check in the mapper would break that last
// row.
TEST(RenderSysMap, EngineValuesToDeviceValues)
{
    struct Case { uint32_t (*map)(uint32_t); uint32_t engine; uint32_t device; };
    const Case cases[] = {
        {MapBlendFactor, 0, BLEND_ZERO}, {MapBlendFactor, 1, BLEND_ONE}, {MapBlendFactor, 4, BLEND_SRCALPHA},
        {MapBlendFactor, 5, BLEND_INVSRCALPHA}, {MapBlendFactor, 9, BLEND_INVDESTCOLOR},
        {MapBlendFactor, 10, 0x7FFFFFFF},
        {MapCompareFunc, 0, CMP_NEVER}, {MapCompareFunc, 1, CMP_ALWAYS}, {MapCompareFunc, 2, CMP_LESS},
        {MapCompareFunc, 3, CMP_LESSEQUAL}, {MapCompareFunc, 4, CMP_EQUAL}, {MapCompareFunc, 5, CMP_NOTEQUAL},
        {MapCompareFunc, 6, CMP_GREATEREQUAL}, {MapCompareFunc, 7, CMP_GREATER}, {MapCompareFunc, 8, 0},
        {MapTextureFilter, 0, TEXF_NONE}, {MapTextureFilter, 2, TEXF_LINEAR}, {MapTextureFilter, 3, TEXF_ANISOTROPIC},
        {MapTextureFilter, 4, 0x7FFFFFFF},
        {MapTextureAddress, 0, TADDRESS_WRAP}, {MapTextureAddress, 1, TADDRESS_MIRROR},
        {MapTextureAddress, 2, TADDRESS_CLAMP}, {MapTextureAddress, 3, 0x7FFFFFFF},
        {MapSamplerType, 0, SAMP_MINFILTER}, {MapSamplerType, 1, SAMP_MAGFILTER}, {MapSamplerType, 2, SAMP_MIPFILTER},
        {MapSamplerType, 3, 0x7FFFFFFF},
        {MapCullMode, 0, CULL_NONE}, {MapCullMode, 1, CULL_CW}, {MapCullMode, 2, CULL_CCW},
        {MapBlendOp, 0, BLENDOP_ADD}, {MapBlendOp, 1, BLENDOP_SUBTRACT}, {MapBlendOp, 2, BLENDOP_REVSUBTRACT},
        {MapBlendOp, 3, BLENDOP_MIN}, {MapBlendOp, 4, BLENDOP_MAX}, {MapBlendOp, 5, 0x7FFFFFFF},
        {MapBlendOp, 6, BLENDOP_ADD},
    };
    // The row index is streamed because a failed comparison would otherwise print two bare numbers
    // and not say which mapper they came from.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].map(cases[i].engine), cases[i].device) << i;
}

// Nothing is set before the reads, so these are the values left by the fixture's start-up. The
// reset test further down expects several of them again after a device loss.
TEST_F(RenderSysFixture, DefaultStatesAfterInitialize)
{
    struct Case { RenderState s; uint32_t v; };
    // The ambient default is not an even grey: its low byte is AF where the other two colour bytes
    // are AA.
    const Case cases[] = {{RS_ALPHABLENDENABLE, 0}, {RS_SRCBLEND, BLEND_ONE}, {RS_DESTBLEND, BLEND_ZERO},
                          {RS_ZENABLE, 1}, {RS_ZWRITEENABLE, 1}, {RS_LIGHTING, 1}, {RS_CULLMODE, CULL_CCW},
                          {RS_ALPHAFUNC, CMP_ALWAYS}, {RS_AMBIENT, 0xFFAAAAAFu},
                          {RS_DIFFUSEMATERIALSOURCE, MCS_MATERIAL}};
    for (const Case& c : cases) EXPECT_EQ(RS(c.s), c.v) << c.s;
    // Texture stage and sampler states are kept apart from render states, so they are read with
    // their own getters, which write through an out parameter.
    uint32_t v;
    device->GetTextureStageState(0, TSS_COLORARG2, &v);
    EXPECT_EQ(v, uint32_t(TA_DIFFUSE));
    device->GetSamplerState(0, SAMP_MIPFILTER, &v);
    EXPECT_EQ(v, uint32_t(TEXF_POINT));
    EXPECT_EQ(rs->GetPresentParameters().BackBufferFormat, FMT_R5G6B5);
    EXPECT_EQ(rs->GetCaps().blendMatrixLimit, 0u);
    EXPECT_EQ(rs->GetCaps().maxActiveLights, 8u);
}

// Some arguments describe an operation with no effect, and the setters answer those by clearing
// the enable switch. Code that reads a factor back must therefore look at the switch first.
TEST_F(RenderSysFixture, SettersSwitchOffInsteadOfSettingFactors)
{
    rs->SetBlendMode(4, 5);
    EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(RS(RS_SRCBLEND), uint32_t(BLEND_SRCALPHA));
    // Factors 1 and 0 map to ONE and ZERO, which simply replaces the destination. Blending goes
    // off, and the source factor still holds SRCALPHA from the call with 4 and 5.
    rs->SetBlendMode(1, 0);
    EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(RS(RS_SRCBLEND), uint32_t(BLEND_SRCALPHA)) << "factors untouched";
    rs->SetAlphaTest(7, 160);
    EXPECT_EQ(RS(RS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(RS(RS_ALPHAFUNC), uint32_t(CMP_GREATER));
    EXPECT_EQ(RS(RS_ALPHAREF), 160u);
    // Compare function 1 maps to ALWAYS, which no pixel can fail, so the whole alpha test is
    // turned off.
    rs->SetAlphaTest(1, 0);
    EXPECT_EQ(RS(RS_ALPHATESTENABLE), 0u);
    // The state holds the integer 1 and not the bit pattern of 1.0f, which would be 0x3F800000.
    rs->SetDepthBias(1);
    EXPECT_EQ(RS(RS_DEPTHBIAS), 1u) << "passed unchanged";
    // The arguments are red, green and blue from high to low, and the alpha byte is filled with
    // FF.
    rs->SetAmbient(1, 2, 3);
    EXPECT_EQ(RS(RS_AMBIENT), 0xFF010203u);
    rs->SetCullMode(0);
    EXPECT_EQ(RS(RS_CULLMODE), uint32_t(CULL_NONE));

    SRenderLight light;
    light.kind = 2;
    light.position = {1, 2, 3};
    light.range = 50;
    // With maxActiveLights at 8 the valid indices are 0 to 7. The device query after it fails
    // because no light 8 was ever handed over.
    rs->SetLight(8, &light);  // index equal to the light limit: nothing
    bool on = true;
    EXPECT_NE(device->GetLightEnable(8, &on), OK);
    rs->SetLight(2, &light);
    Light got;
    ASSERT_EQ(device->GetLight(2, &got), OK);
    EXPECT_EQ(got.Type, LIGHT_SPOT);
    EXPECT_EQ(got.Range, 50.0f);
    device->GetLightEnable(2, &on);
    EXPECT_TRUE(on);
    // A null light switches the index off.
    rs->SetLight(2, nullptr);
    device->GetLightEnable(2, &on);
    EXPECT_FALSE(on);
}

// The argument 2 gives two checks that still find the device lost. The third BeginScene performs
// the reset but returns false, and the fourth one draws. EndScene is called only for the frame
// whose BeginScene returned true.
TEST_F(RenderSysFixture, LostDeviceSkipsFramesUntilReset)
{
    device->SimulateDeviceLoss(2);
    rs->SwapBuffers();  // Present reports the loss: no exception
    EXPECT_TRUE(rs->IsDeviceLost());
    EXPECT_FALSE(rs->BeginScene());  // still lost
    EXPECT_FALSE(rs->BeginScene());  // still lost
    EXPECT_FALSE(rs->BeginScene());  // reset in this frame, which is skipped too
    EXPECT_TRUE(rs->BeginScene());
    rs->EndScene();
    EXPECT_FALSE(rs->IsDeviceLost());
}

// The first failed reset returns false and leaves the flag set; a failure with the flag already
// set throws.
TEST_F(RenderSysFixture, SecondFailedResetIsFatal)
{
    device->SimulateDeviceLoss(0);
    device->FailNextResets(2);
    EXPECT_FALSE(rs->RestoreLostDevice());
    EXPECT_TRUE(rs->GetResetFailed());
    EXPECT_THROW(rs->RestoreLostDevice(), CQelException);
    // Both planned failures are used up by now, so the next restore goes through.
    rs->SetResetFailed(false);
    EXPECT_TRUE(rs->RestoreLostDevice());
}

// A reset treats three kinds of object differently. Managed buffers keep their device object,
// default-pool buffers get a new one, and state blocks are filled again by their recorder if they
// have one.
TEST_F(RenderSysFixture, ResetRecreatesDefaultPoolBuffersAndReRecordsBlocks)
{
    CHwBufferMgrD3D* mgr = rs->GetHwBufferMgr();
    CHwVtxBufferD3D* plain = mgr->CreateVertexBuffer(24, 10, HWBUF_WRITEONLY, false, false);
    CHwVtxBufferD3D* managed = mgr->CreateVertexBuffer(24, 10, 0, true, false);
    CHwVtxBufferD3D* gone = mgr->CreateVertexBuffer(24, 10, 0, false, false);
    delete gone;  // unlisted: a reset leaves it alone
    VertexBuffer* managedBefore = managed->GetD3DBuffer();

    // Supplies the contents of a block on request, so the manager can ask for them again after a
    // reset. The cull mode has to be set between BeginBlock and EndBlock to become part of the
    // block.
    struct Recorder : IStateBlockRecorder {
        int calls = 0;
        void RecordStateBlock(IRenderStateBlock* b) override
        {
            ++calls;
            b->BeginBlock();
            CRenderSysD3D::Get()->SetCullMode(0);
            b->EndBlock();
        }
    } recorder;
    CRenderStateBatchMgrD3D* batch = rs->GetBatchMgr();
    CRenderStateBlockD3D* own = batch->CreateBlock(&recorder);
    // CreateBlock does not call the recorder, so the first recording is made by hand. That is call
    // one, and the reset adds call two for this block; the deleted block adds none.
    recorder.RecordStateBlock(own);
    // Without a recorder nobody can refill this block, so it stays listed but has no device block
    // after the reset.
    CRenderStateBlockD3D* orphan = batch->CreateBlock(nullptr);
    CRenderStateBlockD3D* deleted = batch->CreateBlock(&recorder);
    delete deleted;
    EXPECT_EQ(batch->GetBlockCount(), 3u);  // default, own, orphan

    // Both states are moved away from their defaults so that the checks at the end can tell a
    // restored default from an untouched value.
    rs->SetCullMode(0);
    rs->SetBlendMode(4, 5);
    device->SimulateDeviceLoss(0);
    ASSERT_TRUE(rs->RestoreLostDevice());

    EXPECT_NE(plain->GetD3DBuffer(), nullptr);
    EXPECT_EQ(managed->GetD3DBuffer(), managedBefore);
    EXPECT_EQ(recorder.calls, 2);
    EXPECT_NE(own->GetD3DBlock(), nullptr);
    EXPECT_EQ(orphan->GetD3DBlock(), nullptr);
    ASSERT_NE(batch->GetDefaultBlock()->GetD3DBlock(), nullptr);
    // The default states are in force before the first frame.
    EXPECT_EQ(RS(RS_CULLMODE), uint32_t(CULL_CCW));
    EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(RS(RS_AMBIENT), 0xFFAAAAAFu);
    delete plain;
    delete managed;
}

// The shared vertex buffer hands out consecutive ranges. While a request fits behind the previous
// one it locks with NOOVERWRITE; when it does not fit it restarts at element 0 with DISCARD.
TEST_F(RenderSysFixture, SharedRingBuffersWrapWithDiscard)
{
    CHwBufferMgrD3D* mgr = rs->GetHwBufferMgr();
    ASSERT_EQ(GetVertexFormatCount(), 3u);
    struct Format { uint32_t index, size, fvf; };
    const Format formats[] = {{g_vfColorLine, 16, 0x42}, {g_vfTextured, 24, 0x142}, {g_vfScreenTextured, 28, 0x144}};
    for (const Format& f : formats) {
        EXPECT_EQ(GetVertexFormat(f.index).size, f.size);
        EXPECT_EQ(GetVertexFormat(f.index).fvf, f.fvf);
        EXPECT_EQ(mgr->GetSharedVertexBuffer(f.index)->GetVertexCount(), 2048u);
    }
    auto* shared = static_cast<CHwDynVtxBufferD3D*>(mgr->GetSharedVertexBuffer(g_vfTextured));
    // The start value 99 shows that the 0 expected below was written by the lock.
    uint32_t first = 99;
    // 2048 elements fill the buffer exactly, which still counts as fitting. The next request for 1
    // element finds no room at position 2048 and wraps to 0, and the request for 4 after that
    // starts at 1.
    ASSERT_NE(shared->LockElements(&first, 2048), nullptr);
    shared->Unlock();
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(shared->GetD3DBuffer()->LastLockFlags(), uint32_t(LOCK_NOOVERWRITE)) << "fills without a discard";
    shared->LockElements(&first, 1);
    shared->Unlock();
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(shared->GetD3DBuffer()->LastLockFlags(), uint32_t(LOCK_DISCARD));
    shared->LockElements(&first, 4);
    shared->Unlock();
    EXPECT_EQ(first, 1u);

    CHwIdxBufferD3D* index = mgr->GetSharedIndexBuffer();
    EXPECT_EQ(index->GetIndexSize(), 2u);
    EXPECT_EQ(index->GetD3DBuffer()->GetFormat(), FMT_INDEX16);

    // A read-only lock of a write-only buffer is made without the read-only flag.
    CHwVtxBufferD3D* writeOnly = mgr->CreateVertexBuffer(16, 4, HWBUF_WRITEONLY, true, false);
    writeOnly->Lock(0, 16, HWLOCK_READONLY);
    writeOnly->Unlock();
    EXPECT_EQ(writeOnly->GetD3DBuffer()->LastLockFlags(), 0u);
    CHwIdxBufferD3D* readable = mgr->CreateIndexBuffer(4, 4, 0, true, false);
    EXPECT_EQ(readable->GetD3DBuffer()->GetFormat(), FMT_INDEX32);
    readable->Lock(0, 0, HWLOCK_READONLY);
    readable->Unlock();
    EXPECT_EQ(readable->GetD3DBuffer()->LastLockFlags(), uint32_t(LOCK_READONLY));
    // Other vertex buffers, the shared ones included, may be listed too, so only the difference is
    // compared.
    size_t before = mgr->GetVertexBufferCount();
    delete writeOnly;
    EXPECT_EQ(mgr->GetVertexBufferCount(), before - 1);
}

TEST_F(RenderSysFixture, SubstituteBackBuffer)
{
    // Without direct copies and without conditional non-power-of-two textures: 512 x 512.
    Caps caps = Direct3D::DefaultCaps();
    caps.TextureCaps = 0;
    caps.DevCaps2 = 0;
    Direct3D::OverrideCaps(caps);
    // The replaced capabilities take effect through a new start-up, so the system is shut down and
    // initialized again, and the device pointer is fetched anew.
    rs->Shutdown();
    rs->Initialize();
    device = rs->GetDevice();
    rs->AcquireStandInBackbuffer();
    ASSERT_NE(rs->GetStandInBackbuffer(), nullptr);
    EXPECT_EQ(rs->GetStandInBackbuffer()->Width(), 512u);
    EXPECT_EQ(rs->GetStandInBackbuffer()->Height(), 512u);
    // The count reads 1 after two acquires, so it holds the users beyond the first. The first
    // release only lowers it, and the second one frees the surface.
    rs->AcquireStandInBackbuffer();
    EXPECT_EQ(rs->GetStandInUsers(), 1u);
    rs->ReleaseStandInBackbuffer();
    EXPECT_NE(rs->GetStandInBackbuffer(), nullptr);
    rs->ReleaseStandInBackbuffer();
    EXPECT_EQ(rs->GetStandInBackbuffer(), nullptr);

    // With direct copies the substitute goes at once and never comes back.
    Direct3D::OverrideCaps(std::nullopt);
    rs->Shutdown();
    rs->Initialize();
    device = rs->GetDevice();
    // The recorder belongs to the device's backend, so it must be taken from the new device before
    // its draw calls are counted.
    recorder = static_cast<NullBackend*>(device->GetBackend());
    rs->AcquireStandInBackbuffer();
    EXPECT_TRUE(CRenderSysD3D::HasDirectCopy());
    EXPECT_EQ(rs->GetStandInBackbuffer(), nullptr);
    rs->AcquireStandInBackbuffer();
    EXPECT_EQ(rs->GetStandInBackbuffer(), nullptr);
    ASSERT_TRUE(rs->BeginScene());
    rs->BeginStandInTarget();  // nothing without a substitute
    rs->EndStandInTarget();
    rs->EndScene();
    EXPECT_EQ(recorder->CountOf(RecordedCall::Draw), 0u);
}

TEST_F(RenderSysFixture, ScreenshotTypesByExtension)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "shots";
    fs::create_directories(dir);
    ASSERT_TRUE(rs->BeginScene());
    rs->EndScene();
    rs->SwapBuffers();
    struct Case { const char* name; bool written; const char* magic; };
    // The extension alone selects the format, whatever its case. A missing or unknown one writes
    // no file.
    const Case cases[] = {{"a.PNG", true, "\x89PNG"}, {"b.bmp", true, "BM"}, {"c.Jpg", true, "\xFF\xD8"},
                          {"noext", false, ""}, {"d.gif", false, ""}};
    for (const Case& c : cases) {
        const fs::path p = dir / c.name;
        // A file left by an earlier run would make the existence check pass without a write.
        fs::remove(p);
        rs->WriteScreenToFile(p.string().c_str());
        ASSERT_EQ(fs::exists(p), c.written) << c.name;
        if (!c.written) continue;
        std::ifstream in(p, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        // Only as many bytes as the signature has are compared, four for PNG and two for BMP and
        // JPEG.
        EXPECT_EQ(head.compare(0, std::strlen(c.magic), c.magic), 0) << c.name;
    }
    fs::remove_all(dir);
}

TEST_F(RenderSysFixture, RecordFrameIsBottomUp)
{
    ASSERT_TRUE(rs->BeginScene());
    rs->SetRecordRenderTarget();
    Surface* rt = nullptr;
    // The getter adds a reference to the surface, which the Release below gives back.
    ASSERT_EQ(device->GetRenderTarget(0, &rt), OK);
    EXPECT_EQ(rt->Width(), 800u);
    rt->Release();
    rs->ResolveRecordTarget();
    rs->EndScene();
    // Write row numbers into the system-memory copy, as if the device had drawn them.
    Texture* copy = rs->GetTextureMgr()->GetD3DTexture(rs->GetTextureMgr()->LoadTexture("Dynamic", 1, true, true));
    ASSERT_NE(copy, nullptr);
    LockedRect lr;
    ASSERT_EQ(copy->LockRect(0, &lr, nullptr, 0), OK);
    // Only the first pixel of each row is marked. Pitch counts bytes, so it is divided by 4 to
    // step through 32-bit pixels.
    for (uint32_t y = 0; y < 600; ++y) static_cast<uint32_t*>(lr.pBits)[y * (uint32_t(lr.Pitch) / 4)] = y;
    copy->UnlockRect(0);
    auto frame = rs->GetRecordFrame();
    ASSERT_NE(frame, nullptr);
    uint32_t first, last;
    std::memcpy(&first, frame.get(), 4);
    // A row of the frame is 800 pixels of 4 bytes, 3200 bytes, so the last row begins at 599 *
    // 3200. It holds 0, the number of the top row.
    std::memcpy(&last, frame.get() + 599 * 3200, 4);
    EXPECT_EQ(first, 599u);
    EXPECT_EQ(last, 0u);
    rs->ReleaseRecordTargets();
}
