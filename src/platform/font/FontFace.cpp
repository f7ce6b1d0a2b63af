#include "platform/font/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <iconv.h>

#include <cstring>
#include <mutex>

#include "platform/Settings.h"

namespace plat::font {

namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/arphic/uming.ttc";

// One FreeType library for the process; faces are used by the drawing thread only, but
// opening one is guarded because FT_New_Face touches the library.
std::mutex g_libraryLock;
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}

} // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
    int32_t weight = 400;
    bool italic = false;
    bool strike = false;
    ~Impl() {
        if (face) {
            std::lock_guard<std::mutex> guard(g_libraryLock);
            FT_Done_Face(face);
        }
    }
    // Loads the glyph: the strike's bitmap, or the outline with the weight and slant applied;
    // false when it has none.
    bool Load(uint32_t codePoint) {
        FT_UInt index = FT_Get_Char_Index(face, codePoint);
        // At a strike's size, glyphs the strike lacks are drawn from outlines in one bit too,
        // so that a line never mixes crisp and soft glyphs.
        const FT_Int32 flags = strike ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
        if (index == 0 || FT_Load_Glyph(face, index, flags) != 0)
            return false;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (weight >= 600)
                FT_Outline_Embolden(&slot->outline, face->size->metrics.y_ppem * 4);
            if (italic) {
                FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        return true;
    }
};

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

std::string FontFace::FilePathFor(const std::string&) {
    return GetSettings().GetString("font.path", kDefaultFontFile);
}

bool FontFace::Open(const std::string& faceName, int32_t height, int32_t weight, bool italic) {
    m_impl.reset();
    m_metrics = {};
    if (height <= 0 || height > 512)
        return false;
    auto impl = std::make_unique<Impl>();
    impl->weight = weight;
    impl->italic = italic;
    {
        std::lock_guard<std::mutex> guard(g_libraryLock);
        FT_Library lib = Library();
        if (!lib || FT_New_Face(lib, FilePathFor(faceName).c_str(), 0, &impl->face) != 0) {
            impl->face = nullptr;
            return false;
        }
    }
    if (FT_Set_Pixel_Sizes(impl->face, 0, FT_UInt(height)) != 0)
        return false;
    // The strike's own advances and line metrics then hold (FreeType selects them with the size).
    for (FT_Int i = 0; !italic && i < impl->face->num_fixed_sizes; ++i)
        if (impl->face->available_sizes[i].y_ppem == FT_Pos(height) << 6)
            impl->strike = true;
    const FT_Size_Metrics& sm = impl->face->size->metrics;
    int32_t ascent = int32_t((sm.ascender + 63) >> 6);
    int32_t descent = int32_t((-sm.descender + 63) >> 6);
    if (ascent <= 0 || ascent + descent <= 0) {
        ascent = height;
        descent = 0;
    }
    m_metrics.ascent = ascent;
    m_metrics.height = ascent + descent;
    m_metrics.maxCharWidth = int32_t((sm.max_advance + 63) >> 6);
    if (m_metrics.maxCharWidth <= 0 || m_metrics.maxCharWidth > 4 * height)
        m_metrics.maxCharWidth = height;
    // Slanting moves the top of a glyph right by about a fifth of the ascent; emboldening widens
    // an outline by a sixteenth of the size and a strike's pixels by one.
    m_metrics.cellWidth = m_metrics.maxCharWidth;
    if (italic)
        m_metrics.cellWidth += (ascent * 0x366A + 0xFFFF) / 0x10000;
    if (weight >= 600)
        m_metrics.cellWidth += impl->strike ? 1 : (height + 15) / 16;
    m_metrics.bitmapStrike = impl->strike;
    m_impl = std::move(impl);
    return true;
}

bool FontFace::IsOpen() const { return m_impl && m_impl->face; }

int32_t FontFace::Advance(uint32_t codePoint) {
    if (!IsOpen() || codePoint < 32 || !m_impl->Load(codePoint))
        return 0;
    int32_t advance = int32_t((m_impl->face->glyph->advance.x + 32) >> 6);
    if (m_impl->weight >= 600 && advance > 0)
        ++advance;
    return advance;
}

bool FontFace::Render(uint32_t codePoint, uint8_t* cell, int32_t width, int32_t height, int32_t pitch) {
    for (int32_t y = 0; y < height; ++y)
        std::memset(cell + size_t(y) * size_t(pitch), 0, size_t(width));
    if (!IsOpen() || codePoint < 32 || !m_impl->Load(codePoint))
        return true;
    FT_GlyphSlot slot = m_impl->face->glyph;
    const bool fromStrike = slot->format == FT_GLYPH_FORMAT_BITMAP; // outlines were emboldened on load
    if (FT_Render_Glyph(slot, m_impl->strike ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
        return true;
    const FT_Bitmap& bmp = slot->bitmap;
    const bool mono = bmp.pixel_mode == FT_PIXEL_MODE_MONO;
    // A strike's glyph is emboldened by drawing it twice, one pixel apart.
    const int32_t copies = fromStrike && m_impl->weight >= 600 ? 2 : 1;
    const int32_t originX = slot->bitmap_left;
    const int32_t originY = m_metrics.ascent - slot->bitmap_top;
    bool whole = true;
    for (int32_t row = 0; row < int32_t(bmp.rows); ++row) {
        const uint8_t* src = bmp.buffer + ptrdiff_t(row) * bmp.pitch;
        const int32_t y = originY + row;
        for (int32_t col = 0; col < int32_t(bmp.width); ++col) {
            const uint8_t v = mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1) * 255 : src[col];
            if (v == 0)
                continue;
            for (int32_t copy = 0; copy < copies; ++copy) {
                const int32_t x = originX + col + copy;
                if (y < 0 || y >= height || x < 0 || x >= width) {
                    whole = false;
                    continue;
                }
                uint8_t& dst = cell[size_t(y) * size_t(pitch) + size_t(x)];
                if (v > dst)
                    dst = v;
            }
        }
    }
    return whole;
}

namespace {
// One converter per thread (iconv handles are not shared between threads), closed when the thread
// ends so worker threads do not leave one behind each.
struct SThreadGbkConverter {
    iconv_t cd = iconv_open("UCS-4LE", "GBK");
    ~SThreadGbkConverter() {
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
};
} // namespace

uint32_t GbkToCodePoint(const char* bytes, size_t length) {
    if (!bytes || length == 0)
        return 0;
    if (uint8_t(bytes[0]) < 0x80)
        return uint8_t(bytes[0]);
    if (length < 2)
        return 0;
    thread_local SThreadGbkConverter converter;
    iconv_t cd = converter.cd;
    if (cd == iconv_t(-1))
        return 0;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {bytes[0], bytes[1]};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 2, outLeft = 4;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != 0)
        return 0;
    return uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
}

} // namespace plat::font
