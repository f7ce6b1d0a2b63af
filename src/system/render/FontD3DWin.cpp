/*
 * Draws GBK text as textured quads, with glyphs rendered on demand into the cells of one texture
 * per font. Create opens the face, picks the texture size and divides it into cells. DrawText
 * first has MeasureLines find the line widths, then BuildQuads places the glyphs by those same
 * widths while CellFor supplies their cells, and DrawCopies sends the quads to the device. When
 * the cells run out in the middle of a text, the quads so far are drawn and the cells reused. The
 * quad list and the vertex buffers are shared by all fonts, so two draws must not overlap.
 */
#include "system/render/FontD3DWin.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/font/FontFace.h"
#include "platform/gfx/Device.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"

using namespace plat::gfx;

namespace {

constexpr const char* kSource = "system\\FontD3DWin";

// Shared by every font: refilled by each draw.
std::vector<SGlyphQuad> g_quads;
int32_t g_textureSize = 256;
// Set once the first font with a device has fitted g_textureSize to the device's limits; later
// fonts start from that size.
bool g_textureSizeFixed = false;

// Offsets of the copies drawn in the effect colour before the text.
struct SOffset {
    int8_t x, y;
};
constexpr SOffset kShadow[] = {{1, 1}};
// The eight neighbours of a pixel.
constexpr SOffset kOutline[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// A five by five square without its centre and four corners: 25 - 5 = 20 copies.
constexpr SOffset kThick[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},  {-1, 0}, {1, 0},  {0, 1},  {0, -1}, {-2, -1}, {2, -1},
                              {-2, 1},  {2, 1},  {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, 0}, {2, 0},  {0, 2},  {0, -2}};

struct SVertexXyz {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
// The draws pass this size as the vertex stride, and the field order must follow the FVF flags:
// position, diffuse colour, texture coordinates.
static_assert(sizeof(SVertexXyz) == 24);
struct SVertexRhw {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(SVertexRhw) == 28);

// Indexed draws use 16-bit indices: at most this many glyphs per call.
constexpr size_t kGlyphsPerCall = 16000;

// A font's glyph texture grows (by doubling, up to the largest side) until it has this many
// cells: a line of large text then mostly keeps its glyphs in cells at once, at a few MB.
constexpr int32_t kLeastCells = 32;
constexpr int32_t kLargestGlyphTexture = 4096;

} // namespace

CFontD3DWin::CFontD3DWin(Device* device) : m_device(device) {
    if (m_device)
        m_device->AddRef();
}

// The texture goes first, while the reference taken on its device is still held.
CFontD3DWin::~CFontD3DWin() {
    Destroy();
    if (m_device)
        m_device->Release();
}

const std::vector<SGlyphQuad>& CFontD3DWin::Quads() { return g_quads; }
int32_t CFontD3DWin::TextureSize() { return g_textureSize; }

// Returns false after any CQelException, with everything released by Destroy. It also returns true
// for a font whose glyphs fit no texture; such a font can measure but draws nothing.
bool CFontD3DWin::Create(const char* face, int32_t width, int32_t height, int32_t weight, bool italic) {
    (void)width;
    const char* faceName = face ? face : "";
    try {
        m_face = std::make_unique<plat::font::FontFace>();
        // The cached widths belong to the face opened before.
        m_pairWidths.clear();
        if (!m_face->Open(faceName, height, weight, italic))
            ThrowQelException(kSource, __LINE__, "CFontD3DWin::Create", "Error Create Font!");
        const plat::font::FaceMetrics& metrics = m_face->Metrics();
        m_cellWidth = metrics.cellWidth;
        m_cellHeight = metrics.height;
        if (m_cellWidth <= 0 || m_cellHeight <= 0) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_ERROR, kSource, __LINE__, "CFontD3DWin::Create",
                           (std::string("不能获取字体的规格") + faceName).c_str());
            // Without usable metrics a square cell of the asked height keeps the divisions below
            // meaningful.
            m_cellWidth = height;
            m_cellHeight = height;
        }
        // Entry 0 is the space, whose width also serves for tabs.
        for (int32_t c = 32; c <= 127; ++c)
            m_charWidths[c - 32] = m_face->Advance(uint32_t(c));
        m_cellBits.assign(size_t(m_cellWidth) * size_t(m_cellHeight), 0);

