#pragma once
// The working text of the active edit box: caret, anchor and horizontal scroll, the input
// method's composition, the editing keys and characters, and the clipboard. Positions are byte
// offsets into GBK text; the caret never stops inside a double-byte character.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class Window;
}

namespace Ctl2D {

class CEditText;

class CEditBuffer {
public:
    explicit CEditBuffer(CEditText* engine) : m_engine(engine) {}
    virtual ~CEditBuffer() = default;
    CEditBuffer(const CEditBuffer&) = delete;
    CEditBuffer& operator=(const CEditBuffer&) = delete;

    // Deletes the selection, inserts the text at the caret (cut at a character boundary to what
    // the engine's maximum length leaves room for) and puts caret and anchor after it.
    void InsertText(std::string_view text);
    void DeleteSelection();
    // Cuts the text at `pos` when shorter; an anchor beyond follows back with the scroll start.
    void Truncate(int pos);
    void ReplaceText(std::string_view text);
    void CaretLeft();
    void CaretRight();
    void CaretEnd();
    void CaretHome();
    void Copy();
    void Cut();
    void Paste();
    void GetSelection(int& from, int& to) const;
    bool HasSelection() const { return m_caret != m_anchor; }

    // The editing keys (virtual key codes; Shift and Ctrl as held for the message).
    void OnKeyDown(int virtualKey);
    // A typed character: Backspace deletes, control codes do nothing, anything else is
    // inserted; a lead byte waits for its trail byte so a character goes in whole or not at all.
    void OnChar(uint32_t code);
    // ImmNotifyIME with CPS_CANCEL, then the composition and the candidates are cleared.
    void CancelComposition();
    // Moves the scroll start on until the text from it to the caret (or to the end) fits the
    // owner's width.
    void ScrollToCaret(bool toEnd);

    std::string m_text;
    int m_caret = 0;
    int m_anchor = 0;
    int m_scrollStart = 0;
    std::string m_composition;
    // The candidate list: SDL shows the input method's own window, so the count stays 0.
    int m_candidateCount = 0;
    int m_candidatesPerPage = 0;
    int m_candidateSelected = 0;
    plat::Window* m_window = nullptr;

private:
    // Bytes the maximum length leaves once the selection is gone.
    size_t Room() const;
    void RaiseChange();

    CEditText* m_engine;
    int m_pendingLead = -1; // a lead byte typed as a character, waiting for its trail byte
};

} // namespace Ctl2D
