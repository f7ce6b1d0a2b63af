/*
 * Turns button and move events into drag notices on the click list, each carrying the sender and
 * the packed cursor position. A press inside sets the drag flag, stores the press point and
 * captures the input. Moves and releases then reach the control even outside its rectangle, until
 * no drag is left.
 */
#include "2DControl/CtlDragStatic.h"

#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

bool CCtlDragStatic::OnInput(const SInputEvent& event) {
    // The low half is x and the high half y. Both are signed, so 0xFFFB reads as -5 when the
    // cursor is left of the origin.
    const SPointF screen{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                         static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    const bool inside = HitTest(screen);
    if (!TakeHover())
        return false;
    if (!IsCaptured() && !inside)
        return false;
    const auto sender = reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this));
    const uintptr_t packed = event.nData;
    SPointF local = screen;
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        if (inside) {
            m_leftDragging = 1;
            ScreenToLocal(&local);
            m_leftPress = local;
            SetCaptured(true);
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->SetPressFlag(1);
        }
        break;
    case INPUT_RBUTTON_DOWN:
        if (inside) {
            m_rightDragging = 1;
            ScreenToLocal(&local);
            m_rightPress = local;
            SetCaptured(true);
        }
        break;
    case INPUT_LBUTTON_UP:
    case INPUT_RBUTTON_UP:
        // A release without a drag of the same button raises nothing. The flag is cleared after
        // the handlers, so they still see the drag as running.
        if (event.nType == INPUT_LBUTTON_UP && m_leftDragging) {
            Raise(kOnClick, kLeftDragEnd, sender, packed);
            m_leftDragging = 0;
        } else if (event.nType == INPUT_RBUTTON_UP && m_rightDragging) {
            Raise(kOnClick, kRightDragEnd, sender, packed);
            m_rightDragging = 0;
        }
        // The target check keeps this control from ending a capture that another one holds.
        if (!m_leftDragging && !m_rightDragging && GetFocusCtl() == static_cast<ICtlInput*>(this))
            SetCaptured(false);
        break;
    case INPUT_MOUSE_MOVE:
        if (m_leftDragging)
            Raise(kOnClick, kLeftDragMove, sender, packed);
        if (m_rightDragging)
            Raise(kOnClick, kRightDragMove, sender, packed);
        if (!m_leftDragging && !m_rightDragging)
            SetFocusCtl(this);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Ctl2D
