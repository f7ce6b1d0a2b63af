// The banner and both notice lines drawn by OpenGL over a screen and read back: the starter set's
// banner pictures at their places with the text coming out of the scroll, and the two dark strips
// with white text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/NoticeDrawing.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr uint32_t kScreenColour = 0xFF3080C0;

bool Near(uint32_t got, uint32_t want, int tolerance = 6)
{
    for (int shift : {0, 8, 16}) {
        const int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance)
            return false;
    }
    return true;
}

// The screen colour under black at half opacity.
uint32_t UnderStrip(uint32_t c)
{
    auto half = [](uint32_t v) { return (v & 0xFF) * 128 / 255; };
    return 0xFF000000u | half(c >> 16) << 16 | half(c >> 8) << 8 | half(c);
}

bool AnyWhite(const std::vector<uint32_t>& img, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((img[size_t(y) * 800 + size_t(x)] & 0xFFFFFF) == 0xFFFFFF)
                return true;
    return false;
}

TEST(BroadcastPixels, BannerAndBothLinesOverAScreen)
{
    CTempCwd cwd;
    testsupport::CUi2DHarness ui;
    if (!ui.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    CArcFile::StartArc("Datas");
    SaveStartDirectory();
    {
        CUIPicMgr pics;
        uint32_t now = 100000;
        NoticeContext().now = [&now] { return now; };
        NoticeContext().currentState = [] { return 2; };
        CTopNoticeBar bar;
        CSysNotice notice;
        CBannerMgr banner;
        bar.InitFont();
        notice.InitFont();
        banner.InitFont();
        ASSERT_TRUE(bar.SetText("Top notice line"));
        ASSERT_TRUE(notice.SetText("see  www.a.cn  now"));
        now += 150 * 20;
        CMsg msg(2055);
        msg.Write(int32_t(0)).Write(int32_t(1));
        msg << "Ann" << "Bob" << "hello";
        banner.OnNetMsg(&msg);
        ASSERT_TRUE(banner.IsBusy());
        // 300 px into the notice lines: their texts stand from x 500; 150 px out of the scroll for
        // the banner.
        now += 150 * 20;

        CRenderSysD3D* rs = ui.rs;
        ASSERT_TRUE(rs->BeginScene());
        rs->Clear(3, kScreenColour, 1.0f, 0);
        ui.Begin2D();
        DrawBroadcastLines();
        ui.batch->Flush();
        rs->EndScene();
        const std::vector<uint32_t> img = testsupport::ReadTarget(ui.device);
        ASSERT_EQ(img.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            testsupport::WritePng("/tmp/bc_pixels.png", 800, 600, img);
        auto at = [&](int x, int y) { return img[size_t(y) * 800 + size_t(x)]; };

        // The strips darken the screen; their texts are white, from x 500 on.
        EXPECT_TRUE(Near(at(50, 10), UnderStrip(kScreenColour))) << std::hex << at(50, 10);
        EXPECT_TRUE(Near(at(790, 45), UnderStrip(kScreenColour))) << std::hex << at(790, 45);
        EXPECT_TRUE(Near(at(400, 30), kScreenColour)) << "between the strips";
        EXPECT_TRUE(AnyWhite(img, 500, 1, 650, 20));
        EXPECT_FALSE(AnyWhite(img, 380, 1, 499, 20));
        EXPECT_TRUE(AnyWhite(img, 500, 38, 650, 56));
        EXPECT_FALSE(AnyWhite(img, 380, 38, 499, 56));
        EXPECT_TRUE(Near(at(400, 70), kScreenColour)) << "below the notice line";

        // The banner's background frame across (0, 20) - (336, 58) and the scroll over
        // (302, 9) - (370, 69), both from the starter pictures, frame 0.
        EXPECT_TRUE(Near(at(5, 50), testsupport::StarterBannerBackColour(0))) << std::hex << at(5, 50);
        EXPECT_TRUE(Near(at(330, 30), testsupport::StarterBannerBackColour(0)) ||
                    Near(at(330, 30), testsupport::StarterBannerScrollColour(0)));
        EXPECT_TRUE(Near(at(360, 65), testsupport::StarterBannerScrollColour(0))) << std::hex << at(360, 65);
        EXPECT_TRUE(Near(at(380, 65), kScreenColour)) << "right of the scroll";
        EXPECT_TRUE(Near(at(100, 62), kScreenColour)) << "below the banner";
        EXPECT_TRUE(AnyWhite(img, 186, 22, 300, 56)) << "the banner's text, out of the scroll";
        EXPECT_FALSE(AnyWhite(img, 2, 22, 180, 56)) << "nothing of the text left of where it has come";

        // A frame later than 200 ms the banner shows its second frames.
        now += 201;
        ASSERT_TRUE(rs->BeginScene());
        rs->Clear(3, kScreenColour, 1.0f, 0);
        ui.Begin2D();
        banner.Render();
        ui.batch->Flush();
        rs->EndScene();
        const std::vector<uint32_t> next = testsupport::ReadTarget(ui.device);
        EXPECT_EQ(banner.GetBackFrame(), 1u);
        EXPECT_TRUE(Near(next[size_t(50) * 800 + 5], testsupport::StarterBannerBackColour(1)))
            << std::hex << next[size_t(50) * 800 + 5];
        EXPECT_TRUE(Near(next[size_t(65) * 800 + 360], testsupport::StarterBannerScrollColour(1)));
        banner.ReleasePics();
        pics.UnloadAnimPics();
        NoticeContext() = SNoticeContext();
    }
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace
