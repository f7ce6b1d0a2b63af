#pragma once
// The abstract input manager; its constructor makes the object the process-wide input manager.
#include <cstdint>

struct SInputEvent;

class IInputMgr {
public:
    IInputMgr();
    virtual ~IInputMgr();
    IInputMgr(const IInputMgr&) = delete;
    IInputMgr& operator=(const IInputMgr&) = delete;

    static IInputMgr* Get();

    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void RequestReacquire() = 0;
    virtual void Poll() = 0;
    virtual void PostEvent(const SInputEvent& event) = 0;
    virtual void DispatchEvents() = 0;
    virtual void GetMousePos(int& x, int& y) const = 0;
    virtual uint8_t IsKeyPressed(uint32_t scanCode) const = 0;
    virtual uint8_t IsKeyDown(uint32_t scanCode) const = 0;
    // Whether mouse button 0 (left), 1 (right) or 2 (middle) is held now; an input manager
    // without a mouse answers 0.
    virtual uint8_t IsMouseButtonDown(int button) const { return 0; }
    virtual bool HasDanceRug() const = 0;
    virtual void InitDanceRug() = 0;
    virtual void ClearFrameEvents() = 0;
};

// Where the input manager delivers events: the UI manager's input operation, and its press-flag
// setter that is cleared before every left-button release.
class IInputSink {
public:
    virtual ~IInputSink() = default;
    virtual void SetPressFlag(uint8_t flag) = 0;
    virtual void OnInput(SInputEvent* event) = 0;
};

// What the input side reads of the current room: the key style (read by the input thread
// without a lock) and the in-game flag.
class IRoomInputState {
public:
    virtual ~IRoomInputState() = default;
    virtual uint8_t GetKeyStyle() const = 0;
    virtual bool IsInGame() const = 0;
};
