// The room's own item list and dress changes: a 7018 of 500 entries read into the own record
// without a re-dress (the local player in a preset look; target: at most 200 us); one seat's
// dress change (3024 of six worn items, the dancer dressed again in place; target: at most 3 ms
// on the null back end with the meshes cached); 1,000 dress changes, reporting the heap's bytes
// in use before and after (target: flat).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace bench_room_items {

namespace {

struct SItemsBench {
    SItemsBench() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        CPlayerInfo me;
        me.m_name[0] = 'm';
        me.m_gender = 1;
        fx.players->AddOrUpdatePlayer(me, true, true);
        guest.m_name[0] = 'g';
        fx.room->seatPlayers[0] = fx.players->GetOwnInfo();
        fx.room->seatPlayers[1] = &guest;
        fx.room->seatStates[0] = fx.room->seatStates[1] = 1;
        fx.room->localSeat = fx.room->hostSeat = 0;
        room = new CStateRoom; // the fixture deletes the room
        fx.Enter(room);
    }
    ~SItemsBench()
    {
        for (auto& seat : fx.room->seatPlayers)
            seat = nullptr;
    }
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    CPlayerInfo guest;
    CStateRoom* room = nullptr;
};

CMsg ItemList(int entries)
{
    CMsg m(7018);
    m.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(entries));
    for (int i = 0; i < entries; ++i) {
        m.Write(uint16_t(1 + i % 80)).Write(int32_t(100000 + i)).Write(int16_t(1)).Write(uint8_t(0));
        m.WriteString("2027-12-31").Write(uint8_t(0)).WriteString("item").Write(uint16_t(0)).Write(uint8_t(i & 1));
    }
    return m;
}

CMsg DressChange(int round)
{
    CMsg m(3024);
    m.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0x7FFFFFFF));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(6));
    for (int32_t id : {900001, 900002, round & 1 ? 1450 : 900003, 900004, 900005, 900006})
        m.Write(id);
    return m;
}

void BM_RoomItemList500(benchmark::State& state)
{
    SItemsBench b;
    b.fx.players->GetOwnInfo()->m_room.presetOutfit = 1; // no re-dress
    CMsg list = ItemList(500);
    for (auto _ : state) {
        list.Clear();
        b.room->OnItemListRefresh(&list);
    }
    state.SetLabel("7018 of 500 entries, no re-dress; target <= 200 us");
}
BENCHMARK(BM_RoomItemList500)->Unit(benchmark::kMicrosecond);

void BM_SeatDressChange(benchmark::State& state)
{
    SItemsBench b;
    CMsg dress[2] = {DressChange(0), DressChange(1)};
    int round = 0;
    for (auto _ : state) {
        CMsg& m = dress[round++ & 1];
        m.Clear();
        b.room->OnSeatRedress(&m);
    }
    state.SetLabel("3024 of six items, the dancer dressed again; target <= 3 ms");
}
BENCHMARK(BM_SeatDressChange)->Unit(benchmark::kMicrosecond);

void BM_ThousandDressChangesHeap(benchmark::State& state)
{
    SItemsBench b;
    CMsg dress[2] = {DressChange(0), DressChange(1)};
    auto change = [&](int round) {
        CMsg& m = dress[round & 1];
        m.Clear();
        b.room->OnSeatRedress(&m);
    };
    for (int i = 0; i < 20; ++i) // warm: meshes and clips cached
        change(i);
    size_t before = 0, after = 0;
    for (auto _ : state) {
        before = mallinfo2().uordblks;
        for (int i = 0; i < 1000; ++i)
            change(i);
        after = mallinfo2().uordblks;
    }
    state.counters["heap_before"] = double(before);
    state.counters["heap_after"] = double(after);
    state.counters["heap_growth"] = double(after) - double(before);
    state.SetLabel("1,000 dress changes; target: the heap flat");
}
BENCHMARK(BM_ThousandDressChangesHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace bench_room_items
