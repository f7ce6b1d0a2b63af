#pragma once
// The thread's message queue in place of the Win32 one: messages posted by the program, window
// messages made from SDL's events, and timers. SDL's raw events also go to listeners (the
// input manager stamps and queues its device data there). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/WindowMessage.h"

union SDL_Event;

namespace plat {

class EventPump {
public:
    using TimerProc = void (*)(Window* window, uint32_t id);
    using RawListener = std::function<void(const SDL_Event&)>;

    static EventPump& Get();

    // PeekMessage with PM_REMOVE: false when nothing is waiting. Order: posted messages, then
    // SDL's events, then a due timer (timers come only when nothing else waits, as WM_TIMER).
    bool PeekMessage(WindowMessage& out);
    // Hands a message to its window's procedure, or a WM_TIMER to its timer procedure. The
    // input-method messages first put their text into the input context.
    // Returns the procedure's result (0 for thread messages).
    intptr_t DispatchMessage(const WindowMessage& msg);

    void PostMessage(Window* window, uint32_t message, intptr_t wParam, intptr_t lParam);
    void PostQuitMessage(int exitCode);

    // A repeating timer of `ms` milliseconds; setting an existing (window, id) restarts it.
    void SetTimer(Window* window, uint32_t id, uint32_t ms, TimerProc proc);
    void KillTimer(Window* window, uint32_t id);
    bool HasTimer(Window* window, uint32_t id) const;

    // Listeners see every SDL event before it is turned into a window message. Returns an id
    // for RemoveRawListener.
    int AddRawListener(RawListener listener);
    void RemoveRawListener(int id);

    // Windows register themselves so that SDL's events find them.
    void RegisterWindow(uint32_t sdlWindowId, Window* window);
    void UnregisterWindow(Window* window);

    // Drops posted messages and timers (a test starts from an empty queue).
    void Reset();

    // Milliseconds since an arbitrary start; tests may replace it to drive timers.
    using MsClock = uint64_t (*)();
    void SetClock(MsClock clock) { m_clock = clock; }

private:
    struct Timer {
        Window* window;
        uint32_t id;
        uint32_t ms;
        uint64_t due;
        TimerProc proc;
    };
    struct Listener {
        int id;
        RawListener fn;
    };
    bool TranslateEvent(const SDL_Event& e, WindowMessage& out);
    // Keys, typed text and the input method's composition; further messages of one event are
    // posted behind the first.
    bool TranslateKey(const SDL_Event& e, Window* w, WindowMessage& out);
    bool TranslateTextEditing(const std::string& utf8, Window* w, WindowMessage& out);
    bool TranslateTextInput(const std::string& utf8, Window* w, WindowMessage& out);
    Window* WindowOrFirst(uint32_t sdlWindowId) const;
    bool TakeFirst(std::vector<WindowMessage>& msgs, WindowMessage& out);
    Window* FindWindow(uint32_t sdlWindowId) const;
    uint64_t NowMs() const;

    std::vector<WindowMessage> m_posted;
    std::vector<Timer> m_timers;
    std::vector<Listener> m_listeners;
    std::vector<std::pair<uint32_t, Window*>> m_windows;
    int m_nextListenerId = 1;
    bool m_composing = false;
    MsClock m_clock = nullptr;
};

} // namespace plat
