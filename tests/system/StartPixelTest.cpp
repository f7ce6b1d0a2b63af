// What the player sees first, drawn by OpenGL on the test display and read back: the start-up
// logo over the whole screen, text of the font engine at its laid-out places, and a picture of
// a .an frame list at its frame rectangle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/render/TestRenderSystem.h"
#include "system/files/ArcFile.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/SysRoot.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "support/render/PixelDisplay.h"

namespace gfx = plat::gfx;
namespace fs = std::filesystem;

namespace {

// The lit pixels (any channel above a quarter) of a screen region.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // right and bottom inclusive
    bool Empty() const { return right < 0; }
};

Extent LitExtent(const std::vector<uint32_t>& img, int x0, int y0, int x1, int y1)
{
    Extent e;
    for (int y = std::max(y0, 0); y < std::min(y1, 600); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, 800); ++x) {
            const uint32_t p = img[size_t(y) * 800 + size_t(x)];
            if (((p >> 16) & 0xFF) > 0x40 || ((p >> 8) & 0xFF) > 0x40 || (p & 0xFF) > 0x40) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
        }
    return e;
}

class StartPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Other suites of this program choose SDL's dummy video driver, which has no OpenGL:
        // the display's driver is chosen here and the choice given back afterwards.
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        if (!rs)
            QEL_NO_DISPLAY();
        device = rs->GetDevice();
        textures = rs->GetTextureMgr();
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    // Starts a frame on a black screen with the 2D interface's blending.
    void BeginBlack()
    {
        ASSERT_TRUE(rs->BeginScene());
        rs->Clear(3, 0xFF000000u, 1.0f, 0);
        rs->SetLighting(false);
        rs->SetDepthState(false, false);
        rs->SetBlendMode(4, 5); // the engine's numbers of source alpha, inverse source alpha
    }

    CTempCwd cwd;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    gfx::Device* device = nullptr;
    CTextureMgr* textures = nullptr;
};

TEST_F(StartPixels, LogoCoversTheWholeScreen)
{
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    CArcFile::StartArc("Datas");
    SaveStartDirectory();
    CSysRoot root;
    root.LoadLogo();
    ASSERT_NE(root.GetLogoTexture(), 0u);
    // The picture is 800 x 600 in a padded texture: its own pixels, not the padding, fill the
    // screen, corner to corner.
    EXPECT_EQ(textures->GetWidth(root.GetLogoTexture()), 800u);
    const std::vector<uint32_t> img = testsupport::ReadTarget(device);
    ASSERT_EQ(img.size(), 800u * 600u);
    auto near = [](uint32_t got, uint32_t want) {
        for (int shift : {0, 8, 16}) {
            const int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
            if (std::abs(a - b) > 3)
                return false;
        }
        return true;
    };
    // One pixel in from each corner: the corner pixels themselves are filtered with the edge.
    const int points[][2] = {{1, 1}, {798, 1}, {1, 598}, {798, 598}, {400, 300}, {123, 456}, {700, 50}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
        const uint32_t got = img[size_t(p[1]) * 800 + size_t(p[0])];
        EXPECT_TRUE(near(got, testsupport::StarterLogoPixel(uint32_t(p[0]), uint32_t(p[1])))) << std::hex << got;
    }
    textures->ReleaseTexture(root.GetLogoTexture());
    CArcFile::StopArc();
}

