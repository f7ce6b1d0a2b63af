/*
 * Switches SDL from the driver named in the environment to its own choice and back, and keeps
 * loaded graphics driver libraries in the process.
 */
#include "support/GlDisplay.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

namespace testsupport {

void PinDriverLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const size_t slash = line.find('/');
        // Mappings without a file path have no slash.
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        // RTLD_NOLOAD loads nothing new; with RTLD_NODELETE it marks a library already present so
        // that a later dlclose does not unmap it.
        if (path.find("mesa") != std::string::npos || path.find("/dri/") != std::string::npos ||
            path.find("LLVM") != std::string::npos || path.find("libGL") != std::string::npos)
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void CDisplayDriverChoice::UseDisplay() {
    if (m_active)
        return;
    // Copied before unsetenv, which may invalidate the pointer.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
        m_savedDriver = driver;
    unsetenv("SDL_VIDEODRIVER");
    // SDL picks its driver when video starts, so a running subsystem must stop for the change to
    // count.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_active = true;
}

void CDisplayDriverChoice::Restore() {
    if (!m_active)
        return;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Empty means there was no value to put back, and the variable stays unset.
    if (!m_savedDriver.empty())
        setenv("SDL_VIDEODRIVER", m_savedDriver.c_str(), 1);
    m_savedDriver.clear();
    m_active = false;
}

} // namespace testsupport
