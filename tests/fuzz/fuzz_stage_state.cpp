// The stage match state, prepared as if its rounds had loaded and its stage were built, on any
// messages of its own ids (4022, 4057, 4060, 4063, 2506, 2507, 3006, 2512, 4015, 4028, 2030,
// 2504), on any other id, on key presses and judgements: the first byte gives the seated players
// and the local seat, the second the round and the match phase (0 loading, 2 stage built, 5
// dancing), then each message is a 16-bit id (folded onto the stage's ids, passed as it is, a
// key press or a judgement), a length byte and the body, after which the frame advances. Seats,
// ranks, counts and rounds from the input must never crash the state nor move the round past
// the fifth, and stage builds never leave more than six dancers.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzMatch.h"
#include "FuzzMessages.h"
#include "FuzzReplay.h"
#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_stage_state_target {

namespace {

class CFuzzState : public CStateGameplayMatch_Stage {
public:
    using CStateGameplayMatch_Stage::m_matchPhase;
    using CStateGameplayMatch_Stage::m_msPerBeat;
    using CStateGameplayMatch_Stage::m_round;
    using CStateGameplayMatch_Stage::m_roundDances;
    using CStateGameplayMatch_Stage::m_roundsLoaded;
};

const uint16_t kStageIds[] = {4022, 4057, 4060, 4063, 2506, 2507, 3006, 2512, 4015, 4028, 2030, 2504};
constexpr uint16_t kStageIdCount = sizeof kStageIds / sizeof kStageIds[0];
const int kPhases[] = {CStateGameplayMatch::MATCH_LOADING, CStateGameplayMatch::MATCH_STAGE,
                       CStateGameplayMatch::MATCH_DANCING};

} // namespace

} // namespace fuzz_stage_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_stage_state_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    static fuzzreplay::CFuzzClock* clock = new fuzzreplay::CFuzzClock;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    CRoomSession room;
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return s == 0 || ((data[0] >> s) & 1); });
    room.localSeat = uint8_t((data[0] >> 6) == 3 ? 9 : (data[0] >> 6));
    for (int r = 0; r < CRoomSession::kMatchRounds; ++r)
        room.stageTargets[r] = int32_t(data[1]) * 40 - 2000;
    {
        CFuzzState state;
        PrepareFuzzMatch(state);
        state.m_matchPhase = kPhases[data[1] / 5 % 3];
        state.m_roundsLoaded = state.m_matchPhase != CStateGameplayMatch::MATCH_LOADING;
        state.m_round = uint8_t(data[1] % 5);
        ForEachFuzzMessage(data, size, 2, [&](CMsg& msg) {
            const uint16_t id = msg.GetID();
            const uint16_t pick = id % (kStageIdCount + 3);
            if (pick < kStageIdCount) {
                CMsg stageMsg(kStageIds[pick], msg.GetBody(), msg.GetBodySize());
                state.OnNetMsg(&stageMsg);
            } else if (pick == kStageIdCount) {
                state.OnNetMsg(&msg); // any id as it came
            } else if (pick == kStageIdCount + 1) {
                for (size_t i = 0; i < msg.GetBodySize(); ++i)
                    state.OnStageKey(msg.GetBody()[i], uint32_t(id >> 8));
            } else {
                int cls = msg.GetBodySize() ? msg.GetBody()[0] % 6 : 0;
                state.OnJudgement(&cls);
            }
            clock->now += uint32_t(id >> 4);
            state.MainStep();
            if (state.GetRound() >= CStateGameplayMatch::kRounds || state.DancerCount() > 6)
                __builtin_trap();
        });
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
