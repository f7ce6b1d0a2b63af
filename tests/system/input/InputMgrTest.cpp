/*
 * Feeds injected key, mouse and joystick changes to CInputMgrDInput and checks what comes out at
 * the sink, in the held-key tables and in the key map. Changes enter the device, are taken from
 * there by the input thread or by Poll, and Poll hands the frame's events to the sink. The
 * InputMgrTest fixture supplies a clock set by hand, a recording sink and a room state, and
 * acquires the device before each test. The key map is also tested alone with events passed to it
 * directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "platform/clock/LocalTime.h"
#include "platform/input/Input.h"
#include "system/input/InputMgrDInput.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"

namespace {

// Time stands still unless a test changes `now`, so double-click gaps are exact however slowly the
// test runs.
class FakeClock : public ILocalTime {
public:
    uint32_t now = 10000;
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 0; }
    bool IsElapsed(uint32_t*, uint32_t, bool) override { return false; }
    void Tick() override {}
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
};

class RecordingSink : public IInputSink {
public:
    std::vector<SInputEvent> events;
    int pressFlagClears = 0;
    // The comparison adds 1 for flag 0 and nothing for other values, so only clears are counted.
    void SetPressFlag(uint8_t flag) override { pressFlagClears += flag == 0; }
    // Stores a copy, so the test does not depend on how long the passed event lives.
    void OnInput(SInputEvent* e) override { events.push_back(*e); }
};

class Room : public IRoomInputState {
public:
    uint8_t style = 0;
    bool inGame = false;
    uint8_t GetKeyStyle() const override { return style; }
    bool IsInGame() const override { return inGame; }
};

class InputMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_clock = new FakeClock;
        m_inst = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_input.Initialize();
        m_input.SetInputSink(&m_sink);
        m_input.SetRoomState(&m_room);
        dev = m_input.GetInputObject();
        // The request is only carried out by the next Poll, which is why the two come as a pair.
        m_input.RequestReacquire();
        m_input.Poll();
        ASSERT_FALSE(m_input.IsReacquirePending());
        m_sink.events.clear();
    }
    // Shuts down while the sink and the room still exist. Members are destroyed in reverse order,
    // so both would be gone before m_input.
    void TearDown() override { m_input.Shutdown(); }

    // Waits (bounded) until the input thread has queued `n` entries, then polls once.
    void PollWhenQueued(size_t n)
    {
        // Waits up to 5000 times for at least 1 ms. The check after it wants exactly n entries, so
        // a surplus entry fails like a missing one.
        for (int i = 0; i < 5000 && m_input.GetQueuedCount() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(m_input.GetQueuedCount(), n);
        // Cleared right before the poll, so the sink then holds the events of this poll alone.
        m_sink.events.clear();
        m_input.Poll();
    }
    // Reduces the events to their types, in order. In these tests 1 and 4 are the left button's
    // press and release, 2 and 5 the right button's, 7 a move, 8 a double click, 11 the wheel, and
    // 12 and 13 a key's press and release. A left release is also followed by a 7 when nothing
    // moved.
    std::vector<uint32_t> Types() const
    {
        std::vector<uint32_t> t;
        for (auto& e : m_sink.events)
            t.push_back(e.nType);
        return t;
    }

    FakeClock* m_clock = nullptr;
    std::unique_ptr<CInstanceMgr> m_inst;
    CInputMgrDInput m_input;
    RecordingSink m_sink;
    Room m_room;
    plat::input::Manager* dev = nullptr;
};

} // namespace

TEST_F(InputMgrTest, KeysTheDeviceHoldsWhenTheFramePollsAreInThatFrameInOrder)
{
    // The pump feeds the device just before the frame polls; the input thread may not have run
    // yet. Whoever reads first, every key is in the frame it was fed before, in order.
    uint32_t stamp = 20000;
    for (int frame = 0; frame < 200; ++frame) {
        // Gives 1, 2 and 3 changes in turn, starting with a press. After one or three the key is
        // still down, and the next frame presses it again; that repeated press must give an event
        // too.
        const int keys = 1 + frame % 3;
        for (int k = 0; k < keys; ++k)
            dev->InjectKey(31, k % 2 == 0, stamp + static_cast<uint32_t>(k));
        m_sink.events.clear();
        // Polls at once instead of using PollWhenQueued, since waiting for the thread would hide
        // the very case under test.
        m_input.Poll();
        ASSERT_EQ(m_sink.events.size(), static_cast<size_t>(keys)) << "frame " << frame;
        for (int k = 0; k < keys; ++k)
            ASSERT_EQ(m_sink.events[static_cast<size_t>(k)].nTime, stamp + static_cast<uint32_t>(k)) << "frame " << frame;
        // A frame uses at most three stamps, so steps of 10 keep the stamps of different frames
        // apart.
        stamp += 10;
    }
}

TEST_F(InputMgrTest, KeyPressedAndReleasedInOneFrame)
{
    dev->InjectKey(31, true, 5000);
    dev->InjectKey(31, false, 5007);
    PollWhenQueued(2);
    ASSERT_EQ(m_input.GetFrameEvents().size(), 2u);
    EXPECT_EQ(Types(), (std::vector<uint32_t>{12, 13}));
    EXPECT_EQ(m_sink.events[0].nParam, 31u);
    EXPECT_EQ(m_sink.events[0].nTime, 5000u);
    EXPECT_EQ(m_sink.events[1].nTime, 5007u);
    // The key is up again at the end of the poll, so both tables read 0 although both events were
    // delivered. A quick tap shows only in the events.
    EXPECT_EQ(m_input.IsKeyPressed(31), 0);
    EXPECT_EQ(m_input.IsKeyDown(31), 0);
    dev->InjectKey(31, true, 5010);
    PollWhenQueued(1);
    EXPECT_EQ(m_input.IsKeyPressed(31), 1);
    EXPECT_EQ(m_input.IsKeyDown(31), 1);
    m_input.Poll();
    EXPECT_EQ(m_input.IsKeyPressed(31), 0) << "pressed only in the frame it was drained";
    EXPECT_EQ(m_input.IsKeyDown(31), 1);
    // A key number outside the table reads as not pressed.
    EXPECT_EQ(m_input.IsKeyPressed(999), 0);
}

TEST_F(InputMgrTest, ModifiersFollowTheHeldTable)
{
    // The keys come in pairs that share one flag, so either key of a pair must set it.
    struct Case {
        uint8_t key;
        uint32_t flag;
    } cases[] = {{29, 8}, {157, 8}, {56, 0x10}, {184, 0x10}, {42, 0x20}, {54, 0x20}};
    for (const Case& c : cases) {
        dev->InjectKey(c.key, true, 1);
        PollWhenQueued(1);
        // 0x38 joins the three flags 8, 0x10 and 0x20 and leaves out the low bits, which report
        // mouse buttons.
        EXPECT_EQ(m_input.GetModifiers() & 0x38, c.flag) << int(c.key);
        dev->InjectKey(0x1E, true, 2);
        PollWhenQueued(1);
        EXPECT_EQ(m_sink.events.at(0).nData, c.flag) << "key events carry the modifiers";
        // Both keys go up before the next case, or this flag would still be set there.
        dev->InjectKey(c.key, false, 3);
        dev->InjectKey(0x1E, false, 4);
        PollWhenQueued(2);
        EXPECT_EQ(m_input.GetModifiers() & 0x38, 0u);
    }
}

TEST_F(InputMgrTest, DoubleClickWithin500MsWithoutMoving)
{
    // `gap` is the time from the first click to the second press. The clock does not move during
    // the first click, so its press and release have the same time. The limit is exclusive: 499
    // still gives the double click, 500 does not.
    struct Case {
        uint32_t gap;
        bool moveBetween;
        std::vector<uint32_t> second;
    } cases[] = {
        {400, false, {1, 8}},
        {499, false, {1, 8}},
        {500, false, {1}},
        {400, true, {7, 1}}, // the move comes before the press of the same poll, and disarms it
    };
    int x = 10;
    for (const Case& c : cases) {
        m_input.Poll(); // settle
        dev->InjectMouseButton(0, true);
        m_input.Poll();
        dev->InjectMouseButton(0, false);
        m_sink.events.clear();
        m_input.Poll();
        // The 7 comes with the release; no move was injected.
        EXPECT_EQ(Types(), (std::vector<uint32_t>{4, 7}));
        EXPECT_GE(m_sink.pressFlagClears, 1);
        m_clock->now += c.gap;
        if (c.moveBetween) {
            x += 5;
            dev->InjectMouseMove(x, 20, 5, 0);
        }
        dev->InjectMouseButton(0, true);
        m_sink.events.clear();
        m_input.Poll();
        EXPECT_EQ(Types(), c.second) << "gap " << c.gap;
        dev->InjectMouseButton(0, false);
        m_input.Poll();
        m_clock->now += 2000; // disarmed by time for the next case
    }
}

// A press and its release between two polls (a tap, or a scripted click that the window system
// delivers at once) still reach the controls as a press followed by a release.
TEST_F(InputMgrTest, PressAndReleaseInOneFrameGiveBothEvents)
{
    struct Case {
        const char* what;
        bool heldBefore;
        std::vector<bool> changes; // the button's states within the frame, in order
        std::vector<uint32_t> types;
    } cases[] = {
        {"left click", false, {true, false}, {1, 4, 7}},
        {"release and press again while held", true, {false, true}, {4, 7, 1}},
        {"two clicks are a double click", false, {true, false, true, false}, {1, 4, 7, 1, 8, 4, 7}},
        {"a click, then a press held", false, {true, false, true}, {1, 4, 7, 1, 8}},
        {"a press alone", false, {true}, {1}},
        {"nothing", false, {}, {}},
    };
    for (const Case& c : cases) {
        // Sets the state the button has before the frame. The poll consumes it and its events are
        // cleared below, so `types` covers only `changes`.
        dev->InjectMouseButton(0, c.heldBefore);
        m_input.Poll();
        m_clock->now += 2000; // no double-click with the settling press
        m_sink.events.clear();
        // The clock stands still in this loop, so a second press comes 0 ms after the first and
        // gives 1, then 8. In the held case the earlier press is 2000 ms old, so the new press
        // gives only 1, although the release has just happened: the time counts from the press.
        for (bool down : c.changes)
            dev->InjectMouseButton(0, down);
        m_input.Poll();
        EXPECT_EQ(Types(), c.types) << c.what;
        dev->InjectMouseButton(0, false);
        m_input.Poll();
        m_clock->now += 2000;
    }
    // The right button the same way.
    m_sink.events.clear();
    dev->InjectMouseButton(1, true);
    dev->InjectMouseButton(1, false);
    m_input.Poll();
    // Unlike the left button's, this release brings no 7.
    EXPECT_EQ(Types(), (std::vector<uint32_t>{2, 5}));
}

TEST_F(InputMgrTest, MouseEventsCarryClampedPositionAndWheel)
{
    m_input.SetScreenSize(800, 600);
    dev->InjectMouseMove(900, -5, 3, 3);
    dev->InjectWheel(2);
    m_input.Poll();
    EXPECT_EQ(Types(), (std::vector<uint32_t>{7, 11}));
    // 900 is cut to 800 and -5 to 0. The upper bound is the screen size itself, not 799.
    EXPECT_EQ(m_sink.events[0].nData, SInputEvent::PackPos(800, 0));
    // Two wheel steps of 120 each. nData is unsigned, so the cast brings back the sign.
    EXPECT_EQ(int32_t(m_sink.events[1].nData), 240);
    int x, y;
    m_input.GetMousePos(x, y);
    EXPECT_EQ(x, 800);
    EXPECT_EQ(y, 0);
    dev->InjectMouseButton(1, true);
    m_sink.events.clear();
    m_input.Poll();
    // The two lowest modifier bits belong to the mouse buttons, and 2 is the right one.
    EXPECT_EQ(m_input.GetModifiers() & 3, 2u) << "right button held";
}

TEST(InputDanceRug, ButtonTable)
{
    // The index is the mat button, the value its code. Styles 0 and 2 use the first table, 5 and 6
    // the second, and the other styles tried give 0x8000 throughout. Buttons 8 and 9 have the same
    // code in both tables.
    const uint32_t normal[10] = {0x8002, 0x8005, 0x8008, 0x800A, 0x8000, 0x8000, 0x8000, 0x8000, 0x8001, 0x801C};
    const uint32_t six[10] = {0x8005, 0x8000, 0x8000, 0x8007, 0x8002, 0x8004, 0x8008, 0x800A, 0x8001, 0x801C};
    for (uint32_t b = 0; b < 10; ++b) {
        EXPECT_EQ(CInputMgrDInput::DanceRugCode(0, b), normal[b]) << b;
        EXPECT_EQ(CInputMgrDInput::DanceRugCode(2, b), normal[b]) << b;
        EXPECT_EQ(CInputMgrDInput::DanceRugCode(5, b), six[b]) << b;
        EXPECT_EQ(CInputMgrDInput::DanceRugCode(6, b), six[b]) << b;
        for (uint8_t style : {1, 3, 4, 7, 200})
            EXPECT_EQ(CInputMgrDInput::DanceRugCode(style, b), 0x8000u);
    }
    EXPECT_EQ(CInputMgrDInput::DanceRugCode(0, 10), 0x8000u);
    // This is -48 as an unsigned number. A button number that fell below zero must miss the table
    // just as 10 does.
    EXPECT_EQ(CInputMgrDInput::DanceRugCode(0, 0xFFFFFFD0u), 0x8000u);
}

TEST(InputDanceRug, MatPressesReachTheKeyMapAndTheUi)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // A virtual joystick with 12 buttons and no axes or hats. It is attached before Initialize,
    // after which the manager must report a mat.
    int vj = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 12, 0);
    ASSERT_GE(vj, 0);
    {
        // The inner block destroys the manager before the joystick is detached.
        CInputMgrDInput input;
        RecordingSink sink;
        Room room;
        input.Initialize();
        input.SetInputSink(&sink);
        input.SetRoomState(&room);
        ASSERT_TRUE(input.HasDanceRug());
        input.RequestReacquire();
        input.Poll();
        auto waitQueued = [&](size_t n) {
            for (int i = 0; i < 5000 && input.GetQueuedCount() < n; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_EQ(input.GetQueuedCount(), n);
        };
        CKeyMap* map = input.GetKeyMap();
        // Makes the key map take mat codes instead of keyboard keys.
        map->SetDeviceMask(0x8000);
        room.inGame = true;
        // Button 8 is Escape; button 0 is the first lane (S) under the normal style.
        input.GetInputObject()->InjectJoystickButton(8, true, 700);
        input.GetInputObject()->InjectJoystickButton(0, true, 701);
        waitQueued(2);
        sink.events.clear();
        input.Poll();
        // Button 8 gives 0x8001, and the held table files it under the low byte, 1.
        EXPECT_EQ(input.IsKeyDown(1), 1);
        ASSERT_EQ(sink.events.size(), 2u);
        EXPECT_EQ(sink.events[0].nType, 12u);
        EXPECT_EQ(sink.events[0].nParam, 1u) << "the UI sees the low byte";
        // The sink got both presses, the map only one: 0x8001 has no binding, while button 0's
        // 0x8002 is bound to 31. The press count likewise covers only the bound press.
        ASSERT_EQ(map->GetEvents().size(), 1u);
        EXPECT_EQ(map->GetEvents()[0].nParam, 31u);
        EXPECT_EQ(map->GetEvents()[0].nTime, 701u);
        EXPECT_EQ(map->GetPressCount(), 1);
        // Key style 4: every button is 0x8000, which nothing is bound to.
        room.style = 4;
        // Button 0 went down under style 0 and comes up under style 4. The code is worked out from
        // the style in force now, so the release finds no binding.
        input.GetInputObject()->InjectJoystickButton(0, false, 702);
        waitQueued(1);
        input.Poll();
        EXPECT_TRUE(map->GetEvents().empty());
        input.Shutdown();
    }
    SDL_JoystickDetachVirtual(vj);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST(KeyMapTest, BindingsTranslateByDeviceAndCountPresses)
{
    CKeyMap map;
    bool inGame = false;
    map.SetInGameSource([&] { return inGame; });
    map.ResetBindings();
    EXPECT_EQ(map.GetBindings().size(), 6u);
    // The options bind their keyboard keys: L to the first lane, then drop K's binding.
    map.Bind(0x26, 31);
    map.Bind(0x8004, 0);
    map.Bind(0x99, 0); // unbound source with target 0: nothing
    // Six defaults, plus 0x26, minus 0x8004, whose target 0 removed it, make six again.
    EXPECT_EQ(map.GetBindings().size(), 6u);
    map.Bind(0x26, 32); // rebinding changes the target in place
    EXPECT_EQ(map.GetBindings().back().nTarget, 32u);

    struct Case {
        SInputEvent in;
        bool passes;
        uint32_t target;
    } keyboard[] = {
        {{12, 0x26, 8, 100}, true, 32},
        {{13, 0x26, 0, 101}, true, 32},
        {{12, 0x27, 0, 102}, false, 0},
        {{12, 0x8002, 0, 103}, false, 0}, // a mat press while the mask is the keyboard's
        {{1, 0x1, 0, 0}, true, 0x1},
        {{5, 0x0, 0, 0}, true, 0x0},
        {{7, 0x0, 0, 0}, false, 0},
        {{11, 0x0, 120, 0}, false, 0},
    };
    for (const Case& c : keyboard) {
        map.ClearEvents();
        map.OnInputEvent(c.in);
        ASSERT_EQ(map.GetEvents().size(), c.passes ? 1u : 0u) << c.in.nType << "/" << c.in.nParam;
        // Types from 12 up are keys, which go through the device mask and the bindings. Of the
        // lower types tried, buttons pass unchanged, while the move (7) and the wheel (11) are
        // dropped.
        if (c.passes && c.in.nType >= 12) {
            EXPECT_EQ(map.GetEvents()[0].nParam, c.target);
            // The first case comes in with modifier 8 and must leave with 0, so modifiers are not
            // passed on.
            EXPECT_EQ(map.GetEvents()[0].nData, 0u);
            EXPECT_EQ(map.GetEvents()[0].nTime, c.in.nTime);
        }
    }
    EXPECT_EQ(map.GetPressCount(), 0) << "not in game";
    inGame = true;
    // The counter has 16 bits, so one more press after 0xFFFF gives 0.
    map.SetPressCount(0xFFFF);
    map.OnInputEvent({12, 0x26, 0, 1});
    EXPECT_EQ(map.GetPressCount(), 0) << "wraps";
    map.SetDeviceMask(0x8000);
    map.ClearEvents();
    map.OnInputEvent({12, 0x26, 0, 1});
    map.OnInputEvent({12, 0x800A, 0, 2});
    map.OnInputEvent({12, 0x8004, 0, 3}); // unbound above
    // 0x26 is bound but is a keyboard key under the mat's mask, and 0x8004 lost its binding, so
    // only 0x800A comes through, as 57.
    ASSERT_EQ(map.GetEvents().size(), 1u);
    EXPECT_EQ(map.GetEvents()[0].nParam, 57u);
    // A mat player's mouse still reaches the dancers' picks: the mask sorts keys only.
    map.ClearEvents();
    const uint32_t at = SInputEvent::PackPos(530, 220);
    for (const SInputEvent& mouse : {SInputEvent{1, 0x1, at, 0}, SInputEvent{4, 0x0, at, 0}, SInputEvent{5, 0x0, at, 0},
                                     SInputEvent{8, 0x1, at, 0}, SInputEvent{7, 0x0, at, 0}})
        map.OnInputEvent(mouse);
    ASSERT_EQ(map.GetEvents().size(), 4u) << "the move is dropped";
    // With the move gone the order is 1, 4, 5, 8, so index 2 is the 5.
    EXPECT_EQ(map.GetEvents()[2].nType, 5u);
    EXPECT_EQ(map.GetEvents()[2].nData, at);
    EXPECT_EQ(CKeyMap::Get(), &map);
}

TEST_F(InputMgrTest, FocusLossNeedsAReacquire)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    plat::input::FeedEvent(e);
    // Injected while the window has no focus, so the poll below must not deliver it.
    dev->InjectKey(31, true, 1);
    m_input.RequestReacquire();
    m_input.Poll();
    EXPECT_TRUE(m_input.IsReacquirePending()) << "no focus: acquiring fails";
    EXPECT_TRUE(m_sink.events.empty());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    plat::input::FeedEvent(e);
    // No second request is made: the one that failed is still pending, and this poll tries it
    // again.
    m_input.Poll();
    EXPECT_FALSE(m_input.IsReacquirePending());
    dev->InjectKey(32, true, 2);
    // Accepts exactly one queued entry, so key 31 from the time without focus must not be waiting
    // here.
    PollWhenQueued(1);
    ASSERT_EQ(m_sink.events.size(), 1u);
    EXPECT_EQ(m_sink.events[0].nParam, 32u);
}

#include "platform/EventPump.h"
#include "platform/WindowMessage.h"

TEST_F(InputMgrTest, KeysArriveThroughTheEventPumpWithTheirSdlStamp)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Only the scancode is set. J must come out as 36 in the manager's own key numbers.
    e.key.keysym.scancode = SDL_SCANCODE_J;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    plat::WindowMessage msg;
    // The body is empty because taking the messages is what feeds the key to the device.
    while (plat::EventPump::Get().PeekMessage(msg)) {
    }
    PollWhenQueued(1);
    ASSERT_EQ(m_sink.events.size(), 1u);
    EXPECT_EQ(m_sink.events[0].nParam, 36u);
    // SDL_PushEvent stamps the event with the real time, which the test cannot know exactly, so it
    // only checks that the stamp is not in the future.
    EXPECT_LE(m_sink.events[0].nTime, plat::input::NowMs());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
