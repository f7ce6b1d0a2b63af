// The room session: a whole room refresh with sixteen full player blocks (goal 100 us), a burst
// of 1,000 small room messages (goal 2 ms) and a band pick among 2,000 songs (goal 50 us).
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "support/RoomMsgWriter.h"
#include "system/base/RuntimeRand.h"

namespace bench_roomsession {

namespace {
// Builds the one message that the refresh benchmark reads on every pass and the burst benchmark
// reads once as its setup. Seats 0 to 15 are all taken, and each player has worn items, three
// kinds, and a pet and a baby with their own non-zero ids (seat 3 gets 103 and 203).
CMsg FullRefresh()
{
    SRoomRefreshSpec s;
    for (uint8_t seat = 0; seat < 16; ++seat) {
        SRoomSeatSpec e;
        e.seat = seat;
        e.state = 1;
        e.player.name = "player" + std::to_string(seat);
        e.player.familyName = "family";
        e.player.worn = {26393, 17285, 28355, 29973, 23982, 910100};
        e.player.petId = 100 + seat;
        e.player.pet.name = "pet";
        e.player.babyId = 200 + seat;
        e.player.baby.name = "baby";
        e.player.kinds = {{1, 1}, {2, 2}, {3, 3}};
        s.seats.push_back(e);
    }
    return MakeRoomRefresh(s);
}

void BM_RoomRefreshSixteenPlayers(benchmark::State& state)
{
    CPlayerInfoMgr mgr;
    CRoomSession room;
    CMsg msg = FullRefresh();
    for (auto _ : state) {
        // The message is built once, outside the timing, and read again on every pass, so it needs
        // a Clear before each read.
        msg.Clear();
        benchmark::DoNotOptimize(room.OnNetMsg(&msg));
    }
}
BENCHMARK(BM_RoomRefreshSixteenPlayers)->Unit(benchmark::kMicrosecond);

void BM_RoomMessageBurst(benchmark::State& state)
{
    CPlayerInfoMgr mgr;
    CRoomSession room;
    CMsg refresh = FullRefresh();
    // Fills all sixteen seats before the timing starts, so the burst meets a full room on its
    // first pass.
    room.OnNetMsg(&refresh);
    std::vector<CMsg> burst;
    // 200 rounds of five messages make the 1,000. The two 3022 carry the same first two bytes in
    // opposite order: i = 7 gives 1, 15 and then 15, 1.
    for (int i = 0; i < 200; ++i) {
        const uint8_t seat = uint8_t(i % 6);
        burst.push_back(MakeBytes(3004 + 3, {uint8_t(15), 0, 0})); // 3007: seat 15 leaves
        burst.push_back(MakeBytes(4005, {seat, uint8_t(i % 4)}));
        burst.push_back(MakeBytes(4009, {seat, uint8_t(i % 2)}));
        burst.push_back(MakeBytes(3022, {seat, 15, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        burst.push_back(MakeBytes(3022, {15, seat, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    // One iteration is the whole burst, not one message. The room is not refreshed in between, so
    // each pass starts from the state the last one left.
    for (auto _ : state)
        for (CMsg& m : burst) {
            m.Clear();
            benchmark::DoNotOptimize(room.OnNetMsg(&m));
        }
}
BENCHMARK(BM_RoomMessageBurst)->Unit(benchmark::kMicrosecond);

void BM_BandPickAmong2000(benchmark::State& state)
{
    CSongListMgr songs;
    // Owns the records; the song list gets bare pointers. Each record has its own heap block, so
    // they stay put when this vector grows.
    std::vector<std::unique_ptr<SSongRecord>> store;
    for (int i = 0; i < 2000; ++i) {
        auto song = std::make_unique<SSongRecord>();
        song->SetId(i + 1);
        // The cycles of 15, 7 and 11 share no factor, so a triple of levels repeats only after
        // 1,155 songs. Song i = 20 gets 6, 7 and 10.
        const std::array<uint16_t, 3> levels = {uint16_t(i % 15 + 1), uint16_t(i % 7 + 1), uint16_t(i % 11 + 1)};
        std::memcpy(song->bytes + 476, levels.data(), 6);
        songs.m_availableByKind[0].push_back(song.get());
        store.push_back(std::move(song));
    }
    CRoomSession room;
    room.levelBand = 6;
    // Seeded once before the loop: the picks start from the same seed in every run.
    RuntimeSrand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(room.PickRandomSongForStyle(0, 1));
}
BENCHMARK(BM_BandPickAmong2000)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_roomsession
