// An avatar on screen: three parts on the biped skeleton (a skinned coat strip, a face quad at
// the head bone and a trousers quad at the hand bone) in two poses, then in skin colour 2.
#include <gtest/gtest.h>

#include <cstring>

#include "AvatarFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "system/motion/Motion.h"
#include "system/scene/Camera.h"

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {
using avatar_test::BoneQuad;
// Runs the avatar fixture on OpenGL and adds a camera, so a test can ask for the colour at a world
// position. SetUp() is replaced because the base one would start the recording back end.
class AvatarPixel : public avatar_test::AvatarFixture {
protected:
    void SetUp() override { Start(gfx::BackendKind::OpenGL); }

    std::vector<uint32_t> Frame()
    {
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y) const
    {
        return testsupport::WorldPixel(img, cameras, x, y);
    }

    CCameraMgr cameras;
    // Owns the camera; the manager is given a plain pointer to it, so it must stay alive while
    // frames are drawn.
    std::unique_ptr<CCamera> cam;
};
} // namespace

TEST_F(AvatarPixel, ThreePartsInTwoPosesThenSkinColourTwo)
{
    // rs comes first in the test because Start() can leave it null.
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    cam.reset(CCamera::CreateLookAt(Vector3(0, 15, -60), Vector3(0, 15, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    // The six colours all differ, so a pixel tells both the part and its skin colour.
    AddTexture("W_Basic_face.dds", 0xFF0000FF);
    AddTexture("W_Basic_Coat2.dds", 0xFF00FF00);
    AddTexture("W_Basic_Pants.dds", 0xFFFF0000);
    AddTexture("W_Basic_face_2.dds", 0xFFFFFF00);
    AddTexture("W_Basic_Coat2_2.dds", 0xFF00FFFF);
    AddTexture("W_Basic_Pants_2.dds", 0xFFFF00FF);

    CAvatarModel* m = NewModel();
    SMeshFilePart coat = fixture::SkinnedStripPart(40, 3, {0, 10, 15});
    coat.materials[0].name = "W_Basic_Coat2.dds";
    PutUnlit(m, 2, coat);
    PutUnlit(m, 0, BoneQuad(5, "W_Basic_face.dds"));  // head, 28 above the root
    PutUnlit(m, 3, BoneQuad(7, "W_Basic_Pants.dds")); // right hand at (5, 15)

    // Pose 1 (time 30): the spine frame and all above it move 12 units right.
    fixture::MotTrack t;
    t.frame = 2;
    // Frame 2 rests at (0, 5, 0), so the first key keeps the rest pose. At time 30 the head goes
    // from (0, 28) to (12, 28) and the hand from (5, 15) to (17, 15), while root and pelvis stay.
    t.translationKeys = {{{0, 5, 0}, 0.0f}, {{12, 5, 0}, 30.0f}};
    CMotion motion;
    const std::vector<uint8_t> mot = fixture::WriteMot({t}, 30.0f);
    motion.Load(mot.data(), mot.size());
    auto pose = [&](float time) {
        // The played range is only 0.001 long, which holds the pose at the asked time.
        m->PlayMotion(&motion, 0, false, time, time + 0.001f, -1, -1);
        return Frame();
    };
    const std::vector<uint32_t> straight = pose(0.0f);
    ASSERT_EQ(straight.size(), 800u * 600u);
    EXPECT_EQ(Pixel(straight, 0, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(straight, 5, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(straight, 0, 5), 0x00FF00u);
    // Empty in this pose, so the face found here in the next one has really moved.
    EXPECT_EQ(Pixel(straight, 12, 28), 0u);

    const std::vector<uint32_t> bent = pose(30.0f);
    EXPECT_EQ(Pixel(bent, 12, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(bent, 17, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(bent, 0, 2), 0x00FF00u);
    EXPECT_EQ(Pixel(bent, 0, 28), 0u);
    EXPECT_EQ(Pixel(bent, 5, 15), 0u);

    // The motion is not started again, so the same three points are read and only their colours
    // change to those of the _2 files.
    m->SetSkinColor(2, 0);
    const std::vector<uint32_t> skin2 = Frame();
    EXPECT_EQ(Pixel(skin2, 12, 28), 0xFFFF00u);
    EXPECT_EQ(Pixel(skin2, 17, 15), 0xFF00FFu);
    EXPECT_EQ(Pixel(skin2, 0, 2), 0x00FFFFu);
}
