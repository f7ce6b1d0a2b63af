#pragma once
// The X server's event times, for stamping keys at the moment they were pressed rather than when
// the frame loop pumps its events.
//
// - XEventTimeOf reads the time of the X event behind one of SDL's window-system events (SDL
//   sends one just before the key event it makes of the same X event).
// - XTimeReader keeps the server-to-input-clock offset fresh: its own connection to the same
//   display receives XInput 2 raw device events (keys and buttons, from every device) on a
//   thread that wakes as soon as they arrive, and feeds their (time, arrival) pairs to an
//   EventTimeMap. Only the times are read, never which key it was.
// X headers stay in the source: their macros (None, Status, Bool, ...) must not reach others.
#include <cstdint>

#include "platform/input/ReaderThread.h"

union SDL_Event;

namespace plat::clock {
class ITimeSource;
}

namespace plat::input {

class EventTimeMap;

struct XEventTime {
    enum Kind { NotKey, KeyDown, KeyUp };
    Kind kind = NotKey;
    uint32_t time = 0;
    void* display = nullptr; // the Xlib display of the event
};

// True when `e` is an X11 window-system event whose X event carries a server time.
bool XEventTimeOf(const SDL_Event& e, XEventTime& out);

class XTimeReader {
public:
    // Arrivals are read from `time`, the input clock.
    XTimeReader(EventTimeMap& map, const plat::clock::ITimeSource& time) : m_map(map), m_time(time) {}
    ~XTimeReader();
    XTimeReader(const XTimeReader&) = delete;
    XTimeReader& operator=(const XTimeReader&) = delete;

    // Opens a connection of its own to the display that `display` (an Xlib display) is connected
    // to and starts the thread. False when the server has no XInput 2 or nothing could be opened.
    bool Start(void* display);
    bool IsRunning() const { return m_thread.IsRunning(); }
    void Stop();

private:
    void Run();

    EventTimeMap& m_map;
    const plat::clock::ITimeSource& m_time;
    void* m_display = nullptr;
    int m_opcode = 0;
    ReaderThread m_thread;
};

} // namespace plat::input
