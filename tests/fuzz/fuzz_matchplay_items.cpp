// Any item relays and slot uses into a prepared item match (game mode 5, dancing), or, for an
// input of odd length, key presses into a show-time match (the solo request and its show time
// on every frame): the first byte gives the seated players and the local seat, the second the
// item table's cells and the
// board's scores; then each message is a 16-bit id (folded onto 4049, 4051, 4053, a use of slot
// id mod 3 or a key press: the body's bytes as key codes with the id's high byte as flags), a
// length byte and that many body bytes, after which the frame advances by up to 4 s. Seats,
// items, rows, slots and keys from the input must never crash the state nor index its arrays
// out of range.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzMatch.h"
#include "FuzzMessages.h"
#include "FuzzReplay.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_matchplay_items_target {

namespace {

class CFuzzState : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_matchPhase;
    using CStateGameplayMatch::m_msPerBeat;
    using CStateGameplayMatch::m_roundDances;
    using CStateGameplayMatch::m_roundsLoaded;
    using CStateGameplayMatch::StepItemPlay;
    using CStateGameplayMatch::StepShowTimePlay;
    using CStateGameplayMatch::m_segmentIndex;
};

} // namespace

} // namespace fuzz_matchplay_items_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchplay_items_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    static fuzzreplay::CFuzzClock* clock = new fuzzreplay::CFuzzClock;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    CRoomSession room;
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return (data[0] >> s) & 1; });
    const bool showTime = size % 2 == 1;
    room.gameMode = showTime ? 0 : 5;
    room.showTime = showTime ? 1 : 0;
    room.localSeat = uint8_t((data[0] >> 6) == 3 ? 9 : (data[0] >> 6));
    room.matchItemColumns = uint8_t(1 + (data[1] & 3));
    for (int r = 0; r < CRoomSession::kMatchRounds; ++r) {
        room.matchItemRows[r] = uint8_t((data[1] >> 2) & 7);
        room.matchItemTables[r].assign(size_t(room.matchItemColumns) * room.matchItemRows[r], data[1]);
    }
    {
        CFuzzState state;
        PrepareFuzzMatch(state);
        state.m_matchPhase = CStateGameplayMatch::MATCH_DANCING;
        for (int i = 0; i < 6; ++i)
            if (CDancer* d = state.Dancer(i))
                d->m_nScore = (data[1] * (i + 1)) & 0xFF;
        state.UpdateRankBoard();
        CNewNote* note = state.RoundTrack(0) ? state.RoundTrack(0)->GetNote() : nullptr;
        ForEachFuzzMessage(data, size, 2, [&](CMsg& msg) {
            const uint16_t id = msg.GetID();
            const uint8_t first = msg.GetBodySize() ? msg.GetBody()[0] : 0;
            switch (id % 5) {
            case 0: {
                CMsg relay(CStateGameplayMatch::kMsgItemHit, msg.GetBody(), msg.GetBodySize());
                state.OnNetMsg(&relay);
                break;
            }
            case 1: {
                CMsg relay(CStateGameplayMatch::kMsgItemEnded, msg.GetBody(), msg.GetBodySize());
                state.OnNetMsg(&relay);
                break;
            }
            case 2: {
                CMsg relay(CStateGameplayMatch::kMsgItemUsed, msg.GetBody(), msg.GetBodySize());
                state.OnNetMsg(&relay);
                break;
            }
            case 3:
                // Enter, Space and the other command keys as a player presses them.
                for (size_t i = 0; i < msg.GetBodySize(); ++i)
                    state.OnKey(msg.GetBody()[i] % 2 ? 57u : uint32_t(msg.GetBody()[i]), uint32_t(id >> 8));
                break;
            default:
                state.OnItemPickup(first);
                if (note)
                    for (int slot = 0; slot < 3; ++slot)
                        note->SetItemSlotActive(slot, 1);
                state.UseItemSlot(int(id / 5 % 3));
                break;
            }
            clock->now += uint32_t(first) * 16;
            state.StepItemPlay();
            if (showTime) {
                // The points climb and fall with the input; the segment moves on.
                if (CDancer* me = state.OwnDancer())
                    me->m_nLevel = int32_t(first) * 40 - 1000;
                state.m_segmentIndex = uint32_t(id >> 12);
                state.StepShowTimePlay();
            }
            if (state.DancerCount() > 6 || state.GetMatchPhase() != CStateGameplayMatch::MATCH_DANCING)
                __builtin_trap();
        });
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