        int32_t largest = kLargestGlyphTexture;
        if (!g_textureSizeFixed && m_device) {
            Caps caps;
            m_device->GetDeviceCaps(&caps);
            // Halves the shared size until both limits allow it: a limit of 128 turns 256 into
            // 128. A limit of 0 counts as none.
            while (g_textureSize > 16 && ((caps.MaxTextureWidth && caps.MaxTextureWidth < uint32_t(g_textureSize)) ||
                                          (caps.MaxTextureHeight && caps.MaxTextureHeight < uint32_t(g_textureSize))))
                g_textureSize /= 2;
            g_textureSizeFixed = true;
        }
        if (m_device) {
            Caps caps;
            m_device->GetDeviceCaps(&caps);
            for (uint32_t most : {caps.MaxTextureWidth, caps.MaxTextureHeight})
                if (most)
                    largest = int32_t(std::min<uint32_t>(uint32_t(largest), most));
        }
        // Large text gets a larger texture of its own, so that a line's glyphs all have cells.
        m_textureSide = std::min(g_textureSize, largest);
        // Each cell takes one extra texel as a gap, and one more is kept at the texture's edge.
        // With cells of 12 by 16 and a side of 256 this gives 255 / 13 = 19 columns and 255 / 17 =
        // 15 rows, 285 cells.
        auto cellsAt = [&](int32_t side) { return ((side - 1) / (m_cellWidth + 1)) * ((side - 1) / (m_cellHeight + 1)); };
        // Cells of 48 by 48 give only 5 * 5 = 25 at a side of 256, so the side doubles to 512,
        // where 10 * 10 = 100 fit.
        while (cellsAt(m_textureSide) < kLeastCells && m_textureSide * 2 <= largest)
            m_textureSide *= 2;
        m_cellsPerRow = (m_textureSide - 1) / (m_cellWidth + 1);
        m_rows = (m_textureSide - 1) / (m_cellHeight + 1);
        if (m_cellsPerRow <= 0 || m_rows <= 0) {
            // No texture the device can make holds one glyph: the text is laid out and
            // measured as usual, and no glyph is drawn.
            m_cellsPerRow = m_rows = 0;
            m_slots.Reset(0);
            m_cellStamp.clear();
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_ERROR, kSource, __LINE__, "CFontD3DWin::Create",
                           ("glyphs of " + std::string(faceName) + " at " + std::to_string(height) +
                            " px are larger than the largest glyph texture; its text is not drawn")
                               .c_str());
            return true;
        }
        m_slots.Reset(uint32_t(m_cellsPerRow * m_rows));
        // Stamp 0 means not used by any batch; NewBatch keeps the serial from being 0.
        m_cellStamp.assign(m_slots.CellCount(), 0);

        if (!m_device ||
            m_device->CreateTexture(uint32_t(m_textureSide), uint32_t(m_textureSide), 1, 0, FMT_A4R4G4B4,
                                    POOL_MANAGED, &m_texture) < 0 ||
            !m_texture) {
            m_texture = nullptr;
            ThrowQelException(kSource, __LINE__, "CFontD3DWin::Create", "Can't Create font Tex");
        }
        return true;
    } catch (const CQelException&) {
        Destroy();
        return false;
    }
}

void CFontD3DWin::Destroy() {
    if (m_texture) {
        m_texture->Release();
        m_texture = nullptr;
    }
    m_face.reset();
    m_cellBits.clear();
    m_pairWidths.clear();
}

