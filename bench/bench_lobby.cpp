// The channel lobby: a room list of 200 rooms (2003) read, sorted, both views made and the page
// drawn on our layout (target: at most 1 ms; also 32 to 256 rooms, growing in step with them),
// and 500 to 4,000 players entering the channel (2026), each placed in the user list (target: at
// most 100 ms for 2,000; the argument is the count, and each entrant should cost the same however
// long the list already is).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "support/LoginFixture.h"

namespace bench_lobby {

namespace {

CMsg RoomList(int count)
{
    CMsg m(2003);
    m.Write(int32_t(count)).Write(uint8_t(0));
    for (int n = 0; n < count; ++n) {
        m.Write(uint8_t(n)).Write(uint8_t(1 + n % 2)) << ("room " + std::to_string(n));
        m.Write(uint8_t(n % 7 == 0 ? 2 : 0)).Write(int32_t(n * 37 % 101)).Write(uint8_t(n % 5 == 0)).Write(uint8_t(1));
        m.Write(uint8_t(0)).Write(uint8_t(n % 9)).Write(uint8_t(n % 4)).Write(uint8_t(n % 7)).Write(uint8_t(n % 3));
        m.Write(uint8_t(6)).Write(int32_t(0)).Write(uint8_t(n % 3));
    }
    return m;
}

// The argument is the number of rooms (a room's number is a byte: at most 256).
void BM_RoomListRebuildAndPage(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    LobbyLinks() = SLobbyLinks{};
    auto* lobby = new CStateLobby;
    fx.Enter(lobby);
    CMsg list = RoomList(count);
    for (auto _ : state) {
        list.Clear();
        lobby->OnNetMsg(&list);
        benchmark::DoNotOptimize(lobby->Rooms().WaitingCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoomListRebuildAndPage)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_Entrants(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    LobbyLinks() = SLobbyLinks{};
    // Every size has the same mix of entrants (names of one length; fames of every greeting
    // range, in the same shares), so that a larger size does no other work than more of the same.
    std::vector<CMsg> entrants;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%05d", i);
        CMsg m(2026);
        m << name;
        m.Write(uint16_t(i % 100)).Write(uint8_t(i % 2)).Write(uint8_t(i % 50 == 0)).Write(int32_t(0));
        m.Write(int32_t(i % 100 * 60));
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
        for (CMsg& m : entrants) {
            m.Clear();
            lobby->OnNetMsg(&m);
        }
        benchmark::DoNotOptimize(fx.players->GetPlayerCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Entrants)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_lobby
