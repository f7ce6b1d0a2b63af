#pragma once
// Creates fonts on first request, keyed by face, size, weight and italic, and hands out
// handles (generation << 16 | slot) that stay safe to pass after the font is gone.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"

class IFont;
class IFontFactory;
struct SFontSize;

class CFontMgr {
public:
    CFontMgr();
    ~CFontMgr();
    CFontMgr(const CFontMgr&) = delete;
    CFontMgr& operator=(const CFontMgr&) = delete;
    static CFontMgr* Get();

    // Takes ownership of the factory.
    void SetFactory(IFontFactory* factory);
    // Creates the default font (SimSun, height 12, weight 400).
    void Initialize();
    // 0 when the font cannot be created.
    uint32_t GetFont(const char* face, int32_t width, int32_t height, int32_t weight, bool italic);
    // Draws in screen pixels; 0 for an invalid handle.
    int32_t DrawText(uint32_t font, const char* text, int32_t length, plat::gfx::Rect* rect, uint32_t format,
                     uint32_t colour, uint32_t effectColour, int32_t effectKind);
    // Draws in the current world space (the 2D interface's draw mode 0); 0 for an invalid handle.
    int32_t DrawText2D(uint32_t font, const char* text, int32_t length, plat::gfx::Rect* rect, uint32_t format,
                       uint32_t colour, uint32_t effectColour, int32_t effectKind);
    // The font's measure of the text (lines laid out with the format flags, no wrapping width);
    // -1 for a handle that names no font.
    int32_t MeasureText(uint32_t font, const char* text, int32_t length, uint32_t format, SFontSize* size);
    // Deletes every font and the factory.
    void Shutdown();

    IFont* GetFontObject(uint32_t handle) const;
    bool IsValid(uint32_t handle) const;
    uint32_t GetDefaultFont() const { return m_defaultFont; }
    // The key of a font: face_width_height_weight, "_I" for italic.
    static std::string MakeKey(const char* face, int32_t width, int32_t height, int32_t weight, bool italic);
    // The process-wide generation counter (tests start it near its wrap).
    static void SetGenerationCounter(uint32_t value);

private:
    std::vector<IFont*> m_fonts;
    std::vector<uint16_t> m_generations;
    std::vector<uint16_t> m_freeSlots;
    std::map<std::string, uint32_t> m_keys;
    IFontFactory* m_factory = nullptr;
    uint32_t m_defaultFont = 0;
};
