#include "support/HeadlessClientEnv.h"

#include <cstdlib>

#include "platform/EventPump.h"
#include "platform/Settings.h"
#include "platform/gfx/Direct3D.h"

namespace {
// The client's frames are capped (the setting "debug.maxFrameRate"), so that a test that waits on
// the game's clock sleeps between frames as the game on a screen does, instead of drawing as fast
// as a core allows and taking that core from the test programs beside it. QEL_TEST_FRAME_RATE
// overrides the rate (0: no cap); a test that set the setting itself keeps its own.
constexpr int kHeadlessFrameRate = 100;
bool g_headlessSetFrameRate = false;
} // namespace

CHeadlessClientEnv::CHeadlessClientEnv(const std::string& folder, plat::MessageBoxSink boxes)
{
    // Drawing goes to the recording back end: no GL context in the test.
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        m_runtimeDir = runtime;
        m_hadRuntimeDir = true;
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    plat::SetMessageBoxSink(boxes);
    plat::EventPump::Get().Reset();
    plat::Settings& settings = plat::GetSettings();
    if (!settings.Has("debug.maxFrameRate")) {
        const char* rate = std::getenv("QEL_TEST_FRAME_RATE");
        settings.SetInt("debug.maxFrameRate", rate && *rate ? std::atoi(rate) : kHeadlessFrameRate);
        g_headlessSetFrameRate = true;
    }
}

CHeadlessClientEnv::~CHeadlessClientEnv()
{
    if (g_headlessSetFrameRate)
        plat::GetSettings().Erase("debug.maxFrameRate");
    g_headlessSetFrameRate = false;
    if (m_hadRuntimeDir)
        setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::SetMessageBoxSink(nullptr);
    plat::EventPump::Get().Reset();
}
