#pragma once
// The window messages the system's code handles, with the numbers it has always used, and the
// message record the event pump hands out.
#include <cstdint>

namespace plat {

class Window;

constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_MOUSEACTIVATE = 0x0021;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_HOTKEY = 0x0312;

// WM_SETCURSOR's hit test for the client area.
constexpr intptr_t HTCLIENT = 1;

struct WindowMessage {
    Window* window = nullptr; // null for thread messages (WM_QUIT)
    uint32_t message = 0;
    intptr_t wParam = 0;
    intptr_t lParam = 0;
};

} // namespace plat