// Returns the advance of a two-byte character and remembers it. The first byte must be 0x80 or
// more, or the index would wrap; B0 A1 in hex lands in slot 48 * 256 + 161 = 12449.
int32_t CFontD3DWin::DoubleByteWidth(const char* pair) {
    if (!m_face)
        return 0;
    // Lead bytes are 0x80 and above: (lead - 0x80, trail) indexes the table.
    const size_t slot = size_t(uint8_t(pair[0]) - 0x80u) * 256u + uint8_t(pair[1]);
    // The table of 32768 entries is made only when a font meets its first two-byte character; -1
    // marks a width not asked for yet.
    if (m_pairWidths.empty())
        m_pairWidths.assign(128u * 256u, int16_t(-1));
    int16_t& width = m_pairWidths[slot];
    // The lower bound of 0 keeps a stored width from looking like the -1 of an unknown one.
    if (width < 0)
        width = int16_t(std::clamp(m_face->Advance(plat::font::GbkToCodePoint(pair, 2)), 0, 0x7FFF));
    return width;
}

// Splits the text into lines, stores their widths in m_lineWidths and returns the number of
// visible characters. A negative maxWidth turns wrapping off. With characters 10 wide and a
// maxWidth of 40, "ab cd" overflows at d: the line closes at 30, blank included, and "cd" moves
// down as a line of 20. BuildQuads finds the same breaks from these widths, so both must treat
// every character alike.
int32_t CFontD3DWin::MeasureLines(const char* text, int32_t length, uint32_t format, SFontSize* out,
                                  int32_t maxWidth) {
    m_lineWidths.assign(64, 0);
    m_lineCount = 0;
    if (out)
        *out = {};
    if (!text || length <= 0)
        return 0;
    const bool single = (format & FONT_SINGLELINE) != 0;
    const bool wrap = !single && maxWidth >= 0;
    int32_t visible = 0;
    int32_t width = 0;    // current line
    int32_t widest = 0;
    int32_t breakAt = -1; // index of the first character of the word that may move down
    int32_t widthAtBreak = 0;
    int32_t lineStart = 0;
    bool afterBlank = false;

    auto closeLine = [&](int32_t w) {
        if (size_t(m_lineCount) >= m_lineWidths.size())
            m_lineWidths.resize(m_lineWidths.size() * 2, 0);
        m_lineWidths[size_t(m_lineCount)] = uint16_t(std::clamp(w, 0, 65535));
        ++m_lineCount;
        widest = std::max(widest, w);
    };

    for (int32_t i = 0; i < length; ++i) {
        const uint8_t c = uint8_t(text[i]);
        int32_t add = 0;
        int32_t bytes = 1;
        bool isVisible = false;
        bool blank = false;
        if (c == '\t') {
            add = (format & FONT_EXPANDTABS) ? 8 * m_charWidths[0] : 0;
            blank = true;
        } else if (c == '\r' || c == '\n') {
            if (single)
                continue;
            // An empty line is recorded too, with width 0, so blank lines keep their height.
            closeLine(width);
            width = 0;
            breakAt = -1;
            afterBlank = false;
            // A CR LF pair ends one line, not two.
            if (c == '\r' && i + 1 < length && text[i + 1] == '\n')
                ++i;
            lineStart = i + 1;
            continue;
        } else if (c >= 0x80) {
            if (i + 1 >= length)
                break; // a lead byte without its trail is never split off
            add = DoubleByteWidth(text + i);
            isVisible = add > 0;
            bytes = 2;
        } else if (c >= 32 && c <= 126) {
            add = m_charWidths[c - 32];
            blank = c == ' ';
            isVisible = !blank && add > 0;
        }
        // Only a single-byte character after a blank starts a word that can move down whole.
        // Two-byte text without blanks may break between any two characters.
        if (!blank && bytes == 1 && afterBlank && c >= 32) {
            breakAt = i;
            widthAtBreak = width;
        }
        // The test against lineStart leaves at least one character on each line, even when
        // maxWidth is smaller than that character.
        if (wrap && add > 0 && width + add > maxWidth && i > lineStart) {
            if (breakAt > lineStart) {
                closeLine(widthAtBreak);
                // The part of the word already measured goes to the new line, so its width is
                // carried over.
                width -= widthAtBreak;
                lineStart = breakAt;
            } else {
                closeLine(width);
                width = 0;
                lineStart = i;
            }
            breakAt = -1;
        }
        width += add;
        if (isVisible)
            ++visible;
        afterBlank = blank;
        // Skips the second byte of a pair.
        i += bytes - 1;
    }
    // The last line is closed even when it is empty, so "ab" followed by a line feed counts as two
    // lines.
    closeLine(width);
    if (out) {
        out->cx = widest;
        out->cy = m_cellHeight * m_lineCount;
    }
    return visible;
}

