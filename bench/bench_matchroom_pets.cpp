// The match room's pet messages as a room of sixteen players with pets receives them: a thousand
// pet-flag lists (4099, every seat marked) and a thousand moods (3033) through the room's
// dispatch. Target: <= 2 ms for the two thousand messages.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/matchroom/StateMatchRoom.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"

namespace bench_matchroom_pets {

namespace {

constexpr int kSeats = 16;
constexpr int kMessages = 1000;

void BM_MatchRoomPetFlagsAndMoods(benchmark::State& state)
{
    CInstanceMgr instance(nullptr, CreateLocalTime(), new CFakeNetHandler);
    CGameOption options("/nonexistent/config.dat");
    CRoomSession room;
    CPlayerInfoMgr players;
    CStateMgr states;
    CPlayerInfo records[kSeats];
    CPetInfo pets[kSeats];
    for (int i = 0; i < kSeats; ++i) {
        std::snprintf(records[i].m_name, sizeof records[i].m_name, "p%d", i);
        pets[i].m_id = i;
        pets[i].m_kind = 1000120;
        records[i].m_pCurrentPet = &pets[i];
        room.seatPlayers[i] = &records[i];
        room.seatStates[i] = 1;
    }
    CMsg flags(4099);
    for (int i = 0; i < kSeats; ++i)
        flags.Write(uint8_t(i)).Write(uint8_t(1)).Write(uint8_t(i & 1));
    CMsg mood(3033);
    mood.Write(uint8_t(3)).Write(int16_t(50)).Write(int16_t(60));
    {
        CStateMatchRoom room7;
        for (auto _ : state) {
            for (int n = 0; n < kMessages; ++n) {
                flags.Clear();
                room7.OnNetMsg(&flags);
                mood.Clear();
                room7.OnNetMsg(&mood);
            }
        }
        benchmark::DoNotOptimize(records[5].m_itemFlags[6]);
    }
    for (CPlayerInfo*& p : room.seatPlayers)
        p = nullptr;
    for (CPlayerInfo& r : records)
        r.m_pCurrentPet = nullptr;
}
BENCHMARK(BM_MatchRoomPetFlagsAndMoods)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_matchroom_pets
