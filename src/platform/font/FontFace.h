#pragma once
// A scalable face at one pixel size, rasterised with FreeType: the part of the platform's text
// drawing that the font engine needs (cell metrics, advance widths, one glyph drawn white on
// black into a coverage cell with its top-left at the cell origin, as TextOut does with
// top-left alignment). Every face name maps to one CJK Song-style file (see docs/fonts.md).
#include <cstdint>
#include <memory>
#include <string>

namespace plat::font {

struct FaceMetrics {
    int32_t height = 0;       // ascent + descent, the line and cell height
    int32_t ascent = 0;
    int32_t maxCharWidth = 0; // widest advance of the face at this size
    // Widest a drawn glyph may be: the widest advance plus what slanting and emboldening add.
    int32_t cellWidth = 0;
    // Drawn from the face's own 1-bit bitmaps for this size (every pixel fully on or off).
    bool bitmapStrike = false;
};

class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens the file chosen for `faceName` at a character height of `height` pixels. Weights
    // of 600 and more are drawn emboldened, italic faces slanted. A size for which the face
    // carries a bitmap strike is drawn from it unless italic (emboldening widens its pixels by
    // one); other sizes are drawn from anti-aliased outlines. False when nothing opens.
    bool Open(const std::string& faceName, int32_t height, int32_t weight, bool italic);
    bool IsOpen() const;
    const FaceMetrics& Metrics() const { return m_metrics; }
    // Advance of a Unicode code point in whole pixels (0 for an unknown or control point).
    int32_t Advance(uint32_t codePoint);
    // Clears the cell and draws the code point: 0 (nothing) to 255 (full) per pixel. False when
    // part of the glyph fell outside the cell.
    bool Render(uint32_t codePoint, uint8_t* cell, int32_t width, int32_t height, int32_t pitch);

    // The file a face name resolves to: the setting "font.path" when set, else the Song face.
    static std::string FilePathFor(const std::string& faceName);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    FaceMetrics m_metrics;
};

// One GBK character (one byte below 0x80, else a lead and a trail byte) as a Unicode code
// point; 0 when the bytes do not convert.
uint32_t GbkToCodePoint(const char* bytes, size_t length);

} // namespace plat::font
