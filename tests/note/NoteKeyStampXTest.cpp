// Keys pressed through the X server reach the note engine through the client's whole input path
// (SDL's X11 window, the event pump, the input manager and its thread, the key map, the note
// track) while a frame loop holds its rate, and are judged at the moment the server stamped
// them. The reference is the server's own time of each key, put on our clock by an offset
// bracketed with round trips to the server, so no sleep or scheduling delay of a busy machine
// enters the measure.
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/EventPump.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/input/Input.h"
#include "support/render/PixelDisplay.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMap.h"

#include "NotePlayHarness.h"

// X headers last: their macros (Bool, None, Status, ...) would rewrite the ones above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace note_key_stamp_x_test {

using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {

// Every press is a hit; notes that pass unplayed get class 1 from the engine itself.
const char kAllHits[] = R"(
function IsAutoPlay() return false end
function ChoseJudgeResult(dist, flag, lane, marked, judged, show, mode) return 4, flag end
)";
constexpr int kHit = 4;
constexpr double kTicksPerMs = 150.0 * 48.0 / 60.0 / 1000.0; // 150 beats a minute
constexpr int kKeys = 8;

uint32_t Steady() { return plat::clock::GetSteadyTimeSource().NowMs(); }

// The test's own connection: sends keys through XTest and learns each key's server time from
// the raw event the server sends every client that asks.
class CServer {
public:
    Display* dpy = XOpenDisplay(nullptr);
    int xi = 0;
    Window probe = 0;
    Atom probeAtom = 0;

    ~CServer()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    bool Open()
    {
        int event = 0, error = 0, major = 2, minor = 1, xtest = 0;
        if (!dpy || !XQueryExtension(dpy, "XInputExtension", &xi, &event, &error) || XIQueryVersion(dpy, &major, &minor) != Success ||
            !XTestQueryExtension(dpy, &xtest, &event, &major, &minor))
            return false;
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
        XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
        probe = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(dpy, probe, PropertyChangeMask);
        probeAtom = XInternAtom(dpy, "QEL_TIME_PROBE", False);
        XSync(dpy, False);
        return true;
    }
    // Presses and releases `key`; the server time of the press, 0 when none came.
    uint32_t Tap(KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(dpy, key);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XFlush(dpy);
        const uint32_t until = Steady() + 2000;
        while (static_cast<int32_t>(until - Steady()) > 0) {
            if (!XPending(dpy)) {
                pollfd p{ConnectionNumber(dpy), POLLIN, 0};
                poll(&p, 1, 10);
                continue;
            }
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.xcookie.type == GenericEvent && ev.xcookie.extension == xi && XGetEventData(dpy, &ev.xcookie)) {
                const auto* raw = static_cast<const XIRawEvent*>(ev.xcookie.data);
                const uint32_t time = static_cast<uint32_t>(raw->time);
                const bool ours = raw->detail == code;
                XFreeEventData(dpy, &ev.xcookie);
                if (ours)
                    return time;
            }
        }
        return 0;
    }
    // The server's clock on ours (ms to add to a server time), from round trips whose sending
    // and answering moments bracket the server's time of a property change.
    bool ServerToSteady(double& offset)
    {
        int64_t lo = -(int64_t{1} << 40), hi = int64_t{1} << 40;
        for (int i = 0; i < 400 && !(hi - lo <= 1 && i >= 20); ++i) {
            const uint32_t t0 = Steady();
            XChangeProperty(dpy, probe, probeAtom, XA_STRING, 8, PropModeAppend, nullptr, 0);
            XEvent ev;
            XWindowEvent(dpy, probe, PropertyChangeMask, &ev);
            const uint32_t t1 = Steady();
            const uint32_t s = static_cast<uint32_t>(ev.xproperty.time);
            lo = std::max<int64_t>(lo, static_cast<int32_t>(t0 - s));
            hi = std::min<int64_t>(hi, static_cast<int32_t>(t1 - s));
        }
        offset = 0.5 * static_cast<double>(lo + hi);
        return hi - lo <= 2;
    }
};

// The client's window on the X server, with SDL's X11 driver.
class CClientWindow {
public:
    SDL_Window* window = nullptr;
    bool Open()
    {
        const char* before = std::getenv("SDL_VIDEODRIVER");
        const std::string saved = before ? before : "";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (before)
            setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        if (!ok)
            return false;
        m_open = true;
        window = SDL_CreateWindow("keys", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
        return window != nullptr;
    }
    Window XWindow() const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
    }
    // Waits (at most a second) until SDL's connection has data it has not read: the server has
    // delivered the key to the client. A server starved by a busy machine can deliver it after
    // the next frame has begun, and no frame judges a key before its own start; that is the
    // delivery's delay, not the stamp's, and is kept out of the measure.
    void WaitForDelivery() const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return;
        pollfd p{ConnectionNumber(info.info.x11.display), POLLIN, 0};
        poll(&p, 1, 1000);
    }
    ~CClientWindow()
    {
        if (window)
            SDL_DestroyWindow(window);
        if (m_open)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

private:
    bool m_open = false;
};

