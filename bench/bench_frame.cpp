// Cost of one frame of the main loop with nothing on screen: the system root's frame (network
// delivery, input poll, the game manager's update and render sequences, the music player's
// update) with every manager of the client created, the archives mounted, the state machine
// started and the render system on the null graphics back end (the draw calls are recorded,
// not rasterised).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/gfx/Direct3D.h"
#include "system/QelGameMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/SysRoot.h"
#include "support/TempCwd.h"
#include "support/starter/StarterData.h"

namespace bench_frame {

static void BM_EmptyFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CTempCwd cwd;
    setenv("XDG_CONFIG_HOME", cwd.Path().c_str(), 1);
    // The starter set: the state machine starts on the log-in screen, which loads its pictures.
    if (!testsupport::WriteStarterData(cwd.Path())) {
        state.SkipWithError("cannot write the starter set");
        return;
    }
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    CSysRoot root;
    root.CreateManagers();
    CRenderSysD3D::Get()->Initialize();
    CQelGameMgr game;
    game.Initialize();
    root.SetActive(true); // an inactive window sleeps 100 ms per frame
    for (auto _ : state)
        root.Frame();
    game.Shutdown();
    CRenderSysD3D::Get()->Shutdown();
    root.DestroyManagers();
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace bench_frame
