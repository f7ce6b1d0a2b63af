/*
 * Wraps the game's platform window: it picks a display mode, creates a window or adopts an
 * existing one, and handles the messages sent to it. Initialize chooses the full-screen mode
 * first, then creates the window, registers hot keys and shows it. The window pointer m_topWindow
 * marks the live period, and Destroy clears it. Messages arrive through a callback bound to this
 * object, which passes activation to the system root and close requests to the state manager.
 * Failures without which there is no usable window throw; the others are logged.
 */
#include "system/WindowWnd.h"

#include <cerrno>

#include "platform/EventPump.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"
#include "system/options/GameOptionAccess.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/StateMgrAccess.h"
#include "system/SysRoot.h"

namespace {
CWindowWnd* g_pWindowWnd = nullptr;
const char* const kWindowWndSource = ".\\system\\WindowWnd";
// The product's short name in the title bar.
const char* const kWindowTitle = "QELOnline";
// These sizes serve only to match display modes; the client area's size comes from the window
// options.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr int kFullScreenBits = 16;

void LogError(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kWindowWndSource, line, function, text);
}
} // namespace

// A non-null window is borrowed: CreateWindows adopts it and Destroy leaves it alive. With null,
// this object creates and owns its window.
CWindowWnd::CWindowWnd(plat::Window* existing) : m_existingWindow(existing)
{
    g_pWindowWnd = this;
}

CWindowWnd::~CWindowWnd()
{
    Destroy();
    // The test keeps a newer instance registered when an older one is destroyed after it.
    if (g_pWindowWnd == this)
        g_pWindowWnd = nullptr;
}

CWindowWnd* CWindowWnd::Get()
{
    return g_pWindowWnd;
}

// Prefers a mode with the desktop's refresh rate. With a 60 Hz desktop and 16 bits, a list holding
// 800x600x16 at 75 and 60 yields the 60 entry; with only 75 it yields rate 0, leaving the rate
// open. If no entry has the size and depth, it returns false and out is untouched.
bool CWindowWnd::ChooseFullScreenMode(const std::vector<plat::DisplayMode>& modes, int desktopRefresh,
                                      int bitsPerPixel, plat::DisplayMode& out)
{
    if (modes.empty())
        return false;
    bool seen = false;
    for (const plat::DisplayMode& m : modes) {
        if (m.bitsPerPixel != bitsPerPixel || m.width != kClientWidth || m.height != kClientHeight)
            continue;
        seen = true;
        if (m.refreshRate == desktopRefresh) {
            out = m;
            return true;
        }
    }
    if (!seen)
        return false;
    out = {kClientWidth, kClientHeight, bitsPerPixel, 0};
    return true;
}

void CWindowWnd::ApplyFullScreenMode()
{
    // Read first, because the desktop's refresh rate and depth steer the choice below.
    plat::GetDesktopMode(m_savedDesktop);
    std::vector<plat::DisplayMode> modes = plat::ListDisplayModes();
    // Displays that offer no 16-bit modes (X11 and Wayland keep the desktop's depth) are
    // switched in their own depth.
    int bits = kFullScreenBits;
    bool any16 = false;
    for (const plat::DisplayMode& m : modes)
        any16 = any16 || m.bitsPerPixel == kFullScreenBits;
    if (!any16)
        bits = m_savedDesktop.bitsPerPixel;
    if (!ChooseFullScreenMode(modes, m_savedDesktop.refreshRate, bits, m_mode))
        ThrowQelException(kWindowWndSource, __LINE__, "CWindowWnd::ApplyFullScreenMode", "Can't find a suitable display mode!");
    if (!m_topWindow)
        return; // the window is created full screen in this mode
    m_topWindow->SetFullScreenMode(m_mode);
    if (m_topWindow->SetFullScreen(true))
        return;
    // Second try without a fixed refresh rate, on a copy, so m_mode keeps the mode first chosen.
    // If this fails too, the client carries on and only logs it.
    plat::DisplayMode noRefresh = m_mode;
    noRefresh.refreshRate = 0;
    m_topWindow->SetFullScreenMode(noRefresh);
    if (!m_topWindow->SetFullScreen(true))
        LogError(__LINE__, "CWindowWnd::ApplyFullScreenMode", "切换分辨率失败");
}

void CWindowWnd::RestoreDesktopMode()
{
    if (m_topWindow && m_topWindow->IsFullScreen())
        m_topWindow->SetFullScreen(false);
}

