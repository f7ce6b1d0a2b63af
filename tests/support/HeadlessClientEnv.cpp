/*
 * Swaps process-wide settings in the constructor and undoes the swaps of the back end, the
 * message-box sink and the runtime folder in the destructor, so only one such object should be
 * alive at a time.
 */
#include "support/HeadlessClientEnv.h"

#include <cstdlib>

#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"

CHeadlessClientEnv::CHeadlessClientEnv(const std::string& folder, plat::MessageBoxSink boxes)
{
    // Drawing goes to the recording back end: no GL context in the test.
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // The flag tells an unset variable from an empty one.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        m_runtimeDir = runtime;
        m_hadRuntimeDir = true;
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    plat::SetMessageBoxSink(boxes);
    plat::EventPump::Get().Reset();
}

CHeadlessClientEnv::~CHeadlessClientEnv()
{
    if (m_hadRuntimeDir)
        setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::SetMessageBoxSink(nullptr);
    plat::EventPump::Get().Reset();
}
