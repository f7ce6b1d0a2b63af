// The show control on screen (OpenGL): a box model in view mode 2 drawn into the control's
// rectangle, its red front facing the camera and, turned 90 degrees, its green side; then an
// item picture fitted into the control keeping its aspect.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../avatar/AvatarFixture.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace fs = std::filesystem;
using namespace Ctl2D;

namespace {
constexpr float kHalf = 3.0f;

// A box of two faces at the root bone: red facing the camera (z = -3), green on the x = -3 side.
CMesh* BoxMesh()
{
    SMeshFilePart p = fixture::RigidQuadPart(0x00, "red.dds");
    p.materials[1].name = "green.dds";
    float* v = reinterpret_cast<float*>(p.vertexData.data());
    for (int i = 0; i < 4; ++i) {
        const float a = float(i & 1) - 0.5f, b = float(i >> 1) - 0.5f;
        float* front = v + i * 5;
        front[0] = a * 2 * kHalf, front[1] = b * 2 * kHalf, front[2] = -kHalf;
        float* side = v + (4 + i) * 5;
        side[0] = -kHalf, side[1] = b * 2 * kHalf, side[2] = a * 2 * kHalf;
    }
    auto* mesh = new CMesh;
    const std::vector<uint8_t> bytes = fixture::WriteMsh({p});
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    return mesh;
}

uint32_t Rgb(const std::vector<uint32_t>& img, int x, int y) { return img[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; }
} // namespace

TEST(AvtShowPixel, ABoxTurnedNinetyDegreesAndAFittedPicture)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    SaveStartDirectory();
    fs::create_directories("Datas/Avatar");
    testsupport::WriteBytes("Datas/Avatar/red.dds", testsupport::DdsArgb(2, 2, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000}));
    testsupport::WriteBytes("Datas/Avatar/green.dds",
                            testsupport::DdsArgb(2, 2, {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00}));
    SetCurrentPackage("Datas\\Avatar.bin");
    SetResourceFolder("");
    CResourceMgr resources;
    RegisterSceneResources(resources);
    {
        CCtlAvtShow show;
        const SRectI rect{100, 100, 300, 300};
        ASSERT_TRUE(show.Create("AvatarShow", &rect, nullptr));
        auto* skeleton = new CHierarchy;
        const std::vector<uint8_t> hrc = fixture::WriteHrc(avatar_test::BipedFrames());
        skeleton->Load(hrc.data(), hrc.size());
        CAvatarModel* box = CAvatarModel::Create(skeleton);
        skeleton->Release();
        CMesh* mesh = BoxMesh();
        box->SetPart(2, mesh, false, 0);
        mesh->Release();
        box->GetPart(2)->SetLighting(0);
        box->GetPart(2)->DisableCulling();
        show.SetAvatar(box, 1);
        ASSERT_EQ(show.m_nViewMode, 2);
        // The free framing puts the box (at y -37 in the root) in the middle, 10 times larger.
        show.SetCamera(0, 370, 0);
        show.m_fFrameScale = 10;

        h.DrawFrame(&show);
        std::vector<uint32_t> img = testsupport::ReadTarget(h.device);
        EXPECT_EQ(Rgb(img, 200, 200), 0xFF0000u) << "front";
        EXPECT_EQ(Rgb(img, 60, 200), 0u) << "outside the control";
        EXPECT_EQ(Rgb(img, 200, 290), 0u) << "below the box";

        show.m_fTurn = 90;
        h.DrawFrame(&show);
        img = testsupport::ReadTarget(h.device);
        EXPECT_EQ(Rgb(img, 200, 200), 0x00FF00u) << "turned";

        // A 200 x 100 picture in the 200 x 200 control: 200 x 100 at y 50.
        const fs::path folder = fs::path("datas") / "ui" / "Item2D_Pack";
        fs::create_directories(folder);
        testsupport::WriteBytes((folder / "blue.dds").string(),
                                testsupport::DdsArgb(2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}));
        ASSERT_TRUE(testsupport::WriteUIPicFolder(folder.string(), {"Item2D_Pack\\blue.dds"},
                                                  {{"Item2D_Pack\\wide.an", {{0, 0, 0, 200, 100, 1}}}}));
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("Item2D_Pack\\", 0));
        show.m_pMain->ClearParts();
        SetCurPicFolder("Item2D_Pack\\");
        show.SetPicture("wide.an");
        SetCurPicFolder("");
        ASSERT_NE(show.m_pPicture, nullptr);
        show.Update(); // the frame update runs the picture's animation, which sets its texture
        h.DrawFrame(&show);
        img = testsupport::ReadTarget(h.device);
        EXPECT_EQ(Rgb(img, 200, 145), 0u) << "above the fitted picture";
        EXPECT_EQ(Rgb(img, 200, 155), 0x0000FFu) << "inside it";
        EXPECT_EQ(Rgb(img, 105, 245), 0x0000FFu) << "its left end";
        EXPECT_EQ(Rgb(img, 200, 255), 0u) << "below it";
    }
    ResetCurrentPackage();
}
