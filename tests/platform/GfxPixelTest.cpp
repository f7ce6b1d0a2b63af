// Pixel tests of the OpenGL back end: draw, read back, compare with the values the engine's
// conventions give (pixel centres, culling winding, colour order, texture stages).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Settings.h"
#include "platform/gfx/GlBackend.h"
#include "platform/gfx/ImageFile.h"
#include "platform/math/Math.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "support/render/PixelDisplay.h"

using namespace plat::gfx;
using namespace plat::math;

namespace {

struct TLVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kTL = FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1;

struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
};

// One device for the suite (making a context is the slow part); every test starts from the
// states the device had when it was made, through a state block.
struct PixelFixture : ::testing::Test {
    static void SetUpTestSuite()
    {
        // Other suites of this program choose SDL's dummy video driver, which has no OpenGL.
        s_driver.UseDisplay();
        s_device = testsupport::CreateTestDevice(BackendKind::OpenGL);
        if (s_device) {
            s_device->CreateStateBlock(SBT_ALL, &s_defaults);
            testsupport::PinDriverLibraries();
        }
    }
    static void TearDownTestSuite()
    {
        SafeRelease(s_defaults);
        if (s_device) s_device->Release();
        s_device = nullptr;
        s_driver.Restore();
    }
    void SetUp() override
    {
        device = s_device;
        if (!device) QEL_NO_DISPLAY();
        s_defaults->Apply();
        device->BeginScene();
        device->Clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
        device->SetRenderState(RS_LIGHTING, 0);
        device->SetRenderState(RS_CULLMODE, CULL_NONE);
    }
    void TearDown() override
    {
        if (device) device->EndScene();
    }
    static Device* s_device;
    static StateBlock* s_defaults;
    static testsupport::CDisplayDriverChoice s_driver;
    uint32_t At(const std::vector<uint32_t>& px, int x, int y) const { return px[size_t(y) * 800 + size_t(x)]; }

    void Quad(float x0, float y0, float x1, float y1, uint32_t color, float z = 0.0f, float u1 = 1.0f, float v1 = 1.0f)
    {
        TLVertex v[4] = {{x0, y0, z, 1, color, 0, 0}, {x1, y0, z, 1, color, u1, 0},
                         {x0, y1, z, 1, color, 0, v1}, {x1, y1, z, 1, color, u1, v1}};
        device->SetFVF(kTL);
        ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(TLVertex)), OK);
    }

    Texture* MakeTexture(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
    {
        Texture* t = nullptr;
        EXPECT_EQ(device->CreateTexture(w, h, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), OK);
        LockedRect lr;
        EXPECT_EQ(t->LockRect(0, &lr, nullptr, 0), OK);
        for (uint32_t y = 0; y < h; ++y)
            std::memcpy(static_cast<uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch, &argb[size_t(y) * w], w * 4);
        t->UnlockRect(0);
        return t;
    }

    Device* device = nullptr;
};

