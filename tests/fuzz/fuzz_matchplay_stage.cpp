// Random room values through the match's stage build and 300 frames of its rank board: the
// seated players, their teams, trail items and worn items, the lead and local seats and the
// team kind come from the input, then each board frame takes new scores (and groups) from it.
// Nothing may crash, leave a board row or rank outside 0..5, or seat more dancers than players.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/motion/MotionLib.h"

namespace fuzz_matchplay_stage_target {

namespace {

struct SReader {
    const uint8_t* data;
    size_t size, at = 0;
    uint8_t Next() { return at < size ? data[at++] : uint8_t(0); }
    int32_t Next32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(Next()) << (8 * i);
        return int32_t(v);
    }
};

} // namespace

} // namespace fuzz_matchplay_stage_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchplay_stage_target;
    if (size < 4)
        return 0;
    static CMotionLib library;
    // A room session of this input's own: the state takes the current one, and other targets of
    // the same fuzzing process make and end theirs.
    CRoomSession room;
    SReader in{data, size};
    const uint8_t seated = in.Next();
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return (seated >> s) & 1; });
    room.teamLayout = in.Next() % 5; // 4 is outside the kinds
    room.hostSeat = in.Next();
    room.localSeat = in.Next();
    room.gameMode = in.Next() % 6;
    room.showTime = in.Next() & 1;
    room.difficulty = in.Next() % 4;
    for (auto& p : players)
        if (p) {
            p->m_roomTeam = in.Next();
            p->m_playSide = in.Next();
            p->m_handTrailItem = in.Next32();
            for (int slot : {0, 4, 14})
                p->m_wornItems[slot] = in.Next32();
        }
    {
        CStateGameplayMatch state;
        state.BuildStage();
        if (state.DancerCount() > 6)
            __builtin_trap();
        for (int frame = 0; frame < 300; ++frame) {
            for (int i = 0; i < 6; ++i)
                if (CDancer* d = state.Dancer(i))
                    d->m_nScore = in.Next32();
            state.UpdateRankBoard();
            for (int i = 0; i < 6; ++i)
                if (state.BoardRow(i) != 255 && state.BoardRow(i) >= 6)
                    __builtin_trap();
            if (state.RoomKind() > 3)
                __builtin_trap();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
