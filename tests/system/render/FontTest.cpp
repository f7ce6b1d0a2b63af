#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/font/FontFace.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/GfxTestDevice.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"
#include "system/render/GlyphSlotList.h"

using namespace plat::gfx;

namespace {

TEST(GlyphSlotList, ReplacesLeastRecentlyUsedCell) {
    struct Step {
        uint16_t code;
        uint16_t cell;
        bool hit;
    };
    // Three cells: free cells are taken in order, a hit moves to the front, and the fourth
    // code takes the cell of the least recently used one.
    const Step steps[] = {{'A', 0, false}, {'B', 1, false}, {'C', 2, false}, {'A', 0, true},
                          {'D', 1, false}, {'B', 2, false}, {'A', 0, true},  {'D', 1, true}};
    CGlyphSlotList list(3);
    for (const Step& s : steps) {
        SCOPED_TRACE(char(s.code));
        CGlyphSlotList::Result r = list.Lookup(s.code);
        EXPECT_EQ(r.cell, s.cell);
        EXPECT_EQ(r.hit, s.hit);
    }
    EXPECT_EQ(list.Order(), (std::vector<uint16_t>{'D', 'A', 'B'}));
}

TEST(GlyphSlotList, RestoreGivesTheCellItsOldCode) {
    CGlyphSlotList list(2);
    list.Lookup('A');
    list.Lookup('B');
    CGlyphSlotList::Result r = list.Lookup('C'); // takes A's cell
    EXPECT_EQ(r.evicted, 'A');
    list.Restore(r);
    EXPECT_TRUE(list.Lookup('A').hit);
    CGlyphSlotList fresh(2);
    CGlyphSlotList::Result first = fresh.Lookup('X');
    fresh.Restore(first);
    EXPECT_EQ(fresh.Order(), (std::vector<uint16_t>{0, 0}));
    fresh.Lookup('Y');
    EXPECT_TRUE(fresh.Lookup('Y').hit);
}

TEST(FontFace, StrikesAtTheirSizesOutlinesElsewhere) {
    struct Case {
        int32_t height;
        int32_t weight;
        bool italic;
        bool strike;
    };
    const Case cases[] = {{10, 400, false, false}, {11, 400, false, true}, {12, 400, false, true},
                          {16, 400, false, true},  {17, 400, false, false}, {24, 400, false, false},
                          {12, 700, false, true},  {12, 400, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.weight) + (c.italic ? " italic" : ""));
        plat::font::FontFace face;
        ASSERT_TRUE(face.Open("SimSun", c.height, c.weight, c.italic));
        EXPECT_EQ(face.Metrics().bitmapStrike, c.strike);
        // A cell holds the whole of every glyph drawn.
        const uint32_t points[] = {'W', 'g', 'j', plat::font::GbkToCodePoint("舞", 2)};
        std::vector<uint8_t> cell(size_t(face.Metrics().cellWidth) * size_t(face.Metrics().height));
        for (uint32_t p : points) {
            EXPECT_TRUE(face.Render(p, cell.data(), face.Metrics().cellWidth, face.Metrics().height,
                                    face.Metrics().cellWidth)) << p;
            if (c.strike) {
                for (uint8_t v : cell)
                    ASSERT_TRUE(v == 0 || v == 255) << p;
            }
        }
    }
    // Bold from a strike: one pixel wider, in advance and in ink.
    plat::font::FontFace regular, bold;
    ASSERT_TRUE(regular.Open("SimSun", 12, 400, false));
    ASSERT_TRUE(bold.Open("SimSun", 12, 700, false));
    EXPECT_EQ(bold.Advance('H'), regular.Advance('H') + 1);
    auto inkColumns = [](plat::font::FontFace& face) {
        const int32_t w = face.Metrics().cellWidth, h = face.Metrics().height;
        std::vector<uint8_t> cell(size_t(w) * size_t(h));
        face.Render('l', cell.data(), w, h, w);
        int32_t columns = 0;
        for (int32_t x = 0; x < w; ++x) {
            bool ink = false;
            for (int32_t y = 0; y < h; ++y)
                ink = ink || cell[size_t(y * w + x)] != 0;
            columns += ink;
        }
        return columns;
    };
    EXPECT_EQ(inkColumns(bold), inkColumns(regular) + 1);
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = testsupport::CreateTestDevice(BackendKind::Null);
        ASSERT_NE(device, nullptr);
        backend = static_cast<NullBackend*>(device->GetBackend());
        device->BeginScene();
        font = new CFontD3DWin(device);
        ASSERT_TRUE(font->Create("SimSun", 0, 12, 400, false));
    }
    void TearDown() override {
        delete font;
        if (device) {
            device->EndScene();
            device->Release();
        }
    }
    int32_t Width(const char* text, uint32_t format = 0, int32_t max = -1) {
        SFontSize size;
        font->MeasureLines(text, int32_t(std::strlen(text)), format, &size, max);
        return size.cx;
    }
    Device* device = nullptr;
    NullBackend* backend = nullptr;
    CFontD3DWin* font = nullptr;
};

