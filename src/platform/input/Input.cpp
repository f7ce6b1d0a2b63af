/*
 * Turns SDL events into stamped device data and accumulated mouse state. FeedEvent passes each
 * event to the current Manager, whose Feed chooses a stamp and pushes an entry to the acquired
 * devices of the matching kind; readers collect it through GetDeviceData or GetMouseState. Devices
 * lock their manager's m_lock through a plain pointer, so the manager must outlive any use of
 * them. The manager itself holds devices weakly, and the caller's shared pointer keeps them alive.
 */
#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/EventGroup.h"
#include "platform/clock/TimeSource.h"
#include "platform/input/Input.h"

namespace plat::input {

namespace {
std::atomic<Manager*> g_current{nullptr};
}

// ---- Device ------------------------------------------------------------------------------------

bool Device::SetBufferSize(uint32_t entries)
{
    if (entries == 0 || entries > kMaxBufferSize)
        return false;
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    m_bufferSize = entries;
    // Shrinking keeps the oldest entries and cuts the newest, without setting the overflow flag.
    if (m_buffer.size() > entries)
        m_buffer.resize(entries);
    return true;
}

void Device::SetNotify(EventGroup* group, int index)
{
    // Group and index change together under the lock, so PushLocked never signals a new group with
    // an old index. The group is not owned: it must stay alive until this is called again with
    // another or null.
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    m_notify = group;
    m_notifyIndex = index;
}

Result Device::Acquire()
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    if (!m_owner->m_focus)
        return Result::NotForeground;
    // Acquiring a device that is already acquired succeeds and leaves its pending data alone; only
    // a fresh acquisition starts from an empty buffer and zeroed mouse state.
    if (!m_acquired) {
        m_acquired = true;
        m_lost = false;
        m_buffer.clear();
        m_overflow = false;
        m_mouse = MouseState{};
    }
    return Result::Ok;
}

void Device::Unacquire()
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    m_acquired = false;
    // After a voluntary release, reads answer NotAcquired; InputLost is kept for devices taken
    // away by a focus loss.
    m_lost = false;
}

bool Device::IsAcquired() const
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    return m_acquired;
}

Result Device::GetDeviceData(DeviceData* out, uint32_t& count)
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    if (!m_acquired) {
        count = 0;
        return m_lost ? Result::InputLost : Result::NotAcquired;
    }
    if (!out) {
        count = 0;
        return Result::InvalidParam;
    }
    // Asking for 10 with 3 buffered takes 3; what does not fit in the caller's count stays for the
    // next call.
    uint32_t n = std::min<uint32_t>(count, uint32_t(m_buffer.size()));
    std::copy_n(m_buffer.begin(), n, out);
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + n);
    count = n;
    // An overflow is reported once, by the first read after it, and that read still delivers its
    // entries: BufferOverflow does not mean that `out` is empty.
    bool overflow = m_overflow;
    m_overflow = false;
    return overflow ? Result::BufferOverflow : Result::Ok;
}

Result Device::GetMouseState(MouseState& state)
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    if (m_kind != DeviceKind::Mouse)
        return Result::InvalidParam;
    if (!m_acquired)
        return m_lost ? Result::InputLost : Result::NotAcquired;
    state = m_mouse;
    // Only movement and change counts start again from zero; `buttons` holds the current state and
    // must survive the read.
    m_mouse.x = m_mouse.y = m_mouse.z = 0;
    std::fill(std::begin(m_mouse.changes), std::end(m_mouse.changes), uint8_t(0));
    return Result::Ok;
}

void Device::SetKernelTimes(std::unique_ptr<EvdevTimeReader> reader)
{
    std::lock_guard<std::mutex> g(m_owner->m_lock);
    m_kernelTimes = std::move(reader);
}