::testing::AssertionResult Near(uint32_t got, uint32_t want, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int((got >> shift) & 255), b = int((want >> shift) & 255);
        if (std::abs(a - b) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << " want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

Device* PixelFixture::s_device = nullptr;
testsupport::CDisplayDriverChoice PixelFixture::s_driver;
StateBlock* PixelFixture::s_defaults = nullptr;

} // namespace

TEST_F(PixelFixture, ClearFillsTheViewportOnly)
{
    Viewport vp{100, 50, 200, 100, 0, 1};
    device->SetViewport(&vp);
    device->Clear(0, nullptr, CLEAR_TARGET, 0xFF336699u, 1.0f, 0);
    auto px = testsupport::ReadTarget(device);
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_EQ(At(px, 100, 50), 0xFF336699u);
    EXPECT_EQ(At(px, 299, 149), 0xFF336699u);
    EXPECT_EQ(At(px, 300, 149), 0xFF000000u);
    EXPECT_EQ(At(px, 99, 50), 0xFF000000u);
}

TEST_F(PixelFixture, PreTransformedQuadCoversExactlyItsPixels)
{
    // Corners on half pixels cover whole pixels: 800 x 600 exactly, and a 10 x 10 block.
    Quad(-0.5f, -0.5f, 799.5f, 599.5f, 0xFF204080u);
    Quad(9.5f, 19.5f, 19.5f, 29.5f, 0xFFFFFFFFu);
    auto px = testsupport::ReadTarget(device);
    int covered = 0;
    for (uint32_t p : px) covered += p != 0xFF000000u;
    EXPECT_EQ(covered, 800 * 600);
    struct Probe { int x, y; uint32_t want; };
    const Probe probes[] = {{0, 0, 0xFF204080u}, {799, 599, 0xFF204080u}, {10, 20, 0xFFFFFFFFu}, {19, 29, 0xFFFFFFFFu},
                            {9, 20, 0xFF204080u}, {20, 29, 0xFF204080u}, {10, 19, 0xFF204080u}, {19, 30, 0xFF204080u}};
    for (const Probe& p : probes) EXPECT_EQ(At(px, p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(PixelFixture, TexturedQuadWithAlphaBlending)
{
    // 2 x 2 texels, point sampled onto 2 x 2 blocks of 10 pixels; the top right texel is half
    // transparent and is blended over the grey background.
    Texture* t = MakeTexture(2, 2, {0xFFFF0000u, 0x8000FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    Quad(-0.5f, -0.5f, 799.5f, 599.5f, 0xFF808080u);
    device->SetTexture(0, t);
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device->SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
    Quad(-0.5f, -0.5f, 19.5f, 19.5f, 0xFFFFFFFFu);
    auto px = testsupport::ReadTarget(device);
    EXPECT_TRUE(Near(At(px, 5, 5), 0xFFFF0000u));
    EXPECT_TRUE(Near(At(px, 5, 15), 0xFF0000FFu)) << "rows are stored top down";
    EXPECT_TRUE(Near(At(px, 15, 15), 0xFFFFFFFFu));
    // 0x80 of green over 0x80 grey: r = b = 0x80 * (1 - 0.502), g = 0xFF * 0.502 + 0x80 * 0.498
    EXPECT_TRUE(Near(At(px, 15, 5) & 0x00FFFFFFu, 0x0040BF40u, 3));
    device->SetTexture(0, nullptr);
    t->Release();
}

TEST_F(PixelFixture, APictureFromAFileIsDrawnAndLockedAsDecodedAndKeepsWhatIsWrittenIntoIt)
{
    const std::vector<uint32_t> texels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    const std::vector<uint8_t> file = testsupport::PngBytes(2, 2, texels);
    ASSERT_FALSE(file.empty());
    Texture* t = nullptr;
    ImageInfo info;
    ASSERT_EQ(CreateTextureFromFileInMemory(device, file.data(), uint32_t(file.size()), 1, POOL_MANAGED, &t, &info), OK);
    EXPECT_EQ(info.Width, 2u);
    EXPECT_EQ(info.Format, FMT_A8R8G8B8);
    device->SetTexture(0, t);
    auto texel = [&](int x, int y) {
        LockedRect lr;
        EXPECT_EQ(t->LockRect(0, &lr, nullptr, LOCK_READONLY), OK);
        uint32_t v = 0;
        std::memcpy(&v, static_cast<const uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch + size_t(x) * 4, 4);
        t->UnlockRect(0);
        return v;
    };
    // Drawn (uploaded), then read: the pixels come back as the file holds them.
    Quad(-0.5f, -0.5f, 19.5f, 19.5f, 0xFFFFFFFFu);
    auto px = testsupport::ReadTarget(device);
    EXPECT_TRUE(Near(At(px, 5, 5), 0xFFFF0000u));
    EXPECT_TRUE(Near(At(px, 5, 15), 0xFF0000FFu));
    EXPECT_EQ(texel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(texel(1, 1), 0xFFFFFFFFu);

    // A texel written in is drawn, and stays after the next upload.
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), OK);
    const uint32_t magenta = 0xFFFF00FFu;
    std::memcpy(lr.pBits, &magenta, 4);
    t->UnlockRect(0);
    Quad(-0.5f, -0.5f, 19.5f, 19.5f, 0xFFFFFFFFu);
    px = testsupport::ReadTarget(device);
    EXPECT_TRUE(Near(At(px, 5, 5), magenta));
    EXPECT_EQ(texel(0, 0), magenta);
    EXPECT_EQ(texel(0, 1), 0xFF0000FFu);
    device->SetTexture(0, nullptr);
    t->Release();
}

TEST_F(PixelFixture, AddSmoothAndTextureFactorStages)
{
    Texture* t = MakeTexture(1, 1, {0xFF404040u});
    device->SetTexture(0, t);
    device->SetRenderState(RS_TEXTUREFACTOR, 0xFF808000u);
    struct Case { TextureOp op; uint32_t arg1, arg2; uint32_t want; };
    // ADDSMOOTH: a + b - a * b per channel (0x40/255 and 0x80/255 give 0xA0).
    const Case cases[] = {
        {TOP_ADDSMOOTH, TA_TFACTOR, TA_TEXTURE, 0xFFA0A040u},
        {TOP_MODULATE, TA_TFACTOR, TA_TEXTURE, 0xFF202000u},
        {TOP_SELECTARG1, TA_TFACTOR, TA_TEXTURE, 0xFF808000u},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        device->SetTextureStageState(0, TSS_COLOROP, cases[i].op);
        device->SetTextureStageState(0, TSS_COLORARG1, cases[i].arg1);
        device->SetTextureStageState(0, TSS_COLORARG2, cases[i].arg2);
        float x = float(i) * 10.0f - 0.5f;
        Quad(x, -0.5f, x + 10.0f, 9.5f, 0xFFFFFFFFu);
    }
    auto px = testsupport::ReadTarget(device);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(Near(At(px, int(i) * 10 + 5, 5), cases[i].want)) << i;
    device->SetTexture(0, nullptr);
    t->Release();
}

TEST_F(PixelFixture, AlphaTestAndDepthTest)
{
    Texture* t = MakeTexture(2, 1, {0x64FFFFFFu, 0xC8FFFFFFu});  // alpha 100 and 200
    device->SetTexture(0, t);
    device->SetRenderState(RS_ALPHATESTENABLE, 1);
    device->SetRenderState(RS_ALPHAFUNC, CMP_GREATER);
    device->SetRenderState(RS_ALPHAREF, 160);
    Quad(-0.5f, -0.5f, 19.5f, 9.5f, 0xFFFFFFFFu);
    device->SetRenderState(RS_ALPHATESTENABLE, 0);
    device->SetTexture(0, nullptr);
    t->Release();

    // Depth: the near quad (z 0.2) wins over the far one (z 0.8) drawn after it.
    Quad(-0.5f, 19.5f, 9.5f, 29.5f, 0xFFFF0000u, 0.2f);
    Quad(-0.5f, 19.5f, 9.5f, 29.5f, 0xFF00FF00u, 0.8f);
    device->SetRenderState(RS_ZFUNC, CMP_ALWAYS);
    Quad(9.5f, 19.5f, 19.5f, 29.5f, 0xFFFF0000u, 0.2f);
    Quad(9.5f, 19.5f, 19.5f, 29.5f, 0xFF00FF00u, 0.8f);
    auto px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 5, 5), 0xFF000000u) << "alpha 100 is not greater than 160";
    EXPECT_EQ(At(px, 15, 5), 0xC8FFFFFFu) << "the texture's alpha is written";
    EXPECT_EQ(At(px, 5, 25), 0xFFFF0000u);
    EXPECT_EQ(At(px, 15, 25), 0xFF00FF00u);
}

TEST_F(PixelFixture, LitCubeWithOneDirectionalLight)
{
    // A unit cube at the origin seen from -z; the light shines along +z, so the front face gets
    // N.L = 1 and the side faces 0 (only the ambient).
    std::vector<LitVertex> v;
    const float n[6][3] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& f : n) {
        Vector3 N(f[0], f[1], f[2]);
        Vector3 up = std::fabs(N.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        Vector3 right;
        Vec3Cross(&right, &N, &up);  // seen from outside: right, up, and N away from the viewer
        Vector3 c = N * 0.5f, u = right * 0.5f, w = up * 0.5f;
        Vector3 p[4] = {c - u + w, c + u + w, c - u - w, c + u - w};  // clockwise seen from outside
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        for (int i : idx) v.push_back({p[i].x, p[i].y, p[i].z, N.x, N.y, N.z});
    }
    Matrix view, proj;
    Vector3 eye(0, 0, -3), at(0, 0, 0), up(0, 1, 0);
    MatrixLookAtLH(&view, &eye, &at, &up);
    MatrixPerspectiveFovLH(&proj, kPi / 4, 800.0f / 600.0f, 1.0f, 100.0f);
    device->SetTransform(TS_VIEW, &view);
    device->SetTransform(TS_PROJECTION, &proj);
    Matrix rot;
    MatrixRotationY(&rot, 0.3f);
    device->SetTransform(TS_WORLD, &rot);
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_CULLMODE, CULL_CCW);
    device->SetRenderState(RS_AMBIENT, 0xFF202020u);
    Material m;
    m.Diffuse = {0.8f, 0.4f, 0.2f, 1.0f};
    m.Ambient = {1, 1, 1, 1};
    device->SetMaterial(&m);
    device->SetRenderState(RS_DIFFUSEMATERIALSOURCE, MCS_MATERIAL);
    Light l;
    l.Type = LIGHT_DIRECTIONAL;
    l.Diffuse = {1, 1, 1, 1};
    l.Direction = Vector3(0, 0, 1);
    device->SetLight(0, &l);
    device->LightEnable(0, true);
    device->SetFVF(FVF_XYZ | FVF_NORMAL);
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLELIST, 12, v.data(), sizeof(LitVertex)), OK);
    auto px = testsupport::ReadTarget(device);
    // The front face turned by 0.3 rad: N.L = cos 0.3 = 0.955; colour = ambient + diffuse * 0.955.
    const float k = std::cos(0.3f);
    auto channel = [&](float d) { return uint32_t(std::lround(std::min(1.0f, 0x20 / 255.0f + d * k) * 255.0f)); };
    uint32_t want = 0xFF000000u | channel(0.8f) << 16 | channel(0.4f) << 8 | channel(0.2f);
    EXPECT_TRUE(Near(At(px, 400, 300), want, 3));
    // The +x face turns towards the viewer on the right and gets N.L = sin 0.3.
    int edge = 799;
    while (edge > 400 && At(px, edge, 300) == 0xFF000000u) --edge;
    ASSERT_GT(edge, 400);
    const uint32_t sideRed = (At(px, edge - 1, 300) >> 16) & 255;
    EXPECT_NEAR(int(sideRed), int(channel(0.8f * std::sin(0.3f) / k)), 3);
    EXPECT_EQ(At(px, 5, 5), 0xFF000000u);

    // Culling: with clockwise culling the same cube shows its inside faces (the back).
    device->Clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    device->SetRenderState(RS_CULLMODE, CULL_CW);
    device->DrawPrimitiveUP(PT_TRIANGLELIST, 12, v.data(), sizeof(LitVertex));
    px = testsupport::ReadTarget(device);
    EXPECT_TRUE(Near(At(px, 400, 300), 0xFF202020u, 3)) << "the back face faces away from the light";
    device->LightEnable(0, false);
}

