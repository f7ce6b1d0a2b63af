// Any server message into the match state's dispatcher, in match phases 0 (rounds loading), 2
// (stage built) and 5 (dancing) of each look (normal, item, show time; game modes 0, 1, 2, 5):
// the first byte picks the phase and the look, the second the seated players, the local seat
// and the round; then each message is a 16-bit id, a length byte and that many body bytes. The
// rounds hold four-segment dances, so the progress reports reach the dancers' catch-up lists.
// Nothing may crash, index the six-entry or five-entry arrays out of range, or move a round or a
// count past its bounds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzDance.h"
#include "FuzzMessages.h"
#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_matchplay_target {

namespace {

class CFuzzState : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_matchPhase;
    using CStateGameplayMatch::m_round;
    using CStateGameplayMatch::m_roundDances;
    using CStateGameplayMatch::m_roundsLoaded;
    using CStateGameplayMatch::m_msPerBeat;
};

} // namespace

} // namespace fuzz_matchplay_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchplay_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    // A room session of this input's own: the state takes the current one, and other targets of
    // the same fuzzing process make and end theirs.
    CRoomSession room;
    static const std::vector<uint8_t> dance = FuzzDanceFile(4);
    static const int kPhases[] = {CStateGameplayMatch::MATCH_LOADING, CStateGameplayMatch::MATCH_STAGE,
                                  CStateGameplayMatch::MATCH_DANCING};
    static const uint8_t kModes[] = {0, 1, 2, 5};
    const int phase = kPhases[data[0] % 3];
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return (data[1] >> (s % 6)) & 1; });
    room.gameMode = kModes[(data[0] >> 2) & 3];
    room.showTime = (data[0] >> 4) & 1;
    room.keyStyle = (data[0] >> 5) & 1 ? 2 : 0;
    room.localSeat = uint8_t((data[1] >> 6) == 3 ? 9 : (data[1] >> 6));
    room.teamLayout = (data[0] >> 6) & 3;
    {
        CFuzzState state;
        state.StartLoadingRounds();
        for (CDanceSeq* seq : state.m_roundDances)
            if (seq)
                seq->LoadFromMemory(dance.data(), dance.size());
        state.m_msPerBeat = 500;
        if (phase != CStateGameplayMatch::MATCH_LOADING) {
            state.m_roundsLoaded = true;
            state.BuildDancers();
        }
        state.m_matchPhase = phase;
        state.m_round = uint8_t(data[1] % 5);
        ForEachFuzzMessage(data, size, 2, [&](CMsg& msg) {
            state.OnNetMsg(&msg);
            if (state.GetRound() >= CStateGameplayMatch::kRounds || state.GetLoadRound() > CStateGameplayMatch::kRounds ||
                state.DancerCount() > 6)
                __builtin_trap();
            for (int i = 0; i < 6; ++i)
                if (state.SeatToDancer(i) != 255 && state.SeatToDancer(i) >= 6)
                    __builtin_trap();
        });
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