// The caller must hold the manager's m_lock. A buffer size of 0, the initial value, means that
// nothing is buffered, so SetBufferSize has to be called before entries can arrive.
void Device::PushLocked(uint32_t ofs, uint32_t data, uint32_t stamp)
{
    if (!m_acquired || m_bufferSize == 0)
        return;
    if (m_buffer.size() >= m_bufferSize) {
        m_overflow = true; // newest data is dropped, as the reader is told
        return;
    }
    // The sequence counter belongs to the manager, so numbers rise across all its devices and can
    // order a key against a button with an equal stamp. A dropped entry uses up no number.
    m_buffer.push_back(DeviceData{ofs, data, stamp, ++m_owner->m_sequence});
    if (m_notify)
        m_notify->Signal(m_notifyIndex);
}

// ---- Manager -----------------------------------------------------------------------------------

Manager::Manager(const plat::clock::ITimeSource* time, uint32_t (*sdlTicks)())
    : m_time(time ? *time : plat::clock::GetSteadyTimeSource()), m_sdlTicks(sdlTicks)
{
    g_current.store(this);
    // The X event behind each key comes to the pump as a window-system event (X11 only).
    m_syswmBefore = SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

Manager::~Manager()
{
    // The exchange overwrites its expected value on failure, hence the local copy. It clears
    // g_current only if this manager is still the current one, so a manager made later keeps
    // receiving events.
    Manager* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, m_syswmBefore);
    m_xReader.Stop();
    std::lock_guard<std::mutex> g(m_lock);
    // Open joysticks are closed before the subsystem quits, and it is quit only if
    // FirstGameController started it for this manager.
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_joystick) {
            SDL_JoystickClose(static_cast<SDL_Joystick*>(d->m_joystick));
            d->m_joystick = nullptr;
        }
    if (m_joystickInit)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

Manager* Manager::Current() { return g_current.load(); }

std::shared_ptr<Device> Manager::CreateDevice(DeviceKind kind, int joystickIndex)
{
    // The constructor is private and open to Manager as a friend, which std::make_shared could not
    // use.
    std::shared_ptr<Device> d(new Device(this, kind));
    if (kind == DeviceKind::Joystick) {
        // FirstGameController must come before SDL_NumJoysticks, because it starts the joystick
        // subsystem on first use.
        if (joystickIndex < 0 || FirstGameController() < 0 || joystickIndex >= SDL_NumJoysticks())
            return nullptr;
        SDL_Joystick* js = SDL_JoystickOpen(joystickIndex);
        if (!js)
            return nullptr;
        d->m_joystick = js;
        d->m_joyInstance = SDL_JoystickInstanceID(js);
        auto reader = std::make_unique<EvdevTimeReader>(m_time);
        // A failed start is no error: the reader is dropped and PadStamp falls back to the pump
        // time. A null path from SDL ends up here too, as Start refuses it.
        if (reader->Start(SDL_JoystickPath(js), SDL_JoystickNumButtons(js)))
            d->m_kernelTimes = std::move(reader);
    }
    std::lock_guard<std::mutex> g(m_lock);
    // Dead entries are removed on each creation, so the list does not grow as devices come and go.
    m_devices.erase(std::remove_if(m_devices.begin(), m_devices.end(), [](auto& w) { return w.expired(); }), m_devices.end());
    m_devices.push_back(d);
    return d;
}

int Manager::FirstGameController() const
{
    if (!m_joystickInit) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
            return -1;
        const_cast<Manager*>(this)->m_joystickInit = true;
    }
    SDL_JoystickUpdate();
    return SDL_NumJoysticks() > 0 ? 0 : -1;
}

// The caller must hold m_lock. Every matching device gets its own entry; `joyInstance` is compared
// for joysticks only, so the keyboard passes -1.
void Manager::PushTo(DeviceKind kind, int joyInstance, uint32_t ofs, uint32_t data, uint32_t stamp)
{
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_kind == kind && (kind != DeviceKind::Joystick || d->m_joyInstance == joyInstance))
            d->PushLocked(ofs, data, stamp);
}

uint32_t Manager::Now() const { return m_time.NowMs(); }

uint32_t Manager::SdlTicks() const { return m_sdlTicks ? m_sdlTicks() : SDL_GetTicks(); }

