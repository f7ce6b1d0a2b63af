#pragma once
// An input manager whose keys, mouse place and left button the test sets: `pressed` answers the
// key test of this frame, `held` the held-key test (FreeCamera, viewer arrows), `leftHeld` the
// left button. Like every input manager it becomes the process-wide one while it lives.
#include <cstdint>
#include <set>

#include "system/input/InputMgr.h"

namespace testsupport {

class CScriptedInputMgr : public IInputMgr {
public:
    void Initialize() override {}
    void Shutdown() override {}
    void RequestReacquire() override {}
    void Poll() override {}
    void PostEvent(const SInputEvent&) override {}
    void DispatchEvents() override {}
    void GetMousePos(int& ox, int& oy) const override
    {
        ox = x;
        oy = y;
    }
    uint8_t IsKeyPressed(uint32_t key) const override { return pressed.count(key) ? 1 : 0; }
    uint8_t IsKeyDown(uint32_t key) const override { return held.count(key) ? 0x80 : 0; }
    uint8_t IsMouseButtonDown(int button) const override { return button == 0 && leftHeld ? 1 : 0; }
    bool HasDanceRug() const override { return false; }
    void InitDanceRug() override {}
    void ClearFrameEvents() override {}

    std::set<uint32_t> pressed;
    std::set<uint32_t> held;
    bool leftHeld = false;
    int x = 0, y = 0;
};

} // namespace testsupport
