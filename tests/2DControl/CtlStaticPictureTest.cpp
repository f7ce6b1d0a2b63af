// The static's background animation over a real UI picture folder on the null device.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "support/files/ImageFixtures.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/RenderSysFixture.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace fs = std::filesystem;
using namespace Ctl2D;
using testsupport::UIPicEntry;

namespace {

// Writes a small picture sheet and its folder description into a temporary directory and loads
// them, so the controls can find pictures by name. Setup and teardown mirror each other: the base
// fixture is set up first and torn down last.
struct CtlStaticPictures : RenderSysFixture {
    void SetUp() override {
        RenderSysFixture::SetUp();
        SaveStartDirectory();
        const fs::path root = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
        fs::create_directories(root);
        // The sheet is 8 x 4, so it needs 32 pixels, all opaque white. A failed ASSERT in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(testsupport::WritePng((root / "sheet.png").string(), 8, 4, std::vector<uint32_t>(32, ~0u)));
        // The second to fifth numbers of a frame are left, top, right and bottom. The lamp has
        // three frames, while the empty rectangle of dlg_sheet stands for the whole texture.
        const std::vector<UIPicEntry> pics = {
            {"dlg_lamp", {{0, 0, 0, 4, 2, 1}, {0, 4, 0, 8, 2, 1}, {0, 0, 2, 4, 4, 1}}},
            {"dlg_sheet", {{0, 0, 0, 0, 0, 0}}},
        };
        ASSERT_TRUE(testsupport::WriteUIPicFolder(root.string(), {"dlg\\sheet.png"}, pics));
        ASSERT_TRUE(pics_.LoadPics("dlg\\", 0));
        SetCurPicFolder("");
    }
    void TearDown() override {
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    CTempCwd cwd;
    CUIPicMgr pics_;
};

} // namespace

TEST_F(CtlStaticPictures, TheBackgroundAnimationPlaysThePictureFrames) {
    CCtlStatic s;
    // Left equals right and top equals bottom, so the rectangle gives a position but no size.
    const SRectI r{10, 20, 10, 20};
    ASSERT_TRUE(s.Create("dlg_lamp", &r, nullptr, -1));
    // No size of its own: the first frame's rectangle gives it.
    EXPECT_EQ(s.m_localRect.right, 4);
    EXPECT_EQ(s.m_localRect.bottom, 2);
    std::vector<STexRect> frames;
    s.GetFrames(frames);
    ASSERT_EQ(frames.size(), 3u);
    // The elapsed time is set by hand before each step. The values 10, 60 and 110 lie one default
    // interval of 50 ms apart and bring up frames 0, 1 and 2.
    s.m_elapsed = 10;
    // The qualified name calls the base class step directly, without virtual dispatch to an
    // override.
    s.C2DElement::Update();
    EXPECT_EQ(s.m_pic, frames[0].handle);
    EXPECT_NE(s.m_pic, 0u);
    s.m_elapsed = 60;
    s.C2DElement::Update();
    EXPECT_EQ(s.m_srcRect.left, 4);
    s.m_elapsed = 110;
    s.C2DElement::Update();
    EXPECT_EQ(s.m_srcRect.top, 2);
    // The index has already wrapped to 0 while the third frame is still the one displayed.
    EXPECT_EQ(s.GetAnimation()->GetFrameIndex(), 0u);
}

TEST_F(CtlStaticPictures, AWholePictureGivesTheTextureSizeAndARectangleKeepsItsOwn) {
    CCtlStatic whole;
    const SRectI none{0, 0, 0, 0};
    ASSERT_TRUE(whole.Create("dlg_sheet", &none, nullptr, -1));
    EXPECT_EQ(whole.m_localRect.right, 8);
    EXPECT_EQ(whole.m_localRect.bottom, 4);
    CCtlStatic sized;
    const SRectI r{0, 0, 50, 30};
    ASSERT_TRUE(sized.Create("dlg_lamp", &r, nullptr, -1));
    // The size on screen and the source rectangle are separate: the control stays 50 wide while it
    // draws from a part of the texture 4 wide.
    EXPECT_EQ(sized.m_localRect.right, 50);
    EXPECT_EQ(sized.m_srcRect.right, 4); // the picture's sub-rectangle is the source
    // A picture that does not exist and no size: the size stays empty, the create succeeds.
    CCtlStatic missing;
    ASSERT_TRUE(missing.Create("nothing", &none, nullptr, -1));
    EXPECT_EQ(missing.m_localRect.right, 0);
}
