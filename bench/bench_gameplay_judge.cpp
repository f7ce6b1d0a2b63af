// One judgement of the local player through the song state's listener (`OnJudge`) with six
// dancers on the stage: a long combo of hits, and a mix of hits, breaks and misses in the item
// battle with pills, streaks and item requests.
#include <benchmark/benchmark.h>

#include <memory>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

namespace bench_gameplay_judge {

namespace {

struct SJudgeStage {
    explicit SJudgeStage(uint8_t gameMode)
    {
        clock = new testsupport::CFakeLocalTime;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        for (int s = 0; s < 6; ++s) {
            seated[s] = std::make_unique<CPlayerInfo>();
            room.seatPlayers[s] = seated[s].get();
            room.seatStates[s] = 1;
        }
        room.localSeat = 0;
        room.gameMode = gameMode;
        players.m_nItemBattleRole = 1;
        state = std::make_unique<CStateGameplay>();
        state->CreateDancers();
        if (CDancer* me = state->GetMyDancer()) {
            me->m_nLifeMax = 1000;
            me->m_nLife = 1000;
        }
    }
    ~SJudgeStage()
    {
        state.reset();
        for (auto& p : room.seatPlayers)
            p = nullptr;
    }
    CMotionLib motions;
    CRoomSession room;
    CPlayerInfoMgr players;
    testsupport::CFakeLocalTime* clock;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CPlayerInfo> seated[6];
    std::unique_ptr<CStateGameplay> state;
};

void BM_GameplayOnJudgeCombo(benchmark::State& s)
{
    SJudgeStage stage(0);
    for (auto _ : s) {
        int c = 4;
        stage.state->OnJudge(&c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_GameplayOnJudgeCombo);

void BM_GameplayOnJudgeItemBattleMix(benchmark::State& s)
{
    SJudgeStage stage(5);
    static constexpr int kPattern[16] = {4, 4, 3, 4, 2, 4, 4, 1, 4, 3, 4, 4, 0, 4, 4, 3};
    unsigned i = 0;
    for (auto _ : s) {
        int c = kPattern[i++ & 15];
        stage.state->OnJudge(&c);
        benchmark::DoNotOptimize(c);
        if ((i & 1023) == 0)
            stage.room.pillCount = 2;
    }
}
BENCHMARK(BM_GameplayOnJudgeItemBattleMix);

} // namespace

} // namespace bench_gameplay_judge