TEST_F(FontTest, CellGridAndWidths) {
    EXPECT_GT(font->CellWidth(), 0);
    EXPECT_GE(font->CellHeight(), 12);
    EXPECT_EQ(font->CellsPerRow(), 255 / (font->CellWidth() + 1));
    EXPECT_EQ(font->Rows(), 255 / (font->CellHeight() + 1));
    EXPECT_EQ(font->Slots().CellCount(), uint32_t(font->CellsPerRow() * font->Rows()));
    EXPECT_EQ(font->GlyphTexture()->GetFormat(), FMT_A4R4G4B4);
    EXPECT_EQ(font->GlyphTexture()->Width(), 256u);
    EXPECT_GT(font->CharWidth('A'), 0);
    EXPECT_EQ(Width("AB"), font->CharWidth('A') + font->CharWidth('B'));
    // A tab counts only with tab expansion, as eight spaces.
    EXPECT_EQ(Width("A\tB"), Width("AB"));
    EXPECT_EQ(Width("A\tB", FONT_EXPANDTABS), Width("AB") + 8 * font->CharWidth(' '));
    // A Chinese character is as wide as the face says, and counts as visible.
    SFontSize size;
    EXPECT_EQ(font->MeasureLines("中文", 4, 0, &size, -1), 2);
    EXPECT_GT(size.cx, 0);
    // A lead byte at the end is never measured alone.
    EXPECT_EQ(Width("A\xd6"), font->CharWidth('A'));
}

TEST_F(FontTest, DoubleByteWidthsAreThoseOfTheFace) {
    // The widths of double-byte characters are remembered per font; they must stay those of
    // its own face.
    const char* pairs[] = {"中", "文", "字", "体"};
    for (const char* pair : pairs) {
        const int32_t face = font->GetDC()->Advance(plat::font::GbkToCodePoint(pair, 2));
        EXPECT_EQ(Width(pair), face);
        EXPECT_EQ(Width(pair), face); // second time from the remembered table
    }
    const int32_t small = Width("中文");
    CFontD3DWin large(device);
    ASSERT_TRUE(large.Create("SimSun", 0, 24, 400, false));
    SFontSize size;
    large.MeasureLines("中文", 4, 0, &size, -1);
    EXPECT_GT(size.cx, small);
    EXPECT_EQ(size.cx, 2 * large.GetDC()->Advance(plat::font::GbkToCodePoint("中", 2)));
    // A pair that is no GBK character has no width.
    const char notGbk[] = {char(0x81), char(0x20), 0};
    EXPECT_EQ(Width(notGbk), 0);
}

