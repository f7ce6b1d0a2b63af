// The channel lobby: a room list of 200 rooms (2003) read, sorted, both views made and the page
// drawn on our layout (target: at most 1 ms), and 500 to 4,000 players entering the channel
// (2026), each placed in the user list (target: at most 100 ms for 2,000; the argument is the
// count, and each entrant should cost the same however long the list already is).
#include <benchmark/benchmark.h>

#include <string>

#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "support/LoginFixture.h"

namespace bench_lobby {

namespace {

CMsg RoomList()
{
    CMsg m(2003);
    m.Write(int32_t(200)).Write(uint8_t(0));
    for (int n = 0; n < 200; ++n) {
        m.Write(uint8_t(n)).Write(uint8_t(1 + n % 2)) << ("room " + std::to_string(n));
        m.Write(uint8_t(n % 7 == 0 ? 2 : 0)).Write(int32_t(n * 37 % 101)).Write(uint8_t(n % 5 == 0)).Write(uint8_t(1));
        m.Write(uint8_t(0)).Write(uint8_t(n % 9)).Write(uint8_t(n % 4)).Write(uint8_t(n % 7)).Write(uint8_t(n % 3));
        m.Write(uint8_t(6)).Write(int32_t(0)).Write(uint8_t(n % 3));
    }
    return m;
}

void BM_RoomListRebuildAndPage(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    LobbyLinks() = SLobbyLinks{};
    auto* lobby = new CStateLobby;
    fx.Enter(lobby);
    const CMsg source = RoomList();
    for (auto _ : state) {
        CMsg m = source;
        lobby->OnNetMsg(&m);
        benchmark::DoNotOptimize(lobby->Rooms().WaitingCount());
    }
}
BENCHMARK(BM_RoomListRebuildAndPage)->Unit(benchmark::kMicrosecond);

void BM_Entrants(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    LobbyLinks() = SLobbyLinks{};
    std::vector<CMsg> entrants;
    for (int i = 0; i < count; ++i) {
        CMsg m(2026);
        m << ("p" + std::to_string(i));
        m.Write(uint16_t(i % 100)).Write(uint8_t(i % 2)).Write(uint8_t(i % 50 == 0)).Write(int32_t(0)).Write(int32_t(i));
        entrants.push_back(m);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto* lobby = new CStateLobby;
        fx.Enter(lobby);
        CMsg off(2011);
        off.Write(int32_t(0)).Write(uint8_t(0));
        lobby->OnNetMsg(&off);
        state.ResumeTiming();
        for (CMsg m : entrants)
            lobby->OnNetMsg(&m);
        benchmark::DoNotOptimize(fx.players->GetPlayerCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Entrants)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace bench_lobby
