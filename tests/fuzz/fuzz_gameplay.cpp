// Server messages into a song state with dancers on the stage: the start (4028), a player
// leaving (3007), the catch answer (12305), the bubble hit (4109), the activity notice (2097)
// and the other players' reports (4015). The first byte picks the game mode and special mode,
// then each message is an id selector, a length byte and that many body bytes. Seats, counts
// and cut bodies must never crash the state nor index its six-slot arrays out of range. The
// couple game's start and leavers are seeded once first (FuzzCoupleSeeds.h).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzCoupleSeeds.h"
#include "FuzzRecords.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/MotionLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static const uint16_t kIds[] = {4028, 3007, 12305, 4109, 2097, 4015, 4024, 2032};
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        fuzzcoupleseeds::RunCoupleSeeds(room);
    }
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return data[0] & (1 << (s % 4)); });
    room.gameMode = (data[0] & 0x10) ? 8 : 0;
    room.specialMode = (data[0] & 0x20) ? 2 : 0;
    room.localSeat = data[1] & 15;
    room.teamLayout = (data[1] >> 4) & 3;
    {
        CStateGameplay state;
        state.CreateDancers();
        state.SetPlayPhase(CStateGameplay::PLAY_READY);
        size_t at = 2;
        SFuzzRecord r;
        while (NextFuzzRecord(data, size, at, r)) {
            CMsg msg(kIds[r.selector % (sizeof kIds / sizeof kIds[0])], r.body, r.size);
            state.OnNetMsg(&msg);
            if (state.GetPlayerCount() < 0 || state.GetPlayerCount() > 6)
                __builtin_trap();
        }
        state.StepSegment();
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
