#pragma once
// The common base of the scroll bars and the slider: an integer position in a range shown by a
// thumb along a track, with arrow buttons, page clicks on the track, thumb drags and wheel
// steps. The vertical and horizontal kinds and the slider add the geometry (bars/ScrollBars.h).
#include <cstdint>

#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"

namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlButton;
class CCtlDragStatic;

class CCtlScrollBar : public CCtlStatic {
public:
    CCtlScrollBar() = default;
    ~CCtlScrollBar() override = default;

    int32_t GetKind() const override { return kCtlScrollBar; }
    // Whether wheel events move the bar.
    void EnableWheel(bool on) { m_wheelEnabled = on ? 1 : 0; }
    bool IsWheelEnabled() const { return m_wheelEnabled != 0; }

    // Stores the range and clamps the position into it; the thumb is placed anew.
    void SetRange(int32_t minimum, int32_t maximum);
    void SetPos(int32_t position);
    void SetPageSize(int32_t page) { m_pageSize = page; }
    void SetStep(int32_t step) { m_step = step; }
    int32_t GetPos() const { return m_position; }
    int32_t GetMin() const { return m_minimum; }
    int32_t GetMax() const { return m_maximum; }
    int32_t GetPageSize() const { return m_pageSize; }
    int32_t GetStep() const { return m_step; }
    void MarkChanged() { m_changed = 1; }

    void StepBack();
    void StepForward();
    // Wheel steps (120 per notch, truncated toward zero) while wheel scrolling is on; never
    // consumes the event.
    bool OnWheel(const SInputEvent& event);
    // Notifications of the arrow buttons (code 1) and the thumb (32 drag move, 33 drag end).
    void OnChildEvent(int32_t code, ICtlInput* child, uint32_t value);

    // Parts from the layout node (none: a part without pictures when it is missing).
    virtual bool CreateULButton(const pugi::xml_node* node) { return false; }
    virtual bool CreateDRButton(const pugi::xml_node* node) { return false; }
    virtual bool CreateHandle(const pugi::xml_node* node) { return false; }
    // The position at a thumb place in bar coordinates.
    virtual int32_t PosFromPoint(int32_t x, int32_t y) = 0;
    virtual void OnThumbDrag(int32_t x, int32_t y) = 0;

    // (bar, new position) whenever the bar moves its position itself.
    CDelegateList m_scrollHandlers;

    CCtlButton* m_upButton = nullptr;   // child, owned through the tree; auto-repeat
    CCtlButton* m_downButton = nullptr; // child
    CCtlDragStatic* m_thumb = nullptr;  // child
    uint8_t m_changed = 0;
    int32_t m_maximum = 0;
    int32_t m_minimum = 0;
    int32_t m_position = 0;
    int32_t m_pageSize = 1;
    int32_t m_step = 1;
    uint8_t m_wheelEnabled = 0;
    int32_t m_trackStartX = 0, m_trackStartY = 0;
    int32_t m_trackEndX = 0, m_trackEndY = 0;

protected:
    int32_t Clamp(int32_t v) const { return v < m_minimum ? m_minimum : (v > m_maximum ? m_maximum : v); }
    void RaiseScroll() { m_scrollHandlers.Raise(reinterpret_cast<uintptr_t>(this), static_cast<uintptr_t>(static_cast<intptr_t>(m_position))); }
    // Binds the parts' click handlers to OnChildEvent and attaches the bar.
    bool ConnectParts(const char* picName, CCtlBase* parent);
    // Runs the node's ButtonUL/ButtonDR/Handle children, then the three slots without node.
    bool CreateParts(const pugi::xml_node* node);
    // The page click of the vertical and horizontal bars.
    bool OnPageInput(const SInputEvent& event, bool vertical);
    // The per-frame thumb placement after a change (the slider snaps first).
    void PlaceThumb(bool vertical);
    // The thumb drag along one axis.
    void DragThumb(int32_t x, int32_t y, bool vertical);
    int32_t TrackPos(int32_t along, bool vertical, bool rounded) const;
};

} // namespace Ctl2D
