// Random room values through the match's stage build and 300 frames of its rank board and
// leader spots: the seated players, their teams, trail items and worn items, the lead and local
// seats and the team kind come from the input, then each frame takes new scores, items and out
// states from it. Nothing may crash, leave a board row outside 0..5, a leader or camera target
// on a seat without a dancer, or seat more dancers than players.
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

// Opens the frame's stage steps.
class CFuzzMatch : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_outState;
    using CStateGameplayMatch::UpdateLeaderSpot;
    using CStateGameplayMatch::UpdateTeamLeaderSpots;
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
        CFuzzMatch state;
        state.BuildStage();
        if (state.DancerCount() > 6)
            __builtin_trap();
        const bool teams = state.RoomKind() != 0;
        for (int frame = 0; frame < 300; ++frame) {
            for (int i = 0; i < 6; ++i)
                if (CDancer* d = state.Dancer(i)) {
                    d->m_nScore = in.Next32();
                    d->m_nItemBattle[in.Next() & 1] = in.Next();
                    state.m_outState[i] = in.Next() & 3;
                }
            state.UpdateRankBoard();
            if (teams)
                state.UpdateTeamLeaderSpots();
            else
                state.UpdateLeaderSpot();
            for (int i = 0; i < 6; ++i)
                if (state.BoardRow(i) != 255 && state.BoardRow(i) >= 6)
                    __builtin_trap();
            for (int t = 0; t < 3; ++t) {
                const uint8_t leader = state.LeaderSeat(t);
                const int target = state.CameraTarget(t);
                if ((leader != 255 && leader >= 6) || (target != -1 && state.SeatToDancer(target) >= 6))
                    __builtin_trap();
            }
            if (state.RoomKind() > 3)
                __builtin_trap();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
