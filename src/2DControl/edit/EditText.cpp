#include "2DControl/edit/EditText.h"

#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/GbkChars.h"
#include "platform/TextInput.h"
#include "platform/WindowMessage.h"
#include "platform/font/FontFace.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {

namespace {
// Texts are measured on one line: the single-line flag of the font engine.
constexpr uint32_t kMeasureFormat = 32;
// Without a font (headless tools and tests) a byte is 6 pixels wide and a line 12 high, the
// cells of the default 12-pixel font.
constexpr int kFallbackByteWidth = 6;
constexpr int kFallbackHeight = 12;
// What the input method reads at most, as its 256-byte buffers hold.
constexpr size_t kImeTextLimit = 256;
} // namespace

CEditText::CEditText(CCtlEdit* owner) : m_owner(owner), m_buffer(this)
{
    if (owner && owner->m_weight == 700) {
        m_font = owner->m_font;
        m_bold = 1;
    }
    RegisterEditBox(this);
}

CEditText::~CEditText()
{
    UnregisterEditBox(this);
}

uint32_t CEditText::FontHandle() const
{
    if (m_font)
        return m_font;
    CFontMgr* fonts = CFontMgr::Get();
    return fonts ? fonts->GetDefaultFont() : 0;
}

int CEditText::CharWidth(const char* p, int bytes)
{
    const uint32_t font = FontHandle();
    if (font != m_widthFont) {
        std::fill(std::begin(m_asciiWidth), std::end(m_asciiWidth), -1);
        m_wideWidth.clear();
        m_widthFont = font;
    }
    const auto b0 = static_cast<unsigned char>(p[0]);
    if (b0 == '\r' || b0 == '\n')
        return 0;
    const uint32_t key = bytes == 2 ? (b0 << 8 | static_cast<unsigned char>(p[1])) : b0;
    int* slot = nullptr;
    if (bytes == 1 && b0 < 128) {
        slot = &m_asciiWidth[b0];
        if (*slot >= 0)
            return *slot;
    } else if (auto it = m_wideWidth.find(key); it != m_wideWidth.end()) {
        return it->second;
    }
    int width = kFallbackByteWidth * bytes;
    CFontMgr* fonts = CFontMgr::Get();
    SFontSize size;
    if (fonts && font && fonts->MeasureText(font, p, bytes, kMeasureFormat, &size) >= 0)
        width = size.cx;
    if (slot)
        *slot = width;
    else
        m_wideWidth[key] = width;
    return width;
}

int CEditText::TextWidth(const char* text, int length)
{
    int width = 0;
    int i = 0;
    while (i < length) {
        const int n = (IsGbkLead(static_cast<unsigned char>(text[i])) && i + 1 < length) ? 2 : 1;
        width += CharWidth(text + i, n);
        i += n;
    }
    return width;
}

int CEditText::BoxWidth() const
{
    if (m_owner)
        return m_owner->m_localRect.right - m_owner->m_localRect.left;
    return m_rect.right - m_rect.left;
}

bool CEditText::IsMultiLine() const
{
    return m_owner && !m_owner->m_singleLine;
}

bool CEditText::IsActive() const
{
    return GetActiveEdit() == this;
}

bool CEditText::IsFocused() const
{
    if (!IsActive())
        return false;
    if (!m_owner)
        return true;
    return GetKeyFocus() == static_cast<ICtlInput*>(m_owner) && !m_owner->IsDisabled();
}

void CEditText::ReadMetrics()
{
    m_lineHeight = kFallbackHeight;
    m_aveCharWidth = kFallbackByteWidth;
    CFontMgr* fonts = CFontMgr::Get();
    const uint32_t font = FontHandle();
    IFont* object = fonts ? fonts->GetFontObject(font) : nullptr;
    if (object && object->GetDC() && object->GetDC()->Metrics().height > 0)
        m_lineHeight = object->GetDC()->Metrics().height;
    if (object)
        m_aveCharWidth = CharWidth("x", 1);
    // Metrics of 0 would divide by zero below: a pixel at least.
    m_lineHeight = std::max(1, m_lineHeight);
    m_aveCharWidth = std::max(1, m_aveCharWidth);
}

void CEditText::Init(plat::Window* window, const SRectI& rect, uint32_t options, uint32_t textColour,
                     uint32_t backColour, int32_t, int32_t, int32_t)
{
    // The input method starts in its alphanumeric mode: SDL gives the desktop's input method no
    // conversion switch, so nothing is to be done for it here.
    m_options = options;
    m_textColour = textColour;
    m_backColour = backColour;
    m_caretColour = 0x00FFFFFF;
    ReadMetrics();
    m_rect = rect;
    const int fit = (rect.right - rect.left - 4) / m_aveCharWidth;
    m_maxLength = (m_maxLength < 0 || m_maxLength > fit) ? fit : 0;
    m_firstLine = 1;
    int oneHeight = m_lineHeight;
    CFontMgr* fonts = CFontMgr::Get();
    SFontSize size;
    if (fonts && FontHandle() && fonts->MeasureText(FontHandle(), "1", 1, kMeasureFormat, &size) >= 0 && size.cy > 0)
        oneHeight = size.cy;
    m_visibleLines = std::max(1, (rect.bottom - rect.top - 4) / oneHeight);
    m_mask = (options & kPassword) ? '*' : 0;
    m_buffer.m_window = window;
    SetActiveEdit(this);
    InstallEditWndProc(window);
}

