// A dancer with its companion and a heart animation over it, two frames apart: the dancer
// glides 12 units to the right and the heart steps from its first frame to its second.
#include <gtest/gtest.h>

#include "DancerFixture.h"
#include "avatar/BillboardAnim.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/files/UIPicWriter.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/MeshInstance.h"

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {
using avatar_test::BoneQuad;
constexpr uint32_t kBlue = 0xFF0000FF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kYellow = 0xFFFFFF00;

class DancerPixel : public dancer_test::DancerFixture {
protected:
    gfx::BackendKind Kind() const override { return gfx::BackendKind::OpenGL; }

    void Head(CAvatarModel* m, const std::string& texture) { PutUnlit(m, 0, BoneQuad(5, texture)); }
    std::vector<uint32_t> Frame()
    {
        return testsupport::DrawSceneFrame(*rs, scene, cameras);
    }
    uint32_t Pixel(const std::vector<uint32_t>& img, float x, float y, float z = 0) const
    {
        return testsupport::WorldPixel(img, cameras, x, y, z);
    }

    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam;
};

TEST_F(DancerPixel, DancerCompanionAndHeartTwoFramesApart)
{
    if (!rs || rs->GetDevice()->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    // The heart: frame 0 is the green half of its texture, frame 1 the yellow half.
    std::vector<uint32_t> heart(16 * 8);
    for (size_t i = 0; i < heart.size(); ++i)
        heart[i] = (i % 16) < 8 ? kGreen : kYellow;
    archive.Add("UI\\Hearts\\hearts.dds", testsupport::DdsArgb(16, 8, heart));
    const std::vector<testsupport::UIPicEntry> pics{
        {"Hearts\\big_heart.an", {{0, 0, 0, 8, 8, 1}, {0, 8, 0, 16, 8, 1}}}};
    archive.Add("UI\\Hearts\\pid.dat", testsupport::UIPidBytes({"Hearts\\hearts.dds"}));
    archive.Add("UI\\Hearts\\ani.dat", testsupport::UIAniBytes(pics));
    archive.Add("UI\\Hearts\\ann.dat", testsupport::UIAnnBytes(pics));
    StartLibrary(0);
    CUIPicMgr uiPics;
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(uiPics.LoadPics("Hearts\\", 0));
    SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());

    AddTexture("dancer.dds", kBlue);
    AddTexture("pet.dds", kRed);
    cam.reset(CCamera::CreateLookAt(Vector3(-10, 25, -140), Vector3(-10, 25, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();

    CDancer* d = NewDancer(0, true);
    Head(d->GetAvatar(), "dancer.dds");
    Head(d->GetCompanion(), "pet.dds");
    room.gameMode = 3; // the companion stands at (-30, 0, -10) from the dancer
    CBillboardAnim anim;
    anim.SetClock(&clock);
    anim.Load("Hearts\\big_heart.an", 8, 8, 0, 45, 0, 1.0f, nullptr);
    ASSERT_NE(anim.GetSet(), nullptr);
    anim.GetSet()->m_lighting = 0;

    clock.frameTime = 0;
    d->Update();
    const std::vector<uint32_t> first = Frame();
    ASSERT_EQ(first.size(), 800u * 600u);
    EXPECT_EQ(Pixel(first, 0, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(first, -30, 28, -10), 0xFF0000u);
    EXPECT_EQ(Pixel(first, 0, 45), 0x00FF00u);
    EXPECT_EQ(Pixel(first, 12, 28), 0u);

    // Two frames later: the glide has ended 12 units to the right, the heart shows frame 1.
    d->BeginStepMove(Vector3(12, 0, 0), nullptr);
    clock.frameTime = 250;
    for (int i = 0; i < 2; ++i) {
        clock.now += 250;
        d->Update();
    }
    anim.Update(100, true, false); // its first step comes at once
    const std::vector<uint32_t> second = Frame();
    EXPECT_EQ(Pixel(second, 12, 28), 0x0000FFu);
    EXPECT_EQ(Pixel(second, -18, 28, -10), 0xFF0000u);
    EXPECT_EQ(Pixel(second, 0, 28), 0u);
    EXPECT_EQ(Pixel(second, 0, 45), 0xFFFF00u);
}
} // namespace
