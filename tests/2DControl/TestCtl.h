#pragma once
// A concrete control for tests, with the common OnInput shape: hit test, hover, capture on a
// left press inside, click on the release, and a log of what it saw.
#include <string>

#include "2DControl/CtlBase.h"
#include "system/input/InputEvent.h"

namespace testctl {

class CTestCtl : public Ctl2D::CCtlBase {
public:
    explicit CTestCtl(std::string name, std::string* log = nullptr, int x = 0, int y = 0, int w = 0, int h = 0)
        : m_log(log) {
        m_name = std::move(name);
        m_x = static_cast<float>(x);
        m_y = static_cast<float>(y);
        m_localRect = {0, 0, w, h};
    }

    bool OnInput(const SInputEvent& e) override {
        if (m_log)
            *m_log += m_name + ";";
        if (e.nType < INPUT_LBUTTON_DOWN || e.nType > INPUT_WHEEL)
            return false;
        const float x = static_cast<float>(static_cast<int16_t>(e.nData & 0xFFFF));
        const float y = static_cast<float>(static_cast<int16_t>(e.nData >> 16));
        const bool inside = HitTest({x, y});
        if (!TakeHover() || (!Ctl2D::IsCaptured() && !inside)) {
            m_hover = 0;
            return false;
        }
        m_hover = 1;
        if (e.nType == INPUT_LBUTTON_DOWN && inside) {
            Ctl2D::SetCaptured(true);
            m_pressed = true;
        } else if (e.nType == INPUT_LBUTTON_UP) {
            Ctl2D::SetCaptured(false);
            if (m_pressed && inside)
                Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(this)), 0);
            m_pressed = false;
        }
        return true;
    }
    void UpdateInput() override { ++updates; }
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, Ctl2D::ICtlInput*, int32_t) override {}
    void OnHoverNotify(Ctl2D::ICtlInput*, int32_t) override {}

    int updates = 0;

private:
    std::string* m_log;
    bool m_pressed = false;
};

} // namespace testctl

namespace testctl {
// AddChild with the child's own type kept.
inline CTestCtl* Add(Ctl2D::CCtlBase* parent, CTestCtl* child) {
    parent->AddChild(child);
    return child;
}
} // namespace testctl

namespace testctl {
// A mouse event of the given type at a screen point.
inline SInputEvent Mouse(uint32_t type, int x, int y) {
    SInputEvent e;
    e.nType = type;
    e.nData = SInputEvent::PackPos(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    return e;
}

// Clears the input target and the capture flag before and after a test.
struct SCaptureReset {
    SCaptureReset() { Reset(); }
    ~SCaptureReset() { Reset(); }
    static void Reset() {
        Ctl2D::SetCaptured(false);
        Ctl2D::SetFocusCtl(nullptr);
    }
};
} // namespace testctl