TEST_F(PixelFixture, RenderTargetUsedAsTexture)
{
    Texture* rt = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 64, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &rt), OK);
    Surface* rtSurface = nullptr;
    Surface* back = nullptr;
    rt->GetSurfaceLevel(0, &rtSurface);
    device->GetRenderTarget(0, &back);
    ASSERT_EQ(device->SetRenderTarget(0, rtSurface), OK);
    device->Clear(0, nullptr, CLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
    Quad(-0.5f, -0.5f, 31.5f, 63.5f, 0xFFFFFF00u);  // left half yellow
    device->SetRenderTarget(0, back);
    device->SetTexture(0, rt);
    Quad(-0.5f, -0.5f, 63.5f, 63.5f, 0xFFFFFFFFu);
    auto px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 10, 10), 0xFFFFFF00u);
    EXPECT_EQ(At(px, 50, 50), 0xFF0000FFu);
    EXPECT_EQ(At(px, 70, 10), 0xFF000000u);
    device->SetTexture(0, nullptr);
    rtSurface->Release();
    back->Release();
    rt->Release();
}

TEST_F(PixelFixture, Dxt1Texture)
{
    Texture* t = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, FMT_DXT1, POOL_MANAGED, &t), OK);
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), OK);
    // colour 0 pure red (565: 0xF800), colour 1 pure blue (0x001F); rows 0 and 1 use colour 0,
    // rows 2 and 3 colour 1 (two bits per texel, row by row).
    const uint8_t block[8] = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x55, 0x55};
    std::memcpy(lr.pBits, block, 8);
    t->UnlockRect(0);
    device->SetTexture(0, t);
    Quad(-0.5f, -0.5f, 3.5f, 3.5f, 0xFFFFFFFFu);
    auto px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(px, 3, 1), 0xFFFF0000u);
    EXPECT_EQ(At(px, 0, 2), 0xFF0000FFu);
    EXPECT_EQ(At(px, 3, 3), 0xFF0000FFu);
    device->SetTexture(0, nullptr);
    t->Release();
}

TEST_F(PixelFixture, StretchRectAndFrontBuffer)
{
    device->Clear(0, nullptr, CLEAR_TARGET, 0xFF112233u, 1.0f, 0);
    Texture* copy = nullptr;
    ASSERT_EQ(device->CreateTexture(400, 300, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &copy), OK);
    Surface* back = nullptr;
    Surface* level = nullptr;
    device->GetBackBuffer(0, 0, 0, &back);
    copy->GetSurfaceLevel(0, &level);
    EXPECT_EQ(device->StretchRect(back, nullptr, level, nullptr, TEXF_LINEAR), OK);
    Surface* mem = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(400, 300, FMT_A8R8G8B8, POOL_SYSTEMMEM, &mem), OK);
    ASSERT_EQ(device->GetRenderTargetData(level, mem), OK);
    LockedRect lr;
    mem->LockRect(&lr, nullptr, LOCK_READONLY);
    EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[150 * 100 + 200], 0xFF112233u);
    mem->UnlockRect();
    device->EndScene();
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), OK);
    Surface* front = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(1024, 768, FMT_A8R8G8B8, POOL_SYSTEMMEM, &front), OK);
    ASSERT_EQ(device->GetFrontBufferData(0, front), OK);
    front->LockRect(&lr, nullptr, LOCK_READONLY);
    EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[10 * 1024 + 10], 0xFF112233u);
    EXPECT_EQ(static_cast<uint32_t*>(lr.pBits)[700 * 1024 + 900], 0u);
    front->UnlockRect();
    device->BeginScene();
    front->Release();
    mem->Release();
    level->Release();
    back->Release();
    copy->Release();
}