void CWindowWnd::CreateWindows()
{
    const SWindowOptions opt = GetWindowOptions();
    const bool fullScreen = opt.fullScreen;
    if (m_existingWindow) {
        m_topWindow = m_existingWindow;
        m_topWindow->SetClientSize(opt.width, opt.height);
        m_topWindow->MoveTo(0, 0);
    } else {
        m_ownWindow = std::make_unique<plat::Window>();
        if (fullScreen)
            m_ownWindow->SetFullScreenMode(m_mode);
        if (!m_ownWindow->Create(kWindowTitle, opt.width, opt.height, fullScreen)) {
            // The text is copied out before the reset below destroys the window it comes from.
            const std::string reason = m_ownWindow->GetLastError();
            m_ownWindow.reset();
            LogError(__LINE__, "CWindowWnd::Initialize", reason.c_str());
            ThrowQelException(kWindowWndSource, __LINE__, "CWindowWnd::Initialize", "Can't create window!\nError : 0x%08x",
                              static_cast<unsigned>(errno));
        }
        m_topWindow = m_ownWindow.get();
        if (fullScreen && !m_topWindow->IsFullScreen())
            LogError(__LINE__, "CWindowWnd::Initialize", "切换分辨率失败");
    }
    m_topWindow->SetTitle(kWindowTitle);
    // The callback captures this, so it must not outlive the object; Destroy ends it by destroying
    // an owned window or clearing the callback of a borrowed one.
    m_topWindow->SetProc([this](plat::Window& w, uint32_t msg, intptr_t wp, intptr_t lp) { return WndProc(w, msg, wp, lp); });
}

void CWindowWnd::Initialize()
{
    m_windowCursor = true;
    // Must come before CreateWindows, which hands m_mode to a new full-screen window. No window
    // exists yet, so this call only picks the mode.
    if (GetWindowOptions().fullScreen)
        ApplyFullScreenMode();
    CreateWindows();
    if (!m_topWindow->RegisterHotKey(plat::Window::kHotKeyPrintScreen))
        LogError(__LINE__, "CWindowWnd::Initialize", "不能注册PrintScreen热键");
    if (!m_topWindow->RegisterHotKey(plat::Window::kHotKeyAltPrintScreen))
        LogError(__LINE__, "CWindowWnd::Initialize", "不能注册Alt-PrintScreen热键");
    m_topWindow->Show();
    m_topWindow->Activate();
}

void CWindowWnd::SetFullScreen(bool on)
{
    // With no change, or before a window exists, the options are saved and the display is left
    // alone.
    if (GetWindowOptions().fullScreen == on || !m_topWindow) {
        SaveWindowOptions();
        return;
    }
    SetFullScreenOption(on);
    if (on) {
        ApplyFullScreenMode();
    } else {
        RestoreDesktopMode();
        const SWindowOptions opt = GetWindowOptions();
        m_topWindow->SetClientSize(opt.width, opt.height);
        m_topWindow->MoveTo(0, 0);
    }
    m_topWindow->Show();
    SaveWindowOptions();
}

void CWindowWnd::GetCursorPos(int& x, int& y) const
{
    if (m_windowCursor && m_topWindow)
        m_topWindow->GetCursorPos(x, y);
    else
        plat::Window::GetScreenCursorPos(x, y);
}

void CWindowWnd::Destroy()
{
    if (!m_topWindow)
        return;
    RestoreDesktopMode();
    m_topWindow->UnregisterHotKey(plat::Window::kHotKeyPrintScreen);
    m_topWindow->UnregisterHotKey(plat::Window::kHotKeyAltPrintScreen);
    plat::Window* top = m_topWindow;
    // Cleared before the window goes, so a nested or repeated call to Destroy returns at once.
    m_topWindow = nullptr;
    if (top == m_ownWindow.get()) {
        top->Destroy();
        m_ownWindow.reset();
    } else {
        top->SetProc(nullptr);
    }
}

// When the state is not busy and the quit question opens, the client keeps running and the answer
// decides. If the question cannot open, the client quits; if the state is busy, the quit flag is
// set first.
void CWindowWnd::OnClose()
{
    if (!IsStateBusyForClose()) {
        if (OpenQuitQuestion())
            return;
    } else {
        SetStateMgrQuit();
    }
    // Ends the client at once, as the window's destruction does.
    plat::EventPump::Get().PostQuitMessage(0);
}

intptr_t CWindowWnd::WndProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case plat::WM_ACTIVATE:
    case plat::WM_MOUSEACTIVATE:
        if (CSysRoot* root = CSysRoot::Get())
            root->SetActive(wParam != 0);
        return 0;
    case plat::WM_SETFOCUS:
        // One window holds both roles here, so the focus is already where input goes.
        return 0;
    // Not passed to DefaultProc, so closing is decided by OnClose alone.
    case plat::WM_CLOSE:
        OnClose();
        return 0;
    case plat::WM_DESTROY:
        plat::EventPump::Get().PostQuitMessage(0);
        return 0;
    case plat::WM_SETCURSOR: {
        CSysRoot* root = CSysRoot::Get();
        // The low word of lParam is the hit-test code. While the client is active, the message
        // stops here over the client area, but over a border it goes to DefaultProc if
        // m_windowCursor is set; if it is clear, it stops here everywhere.
        if (root && root->IsActive() && (!m_windowCursor || (lParam & 0xFFFF) == plat::HTCLIENT))
            return 0;
        return window.DefaultProc(message, wParam, lParam);
    }
    case plat::WM_HOTKEY:
        if (wParam == plat::Window::kHotKeyPrintScreen || wParam == plat::Window::kHotKeyAltPrintScreen)
            return 0;
        return window.DefaultProc(message, wParam, lParam);
    default:
        return window.DefaultProc(message, wParam, lParam);
    }
}
