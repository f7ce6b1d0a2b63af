#pragma once
// One running text line over a dark strip across the screen, moving one pixel every 20 ms from
// the right edge to the left until it has left the screen: the base of the top notice bar and
// the system notice.
#include <cstdint>
#include <string>

// The scroll offset of a line started at `start`: one pixel per 20 ms. Taken from the 32-bit
// difference, so a line of any width ends (a 16-bit offset wrapped after 65.5 s).
int32_t NoticeScrollOffset(uint32_t now, uint32_t start);

// The text's width in the font as one line; 0 for no font or no text.
int32_t NoticeTextWidth(uint32_t font, const char* text, int32_t length);

// Longest whole-character prefix (GBK) of the text that measures at most `width` pixels.
size_t NoticeFittingLength(uint32_t font, const std::string& text, int32_t width);

class CNoticeLine {
public:
    static constexpr uint32_t kStripColour = 0x7F000000;
    static constexpr uint32_t kTextColour = 0xFFFFFFFF;
    static constexpr uint32_t kTextFormat = 0x24; // one line, vertically centred
    static constexpr float kScreenWidth = 800.0f;

    // The strip from y `top` to `bottom`; the text rectangle from `textTop` to `textBottom`.
    CNoticeLine(float top, float bottom, int32_t textTop, int32_t textBottom);
    virtual ~CNoticeLine() = default;
    CNoticeLine(const CNoticeLine&) = delete;
    CNoticeLine& operator=(const CNoticeLine&) = delete;

    // SimSun, height 14, weight 400.
    void InitFont();
    // Starts showing a text (a new text replaces the running one); false when nothing is shown
    // (no text, or a width of 0).
    virtual bool SetText(const char* text);
    // The strip and the text while active; the line ends once it has left the screen.
    void Render();

    bool IsActive() const { return m_active != 0; }
    const std::string& GetText() const { return m_text; }
    int32_t GetTextWidth() const { return m_width; }
    int32_t GetOffset() const { return m_offset; }
    uint32_t GetFont() const { return m_font; }

protected:
    std::string m_text;
    int32_t m_width = 0;
    uint32_t m_startTime = 0;
    uint8_t m_active = 0;
    int32_t m_offset = 0;
    uint32_t m_font = 0;

private:
    float m_top, m_bottom;
    int32_t m_textTop, m_textBottom;
};
