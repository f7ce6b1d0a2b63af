#pragma once
// A top-level window on SDL2 whose client area the game draws into and takes input from, with
// a window procedure in the Win32 manner: the event pump turns SDL's events into messages and
// hands them to the procedure. Created with an OpenGL-capable surface for the render system.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/DisplayMode.h"
#include "platform/WindowMessage.h"

struct SDL_Window;

namespace plat {

class Window {
public:
    using Proc = std::function<intptr_t(Window& window, uint32_t message, intptr_t wParam, intptr_t lParam)>;

    // The PrintScreen hot keys a window can register.
    static constexpr int kHotKeyPrintScreen = -2;
    static constexpr int kHotKeyAltPrintScreen = -1;

    Window();
    ~Window(); // Destroy()
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window at (0, 0) with the given client size, windowed or full screen (with the
    // mode set by SetFullScreenMode, else the desktop's). Title in GBK. False on failure; the
    // reason is in GetLastError().
    bool Create(const std::string& titleGbk, int clientWidth, int clientHeight, bool fullScreen);
    // Sends WM_DESTROY to the procedure, then closes the window. Nothing when not created.
    void Destroy();
    bool IsCreated() const { return m_window != nullptr; }

    void SetProc(Proc proc) { m_proc = std::move(proc); }
    // The procedure in place (empty for none); a replacement keeps it to pass messages on.
    const Proc& GetProc() const { return m_proc; }
    // Calls the procedure at once (SendMessage); without a procedure, DefaultProc.
    intptr_t SendMessage(uint32_t message, intptr_t wParam, intptr_t lParam);
    // What an unhandled message does: WM_CLOSE destroys the window; everything else gives 0.
    intptr_t DefaultProc(uint32_t message, intptr_t wParam, intptr_t lParam);

    void SetTitle(const std::string& titleGbk);
    void SetClientSize(int width, int height);
    void GetClientSize(int& width, int& height) const;
    void MoveTo(int x, int y);
    // The mode used when the window is or goes full screen.
    void SetFullScreenMode(const DisplayMode& mode) { m_fullScreenMode = mode; m_hasFullScreenMode = true; }
    // Switches between full screen and a window; false when the display refuses.
    bool SetFullScreen(bool on);
    bool IsFullScreen() const { return m_fullScreen; }
    void Show();
    // Brings the window to the front and gives it the keyboard focus.
    void Activate();
    bool HasFocus() const;

    bool RegisterHotKey(int id);
    void UnregisterHotKey(int id);
    bool HasHotKey(int id) const { return m_hotKeys.count(id) != 0; }

    // The mouse position in the client area, or on the screen.
    void GetCursorPos(int& x, int& y) const;
    static void GetScreenCursorPos(int& x, int& y);

    SDL_Window* GetSdlWindow() const { return m_window; }
    uint32_t GetId() const { return m_id; }
    const std::string& GetLastError() const { return m_lastError; }

private:
    bool ApplyFullScreenMode();

    SDL_Window* m_window = nullptr;
    uint32_t m_id = 0;
    Proc m_proc;
    std::set<int> m_hotKeys;
    DisplayMode m_fullScreenMode;
    bool m_hasFullScreenMode = false;
    bool m_fullScreen = false;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    std::string m_lastError;
};

} // namespace plat