TEST_F(FontTest, LinesAndWrapping) {
    struct Case {
        const char* text;
        uint32_t format;
        int32_t lines;
    };
    const Case cases[] = {
        {"ab\r\ncd", 0, 2},
        {"ab\rcd\nef", 0, 3},
        {"ab\r\ncd", FONT_SINGLELINE, 1},
        {"ab\r\n\r\ncd", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SFontSize size;
        font->MeasureLines(c.text, int32_t(std::strlen(c.text)), c.format, &size, -1);
        EXPECT_EQ(font->LineCount(), c.lines);
        EXPECT_EQ(size.cy, c.lines * font->CellHeight());
    }
    // Single line ignores CR LF entirely.
    EXPECT_EQ(Width("ab\r\ncd", FONT_SINGLELINE), Width("abcd"));

    // English wraps at the space before the word that overflows.
    const int32_t max = Width("hello world ");
    const int32_t again = Width("again");
    SFontSize size;
    font->MeasureLines("hello world again", 17, 0, &size, max);
    ASSERT_EQ(font->LineCount(), 2);
    EXPECT_EQ(font->LineWidths()[0], max);
    EXPECT_EQ(font->LineWidths()[1], again);
    EXPECT_EQ(size.cx, max);

    // Chinese wraps before the first character that overflows.
    const int32_t two = Width("中文");
    const int32_t rest = Width("字体");
    font->MeasureLines("中文字体", 8, 0, &size, two);
    ASSERT_EQ(font->LineCount(), 2);
    EXPECT_EQ(font->LineWidths()[0], two);
    EXPECT_EQ(font->LineWidths()[1], rest);

    // More than 64 lines are all counted.
    std::string many;
    for (int i = 0; i < 100; ++i)
        many += "x\n";
    font->MeasureLines(many.c_str(), int32_t(many.size()), 0, &size, -1);
    EXPECT_EQ(font->LineCount(), 101);
}

TEST_F(FontTest, CentredAndWrappedQuads) {
    Rect rect{0, 0, 200, 100};
    EXPECT_EQ(font->DrawText("AB", -1, &rect, FONT_CENTER, 0xFFFFFFFF, 2, 0, 0), 2);
    const auto& quads = CFontD3DWin::Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].x0, (200.f - float(Width("AB"))) / 2.f);
    EXPECT_FLOAT_EQ(quads[1].x0, quads[0].x0 + float(font->CharWidth('A')));
    EXPECT_FLOAT_EQ(quads[0].x1, quads[0].x0 + float(font->CellWidth()) - 0.5f);

    Rect narrow{10, 20, 10 + Width("hello world "), 100};
    font->DrawText("hello world again", -1, &narrow, 0, 0xFFFFFFFF, 2, 0, 0);
    ASSERT_EQ(quads.size(), 15u);
    EXPECT_FLOAT_EQ(quads[10].x0, 10.f);
    EXPECT_FLOAT_EQ(quads[10].y0, 20.f + float(font->CellHeight()));
    EXPECT_FLOAT_EQ(quads[9].y0, 20.f);

    Rect bottom{0, 0, 100, 100};
    font->DrawText("A", -1, &bottom, FONT_RIGHT | FONT_BOTTOM, 0xFFFFFFFF, 2, 0, 0);
    EXPECT_FLOAT_EQ(quads[0].x0, 100.f - float(font->CharWidth('A')));
    EXPECT_FLOAT_EQ(quads[0].y0, 100.f - float(font->CellHeight()));
}

