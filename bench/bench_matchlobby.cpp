// The match lobby: a server configuration of 16 MiB arriving in 64 KiB chunks of 2072 through
// OnServerConfigData, without the final write (target: at most 30 ms), and a room list of 200
// rooms (2003) read into the lobby's records (target: at most 1 ms), the user list (2011) over
// 1,000 present records on our layout (target: at most 10 ms), and 2,000 players entering the
// channel (2026), each placed in the user list (target: at most 100 ms in all). Each of the last
// three is measured at several sizes (the argument) and should grow in step with it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchlobby/MatchLobbyRooms.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "support/LoginFixture.h"

namespace bench_matchlobby {

namespace {

constexpr int32_t kTotal = 16 << 20;
constexpr int32_t kChunk = 64 << 10;

void BM_ServerConfigChunks(benchmark::State& state)
{
    CSongListMgr songs;
    songs.SetConfigPath("/nonexistent/serverconfig.dat");
    const std::vector<uint8_t> bytes(size_t(kChunk), 0x5a);
    CMsg first(2072);
    first.Write(int32_t(2)).Write(kTotal).Write(kChunk).WriteData(bytes.data(), kChunk);
    CMsg next(2072);
    next.Write(int32_t(2)).Write(kChunk).WriteData(bytes.data(), kChunk);
    for (auto _ : state) {
        CMsg m = first;
        OnServerConfigData(&m);
        for (int32_t at = kChunk; at < kTotal; at += kChunk) {
            next.Clear();
            OnServerConfigData(&next);
        }
        benchmark::DoNotOptimize(songs.GetServerConfigReceived());
        state.PauseTiming();
        songs.DropServerConfig();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServerConfigChunks)->Unit(benchmark::kMillisecond);

// The argument is the number of rooms (a room's number is a byte: at most 256).
void BM_RoomList(benchmark::State& state)
{
    const int count = int(state.range(0));
    CMsg source(2003);
    source.Write(int32_t(count)).Write(uint8_t(0));
    for (int n = 0; n < count; ++n) {
        source.Write(uint8_t(n)).Write(uint8_t(n % 2)) << ("room " + std::to_string(n));
        source.Write(uint8_t(1)).Write(int32_t(n)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(n % 3));
        source.Write(uint8_t(0)).Write(uint8_t(n % 7)).Write(uint8_t(0)).Write(uint8_t(6)).Write(int32_t(0)).Write(uint8_t(0));
    }
    CMatchRoomList rooms;
    for (auto _ : state) {
        source.Clear();
        rooms.OnRoomList(source);
        benchmark::DoNotOptimize(rooms.References().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoomList)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

CStateMatchLobby* EnterMatchLobby(testsupport::CLoginFixture& fx)
{
    LobbyLinks() = SLobbyLinks{};
    fx.room->lineKind = CStateMatchLobby::CHANNEL_MATCH;
    auto* lobby = new CStateMatchLobby;
    fx.Enter(lobby);
    return lobby;
}

CMsg UserListOpen()
{
    CMsg m(2011);
    m.Write(int32_t(0)).Write(uint8_t(0));
    return m;
}

// The arguments are the number of records or entrants: each should cost the same however many
// the list holds. Names have one length at every size.
std::string PlayerName(int i)
{
    char name[16];
    std::snprintf(name, sizeof name, "p%05d", i);
    return name;
}

void BM_UserList(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        CStateMatchLobby* lobby = EnterMatchLobby(fx);
        for (int i = 0; i < count; ++i) {
            CPlayerInfo p;
            const std::string name = PlayerName(i);
            name.copy(p.m_name, sizeof(p.m_name) - 1);
            p.m_level = uint16_t(i % 200);
            p.m_listFlag = uint8_t(i % 3 != 0);
            p.m_statusByte = uint8_t(i % 256);
            p.m_inUserList = 1;
            fx.players->AddOrUpdatePlayer(p, false, false);
        }
        CMsg open = UserListOpen();
        state.ResumeTiming();
        lobby->OnNetMsg(&open);
        benchmark::DoNotOptimize(fx.players->GetPlayerCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UserList)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_Entrants(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    std::vector<CMsg> entrants;
    for (int i = 0; i < count; ++i) {
        CMsg m(2026);
        m << PlayerName(i);
        m.Write(uint16_t(i % 200)).Write(uint8_t(i % 2)).Write(uint8_t(i % 50 == 0 ? 0 : 1)).Write(int32_t(0));
        entrants.push_back(m);
    }
    for (auto _ : state) {
        state.PauseTiming();
        CStateMatchLobby* lobby = EnterMatchLobby(fx);
        CMsg open = UserListOpen();
        lobby->OnNetMsg(&open);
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

} // namespace bench_matchlobby