uint32_t Manager::InOrder(uint32_t stamp, uint32_t& last, bool& has)
{
    // The signed difference survives the 32-bit wrap: after 1000, a stamp of 990 becomes 1000, but
    // after 0xFFFFFFF0 a stamp of 5 counts as 21 ms later and stays.
    if (has && static_cast<int32_t>(stamp - last) < 0)
        stamp = last;
    last = stamp;
    has = true;
    return stamp;
}

void Manager::OnWindowSystemEvent(const SDL_Event& e)
{
    XEventTime t;
    if (!m_serverTimes || !XEventTimeOf(e, t))
        return;
    // The display is known only once an event has carried it, so the reader starts here. It is
    // tried once; a failure is not retried with each event.
    if (!m_readerTried) {
        m_readerTried = true;
        m_xReader.Start(t.display);
    }
    // Without the prompt reader the pump's own readings are the only samples: late by up to a
    // frame, but still bounds of the offset.
    if (!m_xReader.IsRunning())
        m_xTimes.Observe(t.time, Now());
    // Events other than keys may still give an offset sample above, but only a key's time is kept
    // for the next Feed call.
    if (t.kind != XEventTime::NotKey)
        m_serverKey = t;
}

uint32_t Manager::KeyStamp(const SDL_Event& e, const XEventTime& serverKey)
{
    // SDL turns window-system events off whenever its event loop starts: a start after this
    // manager was made costs the server time of this one key only.
    if (m_serverTimes && SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY) != SDL_ENABLE)
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    const uint32_t now = Now();
    const XEventTime::Kind kind = e.type == SDL_KEYDOWN ? XEventTime::KeyDown : XEventTime::KeyUp;
    // The kinds must agree, so that a release cannot take the time of a press. Otherwise SDL's own
    // timestamp is used.
    if (m_serverTimes && serverKey.kind == kind)
        return m_xTimes.Map(serverKey.time, now);
    return PumpStamp(e.key.timestamp, SdlTicks(), now);
}

uint32_t Manager::PadStamp(const SDL_Event& e)
{
    // Keeps the device, and with it the reader it owns, alive after m_lock is released below.
    std::shared_ptr<Device> pad;
    EvdevTimeReader* kernel = nullptr;
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (auto& w : m_devices)
            if (auto d = w.lock(); d && d->m_kind == DeviceKind::Joystick && d->m_joyInstance == e.jbutton.which) {
                pad = d;
                kernel = d->m_kernelTimes.get();
            }
    }
    const uint32_t now = Now();
    uint32_t time = 0;
    // Take is asked for this button and direction, so the kernel's change is paired with SDL's
    // event. If the reader has none, the button gets the pump time.
    if (kernel && kernel->Take(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN, time))
        return kernel->Times().Map(time, now);
    return PumpStamp(e.jbutton.timestamp, SdlTicks(), now);
}

void Manager::Feed(const SDL_Event& e)
{
    // SDL sends the window-system event of an X key event just before the key event it makes of
    // it; the time is good for that next event only (a key SDL makes otherwise has none).
    const XEventTime serverKey = m_serverKey;
    // Cleared before the switch, so any event in between voids the time, while OnWindowSystemEvent
    // can still set a new one during this call.
    m_serverKey = XEventTime{};
    switch (e.type) {
    case SDL_SYSWMEVENT:
        OnWindowSystemEvent(e);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat)
            return; // the device reports transitions only
        uint8_t dik = DikFromSdl(e.key.keysym.scancode);
        if (dik == 0)
            return;
        const uint32_t stamp = InOrder(KeyStamp(e, serverKey), m_lastKeyStamp, m_hasKeyStamp);
        std::lock_guard<std::mutex> g(m_lock);
        PushTo(DeviceKind::Keyboard, -1, dik, e.type == SDL_KEYDOWN ? 0x80 : 0, stamp);
        return;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        // The stamp is worked out before locking: PadStamp takes m_lock itself, and std::mutex
        // would not allow a second lock by the same thread.
        const uint32_t stamp = InOrder(PadStamp(e), m_lastPadStamp, m_hasPadStamp);
        std::lock_guard<std::mutex> g(m_lock);
        PushTo(DeviceKind::Joystick, e.jbutton.which, kJoystickButtonOffset + e.jbutton.button,
               e.type == SDL_JOYBUTTONDOWN ? 0x80 : 0, stamp);
        return;
    }
    case SDL_MOUSEMOTION:
        InjectMouseMove(e.motion.x, e.motion.y, e.motion.xrel, e.motion.yrel);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Buttons other than left, right and middle share index 3, which keeps the index inside
        // the four-element arrays.
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
        InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        return;
    }
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so negating it gives the same direction for
        // both settings.
        InjectWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            SetFocus(true);
        return;
    default:
        return;
    }
}

