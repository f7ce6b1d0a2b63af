// Any replay file played by state 18 for 300 frames on a fake clock: the input is the file
// image (read by the file reader, built by the state) and its first bytes also pace the frames.
// The players, seat lists, couples, pair codes, rounds, segment indexes, poses, bodies, breaks,
// hearts and monster events a file gives must never crash the state nor index its arrays out of
// range. The song's dance, the pets' and the monster's are one four-segment dance in memory, so
// the steps are really taken. (Plimo files wait for their charts; fuzz_replay_charts has them.)
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzReplay.h"
#include "data/room/RoomSession.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/StateReplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_replay_players_target {

using fuzzreplay::CFuzzClock;

using fuzzreplay::FourSegmentDance;

std::unique_ptr<CDanceSeq> Dance()
{
    static const std::vector<uint8_t> bytes = FourSegmentDance();
    auto seq = std::make_unique<CDanceSeq>();
    seq->LoadFromMemory(bytes.data(), bytes.size());
    return seq;
}

// The state with the file read into it and built, and every dance it could not load in memory.
class CReplayUnderTest : public CStateReplay {
public:
    bool Load(const uint8_t* data, size_t size)
    {
        if (replayfile::ReadBytes(data, size, 0, m_data) != replayfile::READ_OK)
            return false;
        m_data.room[144] = 0; // not the plimo style
        LoadReplayScene();
        m_pDanceSeq = Dance();
        for (auto& seq : m_pRoundSeq)
            seq = Dance();
        for (auto& seq : m_pPetSeq)
            seq = Dance();
        m_pMonsterSeq = Dance();
        m_nStepUnitMs = 25;
        m_nFirstStepDelayMs = 100;
        return true;
    }
};

} // namespace fuzz_replay_players_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_replay_players_target;
    if (size < 1)
        return 0;
    static CMotionLib library;
    static CRoomSession room;
    static CSceneMgr scene;
    static CCameraMgr cameras;
    static CFuzzClock* clock = new CFuzzClock;
    static CInstanceMgr instance(nullptr, clock, nullptr);
    {
        CReplayUnderTest state;
        if (!state.Load(data, size))
            return 0;
        for (int frame = 0; frame < 300; ++frame) {
            clock->now += 16 + (data[frame % size] & 63);
            state.Update();
            if (state.GetStepIndex() < 0 || state.GetRound() < 0 || state.GetRound() >= CStateReplay::kRounds ||
                state.GetPkSeat(0) >= CStateReplay::kSeats || state.GetPkSeat(1) >= CStateReplay::kSeats)
                __builtin_trap();
        }
        state.Leave();
    }
    return 0;
}
