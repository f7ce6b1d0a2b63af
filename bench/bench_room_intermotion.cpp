// The room's interaction motions: a 2132 among six seated dancers read, both dancers stopped,
// paired, turned, placed beside each other with their props put off, and both roles started
// (null graphics back end; target: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace bench_room_intermotion {

namespace {

void BM_InteractionPlaySixDancers(benchmark::State& state)
{
    auto* net = new CFakeNetHandler;
    net->SetConnected(true);
    testsupport::CLoginFixture fx(net);
    std::vector<std::unique_ptr<CPlayerInfo>> players;
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat) {
        auto& p = players.emplace_back(std::make_unique<CPlayerInfo>());
        p->m_name[0] = char('a' + seat);
        p->m_gender = uint8_t(seat & 1);
        fx.room->seatPlayers[seat] = p.get();
        fx.room->seatStates[seat] = 1;
    }
    fx.room->localSeat = fx.room->hostSeat = 0;
    auto* room = new CStateRoom;
    fx.Enter(room);
    CMsg play(2132);
    play << std::string("a") << std::string("b");
    play.Write(uint32_t(101182)).Write(uint8_t(1));
    for (auto _ : state) {
        state.PauseTiming();
        for (int seat : {0, 1})
            if (CRoomAvatar* a = room->GetSeatActor(seat)) {
                a->m_bModelHold = 0;
                a->SetRedressPending(0);
                a->SetPosition({float(seat * 80 - 40), 0, 0});
            }
        play.Clear();
        state.ResumeTiming();
        room->OnNetMsg(&play);
    }
    for (auto& seat : fx.room->seatPlayers)
        seat = nullptr;
}
BENCHMARK(BM_InteractionPlaySixDancers)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_room_intermotion
