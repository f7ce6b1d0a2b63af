// The song's end in state 10: a six-row show-time results message read and placed into the
// results dialog (target: at most 50 us), and the rank board's ranks and ring order of a
// frame with six dancers (target: at most 2 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"

namespace bench_gameplay_songend {

namespace {

// Appends the low `width` bytes of v, lowest byte first: Put(body, 500, 4) adds F4 01 00 00. The
// width must stay at 4 or less, since v has 32 bits to shift.
void Put(std::vector<uint8_t>& b, uint32_t v, int width)
{
    for (int i = 0; i < width; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// Fills the room's six seats with raw pointers into its own players array, so it must outlive
// every use of those seats.
struct SSixSeats {
    explicit SSixSeats(testsupport::CLoginFixture& fx, uint8_t team)
    {
        for (int s = 0; s < 6; ++s) {
            std::snprintf(players[s].m_name, sizeof players[s].m_name, "P%d", s);
            players[s].m_roomTeam = team;
            fx.room->seatPlayers[s] = &players[s];
            fx.room->seatStates[s] = 1;
        }
        fx.room->localSeat = 0;
    }
    CPlayerInfo players[6];
};

void BM_ShowTimeResultsSixRows(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteStatisFiles(fx.cwd.Path());
    SSixSeats seats(fx, 1);
    fx.room->showTime = 1;
    GameplayRoomValues() = SGameplayRoomValues{};
    std::vector<uint8_t> body;
    Put(body, 6, 4);
    // Each row takes 69 bytes, so the whole body is 4 + 6 * 69 + 6 = 424 bytes.
    for (int r = 0; r < 6; ++r) {
        Put(body, uint32_t(r), 1);
        // The six values fall from row to row: row 0 carries 600 to 605, row 5 carries 100 to 105.
        for (int v = 0; v < 6; ++v)
            Put(body, uint32_t(100 * (6 - r) + v), 4);
        Put(body, uint32_t(r + 1), 1);
        Put(body, 0, 2);
        Put(body, 0, 2);
        for (int w : {4, 4, 1, 4, 1})
            Put(body, 1, w);
        for (int i = 0; i < 5; ++i)
            Put(body, 255, 1);
        Put(body, 500, 4);
        for (int w : {1, 4, 4, 4, 1, 1, 1})
            Put(body, 0, w);
    }
    Put(body, 0, 4);
    Put(body, 0, 1);
    Put(body, 0, 1);
    auto st = std::make_unique<CStateGameplay>();
    st->CreateDancers();
    // Phase and ceremony step are set once, before the loop, so their cost stays out of the
    // timing.
    st->SetPlayPhase(CStateGameplay::PLAY_END);
    st->SetCeremonyStep(6);
    st->RunCeremony();
    for (auto _ : state) {
        // Built anew on each pass, so its construction counts in the measured time.
        CMsg msg(CStateGameplay::kMsgGameResult, body.data(), body.size());
        st->OnGameResult(&msg);
        benchmark::DoNotOptimize(st->ResultValue());
    }
    // The state goes while the seated players still exist. The seats are then cleared because
    // `seats`, declared after `fx`, is destroyed before it and would leave the room with dangling
    // pointers.
    st.reset();
    for (auto& p : fx.room->seatPlayers)
        p = nullptr;
}
BENCHMARK(BM_ShowTimeResultsSixRows)->Unit(benchmark::kMicrosecond);

void BM_RanksOfAFrame(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    SSixSeats seats(fx, 0);
    GameplayRoomValues() = SGameplayRoomValues{};
    auto st = std::make_unique<CStateGameplay>();
    st->CreateDancers();
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    int32_t step = 0;
    for (auto _ : state) {
        // Step 0 gives 0, 919, 838, 757, 676 and 595. Each frame adds one to all, so scores stay
        // distinct, and the order changes when one wraps: dancer 1 drops to 0 at step 81.
        for (int i = 0; i < 6; ++i)
            if (CDancer* d = st->GetDancer(i))
                d->m_nScore = (i * 7919 + step) % 1000;
        ++step;
        st->UpdateNormalRanks();
        benchmark::DoNotOptimize(st->ItemOrder(0));
    }
    st.reset();
    for (auto& p : fx.room->seatPlayers)
        p = nullptr;
}
BENCHMARK(BM_RanksOfAFrame);

} // namespace

} // namespace bench_gameplay_songend
