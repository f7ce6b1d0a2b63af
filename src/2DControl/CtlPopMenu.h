#pragma once
// A pop-up menu window (kind 11): a left press outside it or a click of one of its buttons
// closes it, unless it was asked to stay open for the next click.
#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlPopMenu : public CCtlStatic {
public:
    CCtlPopMenu() = default;
    ~CCtlPopMenu() override = default;

    int32_t GetKind() const override { return kCtlPopMenu; }
    bool OnInput(const SInputEvent& event) override;

    // The next button click inside the menu leaves it open.
    void KeepOpen() { m_keepOpen = 1; }
    // Bound to the click list of every button and check box of the menu.
    void OnItemClick(int32_t code, ICtlInput* sender, int32_t value);

    uint8_t m_hooked = 0;
    uint8_t m_keepOpen = 0;

private:
    void Close();
};

} // namespace Ctl2D
