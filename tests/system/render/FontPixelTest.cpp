// Text of the font engine drawn by OpenGL on the test display and read back: small text from
// the face's bitmap strike is crisp with its descenders under the baseline, thick text is rung in
// its effect colour, and large text is drawn whole and centred on the width it is drawn with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font/FontFace.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/GlDisplay.h"
#include "system/render/FontD3DWin.h"

namespace gfx = plat::gfx;

namespace {

// Wide enough for "大字 Big" at 200 px (800 px of advances) with margins on both sides.
constexpr int kScreenW = 1280;
constexpr int kScreenH = 480;

class FontPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Other suites of this program choose SDL's dummy video driver, which has no OpenGL.
        m_driver.UseDisplay();
        device = testsupport::CreateTestDevice(gfx::BackendKind::OpenGL, kScreenW, kScreenH);
        if (!device)
            QEL_NO_DISPLAY();
        testsupport::PinDriverLibraries();
    }
    void TearDown() override
    {
        if (device)
            device->Release();
        m_driver.Restore();
    }
    // Draws one text in white on black with the 2D interface's blending and reads it back.
    std::vector<uint32_t> Draw(CFontD3DWin& font, const char* text, gfx::Rect rect, uint32_t format, int32_t* glyphs,
                               uint32_t effectColour = 0, int32_t effect = FONT_EFFECT_NONE)
    {
        device->BeginScene();
        device->Clear(0, nullptr, gfx::CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        device->SetRenderState(gfx::RS_LIGHTING, 0);
        device->SetRenderState(gfx::RS_ZENABLE, 0);
        device->SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
        device->SetRenderState(gfx::RS_SRCBLEND, gfx::BLEND_SRCALPHA);
        device->SetRenderState(gfx::RS_DESTBLEND, gfx::BLEND_INVSRCALPHA);
        *glyphs = font.DrawText(text, -1, &rect, format, 0xFFFFFFFFu, 2, effectColour, effect);
        device->EndScene();
        return testsupport::ReadTarget(device);
    }
    int32_t Width(CFontD3DWin& font, const char* text)
    {
        SFontSize size;
        font.MeasureLines(text, int32_t(std::strlen(text)), FONT_SINGLELINE, &size, -1);
        return size.cx;
    }

    testsupport::CDisplayDriverChoice m_driver;
    gfx::Device* device = nullptr;
};

uint32_t At(const std::vector<uint32_t>& img, int x, int y) { return img[size_t(y) * kScreenW + size_t(x)] & 0xFFFFFF; }

bool AnyLit(const std::vector<uint32_t>& img, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (At(img, x, y) != 0)
                return true;
    return false;
}

TEST_F(FontPixels, TwelvePixelTextIsCrispWithDescendersUnderTheBaseline)
{
    CFontD3DWin font(device);
    ASSERT_TRUE(font.Create("SimSun", 0, 12, 400, false));
    ASSERT_TRUE(font.GetDC()->Metrics().bitmapStrike);
    const char* text = "舞蹈大厅 Dance Hall 0123 pgy";
    const gfx::Rect rect{20, 20, 780, 60};
    int32_t glyphs = 0;
    const std::vector<uint32_t> img = Draw(font, text, rect, 0, &glyphs);
    ASSERT_EQ(img.size(), size_t(kScreenW) * size_t(kScreenH));
    EXPECT_EQ(glyphs, 20);

    // Every pixel of the line is fully on or fully off: no grey.
    const int top = rect.top, bottom = rect.top + font.CellHeight();
    int lit = 0, grey = 0;
    for (int y = top - 2; y < bottom + 2; ++y)
        for (int x = rect.left - 2; x < rect.left + Width(font, text) + 2; ++x) {
            const uint32_t p = At(img, x, y);
            lit += p == 0xFFFFFF;
            grey += p != 0 && p != 0xFFFFFF;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(grey, 0);

    // The row under the baseline: under p, g and y, and under no capital or digit.
    const int under = top + font.GetDC()->Metrics().ascent;
    const int pgy = rect.left + Width(font, "舞蹈大厅 Dance Hall 0123 ");
    int x = pgy;
    for (char c : std::string("pgy")) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(AnyLit(img, x, x + font.CharWidth(uint8_t(c)), under, under + 1));
        x += font.CharWidth(uint8_t(c));
    }
    EXPECT_FALSE(AnyLit(img, rect.left + Width(font, "舞蹈大厅 "), pgy, under, bottom));
    EXPECT_FALSE(AnyLit(img, rect.left, rect.right, bottom, bottom + 4));
}

