/*
 * Merges posted messages, SDL events, termination requests and timers into one stream that a loop
 * draws with PeekMessage and hands to DispatchMessage. PeekMessage gives one message per call;
 * when an event makes several, the rest wait in m_posted, which the next call empties first, so
 * they stay in order. Composition text travels inside its message and reaches the input context
 * only at dispatch. Windows are held as raw pointers and nothing is locked, so a window must be
 * unregistered before it goes away.
 */
#include "platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

#include "platform/Termination.h"
#include "platform/TextCodec.h"
#include "platform/TextInput.h"
#include "platform/VirtualKey.h"
#include "platform/Window.h"

namespace plat {

EventPump& EventPump::Get()
{
    static EventPump pump;
    return pump;
}

uint64_t EventPump::NowMs() const
{
    // A replaced clock drives every due time; the monotonic default keeps timers steady when the
    // wall clock is set.
    if (m_clock)
        return m_clock();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

Window* EventPump::FindWindow(uint32_t sdlWindowId) const
{
    for (auto& [id, w] : m_windows)
        if (id == sdlWindowId)
            return w;
    return nullptr;
}

// Input whose window id is not registered goes to the window registered first; the result is null
// only when there are no windows.
Window* EventPump::WindowOrFirst(uint32_t sdlWindowId) const
{
    Window* w = FindWindow(sdlWindowId);
    if (!w && !m_windows.empty())
        w = m_windows.front().second;
    return w;
}

bool EventPump::TranslateKey(const SDL_Event& e, Window* w, WindowMessage& out)
{
    const bool down = e.type == SDL_KEYDOWN;
    if (e.key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN) {
        // PrintScreen never arrives as a key message, only as its hot keys.
        if (!down || e.key.repeat)
            return false;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        const int id = alt ? Window::kHotKeyAltPrintScreen : Window::kHotKeyPrintScreen;
        if (!w->HasHotKey(id))
            return false;
        out = {w, WM_HOTKEY, id, 0};
        return true;
    }
    const uint16_t mod = e.key.keysym.mod;
    uint32_t mods = 0;
    if (mod & KMOD_SHIFT)
        mods |= KEYMOD_SHIFT;
    if (mod & KMOD_CTRL)
        mods |= KEYMOD_CTRL;
    if (mod & KMOD_ALT)
        mods |= KEYMOD_ALT;
    // Set before the key is looked up, so a key without a virtual key still updates the modifiers
    // although it gives no message.
    SetKeyModifiers(mods);
    const int vk = VirtualKeyOf(e.key.keysym.sym);
    if (vk == 0)
        return false;
    // lParam as the system packs it: repeat count 1, the scan code in bits 16 to 23.
    const intptr_t lParam = 1 | (static_cast<intptr_t>(e.key.keysym.scancode & 0xFF) << 16);
    // For example, scan code 4 gives an lParam of 0x40001.
    out = {w, down ? WM_KEYDOWN : WM_KEYUP, vk, lParam};
    // Backspace and Tab also come as characters; everything printable comes as text input.
    if (down && (vk == VK_BACK || vk == VK_TAB))
        m_posted.push_back({w, WM_CHAR, vk, lParam});
    return true;
}

// m_composing turns a stream of texts into start, update and end messages: the first text adds the
// start message, and an empty one clears the composition and ends it. An empty text outside a
// composition gives nothing.
bool EventPump::TranslateTextEditing(const std::string& utf8, Window* w, WindowMessage& out)
{
    std::vector<WindowMessage> msgs;
    if (!utf8.empty()) {
        if (!m_composing)
            msgs.push_back({w, WM_IME_STARTCOMPOSITION, 0, 0});
        m_composing = true;
        msgs.push_back({w, WM_IME_COMPOSITION, 0, GCS_COMPSTR, Utf8ToGbk(utf8)});
    } else if (m_composing) {
        m_composing = false;
        msgs.push_back({w, WM_IME_COMPOSITION, 0, GCS_COMPSTR, std::string()});
        msgs.push_back({w, WM_IME_ENDCOMPOSITION, 0, 0});
    }
    return TakeFirst(msgs, out);
}

bool EventPump::TranslateTextInput(const std::string& utf8, Window* w, WindowMessage& out)
{
    // Single bytes come as WM_CHAR, as typing them without an input method gives; runs of
    // double-byte characters come as an input method's result.
    const std::string gbk = Utf8ToGbk(utf8);
    std::vector<WindowMessage> msgs;
    size_t i = 0;
    while (i < gbk.size()) {
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            msgs.push_back({w, WM_CHAR, b, 1});
            ++i;
            continue;
        }
        size_t j = i;
        // Steps by whole characters, because the second byte of a GBK character may be below 0x80.
        // Bytes 81 40 41 give a run of two bytes and then the character 0x41. A lone last byte
        // steps by one, which keeps j within the string.
        while (j < gbk.size() && static_cast<unsigned char>(gbk[j]) >= 0x80)
            j += (j + 1 < gbk.size()) ? 2 : 1;
        msgs.push_back({w, WM_IME_COMPOSITION, 0, GCS_RESULTSTR, gbk.substr(i, j - i)});
        i = j;
    }
    // Typed text also closes an open composition, and the end message goes last so that the window
    // has the result before it.
    if (m_composing) {
        m_composing = false;
        msgs.push_back({w, WM_IME_ENDCOMPOSITION, 0, 0});
    }
    return TakeFirst(msgs, out);
}

// An event can yield several messages but the caller takes one: the first goes out now and the
// others join the posted queue. False means the event gave none.
bool EventPump::TakeFirst(std::vector<WindowMessage>& msgs, WindowMessage& out)
{
    if (msgs.empty())
        return false;
    out = std::move(msgs.front());
    for (size_t k = 1; k < msgs.size(); ++k)
        m_posted.push_back(std::move(msgs[k]));
    return true;
}

bool EventPump::TranslateEvent(const SDL_Event& e, WindowMessage& out)
{
    switch (e.type) {
    case SDL_QUIT:
        // The desktop asks the program to end: as the close button of the first window.
        if (m_windows.empty())
            return false;
        out = {m_windows.front().second, WM_CLOSE, 0, 0};
        return true;
    case SDL_WINDOWEVENT: {
        Window* w = FindWindow(e.window.windowID);
        if (!w)
            return false;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out = {w, WM_CLOSE, 0, 0}; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out = {w, WM_ACTIVATE, 1, 0}; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out = {w, WM_ACTIVATE, 0, 0}; return true;
        default: return false;
        }
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Window* w = WindowOrFirst(e.key.windowID);
        return w && TranslateKey(e, w, out);
    }
    case SDL_TEXTEDITING: {
        Window* w = WindowOrFirst(e.edit.windowID);
        return w && TranslateTextEditing(e.edit.text, w, out);
    }
    case SDL_TEXTINPUT: {
        Window* w = WindowOrFirst(e.text.windowID);
        return w && TranslateTextInput(e.text.text, w, out);
    }
    case SDL_MOUSEBUTTONDOWN: {
        // Other buttons make no window message; they reach the raw listeners alone.
        if (e.button.button != SDL_BUTTON_LEFT)
            return false;
        Window* w = WindowOrFirst(e.button.windowID);
        if (!w)
            return false;
        // The position is packed with x in the low 16 bits and y above it: x 100, y 50 gives
        // 0x320064.
        out = {w, WM_LBUTTONDOWN, 1, (e.button.x & 0xFFFF) | (e.button.y & 0xFFFF) << 16};
        return true;
    }
    default:
        return false;
    }
}

