// Any recording replayed behind the match's results for 300 frames: the input gives the seated
// players, the recorded players, the replay's starting phase and step state, per-seat segment
// records of any round, segment and time, and events of any seat, kind and value, then the
// frame lengths. Rounds past the fifth, seats without a replay dancer, segments the dance lacks
// and beat lengths of zero must never crash the state nor index its arrays out of range.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzMatch.h"
#include "FuzzReplay.h"
#include "FuzzSeats.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_matchplay_replay_target {

namespace {

class CFuzzState : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_matchPhase;
    using CStateGameplayMatch::m_msPerBeat;
    using CStateGameplayMatch::m_replay;
    using CStateGameplayMatch::m_replayPhase;
    using CStateGameplayMatch::m_replayStepState;
    using CStateGameplayMatch::m_roundDances;
    using CStateGameplayMatch::m_roundsLoaded;
    using CStateGameplayMatch::StepReplay;
    using CStateGameplayMatch::UpdateReplayDancers;
};

} // namespace

} // namespace fuzz_matchplay_replay_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchplay_replay_target;
    if (size < 3)
        return 0;
    static CMotionLib library;
    static fuzzreplay::CFuzzClock* clock = new fuzzreplay::CFuzzClock;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    CRoomSession room;
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return (data[0] >> s) & 1; });
    room.localSeat = 0;
    fuzzreplay::SFuzzInput in{data, size, 3};
    {
        CFuzzState state;
        PrepareFuzzMatch(state, 100);
        auto* recorder = new CReplayRecorder;
        plat::clock::FakeTimeSource time(clock->now);
        recorder->SetTimeSource(&time);
        recorder->StartRecording();
        for (int s = 0; s < 6; ++s)
            if ((data[1] >> s) & 1)
                recorder->AddPlayer(SReplayPlayer{}, s, nullptr);
        fuzzreplay::AddFuzzSeatRecords(in, *recorder);
        const std::vector<SReplayEvent> events = fuzzreplay::FuzzEvents(in, true);
        uint8_t block[CReplayRecorder::kRoomBlockSize] = {};
        recorder->AttachLoadedFile(CReplayRecorder::kTag, block, events);
        recorder->StartPlayback();
        delete state.m_replay;
        state.m_replay = recorder;
        state.m_matchPhase = CStateGameplayMatch::MATCH_OVER;
        state.m_replayPhase = data[2] % 5;
        state.m_replayStepState = (data[2] >> 3) % 4;
        for (int frame = 0; frame < 300; ++frame) {
            clock->now += 16 + (data[frame % size] & 127);
            time.Set(clock->now);
            state.StepReplay();
            state.UpdateReplayDancers();
            if (state.ReplayRound() >= CStateGameplayMatch::kRounds || state.ReplayPhase() < 0 || state.ReplayPhase() > 4 ||
                state.ReplayStepState() < 0 || state.ReplayStepState() > 3)
                __builtin_trap();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
