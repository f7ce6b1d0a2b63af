#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"
#include "platform/TextInput.h"

namespace Ctl2D {

void CEditText::DrawLine(const std::string& shown, int from, int to, int selFrom, int selTo, int x, int y,
                         bool focused, uint32_t textColour)
{
    const uint32_t format = m_owner->m_singleLine ? 32u : 0u;
    const int a = std::clamp(selFrom, from, to);
    const int b = std::clamp(selTo, from, to);
    const int parts[4] = {from, a, b, to};
    for (int k = 0; k < 3; ++k) {
        const int p0 = parts[k], p1 = parts[k + 1];
        if (p1 <= p0)
            continue;
        const int w = TextWidth(shown.data() + p0, p1 - p0);
        const SRectI r{x, y, x + w + 2, y + m_lineHeight};
        if (k == 1) {
            const SRectI back{x, y, x + w, y + m_lineHeight};
            m_owner->FillRect(&back, focused ? kFocusedSelectionBack : kSelectionBack);
            m_owner->DrawTextNoShadow(FontHandle(), shown.data() + p0, p1 - p0, &r, format, 0xFF000000);
        } else {
            m_owner->DrawTextNoShadow(FontHandle(), shown.data() + p0, p1 - p0, &r, format, textColour);
        }
        x += w;
    }
}

void CEditText::PlaceInputMethod(int caretX, int caretY)
{
    SRectI r{caretX, caretY, caretX + 1, caretY + m_lineHeight};
    m_owner->LocalToScreen(&r);
    if (r.left == m_imeX && r.top == m_imeY)
        return;
    m_imeX = r.left;
    m_imeY = r.top;
    plat::SetTextInputRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CEditText::Draw(uint32_t textColour)
{
    if (!m_owner)
        return;
    SyncText();
    LayoutLines(m_rect);
    const int size = static_cast<int>(m_display.size());
    const std::string shown = m_mask ? std::string(m_display.size(), static_cast<char>(m_mask)) : m_display;
    const bool focused = IsFocused();
    // The caret stands after a composition shown at it.
    const int caret = std::clamp(m_caret + static_cast<int>(m_buffer.m_composition.size()), 0, size);
    const int selFrom = std::clamp(std::min(m_selStart, m_caret), 0, size);
    const int selTo = std::clamp(std::max(m_selStart, m_caret), 0, size);
    const int x0 = m_rect.left + m_indent;
    const int y0 = m_rect.top + 2;
    int caretX = x0, caretY = y0;
    bool caretShown = false;
    if (!IsMultiLine()) {
        const int start = std::clamp(m_buffer.m_scrollStart, 0, size);
        const int avail = BoxWidth();
        int end = start, width = 0;
        while (end < size) {
            const int next = GbkCharNext(m_display, end);
            const int w = TextWidth(shown.data() + end, next - end);
            if (width + w > avail)
                break;
            width += w;
            end = next;
        }
        DrawLine(shown, start, end, selFrom, selTo, x0, y0, focused, textColour);
        if (caret >= start && caret <= end) {
            caretX = x0 + TextWidth(shown.data() + start, caret - start);
            caretShown = true;
        }
    } else {
        int caretLine, caretOffset;
        LineOf(caret, caretLine, caretOffset);
        if (caretLine + 1 < m_firstLine)
            m_firstLine = caretLine + 1;
        if (caretLine + 1 > m_firstLine + m_visibleLines - 1)
            m_firstLine = caretLine + 2 - m_visibleLines;
        m_firstLine = std::max(1, m_firstLine);
        const int lines = static_cast<int>(m_lines.size());
        const int last = std::min(lines, m_firstLine - 1 + m_visibleLines);
        for (int l = m_firstLine - 1; l < last; ++l) {
            const int from = LineStart(l);
            const int y = y0 + (l - m_firstLine + 1) * m_lineHeight;
            DrawLine(shown, from, from + LineTextLength(l), selFrom, selTo, x0, y, focused, textColour);
            if (l == caretLine) {
                const int upTo = std::min(caretOffset, LineTextLength(l));
                caretX = x0 + TextWidth(shown.data() + from, upTo);
                caretY = y;
                caretShown = true;
            }
        }
    }
    if (!focused || !caretShown)
        return;
    PlaceInputMethod(caretX, caretY);
    // The caret blinks: 500 ms shown, 500 ms hidden.
    if ((LocalNow() / kBlinkMs) % 2 != 0)
        return;
    SRectI box{caretX - 3, caretY, caretX + 3, caretY + m_lineHeight};
    if (m_bold) {
        box.right -= 2;
        box.bottom -= 4;
    }
    m_owner->DrawTextNoShadow(FontHandle(), "|", 1, &box, m_owner->m_singleLine ? 32u : 0u, m_caretColour);
}

} // namespace Ctl2D
