#include "support/render/GlDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// Xvfb now and then resets a connection that follows the close of another at once, and SDL then
// takes the next video driver on its list (no display, or the offscreen one) as if there were no
// X server. A test that asked for the display tries the X server again a few times instead.
bool OpenVideoOnTheDisplay()
{
    const bool wantX = std::getenv("DISPLAY") != nullptr;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!wantX || (driver && std::strcmp(driver, "x11") == 0))
            return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(20);
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

void CDisplayDriverChoice::UseDisplay() {
    if (m_active)
        return;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
        m_savedDriver = driver;
    unsetenv("SDL_VIDEODRIVER");
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Video stays open for the object's lifetime, so that devices made and released one after the
    // other keep the one connection to the display.
    m_videoHeld = OpenVideoOnTheDisplay();
    m_active = true;
}

void CDisplayDriverChoice::Restore() {
    if (!m_active)
        return;
    if (m_videoHeld)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoHeld = false;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!m_savedDriver.empty())
        setenv("SDL_VIDEODRIVER", m_savedDriver.c_str(), 1);
    m_savedDriver.clear();
    m_active = false;
}

} // namespace testsupport
