#include "2DControl/edit/EditBuffer.h"

#include <algorithm>

#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"
#include "platform/TextInput.h"
#include "platform/WindowMessage.h"

namespace Ctl2D {

namespace {
int Clamp(int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; }
} // namespace

size_t CEditBuffer::Room() const
{
    const int max = m_engine ? m_engine->GetMaxLength() : -1;
    if (max < 0)
        return m_text.size() + (1u << 30);
    int from, to;
    GetSelection(from, to);
    const int kept = static_cast<int>(m_text.size()) - (to - from);
    return max > kept ? static_cast<size_t>(max - kept) : 0;
}

void CEditBuffer::RaiseChange()
{
    if (m_engine)
        m_engine->RaiseChange();
}

void CEditBuffer::GetSelection(int& from, int& to) const
{
    const int size = static_cast<int>(m_text.size());
    from = Clamp(std::min(m_caret, m_anchor), size);
    to = Clamp(std::max(m_caret, m_anchor), size);
}

void CEditBuffer::InsertText(std::string_view text)
{
    // A paste or result longer than the box takes is cut before it goes in, so the text never
    // holds half a character or more than the maximum. Only what fits is looked at.
    const size_t room = Room();
    const std::string clean = GbkSanitize(text.substr(0, std::min(text.size(), room + 1)));
    const size_t take = GbkWholeCharsPrefix(clean, room);
    DeleteSelection();
    m_text.insert(static_cast<size_t>(m_caret), clean.data(), take);
    m_caret += static_cast<int>(take);
    m_anchor = m_caret;
    ScrollToCaret(false);
}

void CEditBuffer::DeleteSelection()
{
    int from, to;
    GetSelection(from, to);
    m_text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    m_caret = m_anchor = from;
    if (m_scrollStart > from)
        m_scrollStart = from;
}

void CEditBuffer::Truncate(int pos)
{
    if (pos < 0)
        pos = 0;
    if (static_cast<size_t>(pos) >= m_text.size())
        return;
    const int removed = static_cast<int>(m_text.size()) - pos;
    m_text.resize(static_cast<size_t>(pos));
    if (pos < m_anchor) {
        m_anchor = pos;
        m_scrollStart = std::max(0, m_scrollStart - removed);
    }
    m_caret = std::min(m_caret, pos);
    m_scrollStart = std::min(m_scrollStart, pos);
}

void CEditBuffer::ReplaceText(std::string_view text)
{
    m_text.clear();
    m_caret = m_anchor = m_scrollStart = 0;
    InsertText(text);
}

void CEditBuffer::CaretLeft()
{
    const int size = static_cast<int>(m_text.size());
    int c = Clamp(m_caret, size);
    if (c > 0) {
        const char prev = m_text[static_cast<size_t>(c - 1)];
        if (prev == '\r')
            c -= 1;
        else if (prev == '\n')
            c -= (c >= 2 && m_text[static_cast<size_t>(c - 2)] == '\r') ? 2 : 1;
        else
            c = GbkCharPrev(m_text, c);
    }
    m_caret = c;
    if (m_scrollStart > m_caret)
        m_scrollStart = m_caret;
}

void CEditBuffer::CaretRight()
{
    const int size = static_cast<int>(m_text.size());
    int c = Clamp(m_caret, size);
    if (c < size) {
        const char cur = m_text[static_cast<size_t>(c)];
        if (cur == '\n')
            c += 1;
        else if (cur == '\r')
            c += (c + 1 < size && m_text[static_cast<size_t>(c + 1)] == '\n') ? 2 : 1;
        else
            c = GbkCharNext(m_text, c);
    }
    m_caret = std::min(c, size);
    ScrollToCaret(false);
}

void CEditBuffer::CaretEnd()
{
    m_caret = static_cast<int>(m_text.size());
    ScrollToCaret(true);
}

void CEditBuffer::CaretHome()
{
    m_caret = 0;
    m_scrollStart = 0;
}

void CEditBuffer::ScrollToCaret(bool toEnd)
{
    if (!m_engine)
        return;
    const int w = m_engine->BoxWidth();
    const int size = static_cast<int>(m_text.size());
    const int end = toEnd ? size : Clamp(m_caret, size);
    m_scrollStart = Clamp(m_scrollStart, end);
    int width = m_engine->TextWidth(m_text.data() + m_scrollStart, end - m_scrollStart);
    while (width > w && m_scrollStart < end) {
        const int next = GbkCharNext(m_text, m_scrollStart);
        width -= m_engine->TextWidth(m_text.data() + m_scrollStart, next - m_scrollStart);
        m_scrollStart = next;
    }
}

void CEditBuffer::Copy()
{
    int from, to;
    GetSelection(from, to);
    if (from == to)
        return;
    plat::SetClipboardGbk(m_text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

void CEditBuffer::Cut()
{
    Copy();
    DeleteSelection();
}

void CEditBuffer::Paste()
{
    InsertText(plat::GetClipboardGbk(Room()));
}

void CEditBuffer::OnKeyDown(int vk)
{
    const uint32_t mods = plat::GetKeyModifiers();
    const bool shift = (mods & plat::KEYMOD_SHIFT) != 0;
    const bool ctrl = !shift && (mods & plat::KEYMOD_CTRL) != 0;
    switch (vk) {
    case plat::VK_END:
        if (ctrl)
            return;
        CaretEnd();
        if (!shift)
            m_anchor = m_caret;
        return;
    case plat::VK_HOME:
        if (ctrl)
            return;
        CaretHome();
        if (!shift)
            m_anchor = 0;
        return;
    case plat::VK_LEFT:
        if (ctrl)
            return;
        CaretLeft();
        if (!shift)
            m_anchor = m_caret;
        return;
    case plat::VK_RIGHT:
        if (ctrl)
            return;
        CaretRight();
        if (!shift)
            m_anchor = m_caret;
        return;
    case plat::VK_DELETE:
        if (shift || ctrl)
            return;
        if (!HasSelection())
            CaretRight();
        DeleteSelection();
        return;
    case 'C':
        if (ctrl) {
            Copy();
            RaiseChange();
        }
        return;
    case 'V':
        if (ctrl) {
            Paste();
            RaiseChange();
        }
        return;
    case 'X':
        if (ctrl) {
            Cut();
            RaiseChange();
        }
        return;
    default:
        return;
    }
}

void CEditBuffer::OnChar(uint32_t code)
{
    if (m_pendingLead >= 0) {
        // The trail byte of a character typed as two messages: both go in, or neither.
        const char pair[2] = {static_cast<char>(m_pendingLead), static_cast<char>(code & 0xFF)};
        m_pendingLead = -1;
        if (code >= 0x40 && code <= 0xFE && code != 0x7F && Room() >= 2)
            InsertText(std::string_view(pair, 2));
        RaiseChange();
        return;
    }
    if (code == 8) {
        if (!HasSelection())
            CaretLeft();
        DeleteSelection();
    } else if (code < 32) {
        // Other control codes change nothing.
    } else if (code < 256) {
        if (IsGbkLead(static_cast<unsigned char>(code))) {
            m_pendingLead = static_cast<int>(code);
            return;
        }
        const char c = static_cast<char>(code);
        InsertText(std::string_view(&c, 1));
    } else {
        // The code's bytes in memory order up to the first zero byte; a lead byte without a
        // valid trail byte after it is not inserted.
        char bytes[4];
        int n = 0;
        for (uint32_t v = code; (v & 0xFF) != 0 && n < 4; v >>= 8)
            bytes[n++] = static_cast<char>(v & 0xFF);
        bool whole = true;
        for (int i = 0; i < n; ++i) {
            if (!IsGbkLead(static_cast<unsigned char>(bytes[i])))
                continue;
            const auto t = i + 1 < n ? static_cast<unsigned char>(bytes[i + 1]) : 0;
            whole = whole && t >= 0x40 && t <= 0xFE && t != 0x7F;
            ++i;
        }
        if (whole)
            InsertText(std::string_view(bytes, static_cast<size_t>(n)));
    }
    RaiseChange();
}

void CEditBuffer::CancelComposition()
{
    plat::CancelComposition();
    m_composition.clear();
    m_candidateCount = 0;
}

} // namespace Ctl2D
