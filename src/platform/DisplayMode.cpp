/*
 * Answers display mode queries from SDL for display 0 only, where both queries first need a
 * running video subsystem with a display, and builds the full list by counting up until a query
 * fails.
 */
#include "platform/DisplayMode.h"

#include <SDL.h>

namespace plat {

namespace {
bool VideoReady()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumVideoDisplays() > 0;
}

DisplayMode FromSdl(const SDL_DisplayMode& m)
{
    return {m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate};
}
} // namespace

bool GetDesktopMode(DisplayMode& out)
{
    SDL_DisplayMode m{};
    if (!VideoReady() || SDL_GetDesktopDisplayMode(0, &m) != 0)
        return false;
    // Written only on success, so the caller's value survives a false return.
    out = FromSdl(m);
    return true;
}

bool EnumDisplayMode(int index, DisplayMode& out)
{
    if (!VideoReady() || index < 0 || index >= SDL_GetNumDisplayModes(0))
        return false;
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(0, index, &m) != 0)
        return false;
    out = FromSdl(m);
    return true;
}

std::vector<DisplayMode> ListDisplayModes()
{
    std::vector<DisplayMode> modes;
    DisplayMode m;
    for (int i = 0; EnumDisplayMode(i, m); ++i)
        modes.push_back(m);
    return modes;
}

} // namespace plat