// Lane 0 notes every 12 ticks (100 ms) for three measures: the judge window always holds a
// note a press has not taken, however late a busy machine sends it.
CChartWriter LaneNotes()
{
    CChartWriter w;
    w.tempo = 150;
    for (int m = 0; m < 3; ++m)
        w.Add(0, m, 2, std::vector<uint32_t>(16, NoteEvent(1)));
    return w;
}

struct SPlay {
    std::vector<double> errors; // judged moment minus the server's moment of the press, ms
    std::string Text() const
    {
        std::string t = "errors (ms):";
        for (double e : errors)
            t += " " + std::to_string(e);
        return t;
    }
};

// The frame loop at `frameMs`: pump, poll, tick, the track's frame; the keys are sent right
// after a frame so that the pump of the next frame, a whole frame later, is the first to see
// them.
SPlay Play(CServer& server, const CClientWindow& client, CInputMgrDInput& input, double serverToSteady, uint32_t frameMs)
{
    notetest::Harness h(0, kAllHits);
    EXPECT_TRUE(h.Load(LaneNotes()));
    std::unique_ptr<ILocalTime> local(CreateLocalTime()); // the client's: the steady clock
    h.note->SetLocalTime(local.get());
    h.track.SetKeyMap(input.GetKeyMap());
    std::vector<double> positions; // the engine's position at each key judgement
    h.note->judgementListeners.push_back([&](int* cls) {
        if (*cls == kHit)
            positions.push_back(h.note->GetPosition());
    });
    plat::EventPump& pump = plat::EventPump::Get();
    auto frame = [&] {
        plat::WindowMessage msg;
        while (pump.PeekMessage(msg))
            pump.DispatchMessage(msg);
        input.RequestReacquire();
        input.Poll();
        local->Tick();
        h.track.Update(true);
    };
    h.note->Effects().SetPhase(4);
    h.note->StartPlay(0);
    frame();
    const uint32_t anchor = h.note->NowStamp();
    const double start = h.note->GetPosition();
    std::vector<double> sent; // local ms of each press, by the server's time
    uint32_t next = Steady();
    int tick = 0;
    while (h.note->GetState() == CNewNote::PLAY_RUNNING && (sent.size() < kKeys || positions.size() < sent.size()) &&
           static_cast<int32_t>(Steady() - anchor) < 20000) {
        next += frameMs;
        const int32_t wait = static_cast<int32_t>(next - Steady());
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        else
            next = Steady(); // a slow frame: the loop goes on from now
        frame();
        if (sent.size() < kKeys && h.note->GetPosition() >= tick) {
            const uint32_t s = server.Tap(XK_s);
            EXPECT_NE(s, 0u) << "no raw event for the key";
            client.WaitForDelivery();
            sent.push_back(s + serverToSteady);
            tick += 24;
            next = Steady(); // a whole frame from the key to the next pump, however long the send took
        }
    }
    SPlay out;
    EXPECT_EQ(positions.size(), sent.size());
    for (size_t i = 0; i < positions.size() && i < sent.size(); ++i)
        out.errors.push_back(anchor + (positions[i] - start) / kTicksPerMs - sent[i]);
    h.track.DestroyNote();
    return out;
}

} // namespace

TEST(NoteKeyStampX, KeysAreJudgedAtTheServersMomentWhateverTheFrameRate)
{
    if (!std::getenv("DISPLAY"))
        QEL_NO_DISPLAY();
    CServer server;
    if (!server.Open())
        QEL_NO_DISPLAY();
    CClientWindow client;
    ASSERT_TRUE(client.Open()) << SDL_GetError();
    double serverToSteady = 0;
    ASSERT_TRUE(server.ServerToSteady(serverToSteady)) << "no tight round trip to the server";

    CInputMgrDInput input;
    input.Initialize();
    input.GetKeyMap()->Bind(0x1F, 0x1F); // S: lane 0
    XSetInputFocus(server.dpy, client.XWindow(), RevertToParent, CurrentTime);
    XSync(server.dpy, False);
    // A few keys the game does not read, so that the client has seen the server's clock.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(server.Tap(XK_a), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        plat::WindowMessage msg;
        while (plat::EventPump::Get().PeekMessage(msg))
            plat::EventPump::Get().DispatchMessage(msg);
    }
    plat::input::Manager* devices = plat::input::Manager::Current();
    ASSERT_NE(devices, nullptr);
    EXPECT_TRUE(devices->IsReadingServerTimes());

    for (uint32_t frameMs : {50u, 5u}) {
        const SPlay play = Play(server, client, input, serverToSteady, frameMs);
        ASSERT_EQ(play.errors.size(), static_cast<size_t>(kKeys)) << frameMs << " ms frames";
        for (double e : play.errors)
            EXPECT_LE(std::fabs(e), 2.0) << frameMs << " ms frames; " << play.Text();
    }

    // The same keys stamped when the pump saw them, as before: a frame late.
    devices->SetServerTimes(false);
    SPlay pumped = Play(server, client, input, serverToSteady, 50);
    ASSERT_EQ(pumped.errors.size(), static_cast<size_t>(kKeys));
    std::sort(pumped.errors.begin(), pumped.errors.end());
    EXPECT_GE(pumped.errors[kKeys / 2], 20.0) << "pump stamps miss by most of a frame; " << pumped.Text();
    devices->SetServerTimes(true);
    input.Shutdown();
}

} // namespace note_key_stamp_x_test
