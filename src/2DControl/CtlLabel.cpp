/*
 * Keeps a label's text and font settings and paints them over the static control. The font setters
 * only store a value and mark the font dirty; Create fetches the font and clears the mark. SetText
 * either stores the indented text or has it laid out as expression lines, and Draw follows the
 * same switch to paint one or the other. The printf-style helpers format into a local buffer and
 * end in SetText as well.
 */
#include "2DControl/CtlLabel.h"

#include <cstdarg>
#include <cstdio>

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"
#include "system/render/FontMgr.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

CCtlLabel::CCtlLabel() {
    // Mode steps are timed from the label's creation; without a clock the tick stays 0.
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            m_lastTick = clock->GetTime();
}

CCtlLabel::~CCtlLabel() = default;

bool CCtlLabel::Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue) {
    // Uses the face, height and weight as they stand now, so values set before Create need no
    // second fetch and the dirty mark can be cleared.
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont(m_fontFace.c_str(), 0, m_fontHeight, m_weight, m_italic != 0);
    m_fontDirty = 0;
    return CCtlStatic::Create(picName, rect, parent, frameValue);
}

void CCtlLabel::SetShadowMode(int32_t mode) {
    if (mode >= 0 && mode <= 3)
        C2DElement::m_shadowMode = mode;
}

void CCtlLabel::SetFormat(uint32_t horizontal, uint32_t vertical, uint32_t singleLine) {
    m_hFormat = horizontal;
    m_vFormat = vertical;
    m_singleLine = singleLine;
}

void CCtlLabel::SetFontName(const std::string& face) {
    if (face == m_fontFace)
        return;
    m_fontFace = face;
    m_fontDirty = 1;
}

void CCtlLabel::SetFontHeight(int32_t height) {
    // An unchanged value leaves the mark alone, so setting the same height every frame costs no
    // new font.
    if (height == m_fontHeight)
        return;
    m_fontHeight = height;
    m_fontDirty = 1;
}

void CCtlLabel::SetBold() {
    SetFontWeight(700);
}

void CCtlLabel::SetFontWeight(int32_t weight) {
    if (m_weight == weight)
        return;
    m_weight = weight;
    m_fontDirty = 1;
}

void CCtlLabel::SetText(const std::string& text) {
    if (m_expressions) {
        LayOutExpressions(text);
        m_text = text;
    } else {
        // An indent of 2 turns "ab" into "  ab", and GetText returns it with the blanks. The
        // expression branch above applies no indent.
        m_text.assign(m_indent, ' ');
        m_text += text;
    }
    if (m_textMode == kMarquee)
        SetTextMode(kMarquee);
}

void CCtlLabel::SetTextInt(int32_t value) { SetText(std::to_string(value)); }

bool CCtlLabel::OnInput(const SInputEvent& event) {
    // The static's part runs first, so its test of the press flag still sees the value from before
    // this press.
    CCtlStatic::OnInput(event);
    if (event.nType == INPUT_LBUTTON_DOWN) {
        // The low half is x and the high half y, both signed: 0xFFFE0005 gives x = 5 and y = -2.
        const SPointF p{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                        static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
        if (HitTest(p))
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->SetPressFlag(1);
    }
    // A label never takes an event; the controls built on it decide for themselves.
    return false;
}

bool CCtlLabel::Draw(C2DElement* parent) {
    if (!m_visible)
        return false;
    CCtlBase::Draw(parent);
    const SRectI rect{0, 0, m_localRect.right - m_localRect.left, m_localRect.bottom - m_localRect.top};
    // Colour 0 stands for no background.
    if (m_backColour)
        FillRect(&rect, m_backColour);
    if (m_expressions) {
        DrawExpressionLines();
        return true;
    }
    // The three format fields are separate bits of one flag word; the defaults give 32 | 4 | 1 =
    // 37.
    DrawText(m_font, m_text.c_str(), -1, &rect, m_singleLine | m_vFormat | m_hFormat, m_textColour);
    return true;
}

namespace {

// Takes a va_list so that both helpers can share it. A null label or format leaves the old text;
// longer results are cut to size - 1 characters.
void FormatInto(CCtlLabel* label, char* buffer, size_t size, const char* format, va_list args) {
    if (!label || !format)
        return;
    std::vsnprintf(buffer, size, format, args);
    label->SetText(buffer);
}

} // namespace

void SetLabelTextF(CCtlLabel* label, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    FormatInto(label, buffer, sizeof(buffer), format, args);
    va_end(args);
}

// Long texts (page counters, song and player names) keep at most 1023 characters. A scrolling
// label's run of spaces is rebuilt for the new text by SetText itself.
void SetLabelTextLongF(CCtlLabel* label, const char* format, ...) {
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    FormatInto(label, buffer, sizeof(buffer), format, args);
    va_end(args);
}

} // namespace Ctl2D
