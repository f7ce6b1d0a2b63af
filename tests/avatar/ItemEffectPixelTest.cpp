// A worn item's effect on screen: coat 18231 on the biped skeleton plays effect 204 (a small
// opaque quad read from its effect file) in the scene's effect pass, and the placement pass puts
// it at the upper spine's point (5, 5, 0) wherever the model stands; in an avatar show control
// the same avatar's framing carries the point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "AvatarFixture.h"
#include "support/TempCwd.h"
#include "support/files/EftElements.h"
#include "support/files/EftWriter.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/render/Ui2DHarness.h"
#include "system/effect/EffectMgr.h"
#include "system/scene/Camera.h"

namespace item_effect_pixel_test {

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {
constexpr int32_t kCoat = 18231;
constexpr int kCoatEffect = 204;

// An endless, opaque quad of 3 units once the coat row's scale of 15 applies.
CEftEmitter GreenQuad()
{
    CEftEmitter e = testsupport::QuadElement(-1);
    e.size = Vector3(0.2f, 0.2f, 0.2f);
    e.curves[1] = testsupport::FlatCurve(1.0f, 0.0f, 255.0f);
    e.curves[2] = testsupport::FlatCurve(0.0f, 0.0f, 255.0f);
    e.curves[3] = testsupport::FlatCurve(1.0f, 0.0f, 255.0f);
    e.curves[4] = testsupport::FlatCurve(0.0f, 0.0f, 255.0f);
    return e;
}

std::vector<uint8_t> CoatEffectImage(const CEftEmitter& quad = GreenQuad())
{
    auto effect = std::make_unique<EftTemplate>();
    effect->elements[0] = quad;
    effect->header.rootCount = 1;
    effect->header.rootElement[0] = 0;
    return EftWriter::Image(*effect, EftFileSpec{});
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class ItemEffectPixel : public avatar_test::AvatarFixture {
protected:
    void SetUp() override
    {
        Start(gfx::BackendKind::OpenGL);
        effects.BuildFreeList();
        effects.ResetAll();
        scene.effectPass = [this](int pass) { effects.Render(pass, 0); };
    }
    void TearDown() override
    {
        effects.ResetAll();
        AvatarFixture::TearDown();
    }
    // Writes the effect file into the effect package's folder and loads it as the coat's effect.
    bool LoadCoatEffect()
    {
        WriteFile(folder->Path() / "3DEft" / "coat.eft", CoatEffectImage());
        SetCurrentPackage((folder->String() + "/3DEft.bin").c_str());
        const bool loaded = effects.LoadEft("coat.eft", kCoatEffect);
        SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());
        return loaded;
    }
    std::vector<uint32_t> Frame()
    {
        scene.Update(); // the pass moves the instance, then the nodes live at its place
        effects.TickAll(nullptr);
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y) const
    {
        return testsupport::WorldPixel(img, cameras, x, y);
    }
    Vector3 Spine1(CAvatarModel* m) const
    {
        const Matrix& w = m->GetSkeleton()->FindFrame("Bip01_Spine1")->world;
        return {w._41, w._42, w._43};
    }

    CEffectMgr effects;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
};
} // namespace

TEST_F(ItemEffectPixel, TheCoatsEffectStandsAtTheUpperSpineAndFollowsTheModel)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    cam.reset(CCamera::CreateLookAt(Vector3(10, 20, -80), Vector3(10, 20, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    ASSERT_TRUE(LoadCoatEffect());

    CAvatarModel* m = NewModel();
    ASSERT_TRUE(m->RegisterItemEffect(kCoat, 2));
    m->ApplyItemEffect(0, 2, 0);
    ASSERT_EQ(m->GetItemEffect(2).GetEffectId(), kCoatEffect);

    const std::vector<uint32_t> first = Frame();
    ASSERT_EQ(first.size(), 800u * 600u);
    const Vector3 spot = Spine1(m) + Vector3(5, 5, 0);
    EXPECT_EQ(spot, Vector3(5, 25, 0)); // the biped's upper spine stands 20 above the root
    EXPECT_EQ(Pixel(first, spot.x, spot.y), 0x00FF00u);
    EXPECT_EQ(Pixel(first, 0, 20), 0u);       // not at the bone itself
    EXPECT_EQ(Pixel(first, 25, 25), 0u);

    m->localPosition = Vector3(20, 0, 0);
    m->dirty = 1;
    const std::vector<uint32_t> moved = Frame();
    EXPECT_EQ(Spine1(m), Vector3(20, 20, 0));
    EXPECT_EQ(Pixel(moved, 25, 25), 0x00FF00u);
    EXPECT_EQ(Pixel(moved, 5, 25), 0u);
}

// In an avatar show control the coat's effect plays for the view (pass 3 under the model's key)
// and the control's own update of its model places it at the coat's point of the framed model;
// once the effect manager has ticked (nodes draw only after their first tick, as the client's
// frame update gives them) its pixels show inside the control's rectangle.
TEST(ItemEffectShow, TheShowControlPlacesTheCoatsEffectOnTheFramedModel)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    SaveStartDirectory();
    // The coat's row turns the effect (90, 0, 90): the quad turned a quarter about y first faces
    // the show's level camera instead of lying flat along its line of sight.
    CEftEmitter facing = GreenQuad();
    facing.rotation = Vector3(0, plat::math::kPi / 2, 0);
    WriteFile("Datas/3DEft/coat.eft", CoatEffectImage(facing));
    CEffectMgr effects;
    effects.BuildFreeList();
    effects.ResetAll();
    SetCurrentPackage("Datas\\3DEft.bin");
    ASSERT_TRUE(effects.LoadEft("coat.eft", kCoatEffect));
    SetCurrentPackage("Datas\\Avatar.bin");
    SetResourceFolder("");
    CResourceMgr resources;
    RegisterSceneResources(resources);
    {
        Ctl2D::CCtlAvtShow show;
        const Ctl2D::SRectI rect{100, 100, 300, 300};
        ASSERT_TRUE(show.Create("AvatarShow", &rect, nullptr));
        auto* skeleton = new CHierarchy;
        const std::vector<uint8_t> hrc = fixture::WriteHrc(avatar_test::BipedFrames());
        skeleton->Load(hrc.data(), hrc.size());
        CAvatarModel* model = CAvatarModel::Create(skeleton);
        skeleton->Release();
        ASSERT_TRUE(model->RegisterItemEffect(kCoat, 2));
        show.SetAvatar(model, 1); // starts the worn items' effects for the view
        ASSERT_EQ(model->GetItemEffect(2).GetEffectId(), kCoatEffect);
        EXPECT_EQ(model->ItemEffectViewFlag, 1);
        // The free framing at 10 times: the root stands at y -37, the coat's point (5, 5, 0) of
        // the upper spine 25 above it, (50, -120) once scaled; the framing centres that height.
        show.SetCamera(0, 120, 0);
        show.m_fFrameScale = 10;
        show.Update();
        h.DrawFrame(&show); // the draw places the instance; the next tick carries its nodes there
        effects.TickAll(nullptr);
        h.DrawFrame(&show);
        {
            // 128 units span the control's 200 pixels: the point (50, 0) lands near (278, 200).
            const std::vector<uint32_t> img = testsupport::ReadTarget(h.device);
            ASSERT_EQ(img.size(), 800u * 600u);
            int inside = 0, outside = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x)
                    if ((img[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF) == 0x00FF00u)
                        ++(x >= 100 && x < 300 && y >= 100 && y < 300 ? inside : outside);
            EXPECT_GT(inside, 0);
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(img[size_t(200) * 800 + 278] & 0x00FFFFFF, 0x00FF00u);
            EXPECT_EQ(img[size_t(200) * 800 + 200] & 0x00FFFFFF, 0u); // not at the model's middle
        }
        const Vector3& placed = model->GetItemEffect(2).GetPosition();
        EXPECT_NEAR(placed.x, 50, 1e-3f);
        EXPECT_NEAR(placed.y, 0, 1e-3f);
        EXPECT_NEAR(placed.z, 0, 1e-3f);
        EXPECT_EQ(model->GetItemEffect(2).GetScale(), Vector3(15, 15, 15)); // the row's, not the framing's
        show.m_fTurn = 90; // turned about the vertical axis: the point on the back turns with it
        h.DrawFrame(&show);
        EXPECT_NEAR(model->GetItemEffect(2).GetPosition().x, 0, 1e-3f);
        EXPECT_NEAR(std::fabs(model->GetItemEffect(2).GetPosition().z), 50, 1e-3f);
    }
    effects.ResetAll();
    ResetCurrentPackage();
}


// Bangle 102046 drops effect 736 (here the same quad, sized so the drop's scale of 5 makes it 3
// units wide) at both hands every eleventh frame; moved across the screen, the avatar leaves the
// earlier pair behind where its hands were. The biped gets a left hand opposite its right.
TEST_F(ItemEffectPixel, TheTrailBangleLeavesDropsAtTheHandsItPassed)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    cam.reset(CCamera::CreateLookAt(Vector3(10, 20, -80), Vector3(10, 20, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    EftTemplate* drop = effects.GetTemplate(736);
    drop->elements[0] = GreenQuad();
    drop->elements[0].size = Vector3(0.6f, 0.6f, 0.6f);
    drop->header.rootCount = 1;
    drop->header.rootElement[0] = 0;

    std::vector<fixture::HrcFrame> frames = avatar_test::BipedFrames();
    frames.push_back(frames[7]);
    frames[8].name = "Bip01_L_Hand";
    frames[8].local = fixture::Translation(-5, 0, 0);
    frames[7].sibling = 8;
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(frames);
    h->Load(bytes.data(), bytes.size());
    CAvatarModel* m = CAvatarModel::Create(h);
    h->Release();
    scene.GetRoot()->AddChild(m);
    ASSERT_TRUE(m->RegisterItemEffect(102046, 19));
    m->ApplyItemEffect(0, 19, 0); // for the scene

    auto frames11 = [&] {
        for (int i = 0; i < 10; ++i)
            scene.Update();
        return Frame();
    };
    const std::vector<uint32_t> first = frames11();
    EXPECT_EQ(Pixel(first, 5, 15), 0x00FF00u); // the right hand, 15 above the root
    EXPECT_EQ(Pixel(first, -5, 15), 0x00FF00u);
    EXPECT_EQ(Pixel(first, 25, 15), 0u);

    m->localPosition = Vector3(20, 0, 0);
    m->dirty = 1;
    const std::vector<uint32_t> second = frames11();
    for (float x : {-5.0f, 5.0f, 15.0f, 25.0f})
        EXPECT_EQ(Pixel(second, x, 15), 0x00FF00u) << x;
    EXPECT_EQ(Pixel(second, 10, 15), 0u); // between the drops
    EXPECT_EQ(Pixel(second, 20, 25), 0u);
}

} // namespace item_effect_pixel_test
