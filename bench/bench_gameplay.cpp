// The song state's per-frame cost with six dancers on the stage (null graphics): the frame in
// play phase 5, and one dance-segment step that reports and paces all six.
#include <benchmark/benchmark.h>

#include <memory>

#include "avatar/Dancer.h"
#include "data/PlayerInfo.h"
#include "data/RoomSession.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace {

class CBenchGameplay : public CStateGameplay {
public:
    void Play(CDanceSeq* seq)
    {
        m_pDanceSeq = seq;
        m_nMsPerBeat = 500;
        m_nSegmentMs = 2000;
        SetPlayPhase(PLAY_PLAYING);
    }
    void Release() { m_pDanceSeq = nullptr; }
};

struct SStage {
    SStage()
    {
        clock = new testsupport::CFakeLocalTime;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        for (int s = 0; s < 6; ++s) {
            players[s] = std::make_unique<CPlayerInfo>();
            room.seatPlayers[s] = players[s].get();
            room.seatStates[s] = 1;
        }
        room.localSeat = 0;
        state = std::make_unique<CBenchGameplay>();
        state->CreateDancers();
    }
    ~SStage()
    {
        state.reset();
        for (auto& p : room.seatPlayers)
            p = nullptr;
    }
    CMotionLib motions;
    CRoomSession room;
    testsupport::CFakeLocalTime* clock;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CPlayerInfo> players[6];
    std::unique_ptr<CBenchGameplay> state;
};

void BM_GameplayFrameSixDancers(benchmark::State& s)
{
    SStage stage;
    CDanceSeq seq;
    stage.state->Play(&seq);
    for (auto _ : s) {
        stage.clock->now += 16;
        stage.state->UpdateGame();
    }
    stage.state->Release();
}
BENCHMARK(BM_GameplayFrameSixDancers);

void BM_GameplaySegmentStepSixDancers(benchmark::State& s)
{
    SStage stage;
    CDanceSeq seq;
    stage.state->Play(&seq);
    for (auto _ : s)
        stage.state->StepSegment();
    stage.state->Release();
}
BENCHMARK(BM_GameplaySegmentStepSixDancers);

} // namespace
