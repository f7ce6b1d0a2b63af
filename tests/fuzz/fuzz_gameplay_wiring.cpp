// The steps between the song state's parts driven from outside: other players' events 4045
// (now handed to the milestone display), the leave answer 3006, and judgements in monster hunt
// or angel-pass rooms with hunting cards and angel tasks taken from the input, mixed with the
// game over, the rank board (with item bytes of any value) and the centre choice. The first
// byte picks the seats and the mode, the second the local seat, cards and tasks; then each step
// is a selector, a length byte and that many body bytes. Nothing may crash the state or index
// its six-slot arrays, the milestone pictures or the sixteen item pictures out of range.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/AngelBadgeMgr.h"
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
    static CAngelBadgeMgr badges;
    std::unique_ptr<CPlayerInfo> records[6];
    SeatFuzzPlayers(room, records, [&](int s) { return data[0] & (1 << (s % 4)); });
    room.gameMode = (data[0] & 0x10) ? 5 : 0;
    room.specialMode = (data[0] & 0x20) ? 2 : (data[0] & 0x40) ? 3 : 0;
    room.keyboardPlay = 0;
    room.localSeat = data[1] & 15;
    hunt.ClearEquippedCards();
    for (int k = 0; k < 3; ++k)
        if (data[1] & (0x10 << k))
            hunt.GetEquippedCards()[k] = 101028 + k;
    badges.GetTasks().clear();
    for (int k = 0; k < (data[1] >> 6) + 1; ++k)
        badges.GetTasks().push_back({int32_t(k * 2 + 1), int32_t(data[1] & 7), -1, uint8_t(k & 1)});
    {
        CStateGameplay state;
        state.CreateDancers();
        state.AdoptHuntDancer(new CDancer(0, nullptr, nullptr), 1000150, 1);
        state.GetHuntDancer()->m_nLife = 100;
        state.SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        size_t at = 2;
        while (at + 2 <= size) {
            const uint8_t op = data[at] % 7;
            size_t n = data[at + 1];
            at += 2;
            switch (op) {
            case 0: {
                int cls = int(n % 5);
                state.OnJudge(&cls);
                continue;
            }
            case 1: state.UpdateGameOver(); continue;
            case 2: state.UpdateNormalRanks(); continue;
            case 3: state.UpdateCentreDancer(); continue;
            case 4:
                if (CDancer* d = state.GetDancer(int(n % 6)))
                    d->m_nItemBattle[n & 1] = uint8_t(n);
                continue;
            default: break;
            }
            if (n > size - at)
                n = size - at;
            CMsg msg(op == 5 ? 4045 : 3006, data + at, n);
            at += n;
            if (op == 5)
                state.OnPlayerEvent(&msg);
            else
                state.OnLeaveAck(&msg);
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
