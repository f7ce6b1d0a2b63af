// Effect nodes on screen: an additive textured quad and a camera-facing billboard drawn by the
// manager's pass with the OpenGL back end, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "system/effect/EffectSimFixture.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/math/Math.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/ScenePixels.h"
#include "support/render/GlDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "support/render/PixelDisplay.h"

using effectsim::FlatCurve;
using effectsim::QuadElement;
using plat::math::Vector3;
namespace gfx = plat::gfx;

namespace {

class EffectPixels : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        if (!rs)
            return;
        device = rs->GetDevice();
        cam.reset(CCamera::CreateLookAt(Vector3(0, 0, -10), Vector3(0, 0, 0)));
        cameras.ChangeCamera(cam.get());
        cameras.Update();
    }
    void TearDown() override
    {
        mgr->ResetAll();
        if (texture && CTextureMgr::Get())
            CTextureMgr::Get()->ReleaseTexture(texture);
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }

    // A 4 x 4 texture: the upper two rows red, the lower two blue.
    uint32_t MakeTexture()
    {
        texture = CTextureMgr::Get()->CreateNamedTexture("effect_pixels", 4, 4, 0, gfx::FMT_A8R8G8B8);
        gfx::Texture* t = CTextureMgr::Get()->GetD3DTexture(texture);
        if (!t)
            return 0;
        gfx::LockedRect locked;
        if (t->LockRect(0, &locked, nullptr, 0) != gfx::OK)
            return 0;
        for (int y = 0; y < 4; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch);
            for (int x = 0; x < 4; ++x)
                row[x] = y < 2 ? 0xFFFF0000u : 0xFF0000FFu;
        }
        t->UnlockRect(0);
        return texture;
    }

    // White, opaque colour curves; the node's colour is then the texture's (or white).
    static CEftEmitter Lit(CEftEmitter e, float r, float g, float b)
    {
        e.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
        e.curves[2] = FlatCurve(1.0f, 0.0f, 255.0f * r);
        e.curves[3] = FlatCurve(1.0f, 0.0f, 255.0f * g);
        e.curves[4] = FlatCurve(1.0f, 0.0f, 255.0f * b);
        return e;
    }

    std::vector<uint32_t> Frame()
    {
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        rs->SetViewTransform(&cameras.GetViewMatrix());
        rs->SetProjectionTransform(&cameras.GetProjectionMatrix());
        mgr->Render(0, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y, float z)
    {
        const uint32_t rgb = testsupport::WorldPixel(img, cameras, x, y, z);
        if (rgb == 0xDEADu)
            ADD_FAILURE() << "off screen: " << x << ", " << y;
        return rgb;
    }

    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    gfx::Device* device = nullptr;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
    uint32_t texture = 0;
};

TEST_F(EffectPixels, TexturedQuadAndBillboardAtTheirPlaces)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ASSERT_NE(MakeTexture(), 0u);
    mgr->SetTextureEntry(7, texture);

    // A 4-unit quad at (-3, 0, 0), textured with frame 0 over the whole texture.
    EftTemplate& t = OneRoot(20, Lit(QuadElement(100), 1, 1, 1));
    CEftEmitter& quad = t.elements[0];
    quad.position = Vector3(-3, 0, 0);
    quad.size = Vector3(4, 4, 1);
    quad.frameCount = 1;
    quad.ticksPerFrame = 1000;
    quad.frameTexture[0] = 7;
    quad.frameRect[0] = {0.0f, 0.0f, 1.0f, 1.0f};
    // A green billboard 2 units wide at (3, 0, 0); its y size would make a plain quad tall.
    CEftEmitter bill = Lit(QuadElement(100), 0, 1, 0);
    bill.flags |= EFT_BILLBOARD;
    bill.position = Vector3(3, 0, 0);
    bill.size = Vector3(2, 8, 8);
    t.elements[1] = bill;
    // A red ring of 8 segments around (0, -2.5, 0): corners lie sqrt 2 x radius from its axis.
    CEftEmitter ring = Lit(QuadElement(100), 1, 0, 0);
    ring.flags |= EFT_RING;
    ring.ringSegments = 8;
    ring.ringBottomRadius = 0.5f;
    ring.ringTopRadius = 0.5f;
    ring.ringHeight = 0.5f;
    ring.position = Vector3(0, -2.5f, 0);
    t.elements[2] = ring;
    t.header.rootCount = 3;
    t.header.rootElement[1] = 1;
    t.header.rootElement[2] = 2;

    CEffectInstance handle;
    handle.Play(20, 2, 0);
    ASSERT_EQ(mgr->GetLiveCount(), 3);
    mgr->TickAll(nullptr);
    const std::vector<uint32_t> img = Frame();
    ASSERT_EQ(img.size(), 800u * 600u);

    EXPECT_EQ(Pixel(img, -3, 1, 0), 0xFF0000u);  // upper half of the quad: the texture's top rows
    EXPECT_EQ(Pixel(img, -3, -1, 0), 0x0000FFu); // lower half
    EXPECT_EQ(Pixel(img, -4.5f, 1.0f, 0), 0xFF0000u); // away from the rows that filtering mixes
    EXPECT_EQ(Pixel(img, -5.3f, 0, 0), 0u);      // just outside its left edge
    EXPECT_EQ(Pixel(img, 3, 0, 0), 0x00FF00u);   // billboard
    EXPECT_EQ(Pixel(img, 3.8f, 0.8f, 0), 0x00FF00u);
    EXPECT_EQ(Pixel(img, 3, 1.4f, 0), 0u);       // square: 2 wide, 2 high
    EXPECT_EQ(Pixel(img, 4.4f, 0, 0), 0u);
    EXPECT_EQ(Pixel(img, 0, -2.5f, 0), 0xFF0000u); // the ring's near side, untextured
    EXPECT_EQ(Pixel(img, 0.5f, -2.5f, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(img, 1.2f, -2.5f, 0), 0u);     // beyond its radius
    EXPECT_EQ(Pixel(img, 0, -3.3f, 0), 0u);        // below it
    EXPECT_EQ(Pixel(img, 0, 0, 0), 0u);          // nothing between them
    EXPECT_EQ(Pixel(img, 0, 3, 0), 0u);

    // Outside the handle's viewport rectangle nothing is drawn.
    handle.SetViewportRect(gfx::Rect{400, 0, 800, 600});
    const std::vector<uint32_t> right = Frame();
    EXPECT_EQ(Pixel(right, -3, 1, 0), 0u);
    gfx::Viewport vp;
    device->GetViewport(&vp);
    EXPECT_EQ(vp.X, 0u); // the whole screen again after the pass
    EXPECT_EQ(vp.Width, 800u);
}

} // namespace
