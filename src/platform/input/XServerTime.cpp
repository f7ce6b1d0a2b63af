/*
 * Gets X server timestamps in two ways. One unwraps the X event inside an SDL window-system event
 * and copies out its time. The other runs a thread on a private X connection and passes each raw
 * input event's server time, with the local arrival time, to the shared map. Start sets up the
 * connection before the thread begins, and Stop ends the thread before closing it. Builds whose
 * SDL lacks X11 get stubs that report failure.
 */
#include "platform/input/XServerTime.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#endif

#include "platform/clock/TimeSource.h"
#include "platform/input/EventTimeMap.h"

namespace plat::input {

#if defined(SDL_VIDEO_DRIVER_X11)

// SDL delivers SDL_SYSWMEVENT only once it is enabled with SDL_EventState; it is off by default.
// `out` may be partly written when this returns false, so its time counts only on true.
bool XEventTimeOf(const SDL_Event& e, XEventTime& out)
{
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    out.display = x.xany.display;
    out.kind = XEventTime::NotKey;
    switch (x.type) {
    case KeyPress:
    case KeyRelease:
        out.kind = x.type == KeyPress ? XEventTime::KeyDown : XEventTime::KeyUp;
        // Xlib's Time is an unsigned long, but the server counts milliseconds in 32 bits, so the
        // cast loses nothing and the value wraps after about 49.7 days.
        out.time = static_cast<uint32_t>(x.xkey.time);
        return true;
    case ButtonPress:
    case ButtonRelease:
        out.time = static_cast<uint32_t>(x.xbutton.time);
        return true;
    case MotionNotify:
        out.time = static_cast<uint32_t>(x.xmotion.time);
        return true;
    case EnterNotify:
    case LeaveNotify:
        out.time = static_cast<uint32_t>(x.xcrossing.time);
        return true;
    case PropertyNotify:
        out.time = static_cast<uint32_t>(x.xproperty.time);
        return true;
    default:
        return false;
    }
}

XTimeReader::~XTimeReader() { Stop(); }

bool XTimeReader::Start(void* display)
{
    if (IsRunning() || !display)
        return IsRunning();
    // A connection of our own: SDL's belongs to the main thread, and its events are read only
    // when the frame loop pumps.
    Display* own = XOpenDisplay(DisplayString(static_cast<Display*>(display)));
    if (!own)
        return false;
    int event = 0, error = 0, major = 2, minor = 1;
    if (!XQueryExtension(own, "XInputExtension", &m_opcode, &event, &error) || XIQueryVersion(own, &major, &minor) != Success ||
        major < 2) {
        XCloseDisplay(own);
        return false;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(own, DefaultRootWindow(own), &mask, 1);
    XFlush(own);
    // Run reads m_display and m_opcode, so both are set before the thread exists.
    m_display = own;
    if (!m_thread.Start([this] { Run(); })) {
        XCloseDisplay(own);
        m_display = nullptr;
        return false;
    }
    return true;
}

void XTimeReader::Stop()
{
    m_thread.Stop();
    if (m_display) {
        XCloseDisplay(static_cast<Display*>(m_display));
        m_display = nullptr;
    }
}

void XTimeReader::Run()
{
    Display* dpy = static_cast<Display*>(m_display);
    for (;;) {
        // XPending reads everything the socket holds; the arrival is taken after that read, so
        // it is never earlier than the moment any of these events reached the process.
        int pending = XPending(dpy);
        // The queue is checked before sleeping: events Xlib has already read leave the socket
        // empty, and poll() would not wake for them.
        if (pending == 0) {
            if (!m_thread.WaitReadable(ConnectionNumber(dpy)))
                return;
            continue;
        }
        const uint32_t arrival = m_time.NowMs();
        for (; pending > 0; --pending) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            XGenericEventCookie& cookie = ev.xcookie;
            // Other extensions share GenericEvent, hence the opcode test. XGetEventData comes last
            // because only its success leaves data to free.
            if (cookie.type != GenericEvent || cookie.extension != m_opcode || !XGetEventData(dpy, &cookie))
                continue;
            m_map.Observe(static_cast<uint32_t>(static_cast<const XIRawEvent*>(cookie.data)->time), arrival);
            XFreeEventData(dpy, &cookie);
        }
    }
}

#else // no X11 in this SDL: no server times

bool XEventTimeOf(const SDL_Event&, XEventTime&) { return false; }
XTimeReader::~XTimeReader() = default;
bool XTimeReader::Start(void*) { return false; }
void XTimeReader::Stop() {}
void XTimeReader::Run() {}

#endif

} // namespace plat::input
