// One frame of the second style's replay with 30 due events and 40 due moves (null graphics, no
// motions loaded): the events taken and applied (judgements of other seats that queue moves, the
// own judgement with its sparkles, the engine's recorded flag), the sequences, then the moves
// started on their beat. Target: at most 0.2 ms CPU a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/replay/vz/ReplayEventFeedVZ.h"
#include "state/replay/vz/ReplayStageVZ.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "support/FakeLocalTime.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"

namespace bench_replay_vz_events {

namespace {

class CBenchReplay : public CStateReplay_VZ {
public:
    void Prepare(const plat::clock::ITimeSource& clock, const std::vector<SReplayEvent>& events)
    {
        m_pRecorder = new CReplayRecorder;
        m_pRecorder->SetTimeSource(&clock);
        m_pMode.reset(vzreplay::CreateReplayMode(0));
        m_pMode->watchOnly = true;
        m_pMode->Init(0, 0);
        for (int s = 0; s < kSeats; ++s) {
            m_pDancers[s] = new CDancerVZ(0, CAvatarModel::Create(nullptr), nullptr);
            m_seatRecords[s] = std::make_unique<CPlayerInfo>();
        }
        vzreplayevents::Feed(*m_pRecorder, 12, events);
        m_pRecorder->StartPlayback();
        m_nStartTime = clock.NowMs();
        m_nPlayPhase = PLAY_PLAYING;
    }
    // The frame's waiting moves as the bench wants them (the events queue more each frame).
    void SetMoves(const std::vector<SReplayMove>& moves) { m_replayMoves = moves; }
};

SReplayEvent Make(uint8_t seat, int32_t kind)
{
    SReplayEvent e;
    e.seat = seat;
    e.kind = kind;
    return e;
}

void BM_ReplayVZFrameThirtyEventsFortyMoves(benchmark::State& s)
{
    CMotionLib motions;
    auto* clock = new testsupport::CFakeLocalTime;
    CInstanceMgr instance(nullptr, clock, nullptr);
    plat::clock::FakeTimeSource time(clock->now);
    std::vector<SReplayEvent> events;
    for (int i = 0; i < 10; ++i) {
        SReplayEvent judge = Make(uint8_t(1 + i % 5), 29);
        judge.SetWord(28, 7);
        judge.SetWord(36, 100);
        judge.SetByte(32, uint8_t(i % 4));
        judge.SetByte(33, uint8_t(i));
        judge.SetWord(40, 99999); // waits: the frame's moves are the 40 below
        events.push_back(judge);
        SReplayEvent own = Make(0, 34);
        own.SetWord(28, i % 5);
        own.SetByte(32, uint8_t(i));
        own.SetByte(33, 4);
        events.push_back(own);
        SReplayEvent flag = Make(0, 28);
        flag.SetByte(33, uint8_t(i & 1));
        events.push_back(flag);
    }
    std::vector<CStateReplay_VZ::SReplayMove> moves;
    for (int i = 0; i < 40; ++i) {
        CStateReplay_VZ::SReplayMove m;
        m.seat = uint8_t(i % 6);
        m.motion = int16_t(i % 3);
        m.byIndex = 1;
        m.phase = -1.0f;
        moves.push_back(m);
    }
    CBenchReplay state;
    state.Prepare(time, events);
    for (auto _ : s) {
        clock->now += 16;
        time.Set(clock->now);
        state.GetRecorder()->RewindEvents(true);
        state.SetMoves(moves);
        state.DispatchDueEvents();
        state.ApplyDueSequences();
        state.PlayDueMoves();
    }
    state.Leave();
}
BENCHMARK(BM_ReplayVZFrameThirtyEventsFortyMoves)->Iterations(5000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_replay_vz_events
