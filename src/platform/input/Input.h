#pragma once
// Our input layer in place of DirectInput 8: keyboard, mouse and the first attached game
// controller (a dance mat), with buffered device data carrying DirectInput scan codes and
// object offsets, stamped in milliseconds.
//
// SDL delivers its events on the main thread; the event pump hands every input event to
// FeedEvent(), which appends it to the acquired device's buffer (at most 32 entries) and signals
// the device's notification event, so that a reading thread wakes exactly as it would for the
// Windows device.
//
// Stamps are on the input clock (NowMs). A key on X11 is stamped with the X server's time of its
// own X event, and a dance-mat button with the kernel's time of its change on the event device
// (EvdevTime.h), both mapped onto the input clock (EventTimeMap.h), so they keep the moment they
// were pressed however late the frame loop pumps them; every other event, and those where no
// device time exists (other video drivers, the tests' dummy driver, joysticks SDL does not read
// through an event device), get the moment SDL queued them (the pump time). Keyboard and
// dance-mat stamps never run backwards.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/input/EventTimeMap.h"
#include "platform/input/EvdevTime.h"
#include "platform/input/XServerTime.h"

union SDL_Event;

namespace plat {
class EventGroup;
}
namespace plat::clock {
class ITimeSource;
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

// The millisecond clock of input stamps: the steady clock the local clock also ticks on.
uint32_t NowMs();

// The input-clock stamp of an SDL event queued at `sdlTimestamp` (SDL's tick counter, read as
// `sdlNow` at the moment the input clock read `now`).
uint32_t PumpStamp(uint32_t sdlTimestamp, uint32_t sdlNow, uint32_t now);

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
    // Joystick only: the kernel's stamps of its button changes (null when its event device
    // cannot be read; its buttons then get the pump time). Tests set a reader fed by a pipe.
    void SetKernelTimes(std::unique_ptr<EvdevTimeReader> reader);
    EvdevTimeReader* KernelTimes() const { return m_kernelTimes.get(); }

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
    std::unique_ptr<EvdevTimeReader> m_kernelTimes;
};

// The input object: makes devices and receives the SDL events. One instance is the current
// target of FeedEvent (the last constructed; cleared on destruction).
class Manager {
public:
    // The input clock and SDL's tick counter (null: the steady clock and SDL_GetTicks).
    explicit Manager(const plat::clock::ITimeSource* time = nullptr, uint32_t (*sdlTicks)() = nullptr);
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

    // Keys stamped with the X server's event times (default); off, they get the pump time.
    void SetServerTimes(bool on) { m_serverTimes = on; }
    // The mapping of the X server's times (tests and the log read it).
    EventTimeMap& ServerTimes() { return m_xTimes; }
    bool IsReadingServerTimes() const { return m_xReader.IsRunning(); }

    // Direct injection for tests and replays, with an explicit stamp.
    void InjectKey(uint8_t scanCode, bool down, uint32_t stamp);
    void InjectJoystickButton(int button, bool down, uint32_t stamp);
    void InjectMouseMove(int x, int y, int dx, int dy);
    void InjectMouseButton(int button, bool down);
    void InjectWheel(int notches);

private:
    friend class Device;
    void PushTo(DeviceKind kind, int joyInstance, uint32_t ofs, uint32_t data, uint32_t stamp);
    void OnWindowSystemEvent(const SDL_Event& e);
    uint32_t KeyStamp(const SDL_Event& e, const XEventTime& serverKey);
    uint32_t PadStamp(const SDL_Event& e);
    uint32_t Now() const;
    uint32_t SdlTicks() const;
    // Keeps a device's stamps in order: a stamp before the previous one becomes that one.
    static uint32_t InOrder(uint32_t stamp, uint32_t& last, bool& has);

    mutable std::mutex m_lock;
    std::vector<std::weak_ptr<Device>> m_devices;
    bool m_focus = true;
    int m_cursorX = 0, m_cursorY = 0;
    uint32_t m_sequence = 0;
    bool m_joystickInit = false;

    // Main thread only (Feed).
    const plat::clock::ITimeSource& m_time;
    uint32_t (*m_sdlTicks)() = nullptr;
    bool m_serverTimes = true;
    bool m_readerTried = false;
    int m_syswmBefore = 0;
    XEventTime m_serverKey; // the X key event just seen, for the key event SDL makes of it
    uint32_t m_lastKeyStamp = 0, m_lastPadStamp = 0;
    bool m_hasKeyStamp = false, m_hasPadStamp = false;
    EventTimeMap m_xTimes;
    XTimeReader m_xReader{m_xTimes, m_time};
};

// Called by the event pump with every SDL event; input events go to the current manager.
void FeedEvent(const SDL_Event& e);

} // namespace plat::input