TEST_F(FontTest, MeasureOnlyAlphaAndEffects) {
    Rect rect{5, 6, 500, 500};
    backend->ClearCalls();
    EXPECT_EQ(font->DrawText("AB", -1, &rect, FONT_CALCRECT, 0xFFFFFFFF, 2, 0, 0), 0);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.top, 6);
    EXPECT_EQ(rect.right, 5 + Width("AB"));
    EXPECT_EQ(rect.bottom, 6 + font->CellHeight());
    EXPECT_EQ(backend->CountOf(RecordedCall::Draw), 0u);
    EXPECT_EQ(font->DrawText("AB", -1, nullptr, FONT_CALCRECT, 0xFFFFFFFF, 2, 0, 0), 0);

    // The copies of an effect and the text go to the device in one draw: as many times the
    // text's triangles as there are copies and text.
    struct Case {
        uint32_t colour;
        int32_t effect;
        uint32_t draws;
        uint32_t layers;
    };
    const Case cases[] = {{0x00FFFFFF, 2, 0, 0}, {0xFFFFFFFF, 0, 1, 1}, {0xFFFFFFFF, 1, 1, 2}, {0xFFFFFFFF, 2, 1, 9},
                          {0xFFFFFFFF, 3, 1, 21}};
    uint32_t textTriangles = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        backend->ClearCalls();
        Rect r{0, 0, 300, 40};
        font->DrawText("Hi 中", -1, &r, 0, c.colour, 2, 0xFF000000, c.effect);
        EXPECT_EQ(backend->CountOf(RecordedCall::Draw), c.draws);
        if (c.draws == 0)
            continue;
        ASSERT_FALSE(backend->Calls().empty());
        if (c.effect == 0)
            textTriangles = backend->Calls().back().args[1];
        EXPECT_EQ(backend->Calls().back().args[1], c.layers * textTriangles);
    }
    EXPECT_GE(textTriangles, 6u); // three glyphs at least
    backend->ClearCalls();
    Rect r{0, 0, 300, 40};
    font->DrawText("Hi", -1, &r, 0, 0xFFFFFFFF, 2, 0, 0);
    ASSERT_EQ(backend->Calls().size(), 1u);
    EXPECT_EQ(backend->Calls()[0].fvf, uint32_t(FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1));
    EXPECT_EQ(backend->Calls()[0].args[1], 4u); // two triangles per glyph
    uint32_t filter = 0;
    device->GetSamplerState(0, SAMP_MAGFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(TEXF_LINEAR));
}

TEST(FontCache, LargeTextGetsALargerTextureOfItsOwn) {
    Device* device = testsupport::CreateTestDevice(BackendKind::Null);
    ASSERT_NE(device, nullptr);
    {
        struct Case {
            int32_t height;
            int32_t side;
        };
        // Doubled from 256 until at least 32 cells fit.
        const Case cases[] = {{12, 256}, {24, 256}, {100, 1024}, {200, 2048}, {300, 2048}, {400, 4096}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.height);
            CFontD3DWin font(device);
            ASSERT_TRUE(font.Create("SimSun", 0, c.height, 400, false));
            EXPECT_EQ(font.TextureSide(), c.side);
            EXPECT_EQ(font.GlyphTexture()->Width(), uint32_t(c.side));
            EXPECT_GE(font.Slots().CellCount(), 32u);
        }
    }
    device->Release();
}

// Devices made while it lives report textures of at most `side` texels.
struct SmallTextures {
    explicit SmallTextures(uint32_t side) {
        Caps caps = Direct3D::DefaultCaps();
        caps.MaxTextureWidth = caps.MaxTextureHeight = side;
        Direct3D::OverrideCaps(caps);
    }
    ~SmallTextures() { Direct3D::OverrideCaps(std::nullopt); }
};

TEST(FontCache, DrawWithMoreGlyphsThanCellsIsDrawnInBatches) {
    // A device whose textures are at most 256 wide: 100 px glyphs have four cells.
    SmallTextures small(256);
    Device* device = testsupport::CreateTestDevice(BackendKind::Null);
    ASSERT_NE(device, nullptr);
    auto* backend = static_cast<NullBackend*>(device->GetBackend());
    device->BeginScene();
    {
        CFontD3DWin big(device);
        ASSERT_TRUE(big.Create("SimSun", 0, 100, 400, false));
        EXPECT_EQ(big.TextureSide(), 256);
        ASSERT_EQ(big.Slots().CellCount(), 4u);
        // Every glyph is drawn: two full batches of four and a last one of two.
        backend->ClearCalls();
        EXPECT_EQ(big.DrawText("ABCDEFGHIJ", -1, nullptr, FONT_SINGLELINE, 0xFFFFFFFF, 2, 0, 0), 10);
        EXPECT_EQ(backend->CountOf(RecordedCall::Draw), 3u);
        ASSERT_EQ(CFontD3DWin::Quads().size(), 2u);
        // The last batch sits where the layout put I and J.
        SFontSize size;
        big.MeasureLines("ABCDEFGH", 8, 0, &size, -1);
        SFontSize all;
        big.MeasureLines("ABCDEFGHIJ", 10, 0, &all, -1);
        EXPECT_FLOAT_EQ(CFontD3DWin::Quads()[0].x0, float(-(all.cx + 1) / 2 + size.cx));
        // The next new glyph takes the cell of the least recently used one (G's).
        big.DrawText("Z", -1, nullptr, 0, 0xFFFFFFFF, 2, 0, 0);
        std::vector<uint16_t> order = big.Slots().Order();
        EXPECT_EQ(order.front(), 'Z');
        EXPECT_EQ(std::count(order.begin(), order.end(), uint16_t('G')), 0);
        EXPECT_EQ(order.back(), uint16_t('H'));
    }
    device->EndScene();
    device->Release();
}

