/*
 * Wraps one SDL window and keeps beside it the state that SDL is not asked for: the client size,
 * the full screen mode, the hot keys and the last error. Create registers the window with the
 * event pump, whose messages reach the procedure through SendMessage, and Destroy undoes both in
 * reverse order. The client size is remembered even in full screen, so leaving full screen can
 * restore it.
 */
#include "platform/Window.h"

#include <SDL.h>

#include "platform/EventPump.h"
#include "platform/gfx/GlBackend.h"
#include "platform/TextCodec.h"

namespace plat {

Window::Window() = default;

Window::~Window()
{
    Destroy();
}

bool Window::Create(const std::string& titleGbk, int clientWidth, int clientHeight, bool fullScreen)
{
    // A second Create replaces the old window, whose procedure gets WM_DESTROY first.
    Destroy();
    // Video stays initialised for the rest of the process once a window was made: the
    // drivers it loads (EGL, GLX) are not unloaded and reloaded with every window.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_lastError = SDL_GetError();
        return false;
    }
    // Stored before SetFullScreen runs below, since ApplyFullScreenMode falls back on this size.
    m_clientWidth = clientWidth;
    m_clientHeight = clientHeight;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    // The window's visual is chosen as it is made: the device may draw straight into it.
    gfx::SetWindowBufferAttributes();
    const std::string title = GbkToUtf8(titleGbk);
    m_window = SDL_CreateWindow(title.c_str(), 0, 0, clientWidth, clientHeight, flags);
    if (!m_window) { // no visual with those buffers: the device draws into buffers of its own then
        SDL_GL_ResetAttributes();
        m_window = SDL_CreateWindow(title.c_str(), 0, 0, clientWidth, clientHeight, flags);
    }
    if (!m_window) // a video driver without OpenGL still gives a window for the null renderer
        m_window = SDL_CreateWindow(title.c_str(), 0, 0, clientWidth, clientHeight, flags & ~SDL_WINDOW_OPENGL);
    if (!m_window) {
        m_lastError = SDL_GetError();
        return false;
    }
    m_id = SDL_GetWindowID(m_window);
    EventPump::Get().RegisterWindow(m_id, this);
    if (fullScreen && !SetFullScreen(true))
        m_lastError = SDL_GetError(); // the window stays usable in a window
    return true;
}

void Window::Destroy()
{
    if (m_window) {
        // Sent while m_window is still valid, so the procedure can use the window a last time. The
        // pump then forgets the pointer before SDL's window goes.
        SendMessage(WM_DESTROY, 0, 0);
        EventPump::Get().UnregisterWindow(this);
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        m_id = 0;
        // The procedure, client size and full screen mode are kept, so they still hold for a later
        // Create.
        m_fullScreen = false;
        m_hotKeys.clear();
    }
}

intptr_t Window::SendMessage(uint32_t message, intptr_t wParam, intptr_t lParam)
{
    if (m_proc) {
        // Without the copy, a SetProc made inside the call would destroy the function object that
        // is still running.
        Proc proc = m_proc; // the procedure may replace itself
        return proc(*this, message, wParam, lParam);
    }
    return DefaultProc(message, wParam, lParam);
}

intptr_t Window::DefaultProc(uint32_t message, intptr_t, intptr_t)
{
    if (message == WM_CLOSE)
        Destroy();
    return 0;
}

void Window::SetTitle(const std::string& titleGbk)
{
    if (m_window)
        SDL_SetWindowTitle(m_window, GbkToUtf8(titleGbk).c_str());
}

// In full screen the size is only stored; SetFullScreen(false) applies it later.
void Window::SetClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
    if (m_window && !m_fullScreen)
        SDL_SetWindowSize(m_window, width, height);
}

void Window::GetClientSize(int& width, int& height) const
{
    width = m_clientWidth;
    height = m_clientHeight;
}

void Window::MoveTo(int x, int y)
{
    if (m_window && !m_fullScreen)
        SDL_SetWindowPosition(m_window, x, y);
}

// Picks the mode SDL will use, so it has to run before SDL_SetWindowFullscreen. The wish is the
// mode that was set, else the client size, and SDL answers with the nearest mode of display 0 that
// is large enough: 800x600 becomes 1024x768 if the modes are 640x480 and 1024x768. It fails when
// no mode is large enough.
bool Window::ApplyFullScreenMode()
{
    SDL_DisplayMode want{};
    if (m_hasFullScreenMode) {
        want.w = m_fullScreenMode.width;
        want.h = m_fullScreenMode.height;
        want.refresh_rate = m_fullScreenMode.refreshRate;
    } else {
        want.w = m_clientWidth;
        want.h = m_clientHeight;
    }
    SDL_DisplayMode closest{};
    if (!SDL_GetClosestDisplayMode(0, &want, &closest))
        return false;
    return SDL_SetWindowDisplayMode(m_window, &closest) == 0;
}

bool Window::SetFullScreen(bool on)
{
    if (!m_window)
        return false;
    if (on) {
        if (!ApplyFullScreenMode() || SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) != 0) {
            m_lastError = SDL_GetError();
            return false;
        }
        // The flag changes only after SDL has accepted the switch, so a refused one leaves the
        // state as it was.
        m_fullScreen = true;
        return true;
    }
    if (SDL_SetWindowFullscreen(m_window, 0) != 0) {
        m_lastError = SDL_GetError();
        return false;
    }
    m_fullScreen = false;
    // The size may have been changed by SetClientSize while the window filled the screen.
    SDL_SetWindowSize(m_window, m_clientWidth, m_clientHeight);
    return true;
}

void Window::Show()
{
    if (m_window)
        SDL_ShowWindow(m_window);
}

void Window::Activate()
{
    if (!m_window)
        return;
    SDL_RaiseWindow(m_window);
    SDL_SetWindowInputFocus(m_window);
}

bool Window::HasFocus() const
{
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Only records the id for HasHotKey to answer from. An id other than the two PrintScreen keys, or
// one already in the set, gives false.
bool Window::RegisterHotKey(int id)
{
    if (!m_window || (id != kHotKeyPrintScreen && id != kHotKeyAltPrintScreen))
        return false;
    return m_hotKeys.insert(id).second;
}

void Window::UnregisterHotKey(int id)
{
    m_hotKeys.erase(id);
}

void Window::GetCursorPos(int& x, int& y) const
{
    x = y = 0;
    if (!m_window)
        return;
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(m_window, &wx, &wy);
    // Can be negative or beyond the client size when the mouse is outside: a mouse at (500, 400)
    // over a window at (300, 100) gives (200, 300), and one at x 250 gives -50.
    x = gx - wx;
    y = gy - wy;
}

void Window::GetScreenCursorPos(int& x, int& y)
{
    x = y = 0;
    SDL_GetGlobalMouseState(&x, &y);
}

} // namespace plat
