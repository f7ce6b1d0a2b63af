#pragma once
// Widths of texts in a font for the controls that lay texts out themselves (labels with
// expression pictures, the marquee, the text list). Character widths are kept per font, so a
// chat line costs one table look-up per character after its first appearance.
#include <cstdint>

namespace Ctl2D {

// The width in pixels of `length` bytes of `text` in `font` (0 without a font engine).
int32_t MeasureWidth(uint32_t font, const char* text, int32_t length);
// The width of one character (one byte, or a lead and a trail byte).
int32_t CharWidth(uint32_t font, const char* ch, int32_t bytes);
// The byte count of the character at `text[i]` in a text of `n` bytes: 2 for a lead byte of
// 0x80 or above with a byte after it, else 1 (a lead byte ending the text stands alone).
inline int32_t CharBytes(const char* text, int32_t i, int32_t n) {
    return (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < n) ? 2 : 1;
}
// The text height of the font (the height of one character).
int32_t FontHeight(uint32_t font);
// Drops the kept widths (a font engine that is replaced).
void ClearWidthCache();

} // namespace Ctl2D
