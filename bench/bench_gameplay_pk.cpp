// The stage of a PK or family match of six seated players (null graphics): `SetupStage` builds
// two dancers per player with their models, marks, trails and boards, the replay's room block
// and players. What a player waits for between the end of the loading and the start of play.
#include <benchmark/benchmark.h>

#include "GameplayBenchStage.h"

namespace {

// Target: at most 20 ms.
void BM_PkSetupStageSixPlayers(benchmark::State& state)
{
    SGameplayBenchStage<CStateGameplay> stage;
    stage.room.gameMode = 1;
    stage.room.localSeat = 2;
    for (int s = 0; s < 6; ++s) {
        stage.players[s]->m_roomTeam = s < 3 ? 1 : 2;
        stage.players[s]->m_itemIds3[0] = 100953;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto st = std::make_unique<CStateGameplay>();
        state.ResumeTiming();
        st->SetupStage();
        benchmark::DoNotOptimize(st->GetDancer(5));
        state.PauseTiming();
        st.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PkSetupStageSixPlayers)->Unit(benchmark::kMillisecond);

} // namespace
