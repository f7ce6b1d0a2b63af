/*
 * Feeds made-up SDL events to the input layer and reads the devices back to check their state,
 * buffered data and time stamps. Events go in through FeedEvent or a Manager's own Feed and
 * InjectKey, a device records them once it is acquired, and GetDeviceData or GetMouseState takes
 * them out. Where SDL or kernel times are converted, a FakeTimeSource is the input clock and
 * g_sdlTicks stands for SDL's counter. SDL's subsystems, hints and event states belong to the
 * whole process, so the tests that start a subsystem stop it again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <linux/input.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "platform/EventGroup.h"
#include "platform/clock/TimeSource.h"
#include "platform/input/Input.h"

namespace input_test {

using namespace plat::input;
// A test program's batch may also see the graphics layer's Result.
using plat::input::Result;

TEST(InputScanCodes, EveryKeyTheClientBinds)
{
    // Codes are given in hex or decimal as convenient. Keys that share a base code differ by 0x80:
    // left control is 29 and right control 157, keypad 8 is 0x48 and the up arrow 200 (0xC8).
    const std::pair<SDL_Scancode, int> keys[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 29}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_RALT, 184}, {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_S, 31},
        {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33}, {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_J, 36},
        {SDL_SCANCODE_K, 37}, {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_KP_1, 0x4F},
        {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51}, {SDL_SCANCODE_KP_4, 0x4B}, {SDL_SCANCODE_KP_5, 0x4C},
        {SDL_SCANCODE_KP_6, 0x4D}, {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48}, {SDL_SCANCODE_KP_9, 0x49},
        {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_END, 0xCF}, {SDL_SCANCODE_PAGEDOWN, 0xD1}, {SDL_SCANCODE_HOME, 0xC7}, {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F10, 0x44}, {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_DELETE, 0xD3}, {SDL_SCANCODE_TAB, 0x0F}, {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_PRINTSCREEN, 0xB7}, {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_M, 0x32},
    };
    for (auto [sdl, dik] : keys)
        EXPECT_EQ(DikFromSdl(sdl), dik) << SDL_GetScancodeName(sdl);
    EXPECT_EQ(DikFromSdl(SDL_SCANCODE_UNKNOWN), 0);
    // Numbers outside SDL's scancode range must give 0, like an unknown key, and must not be used
    // as an index.
    EXPECT_EQ(DikFromSdl(-1), 0);
    EXPECT_EQ(DikFromSdl(100000), 0);
    // Every letter and digit has a distinct code.
    std::set<int> seen;
    // SDL numbers A to Z and then 1 to 9 and 0 without a gap, so this range covers exactly 26 + 10
    // keys.
    for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_0; ++s) {
        EXPECT_NE(DikFromSdl(s), 0) << s;
        seen.insert(DikFromSdl(s));
    }
    // Two keys with the same code would leave the set smaller than 36.
    EXPECT_EQ(seen.size(), 36u);
}

namespace {
// SDL's tick counter as the tests set it.
uint32_t g_sdlTicks = 0;
uint32_t SdlTicks() { return g_sdlTicks; }

// `stamp` counts in SDL ticks, not in input time; the manager does the conversion when the event
// is fed.
SDL_Event Key(SDL_Scancode sc, bool down, uint32_t stamp, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = stamp;
    e.key.repeat = repeat;
    e.key.keysym.scancode = sc;
    return e;
}
} // namespace

TEST(InputDevice, BufferedKeyboardDataIsStampedBoundedAndSignalled)
{
    // Without a server time a key gets the moment SDL queued it, carried onto the input clock.
    plat::clock::FakeTimeSource input(50000);
    // SDL tick 1010 and input time 50000 are the same moment here. A key queued at 1001 is 9 ms
    // old and is stamped 49991; one queued at 1003 gets 49993.
    g_sdlTicks = 1010;
    Manager m(&input, SdlTicks);
    // Member 0 is manual reset; member 1, which the keyboard signals, resets itself when a wait
    // returns it.
    plat::EventGroup events({true, false, false});
    auto kb = m.CreateDevice(DeviceKind::Keyboard);
    ASSERT_TRUE(kb);
    EXPECT_FALSE(kb->SetBufferSize(33));
    ASSERT_TRUE(kb->SetBufferSize(32));
    kb->SetNotify(&events, 1);
    FeedEvent(Key(SDL_SCANCODE_S, true, 1000)); // not acquired: dropped
    ASSERT_EQ(kb->Acquire(), Result::Ok);
    // A key dropped before Acquire must not wake a waiter either.
    EXPECT_FALSE(events.IsSignalled(1));
    FeedEvent(Key(SDL_SCANCODE_S, true, 1001));
    FeedEvent(Key(SDL_SCANCODE_S, true, 1002, true)); // auto-repeat is not a transition
    FeedEvent(Key(SDL_SCANCODE_S, false, 1003));
    // Press and release set the same member, so they merge into one wake-up, and a reader has to
    // drain the buffer each time.
    EXPECT_EQ(events.WaitAnyFor(0), 1);
    EXPECT_EQ(events.WaitAnyFor(0), -1) << "auto reset";
    DeviceData d[32];
    // n goes in as the room in the array and comes back as the number of entries written.
    uint32_t n = 32;
    ASSERT_EQ(kb->GetDeviceData(d, n), Result::Ok);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(d[0].ofs, 31u);
    EXPECT_EQ(d[0].data, 0x80u);
    EXPECT_EQ(d[0].timeStamp, 49991u);
    EXPECT_EQ(d[1].data, 0u);
    EXPECT_EQ(d[1].timeStamp, 49993u);
    // Alternating down and up makes each of the 40 a real transition, so none is dropped as a
    // repeat. InjectKey takes the stamp as given, without conversion.
    for (uint32_t i = 0; i < 40; ++i)
        m.InjectKey(0x1E, i % 2 == 0, 2000 + i);
    n = 32;
    // Overflow is reported together with data. The oldest 32 entries, stamped 2000 to 2031, are
    // kept and the last eight are lost.
    EXPECT_EQ(kb->GetDeviceData(d, n), Result::BufferOverflow);
    EXPECT_EQ(n, 32u);
    EXPECT_EQ(d[31].timeStamp, 2031u);
}

TEST(InputDevice, WindowSystemEventsAreOnWhileKeysComeIn)
{
    // They carry the X server's time of each key. SDL turns them off when its event loop starts,
    // which may come after the manager was made: the next key turns them on again.
    Manager m;
    EXPECT_EQ(SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY), SDL_ENABLE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // Does by hand what a late start of SDL's event loop would do.
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    // No device exists in this test, so turning the events on again must not depend on an acquired
    // keyboard.
    FeedEvent(Key(SDL_SCANCODE_S, true, 0));
    EXPECT_EQ(SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY), SDL_ENABLE);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(InputDevice, FocusLossLosesDevicesUntilReacquired)
{
    Manager m;
    auto kb = m.CreateDevice(DeviceKind::Keyboard);
    auto mouse = m.CreateDevice(DeviceKind::Mouse);
    kb->SetBufferSize(8);
    kb->Acquire();
    mouse->Acquire();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    FeedEvent(e);
    DeviceData d[8];
    uint32_t n = 8;
    EXPECT_EQ(kb->GetDeviceData(d, n), Result::InputLost);
    MouseState ms;
    EXPECT_EQ(mouse->GetMouseState(ms), Result::InputLost);
    // Acquiring is refused while the window is in the background, so a caller has to keep trying
    // until focus returns.
    EXPECT_EQ(kb->Acquire(), Result::NotForeground);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    FeedEvent(e);
    EXPECT_EQ(kb->Acquire(), Result::Ok);
    EXPECT_EQ(kb->GetDeviceData(d, n), Result::Ok);
    // Nothing is left over from before the loss.
    EXPECT_EQ(n, 0u);
}

TEST(InputDevice, MouseStateAccumulatesMotionButtonsAndWheel)
{
    Manager m;
    auto mouse = m.CreateDevice(DeviceKind::Mouse);
    mouse->Acquire();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // x and y are the absolute position that GetCursorPos returns; xrel and yrel are the movement
    // that GetMouseState adds up.
    e.motion.x = 100;
    e.motion.y = 50;
    e.motion.xrel = 3;
    e.motion.yrel = -2;
    FeedEvent(e);
    // SDL_Event is a union, and motion and button events keep x and y in the same place, so this
    // press still carries 100, 50.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    FeedEvent(e);
    // Cleared because the wheel fields lie over the old motion and button fields, whose values
    // would otherwise be read as a scroll amount.
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    FeedEvent(e);
    MouseState s;
    ASSERT_EQ(mouse->GetMouseState(s), Result::Ok);
    EXPECT_EQ(s.x, 3);
    EXPECT_EQ(s.y, -2);
    // One wheel step counts 120, with the sign kept. The right button is index 1, the left index
    // 0.
    EXPECT_EQ(s.z, -120);
    EXPECT_EQ(s.buttons[1], 0x80);
    EXPECT_EQ(s.buttons[0], 0);
    int x, y;
    m.GetCursorPos(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    ASSERT_EQ(mouse->GetMouseState(s), Result::Ok);
    EXPECT_EQ(s.x, 0) << "deltas are reset by a read";
}

// SDL drops a joystick's button presses while video runs and none of its windows has the
// keyboard's focus; a test of an earlier suite in this program may leave video running with a
// hidden window, so the pad tests, which have no window of their own, take presses regardless.
struct AllowPadEventsWithoutFocus {
    // The hint is held by an object so that it is also reset when a failed ASSERT leaves the test
    // early.
    AllowPadEventsWithoutFocus() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }
    ~AllowPadEventsWithoutFocus() { SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS); }
};

TEST(InputDevice, VirtualJoystickButtonsArriveAsButtonOffsets)
{
    Manager m;
    AllowPadEventsWithoutFocus allow;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0);
    // A pad with no axes, ten buttons and no hats.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 10, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The virtual pad has to be the first controller, since the device below is created with index
    // 0.
    ASSERT_EQ(m.FirstGameController(), 0);
    auto mat = m.CreateDevice(DeviceKind::Joystick, 0);
    ASSERT_TRUE(mat);
    mat->SetBufferSize(32);
    mat->Acquire();
    // SDL finds a joystick by instance id only while it is open, so a result here also shows that
    // the device opened it.
    SDL_Joystick* js = SDL_JoystickFromInstanceID(mat->JoystickInstance());
    ASSERT_NE(js, nullptr);
    // Setting a virtual button just stores the value; the update that follows turns it into a
    // queued event.
    SDL_JoystickSetVirtualButton(js, 8, 1);
    SDL_JoystickUpdate();
    SDL_Event e;
    // Passes on whatever else SDL has queued too; the single entry expected below shows that just
    // the press was recorded.
    while (SDL_PollEvent(&e))
        FeedEvent(e);
    DeviceData d[4];
    uint32_t n = 4;
    EXPECT_EQ(mat->GetDeviceData(d, n), Result::Ok);
    ASSERT_EQ(n, 1u);
    // Button offsets start at 48, so button 8 is reported as 56.
    EXPECT_EQ(d[0].ofs, 48u + 8u);
    EXPECT_EQ(d[0].data, 0x80u);
    // The device goes first, while the joystick and the subsystem it uses still exist.
    mat.reset();
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
}

TEST(InputDevice, DanceMatButtonsTakeTheKernelsTimeOfTheirChange)
{
    // The event device's copy of the changes, fed through a pipe and read at input time 50060:
    // a release of button 2 SDL never reported (passed over), its press at kernel time 7000 ms
    // and release at 7060. SDL's events for them come 40 ms later. Button 0 has no kernel
    // record: pump time.
    plat::clock::FakeTimeSource input(50060);
    g_sdlTicks = 3000;
    Manager m(&input, SdlTicks);
    AllowPadEventsWithoutFocus allow;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 4, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    auto mat = m.CreateDevice(DeviceKind::Joystick, index);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->KernelTimes(), nullptr) << "a virtual joystick has no event device";
    mat->SetBufferSize(32);
    mat->Acquire();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Indexed by kernel key code, with -1 for codes that belong to no button; KEY_MAX + 1 entries
    // give every code a slot.
    std::vector<int> buttonOfCode(KEY_MAX + 1, -1);
    buttonOfCode[BTN_SOUTH] = 2;
    auto reader = std::make_unique<EvdevTimeReader>(input);
    ASSERT_TRUE(reader->StartOnFd(fds[0], buttonOfCode));
    // Ownership moves to the device on the next line, so this pointer is good only until
    // mat.reset().
    EvdevTimeReader* kernel = reader.get();
    mat->SetKernelTimes(std::move(reader));
    auto change = [](uint16_t type, uint16_t code, int32_t value, long ms) {
        input_event e{};
        e.input_event_sec = ms / 1000;
        e.input_event_usec = (ms % 1000) * 1000;
        e.type = type;
        e.code = code;
        e.value = value;
        return e;
    };
    // Value 1 is a press, 0 a release and 2 the kernel's auto-repeat. The axis, repeat and sync
    // records are mixed in to show that they are not taken for button changes.
    const input_event changes[] = {change(EV_KEY, BTN_SOUTH, 0, 6900), change(EV_KEY, BTN_SOUTH, 1, 7000),
                                   change(EV_ABS, ABS_X, 5, 7010), change(EV_KEY, BTN_SOUTH, 2, 7030),
                                   change(EV_KEY, BTN_SOUTH, 0, 7060), change(EV_SYN, SYN_REPORT, 0, 7060)};
    ASSERT_EQ(write(fds[1], changes, sizeof changes), static_cast<ssize_t>(sizeof changes));
    uint32_t offset = 0;
    // The pipe is read in the background, so this waits up to about 5 seconds for the last record.
    // The offset falls with each later record: 50060 - 6900 = 43160, then 43060, and finally 50060
    // - 7060 = 43000.
    for (int i = 0; i < 5000 && !(kernel->Times().Offset(offset) && offset == 43000u); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(offset, 43000u) << "the smallest arrival - kernel time";
    // The clock may move only after the records have been read; moved earlier, it would make their
    // arrival look later and the offset too large.
    input.Set(50100);
    SDL_Event e{};
    e.jbutton.which = mat->JoystickInstance();
    e.jbutton.timestamp = g_sdlTicks;
    // The press takes 7000 + 43000 = 50000 and the release 7060 + 43000 = 50060. Button 0 has no
    // record and falls back to the current input time, 50100.
    for (auto [type, button] : {std::pair{SDL_JOYBUTTONDOWN, 2}, std::pair{SDL_JOYBUTTONUP, 2}, std::pair{SDL_JOYBUTTONDOWN, 0}}) {
        e.type = type;
        e.jbutton.button = static_cast<uint8_t>(button);
        m.Feed(e);
    }
    std::vector<uint32_t> stamps;
    DeviceData d[8];
    uint32_t n = 8;
    ASSERT_EQ(mat->GetDeviceData(d, n), Result::Ok);
    for (uint32_t i = 0; i < n; ++i)
        stamps.push_back(d[i].timeStamp);
    EXPECT_EQ(stamps, (std::vector<uint32_t>{50000, 50060, 50100}));
    // Destroys the reader along with the device before the write end is closed and the joystick
    // detached.
    mat.reset();
    close(fds[1]);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
}

TEST(EventGroupTest, ManualMembersStaySignalledAndLowestWins)
{
    plat::EventGroup g({true, false});
    // Signalled in the order 1, 0 so that the result shows the lower index winning and not the
    // earlier signal.
    g.Signal(1);
    g.Signal(0);
    EXPECT_EQ(g.WaitAny(), 0);
    EXPECT_EQ(g.WaitAny(), 0);
    g.Reset(0);
    // Member 1 kept its signal while member 0 was being returned. This wait uses it up, so the
    // next one times out with -1.
    EXPECT_EQ(g.WaitAny(), 1);
    EXPECT_EQ(g.WaitAnyFor(0), -1);
}

} // namespace input_test
