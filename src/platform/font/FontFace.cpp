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
    ~Impl() {
        if (face) {
            std::lock_guard<std::mutex> guard(g_libraryLock);
            FT_Done_Face(face);
        }
    }
    // Loads the glyph outline with the weight and slant applied; false when it has none.
    bool Load(uint32_t codePoint) {
        FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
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

void FontFace::Render(uint32_t codePoint, uint8_t* cell, int32_t width, int32_t height, int32_t pitch) {
    for (int32_t y = 0; y < height; ++y)
        std::memset(cell + size_t(y) * size_t(pitch), 0, size_t(width));
    if (!IsOpen() || codePoint < 32 || !m_impl->Load(codePoint))
        return;
    FT_GlyphSlot slot = m_impl->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& bmp = slot->bitmap;
    const int32_t originX = slot->bitmap_left;
    const int32_t originY = m_metrics.ascent - slot->bitmap_top;
    for (int32_t row = 0; row < int32_t(bmp.rows); ++row) {
        int32_t y = originY + row;
        if (y < 0 || y >= height)
            continue;
        const uint8_t* src = bmp.buffer + ptrdiff_t(row) * bmp.pitch;
        for (int32_t col = 0; col < int32_t(bmp.width); ++col) {
            int32_t x = originX + col;
            if (x < 0 || x >= width)
                continue;
            uint8_t v = bmp.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[col >> 3] >> (7 - (col & 7))) & 1) * 255
                                                              : src[col];
            uint8_t& dst = cell[size_t(y) * size_t(pitch) + size_t(x)];
            if (v > dst)
                dst = v;
        }
    }
}

uint32_t GbkToCodePoint(const char* bytes, size_t length) {
    if (!bytes || length == 0)
        return 0;
    if (uint8_t(bytes[0]) < 0x80)
        return uint8_t(bytes[0]);
    if (length < 2)
        return 0;
    thread_local iconv_t cd = iconv_open("UCS-4LE", "GBK");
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