// Stencil values set while the stencil test is off hold once it is turned on.
TEST_F(PixelFixture, StencilValuesSetWhileTheTestIsOffHoldWhenItIsTurnedOn)
{
    const TLVertex quad[4] = {{9.5f, 9.5f, 0, 1, 0xFF00FF00u, 0, 0}, {19.5f, 9.5f, 0, 1, 0xFF00FF00u, 1, 0},
                              {9.5f, 19.5f, 0, 1, 0xFF00FF00u, 0, 1}, {19.5f, 19.5f, 0, 1, 0xFF00FF00u, 1, 1}};
    device->Clear(0, nullptr, CLEAR_TARGET | CLEAR_STENCIL, 0xFF000000u, 1.0f, 0);
    device->SetFVF(kTL);
    device->SetRenderState(RS_STENCILFUNC, CMP_EQUAL);
    device->SetRenderState(RS_STENCILREF, 1);
    device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, sizeof(TLVertex));
    // The stencil holds 0 everywhere, so "equal to 1" passes nowhere: the same quad 20 pixels
    // further right is not drawn.
    device->SetRenderState(RS_STENCILENABLE, 1);
    TLVertex right[4];
    for (int i = 0; i < 4; ++i) {
        right[i] = quad[i];
        right[i].x += 20;
    }
    device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, right, sizeof(TLVertex));
    const std::vector<uint32_t> px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 15, 15), 0xFF00FF00u);
    EXPECT_EQ(At(px, 35, 15), 0xFF000000u);
}

// The front buffer is the last presented frame while the next one is drawn: after a clear of the
// whole back buffer, after a clear of a part of it, after a draw and after a fill.
TEST_F(PixelFixture, TheFrontBufferKeepsThePresentedFrameWhileTheNextIsDrawn)
{
    Surface* front = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(1024, 768, FMT_A8R8G8B8, POOL_SYSTEMMEM, &front), OK);
    auto frontAt = [&](int x, int y) {
        EXPECT_EQ(device->GetFrontBufferData(0, front), OK);
        LockedRect lr;
        front->LockRect(&lr, nullptr, LOCK_READONLY);
        const uint32_t v = static_cast<uint32_t*>(lr.pBits)[size_t(y) * 1024 + size_t(x)];
        front->UnlockRect();
        return v;
    };
    auto present = [&] {
        device->EndScene();
        ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), OK);
        device->BeginScene();
    };
    Surface* back = nullptr;
    device->GetBackBuffer(0, 0, 0, &back);
    const TLVertex quad[4] = {{9.5f, 9.5f, 0, 1, 0xFF00FF00u, 0, 0}, {19.5f, 9.5f, 0, 1, 0xFF00FF00u, 1, 0},
                              {9.5f, 19.5f, 0, 1, 0xFF00FF00u, 0, 1}, {19.5f, 19.5f, 0, 1, 0xFF00FF00u, 1, 1}};
    struct Step {
        const char* what;
        std::function<void()> write;
        uint32_t backAt15, backAt500;  // the back buffer after the write, at (15, 15) and (500, 400)
    };
    const Step steps[] = {
        {"a clear of the whole back buffer",
         [&] { device->Clear(0, nullptr, CLEAR_TARGET, 0xFF445566u, 1.0f, 0); }, 0xFF445566u, 0xFF445566u},
        {"a clear of a part",
         [&] {
             const Rect r{0, 0, 100, 100};
             device->Clear(1, &r, CLEAR_TARGET, 0xFF778899u, 1.0f, 0);
         },
         0xFF778899u, 0xFF112233u},
        {"a draw",
         [&] {
             device->SetFVF(kTL);
             device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, sizeof(TLVertex));
         },
         0xFF00FF00u, 0xFF112233u},
        {"a fill",
         [&] {
             const Rect r{490, 390, 510, 410};
             device->ColorFill(back, &r, 0xFFAABBCCu);
         },
         0xFF112233u, 0xFFAABBCCu},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        device->Clear(0, nullptr, CLEAR_TARGET, 0xFF112233u, 1.0f, 0);
        present();
        EXPECT_EQ(frontAt(15, 15), 0xFF112233u);
        step.write();
        EXPECT_EQ(frontAt(15, 15), 0xFF112233u);
        EXPECT_EQ(frontAt(500, 400), 0xFF112233u);
        const std::vector<uint32_t> px = testsupport::ReadTarget(device);
        EXPECT_EQ(At(px, 15, 15), step.backAt15);
        EXPECT_EQ(At(px, 500, 400), step.backAt500);
        present();
        EXPECT_EQ(frontAt(15, 15), step.backAt15);
        EXPECT_EQ(frontAt(500, 400), step.backAt500);
    }
    back->Release();
    front->Release();
}

