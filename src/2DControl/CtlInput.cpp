/*
 * Keeps the one input target and the capture flag that all controls share, and tracks the hover
 * for each control. While the flag is set the target is frozen, so a drag keeps its control. The
 * destructor takes a dying control out of this shared state.
 */
#include "2DControl/CtlInput.h"

#include "2DControl/CtlBase.h"
#include "2DControl/edit/EditBoxList.h"
#include "platform/clock/LocalTime.h"
#include "system/input/InputEvent.h"
#include "system/InstanceMgr.h"

namespace Ctl2D {

namespace {
ICtlInput* g_target = nullptr;
bool g_captured = false;
} // namespace

ICtlInput* GetFocusCtl() { return g_target; }

void SetFocusCtl(ICtlInput* input) {
    if (!g_captured)
        g_target = input;
}

bool IsCaptured() { return g_captured; }
void SetCaptured(bool captured) { g_captured = captured; }

void ICtlInput::ReleaseCaptureIfHeld() {
    if (g_captured && g_target == this)
        g_captured = false;
}

void ICtlInput::TrackHover(const SInputEvent& event, bool inside) {
    // Any event after the tip has appeared makes it go at the next tip update.
    if (m_hover && m_tipShown) {
        m_hover = 0;
        return;
    }
    if (g_captured && g_target != this) {
        m_hover = 0;
        return;
    }
    m_hover = inside ? 1 : 0;
    if (!inside || !m_tipWnd)
        return;
    const float w = static_cast<float>(m_tipWnd->m_localRect.right - m_tipWnd->m_localRect.left);
    const float h = static_cast<float>(m_tipWnd->m_localRect.bottom - m_tipWnd->m_localRect.top);
    float x = static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF));
    float y = static_cast<float>(static_cast<int16_t>(event.nData >> 16)) - h;
    // Flips the tip to the cursor's left: at x 700 a tip 120 wide would end at 820, so it starts
    // at 580.
    if (x + w >= 800.0f)
        x -= w;
    if (y < 0.0f)
        y += h;
    m_tipX = x;
    m_tipY = y;
    uint32_t now = 0;
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            now = clock->GetTime();
    // Each tracked event inside restarts the time, so the delay counts from the last one.
    m_hoverStart = static_cast<int32_t>(now);
}

ICtlInput::~ICtlInput() {
    ForgetKeyFocus(this);
    if (g_target == this) {
        g_target = nullptr;
        // A capture left set with no target would make TakeHover refuse every control.
        g_captured = false;
    }
}

} // namespace Ctl2D