// The thick effect: the text over copies of it in the effect colour at every offset of up to two
// pixels but the four corners; pixels further from the text stay as they were.
TEST_F(FontPixels, ThickTextIsItsGlyphsOverCopiesInTheEffectColour)
{
    CFontD3DWin font(device);
    ASSERT_TRUE(font.Create("SimSun", 0, 12, 400, false));
    ASSERT_TRUE(font.GetDC()->Metrics().bitmapStrike);
    const gfx::Rect rect{20, 20, 780, 60};
    int32_t glyphs = 0;
    const std::vector<uint32_t> plain = Draw(font, "大厅 Hall", rect, 0, &glyphs);
    EXPECT_EQ(glyphs, 6);
    const uint32_t ring = 0xFF2050C0u;
    const std::vector<uint32_t> thick = Draw(font, "大厅 Hall", rect, 0, &glyphs, ring, FONT_EFFECT_THICK);
    EXPECT_EQ(glyphs, 6);
    ASSERT_EQ(thick.size(), plain.size());

    int text = 0, ringed = 0, wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 800; ++x) {
            uint32_t expected = 0;
            if (At(plain, x, y) == 0xFFFFFF) {
                expected = 0xFFFFFF;
                ++text;
            } else {
                for (int dy = -2; dy <= 2 && !expected; ++dy)
                    for (int dx = -2; dx <= 2 && !expected; ++dx)
                        if ((dx || dy) && !(std::abs(dx) == 2 && std::abs(dy) == 2) && x - dx >= 0 && y - dy >= 0 &&
                            At(plain, x - dx, y - dy) == 0xFFFFFF)
                            expected = ring & 0xFFFFFF;
                ringed += expected != 0;
            }
            wrong += At(thick, x, y) != expected;
        }
    EXPECT_GT(text, 100);
    EXPECT_GT(ringed, text);
    EXPECT_EQ(wrong, 0);
}

TEST_F(FontPixels, LargeTextIsDrawnWholeAndCentredOnItsDrawnWidth)
{
    const char* text = "大字 Big";
    const char* glyphTexts[] = {"大", "字", " ", "B", "i", "g"};
    for (int32_t height : {24, 100, 200}) {
        SCOPED_TRACE(height);
        CFontD3DWin font(device);
        ASSERT_TRUE(font.Create("SimSun", 0, height, 400, false));
        const gfx::Rect rect{40, 20, kScreenW - 40, 20 + font.CellHeight()};
        int32_t glyphs = 0;
        const std::vector<uint32_t> img = Draw(font, text, rect, FONT_CENTER | FONT_SINGLELINE, &glyphs);
        ASSERT_EQ(img.size(), size_t(kScreenW) * size_t(kScreenH));
        EXPECT_EQ(glyphs, 5);

        // The line starts where centring on its measured width puts it, and the last glyph's
        // quad ends that width later: what is drawn is what was measured.
        const int width = Width(font, text);
        const auto& quads = CFontD3DWin::Quads();
        ASSERT_EQ(quads.size(), 5u);
        const float start = quads.front().x0;
        const float end = quads.back().x0 + float(font.CharWidth('g'));
        EXPECT_FLOAT_EQ(end - start, float(width));
        const float leftMargin = start - float(rect.left), rightMargin = float(rect.right) - end;
        EXPECT_GT(leftMargin, 0.f);
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1.f);

        // Every glyph has ink inside its own advance, and nothing lies outside the line.
        int x = int(start);
        for (const char* g : glyphTexts) {
            SCOPED_TRACE(g);
            const int advance = Width(font, g);
            if (std::strcmp(g, " ") != 0) {
                EXPECT_TRUE(AnyLit(img, x, x + advance, rect.top, rect.bottom));
            }
            x += advance;
        }
        EXPECT_FALSE(AnyLit(img, 0, int(start), 0, kScreenH));
        EXPECT_FALSE(AnyLit(img, int(end) + 1, kScreenW, 0, kScreenH));
    }
}

} // namespace
