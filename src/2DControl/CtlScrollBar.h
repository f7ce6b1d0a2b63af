#pragma once
// The common base of the scroll bars, as far as the windows that forward the mouse wheel to
// them need it: its kind and its wheel switch.
#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlScrollBar : public CCtlStatic {
public:
    CCtlScrollBar() = default;
    ~CCtlScrollBar() override = default;

    int32_t GetKind() const override { return kCtlScrollBar; }
    // Whether wheel events move the bar.
    void EnableWheel(bool on) { m_wheelEnabled = on ? 1 : 0; }
    bool IsWheelEnabled() const { return m_wheelEnabled != 0; }

    uint8_t m_wheelEnabled = 0;
};

} // namespace Ctl2D
