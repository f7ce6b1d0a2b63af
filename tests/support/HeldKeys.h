#pragma once
// An input manager whose held keys (DirectInput key codes) and mouse position the test chooses;
// it occupies the process-wide input slot for its lifetime.
#include <cstdint>
#include <set>

#include "system/input/InputMgr.h"

namespace testsupport {

class CHeldKeys : public IInputMgr {
public:
    void Initialize() override {}
    void Shutdown() override {}
    void RequestReacquire() override {}
    void Poll() override {}
    void PostEvent(const SInputEvent&) override {}
    void DispatchEvents() override {}
    void GetMousePos(int& x, int& y) const override
    {
        x = mouseX;
        y = mouseY;
    }
    uint8_t IsKeyPressed(uint32_t key) const override { return IsKeyDown(key); }
    uint8_t IsKeyDown(uint32_t key) const override { return held.count(key) ? 0x80 : 0; }
    bool HasDanceRug() const override { return false; }
    void InitDanceRug() override {}
    void ClearFrameEvents() override {}
    std::set<uint32_t> held;
    int mouseX = 0, mouseY = 0;
};

} // namespace testsupport
