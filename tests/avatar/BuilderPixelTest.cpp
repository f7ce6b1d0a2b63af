// A player avatar built from its record on screen: a face at the head bone, a coat at the hand
// and wings as a child model at the pelvis, in two poses of the body.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "system/motion/Motion.h"
#include "system/scene/Camera.h"

using namespace plat::math;
namespace gfx = plat::gfx;
using avatar_test::kAvatarDir;

namespace {
// A quad of `size` units of one subset at one bone, in one texture.
SMeshFilePart BoneQuad(int32_t frame, const std::string& texture, float size)
{
    SMeshFilePart p = fixture::RigidQuadPart(0x00, texture);
    float* v = reinterpret_cast<float*>(p.vertexData.data());
    for (int i = 0; i < 4; ++i) {
        v[i * 5 + 0] *= size;
        v[i * 5 + 1] *= size;
    }
    p.materials.resize(1);
    p.subsets.resize(1);
    p.subsets[0].frameIds = {frame};
    p.centres.resize(1);
    return p;
}

class BuilderPixel : public avatar_test::BuilderFixture {
protected:
    gfx::BackendKind Backend() const override { return gfx::BackendKind::OpenGL; }

    std::vector<uint32_t> Frame()
    {
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    }
    Vector3 Screen(float x, float y, float z) const
    {
        return testsupport::ScreenSpot(cameras, x, y, z);
    }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y) const
    {
        const Vector3 s = Screen(x, y, 0);
        return img[size_t(s.y) * 800 + size_t(s.x)] & 0x00FFFFFF;
    }
    // Number and mean x of the pixels of one colour.
    static std::pair<int, float> Spot(const std::vector<uint32_t>& img, uint32_t rgb)
    {
        int n = 0;
        double sum = 0;
        for (size_t i = 0; i < img.size(); ++i)
            if ((img[i] & 0x00FFFFFF) == rgb) {
                ++n;
                sum += double(i % 800);
            }
        return {n, n ? float(sum / n) : 0.0f};
    }
    static void AddDds(const std::string& name, uint32_t argb)
    {
        testsupport::WriteBytes(std::string(kAvatarDir) + "/" + name,
                                testsupport::DdsArgb(2, 2, {argb, argb, argb, argb}));
    }

    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
};
} // namespace

TEST_F(BuilderPixel, DressedAvatarWithWingsInTwoPoses)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    cam.reset(CCamera::CreateLookAt(Vector3(-15, 15, -110), Vector3(-15, 15, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    AddDds("face.dds", 0xFF0000FF);
    AddDds("coat.dds", 0xFFFF0000);
    AddDds("wings.dds", 0xFF00FF00);
    AddItem(900001, 0);
    AddItem(1450, 2);
    AddMeshPart(kAvatarDir, "900001.msh", BoneQuad(5, "face.dds", 4));
    AddMeshPart(kAvatarDir, "1450.msh", BoneQuad(7, "coat.dds", 4));
    AddChildFiles("021089_man_chibang_g.hrc", "021089_man_chibang_g.msh", "021089_man_chibang.mot", 10);
    AddMeshPart(kAvatarDir, "021089_man_chibang_g.msh", BoneQuad(0, "wings.dds", 8));

    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{0, 900001}, {2, 1450}, {8, 21089}}), false, true, false));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->m_pWingsChild, nullptr);
    for (CAvatarModel* model : {m, m->m_pWingsChild})
        for (CMeshInstance* part : model->m_pParts)
            if (part)
                part->SetLighting(0);

    // The body's pose: the pelvis, and all above it, moves 12 units right.
    fixture::MotTrack t;
    t.frame = 1;
    t.translationKeys = {{{0, 10, 0}, 0.0f}, {{12, 10, 0}, 30.0f}};
    CMotion motion;
    const std::vector<uint8_t> mot = fixture::WriteMot({t}, 30.0f);
    motion.Load(mot.data(), mot.size());
    auto pose = [&](float time) {
        m->PlayMotion(&motion, 0, false, time, time + 0.001f, -1, -1);
        return Frame();
    };
    const std::vector<uint32_t> straight = pose(0.0f);
    ASSERT_EQ(straight.size(), 800u * 600u);
    EXPECT_EQ(Pixel(straight, 0, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(straight, 5, 15), 0xFF0000u);
    const auto wings1 = Spot(straight, 0x00FF00);
    EXPECT_GT(wings1.first, 50);

    const std::vector<uint32_t> moved = pose(30.0f);
    EXPECT_EQ(Pixel(moved, 12, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(moved, 17, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(moved, 0, 28), 0u);
    const auto wings2 = Spot(moved, 0x00FF00);
    EXPECT_NEAR(wings2.first, wings1.first, wings1.first / 20); // the body may cover an edge
    // The wings follow the pelvis: their spot moves about as far as a point 12 units to the
    // right (they stand a little nearer the camera).
    const float expected = Screen(12, 10, 0).x - Screen(0, 10, 0).x;
    EXPECT_GT(expected, 40.0f);
    EXPECT_NEAR(wings2.second - wings1.second, expected, 5.0f);
}
