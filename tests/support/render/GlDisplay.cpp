#include "support/render/GlDisplay.h"

#include <SDL.h>

#include <cstdlib>

namespace testsupport {

void CDisplayDriverChoice::UseDisplay() {
    if (m_active)
        return;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
        m_savedDriver = driver;
    unsetenv("SDL_VIDEODRIVER");
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_active = true;
}

void CDisplayDriverChoice::Restore() {
    if (!m_active)
        return;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!m_savedDriver.empty())
        setenv("SDL_VIDEODRIVER", m_savedDriver.c_str(), 1);
    m_savedDriver.clear();
    m_active = false;
}

} // namespace testsupport