TEST_F(StartPixels, LatinAndChineseTextAtTheirPlacesWidthsAndLines)
{
    CFontMgr fonts;
    fonts.SetFactory(new CFontFactoryD3D(device));
    const uint32_t handle = fonts.GetFont("SimSun", 0, 16, 400, false);
    ASSERT_NE(handle, 0u);
    auto* font = static_cast<CFontD3DWin*>(fonts.GetFontObject(handle));
    const int ch = font->CellHeight();
    auto width = [&](const char* text) {
        SFontSize size;
        font->MeasureLines(text, int32_t(std::strlen(text)), FONT_SINGLELINE, &size, -1);
        return int(size.cx);
    };
    struct Case {
        const char* text;
        gfx::Rect rect;
        uint32_t format;
        // Expected lines: the text of each line and where it starts.
        std::vector<std::pair<const char*, int>> lines;
    };
    const int wrapLatin = width("hello world ");
    const int wrapChinese = width("中文");
    const Case cases[] = {
        {"Hello", {100, 20, 700, 60}, 0, {{"Hello", 100}}},
        {"中文字体", {100, 80, 700, 120}, 0, {{"中文字体", 100}}},
        {"AB中", {300, 140, 500, 180}, FONT_CENTER, {{"AB中", 300 + (200 - width("AB中")) / 2}}},
        {"Right", {300, 200, 500, 240}, FONT_RIGHT, {{"Right", 500 - width("Right")}}},
        {"hello world again", {100, 260, 100 + wrapLatin, 340}, 0, {{"hello world", 100}, {"again", 100}}},
        {"中文字体", {100, 380, 100 + wrapChinese, 460}, 0, {{"中文", 100}, {"字体", 100}}},
    };
    BeginBlack();
    for (const Case& c : cases) {
        gfx::Rect r = c.rect;
        EXPECT_GT(fonts.DrawText(handle, c.text, -1, &r, c.format, 0xFFFFFFFFu, 0, 0), 0) << c.text;
    }
    rs->EndScene();
    const std::vector<uint32_t> img = testsupport::ReadTarget(device);
    ASSERT_EQ(img.size(), 800u * 600u);
    for (const Case& c : cases) {
        for (size_t n = 0; n < c.lines.size(); ++n) {
            SCOPED_TRACE(std::string(c.text) + " line " + std::to_string(n));
            const int top = c.rect.top + int(n) * ch;
            const Extent e = LitExtent(img, 0, top, 800, top + ch);
            ASSERT_FALSE(e.Empty());
            const int start = c.lines[n].second;
            const int w = width(c.lines[n].first);
            // Glyphs sit inside their advance: a pixel or two of bearing on each side at most.
            EXPECT_GE(e.left, start);
            EXPECT_LE(e.left, start + 2);
            EXPECT_LE(e.right, start + w);
            EXPECT_GE(e.right, start + w - 4);
            EXPECT_GE(e.top, top);
            EXPECT_LT(e.bottom, top + ch);
        }
        // Nothing below the last line of the case.
        const int below = c.rect.top + int(c.lines.size()) * ch;
        EXPECT_TRUE(LitExtent(img, c.rect.left - 2, below, c.rect.right + 2, c.rect.bottom).Empty()) << c.text;
    }
    fonts.Shutdown();
}

TEST_F(StartPixels, FrameListPictureAtItsFrameRectangle)
{
    // A frame list of two pictures of 20 x 12 (textures padded to 32 x 16), red then green.
    const fs::path folder = fs::path(cwd.Path()) / "Datas" / "anims";
    fs::create_directories(folder);
    ASSERT_TRUE(testsupport::WritePng((folder / "f0.png").string(), 20, 12, std::vector<uint32_t>(240, 0xFFFF0000u)));
    ASSERT_TRUE(testsupport::WritePng((folder / "f1.png").string(), 20, 12, std::vector<uint32_t>(240, 0xFF00FF00u)));
    ASSERT_TRUE(testsupport::WriteBytes((folder / "glow.an").string(), {'f', '0', '.', 'p', 'n', 'g', '\r', '\n', 'f',
                                                                         '1', '.', 'p', 'n', 'g', '\r', '\n'}));
    SaveStartDirectory();
    SetCurrentPackage("Datas.bin");
    CUIPicMgr pics;
    std::vector<STexRect> frames;
    const STexRect last = pics.GetAnimPic("anims\\glow.an", &frames);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(last.handle, frames[1].handle);
    const STexRect& frame = frames[1];
    EXPECT_EQ(frame.right - frame.left, 20);
    EXPECT_EQ(frame.bottom - frame.top, 12);

    // The frame's rectangle of its texture, drawn at (100, 50) at its own size.
    struct TLVertex {
        float x, y, z, rhw;
        uint32_t colour;
        float u, v;
    };
    const float sw = float(textures->GetSurfaceWidth(frame.handle)), sh = float(textures->GetSurfaceHeight(frame.handle));
    const float u0 = float(frame.left) / sw, v0 = float(frame.top) / sh;
    const float u1 = float(frame.right) / sw, v1 = float(frame.bottom) / sh;
    const float x0 = 100.0f, y0 = 50.0f, x1 = x0 + float(frame.right - frame.left), y1 = y0 + float(frame.bottom - frame.top);
    const TLVertex quad[4] = {{x0, y0, 0, 1, 0xFFFFFFFFu, u0, v0}, {x1, y0, 0, 1, 0xFFFFFFFFu, u1, v0},
                              {x0, y1, 0, 1, 0xFFFFFFFFu, u0, v1}, {x1, y1, 0, 1, 0xFFFFFFFFu, u1, v1}};
    BeginBlack();
    rs->SetTexture(0, frame.handle);
    device->SetFVF(gfx::FVF_XYZRHW | gfx::FVF_DIFFUSE | gfx::FVF_TEX1);
    device->DrawPrimitiveUP(gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(TLVertex));
    rs->EndScene();
    const std::vector<uint32_t> img = testsupport::ReadTarget(device);
    ASSERT_EQ(img.size(), 800u * 600u);
    const Extent e = LitExtent(img, 0, 0, 800, 600);
    EXPECT_EQ(e.left, 100);
    EXPECT_EQ(e.top, 50);
    EXPECT_EQ(e.right, 119);
    EXPECT_EQ(e.bottom, 61);
    EXPECT_EQ(img[size_t(55) * 800 + 110] & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(img[size_t(61) * 800 + 119] & 0xFFFFFFu, 0x00FF00u);
    pics.UnloadAnimPics();
}

} // namespace
