// The match lobby: a server configuration of 16 MiB arriving in 64 KiB chunks of 2072 through
// OnServerConfigData, without the final write (target: at most 30 ms), and a room list of 200
// rooms (2003) read into the lobby's records (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/Msg.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "state/matchlobby/MatchLobbyRooms.h"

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

void BM_RoomList200(benchmark::State& state)
{
    CMsg source(2003);
    source.Write(int32_t(200)).Write(uint8_t(0));
    for (int n = 0; n < 200; ++n) {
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
}
BENCHMARK(BM_RoomList200)->Unit(benchmark::kMicrosecond);

} // namespace
