// The song state on a whole room (null graphics): six players and a chart of 4,000 notes.
// - from the state's request (its folders, screen and loading thread) to play phase 5, with
//   the server's start given at once (target: at most 500 ms);
// - one frame in phase 5 with six dancers: the state's step and its draw (target: at most 1 ms
//   of CPU).
// The loading polls sleep 1 ms instead of the client's 100 ms, so the first figure is the work
// and not the polling interval.
#include "GameplayBenchRoom.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace bench_gameplay_frame {

namespace {

using gameplaybench::Count;
using gameplaybench::SBigRoom;

void BM_GameplayRequestToPlaySixPlayers4000Notes(benchmark::State& s)
{
    testsupport::CUi2DHarness h;
    h.Start(plat::gfx::BackendKind::Null);
    SBigRoom room;
    for (auto _ : s) {
        CStateGameplay* st = room.EnterPlaying();
        if (st->GetPlayPhase() != CStateGameplay::PLAY_PLAYING)
            s.SkipWithError("the state did not reach play phase 5");
        s.PauseTiming();
        Count(s, *st);
        delete st;
        room.fx.current = nullptr;
        s.ResumeTiming();
    }
}
BENCHMARK(BM_GameplayRequestToPlaySixPlayers4000Notes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_GameplayFrameSixDancersStepAndDraw(benchmark::State& s)
{
    testsupport::CUi2DHarness h;
    h.Start(plat::gfx::BackendKind::Null);
    SBigRoom room;
    CStateGameplay* st = room.EnterPlaying();
    if (st->GetPlayPhase() != CStateGameplay::PLAY_PLAYING || st->GetPlayerCount() != 6) {
        s.SkipWithError("the state did not reach play phase 5 with six dancers");
        return;
    }
    Count(s, *st);
    for (auto _ : s) {
        room.fx.clock->now += 16;
        st->MainStep();
        h.rs->BeginScene();
        st->Render();
        h.rs->EndScene();
        // 5,000 frames of 16 ms stay well inside the 250 s song.
        if (st->GetPlayPhase() != CStateGameplay::PLAY_PLAYING)
            break;
    }
}
BENCHMARK(BM_GameplayFrameSixDancersStepAndDraw)->Iterations(5000);

} // namespace

} // namespace bench_gameplay_frame
