#pragma once
// The text engine of an edit box: the shown text (the working text with the input method's
// composition at the caret), the maximum length, caret and selection, the line layout of
// multi-line boxes and the drawing of all of it through its box. Input reaches the active engine
// through the main window's procedure (EditBoxList.h).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/edit/EditBuffer.h"

namespace plat {
class Window;
}

namespace Ctl2D {

class CCtlEdit;

class CEditText {
public:
    // Options of the option word.
    static constexpr uint32_t kPassword = 0x100;
    static constexpr uint32_t kUpperCase = 0x1000;
    static constexpr uint32_t kLowerCase = 0x2000;
    static constexpr uint32_t kDigitsOnly = 0x4000;
    static constexpr uint32_t kNotReachable = 0x100000;
    static constexpr uint32_t kKeepsFocus = 0x1000000;
    static constexpr uint32_t kNoIme = 0x10000000;
    static constexpr uint32_t kSelectionBack = 0xFFAEAEA1;
    static constexpr uint32_t kFocusedSelectionBack = 0xFF9CBADE;
    static constexpr uint32_t kBlinkMs = 500;

    // Appends the engine to the edit-box list; the owner may be null (a box of its own).
    explicit CEditText(CCtlEdit* owner);
    // Leaves the edit-box list (the active engine goes to the default edit box; the last engine
    // gives the window its procedure back).
    virtual ~CEditText();
    CEditText(const CEditText&) = delete;
    CEditText& operator=(const CEditText&) = delete;

    void Init(plat::Window* window, const SRectI& rect, uint32_t options, uint32_t textColour, uint32_t backColour,
              int32_t fontHeight, int32_t reserved, int32_t weight);
    void SetRect(const SRectI& rect) { m_rect = rect; }
    void SetMaxLength(int n);
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
    // A text longer than the maximum is cut at the last whole character; null clears.
    void SetText(const char* text);
    // The same without a selection: the caret at the end.
    void SetTextNoNotify(const char* text);
    // Empties the box without notification after overwriting every byte its text, working
    // text and composition ever held (a typed secret leaves nothing behind).
    void WipeText();
    const std::string& GetText();
    void SyncText();
    // Lays the text out over the rectangle; 1 for a single-line box, else the line count.
    int MeasureLines(const SRectI& rect, const char* text);
    void MoveCaretLine(bool up, bool shift);
    // Places the caret (and an empty selection); -1 and other positions outside are clamped.
    void SetCaretIndex(int pos);
    void Draw(uint32_t textColour);
    void RaiseEnter();
    void RaiseChange();
    void OnImeMessage(uint32_t message, intptr_t wParam, intptr_t lParam);

    bool IsActive() const;
    bool IsFocused() const;
    bool IsMultiLine() const;
    CCtlEdit* GetOwner() const { return m_owner; }
    CEditBuffer& Buffer() { return m_buffer; }
    const std::vector<int>& Lines() const { return m_lines; }
    int GetMaxLength() const { return m_maxLength; }
    uint32_t GetOptions() const { return m_options; }
    int GetLineHeight() const { return m_lineHeight; }

    // Width in pixels of GBK text in the engine's font.
    int TextWidth(const char* text, int length);
    // Width the scroll of a single-line box fits into (the owner's width).
    int BoxWidth() const;

    CCtlEdit* m_owner;
    uint32_t m_font = 0; // 0: the default font
    int32_t m_bold = 0;
    int32_t m_selStart = 0;
    int32_t m_caret = 0;
    int32_t m_firstLine = 1;
    int32_t m_visibleLines = 1;
    int32_t m_mask = 0;
    int32_t m_enabled = 1;
    uint32_t m_textColour = 0xFF000000;
    uint32_t m_backColour = 0xFFFFFFFF;
    uint32_t m_caretColour = 0x00FFFFFF;
    uint32_t m_options = 0;
    int32_t m_aveCharWidth = 6;
    int32_t m_lineHeight = 12;
    SRectI m_rect{0, 0, 0, 0};
    int32_t m_indent = 3;
    int32_t m_maxLength = 0;
    std::string m_display;

private:
    void LayoutLines(const SRectI& rect);
    // The (line, offset) of a position of the display text.
    void LineOf(int pos, int& line, int& offset) const;
    int LineStart(int line) const;
    // The line's bytes without its line-end bytes.
    int LineTextLength(int line) const;
    void ReadMetrics();
    uint32_t FontHandle() const;
    int CharWidth(const char* p, int bytes);
    void DrawLine(const std::string& shown, int from, int to, int selFrom, int selTo, int x, int y, bool focused,
                  uint32_t textColour);
    void PlaceInputMethod(int caretX, int caretY);

    CEditBuffer m_buffer;
    std::vector<int> m_lines; // byte counts, line-end bytes included
    int m_asciiWidth[128] = {};
    std::unordered_map<uint32_t, int> m_wideWidth;
    uint32_t m_widthFont = 0xFFFFFFFF; // the font the widths were measured with
    int m_imeX = -1, m_imeY = -1;
};

} // namespace Ctl2D