// Pixels written in system memory go into a render target and come back unchanged; a part of
// them lands at its point and leaves the rest of the target as it was; the target shown as a
// texture has its first memory row at the top.
TEST_F(PixelFixture, UpdateSurfaceWritesIntoARenderTarget)
{
    constexpr uint32_t W = 48, H = 20;
    auto pattern = [](uint32_t x, uint32_t y) {
        return 0xFF000000u | (x * 5u) << 16 | (y * 12u) << 8 | ((x + y) & 1u) * 0xC0u;
    };
    Surface* mem = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(W, H, FMT_A8R8G8B8, POOL_SYSTEMMEM, &mem), OK);
    LockedRect lr;
    ASSERT_EQ(mem->LockRect(&lr, nullptr, 0), OK);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            static_cast<uint32_t*>(lr.pBits)[size_t(y) * (uint32_t(lr.Pitch) / 4) + x] = pattern(x, y);
    mem->UnlockRect();
    Texture* rt = nullptr;
    ASSERT_EQ(device->CreateTexture(W, H, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &rt), OK);
    Surface* target = nullptr;
    rt->GetSurfaceLevel(0, &target);
    Surface* back = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(W, H, FMT_A8R8G8B8, POOL_SYSTEMMEM, &back), OK);
    auto readBack = [&] {
        std::vector<uint32_t> px(size_t(W) * H);
        EXPECT_EQ(device->GetRenderTargetData(target, back), OK);
        LockedRect r;
        back->LockRect(&r, nullptr, LOCK_READONLY);
        for (uint32_t y = 0; y < H; ++y)
            std::memcpy(&px[size_t(y) * W], static_cast<uint8_t*>(r.pBits) + size_t(y) * uint32_t(r.Pitch), W * 4);
        back->UnlockRect();
        return px;
    };

    // Drawn into first, as the photo is, then overwritten whole.
    ASSERT_EQ(device->ColorFill(target, nullptr, 0xFF0000FFu), OK);
    ASSERT_EQ(device->UpdateSurface(mem, nullptr, target, nullptr), OK);
    std::vector<uint32_t> px = readBack();
    int wrong = 0;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            wrong += px[size_t(y) * W + x] != pattern(x, y) ? 1 : 0;
    EXPECT_EQ(wrong, 0) << std::hex << px[0] << " " << px[size_t(H - 1) * W + W - 1];

    // The rectangle (2, 3)-(10, 7) of the source at (30, 12); the rest stays the fill.
    ASSERT_EQ(device->ColorFill(target, nullptr, 0xFF0000FFu), OK);
    const Rect part{2, 3, 10, 7};
    const Point at{30, 12};
    ASSERT_EQ(device->UpdateSurface(mem, &part, target, &at), OK);
    px = readBack();
    wrong = 0;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            const bool inside = x >= 30 && x < 38 && y >= 12 && y < 16;
            wrong += px[size_t(y) * W + x] != (inside ? pattern(x - 28, y - 9) : 0xFF0000FFu) ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);

    // Shown as a texture, texel for pixel: memory row 0 at the top of the quad.
    ASSERT_EQ(device->UpdateSurface(mem, nullptr, target, nullptr), OK);
    device->SetTexture(0, rt);
    Quad(-0.5f, -0.5f, float(W) - 0.5f, float(H) - 0.5f, 0xFFFFFFFFu);
    device->SetTexture(0, nullptr);
    std::vector<uint32_t> screen = testsupport::ReadTarget(device);
    for (auto [x, y] : {std::pair{0u, 0u}, {W - 1, 0u}, {0u, H - 1}, {17u, 9u}})
        EXPECT_EQ(At(screen, int(x), int(y)), pattern(x, y)) << x << "," << y;

    back->Release();
    target->Release();
    rt->Release();
    mem->Release();
}

TEST_F(PixelFixture, TexturesMadeAndReleasedOnOtherThreads)
{
    // Made and filled by a loading thread; the render thread makes its own object at first use.
    Texture* t = nullptr;
    std::thread loader([&] {
        ASSERT_EQ(device->CreateTexture(1, 1, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), OK);
        LockedRect lr;
        t->LockRect(0, &lr, nullptr, 0);
        *static_cast<uint32_t*>(lr.pBits) = 0xFF13579Bu;
        t->UnlockRect(0);
    });
    loader.join();
    device->SetTexture(0, t);
    Quad(-0.5f, -0.5f, 9.5f, 9.5f, 0xFFFFFFFFu);
    device->SetTexture(0, nullptr);
    auto px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 5, 5), 0xFF13579Bu);
    std::thread releaser([&] { t->Release(); });
    releaser.join();
    device->EndScene();
    device->BeginScene();  // the render thread deletes the released object here
    Quad(-0.5f, -0.5f, 9.5f, 9.5f, 0xFF00FF00u);
    px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 5, 5), 0xFF00FF00u);
}

