// Keys stamped with the X server's time of their own X event, fed as SDL delivers them: the
// window-system event of the X event, then the key event SDL makes of it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/clock/TimeSource.h"
#include "platform/input/Input.h"

namespace input_server_time_test {

using namespace plat::input;

namespace {
uint32_t g_ticks = 0;
uint32_t Ticks() { return g_ticks; }

struct SFeed {
    plat::clock::FakeTimeSource input{50000};
    Manager m{&input, Ticks};
    std::shared_ptr<Device> kb = m.CreateDevice(DeviceKind::Keyboard);
    SDL_SysWMmsg msg{};

    SFeed()
    {
        g_ticks = 700;
        kb->SetBufferSize(32);
        kb->Acquire();
    }
    // The X event (KeyPress, KeyRelease, MotionNotify) with its server time.
    void X(int type, uint32_t time)
    {
        msg = SDL_SysWMmsg{};
        SDL_VERSION(&msg.version);
        msg.subsystem = SDL_SYSWM_X11;
        msg.msg.x11.event.type = type;
        msg.msg.x11.event.xkey.time = time; // the same field for motion events
        SDL_Event e{};
        e.type = SDL_SYSWMEVENT;
        e.syswm.msg = &msg;
        m.Feed(e);
    }
    // SDL's key event, queued `age` ms ago by SDL's counter.
    void Key(bool down, uint32_t age = 0)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.timestamp = g_ticks - age;
        e.key.keysym.scancode = SDL_SCANCODE_S;
        m.Feed(e);
    }
    void Motion()
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        m.Feed(e);
    }
    std::vector<uint32_t> Stamps()
    {
        DeviceData d[32];
        uint32_t n = 32;
        kb->GetDeviceData(d, n);
        std::vector<uint32_t> out;
        for (uint32_t i = 0; i < n; ++i)
            out.push_back(d[i].timeStamp);
        return out;
    }
};
} // namespace

TEST(InputServerTime, AKeyKeepsTheMomentOfItsXEventHoweverLateItIsPumped)
{
    SFeed f;
    f.X(KeyPress, 100000); // read at once: the server's clock is 50000 ms ahead of ours
    f.Key(true);
    f.input.Advance(40); // the next one waits 40 ms for the frame loop
    f.X(KeyRelease, 100010);
    f.Key(false);
    f.input.Advance(60);
    f.X(MotionNotify, 100090);
    f.X(KeyPress, 100095);
    f.Key(true);
    EXPECT_EQ(f.Stamps(), (std::vector<uint32_t>{50000, 50010, 50095}));
    EXPECT_FALSE(f.m.IsReadingServerTimes()) << "no display behind these events";
}

TEST(InputServerTime, AKeyWithoutItsOwnXEventGetsThePumpTime)
{
    SFeed f;
    f.X(KeyPress, 100000);
    f.Key(true); // 50000
    f.input.Advance(100);
    f.X(KeyPress, 100090);
    f.Motion(); // the time was good for the next event only
    f.Key(true, 3);
    f.X(KeyPress, 100092);
    f.Key(false, 2); // a release made of a press: not its event
    f.Key(true, 1);  // nothing before it
    EXPECT_EQ(f.Stamps(), (std::vector<uint32_t>{50000, 50097, 50098, 50099}));
    f.m.SetServerTimes(false);
    f.X(KeyRelease, 100099);
    f.Key(false, 0);
    EXPECT_EQ(f.Stamps(), (std::vector<uint32_t>{50100}));
}

TEST(InputServerTime, KeyStampsNeverRunBackwards)
{
    SFeed f;
    f.X(KeyPress, 100000);
    f.Key(true);
    f.input.Advance(50);
    f.Key(false, 0); // pump time 50050
    f.X(KeyPress, 100020); // pressed at 50020, but after a key stamped 50050
    f.Key(true);
    EXPECT_EQ(f.Stamps(), (std::vector<uint32_t>{50000, 50050, 50050}));
}

} // namespace input_server_time_test
