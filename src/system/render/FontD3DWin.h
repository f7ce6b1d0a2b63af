#pragma once
// A font of the engine: glyphs are rasterised once into cells of an A4R4G4B4 texture of 256 x
// 256 (larger for large text; most recently used kept), text is laid out with the DrawText
// format flags and drawn as one textured quad per glyph, optionally after a shadow or outline
// in a second colour. A draw needing more glyphs than the texture has cells is drawn in batches.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/Types.h"
#include "system/render/GlyphSlotList.h"

namespace plat::font {
class FontFace;
}
namespace plat::gfx {
class Device;
class Texture;
} // namespace plat::gfx

// Format flags (the values of the Win32 DrawText flags).
enum EFontFormat : uint32_t {
    FONT_CENTER = 0x1,
    FONT_RIGHT = 0x2,
    FONT_VCENTER = 0x4,
    FONT_BOTTOM = 0x8,
    FONT_SINGLELINE = 0x20,
    FONT_EXPANDTABS = 0x40,
    FONT_CALCRECT = 0x400,
};

// Effect kinds drawn before the text in the effect colour.
enum EFontEffect : int32_t { FONT_EFFECT_NONE = 0, FONT_EFFECT_SHADOW = 1, FONT_EFFECT_OUTLINE = 2, FONT_EFFECT_THICK = 3 };

struct SFontSize {
    int32_t cx = 0;
    int32_t cy = 0;
};

// One glyph's quad: screen rectangle and texture coordinates.
struct SGlyphQuad {
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

class IFont {
public:
    virtual ~IFont() = default;
    // Modes: 0 world 2D, 1 world with y up, 2 screen pixels. Returns the visible glyph count
    // (0 when nothing was drawn).
    virtual int32_t DrawText(const char* text, int32_t length, plat::gfx::Rect* rect, uint32_t format,
                             uint32_t colour, int32_t mode, uint32_t effectColour, int32_t effectKind) = 0;
    virtual bool Create(const char* face, int32_t width, int32_t height, int32_t weight, bool italic) = 0;
    virtual void Destroy() = 0;
    // The rasteriser the font measures and draws with (null before Create).
    virtual plat::font::FontFace* GetDC() = 0;
    virtual int32_t MeasureLines(const char* text, int32_t length, uint32_t format, SFontSize* out,
                                 int32_t maxWidth) = 0;
};

class CFontD3DWin : public IFont {
public:
    explicit CFontD3DWin(plat::gfx::Device* device);
    ~CFontD3DWin() override;

    int32_t DrawText(const char* text, int32_t length, plat::gfx::Rect* rect, uint32_t format, uint32_t colour,
                     int32_t mode, uint32_t effectColour, int32_t effectKind) override;
    bool Create(const char* face, int32_t width, int32_t height, int32_t weight, bool italic) override;
    void Destroy() override;
    plat::font::FontFace* GetDC() override { return m_face.get(); }
    int32_t MeasureLines(const char* text, int32_t length, uint32_t format, SFontSize* out,
                         int32_t maxWidth) override;

    int32_t CellWidth() const { return m_cellWidth; }
    int32_t CellHeight() const { return m_cellHeight; }
    int32_t CellsPerRow() const { return m_cellsPerRow; }
    int32_t Rows() const { return m_rows; }
    int32_t CharWidth(uint8_t c) const { return c >= 32 && c <= 127 ? m_charWidths[c - 32] : 0; }
    const std::vector<uint16_t>& LineWidths() const { return m_lineWidths; }
    int32_t LineCount() const { return m_lineCount; }
    const CGlyphSlotList& Slots() const { return m_slots; }
    plat::gfx::Texture* GlyphTexture() const { return m_texture; }
    // The quads of the last draw's last batch (one process-wide list shared by every font).
    static const std::vector<SGlyphQuad>& Quads();
    // Least side of a glyph texture, fixed by the first font made (256, halved for small devices).
    static int32_t TextureSize();
    // Side of this font's glyph texture: TextureSize(), doubled until its cells are enough.
    int32_t TextureSide() const { return m_textureSide; }

private:
    int32_t DoubleByteWidth(const char* pair);
    struct SDrawStyle {
        uint32_t colour;
        int32_t mode;
        uint32_t effectColour;
        int32_t effectKind;
    };
    // Looks the glyph up and draws it into its cell on a miss; false when the cell is one the
    // current batch already uses (the batch is then drawn first) or the font has no cells.
    bool CellFor(const char* bytes, size_t count, uint16_t* cell);
    void Rasterise(const char* bytes, size_t count, uint16_t cell);
    // Lays the text out into quads, drawing full batches on the way; returns the glyphs drawn
    // so (the last batch stays in the quad list).
    int32_t BuildQuads(const char* text, int32_t length, const plat::gfx::Rect& rect, uint32_t format, int32_t height,
                       const SDrawStyle& style);
    void NewBatch();
    void DrawCopies(uint32_t colour, int32_t mode, uint32_t effectColour, int32_t effectKind);

    CGlyphSlotList m_slots;
    std::unique_ptr<plat::font::FontFace> m_face;
    std::vector<uint8_t> m_cellBits;
    plat::gfx::Device* m_device;
    plat::gfx::Texture* m_texture = nullptr;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    int32_t m_textureSide = 0;
    int32_t m_cellsPerRow = 0;
    int32_t m_rows = 0;
    int32_t m_charWidths[96] = {};
    // Advances of double-byte characters, filled on first use (-1: not measured yet); text is
    // measured and laid out every frame, and asking the rasteriser each time costs far more.
    std::vector<int16_t> m_pairWidths;
    // Grows past 64 lines instead of writing beyond a fixed table.
    std::vector<uint16_t> m_lineWidths;
    int32_t m_lineCount = 0;
    // Cells used by the current draw are stamped with its serial.
    std::vector<uint32_t> m_cellStamp;
    uint32_t m_drawSerial = 0;
    bool m_clipLogged = false; // a glyph cut by its cell is logged once per font
};
