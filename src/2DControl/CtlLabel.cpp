#include "2DControl/CtlLabel.h"

#include "system/render/FontMgr.h"

namespace Ctl2D {

bool CCtlLabel::Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue) {
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont(m_fontFace.c_str(), 0, m_fontHeight, m_weight, m_italic != 0);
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

bool CCtlLabel::Draw(C2DElement* parent) {
    if (!m_visible)
        return false;
    CCtlBase::Draw(parent);
    const SRectI rect{0, 0, m_localRect.right - m_localRect.left, m_localRect.bottom - m_localRect.top};
    DrawText(m_font, m_text.c_str(), -1, &rect, m_singleLine | m_vFormat | m_hFormat, m_textColour);
    return true;
}

} // namespace Ctl2D