// A termination request is taken only while a window is registered, since WM_DESTROY needs one to
// go to.
bool EventPump::PeekMessage(WindowMessage& out)
{
    if (!m_posted.empty()) {
        out = m_posted.front();
        m_posted.erase(m_posted.begin());
        return true;
    }
    // SIGTERM or SIGINT: the main window is destroyed, as after the quit question's OK.
    if (!m_windows.empty() && TakeTerminationRequest()) {
        out = {m_windows.front().second, WM_DESTROY, 0, 0};
        return true;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        // Events that translate to nothing are used up here after the listeners have seen them,
        // and polling goes on until one gives a message or the queue is empty.
        while (SDL_PollEvent(&e)) {
            // A listener may remove itself while it runs: iterate over a copy.
            std::vector<Listener> listeners = m_listeners;
            for (auto& l : listeners)
                l.fn(e);
            if (TranslateEvent(e, out))
                return true;
        }
    }
    const uint64_t now = NowMs();
    for (auto& t : m_timers) {
        if (now >= t.due) {
            // Counted from now, not from the missed time, so a late timer fires once instead of
            // catching up: with 100 ms, due at 1000 and polled at 1350, it is next due at 1450.
            t.due = now + t.ms;
            out = {t.window, WM_TIMER, static_cast<intptr_t>(t.id), 0};
            return true;
        }
    }
    return false;
}

