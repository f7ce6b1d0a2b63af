// Gift lists and the back-to-hall answer into a song state with dancers, then frames of the
// award scenes on a clock that jumps ahead: 2116 (groups with counts), 57018 (love entries) and
// 3006. The first byte picks the seated players and the special mode, then each message is an
// id selector, a length byte and that many body bytes. Counts, cut bodies and names must never
// crash the state, grow its lists past their bound nor index the six-slot arrays out of range.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzRecords.h"
#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "../support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static auto* clock = new testsupport::CFakeLocalTime;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    static const uint16_t kIds[] = {2116, 57018, 3006};
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return data[0] & (1 << (s % 4)); });
    for (int s = 0; s < 6; ++s)
        if (players[s])
            players[s]->m_name[0] = char('A' + s);
    room.specialMode = (data[0] & 0x10) ? 3 : 0;
    room.localSeat = data[1] & 7;
    {
        CStateGameplay state;
        state.CreateDancers();
        state.SetPlayPhase(CStateGameplay::PLAY_READY);
        size_t at = 2;
        SFuzzRecord r;
        while (NextFuzzRecord(data, size, at, r)) {
            CMsg msg(kIds[r.selector % (sizeof kIds / sizeof kIds[0])], r.body, r.size);
            state.OnNetMsg(&msg);
            for (int f = 0; f < 4; ++f) {
                clock->now += 1700;
                state.Step();
            }
            if (state.RedBags().size() > CStateGameplay::kMaxGiftRecords || state.MaxRedBags() > 256)
                __builtin_trap();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
