// The plimo chart answer 2070 at every loading stage of a plimo replay: the first byte picks the
// stage (nothing built, built, started), whether the request 2069 waits, and the round count;
// then each answer is a length byte and that many body bytes. Short, refused, stray and repeated
// answers must never crash the state, build it twice or read past a body.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/replay/StateReplay.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_replay_charts_target {

// A plimo replay as the file reader leaves it, at the stage the input asks for.
class CPlimoReplay : public CStateReplay {
public:
    void Arm(uint8_t control)
    {
        m_data.room[144] = 2;
        m_data.roundCount = 1 + (control >> 4) % 5;
        static constexpr int kStages[3] = {LOADING_NOTHING, LOADING_BUILT, LOADING_STARTED};
        m_nLoadingStage = kStages[control % 3];
        m_bChartRequestOpen = (control & 4) != 0;
        m_bPlaybackStarted = m_nLoadingStage == LOADING_STARTED;
    }
};

} // namespace fuzz_replay_charts_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_replay_charts_target::CPlimoReplay;
    if (size < 1)
        return 0;
    static CSceneMgr scene;
    static CCameraMgr cameras;
    static CRoomSession room;
    room.plimoChartBlocksSet = 0;
    CPlimoReplay state;
    state.Arm(data[0]);
    size_t at = 1;
    while (at < size) {
        const size_t n = data[at++];
        const size_t take = n < size - at ? n : size - at;
        CMsg msg(CStateReplay::kMsgPlimoChartsAck, data + at, take);
        at += take;
        state.OnNetMsg(&msg);
        state.Update();
    }
    CMsg other(2069, data, size);
    state.OnNetMsg(&other);
    return 0;
}
