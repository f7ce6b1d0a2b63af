// The input part's tip window: what it shows and when the UI manager puts it on screen.
#include <cstdarg>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {

// The dynamic cast gives null both for a null window and for a control that is no tip window, so
// callers need one test, and setting text or colour without a tip does nothing.
CCtlLabel* TipLabel(CCtlBase* window) {
    auto* tip = dynamic_cast<CCtlTipWindow*>(window);
    return tip ? tip->GetCaption() : nullptr;
}

} // namespace

uint32_t LocalNow() {
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            return clock->GetTime();
    return 0;
}

// Takes ownership of the window: the previous one is deleted here. Null just removes the tip and
// returns false.
bool ICtlInput::SetTipWindow(CCtlTipWindow* window) {
    if (m_tipWnd && m_tipShown) {
        // A shown tip hangs in the UI manager's tip layer: take it off before it goes.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->HideTips();
        m_tipShown = 0;
    }
    CCtlBase* old = m_tipWnd;
    m_tipWnd = window;
    delete old;
    return window != nullptr;
}

void ICtlInput::ShowTip(bool show) {
    if (m_tipWnd)
        m_tipWnd->SetVisible(show);
}

void ICtlInput::SetTipText(const char* text) {
    if (CCtlLabel* label = TipLabel(m_tipWnd))
        label->SetText(text ? text : "");
}

void ICtlInput::SetTipTextF(const char* format, ...) {
    if (!m_tipWnd || !format)
        return;
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    SetTipText(buffer);
}

void ICtlInput::SetTipTextColor(uint32_t argb) {
    if (CCtlLabel* label = TipLabel(m_tipWnd))
        label->SetTextColor(argb);
}

// Runs once per frame and moves between hidden and shown. The tip appears only while the mouse
// hovers, and it is taken down once when the hover ends or the control is disabled.
void ICtlInput::UpdateTip() {
    if (!m_tipWnd)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (IsDisabled()) {
        // -1 means no start time, so the delay test below fails until a new start is stored.
        m_hoverStart = -1;
        if (m_tipShown && ui)
            ui->HideTips();
        m_tipShown = 0;
        return;
    }
    if (m_hover) {
        // The unsigned difference survives a wrap of the clock: a start of 0xFFFFFFF0 and a
        // present time of 0x10 give 32.
        if (m_hoverStart != -1 && !m_tipShown && LocalNow() - static_cast<uint32_t>(m_hoverStart) > kTipDelay) {
            if (ui)
                ui->ShowTip(m_tipX, m_tipY, m_tipWnd);
            m_tipShown = 1;
        }
        return;
    }
    if (m_tipShown && ui)
        ui->HideTips();
    m_tipShown = 0;
}

} // namespace Ctl2D
