#pragma once
// A font engine for layout tests and fuzzing: every font measures 6 pixels per single-byte and
// 12 per double-byte character (a lead byte ending the text counts as single), 12 high, and
// draws nothing.
#include <cstdint>

#include "system/render/FontD3DWin.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"

namespace testsupport {

class CFixedFont : public IFont {
public:
    int32_t DrawText(const char*, int32_t, plat::gfx::Rect*, uint32_t, uint32_t, int32_t, uint32_t, int32_t) override {
        return 1;
    }
    bool Create(const char*, int32_t, int32_t height, int32_t, bool) override { return height > 0; }
    void Destroy() override {}
    plat::font::FontFace* GetDC() override { return nullptr; }
    int32_t MeasureLines(const char* text, int32_t length, uint32_t, SFontSize* out, int32_t) override {
        int32_t w = 0;
        for (int32_t i = 0; text && i < length;) {
            const bool pair = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < length;
            w += pair ? 12 : 6;
            i += pair ? 2 : 1;
        }
        out->cx = w;
        out->cy = 12;
        return 1;
    }
};

class CFixedFontFactory : public IFontFactory {
public:
    IFont* NewFont() override { return new CFixedFont; }
};

// A process-wide font manager on fixed fonts, made at the first call and kept (fuzz targets).
inline CFontMgr& FixedFontMgr() {
    static CFontMgr* fonts = [] {
        auto* f = new CFontMgr;
        f->SetFactory(new CFixedFontFactory);
        f->Initialize();
        return f;
    }();
    return *fonts;
}

} // namespace testsupport
