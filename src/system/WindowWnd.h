#pragma once
// The client's main window: an 800 x 600 client area that the render system draws into and that
// receives input, windowed or full screen, with the PrintScreen hot keys; turns window messages
// into calls on the system root and the state manager. Created second of all managers.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DisplayMode.h"

namespace plat {
class Window;
}

class CWindowWnd {
public:
    // `existing`: a window made before (none in this client).
    explicit CWindowWnd(plat::Window* existing = nullptr);
    virtual ~CWindowWnd(); // clears the slot

    static CWindowWnd* Get();

    void Initialize();
    void SetFullScreen(bool on);
    void GetCursorPos(int& x, int& y) const;
    void Destroy();
    virtual intptr_t WndProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam);

    // The render and input window (the top-level window's client area); null before Initialize.
    plat::Window* GetChildWindow() const { return m_topWindow; }
    plat::Window* GetTopWindow() const { return m_topWindow; }
    bool IsWindowCursor() const { return m_windowCursor; }

    // The full-screen mode of 800 x 600 that the display offers: the first one at `bitsPerPixel`
    // and the desktop's refresh rate, else that size and depth at the driver's default rate.
    // False when the mode list is empty or has no 800 x 600 mode at that depth.
    static bool ChooseFullScreenMode(const std::vector<plat::DisplayMode>& modes, int desktopRefresh,
                                     int bitsPerPixel, plat::DisplayMode& out);

private:
    void ApplyFullScreenMode();
    void RestoreDesktopMode();
    void CreateWindows();
    void OnClose();

    plat::DisplayMode m_savedDesktop;
    plat::DisplayMode m_mode;
    plat::Window* m_existingWindow = nullptr;
    std::unique_ptr<plat::Window> m_ownWindow;
    plat::Window* m_topWindow = nullptr;
    bool m_windowCursor = true;
};
