// The bag item list: one 7018 of 500 records read into the client's copy (what arrives each time
// the item bag opens or an item is used), with an own player record whose note-modifier fields
// the list writes. The list is emptied between runs, as a 7001 with its clear flag would.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "data/items/BagItemList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"

namespace bench_bag_items {

namespace {
constexpr int kRecords = 500;

CMsg BagList()
{
    CMsg msg(CBagItemList::kMsgBagList);
    msg.Write<int32_t>(0).Write<uint8_t>(0).Write<int32_t>(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // Item ids of the bag's usual range, the note modifiers among them.
        const int32_t id = 100000 + i * 2;
        msg.Write<uint16_t>(static_cast<uint16_t>(i)).Write<int32_t>(id).Write<uint16_t>(static_cast<uint16_t>(i % 9 + 1));
        msg.Write<uint8_t>(0);
        msg << (i % 5 == 0 ? "永久" : "2027-12-31");
        msg.Write<uint8_t>(static_cast<uint8_t>(i % 2));
        msg << ("道具 " + std::to_string(i));
        msg.Write<uint16_t>(1).Write<uint8_t>(0);
    }
    return msg;
}
} // namespace

static void BM_BagList500(benchmark::State& state)
{
    CPlayerInfoMgr players;
    CPlayerInfo own;
    std::strcpy(own.m_name, "Me");
    players.AddOrUpdatePlayer(own, true, true);
    CBagItemList list;
    list.m_items.reserve(kRecords);
    CMsg msg = BagList();
    for (auto _ : state) {
        list.OnMsg(&msg);
        benchmark::DoNotOptimize(list.m_items.data());
        state.PauseTiming();
        list.m_items.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BagList500)->Unit(benchmark::kMicrosecond);

} // namespace bench_bag_items
