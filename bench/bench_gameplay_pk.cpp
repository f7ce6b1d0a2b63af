// The stage of a PK or family match of six seated players (null graphics): `SetupStage` builds
// two dancers per player with their models, marks, trails and boards, the replay's room block
// and players. What a player waits for between the end of the loading and the start of play.
// Then one frame of the match's play with the six dancers.
#include <benchmark/benchmark.h>

#include "GameplayBenchStage.h"

namespace bench_gameplay_pk {

namespace {

// A PK match in play: the first pair of six (slots 0 and 3) duels, the others watch.
class CPkBenchState : public CStateGameplay {
public:
    void Duel()
    {
        m_nGameMode = 1;
        m_pk.count = 3;
        m_pk.duel[0] = m_pDancer[0];
        m_pk.duel[1] = m_pDancer[3];
        SetPlayPhase(PLAY_PLAYING);
    }
};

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

// One frame of the match's play update in phase 5 with six dancers. Target: at most 1 ms of CPU.
void BM_PkPlayFrameSixDancers(benchmark::State& state)
{
    SGameplayBenchStage<CPkBenchState> stage;
    stage.room.gameMode = 1;
    stage.state->Duel();
    for (auto _ : state) {
        stage.clock->now += 16;
        stage.state->UpdatePkPlay();
    }
    benchmark::DoNotOptimize(stage.state->GetDancer(5));
}
BENCHMARK(BM_PkPlayFrameSixDancers)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_gameplay_pk
