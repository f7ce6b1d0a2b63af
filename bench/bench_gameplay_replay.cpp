// One replay frame of the song state with six recorded dancers over 10,000 recorded events
// (null graphics): the due test over every event, one event taken and applied, the segment
// step, the moves and the idle dancers.
#include <benchmark/benchmark.h>

#include <memory>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "support/files/ReplayWriter.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

namespace bench_gameplay_replay {

namespace {

class CBenchReplay : public CStateGameplay {
public:
    void Arm(CReplayRecorder* recorder) { m_pReplayRecorder = recorder; }
};

void BM_GameplayReplayFrameTenThousandEvents(benchmark::State& s)
{
    CMotionLib motions;
    CRoomSession room;
    auto* clock = new testsupport::CFakeLocalTime;
    CInstanceMgr instance(nullptr, clock, nullptr);
    std::unique_ptr<CPlayerInfo> players[6];
    testsupport::CReplayWriter w;
    w.Mode(2).Seated(6);
    for (int seat = 0; seat < 6; ++seat) {
        players[seat] = std::make_unique<CPlayerInfo>();
        room.seatPlayers[seat] = players[seat].get();
        room.seatStates[seat] = 1;
        w.Player(seat);
    }
    w.Pair(0, 0, 1).Pair(1, 2, 3).Pair(2, 4, 5);
    // Far-off events stay pending (every frame tests them); a stream of moves and judgements
    // keeps one due event for each frame.
    for (int i = 0; i < 10000; ++i) {
        const uint8_t seat = uint8_t(i % 6);
        if (i % 2)
            w.Judge(seat, uint32_t(i) * 5, i % 5);
        else
            w.Move(seat, uint32_t(i) * 5, i % 100, 0, -(i % 50));
    }
    room.localSeat = 0;
    plat::clock::FakeTimeSource time(clock->now);
    auto* recorder = new CReplayRecorder;
    recorder->SetTimeSource(&time);
    w.Install(*recorder);
    recorder->StartPlayback();
    {
        CBenchReplay state;
        state.CreateDancers();
        state.Arm(recorder);
        state.SetupReplay();
        for (auto _ : s) {
            clock->now += 5;
            time.Set(clock->now);
            state.PlayReplay();
            state.UpdateIdleDancers();
        }
    }
    for (auto& p : room.seatPlayers)
        p = nullptr;
}
BENCHMARK(BM_GameplayReplayFrameTenThousandEvents)->Iterations(5000);

} // namespace

} // namespace bench_gameplay_replay
