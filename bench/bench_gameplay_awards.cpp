// The song state's per-frame step with six dancers while the red-envelope scene runs (null
// graphics): every player sent and received gifts, so each phase has work for every slot; the
// scene starts again whenever it reaches its fade.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "GameplayBenchStage.h"
#include "net/Msg.h"

namespace bench_gameplay_awards {

namespace {

class CBenchAwards : public CGameplayBenchState {
public:
    void KeepSceneRunning()
    {
        if (m_nAwardPhase >= 4 || m_nAwardPhase < 0)
            StartRedEnvelopeScene();
    }
};

// Each player gives the next two of kind A and one of kind B.
void SendGifts(CStateGameplay& state)
{
    CMsg gifts(2116);
    gifts.Write(uint32_t(12));
    for (int s = 0; s < 6; ++s) {
        char from[4], to[4];
        std::snprintf(from, sizeof from, "P%d", s);
        std::snprintf(to, sizeof to, "P%d", (s + 1) % 6);
        gifts.Write(uint32_t(100965)).WriteString(from).WriteString(to).Write(uint32_t(2));
        gifts.Write(uint32_t(100966)).WriteString(from).WriteString(to).Write(uint32_t(1));
    }
    gifts.Clear();
    state.OnNetMsg(&gifts);
}

void BM_GameplayStepSixDancersAwardScene(benchmark::State& s)
{
    SGameplayBenchStage<CBenchAwards> stage;
    SendGifts(*stage.state);
    CDanceSeq seq;
    stage.state->Play(&seq);
    for (auto _ : s) {
        stage.clock->now += 16;
        stage.state->KeepSceneRunning();
        stage.state->Step();
    }
    stage.state->Release();
}
BENCHMARK(BM_GameplayStepSixDancersAwardScene);

} // namespace

} // namespace bench_gameplay_awards
