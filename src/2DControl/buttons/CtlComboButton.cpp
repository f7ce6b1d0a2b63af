#include <memory>

#include "2DControl/buttons/CtlButton.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

CCtlComboButton::CCtlComboButton() = default;

bool CCtlComboButton::Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                             const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent) {
    if (!rect || !CCtlStatic::Create(nullptr, rect, parent, -1))
        return false;
    int32_t w = 0, h = 0;
    if (CUIPicMgr* pics = CUIPicMgr::Get(); pics && bgNormal) {
        const STexRect pic = pics->GetPicRect((GetCurPicFolder() + bgNormal).c_str(), &w, &h);
        if (pic.rectFlag)
            h = pic.bottom - pic.top;
    }
    const int32_t step = h + m_spacing;
    for (int32_t i = 0; i < m_count; ++i) {
        auto child = std::make_unique<CCtlButton>();
        child->SetTextColor(GetTextColor());
        child->AddHandler(kOnClick, MakeDelegate(this, &CCtlComboButton::OnChildClick));
        child->AddHandler(kOnDoubleClick, MakeDelegate(this, &CCtlComboButton::OnChildDoubleClick));
        child->AddHandler(kOnRightPress, MakeDelegate(this, &CCtlComboButton::OnChildRightPress));
        child->AddHandler(kOnHover, MakeDelegate(this, &CCtlComboButton::OnChildHover));
        child->m_name = m_name + "_" + std::to_string(i);
        child->m_hoverSound = kGroupHoverSound;
        child->m_hoverSoundOn = 1;
        child->m_weight = m_weight;
        child->m_fontFace = m_fontFace;
        child->m_fontHeight = m_fontHeight;
        const SRectI r{rect->left, rect->top + i * step, rect->right, rect->bottom + i * step};
        // The children sit in the group, so their rectangles are the group's own, moved down.
        const SRectI local{0, i * step, r.right - r.left, i * step + (r.bottom - r.top)};
        if (!child->Create(bgNormal, bgHover, bgPushed, bgDisabled, bgFocus, &local, maskFile, this, -1))
            return false;
        m_children.push_back(child.release());
    }
    return true;
}

void CCtlComboButton::SetActiveCount(int32_t count) {
    for (int32_t i = 0; i < GetCount(); ++i) {
        m_children[static_cast<size_t>(i)]->SetVisible(i < count);
        m_children[static_cast<size_t>(i)]->SetEnable(i < count);
    }
}

void CCtlComboButton::SetFontHeight(int32_t height) {
    CCtlLabel::SetFontHeight(height);
    for (CCtlButton* child : m_children)
        child->SetFontHeight(height);
}

CCtlButton* CCtlComboButton::GetChild(int32_t index) const {
    return index >= 0 && index < GetCount() ? m_children[static_cast<size_t>(index)] : nullptr;
}

bool CCtlComboButton::OnInput(const SInputEvent& event) {
    for (CCtlButton* child : m_children)
        if (!child->IsDisabled() && child->OnInput(event))
            return true;
    return false;
}

void CCtlComboButton::UpdateInput() {
    for (CCtlButton* child : m_children)
        if (child->IsVisible())
            child->UpdateInput();
}

void CCtlComboButton::OnChildNotify(int32_t code, ICtlInput* sender, int32_t) { OnChildClick(code, sender); }

int32_t CCtlComboButton::IndexOf(ICtlInput* sender) const {
    for (size_t i = 0; i < m_children.size(); ++i)
        if (static_cast<ICtlInput*>(m_children[i]) == sender)
            return static_cast<int32_t>(i);
    return -1;
}

void CCtlComboButton::OnChildClick(int32_t, ICtlInput* sender) {
    if (const int32_t i = IndexOf(sender); i >= 0)
        Raise(kOnChildClick, Self(), static_cast<uintptr_t>(i));
}

void CCtlComboButton::OnChildDoubleClick(ICtlInput* sender) {
    if (const int32_t i = IndexOf(sender); i >= 0)
        Raise(kOnChildDoubleClick, Self(), static_cast<uintptr_t>(i));
}

void CCtlComboButton::OnChildRightPress(ICtlInput* sender) {
    if (const int32_t i = IndexOf(sender); i >= 0)
        Raise(kOnChildRightPress, Self(), static_cast<uintptr_t>(i));
}

void CCtlComboButton::OnChildHover(ICtlInput* sender, int32_t value) {
    if (const int32_t i = IndexOf(sender); i >= 0)
        Raise(kOnChildHover, Self(), static_cast<uintptr_t>(value), static_cast<uintptr_t>(i));
}

} // namespace Ctl2D
