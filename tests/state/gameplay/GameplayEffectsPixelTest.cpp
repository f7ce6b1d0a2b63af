// The song state's screen effects read from effect files and drawn on the test display (OpenGL,
// read back) in the interface's effect pass: the first two effects of self item 12 in note view
// 0 through the item panel's screen projection, the shield effects the song and match states
// share (`PlayShieldItemEffects`) in note views 0 and 1, and the monster hunt's counter-attack effect
// 154 through the camera manager's screen camera, each found where its projection puts it.
//
// Effect 154 stands 610 units below the screen camera's axis, where one unit is one pixel: its
// place itself lies 310 pixels below the screen's lower edge, so what shows of it is what its
// file puts above that place. The file here does as such a file must: its quad stands 12 units
// above the effect's origin, 480 units once the effect's height scale of 40 applies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/math/Math.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "support/files/EftWriter.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "support/render/PixelDisplay.h"
#include "support/TempFolder.h"
#include "support/render/TestRenderSystem.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectSimFixture.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

namespace gameplayeffectspixels {

using effectsim::FlatCurve;
using effectsim::QuadElement;
using plat::math::Matrix;
using plat::math::Vector3;
namespace gfx = plat::gfx;

constexpr int kItemEffect = 47, kHuntDamage = 154;

// An untextured, opaque quad of unit size in the given colour, `offset` from the effect's origin.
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

class GameplayEffectsPixels : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        options.SetPlayerEffect(true);
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        if (rs)
            device = rs->GetDevice();
        std::filesystem::create_directories(m_folder.Path() / "3DEft");
        SetCurrentPackage((m_folder.String() + "/3DEft.bin").c_str());
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        mgr->ResetAll();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    // Writes `element` as the one root of an effect file and loads the file as `effectId`.
    bool LoadEffectFile(int effectId, const std::string& file, const CEftEmitter& element)
    {
        auto effect = std::make_unique<EftTemplate>();
        effect->elements[0] = element;
        effect->header.rootCount = 1;
        effect->header.rootElement[0] = 0;
        const std::vector<uint8_t> image = EftWriter::Image(*effect, EftFileSpec{});
        std::ofstream out(m_folder.Path() / "3DEft" / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        out.close();
        return mgr->LoadEft(file.c_str(), effectId);
    }
    std::vector<uint32_t> Frame()
    {
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        mgr->Render(2, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    // The screen spot of a world point seen through (view, projection).
    static void Spot(const Matrix& view, const Matrix& projection, float x, float y, int& sx, int& sy)
    {
        Matrix vp;
        plat::math::MatrixMultiply(&vp, &view, &projection);
        Vector3 p;
        const Vector3 w(x, y, 0);
        plat::math::Vec3TransformCoord(&p, &w, &vp);
        sx = int((p.x + 1) * 400);
        sy = int((1 - p.y) * 300);
    }
    // The colour there.
    static uint32_t At(const std::vector<uint32_t>& img, const Matrix& view, const Matrix& projection, float x,
                       float y)
    {
        int sx = 0, sy = 0;
        Spot(view, projection, x, y, sx, sy);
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
    TempFolder m_folder{"gameplayeffects"};
};

TEST_F(GameplayEffectsPixels, ItemTwelveAndTheCounterAttackWhereTheirProjectionsPutThem)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    ASSERT_TRUE(LoadEffectFile(kItemEffect, "item12.eft", ColouredQuad(1, 0, 0, Vector3())));
    ASSERT_TRUE(LoadEffectFile(kHuntDamage, "counter.eft", ColouredQuad(0, 1, 0, Vector3(0, 12, 0))));

    // Item 12 in note view 0: effect 47 at (-485, -400) and (-140, -400), size 300; the
    // counter-attack in note view 0 at (-260, -610), size (76, 40, 50).
    CEffectInstance first, second, counter;
    gameplay::PlayScreenEffect(first, kItemEffect, false, {-485, -400, 0}, {0, 0, 0}, {300, 300, 300});
    gameplay::PlayScreenEffect(second, kItemEffect, false, {-140, -400, 0}, {0, 0, 0}, {300, 300, 300});
    gameplay::PlayHuntDamageEffect(counter, false);
    ASSERT_EQ(mgr->GetLiveCount(), 3);
    mgr->TickAll(nullptr);
    const std::vector<uint32_t> img = Frame();
    ASSERT_EQ(img.size(), 800u * 600u);

    Matrix itemView, itemProjection;
    gameplay::ScreenEffectCamera(false, itemView, itemProjection);
    EXPECT_EQ(At(img, itemView, itemProjection, -485, -300), 0xFF0000u); // first quad, upper part on screen
    EXPECT_EQ(At(img, itemView, itemProjection, -400, -350), 0xFF0000u);
    EXPECT_EQ(At(img, itemView, itemProjection, -140, -300), 0xFF0000u); // second quad
    EXPECT_EQ(At(img, itemView, itemProjection, -5, -350), 0xFF0000u);
    EXPECT_EQ(At(img, itemView, itemProjection, 40, -350), 0u); // right of the second quad
    EXPECT_EQ(At(img, itemView, itemProjection, 0, 0), 0u);

    // The counter-attack through the screen camera: its origin is off the screen, below it; its
    // quad (76 x 40 units around (-260, -130)) is on it, above the items.
    const Matrix& view = CCameraMgr::GetScreenCamera()->view;
    const Matrix& projection = cameras.GetScreenProjection();
    int sx = 0, sy = 0;
    Spot(view, projection, -260, -610, sx, sy);
    EXPECT_EQ(sx, 140);
    EXPECT_GE(sy, 900);
    Spot(view, projection, -260, -130, sx, sy);
    EXPECT_EQ(sx, 140);
    EXPECT_EQ(sy, 430);
    EXPECT_EQ(At(img, view, projection, -260, -130), 0x00FF00u);
    EXPECT_EQ(At(img, view, projection, -230, -115), 0x00FF00u);
    EXPECT_EQ(At(img, view, projection, -290, -145), 0x00FF00u);
    EXPECT_EQ(At(img, view, projection, -310, -130), 0u); // left of it
    EXPECT_EQ(At(img, view, projection, -210, -130), 0u); // right of it
    EXPECT_EQ(At(img, view, projection, -260, -100), 0u); // above it
    EXPECT_EQ(At(img, view, projection, -260, -165), 0u); // between it and the items
    first.Stop();
    second.Stop();
    counter.Stop();
}

// Shield 12 as both states play it: effect 47 on the first two instances, at the panel's left
// and mirrored to its right, effect 50 on the other two; in note view 0 through the screen
// projection, in note view 1 tilted through the tilted panel's.
TEST_F(GameplayEffectsPixels, ShieldTwelveAroundThePanelInNoteViewsZeroAndOne)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    // The tilted panel's camera sees its near plane (1056) about 1035 units in front of the
    // effects' places: the files put their quads a little behind them (0.2 units, 40 to 60 once
    // the effects' depth scales apply), the second effect behind the first.
    ASSERT_TRUE(LoadEffectFile(kItemEffect, "shield.eft", ColouredQuad(1, 0, 0, Vector3(0, 0, 0.2f))));
    ASSERT_TRUE(LoadEffectFile(50, "shield2.eft", ColouredQuad(0, 0, 1, Vector3(0, 0, 0.3f))));
    struct SView {
        bool tilted;
        float leftX, rightX, y;
    } views[] = {{false, -485, -140, -300}, {true, -245, 245, -375}}; // above the small effect 50
    for (const SView& v : views) {
        CEffectInstance effects[4];
        gameplay::PlayShieldItemEffects(effects, 4, 12, v.tilted);
        EXPECT_EQ(effects[0].GetEffectId(), kItemEffect);
        EXPECT_EQ(effects[1].GetEffectId(), kItemEffect);
        EXPECT_EQ(effects[2].GetEffectId(), 50);
        mgr->TickAll(nullptr);
        const std::vector<uint32_t> img = Frame();
        ASSERT_EQ(img.size(), 800u * 600u);
        Matrix view, projection;
        gameplay::ScreenEffectCamera(v.tilted, view, projection);
        EXPECT_EQ(At(img, view, projection, v.leftX, v.y), 0xFF0000u) << "tilted " << v.tilted;
        EXPECT_EQ(At(img, view, projection, v.rightX, v.y), 0xFF0000u) << "tilted " << v.tilted;
        EXPECT_EQ(At(img, view, projection, 0, 0), 0u) << "tilted " << v.tilted; // the panel's middle stays clear
        for (CEffectInstance& e : effects)
            e.Stop();
        mgr->TickAll(nullptr);
    }
}

} // namespace gameplayeffectspixels