void CEditText::SetMaxLength(int n)
{
    // A negative length from a layout counts as none.
    n = std::max(0, n);
    const int fit = (BoxWidth() - 4) / std::max(1, m_aveCharWidth);
    m_maxLength = (m_maxLength >= 0 && m_maxLength <= fit) ? n : fit;
    m_maxLength = std::max(0, m_maxLength);
}

void CEditText::SetText(const char* text)
{
    if (IsActive())
        m_buffer.CancelComposition();
    if (!text) {
        m_display.clear();
        m_buffer.ReplaceText({});
        m_selStart = m_caret = 0;
        return;
    }
    const std::string clean = GbkSanitize(text);
    m_display.assign(clean, 0, GbkWholeCharsPrefix(clean, static_cast<size_t>(std::max(0, m_maxLength))));
    // The working text always follows, active or not: a box that becomes active later shows
    // and edits what was set, not what it held before.
    m_buffer.ReplaceText(m_display);
    m_buffer.m_anchor = 0;
    m_buffer.m_caret = static_cast<int>(m_display.size());
    m_selStart = 0;
    m_caret = static_cast<int>(m_display.size());
}

void CEditText::SetTextNoNotify(const char* text)
{
    SetText(text);
    m_buffer.m_anchor = m_buffer.m_caret;
    m_selStart = m_caret;
}

namespace {
// Zeroes the whole buffer of a string, its spare capacity included, then empties it.
void WipeString(std::string& text)
{
    text.resize(text.capacity());
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}
} // namespace

void CEditText::WipeText()
{
    WipeString(m_display);
    WipeString(m_buffer.m_text);
    WipeString(m_buffer.m_composition);
    m_buffer.m_caret = m_buffer.m_anchor = m_buffer.m_scrollStart = 0;
    m_selStart = m_caret = 0;
    m_lines.clear();
}

void CEditText::SetCaretIndex(int pos)
{
    const int size = static_cast<int>(m_buffer.m_text.size());
    pos = std::clamp(pos, 0, size);
    // Never inside a character.
    pos = static_cast<int>(GbkWholePrefix(m_buffer.m_text, static_cast<size_t>(pos)));
    m_buffer.m_caret = m_buffer.m_anchor = pos;
    m_caret = m_selStart = pos;
}

const std::string& CEditText::GetText()
{
    if (IsActive())
        SyncText();
    return m_display;
}

void CEditText::SyncText()
{
    const std::string& work = m_buffer.m_text;
    const size_t max = static_cast<size_t>(std::max(0, m_maxLength));
    // Only a working text that is itself too long is cut: a composition that does not fit is
    // cut from what is shown, and never takes typed text with it.
    if (work.size() > max)
        m_buffer.Truncate(static_cast<int>(GbkWholeCharsPrefix(work, max)));
    const size_t caret = static_cast<size_t>(std::clamp(m_buffer.m_caret, 0, static_cast<int>(work.size())));
    m_display.assign(work, 0, caret);
    m_display += m_buffer.m_composition;
    m_display.append(work, caret, std::string::npos);
    if (m_display.size() > max)
        m_display.resize(GbkWholePrefix(m_display, max));
    m_selStart = std::min(m_buffer.m_anchor, m_maxLength);
    m_caret = std::min(m_buffer.m_caret, m_maxLength);
}

void CEditText::RaiseEnter()
{
    if (m_owner)
        m_owner->EnterHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(m_owner)), 0);
}

void CEditText::RaiseChange()
{
    if (m_owner)
        m_owner->ChangeHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(m_owner)), 0);
}

void CEditText::OnImeMessage(uint32_t message, intptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case plat::WM_IME_STARTCOMPOSITION:
        m_buffer.DeleteSelection();
        return;
    case plat::WM_IME_ENDCOMPOSITION:
        m_buffer.m_composition.clear();
        return;
    case plat::WM_IME_COMPOSITION:
        if (lParam & plat::GCS_COMPSTR)
            m_buffer.m_composition = plat::GetCompositionString(plat::GCS_COMPSTR, kImeTextLimit);
        if (lParam & plat::GCS_RESULTSTR) {
            m_buffer.InsertText(plat::GetCompositionString(plat::GCS_RESULTSTR, kImeTextLimit));
            RaiseChange();
        }
        return;
    case plat::WM_IME_NOTIFY:
        // The desktop's input method draws its own candidate window: no list reaches the box.
        if (wParam == plat::IMN_OPENCANDIDATE || wParam == plat::IMN_CHANGECANDIDATE ||
            wParam == plat::IMN_CLOSECANDIDATE)
            m_buffer.m_candidateCount = 0;
        return;
    default:
        return;
    }
}

} // namespace Ctl2D
