// The cohabit photo of a house room on the starter set: both residents drawn over the booth's
// background into the 408 x 280 target, put on the photo frame and read back into the room's
// pixel copy, as the room does once per house room (target: at most 20 ms on the software
// renderer). Without a display the benchmark reports nothing.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/DancerWorld.h"
#include "system/render/RenderSysD3D.h"

namespace bench_room_photo {

namespace {

struct SPhotoRoom {
    testsupport::CDancerWorld world;
    std::unique_ptr<CCohabitRoomSession> house;
    CStateRoom* state = nullptr;

    bool Start()
    {
        if (!world.StartDisplay() || !world.StartWorld())
            return false;
        testsupport::CLoginFixture* fx = world.fx.get();
        house = std::make_unique<CCohabitRoomSession>();
        SHousePhoto& photo = house->photo;
        photo.present = 1;
        photo.background = 1;
        for (int who = 0; who < 2; ++who) {
            photo.positions[who][0] = who ? 30.0f : -30.0f;
            photo.directions[who][2] = 0.6f;
            photo.poseMotion[who] = -1;
            photo.sex[who] = who ? 0 : 1;
            for (int32_t& item : photo.dress[who])
                item = INT_MAX;
            for (int slot = 0; slot < 6; ++slot)
                photo.dress[who][slot] = (who ? 900007 : 900001) + slot;
        }
        CPlayerInfo own;
        own.m_gender = 1;
        own.FillDefaultDress();
        fx->players->AddOrUpdatePlayer(own, true, true);
        CRoomSession& room = *fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = fx->players->GetOwnInfo();
        room.houseRoom = 1;
        room.houseByteB = 2;
        room.houseId = house->houseId = 7;
        state = new CStateRoom;
        fx->Enter(state);
        return state->GetCohabitPhoto().surface != nullptr;
    }
    ~SPhotoRoom()
    {
        world.Stop();
        house.reset();
    }
};

void BM_CohabitPhotoDrawnAndCaptured(benchmark::State& bench)
{
    SPhotoRoom room;
    if (!room.Start()) {
        bench.SkipWithError("no OpenGL display or no photo target");
        return;
    }
    for (auto _ : bench) {
        room.world.h.rs->BeginScene();
        room.state->RenderCohabitPhoto();
        room.world.h.rs->EndScene();
        benchmark::DoNotOptimize(room.state->GetCohabitPhoto().pixels.data());
    }
}
BENCHMARK(BM_CohabitPhotoDrawnAndCaptured)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_room_photo