// The input context is updated before the window's procedure runs, so the procedure can read the
// new text from it.
intptr_t EventPump::DispatchMessage(const WindowMessage& msg)
{
    ImeContext& ime = GetImeContext();
    switch (msg.message) {
    case WM_IME_STARTCOMPOSITION:
        ime.composing = true;
        break;
    case WM_IME_COMPOSITION:
        if (msg.lParam & GCS_RESULTSTR)
            ime.result = msg.text;
        else
            ime.composition = msg.text;
        break;
    case WM_IME_ENDCOMPOSITION:
        // Ending clears the composition text but leaves the result in place for later readers.
        ime.composing = false;
        ime.composition.clear();
        break;
    default:
        break;
    }
    if (msg.message == WM_TIMER) {
        for (auto& t : m_timers) {
            if (t.window == msg.window && t.id == static_cast<uint32_t>(msg.wParam)) {
                // The procedure may set or kill timers and so change m_timers; t is not touched
                // after the call, and the return leaves the loop at once. A timer without a
                // procedure falls through to the window as WM_TIMER.
                TimerProc proc = t.proc;
                if (proc) {
                    proc(msg.window, t.id);
                    return 0;
                }
                break;
            }
        }
    }
    if (!msg.window)
        return 0;
    return msg.window->SendMessage(msg.message, msg.wParam, msg.lParam);
}

void EventPump::PostMessage(Window* window, uint32_t message, intptr_t wParam, intptr_t lParam)
{
    m_posted.push_back({window, message, wParam, lParam});
}

// The message has no window, so the loop must recognise WM_QUIT itself: DispatchMessage only
// returns 0 for it.
void EventPump::PostQuitMessage(int exitCode)
{
    m_posted.push_back({nullptr, WM_QUIT, exitCode, 0});
}

void EventPump::SetTimer(Window* window, uint32_t id, uint32_t ms, TimerProc proc)
{
    const uint64_t due = NowMs() + ms;
    for (auto& t : m_timers) {
        if (t.window == window && t.id == id) {
            // Overwritten in place, so the timer keeps its turn in the list while its period,
            // procedure and due time are renewed.
            t = {window, id, ms, due, proc};
            return;
        }
    }
    m_timers.push_back({window, id, ms, due, proc});
}

void EventPump::KillTimer(Window* window, uint32_t id)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.window == window && t.id == id; }),
                   m_timers.end());
}

bool EventPump::HasTimer(Window* window, uint32_t id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
}

int EventPump::AddRawListener(RawListener listener)
{
    int id = m_nextListenerId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

// A listener removed while an event is being handed out may still get that event, because
// PeekMessage walks a copy of the list.
void EventPump::RemoveRawListener(int id)
{
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(), [&](const Listener& l) { return l.id == id; }),
                      m_listeners.end());
}

void EventPump::RegisterWindow(uint32_t sdlWindowId, Window* window)
{
    // Keeps one entry per window. Registering again also drops the window's posted messages and
    // timers and moves it to the end, so another window may become the first.
    UnregisterWindow(window);
    m_windows.emplace_back(sdlWindowId, window);
}

void EventPump::UnregisterWindow(Window* window)
{
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(), [&](auto& p) { return p.second == window; }),
                    m_windows.end());
    // Queued messages and timers hold the raw pointer too, and would otherwise be delivered to a
    // window that may be gone.
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), [&](auto& m) { return m.window == window; }),
                   m_posted.end());
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](auto& t) { return t.window == window; }),
                   m_timers.end());
}

void EventPump::Reset()
{
    // Cleared so that the next composition text begins with a start message again. Windows,
    // listeners and the clock are kept.
    m_composing = false;
    m_posted.clear();
    m_timers.clear();
}

} // namespace plat
