/*
 * Measures text through the font manager and keeps single character widths in one table shared by
 * all callers. CharWidth asks MeasureWidth only for a character the table lacks; longer runs are
 * measured afresh.
 */
#include "2DControl/labels/TextMeasure.h"

#include <unordered_map>

#include "system/render/FontD3DWin.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {

namespace {

// Keyed by font handle and character; main thread only, like every control.
std::unordered_map<uint64_t, int32_t>& Widths() {
    static std::unordered_map<uint64_t, int32_t> widths;
    return widths;
}

} // namespace

int32_t MeasureWidth(uint32_t font, const char* text, int32_t length) {
    CFontMgr* fonts = CFontMgr::Get();
    if (!fonts || length <= 0)
        return 0;
    SFontSize size;
    if (fonts->MeasureText(font, text, length, 32, &size) < 0)
        return 0;
    return size.cx;
}

int32_t CharWidth(uint32_t font, const char* ch, int32_t bytes) {
    const auto b0 = static_cast<unsigned char>(ch[0]);
    const uint32_t code = bytes == 2 ? (b0 << 8 | static_cast<unsigned char>(ch[1])) : b0;
    // The font fills the upper half and the character the lower. Bytes B0 A1 give B0A1, and a
    // single byte stays below 100 hex, so the two kinds cannot collide.
    const uint64_t key = static_cast<uint64_t>(font) << 32 | code;
    auto& widths = Widths();
    const auto it = widths.find(key);
    if (it != widths.end())
        return it->second;
    const int32_t w = MeasureWidth(font, ch, bytes);
    widths.emplace(key, w);
    return w;
}

int32_t FontHeight(uint32_t font) {
    CFontMgr* fonts = CFontMgr::Get();
    if (!fonts)
        return 0;
    SFontSize size;
    if (fonts->MeasureText(font, "A", 1, 32, &size) < 0)
        return 0;
    return size.cy;
}

// Without this, a new engine that reuses a handle would get the old widths.
void ClearWidthCache() { Widths().clear(); }

} // namespace Ctl2D
