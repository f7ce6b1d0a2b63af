// The item battle's and the monster hunt's server messages into a song state in play with
// dancers on the stage, a monster and a ring: 4049, 4051, 4053, 4055, 12301, 12302, 12303 and
// 12306, mixed with the command keys. The first byte picks the seats, the game mode and the
// local seat; then each step is a selector, a length byte and that many body bytes (a key for
// the key steps). Seats, items and cut bodies must never crash the state nor index its six-slot
// arrays or the sixteen item pictures out of range.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/MotionLib.h"
#include "system/services/MonsterHuntMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static CPlayerInfoMgr players;
    static CMonsterHuntMgr hunt;
    static const uint16_t kIds[] = {4049, 4051, 4053, 4055, 12301, 12302, 12303, 12306, 0, 0};
    std::unique_ptr<CPlayerInfo> records[6];
    SeatFuzzPlayers(room, records, [&](int s) { return data[0] & (1 << (s % 4)); });
    room.gameMode = (data[0] & 0x10) ? 11 : 5;
    room.specialMode = (data[0] & 0x20) ? 2 : 0;
    room.keyboardPlay = 0;
    room.localSeat = data[1] & 15;
    for (int i = 0; i < 5; ++i)
        room.itemBytes[i] = data[1];
    players.m_protectionKind = 2 + (data[1] >> 7);
    players.m_lifeRestoreCount = 1;
    int32_t ball = data[1] % 3;
    hunt.SelectBall(&ball);
    {
        CStateGameplay state;
        state.CreateDancers();
        state.AdoptHuntDancer(new CDancer(0, nullptr, nullptr), 1000150, 1);
        state.SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        for (int slot = 0; slot < 6; ++slot)
            state.SetItemOrder(slot, uint8_t(data[1] + slot));
        size_t at = 2;
        while (at + 2 <= size) {
            const uint16_t id = kIds[data[at] % (sizeof kIds / sizeof kIds[0])];
            size_t n = data[at + 1];
            at += 2;
            if (id == 0) {
                state.OnCommandKey(uint32_t(n), n & 8);
                continue;
            }
            if (n > size - at)
                n = size - at;
            CMsg msg(id, data + at, n);
            at += n;
            switch (id) {
            case 4049: state.OnItemThrown(&msg); break;
            case 4051: state.OnItemEnded(&msg); break;
            case 4053: state.OnItemApplied(&msg); break;
            case 4055: state.OnItemCharges(&msg); break;
            case 12301: state.OnHuntNotice(&msg); break;
            case 12302: state.OnHuntMonsterLife(&msg); break;
            case 12303: state.OnHuntCounterAttack(&msg); break;
            default: state.OnHunterHit(&msg); break;
            }
            for (int seat = 0; seat < 6; ++seat)
                if (state.HunterHit(seat) > 255)
                    __builtin_trap();
        }
        state.OnHuntCameraDone();
        state.AdvanceDancerStates();
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
