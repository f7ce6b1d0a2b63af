// Player data: a channel user list into an empty manager, the own player's information with
// sixteen pets, and sorting a long player list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "support/PlayerMsgWriter.h"

namespace bench_playerdata {

namespace {
// Measures the player manager on three jobs: reading a user list, reading the own player's
// information and sorting. Messages are built before the timed loops and reach the manager through
// its message handler; the sort benchmark uses the same list to fill its manager once. With 1,000
// entries the sort keys all differ, as 7919 shares no factor with 1000: they start 0, 919, 838.
CMsg UserList(int count)
{
    std::vector<SUserListEntry> entries;
    for (int i = 0; i < count; ++i) {
        SUserListEntry e;
        e.name = "dancer" + std::to_string(i);
        e.level = static_cast<uint16_t>(i % 198);
        e.sortKey = (i * 7919) % 1000;
        entries.push_back(e);
    }
    return MakeUserList(entries);
}

void BM_UserListOfAThousandIntoAnEmptyManager(benchmark::State& state)
{
    const CMsg list = UserList(1000);
    for (auto _ : state) {
        CPlayerInfoMgr mgr;
        // The handler takes a non-const message, so each round reads its own copy. That copy, and
        // building and destroying the manager, are part of the measured time.
        CMsg msg = list;
        mgr.OnNetMsg(&msg);
        benchmark::DoNotOptimize(mgr.GetPlayerCount());
    }
}
BENCHMARK(BM_UserListOfAThousandIntoAnEmptyManager)->Unit(benchmark::kMillisecond);

void BM_UserInfoWithSixteenPets(benchmark::State& state)
{
    SUserInfoSpec spec;
    spec.name = "Me";
    spec.familyName = "Fam";
    spec.worn = {17380, 16569, 8448, 23877};
    for (int i = 0; i < 16; ++i) {
        SPetBlock pet;
        pet.id = i;
        pet.name = "pet" + std::to_string(i);
        spec.pets.push_back(pet);
    }
    spec.babyId = 3;
    const CMsg info = MakeUserInfo(spec);
    // One manager serves all rounds, so from the second round on it has already read this
    // information once.
    CPlayerInfoMgr mgr;
    for (auto _ : state) {
        CMsg msg = info;
        mgr.OnNetMsg(&msg);
    }
}
BENCHMARK(BM_UserInfoWithSixteenPets)->Unit(benchmark::kMicrosecond);

void BM_SortAThousandPlayers(benchmark::State& state)
{
    CPlayerInfoMgr mgr;
    CMsg msg = UserList(1000);
    mgr.OnNetMsg(&msg);
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "dancer5");
    std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "dancer9");
    mgr.AddOrUpdatePlayer(own, true, false);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CPlayerInfoMgr::Iterator it;
        // Keys stay within 0 to 999, and keys that differ still differ afterwards, because 31
        // shares no factor with 1000. In round 1, for example, 489 becomes 15160 % 1000 = 160.
        // Without this step, later rounds would sort a list already in order.
        for (CPlayerInfo* p = mgr.FirstPlayer(it); p; p = mgr.NextPlayer(it))
            p->m_sortKey = (p->m_sortKey * 31 + round) % 1000; // a fresh order each round
        ++round;
        state.ResumeTiming();
        mgr.SortPlayers();
    }
}
BENCHMARK(BM_SortAThousandPlayers)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_playerdata
