// The room's companions: a new pet for each of the six playing seats (3032, read by the room
// session and then by the room, which shows it on the seat's dancer; target: six seats at most
// 2 ms on the null back end, the pet's files looked up once and then cached).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/PlayerMsgWriter.h"
#include "support/RoomMsgWriter.h"

namespace bench_room_pets {

namespace {

struct SPetsBench {
    SPetsBench() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "me");
        me.m_gender = 1;
        fx.players->AddOrUpdatePlayer(me, true, true);
        fx.room->seatPlayers[0] = fx.players->GetOwnInfo();
        for (int seat = 1; seat < CStateRoom::kPlayingSeats; ++seat) {
            auto guest = std::make_unique<CPlayerInfo>();
            std::snprintf(guest->m_name, sizeof guest->m_name, "guest%d", seat);
            fx.room->seatPlayers[seat] = guest.get();
            guests.push_back(std::move(guest));
        }
        for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
            fx.room->seatStates[seat] = 1;
        fx.room->localSeat = fx.room->hostSeat = 0;
        room = new CStateRoom; // the fixture deletes the room
        fx.Enter(room);
    }
    ~SPetsBench()
    {
        for (auto& seat : fx.room->seatPlayers)
            seat = nullptr;
    }
    // The seat's pet as the server sends it: seat, id, the pet block (out).
    static CMsg NewPet(uint8_t seat, int32_t id)
    {
        CMsg m(3032);
        m.Write(seat).Write(id);
        SPetBlock pet;
        pet.id = id;
        pet.name = "pet";
        pet.kind = 1000120 + id % 4;
        pet.isOut = 1;
        WriteRoomPet(m, pet);
        return m;
    }
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    std::vector<std::unique_ptr<CPlayerInfo>> guests;
    CStateRoom* room = nullptr;
};

void BM_SixSeatsNewPet(benchmark::State& state)
{
    SPetsBench b;
    std::vector<CMsg> rounds[2];
    for (int r = 0; r < 2; ++r)
        for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
            rounds[r].push_back(SPetsBench::NewPet(uint8_t(seat), 10 + seat + 6 * r));
    int round = 0;
    for (auto _ : state) {
        for (CMsg& m : rounds[round++ & 1]) {
            m.Clear();
            b.fx.room->OnNetMsg(&m);
            m.Clear();
            b.room->OnSeatPetChanged(&m);
        }
    }
    state.SetLabel("3032 for six seats, session and room; target <= 2 ms");
}
BENCHMARK(BM_SixSeatsNewPet)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_room_pets
