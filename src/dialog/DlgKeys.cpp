/*
 * Turns a press and release seen on one window into one action: key-down sets a flag, key-up uses
 * it up and runs the stored function.
 */
#include "dialog/DlgKeys.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"

void CDlgKeys::Bind(Ctl2D::CCtlBase* window, std::function<void()> onEnter, std::function<void()> onEscape)
{
    m_onEnter = std::move(onEnter);
    m_onEscape = std::move(onEscape);
    m_enterDown = m_escapeDown = false;
    if (!window)
        return;
    // The delegates carry this object's address, so it must neither move nor die while the window
    // can still send keys.
    window->AddHandler(Ctl2D::kOnKeyDown, Ctl2D::MakeDelegate(this, &CDlgKeys::OnKeyDown));
    window->AddHandler(Ctl2D::kOnKeyUp, Ctl2D::MakeDelegate(this, &CDlgKeys::OnKeyUp));
}

void CDlgKeys::OnKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (key == kKeyEnter || key == kKeyPadEnter)
        m_enterDown = true;
    else if (key == kKeyEscape)
        m_escapeDown = true;
}

void CDlgKeys::OnKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    // The action may close and delete the dialog that owns this object: take what is needed first.
    std::function<void()> action;
    // Both Enter keys share one flag, so pressing one and releasing the other also answers.
    if ((key == kKeyEnter || key == kKeyPadEnter) && m_enterDown) {
        m_enterDown = false;
        action = m_onEnter;
    } else if (key == kKeyEscape && m_escapeDown) {
        m_escapeDown = false;
        action = m_onEscape;
    }
    if (action)
        action();
}