TEST_F(PixelFixture, IndexedVertexBlendingClipPlanesAndPointLights)
{
    // Orthographic view of the screen: x 0..800 to the right, y 0..600 downwards.
    Matrix ortho;
    MatrixOrthoOffCenterLH(&ortho, 0, 800, 600, 0, 0, 1);
    device->SetTransform(TS_PROJECTION, &ortho);

    // One weight and four matrix indices per vertex; the whole weight goes to matrix 3, which
    // moves the square 100 pixels right.
    struct Blended {
        float x, y, z, w0;
        uint8_t idx[4];
        uint32_t color;
    };
    Matrix shift;
    MatrixTranslation(&shift, 100, 0, 0);
    device->SetTransform(TS_WORLDMATRIX(3), &shift);
    device->SetRenderState(RS_VERTEXBLEND, VBF_1WEIGHTS);
    device->SetRenderState(RS_INDEXEDVERTEXBLENDENABLE, 1);
    const Blended b[4] = {{0, 0, 0.5f, 1, {3, 0, 0, 0}, 0xFFFF00FFu}, {20, 0, 0.5f, 1, {3, 0, 0, 0}, 0xFFFF00FFu},
                          {0, 20, 0.5f, 1, {3, 0, 0, 0}, 0xFFFF00FFu}, {20, 20, 0.5f, 1, {3, 0, 0, 0}, 0xFFFF00FFu}};
    device->SetFVF(FVF_XYZB2 | FVF_LASTBETA_UBYTE4 | FVF_DIFFUSE);
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, b, sizeof(Blended)), OK);
    device->SetRenderState(RS_VERTEXBLEND, VBF_DISABLE);
    device->SetRenderState(RS_INDEXEDVERTEXBLENDENABLE, 0);

    // A clip plane in world space keeps x >= 250 of a square from 200 to 300.
    struct Colored {
        float x, y, z;
        uint32_t color;
    };
    const float plane[4] = {1, 0, 0, -250};
    device->SetClipPlane(0, plane);
    device->SetRenderState(RS_CLIPPLANEENABLE, 1);
    const Colored c[4] = {{200, 0, 0.5f, 0xFF00FFFFu}, {300, 0, 0.5f, 0xFF00FFFFu}, {200, 20, 0.5f, 0xFF00FFFFu},
                          {300, 20, 0.5f, 0xFF00FFFFu}};
    device->SetFVF(FVF_XYZ | FVF_DIFFUSE);
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, c, sizeof(Colored)), OK);
    device->SetRenderState(RS_CLIPPLANEENABLE, 0);

    // A point light in front of a square facing it, and a spot light aimed at another.
    struct Lit {
        float x, y, z, nx, ny, nz;
    };
    Material m;
    m.Diffuse = {1, 1, 1, 1};
    device->SetMaterial(&m);
    device->SetRenderState(RS_DIFFUSEMATERIALSOURCE, MCS_MATERIAL);
    device->SetRenderState(RS_LIGHTING, 1);
    device->SetRenderState(RS_AMBIENT, 0);
    Light point;
    point.Type = LIGHT_POINT;
    point.Diffuse = {0, 1, 0, 1};
    point.Position = Vector3(410, 10, -10);
    point.Range = 1000;
    point.Attenuation0 = 1;
    device->SetLight(0, &point);
    device->LightEnable(0, true);
    const Lit l[4] = {{400, 0, 0.5f, 0, 0, -1}, {420, 0, 0.5f, 0, 0, -1}, {400, 20, 0.5f, 0, 0, -1},
                      {420, 20, 0.5f, 0, 0, -1}};
    device->SetFVF(FVF_XYZ | FVF_NORMAL);
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, l, sizeof(Lit)), OK);
    device->LightEnable(0, false);
    Light spot;
    spot.Type = LIGHT_SPOT;
    spot.Diffuse = {1, 0, 0, 1};
    spot.Position = Vector3(510, 10, -100);
    spot.Direction = Vector3(0, 0, 1);
    spot.Range = 1000;
    spot.Attenuation0 = 1;
    spot.Theta = 0.4f;  // the square's corners are 0.14 rad off the axis: inside
    spot.Phi = 0.6f;
    spot.Falloff = 1;
    device->SetLight(1, &spot);
    device->LightEnable(1, true);
    Lit s[4];
    for (int i = 0; i < 4; ++i) s[i] = {l[i].x + 100, l[i].y, 0.5f, 0, 0, -1};
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, s, sizeof(Lit)), OK);
    for (Lit& v : s) v.x += 100;  // 0.7 rad and more off the axis: outside
    ASSERT_EQ(device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, s, sizeof(Lit)), OK);
    device->LightEnable(1, false);

    auto px = testsupport::ReadTarget(device);
    EXPECT_EQ(At(px, 5, 5), 0xFF000000u) << "the blended square moved away";
    EXPECT_EQ(At(px, 110, 10), 0xFFFF00FFu);
    EXPECT_EQ(At(px, 230, 10), 0xFF000000u) << "clipped";
    EXPECT_EQ(At(px, 270, 10), 0xFF00FFFFu);
    // Lit per vertex: every corner sees the light at N.L = 10.5 / sqrt(10^2 + 10^2 + 10.5^2).
    EXPECT_TRUE(Near(At(px, 410, 10), 0xFF009800u, 3)) << "point light in front";
    EXPECT_TRUE(Near(At(px, 510, 10), 0xFFFC0000u, 4)) << "inside the spot's cone";
    EXPECT_EQ(At(px, 610, 10), 0xFF000000u) << "outside the spot's cone";
}

namespace {

struct ColorVertex {
    float x, y, z;
    uint32_t color;
};

// The front buffer's pixels (800 x 600), added to `out`.
void ReadFront(Device* d, Surface* front, std::vector<std::vector<uint32_t>>& out)
{
    LockedRect lr;
    d->GetFrontBufferData(0, front);
    front->LockRect(&lr, nullptr, LOCK_READONLY);
    const auto* p = static_cast<const uint32_t*>(lr.pBits);
    out.emplace_back(p, p + 800 * 600);
    front->UnlockRect();
}

// An OpenGL device whose back buffer is drawn in the window (1) or in a texture of its own (0).
Device* WindowTestDevice(int window, Format format)
{
    plat::GetSettings().SetInt("gfx.drawIntoWindow", window);
    Device* d = testsupport::CreateTestDevice(BackendKind::OpenGL, 800, 600, format);
    plat::GetSettings().Erase("gfx.drawIntoWindow");
    return d;
}

bool DrawsIntoWindow(Device* d)
{
    return static_cast<GlBackend*>(d->GetBackend())->DrawsIntoWindow();
}

// The frames drawn in a texture (frames[0]) and in the window (frames[1]) are the same, to the bit.
void ExpectSameFrames(const std::vector<std::vector<uint32_t>>* frames, const char* const* what, size_t count)
{
    ASSERT_EQ(frames[0].size(), count);
    ASSERT_EQ(frames[1].size(), count);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(what[i]);
        size_t differ = 0, first = 0;
        for (size_t p = 0; p < frames[0][i].size(); ++p)
            if (frames[0][i][p] != frames[1][i][p] && differ++ == 0) first = p;
        EXPECT_EQ(differ, 0u) << "first at (" << first % 800 << ", " << first / 800 << "): 0x" << std::hex
                              << frames[0][i][first] << " in a texture, 0x" << frames[1][i][first] << " in the window";
    }
}

// `draw` on an OpenGL device drawing the back buffer in a texture of its own (frames[0]) and in the
// window (frames[1]). Ends in a failure or a skip when there is no display.
void DrawInTextureAndWindow(Format format, const std::function<std::vector<std::vector<uint32_t>>(Device*)>& draw,
                            std::vector<std::vector<uint32_t>>* frames)
{
    testsupport::CDisplayDriverChoice driver;
    driver.UseDisplay();
    for (int window = 0; window < 2; ++window) {
        Device* d = WindowTestDevice(window, format);
        if (!d) QEL_NO_DISPLAY();
        const bool intoWindow = DrawsIntoWindow(d);
        if (intoWindow == (window == 1)) frames[window] = draw(d);
        d->Release();
        ASSERT_EQ(intoWindow, window == 1) << "this renderer under Xvfb draws into the window";
    }
}

