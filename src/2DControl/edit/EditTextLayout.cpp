#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"

namespace Ctl2D {

void CEditText::LayoutLines(const SRectI& rect)
{
    m_lines.clear();
    const std::string& t = m_display;
    const int n = static_cast<int>(t.size());
    if (!IsMultiLine()) {
        m_lines.push_back(n);
        return;
    }
    const int limit = rect.right - rect.left - 7;
    int lineStart = 0;
    int width = 0;
    int wordStart = -1;     // first byte of the word being read, -1 outside a word
    int widthAtWord = 0;    // the line's width before that word
    bool afterBlank = false;
    auto endLine = [&](int at) {
        m_lines.push_back(at - lineStart);
        lineStart = at;
        width = 0;
        wordStart = -1;
        afterBlank = false;
    };
    int i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(t[static_cast<size_t>(i)]);
        if (c == '\r') {
            endLine(i + ((i + 1 < n && t[static_cast<size_t>(i + 1)] == '\n') ? 2 : 1));
            i = lineStart;
            continue;
        }
        if (c == '\n') {
            endLine(i + 1);
            i = lineStart;
            continue;
        }
        if (IsGbkLead(c) && i + 1 < n) {
            const int cw = CharWidth(t.data() + i, 2);
            // A line always keeps its first character, however narrow the box.
            if (width + cw > limit && i > lineStart) {
                endLine(i);
                continue;
            }
            width += cw;
            i += 2;
            wordStart = -1;
            afterBlank = false;
            continue;
        }
        const int cw = CharWidth(t.data() + i, 1);
        const bool blank = c == ' ' || c == '\t';
        if (!blank && afterBlank) {
            wordStart = i;
            widthAtWord = width;
        }
        if (width + cw > limit && i > lineStart) {
            if (!blank && wordStart > lineStart) {
                // The word moves down whole.
                const int carried = width - widthAtWord;
                endLine(wordStart);
                width = carried;
            } else {
                endLine(i);
            }
            continue;
        }
        width += cw;
        ++i;
        if (blank) {
            wordStart = -1;
            afterBlank = true;
        } else {
            afterBlank = false;
        }
    }
    m_lines.push_back(n - lineStart);
}

int CEditText::MeasureLines(const SRectI& rect, const char* text)
{
    m_indent = 3;
    m_display = text ? text : "";
    LayoutLines(rect);
    return IsMultiLine() ? static_cast<int>(m_lines.size()) : 1;
}

int CEditText::LineStart(int line) const
{
    int start = 0;
    for (int l = 0; l < line && l < static_cast<int>(m_lines.size()); ++l)
        start += m_lines[static_cast<size_t>(l)];
    return start;
}

int CEditText::LineTextLength(int line) const
{
    if (line < 0 || line >= static_cast<int>(m_lines.size()))
        return 0;
    const int start = LineStart(line);
    int len = m_lines[static_cast<size_t>(line)];
    while (len > 0) {
        const char c = m_display[static_cast<size_t>(start + len - 1)];
        if (c != '\r' && c != '\n')
            break;
        --len;
    }
    return len;
}

void CEditText::LineOf(int pos, int& line, int& offset) const
{
    int start = 0;
    const int count = static_cast<int>(m_lines.size());
    for (int l = 0; l < count; ++l) {
        const int len = m_lines[static_cast<size_t>(l)];
        if (pos < start + len || l == count - 1) {
            line = l;
            offset = std::max(0, pos - start);
            return;
        }
        start += len;
    }
    line = 0;
    offset = 0;
}

void CEditText::MoveCaretLine(bool up, bool shift)
{
    // While the input method composes, the arrows are its own (and the shown text is not the
    // working text the caret lives in).
    if (!IsMultiLine() || !m_buffer.m_composition.empty())
        return;
    SyncText();
    LayoutLines(m_rect);
    if (m_lines.size() < 2)
        return;
    int line, offset;
    LineOf(m_buffer.m_caret, line, offset);
    const int target = up ? line - 1 : line + 1;
    if (target < 0 || target >= static_cast<int>(m_lines.size()))
        return;
    const int start = LineStart(target);
    const int textLen = LineTextLength(target);
    int pos = start + textLen;
    if (offset <= textLen) {
        // The last character boundary at or before the offset.
        const std::string_view lineText(m_display.data() + start, static_cast<size_t>(textLen));
        int at = 0;
        while (at < textLen) {
            const int next = GbkCharNext(lineText, at);
            if (next > offset)
                break;
            at = next;
        }
        pos = start + at;
    }
    m_buffer.m_caret = pos;
    m_caret = pos;
    if (!shift) {
        m_buffer.m_anchor = pos;
        m_selStart = pos;
    }
}

} // namespace Ctl2D