void Manager::SetFocus(bool focused)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_focus = focused;
    // Gaining focus only makes Acquire possible again; the devices stay unacquired until their
    // users call it.
    if (!focused)
        for (auto& w : m_devices)
            if (auto d = w.lock(); d && d->m_acquired) {
                // Foreground devices lose the device on deactivation; reads fail until acquired.
                d->m_acquired = false;
                d->m_lost = true;
                d->m_buffer.clear();
                d->m_mouse = MouseState{};
            }
}

bool Manager::HasFocus() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_focus;
}

void Manager::GetCursorPos(int& x, int& y) const
{
    std::lock_guard<std::mutex> g(m_lock);
    x = m_cursorX;
    y = m_cursorY;
}

// The stamp goes in as given, without InOrder, so the caller is responsible for keeping injected
// stamps in order.
void Manager::InjectKey(uint8_t scanCode, bool down, uint32_t stamp)
{
    std::lock_guard<std::mutex> g(m_lock);
    PushTo(DeviceKind::Keyboard, -1, scanCode, down ? 0x80 : 0, stamp);
}

void Manager::InjectJoystickButton(int button, bool down, uint32_t stamp)
{
    if (button < 0 || button > 127)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    // Unlike Feed, this reaches every joystick device whatever its instance. Button 3 arrives as
    // offset 51.
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_kind == DeviceKind::Joystick)
            d->PushLocked(kJoystickButtonOffset + uint32_t(button), down ? 0x80 : 0, stamp);
}

void Manager::InjectMouseMove(int x, int y, int dx, int dy)
{
    std::lock_guard<std::mutex> g(m_lock);
    // The cursor position follows even when no mouse device is acquired; the deltas below are
    // added for acquired ones only.
    m_cursorX = x;
    m_cursorY = y;
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_kind == DeviceKind::Mouse && d->m_acquired) {
            d->m_mouse.x += dx;
            d->m_mouse.y += dy;
        }
}

void Manager::InjectMouseButton(int button, bool down)
{
    if (button < 0 || button > 3)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_kind == DeviceKind::Mouse && d->m_acquired) {
            const uint8_t value = down ? 0x80 : 0;
            // Compared before the new value is stored, so a repeated press counts nothing while a
            // press and release count 2. Stopping at 255 keeps the 8-bit count from wrapping to 0,
            // which would read as no change.
            if (d->m_mouse.buttons[button] != value && d->m_mouse.changes[button] < 255)
                ++d->m_mouse.changes[button];
            d->m_mouse.buttons[button] = value;
        }
}

// Notches add up until the next GetMouseState: two notches of -1 leave z at -240.
void Manager::InjectWheel(int notches)
{
    std::lock_guard<std::mutex> g(m_lock);
    for (auto& w : m_devices)
        if (auto d = w.lock(); d && d->m_kind == DeviceKind::Mouse && d->m_acquired)
            d->m_mouse.z += notches * kWheelDelta;
}

void FeedEvent(const SDL_Event& e)
{
    // Without a current manager the event is simply dropped.
    if (Manager* m = Manager::Current())
        m->Feed(e);
}

} // namespace plat::input
