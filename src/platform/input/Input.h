#pragma once
// Our input layer in place of DirectInput 8: keyboard, mouse and the first attached game
// controller (a dance mat), with buffered device data carrying DirectInput scan codes and
// object offsets, stamped in milliseconds.
//
// SDL delivers its events on the main thread; the event pump hands every input event to
// FeedEvent(), which appends it to the acquired device's buffer (at most 32 entries, stamped with
// the SDL event time, the same clock as NowMs()) and signals the device's notification event, so
// that a reading thread wakes exactly as it would for the Windows device.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

union SDL_Event;

namespace plat {
class EventGroup;
}

namespace plat::input {

enum class Result { Ok, BufferOverflow, InputLost, NotAcquired, NotForeground, InvalidParam };
enum class DeviceKind { Keyboard, Mouse, Joystick };

struct DeviceData {
    uint32_t ofs = 0;       // scan code, mouse object, or 48 + button for a joystick
    uint32_t data = 0;      // 0x80 pressed, 0 released (mouse axes: the delta)
    uint32_t timeStamp = 0; // ms, NowMs() clock
    uint32_t sequence = 0;
};

struct MouseState {
    int32_t x = 0, y = 0, z = 0; // deltas since the last read; z in wheel units of 120 per notch
    uint8_t buttons[4] = {};     // 0x80 while held: left, right, middle, fourth
    // Changes of each button since the last read (at most 255). A press and its release between
    // two reads leave `buttons` as it was and 2 here: a quick tap or a scripted click that would
    // otherwise vanish between two frames.
    uint8_t changes[4] = {};
};

constexpr uint32_t kMaxBufferSize = 32;
constexpr uint32_t kJoystickButtonOffset = 48;
constexpr int kWheelDelta = 120;

// The millisecond clock of input stamps (SDL's tick counter).
uint32_t NowMs();

// DirectInput scan code of an SDL scan code, 0 for keys that have none.
uint8_t DikFromSdl(int sdlScancode);

class Manager;

class Device {
public:
    DeviceKind Kind() const { return m_kind; }
    // Buffered entries kept between reads, 1..32.
    bool SetBufferSize(uint32_t entries);
    // The event group member signalled when new data arrives (null to stop).
    void SetNotify(EventGroup* group, int index);
    // Foreground devices cannot be acquired while the window has no focus.
    Result Acquire();
    void Unacquire();
    bool IsAcquired() const;
    // Takes up to `count` entries, oldest first; `count` becomes the number taken.
    Result GetDeviceData(DeviceData* out, uint32_t& count);
    // Mouse only: the accumulated deltas and buttons.
    Result GetMouseState(MouseState& state);
    int JoystickInstance() const { return m_joyInstance; }

private:
    friend class Manager;
    Device(Manager* owner, DeviceKind kind) : m_owner(owner), m_kind(kind) {}
    void PushLocked(uint32_t ofs, uint32_t data, uint32_t stamp);

    Manager* m_owner;
    DeviceKind m_kind;
    uint32_t m_bufferSize = 0;
    std::vector<DeviceData> m_buffer;
    bool m_overflow = false;
    bool m_acquired = false;
    bool m_lost = false;
    EventGroup* m_notify = nullptr;
    int m_notifyIndex = -1;
    MouseState m_mouse;
    int m_joyInstance = -1;
    void* m_joystick = nullptr;
};

// The input object: makes devices and receives the SDL events. One instance is the current
// target of FeedEvent (the last constructed; cleared on destruction).
class Manager {
public:
    Manager();
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    static Manager* Current();

    std::shared_ptr<Device> CreateDevice(DeviceKind kind, int joystickIndex = -1);
    // Index of the first attached game controller or joystick, -1 when none.
    int FirstGameController() const;

    void Feed(const SDL_Event& e);
    void SetFocus(bool focused);
    bool HasFocus() const;
    // Last cursor position reported by the window's motion events (window coordinates).
    void GetCursorPos(int& x, int& y) const;

    // Direct injection for tests and replays, with an explicit stamp.
    void InjectKey(uint8_t scanCode, bool down, uint32_t stamp);
    void InjectJoystickButton(int button, bool down, uint32_t stamp);
    void InjectMouseMove(int x, int y, int dx, int dy);
    void InjectMouseButton(int button, bool down);
    void InjectWheel(int notches);

private:
    friend class Device;
    void PushTo(DeviceKind kind, int joyInstance, uint32_t ofs, uint32_t data, uint32_t stamp);

    mutable std::mutex m_lock;
    std::vector<std::weak_ptr<Device>> m_devices;
    bool m_focus = true;
    int m_cursorX = 0, m_cursorY = 0;
    uint32_t m_sequence = 0;
    bool m_joystickInit = false;
};

// Called by the event pump with every SDL event; input events go to the current manager.
void FeedEvent(const SDL_Event& e);

} // namespace plat::input