// One frame that uses the back buffer and the automatic depth buffer every way the engine can: a
// clear of a viewport and of rectangles, depth-tested and culled triangles in perspective, blended
// and stencil-tested quads, a draw without a depth buffer, a fill, copies out of and into the back
// buffer, a target of its own drawn with the automatic depth buffer. Gives the back buffer after
// the frame, the front buffer after it is presented and the front buffer after the next frame's
// first clear.
std::vector<std::vector<uint32_t>> DrawTheSameFrame(Device* d)
{
    auto quad = [d](float x0, float y0, float x1, float y1, uint32_t color, float z) {
        const TLVertex v[4] = {{x0, y0, z, 1, color, 0, 0}, {x1, y0, z, 1, color, 1, 0},
                               {x0, y1, z, 1, color, 0, 1}, {x1, y1, z, 1, color, 1, 1}};
        d->SetFVF(kTL);
        d->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(TLVertex));
    };
    // Triangles at random places and depths in front of the camera (a fixed sequence).
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    std::vector<ColorVertex> triangles;
    for (int i = 0; i < 3 * 80; ++i)
        triangles.push_back({next() * 4 - 2, next() * 3 - 1.5f, next() * 4 - 1, 0x80000000u | (seed & 0xFFFFFFu)});
    auto scene = [&](uint32_t cull) {
        Matrix view, proj, world;
        Vector3 eye(0.3f, 0.4f, -4), at(0, 0, 0), up(0, 1, 0);
        MatrixLookAtLH(&view, &eye, &at, &up);
        MatrixPerspectiveFovLH(&proj, kPi / 3, 800.0f / 600.0f, 0.5f, 20.0f);
        MatrixRotationY(&world, 0.4f);
        d->SetTransform(TS_VIEW, &view);
        d->SetTransform(TS_PROJECTION, &proj);
        d->SetTransform(TS_WORLD, &world);
        d->SetRenderState(RS_LIGHTING, 0);
        d->SetRenderState(RS_ZENABLE, 1);
        d->SetRenderState(RS_CULLMODE, cull);
        d->SetFVF(FVF_XYZ | FVF_DIFFUSE);
        d->DrawPrimitiveUP(PT_TRIANGLELIST, 40, triangles.data(), sizeof(ColorVertex));
        d->SetRenderState(RS_ALPHABLENDENABLE, 1);
        d->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
        d->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
        d->DrawPrimitiveUP(PT_TRIANGLELIST, 40, triangles.data() + 120, sizeof(ColorVertex));
        d->SetRenderState(RS_ALPHABLENDENABLE, 0);
    };
    std::vector<std::vector<uint32_t>> out;
    d->BeginScene();
    d->Clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF102030u, 1.0f, 0);
    Viewport part;
    part.X = 100, part.Y = 50, part.Width = 300, part.Height = 200;
    d->SetViewport(&part);
    const Rect rects[2] = {{50, 20, 250, 120}, {300, 200, 500, 400}};
    d->Clear(2, rects, CLEAR_TARGET | CLEAR_STENCIL, 0xFF405060u, 1.0f, 1);
    scene(CULL_CCW);
    Viewport whole;
    whole.Width = 800, whole.Height = 600;
    d->SetViewport(&whole);
    scene(CULL_CW);
    // Stencil: the quad shows only where the rectangles' clear wrote 1.
    d->SetRenderState(RS_ZENABLE, 0);
    d->SetRenderState(RS_STENCILENABLE, 1);
    d->SetRenderState(RS_STENCILFUNC, CMP_EQUAL);
    d->SetRenderState(RS_STENCILREF, 1);
    quad(119.5f, 9.5f, 519.5f, 309.5f, 0xFFC0C000u, 0.5f);
    d->SetRenderState(RS_STENCILENABLE, 0);
    // Without a depth buffer the depth test is off, and the stencil test too.
    Surface* depth = nullptr;
    d->GetDepthStencilSurface(&depth);
    d->SetDepthStencilSurface(nullptr);
    d->SetRenderState(RS_ZENABLE, 1);
    d->SetRenderState(RS_STENCILENABLE, 1);
    quad(599.5f, 399.5f, 699.5f, 499.5f, 0xFF00C0C0u, 0.99f);
    d->SetRenderState(RS_STENCILENABLE, 0);
    d->SetDepthStencilSurface(depth);
    Surface* back = nullptr;
    d->GetBackBuffer(0, 0, 0, &back);
    const Rect fill{700, 20, 780, 90};
    d->ColorFill(back, &fill, 0xFFAA5500u);
    // A copy out of the back buffer, scaled, drawn back in elsewhere.
    Texture* copy = nullptr;
    d->CreateTexture(128, 128, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &copy);
    Surface* level = nullptr;
    copy->GetSurfaceLevel(0, &level);
    const Rect from{80, 30, 480, 330};
    d->StretchRect(back, &from, level, nullptr, TEXF_LINEAR);
    // The copy is drawn into with the automatic depth buffer, which keeps what the scene wrote.
    d->SetRenderTarget(0, level);
    d->SetRenderState(RS_ZENABLE, 1);
    quad(9.5f, 9.5f, 59.5f, 59.5f, 0xFFFF00FFu, 0.0f);
    d->SetRenderTarget(0, back);
    scene(CULL_NONE);
    d->SetRenderState(RS_ZENABLE, 0);
    d->SetTexture(0, copy);
    quad(599.5f, 99.5f, 791.5f, 291.5f, 0xFFFFFFFFu, 0.0f);
    d->SetTexture(0, nullptr);
    // Edges through pixel centres: the rule for pixels on an edge decides which rows and columns
    // the quad takes (the left and top ones).
    quad(200.0f, 450.0f, 220.0f, 462.0f, 0xFF8040C0u, 0.0f);
    // Pixels from memory into the back buffer, then drawn over.
    Surface* mem = nullptr;
    d->CreateOffscreenPlainSurface(64, 32, FMT_A8R8G8B8, POOL_SYSTEMMEM, &mem);
    LockedRect lr;
    mem->LockRect(&lr, nullptr, 0);
    for (uint32_t i = 0; i < 64 * 32; ++i) static_cast<uint32_t*>(lr.pBits)[i] = 0xFF000000u | (i * 0x010305u);
    mem->UnlockRect();
    const Point at{20, 500};
    d->UpdateSurface(mem, nullptr, back, &at);
    quad(39.5f, 509.5f, 99.5f, 559.5f, 0x8000FF00u, 0.0f);
    out.push_back(testsupport::ReadTarget(d));
    d->EndScene();
    d->Present(nullptr, nullptr, nullptr, nullptr);
    Surface* front = nullptr;
    d->CreateOffscreenPlainSurface(800, 600, FMT_A8R8G8B8, POOL_SYSTEMMEM, &front);
    ReadFront(d, front, out);
    d->BeginScene();
    d->Clear(0, nullptr, CLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
    ReadFront(d, front, out);
    out.push_back(testsupport::ReadTarget(d));
    d->EndScene();
    for (Surface* s : {front, mem, level, back, depth})
        if (s) s->Release();
    copy->Release();
    return out;
}

} // namespace

