// The song state's screen effects on the test display (OpenGL, read back): the first two effects
// of self item 12 in note view 0 drawn by the interface's effect pass through the screen
// projection, found where that projection puts them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/math/Math.h"
#include "state/gameplay/GameplayScreenEffects.h"
#include "support/GfxTestDevice.h"
#include "support/GlDisplay.h"
#include "support/PixelDisplay.h"
#include "support/TestRenderSystem.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectSimFixture.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"

namespace gameplaykeyspixels {

using effectsim::FlatCurve;
using effectsim::QuadElement;
using plat::math::Matrix;
using plat::math::Vector3;
namespace gfx = plat::gfx;

// An untextured, opaque quad of unit size in the given colour, `offset` from the instance.
CEftEmitter ColouredQuad(float r, float g, float b, const Vector3& offset)
{
    CEftEmitter e = QuadElement(1000);
    e.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
    e.curves[2] = FlatCurve(1.0f, 0.0f, 255.0f * r);
    e.curves[3] = FlatCurve(1.0f, 0.0f, 255.0f * g);
    e.curves[4] = FlatCurve(1.0f, 0.0f, 255.0f * b);
    e.position = offset;
    return e;
}

class GameplayKeysPixels : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        options.SetPlayerEffect(true);
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        if (rs)
            device = rs->GetDevice();
    }
    void TearDown() override
    {
        mgr->ResetAll();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    std::vector<uint32_t> Frame()
    {
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        mgr->Render(2, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    // The colour at the screen spot of a point seen through (view, projection).
    static uint32_t At(const std::vector<uint32_t>& img, const Matrix& view, const Matrix& projection, float x,
                       float y)
    {
        Matrix vp;
        plat::math::MatrixMultiply(&vp, &view, &projection);
        Vector3 p;
        const Vector3 w(x, y, 0);
        plat::math::Vec3TransformCoord(&p, &w, &vp);
        const int sx = int((p.x + 1) * 400), sy = int((1 - p.y) * 300);
        if (sx < 0 || sx >= 800 || sy < 0 || sy >= 600 || img.size() != 800u * 600u) {
            ADD_FAILURE() << "off screen: " << x << ", " << y;
            return 0xDEADu;
        }
        return img[size_t(sy) * 800 + size_t(sx)] & 0x00FFFFFF;
    }

    CGameOption options;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    gfx::Device* device = nullptr;
    CCameraMgr cameras;
};

TEST_F(GameplayKeysPixels, SelfItemTwelveInTheScreenProjection)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    OneRoot(47, ColouredQuad(1, 0, 0, Vector3()));

    // Item 12 in note view 0: effect 47 at (-485, -400) and (-140, -400), size 300.
    CEffectInstance first, second;
    gameplay::PlayScreenEffect(first, 47, false, {-485, -400, 0}, {0, 0, 0}, {300, 300, 300});
    gameplay::PlayScreenEffect(second, 47, false, {-140, -400, 0}, {0, 0, 0}, {300, 300, 300});
    ASSERT_EQ(mgr->GetLiveCount(), 2);
    mgr->TickAll(nullptr);
    const std::vector<uint32_t> img = Frame();
    ASSERT_EQ(img.size(), 800u * 600u);

    Matrix view, projection;
    gameplay::ScreenEffectCamera(false, view, projection);
    EXPECT_EQ(At(img, view, projection, -485, -300), 0xFF0000u); // first quad, upper part on screen
    EXPECT_EQ(At(img, view, projection, -400, -350), 0xFF0000u);
    EXPECT_EQ(At(img, view, projection, -140, -300), 0xFF0000u); // second quad
    EXPECT_EQ(At(img, view, projection, -5, -350), 0xFF0000u);
    EXPECT_EQ(At(img, view, projection, 40, -350), 0u);   // right of the second quad
    EXPECT_EQ(At(img, view, projection, -300, -200), 0u); // above both quads
    EXPECT_EQ(At(img, view, projection, 0, 0), 0u);
    first.Stop();
    second.Stop();
}

} // namespace gameplaykeyspixels
