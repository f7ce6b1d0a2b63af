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

#include "data/room/RoomSession.h"
#include "platform/clock/LocalTime.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/StateReplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_replay_players_target {

class CFuzzClock : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 16; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        if (!last || now - *last < interval)
            return false;
        if (reset)
            *last = now;
        return true;
    }
    void Tick() override {}
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
    uint32_t now = 1000;
};

// A four-segment dance of four beats each in the oldest layout (no beat header).
std::vector<uint8_t> FourSegmentDance()
{
    std::vector<uint8_t> b;
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto fixed = [&b](const char* text, size_t n) {
        const size_t len = std::strlen(text);
        for (size_t i = 0; i < n; ++i)
            b.push_back(i < len ? uint8_t(text[i]) : 0);
    };
    fixed("PAS00000", 8);
    fixed("dance", 260);
    u32(4);
    for (int s = 0; s < 4; ++s) {
        u32(0);
        u32(4);
        u32(1);
        fixed("dance01.mot", 260);
        u32(0);
        u32(0);
        const float duration = 0.4f;
        uint32_t bits;
        std::memcpy(&bits, &duration, 4);
        u32(bits);
    }
    return b;
}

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