// Finds the texture cell of a character and renders the glyph if it is not there yet. False means
// that no cell can be had without spoiling this batch, or that the font has no cells.
bool CFontD3DWin::CellFor(const char* bytes, size_t count, uint16_t* cell) {
    uint16_t code = uint8_t(bytes[0]);
    // GBK second bytes are not zero, so a pair's code is above 255 and cannot meet that of a
    // single byte: B0 A1 in hex becomes A1B0.
    if (count == 2)
        code = uint16_t(uint8_t(bytes[0]) + 256u * uint8_t(bytes[1]));
    if (m_cellStamp.empty())
        return false;
    CGlyphSlotList::Result found = m_slots.Lookup(code);
    if (found.cell >= m_cellStamp.size())
        return false;
    if (!found.hit) {
        // The offered cell already serves a quad of this batch that is not drawn yet; overwriting
        // it would change that glyph on screen. Restore hands the result back to the slot list.
        if (m_cellStamp[found.cell] == m_drawSerial) {
            m_slots.Restore(found);
            return false;
        }
        Rasterise(bytes, count, found.cell);
    }
    // Hits are stamped as well, since their quads need the cell just as long.
    m_cellStamp[found.cell] = m_drawSerial;
    *cell = found.cell;
    return true;
}

void CFontD3DWin::Rasterise(const char* bytes, size_t count, uint16_t cell) {
    if (!m_face || !m_texture || m_cellBits.empty())
        return;
    // A false result is logged once per font, and the cut glyph is still copied to the texture.
    if (!m_face->Render(plat::font::GbkToCodePoint(bytes, count), m_cellBits.data(), m_cellWidth, m_cellHeight,
                        m_cellWidth) &&
        !m_clipLogged) {
        m_clipLogged = true;
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CFontD3DWin::Rasterise",
                       ("a glyph is larger than its cell and is cut (code " + std::to_string(uint8_t(bytes[0])) +
                        (count == 2 ? "," + std::to_string(uint8_t(bytes[1])) : std::string()) + ")")
                           .c_str());
    }
    Rect r;
    // With 19 columns and cells of 12 by 16, cell 21 is column 2 of row 1: left = 2 * 13 + 1 = 27,
    // top = 1 * 17 + 1 = 18. BuildQuads repeats this sum and must agree with it.
    r.left = (cell % m_cellsPerRow) * (m_cellWidth + 1) + 1;
    r.top = (cell / m_cellsPerRow) * (m_cellHeight + 1) + 1;
    r.right = r.left + m_cellWidth;
    r.bottom = r.top + m_cellHeight;
    LockedRect locked;
    if (m_texture->LockRect(0, &locked, &r, LOCK_NOSYSLOCK) < 0 || !locked.pBits)
        return;
    for (int32_t y = 0; y < m_cellHeight; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(locked.pBits) + ptrdiff_t(y) * locked.Pitch);
        const uint8_t* src = m_cellBits.data() + size_t(y) * size_t(m_cellWidth);
        for (int32_t x = 0; x < m_cellWidth; ++x) {
            // Coverage goes into the four alpha bits over white, so the vertex colour alone tints
            // the text: 0x80 becomes 0x8FFF, and anything below 0x10 becomes 0.
            const uint16_t a = uint16_t(src[x] >> 4);
            row[x] = a ? uint16_t((a << 12) | 0x0FFF) : 0;
        }
    }
    m_texture->UnlockRect(0);
}

