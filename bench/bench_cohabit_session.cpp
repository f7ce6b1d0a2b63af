// The shared-house session: an into-house answer whose partner wears 60 items, has a pet and a
// baby, with six pots (goal 50 us).
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"

namespace bench_cohabit_session {

namespace {
// Builds the answer field by field; order and width are its whole layout, so adding, dropping or
// resizing one field shifts what is read after it.
CMsg AnswerWithPartner()
{
    CMsg m(13006);
    // The casts set the width of each field: a bare 0 would be an int and not a single byte.
    m.Write(int32_t(0)).Write(uint8_t(1)).WriteString("house").Write(uint8_t(2)).Write(uint8_t(1));
    m.Write(int32_t(400101)).Write(int32_t(400201)).Write(uint8_t(0)).Write(uint8_t(1)).Write(uint8_t(1));
    m.WriteString("Ann").Write(uint16_t(30)).Write(uint8_t(0));
    for (int i = 0; i < 7; ++i)
        m.Write(uint8_t(i));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    m.Write(uint8_t(1)).WriteString("family").Write(uint16_t(3)).Write(uint8_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(1)).Write(int32_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(2)).Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(i));
    // 60 worn items: ids of the flag sets (the last of the long general set among them) and
    // ids of none.
    m.Write(int32_t(60));
    // Taken in turn, six ids fill 60 places, so each is worn ten times and duplicates are part of
    // the load.
    static const int32_t kIds[6] = {31326, 23877, 16569, 17379, 29973, 50001};
    for (int i = 0; i < 60; ++i)
        m.Write(kIds[i % 6]);
    m.Write(int32_t(5)).WriteString("dog").Write(int32_t(1000121)).WriteString("t");
    m.Write(uint8_t(1)).Write(uint8_t(2)).Write(int32_t(3)).Write(uint16_t(4)).Write(uint16_t(5)).Write(uint16_t(6)).Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(i));
    m.Write(int32_t(8)).WriteString("kid").Write(int32_t(1100001)).Write(uint8_t(1)).Write(uint16_t(2)).Write(uint8_t(3)).Write(uint8_t(4));
    m.Write(uint8_t(0)).Write(int32_t(1)).Write(int32_t(301)).Write(uint8_t(1));
    // This count must match the loop below, which writes pots 1 to 6 with 1 + 1 + 1 + 4 + 4 = 11
    // bytes each.
    m.Write(int32_t(6));
    for (uint8_t pot = 1; pot <= 6; ++pot)
        m.Write(pot).Write(uint8_t(3)).Write(uint8_t(1)).Write(uint32_t(10)).Write(uint32_t(0));
    return m;
}

void BM_IntoHouseWithPartner(benchmark::State& state)
{
    CRoomSession room;
    CPlayerInfoMgr mgr;
    CPlayerInfo own;
    std::strcpy(own.m_name, "Me");
    // The own player is registered as Me before the answer is read; the partner in it is Ann, so
    // the two names differ.
    mgr.AddOrUpdatePlayer(own, true, false);
    // The session outlives the passes, so from the second pass on the answer meets what the
    // previous one left.
    CCohabitRoomSession house;
    CMsg msg = AnswerWithPartner();
    for (auto _ : state) {
        // The same message is read again in each pass, so it is reset first; building it stays
        // outside the timing.
        msg.Clear();
        benchmark::DoNotOptimize(house.OnNetMsg(&msg));
    }
    // Without this check a rejected answer would pass for a very fast one.
    if (!house.residents[1] || !house.residents[0])
        state.SkipWithError("the answer placed no residents");
}
BENCHMARK(BM_IntoHouseWithPartner)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_cohabit_session
