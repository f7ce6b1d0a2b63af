/*
 * Turns the push button into a check box by reusing its hit test, looks and handler lists, but
 * acting on the press instead of the release. A press raises kOnClick, whose handler bound by
 * CCtlButton::Create reaches OnClick through the virtual OnChildNotify and flips the check.
 * m_pushed follows m_checked afterwards, so the pushed look marks a checked box.
 */
#include "2DControl/buttons/CtlButton.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

void PlayEffectIndex(int32_t index);

CCtl3StateButton::CCtl3StateButton() = default;

bool CCtl3StateButton::Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                              const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent) {
    return CCtlButton::Create(bgNormal, bgHover, bgPushed, bgDisabled, bgFocus, rect, maskFile, parent, -1);
}

bool CCtl3StateButton::OnInput(const SInputEvent& event) {
    // The first event after the box was shown or enabled again only brings the flags up to date.
    if (!m_prevVisible || m_prevDisabled) {
        m_prevVisible = m_visible;
        m_prevDisabled = m_disabled;
        return true;
    }
    bool inside = false;
    if (!TakeEvent(event, &inside, true))
        return false;
    // The box keeps its checked look: only the hover is cleared by leaving.
    const uintptr_t pos = event.nData;
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        if (!inside)
            break;
        m_hoverLook = 0;
        // Only provisional: the click raised below ends in OnClick, which sets m_pushed to the new
        // check state, 1 for a box that was unchecked and 0 for one that was checked.
        m_pushed = 1;
        SetCaptured(true);
        Raise(kOnClick, 1, Self(), pos);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetPressFlag(1);
        break;
    case INPUT_RBUTTON_DOWN:
        if (inside)
            Raise(kOnRightPress, Self(), 1);
        break;
    case INPUT_LBUTTON_UP:
        // EndPush is not used here, as it would clear m_pushed and with it the checked look.
        ReleaseCaptureIfHeld();
        if (inside)
            m_hoverLook = 1;
        else
            RaiseHover(1);
        break;
    case INPUT_MOUSE_MOVE:
        if (m_pushed || m_hoverLook)
            break;
        if (m_hoverSoundOn)
            PlayEffectIndex(m_hoverSound);
        RaiseHover(0);
        m_hoverLook = 1;
        break;
    case INPUT_LBUTTON_DBLCLK:
        if (inside)
            DoubleClickInside(pos);
        break;
    default:
        break;
    }
    return true;
}

void CCtl3StateButton::OnClick(int32_t code) {
    if (code == 1) {
        m_checked = m_checked ? 0 : 1;
        m_pushed = m_checked;
    }
    if (m_clickSoundOn)
        PlayEffectIndex(m_clickSound);
}

// Sets the state silently: no handler is raised and no sound played.
void CCtl3StateButton::SetCheck(bool checked) {
    m_checked = checked ? 1 : 0;
    m_pushed = m_checked;
}

} // namespace Ctl2D