// Starts an empty quad list and a new serial, which frees every cell for reuse at once without
// touching the stamps.
void CFontD3DWin::NewBatch() {
    g_quads.clear();
    ++m_drawSerial;
    // After the serial wraps, old stamps could equal new serials, so they are all cleared.
    if (m_drawSerial == 0) {
        std::fill(m_cellStamp.begin(), m_cellStamp.end(), 0);
        m_drawSerial = 1;
    }
}

// Places the glyphs line by line; MeasureLines must have run on the same text and format. The
// result counts only glyphs drawn here because the cells ran out. The last batch stays in g_quads
// for the caller to draw and count.
int32_t CFontD3DWin::BuildQuads(const char* text, int32_t length, const Rect& rect, uint32_t format, int32_t height,
                                const SDrawStyle& style) {
    NewBatch();
    int32_t drawn = 0;
    const bool single = (format & FONT_SINGLELINE) != 0;
    const float s = float(m_textureSide);
    auto lineWidth = [&](int32_t n) { return n < m_lineCount ? float(m_lineWidths[size_t(n)]) : 0.f; };
    auto startX = [&](int32_t n) {
        if (format & FONT_RIGHT)
            return float(rect.right) - lineWidth(n);
        if (format & FONT_CENTER)
            return (float(rect.right + rect.left) - lineWidth(n)) * 0.5f;
        return float(rect.left);
    };
    float y = float(rect.top);
    if (format & FONT_BOTTOM)
        y = float(rect.bottom - height);
    else if (format & FONT_VCENTER)
        y = (float(rect.bottom + rect.top) - float(height)) * 0.5f;
    int32_t line = 0;
    float lineStart = startX(0);
    float x = lineStart;
    auto nextLine = [&]() {
        ++line;
        lineStart = startX(line);
        x = lineStart;
        y += float(m_cellHeight);
    };

    for (int32_t i = 0; i < length; ++i) {
        const uint8_t c = uint8_t(text[i]);
        if (c == ' ' || c == '\t') {
            float w = c == ' ' ? float(m_charWidths[0])
                               : ((format & FONT_EXPANDTABS) ? 8.f * float(m_charWidths[0]) : 0.f);
            if (w <= 0)
                continue;
            x += w;
            // A blank that no longer fits the measured width was carried to the next line by
            // MeasureLines, so it takes its room there. The 0.01 absorbs rounding, as centred
            // lines may start at half pixels.
            if (!single && x > lineStart + lineWidth(line) + 0.01f) {
                nextLine();
                x += w;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (single)
                continue;
            if (c == '\r' && i + 1 < length && text[i + 1] == '\n')
                ++i;
            nextLine();
            continue;
        }
        size_t count = 1;
        int32_t advance = 0;
        if (c >= 0x80) {
            if (i + 1 >= length)
                break;
            count = 2;
            advance = DoubleByteWidth(text + i);
        } else if (c > 32 && c <= 126) {
            advance = m_charWidths[c - 32];
        }
        if (advance <= 0) {
            i += int32_t(count) - 1;
            continue;
        }
        // Passing the measured width is the sign of a wrap: in a line measured as 30, the glyph
        // that would end at 40 opens the next line.
        if (!single && x + float(advance) > lineStart + lineWidth(line) + 0.01f)
            nextLine();
        uint16_t cell = 0;
        bool placed = CellFor(text + i, count, &cell);
        // With an empty list a second try could not free anything, so the batch is drawn only when
        // it holds quads.
        if (!placed && !g_quads.empty()) {
            // Every cell holds a glyph of this batch: draw the batch, then reuse the cells.
            DrawCopies(style.colour, style.mode, style.effectColour, style.effectKind);
            drawn += int32_t(g_quads.size());
            NewBatch();
            placed = CellFor(text + i, count, &cell);
        }
        if (!placed) {
            // No cell at all: the glyph keeps its place in the line but is not drawn.
            x += float(advance);
            i += int32_t(count) - 1;
            continue;
        }
        const float cx = float((cell % m_cellsPerRow) * (m_cellWidth + 1) + 1);
        const float cy = float((cell / m_cellsPerRow) * (m_cellHeight + 1) + 1);
        // Texture coordinates are inset by half a texel so that sampling stays off the gap: for
        // cell 21 at 12 wide on a side of 256, u runs from 27.5 / 256 to 38.5 / 256.
        g_quads.push_back({x, y, x + float(m_cellWidth) - 0.5f, y + float(m_cellHeight) - 0.5f, (cx + 0.5f) / s,
                           (cy + 0.5f) / s, (cx + float(m_cellWidth) - 0.5f) / s,
                           (cy + float(m_cellHeight) - 0.5f) / s});
        x += float(advance);
        i += int32_t(count) - 1;
    }
    return drawn;
}

// Sends g_quads to the device without emptying the list, so the callers can still count it. An
// unknown effectKind leaves copies at 0, and only the text itself is drawn.
void CFontD3DWin::DrawCopies(uint32_t colour, int32_t mode, uint32_t effectColour, int32_t effectKind) {
    const SOffset* offsets = nullptr;
    size_t copies = 0;
    if (effectKind == FONT_EFFECT_SHADOW) {
        offsets = kShadow;
        copies = std::size(kShadow);
    } else if (effectKind == FONT_EFFECT_OUTLINE) {
        offsets = kOutline;
        copies = std::size(kOutline);
    } else if (effectKind == FONT_EFFECT_THICK) {
        offsets = kThick;
        copies = std::size(kThick);
    }
    // The copies in the effect colour, then the text, each over every glyph of a group of up to
    // kGlyphsPerCall glyphs: the quads go to the device in that order, as many to a draw as 16-bit
    // indices reach. A draw fills its triangles in order, so this is what a draw per copy gives.
    static std::vector<uint16_t> indices;
    static std::vector<SVertexXyz> xyz;
    static std::vector<SVertexRhw> rhw;
    // Built once and kept: each glyph has four corners and two triangles, 0 1 2 and 1 3 2. The
    // highest index is 16000 * 4 - 1 = 63999, which fits 16 bits.
    if (indices.size() < kGlyphsPerCall * 6) {
        indices.clear();
        for (size_t g = 0; g < kGlyphsPerCall; ++g) {
            const uint16_t i = uint16_t(g * 4);
            for (uint16_t k : {uint16_t(i), uint16_t(i + 1), uint16_t(i + 2), uint16_t(i + 1), uint16_t(i + 3),
                               uint16_t(i + 2)})
                indices.push_back(k);
        }
    }
    rhw.clear();
    xyz.clear();
    size_t quads = 0;
    // Submits the collected vertices and empties the buffers; used both when a call is full and
    // for the rest at the end.
    auto draw = [&] {
        if (quads == 0)
            return;
        if (mode == 2) {
            m_device->SetFVF(FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1);
            m_device->DrawIndexedPrimitiveUP(PT_TRIANGLELIST, 0, uint32_t(rhw.size()), uint32_t(quads * 2),
                                             indices.data(), FMT_INDEX16, rhw.data(), sizeof(SVertexRhw));
        } else {
            m_device->SetFVF(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
            m_device->DrawIndexedPrimitiveUP(PT_TRIANGLELIST, 0, uint32_t(xyz.size()), uint32_t(quads * 2),
                                             indices.data(), FMT_INDEX16, xyz.data(), sizeof(SVertexXyz));
        }
        rhw.clear();
        xyz.clear();
        quads = 0;
    };
    for (size_t first = 0; first < g_quads.size(); first += kGlyphsPerCall) {
        const size_t glyphs = std::min(kGlyphsPerCall, g_quads.size() - first);
        // The pass after the last copy is the text, so it covers the effect. Ten glyphs with an
        // outline make 9 * 10 = 90 quads, which fit one call.
        for (size_t copy = 0; copy <= copies; ++copy) {
            const bool text = copy == copies;
            const float ox = text ? 0.f : float(offsets[copy].x);
            const float oy = text ? 0.f : float(offsets[copy].y);
            const uint32_t col = text ? colour : effectColour;
            for (size_t g = first; g < first + glyphs; ++g) {
                if (quads == kGlyphsPerCall)
                    draw();
                const SGlyphQuad& q = g_quads[g];
                // Mode 2 passes finished screen positions with rhw 1; the other modes use
                // positions that the device still transforms.
                if (mode == 2) {
                    rhw.push_back({q.x0 + ox, q.y0 + oy, 0.f, 1.f, col, q.u0, q.v0});
                    rhw.push_back({q.x1 + ox, q.y0 + oy, 0.f, 1.f, col, q.u1, q.v0});
                    rhw.push_back({q.x0 + ox, q.y1 + oy, 0.f, 1.f, col, q.u0, q.v1});
                    rhw.push_back({q.x1 + ox, q.y1 + oy, 0.f, 1.f, col, q.u1, q.v1});
                } else if (mode == 1) {
                    // y grows upwards: the glyph's top row goes to the larger y.
                    xyz.push_back({q.x0 + ox, q.y1 - oy, 0.f, col, q.u0, q.v0});
                    xyz.push_back({q.x1 + ox, q.y1 - oy, 0.f, col, q.u1, q.v0});
                    xyz.push_back({q.x0 + ox, q.y0 - oy, 0.f, col, q.u0, q.v1});
                    xyz.push_back({q.x1 + ox, q.y0 - oy, 0.f, col, q.u1, q.v1});
                } else {
                    xyz.push_back({q.x0 + ox, q.y0 + oy, 0.f, col, q.u0, q.v0});
                    xyz.push_back({q.x1 + ox, q.y0 + oy, 0.f, col, q.u1, q.v0});
                    xyz.push_back({q.x0 + ox, q.y1 + oy, 0.f, col, q.u0, q.v1});
                    xyz.push_back({q.x1 + ox, q.y1 + oy, 0.f, col, q.u1, q.v1});
                }
                ++quads;
            }
        }
    }
    draw();
}

// Measures, then draws; returns the number of glyphs drawn, not counting effect copies. With
// FONT_CALCRECT it only resizes rect, whose old width limits the lines, and returns 0.
int32_t CFontD3DWin::DrawText(const char* text, int32_t length, Rect* rect, uint32_t format, uint32_t colour,
                              int32_t mode, uint32_t effectColour, int32_t effectKind) {
    if (!text || ((format & FONT_CALCRECT) && !rect) || !m_face)
        return 0;
    int32_t len = int32_t(strnlen(text, 0x7FFFFFFF));
    // A length beyond the terminator is cut to the text, and a negative one means all of it.
    if (length != -1 && length >= 0 && length < len)
        len = length;
    SFontSize size;
    const int32_t visible = MeasureLines(text, len, format, &size, rect ? rect->right - rect->left : -1);
    if (format & FONT_CALCRECT) {
        rect->right = rect->left + size.cx;
        rect->bottom = rect->top + size.cy;
        return 0;
    }
    // A text colour with alpha 0 also suppresses the effect copies.
    if (visible == 0 || (colour >> 24) == 0 || !m_device || !m_texture)
        return 0;
    Rect place;
    if (rect)
        place = *rect;
    else {
        // Without a rectangle the text is centred on the origin: a size of 101 by 20 gives -51 to
        // 51 and -10 to 10.
        place.left = -(size.cx + 1) / 2;
        place.top = -(size.cy / 2);
        place.right = (size.cx + 1) / 2;
        place.bottom = size.cy / 2;
    }
    m_device->SetTexture(0, m_texture);
    // Point sampling keeps the glyph texels sharp; mode 1 leaves the filter as it is.
    if (mode != 1)
        m_device->SetSamplerState(0, SAMP_MAGFILTER, TEXF_POINT);
    int32_t drawn = BuildQuads(text, len, place, format, size.cy, {colour, mode, effectColour, effectKind});
    if (!g_quads.empty())
        DrawCopies(colour, mode, effectColour, effectKind);
    // BuildQuads has counted the earlier batches, and the list still holds the last one.
    drawn += int32_t(g_quads.size());
    if (mode != 1)
        m_device->SetSamplerState(0, SAMP_MAGFILTER, TEXF_LINEAR);
    return drawn;
}
