// Family data: a member list of 1,000 into the own family (each name also made known to an
// empty player information manager), and 500 players of a family room read and sorted.
#include <benchmark/benchmark.h>

#include <string>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"

namespace bench_family {

namespace {
// Writes the count and then that many records, each with a distinct name. Member 250, for example,
// carries 50, 250, 0 and 1 between its name and its title.
CMsg Members(int count)
{
    CMsg m(7550);
    m.Write(int32_t(0)).Write(int32_t(count));
    for (int i = 0; i < count; ++i) {
        m << ("member" + std::to_string(i));
        m.Write(int32_t(i % 200)).Write(int32_t(i)).Write(uint8_t(i & 1)).Write(uint8_t(i % 3));
        m << "title";
    }
    m.Write(uint8_t(0));
    return m;
}

CMsg RoomPlayers(int count)
{
    CMsg m(7586);
    m.Write(int32_t(count)).Write(uint8_t(0));
    for (int i = 0; i < count; ++i) {
        // Every third player is of family 9, the others of 7, the visited one. As 37 % 4 is 1, the
        // second value cycles through 0, 1, 2, 255.
        m.Write(int32_t(i % 3 == 0 ? 9 : 7)).Write(uint8_t((i * 37) % 4 == 3 ? 255 : (i * 37) % 4));
        m << ("dancer" + std::to_string(i));
        // Scatters the values so that the sort has work to do: players 0, 1, 2 get 0, 119, 38, and
        // a value first repeats after 200 players.
        m.Write(uint16_t((i * 7919) % 200)).Write(uint8_t(i & 1));
    }
    return m;
}

void BM_MembersOfAThousand(benchmark::State& state)
{
    const CMsg list = Members(1000);
    for (auto _ : state) {
        // Fresh objects in each pass keep the names unknown and the list empty; their construction
        // and the message copy are timed too.
        CPlayerInfoMgr players;
        CFamilyData family;
        CMsg msg = list;
        family.OnNetMsg(&msg);
        benchmark::DoNotOptimize(family.m_myFamily.m_members.size());
    }
}
BENCHMARK(BM_MembersOfAThousand)->Unit(benchmark::kMillisecond);

void BM_RoomPlayersOfFiveHundredSorted(benchmark::State& state)
{
    const CMsg list = RoomPlayers(500);
    for (auto _ : state) {
        CPlayerInfoMgr players;
        CFamilyData family;
        // Has to be set before the message is handled; it matches the 7 in the records.
        family.m_visitedFamilyId = 7;
        CMsg msg = list;
        family.OnNetMsg(&msg);
        benchmark::DoNotOptimize(family.m_roomMembers.size());
    }
}
BENCHMARK(BM_RoomPlayersOfFiveHundredSorted)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_family