// The back buffer drawn in the window's own framebuffer (as on a software renderer) and in a
// texture of the back end's own give the same pixels, to the bit, in every way it is used.
TEST(GfxWindowTarget, TheWindowAndATextureOfItsOwnHoldTheSameFrame)
{
    std::vector<std::vector<uint32_t>> frames[2];
    DrawInTextureAndWindow(FMT_A8R8G8B8, DrawTheSameFrame, frames);
    if (HasFatalFailure() || IsSkipped()) return;
    const char* const what[4] = {"the back buffer", "the presented frame", "the presented frame after a clear",
                                 "the next frame's back buffer"};
    ExpectSameFrames(frames, what, 4);
    if (HasFatalFailure()) return;
    // The frame is not trivial: the scene, the stencil quad, the fill and the copy all show.
    const std::vector<uint32_t>& back = frames[0][0];
    EXPECT_EQ(back[size_t(50) * 800 + 740], 0xFFAA5500u);
    EXPECT_EQ(back[size_t(450) * 800 + 200], 0xFF8040C0u);
    EXPECT_EQ(back[size_t(461) * 800 + 219], 0xFF8040C0u);
    EXPECT_NE(back[size_t(462) * 800 + 210], 0xFF8040C0u);
    EXPECT_NE(back[size_t(455) * 800 + 220], 0xFF8040C0u);
    EXPECT_EQ(frames[0][1], back);
    EXPECT_EQ(frames[0][2], back);
    EXPECT_EQ(frames[0][3][0], 0xFF0000FFu);
    size_t distinct = 0;
    std::vector<uint32_t> sorted = back;
    std::sort(sorted.begin(), sorted.end());
    distinct = size_t(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    EXPECT_GT(distinct, 100u);
}

namespace {

// A frame with a back buffer without alpha: a clear, a draw, a copy and a fill that give alpha
// other than 1, then every pixel times the target's alpha. Gives the back buffer and the
// presented frame after the next frame's first clear.
std::vector<std::vector<uint32_t>> DrawWithoutAlpha(Device* d)
{
    auto quad = [d](float x0, float y0, float x1, float y1, uint32_t color) {
        const TLVertex v[4] = {{x0, y0, 0, 1, color, 0, 0}, {x1, y0, 0, 1, color, 1, 0},
                               {x0, y1, 0, 1, color, 0, 1}, {x1, y1, 0, 1, color, 1, 1}};
        d->SetFVF(kTL);
        d->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(TLVertex));
    };
    Surface* back = nullptr;
    d->GetBackBuffer(0, 0, 0, &back);
    Texture* source = nullptr;
    d->CreateTexture(64, 64, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8, POOL_DEFAULT, &source);
    Surface* level = nullptr;
    source->GetSurfaceLevel(0, &level);
    const Rect whole{0, 0, 64, 64};
    d->ColorFill(level, &whole, 0x00FF0000u);
    std::vector<std::vector<uint32_t>> out;
    d->BeginScene();
    d->SetRenderState(RS_LIGHTING, 0);
    d->SetRenderState(RS_ZENABLE, 0);
    d->Clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0x00102030u, 1.0f, 0);
    quad(99.5f, 99.5f, 299.5f, 299.5f, 0x40FF8000u);
    const Rect to{400, 100, 464, 164};
    d->StretchRect(level, nullptr, back, &to, TEXF_POINT);
    const Rect fill{500, 300, 600, 400};
    d->ColorFill(back, &fill, 0x00AA5500u);
    // Each pixel times the target's alpha: unchanged where that alpha is 1.
    d->SetRenderState(RS_ALPHABLENDENABLE, 1);
    d->SetRenderState(RS_SRCBLEND, BLEND_ZERO);
    d->SetRenderState(RS_DESTBLEND, BLEND_DESTALPHA);
    quad(-0.5f, -0.5f, 799.5f, 599.5f, 0xFFFFFFFFu);
    d->SetRenderState(RS_ALPHABLENDENABLE, 0);
    out.push_back(testsupport::ReadTarget(d));
    d->EndScene();
    d->Present(nullptr, nullptr, nullptr, nullptr);
    Surface* front = nullptr;
    d->CreateOffscreenPlainSurface(800, 600, FMT_A8R8G8B8, POOL_SYSTEMMEM, &front);
    d->BeginScene();
    d->Clear(0, nullptr, CLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
    ReadFront(d, front, out);
    d->EndScene();
    for (Surface* s : {front, level, back})
        s->Release();
    source->Release();
    return out;
}

} // namespace

// A back buffer without alpha drawn in the window (whose pixels have alpha): what a draw, a clear,
// a fill or a copy writes there leaves alpha 1, as a target without alpha reads, so blending with
// the target's alpha gives what it gives in a texture of the back end's own, and the presented
// frame kept for the front buffer is the same too.
TEST(GfxWindowTarget, ABackBufferWithoutAlphaReadsAlphaOneInTheWindow)
{
    std::vector<std::vector<uint32_t>> frames[2];
    DrawInTextureAndWindow(FMT_X8R8G8B8, DrawWithoutAlpha, frames);
    if (HasFatalFailure() || IsSkipped()) return;
    const char* const what[2] = {"the back buffer", "the presented frame after the next clear"};
    ExpectSameFrames(frames, what, 2);
    if (HasFatalFailure()) return;
    const auto at = [](const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFFu; };
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window ? "in the window" : "in a texture");
        for (const std::vector<uint32_t>& px : frames[window]) {
            EXPECT_EQ(at(px, 10, 10), 0x102030u);
            EXPECT_EQ(at(px, 200, 200), 0xFF8000u);
            EXPECT_EQ(at(px, 430, 130), 0xFF0000u);
            EXPECT_EQ(at(px, 550, 350), 0xAA5500u);
        }
    }
}
