/*
 * Keeps one font object per distinct request and lets callers name it by a 32-bit handle instead
 * of a pointer. GetFont looks the request up by its string key, or has the factory make a font and
 * gives it a slot; the draw and measure calls turn the handle back into a font through IsValid. A
 * factory has to be set before Initialize, or no default font can be made.
 */
#include "system/render/FontMgr.h"

#include <cstdio>

#include "system/render/FontD3DWin.h"
#include "system/render/FontFactory.h"

namespace {
CFontMgr* g_fontMgr = nullptr;
uint32_t g_generation = 0;

// Wraps from 65535 to 1 and skips 0, so a handle is non-zero even for slot 0: generation 1 there
// gives 0x10000.
uint16_t NextGeneration() {
    g_generation = g_generation >= 65535 ? 1 : g_generation + 1;
    return uint16_t(g_generation);
}
} // namespace

CFontMgr::CFontMgr() { g_fontMgr = this; }

CFontMgr::~CFontMgr() {
    Shutdown();
    if (g_fontMgr == this)
        g_fontMgr = nullptr;
}

CFontMgr* CFontMgr::Get() { return g_fontMgr; }

void CFontMgr::SetGenerationCounter(uint32_t value) { g_generation = value; }

void CFontMgr::SetFactory(IFontFactory* factory) {
    // Passing the current factory again must not delete the object that is about to be kept.
    if (m_factory != factory)
        delete m_factory;
    m_factory = factory;
}

std::string CFontMgr::MakeKey(const char* face, int32_t width, int32_t height, int32_t weight, bool italic) {
    char sizes[48];
    std::snprintf(sizes, sizeof sizes, "_%d_%d_%d", width, height, weight);
    std::string key = std::string(face ? face : "") + sizes;
    if (italic)
        key += "_I";
    return key;
}

void CFontMgr::Initialize() { m_defaultFont = GetFont("SimSun", 0, 12, 400, false); }

uint32_t CFontMgr::GetFont(const char* face, int32_t width, int32_t height, int32_t weight, bool italic) {
    const std::string key = MakeKey(face, width, height, weight, italic);
    auto known = m_keys.find(key);
    if (known != m_keys.end())
        return known->second;
    if (!m_factory)
        return 0;
    IFont* font = m_factory->NewFont();
    if (!font)
        return 0;
    // A font that fails here gets no slot and no key, so the next request for it tries again.
    if (!font->Create(face ? face : "", width, height, weight, italic)) {
        delete font;
        return 0;
    }
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else if (m_fonts.size() < 65535) {
        // Both vectors grow together, so one index serves font and generation; the highest slot is
        // 65534, which fits the handle's low 16 bits.
        slot = uint32_t(m_fonts.size());
        m_fonts.push_back(nullptr);
        m_generations.push_back(0);
    } else {
        delete font;
        return 0;
    }
    m_fonts[slot] = font;
    m_generations[slot] = NextGeneration();
    const uint32_t handle = uint32_t(m_generations[slot]) << 16 | slot;
    m_keys[key] = handle;
    return handle;
}

// The bounds check comes before either vector is indexed. Handle 0x30002 means slot 2 and matches
// only while that slot's generation is 3.
bool CFontMgr::IsValid(uint32_t handle) const {
    const uint32_t slot = handle & 0xFFFF;
    return handle != 0 && slot < m_fonts.size() && m_generations[slot] == (handle >> 16) && m_fonts[slot];
}

IFont* CFontMgr::GetFontObject(uint32_t handle) const { return IsValid(handle) ? m_fonts[handle & 0xFFFF] : nullptr; }

int32_t CFontMgr::DrawText(uint32_t font, const char* text, int32_t length, plat::gfx::Rect* rect, uint32_t format,
                           uint32_t colour, uint32_t effectColour, int32_t effectKind) {
    IFont* object = GetFontObject(font);
    if (!object)
        return 0;
    return object->DrawText(text, length, rect, format, colour, 2, effectColour, effectKind);
}

int32_t CFontMgr::DrawText2D(uint32_t font, const char* text, int32_t length, plat::gfx::Rect* rect,
                             uint32_t format, uint32_t colour, uint32_t effectColour, int32_t effectKind) {
    IFont* object = GetFontObject(font);
    if (!object)
        return 0;
    return object->DrawText(text, length, rect, format, colour, 0, effectColour, effectKind);
}

int32_t CFontMgr::MeasureText(uint32_t font, const char* text, int32_t length, uint32_t format, SFontSize* size) {
    IFont* object = GetFontObject(font);
    if (!object)
        return -1;
    return object->MeasureLines(text, length, format, size, -1);
}

void CFontMgr::Shutdown() {
    for (size_t slot = 0; slot < m_fonts.size(); ++slot) {
        delete m_fonts[slot];
        if (m_fonts[slot])
            m_freeSlots.push_back(uint16_t(slot));
        m_fonts[slot] = nullptr;
    }
    // The keys must go with the fonts, or GetFont would keep returning handles of deleted ones.
    m_keys.clear();
    m_defaultFont = 0;
    delete m_factory;
    m_factory = nullptr;
}
