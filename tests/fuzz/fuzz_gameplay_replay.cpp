// Any replay played back by the song state for 200 frames: the input gives the seated players,
// the recorder's player count, the 376-byte room block, segment records and events, and the
// frame lengths. Seats, couples, rounds, song ids, segment indices, budgets and break levels
// from the file must never crash the state nor index its arrays out of range.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzReplay.h"
#include "FuzzSeats.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_gameplay_replay_target {

namespace {

using fuzzreplay::CFuzzClock;

// The song state with a replay handed to it: the recorder and a four-segment dance.
class CReplayState : public CStateGameplay {
public:
    void Arm(CReplayRecorder* recorder, CDanceSeq* dance)
    {
        m_pReplayRecorder = recorder;
        m_pDanceSeq = dance;
        m_nMsPerBeat = 100;
    }
};

using fuzzreplay::FourSegmentDance;

} // namespace

} // namespace fuzz_gameplay_replay_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_gameplay_replay_target;
    if (size < 2)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static CFuzzClock* clock = new CFuzzClock;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    static const std::vector<uint8_t> dance = FourSegmentDance();
    std::unique_ptr<CPlayerInfo> players[6];
    SeatFuzzPlayers(room, players, [&](int s) { return data[0] & (1 << s); });
    room.localSeat = data[1] & 7;
    fuzzreplay::SFuzzInput in{data, size, 2};

    auto* recorder = new CReplayRecorder;
    plat::clock::FakeTimeSource time(clock->now);
    recorder->SetTimeSource(&time);
    uint8_t block[CReplayRecorder::kRoomBlockSize] = {};
    size_t nb = 0;
    const uint8_t* b = in.Take(sizeof block, nb);
    std::memcpy(block, b, nb);
    int32_t values[CReplayRecorder::kRoomValues];
    std::memcpy(values, block, sizeof values);
    recorder->Reset(nullptr);
    recorder->SetRoomInfo(values);
    recorder->StartRecording();
    for (int i = 0; i < (data[1] >> 3) % 7; ++i)
        recorder->AddPlayer(SReplayPlayer{}, i, nullptr);
    fuzzreplay::AddFuzzSeatRecords(in, *recorder);
    const std::vector<SReplayEvent> events = fuzzreplay::FuzzEvents(in, false);
    recorder->AttachLoadedFile(CReplayRecorder::kTag, block, events);
    recorder->StartPlayback();

    auto* seq = new CDanceSeq;
    seq->LoadFromMemory(dance.data(), dance.size());
    {
        CReplayState state;
        state.CreateDancers();
        state.Arm(recorder, seq);
        state.SetupReplay();
        for (int frame = 0; frame < 200; ++frame) {
            clock->now += 16 + (data[frame % size] & 63);
            time.Set(clock->now);
            state.PlayReplay();
            state.UpdateIdleDancers();
            if (state.ReplaySegIndex() < 0 || state.DuelSeat(false) >= 6 || state.DuelSeat(true) >= 6)
                __builtin_trap();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
    return 0;
}
