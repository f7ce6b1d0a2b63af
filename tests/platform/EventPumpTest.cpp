/*
 * Checks the process-wide event pump on SDL's dummy video driver, with a clock that moves only
 * when a test moves it, so timers come due without real waiting. Messages enter as posted calls,
 * as due timers or as SDL events; a test takes them out one at a time with PeekMessage and, where
 * delivery matters, hands them to DispatchMessage, which calls the timer function or the window's
 * procedure. The pump is shared by the whole process, so the fixture resets it on both sides of a
 * test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/EventPump.h"
#include "platform/Window.h"

namespace {
uint64_t g_now = 1000;
uint64_t FakeNow()
{
    return g_now;
}
std::vector<uint32_t> g_timerCalls;
void OnTimer(plat::Window*, uint32_t id)
{
    g_timerCalls.push_back(id);
}

class Pump : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads this when its video part starts, so it has to be set before a test creates a
        // window; the 1 overrides a value from the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        g_now = 1000;
        g_timerCalls.clear();
        m_pump.Reset();
        m_pump.SetClock(&FakeNow);
    }
    void TearDown() override
    {
        m_pump.Reset();
        m_pump.SetClock(nullptr);
        // Windows keep video up for the process; other suites here expect SDL without it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    plat::EventPump& m_pump = plat::EventPump::Get();
};
} // namespace

TEST_F(Pump, PostedMessagesComeFirstInOrderThenDueTimers)
{
    plat::WindowMessage m;
    EXPECT_FALSE(m_pump.PeekMessage(m));
    m_pump.SetTimer(nullptr, 1, 1, &OnTimer);
    m_pump.PostMessage(nullptr, plat::WM_DESTROY, 5, 6);
    m_pump.PostQuitMessage(3);
    g_now += 5; // the timer is due, but posted messages go first
    ASSERT_TRUE(m_pump.PeekMessage(m));
    EXPECT_EQ(m.message, plat::WM_DESTROY);
    EXPECT_EQ(m.wParam, 5);
    EXPECT_EQ(m.lParam, 6);
    ASSERT_TRUE(m_pump.PeekMessage(m));
    EXPECT_EQ(m.message, plat::WM_QUIT);
    EXPECT_EQ(m.wParam, 3);
    ASSERT_TRUE(m_pump.PeekMessage(m));
    EXPECT_EQ(m.message, plat::WM_TIMER);
    m_pump.DispatchMessage(m);
    // Five 1 ms intervals went by, yet there is one call: missed ticks are not made up.
    EXPECT_EQ(g_timerCalls, std::vector<uint32_t>{1});
    // Restarted: not due again until another millisecond has passed.
    EXPECT_FALSE(m_pump.PeekMessage(m));
    // The timer restarted at 1005, so 1006 is its next due time.
    g_now += 1;
    EXPECT_TRUE(m_pump.PeekMessage(m));
    m_pump.KillTimer(nullptr, 1);
    g_now += 10;
    EXPECT_FALSE(m_pump.PeekMessage(m));
    EXPECT_FALSE(m_pump.HasTimer(nullptr, 1));
}

TEST_F(Pump, WindowProcedureGetsItsMessagesAndHotKeys)
{
    plat::Window window;
    ASSERT_TRUE(window.Create("窗口", 800, 600, false)) << window.GetLastError();
    std::vector<std::pair<uint32_t, intptr_t>> seen;
    window.SetProc([&](plat::Window& w, uint32_t msg, intptr_t wp, intptr_t lp) {
        seen.emplace_back(msg, wp);
        return w.DefaultProc(msg, wp, lp);
    });
    int width = 0, height = 0;
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    EXPECT_TRUE(window.RegisterHotKey(plat::Window::kHotKeyPrintScreen));
    EXPECT_FALSE(window.RegisterHotKey(5)); // only the PrintScreen keys exist
    int rawEvents = 0;
    int listener = m_pump.AddRawListener([&](const SDL_Event& e) { rawEvents += e.type == SDL_KEYDOWN; });

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window.GetId();
    key.key.keysym.scancode = SDL_SCANCODE_PRINTSCREEN;
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
    SDL_PushEvent(&key);
    key.key.keysym.mod = KMOD_LALT; // Alt+PrintScreen is not registered: no hot key message
    SDL_PushEvent(&key);
    plat::WindowMessage m;
    std::vector<plat::WindowMessage> got;
    while (m_pump.PeekMessage(m))
        got.push_back(m);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, plat::WM_HOTKEY);
    EXPECT_EQ(got[0].wParam, plat::Window::kHotKeyPrintScreen);
    EXPECT_EQ(got[0].window, &window);
    EXPECT_EQ(rawEvents, 2); // the input side sees both key presses
    m_pump.RemoveRawListener(listener);

    // An unhandled WM_CLOSE destroys the window, which tells its procedure WM_DESTROY.
    m_pump.PostMessage(&window, plat::WM_CLOSE, 0, 0);
    ASSERT_TRUE(m_pump.PeekMessage(m));
    m_pump.DispatchMessage(m);
    EXPECT_FALSE(window.IsCreated());
    // The hot key message was peeked but not dispatched, so WM_CLOSE is the first the procedure
    // sees; WM_DESTROY follows from inside its DefaultProc call.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, plat::WM_CLOSE);
    EXPECT_EQ(seen[1].first, plat::WM_DESTROY);
}

TEST_F(Pump, DesktopQuitBecomesCloseOfTheWindow)
{
    plat::Window window;
    ASSERT_TRUE(window.Create("w", 800, 600, false));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    plat::WindowMessage m;
    ASSERT_TRUE(m_pump.PeekMessage(m));
    EXPECT_EQ(m.message, plat::WM_CLOSE);
    // SDL_QUIT names no window, so the pump itself has to address the close to the one that
    // exists.
    EXPECT_EQ(m.window, &window);
    window.Destroy();
    // Messages posted to a window that is gone are dropped with it.
    m_pump.PostMessage(&window, plat::WM_CLOSE, 0, 0);
    window.Destroy();
}