TEST(FontCache, GlyphsLargerThanAnyTextureKeepTheirPlaceUndrawn) {
    SmallTextures small(64);
    Device* device = testsupport::CreateTestDevice(BackendKind::Null);
    ASSERT_NE(device, nullptr);
    device->BeginScene();
    {
        CFontD3DWin big(device);
        ASSERT_TRUE(big.Create("SimSun", 0, 100, 400, false));
        EXPECT_EQ(big.Slots().CellCount(), 0u);
        SFontSize size;
        EXPECT_EQ(big.MeasureLines("AB", 2, 0, &size, -1), 2);
        EXPECT_EQ(size.cx, big.CharWidth('A') + big.CharWidth('B'));
        EXPECT_EQ(big.DrawText("AB", -1, nullptr, 0, 0xFFFFFFFF, 2, 0, 0), 0);
    }
    device->EndScene();
    device->Release();
}

class CountingFactory : public IFontFactory {
public:
    explicit CountingFactory(Device* device) : m_device(device) {}
    IFont* NewFont() override {
        ++made;
        return new CFontD3DWin(m_device);
    }
    int made = 0;

private:
    Device* m_device;
};

TEST(FontMgr, HandlesByKey) {
    Device* device = testsupport::CreateTestDevice(BackendKind::Null);
    ASSERT_NE(device, nullptr);
    {
        CFontMgr mgr;
        EXPECT_EQ(CFontMgr::Get(), &mgr);
        auto* factory = new CountingFactory(device);
        mgr.SetFactory(factory);
        CFontMgr::SetGenerationCounter(65534);
        mgr.Initialize();
        const uint32_t def = mgr.GetDefaultFont();
        EXPECT_EQ(def, 65535u << 16);
        EXPECT_EQ(mgr.GetFont("SimSun", 0, 12, 400, false), def);
        const uint32_t italic = mgr.GetFont("SimSun", 0, 12, 400, true);
        EXPECT_EQ(italic, (1u << 16) | 1u); // the generation wraps to 1
        EXPECT_EQ(factory->made, 2);
        EXPECT_EQ(CFontMgr::MakeKey("SimSun", 3, 12, 700, true), "SimSun_3_12_700_I");
        EXPECT_EQ(mgr.GetFont("SimSun", 0, 0, 400, false), 0u); // cannot be created
        EXPECT_EQ(mgr.DrawText(0, "A", -1, nullptr, 0, 0xFFFFFFFF, 0, 0), 0);
        EXPECT_EQ(mgr.DrawText(def + 1, "A", -1, nullptr, 0, 0xFFFFFFFF, 0, 0), 0);
        device->BeginScene();
        EXPECT_EQ(mgr.DrawText(def, "A", -1, nullptr, 0, 0xFFFFFFFF, 0, 0), 1);
        mgr.Shutdown();
        EXPECT_FALSE(mgr.IsValid(def));
    }
    EXPECT_EQ(CFontMgr::Get(), nullptr);
    device->Release();
}

} // namespace
