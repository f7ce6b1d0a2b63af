#pragma once
// The window messages the system's code handles, with the numbers it has always used, and the
// message record the event pump hands out.
#include <cstdint>
#include <string>

namespace plat {

class Window;

constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_MOUSEACTIVATE = 0x0021;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_IME_STARTCOMPOSITION = 0x010D;
constexpr uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t WM_IME_COMPOSITION = 0x010F;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_IME_NOTIFY = 0x0282;
constexpr uint32_t WM_HOTKEY = 0x0312;

// WM_IME_COMPOSITION's lParam: which strings of the input context changed.
constexpr intptr_t GCS_COMPSTR = 0x0008;
constexpr intptr_t GCS_RESULTSTR = 0x0800;
// WM_IME_NOTIFY's wParam for the candidate window.
constexpr intptr_t IMN_CHANGECANDIDATE = 3;
constexpr intptr_t IMN_CLOSECANDIDATE = 4;
constexpr intptr_t IMN_OPENCANDIDATE = 5;

// Virtual key codes of WM_KEYDOWN (letters and digits are their upper-case ASCII codes).
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;

// WM_SETCURSOR's hit test for the client area.
constexpr intptr_t HTCLIENT = 1;

struct WindowMessage {
    Window* window = nullptr; // null for thread messages (WM_QUIT)
    uint32_t message = 0;
    intptr_t wParam = 0;
    intptr_t lParam = 0;
    // The GBK text an input-method message carries (composition or result); empty otherwise.
    std::string text;
};

} // namespace plat
