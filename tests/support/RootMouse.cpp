#include "support/RootMouse.h"

#include <SDL.h>

#include <cstdint>

#include "2DControl/CtlBase.h"
#include "platform/Window.h"
#include "support/RootTestUi.h"
#include "system/WindowWnd.h"

namespace testsupport {

namespace root_mouse {

uint32_t ClientWindowId()
{
    CWindowWnd* wnd = CWindowWnd::Get();
    return wnd && wnd->GetTopWindow() ? wnd->GetTopWindow()->GetId() : 0;
}

void PushButtonEvent(uint32_t type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = ClientWindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

} // namespace root_mouse
using namespace root_mouse;

void PushWindowFocus()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = ClientWindowId();
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
}

bool PushClickOn(const char* name)
{
    Ctl2D::CCtlBase* c = UiCtl(name);
    if (!c)
        return false;
    Ctl2D::SPointF p{float(c->m_localRect.right - c->m_localRect.left) / 2,
                     float(c->m_localRect.bottom - c->m_localRect.top) / 2};
    c->LocalToScreenPoint(&p);
    PushClickAt(int(p.x), int(p.y));
    return true;
}

void PushClickAt(int x, int y)
{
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
    PushButtonEvent(SDL_MOUSEBUTTONDOWN, x, y);
    PushButtonEvent(SDL_MOUSEBUTTONUP, x, y);
}

} // namespace testsupport
