/*
 * Simulates input by filling SDL events and pushing them onto SDL's queue, where they stay until
 * the client polls. Each event carries the client window's id. Clicks on a named control are first
 * turned into a window point, then take the same path as clicks at a given point: a move, a press
 * and a release.
 */
#include "support/RootMouse.h"

#include <SDL.h>

#include <cstdint>

#include "2DControl/CtlBase.h"
#include "platform/Window.h"
#include "support/RootTestUi.h"
#include "system/WindowWnd.h"

namespace testsupport {

namespace root_mouse {

// Gives 0 while the client has no top window; the events are then still pushed, with window id 0.
uint32_t ClientWindowId()
{
    CWindowWnd* wnd = CWindowWnd::Get();
    return wnd && wnd->GetTopWindow() ? wnd->GetTopWindow()->GetId() : 0;
}

void PushButtonEvent(uint32_t type, int x, int y, uint8_t button)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = ClientWindowId();
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    // SDL copies the event into its queue, so the local variable may go out of scope at once.
    SDL_PushEvent(&e);
}

// The move to a point of the window, then the button down and up there.
void PushButtonClickAt(int x, int y, uint8_t button)
{
    // Remembered across all calls, so the relative motion fits the previous click. After a click
    // at (100, 50), one at (130, 40) reports 30 and -10; the first click counts from (0, 0).
    static int lastX = 0, lastY = 0;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = ClientWindowId();
    move.motion.x = x;
    move.motion.y = y;
    move.motion.xrel = x - lastX;
    move.motion.yrel = y - lastY;
    SDL_PushEvent(&move);
    lastX = x;
    lastY = y;
    PushButtonEvent(SDL_MOUSEBUTTONDOWN, x, y, button);
    PushButtonEvent(SDL_MOUSEBUTTONUP, x, y, button);
}

// The click at the control's middle.
bool PushButtonClickOn(const char* name, uint8_t button)
{
    Ctl2D::CCtlBase* c = UiCtl(name);
    if (!c)
        return false;
    // Half the width and height is the middle measured from the control's own corner, so a rect
    // from 10 to 110 gives 50. LocalToScreenPoint then changes the point in place, and the
    // fraction is cut off for the event.
    Ctl2D::SPointF p{float(c->m_localRect.right - c->m_localRect.left) / 2,
                     float(c->m_localRect.bottom - c->m_localRect.top) / 2};
    c->LocalToScreenPoint(&p);
    PushButtonClickAt(int(p.x), int(p.y), button);
    return true;
}

} // namespace root_mouse

void PushWindowFocus()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = root_mouse::ClientWindowId();
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
}

bool PushClickOn(const char* name) { return root_mouse::PushButtonClickOn(name, SDL_BUTTON_LEFT); }

bool PushRightClickOn(const char* name) { return root_mouse::PushButtonClickOn(name, SDL_BUTTON_RIGHT); }

// Both clicks are pushed with a click count of 1, so the client has to recognise the double click
// from the pair itself. If the control is missing, the second click is not tried.
bool PushDoubleClickOn(const char* name)
{
    return root_mouse::PushButtonClickOn(name, SDL_BUTTON_LEFT) && root_mouse::PushButtonClickOn(name, SDL_BUTTON_LEFT);
}

void PushClickAt(int x, int y) { root_mouse::PushButtonClickAt(x, y, SDL_BUTTON_LEFT); }

void PushRightClickAt(int x, int y) { root_mouse::PushButtonClickAt(x, y, SDL_BUTTON_RIGHT); }

// Pushes one event, so a full key press takes two calls. The modifier and repeat fields stay 0,
// and the scancode is looked up from the key code in SDL's current layout.
void PushKey(bool down, int sdlKey)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = root_mouse::ClientWindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_Keycode(sdlKey);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(SDL_Keycode(sdlKey));
    SDL_PushEvent(&e);
}

} // namespace testsupport
