/*
 * Gives a scroll bar its shared behaviour, in whichever direction the derived class passes in.
 * Arrow clicks, the wheel and presses on the bar change m_position and set m_changed; the derived
 * UpdateInput then calls PlaceThumb, which moves the thumb and raises the scroll event, so several
 * changes between two updates cause one placement. Dragging runs the other way: DragThumb moves
 * the thumb first, reads the position from it and raises the event at once. TrackPos and
 * PlaceThumb are inverse mappings and must agree on the usable length, track end minus start minus
 * thumb size.
 */
#include "2DControl/CtlScrollBar.h"

#include <pugixml.hpp>

#include "2DControl/CtlDragStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "system/input/InputEvent.h"

namespace Ctl2D {

void CCtlScrollBar::SetRange(int32_t minimum, int32_t maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    // The old position may lie outside the new range, so it is clamped again once both bounds are
    // stored.
    m_position = Clamp(m_position);
    m_changed = 1;
}

void CCtlScrollBar::SetPos(int32_t position) {
    m_position = Clamp(position);
    m_changed = 1;
}

void CCtlScrollBar::StepBack() {
    // The 64-bit difference cannot wrap near the int32 limits, so the test against the bound sees
    // the true value.
    const int64_t v = static_cast<int64_t>(m_position) - m_step;
    m_position = v < m_minimum ? m_minimum : static_cast<int32_t>(v);
    m_changed = 1;
}

void CCtlScrollBar::StepForward() {
    const int64_t v = static_cast<int64_t>(m_position) + m_step;
    m_position = v > m_maximum ? m_maximum : static_cast<int32_t>(v);
    m_changed = 1;
}

bool CCtlScrollBar::OnWheel(const SInputEvent& event) {
    if (event.nType != INPUT_WHEEL || !m_wheelEnabled)
        return false;
    // The data is a signed wheel delta of 120 per notch, and the division drops a partial notch.
    // With a step of 3, -240 gives -2 notches and moves the position forward by 6.
    const int64_t notches = static_cast<int32_t>(event.nData) / 120;
    int64_t v = static_cast<int64_t>(m_position) - notches * m_step;
    v = v < m_minimum ? m_minimum : (v > m_maximum ? m_maximum : v);
    m_position = static_cast<int32_t>(v);
    m_changed = 1;
    return false;
}

void CCtlScrollBar::OnChildEvent(int32_t code, ICtlInput* child, uint32_t value) {
    CCtlBase* part = CtlFromInput(child);
    if (!part)
        return;
    if (code == 1) {
        if (part == m_upButton)
            StepBack();
        else if (part == m_downButton)
            StepForward();
    } else if (part == m_thumb) {
        // The value packs x in the low and y in the high 16 bits, both signed, so coordinates left
        // of or above the origin stay negative. The end of a drag only sets m_changed, and the
        // next UpdateInput aligns the thumb with its position.
        if (code == CCtlDragStatic::kLeftDragMove)
            OnThumbDrag(static_cast<int16_t>(value & 0xFFFF), static_cast<int16_t>(value >> 16));
        else if (code == CCtlDragStatic::kLeftDragEnd)
            m_changed = 1;
    }
}

bool CCtlScrollBar::CreateParts(const pugi::xml_node* node) {
    if (node) {
        for (pugi::xml_node child = node->first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string name = child.name();
            bool ok = true;
            if (name == "ButtonUL")
                ok = CreateULButton(&child);
            else if (name == "ButtonDR")
                ok = CreateDRButton(&child);
            else if (name == "Handle")
                ok = CreateHandle(&child);
            if (!ok)
                return false;
        }
    }
    // A second pass without a node fills in the parts the layout left out. It relies on the
    // creators returning true at once for a part that exists.
    const bool up = CreateULButton(nullptr);
    const bool down = CreateDRButton(nullptr);
    const bool handle = CreateHandle(nullptr);
    return up && down && handle;
}

bool CCtlScrollBar::ConnectParts(const char* picName, CCtlBase* parent) {
    CCtlBase* parts[] = {m_upButton, m_downButton, m_thumb};
    // Bars without arrow buttons leave those pointers null.
    for (CCtlBase* part : parts)
        if (part)
            part->AddHandler(kOnClick, MakeDelegate(this, &CCtlScrollBar::OnChildEvent));
    return Attach(picName, parent);
}

int32_t CCtlScrollBar::TrackPos(int32_t along, bool vertical, bool rounded) const {
    const int32_t start = vertical ? m_trackStartY : m_trackStartX;
    const int32_t end = vertical ? m_trackEndY : m_trackEndX;
    if (start == end)
        return -1;
    // With a track from 17 to 183 and a thumb of 16 the length is 150, so a thumb at 92 in a range
    // of 0 to 100 gives 75 / 150 * 100 = 50.
    const int32_t thumb = m_thumb ? (vertical ? m_thumb->m_localRect.bottom : m_thumb->m_localRect.right) : 0;
    const double length = static_cast<double>(end) - start - thumb;
    // A track no longer than the thumb has nowhere to move it: the thumb's place is the minimum.
    if (length <= 0)
        return m_minimum;
    double v = (static_cast<double>(along) - start) / length * (static_cast<double>(m_maximum) - m_minimum) + m_minimum;
    if (rounded)
        v += 0.5;
    return static_cast<int32_t>(v);
}

void CCtlScrollBar::DragThumb(int32_t x, int32_t y, bool vertical) {
    if (!m_thumb)
        return;
    SPointF p{static_cast<float>(x), static_cast<float>(y)};
    m_thumb->ScreenToLocal(&p);
    float& at = vertical ? m_thumb->m_y : m_thumb->m_x;
    // The thumb shifts by the distance between the pointer and the point where it was pressed,
    // both in thumb space, so it does not jump under the pointer.
    const float moved = at + (vertical ? p.y - m_thumb->m_leftPress.y : p.x - m_thumb->m_leftPress.x);
    const float lo = static_cast<float>(vertical ? m_trackStartY : m_trackStartX);
    const float hi = static_cast<float>(vertical ? m_trackEndY - m_thumb->m_localRect.bottom : m_trackEndX - m_thumb->m_localRect.right);
    // The lower limit is applied last, so it wins when the thumb is longer than the track.
    at = moved > hi ? hi : moved;
    at = at < lo ? lo : at;
    m_position = Clamp(PosFromPoint(static_cast<int32_t>(m_thumb->m_x), static_cast<int32_t>(m_thumb->m_y)));
    RaiseScroll();
}

void CCtlScrollBar::PlaceThumb(bool vertical) {
    if (!m_thumb)
        return;
    const int32_t start = vertical ? m_trackStartY : m_trackStartX;
    const int32_t end = vertical ? m_trackEndY : m_trackEndX;
    float& at = vertical ? m_thumb->m_y : m_thumb->m_x;
    // An empty range would divide by zero below; the thumb rests at the start and no scroll event
    // is raised.
    if (m_minimum == m_maximum) {
        at = static_cast<float>(start);
        return;
    }
    const int32_t size = vertical ? m_thumb->m_localRect.bottom : m_thumb->m_localRect.right;
    const int64_t span = static_cast<int64_t>(end) - start - size;
    at = static_cast<float>(start + span * (static_cast<int64_t>(m_position) - m_minimum) /
                                        (static_cast<int64_t>(m_maximum) - m_minimum));
    RaiseScroll();
}

bool CCtlScrollBar::OnPageInput(const SInputEvent& event, bool vertical) {
    OnWheel(event);
    const SPointF point{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                        static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    // The arrows and the thumb handle their own presses, so a point on one of them must not also
    // turn a page.
    const bool onPart = (m_upButton && m_upButton->HitTest(point)) || (m_downButton && m_downButton->HitTest(point)) ||
                        (m_thumb && m_thumb->HitTest(point));
    const bool onBar = HitTest(point);
    TrackHover(event, onBar || onPart);
    if (onPart || !onBar || !TakeHover())
        return false;
    if (event.nType != INPUT_LBUTTON_DOWN)
        return true;
    SPointF local = point;
    ScreenToLocal(&local);
    if (m_thumb) {
        const float at = vertical ? local.y : local.x;
        const float thumbAt = vertical ? m_thumb->m_y : m_thumb->m_x;
        const float thumbSize = static_cast<float>(vertical ? m_thumb->m_localRect.bottom : m_thumb->m_localRect.right);
        // A thumb at 92 with size 16 pages back for a press at 91 and forward at 108; a press
        // between, beside the thumb, keeps the position.
        if (at < thumbAt) {
            const int64_t v = static_cast<int64_t>(m_position) - m_pageSize;
            m_position = v < m_minimum ? m_minimum : static_cast<int32_t>(v);
        } else if (at >= thumbAt + thumbSize) {
            const int64_t v = static_cast<int64_t>(m_position) + m_pageSize;
            m_position = v > m_maximum ? m_maximum : static_cast<int32_t>(v);
        }
    }
    m_changed = 1;
    return true;
}

} // namespace Ctl2D
