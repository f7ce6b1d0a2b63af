#pragma once
// A static that reports mouse drags to its click handlers: left drags raise 32 per move and 33 at
// the release, right drags 34 and 35; both can run together and the capture lasts until both
// end. Scroll-bar thumbs and picture viewers are built on it.
#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlDragStatic : public CCtlStatic {
public:
    enum EDragCode : int32_t { kLeftDragMove = 32, kLeftDragEnd = 33, kRightDragMove = 34, kRightDragEnd = 35 };

    CCtlDragStatic() = default;
    ~CCtlDragStatic() override = default;

    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override {}

    uint8_t m_leftDragging = 0;
    uint8_t m_rightDragging = 0;
    SPointF m_leftPress{0, 0};  // control coordinates
    SPointF m_rightPress{0, 0};
};

} // namespace Ctl2D
