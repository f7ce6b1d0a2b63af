#pragma once
// Reads the keyboard, the mouse and a USB dance mat and turns them into one ordered list of
// input events per frame. Keyboard and mat presses are read by an input thread as soon as the
// device signals them and carry their millisecond stamps to the note game; the mouse is polled by
// the main thread once per frame. Each frame the main thread drains the thread's queue, keeps the
// key tables, derives the mouse events, and hands every event to the key map and the UI.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "system/input/InputEvent.h"
#include "system/input/InputMgr.h"

namespace plat {
class EventGroup;
}
namespace plat::input {
class Device;
class Manager;
} // namespace plat::input
class CKeyMap;

class CInputMgrDInput : public IInputMgr {
public:
    struct SRawEntry {
        uint32_t nValue; // object offset or mat key code, device data << 16
        uint32_t nTime;
    };

    CInputMgrDInput();
    ~CInputMgrDInput() override;

    void Initialize() override;
    void Shutdown() override;
    void RequestReacquire() override { m_bReacquire = 1; }
    void Poll() override;
    void PostEvent(const SInputEvent& event) override { m_vFrameEvents.push_back(event); }
    void DispatchEvents() override;
    void GetMousePos(int& x, int& y) const override;
    uint8_t IsKeyPressed(uint32_t scanCode) const override { return scanCode < 256 ? m_aPressed[scanCode] : 0; }
    uint8_t IsKeyDown(uint32_t scanCode) const override { return scanCode < 256 ? m_aHeld[scanCode] : 0; }
    uint8_t IsMouseButtonDown(int button) const override { return button >= 0 && button < 3 ? m_aButtonDown[button] : 0; }
    bool HasDanceRug() const override { return m_pDanceRug != nullptr; }
    void InitDanceRug() override;
    void ClearFrameEvents() override { m_vFrameEvents.clear(); }

    // Dance-mat key code of a mat button under a room key style.
    static uint32_t DanceRugCode(uint8_t keyStyle, uint32_t buttonIndex);

    // Links to the rest of the client (each may stay null: the step is then skipped).
    void SetInputSink(IInputSink* sink) { m_pSink = sink; }
    IInputSink* GetInputSink() const { return m_pSink; }
    void SetRoomState(const IRoomInputState* room) { m_pRoom.store(room); }
    const IRoomInputState* GetRoomState() const { return m_pRoom.load(); }
    void SetScreenSize(int width, int height);

    const std::vector<SInputEvent>& GetFrameEvents() const { return m_vFrameEvents; }
    uint32_t GetModifiers() const { return m_nModifiers; }
    CKeyMap* GetKeyMap() const { return m_pKeyMap.get(); }
    plat::input::Manager* GetInputObject() const { return m_pInput.get(); }
    bool HasMouse() const { return m_pMouse != nullptr; }
    bool IsReacquirePending() const { return m_bReacquire != 0; }
    // Entries the input thread has queued and the next poll will drain.
    size_t GetQueuedCount() const;

private:
    void InitKeyboard();
    void InitMouse();
    void StartInputThread();
    void StopInputThread();
    bool Reacquire();
    void DrainKeyQueue();
    void PollMouse();
    // `changes`: how often each button changed since the last poll (a press and its release in
    // one frame leave the button as it was, with 2 changes).
    void UpdateMouseButtons(const uint8_t buttons[3], const uint8_t changes[3], int dx, int dy);
    void PressMouseButton(uint32_t button, uint32_t now, uint32_t pos);
    void ReleaseMouseButton(uint32_t button, uint32_t pos);
    // The modifier flag of the held mouse button: left before right, none when neither is held.
    uint32_t HeldButtonFlag() const;
    void InputThreadProc();
    // Moves what the device (keyboard or dance mat) holds into the raw queue.
    void ReadDevice(int which);
    uint32_t LocalTime() const;

    std::unique_ptr<plat::input::Manager> m_pInput;
    std::shared_ptr<plat::input::Device> m_pKeyboard;
    std::shared_ptr<plat::input::Device> m_pMouse;
    std::shared_ptr<plat::input::Device> m_pDanceRug;
    std::thread m_thread;
    std::unique_ptr<plat::EventGroup> m_pEvents; // quit (manual), keyboard, dance mat
    uint8_t m_bReacquire = 0;
    uint32_t m_nDoubleClick = 500;
    int32_t m_nMouseX = 0;
    int32_t m_nMouseY = 0;
    int32_t m_nRawX = 0;
    int32_t m_nRawY = 0;
    uint8_t m_aButtonDown[3] = {};
    uint8_t m_aArmed[3] = {};
    uint32_t m_aLastPress[3] = {};
    uint8_t m_aPressed[256] = {};
    uint8_t m_aHeld[256] = {};
    uint32_t m_nModifiers = 0;
    std::vector<SInputEvent> m_vFrameEvents;
    std::vector<SRawEntry> m_vRawQueue;
    std::vector<SRawEntry> m_vDrain;
    std::unique_ptr<CKeyMap> m_pKeyMap;
    IInputSink* m_pSink = nullptr;
    std::atomic<const IRoomInputState*> m_pRoom{nullptr};
    int m_nScreenWidth = 800;
    int m_nScreenHeight = 600;
    int m_nPumpListener = -1;
};
