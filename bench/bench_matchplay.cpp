// The match state with six seated players and a 250 s song of 4,000 notes in each of its five
// rounds: from the first music request to the built stage (five charts and dances loaded), one
// frame while all six dance, the stage build alone, the rank board and one judgement; a dance
// segment step of six dancers with its report, and a frame of the replay behind the results
// over 10,000 recorded events; an item match's frame step while a hit and a shield run; one
// frame of the stage match (state 12) while its six dancers dance (target 1 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "GameplayBenchRoom.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/motion/DanceSeq.h"

namespace bench_matchplay {

namespace {

// Opens the steps the benchmarks time alone.
class CBenchMatch : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_itemHitStart;
    using CStateGameplayMatch::m_segmentIndex;
    using CStateGameplayMatch::m_shieldStart;
    using CStateGameplayMatch::StepItemPlay;
    using CStateGameplayMatch::StepReplay;
    using CStateGameplayMatch::StepSegment;
};

struct SMatchRoom : gameplaybench::SBigRoom {
    SMatchRoom() { songs.m_songs[0].push_back(new SSongRecord(record)); }

    void Deliver(CStateGameplayMatch& st, CMsg msg)
    {
        msg.Clear();
        st.OnNetMsg(&msg);
    }
    // Requested, the five rounds answered, the stage built (match phase 2).
    template <class TState = CBenchMatch>
    TState* EnterStaged()
    {
        auto* st = new TState;
        fx.Enter(st);
        for (int i = 0; i < 1000 && st->GetMatchPhase() != CStateGameplayMatch::MATCH_LOADING; ++i) {
            fx.clock->now += 50;
            st->MainStep();
        }
        for (int r = 0; r < 5; ++r) {
            CMsg m(CStateGameplayMatch::kMsgMusicData);
            m.Write<int32_t>(0).Write<int32_t>(gameplaybench::kSongId).Write<uint8_t>(0);
            m.WriteData(fx.room->startBuffers[0][0], 84).WriteData(fx.room->startBuffers[0][0], 84);
            if (fx.room->gameMode == 5) // the item match's table: two columns, one row
                m.Write<uint8_t>(2).Write<uint8_t>(1).Write<uint8_t>(67).Write<uint8_t>(13);
            Deliver(*st, m);
        }
        fx.clock->now += 50;
        st->MainStep();
        CMsg schedule(CStateGameplayMatch::kMsgSchedule);
        for (int i = 0; i < 6; ++i)
            schedule.Write<uint8_t>(i == 0 ? 0 : 255).Write<uint32_t>(30).Write<uint8_t>(1);
        Deliver(*st, schedule);
        return st;
    }
    // Staged, started and run until the dancers dance (match phase 5).
    template <class TState = CBenchMatch>
    TState* EnterDancing()
    {
        TState* st = EnterStaged<TState>();
        CMsg start(CStateGameplayMatch::kMsgStart);
        start.Write<uint32_t>(fx.clock->now);
        Deliver(*st, start);
        for (int i = 0; i < 2000 && st->GetMatchPhase() < CStateGameplayMatch::MATCH_DANCING; ++i) {
            fx.clock->now += 50;
            st->MainStep();
        }
        return st;
    }
};

void BM_MatchRequestToStageFiveRounds4000Notes(benchmark::State& s)
{
    SMatchRoom room;
    for (auto _ : s) {
        std::unique_ptr<CStateGameplayMatch> st(room.EnterStaged());
        room.fx.current = nullptr;
        benchmark::DoNotOptimize(st->GetMatchPhase());
        s.counters["phase"] = st->GetMatchPhase();
        s.counters["dancers"] = double(st->DancerCount());
    }
}
BENCHMARK(BM_MatchRequestToStageFiveRounds4000Notes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MatchFrameSixDancers(benchmark::State& s)
{
    SMatchRoom room;
    CStateGameplayMatch* st = room.EnterDancing();
    s.counters["phase"] = st->GetMatchPhase();
    for (auto _ : s) {
        room.fx.clock->now += 16;
        st->MainStep();
    }
}
BENCHMARK(BM_MatchFrameSixDancers)->Iterations(2000);

void BM_StageMatchFrameSixDancers(benchmark::State& s)
{
    SMatchRoom room;
    for (int r = 0; r < 5; ++r)
        room.fx.room->stageTargets[r] = 20000;
    CStateGameplayMatch_Stage* st = room.EnterDancing<CStateGameplayMatch_Stage>();
    s.counters["phase"] = st->GetMatchPhase();
    s.counters["dancers"] = double(st->DancerCount());
    for (auto _ : s) {
        room.fx.clock->now += 16;
        st->MainStep();
    }
}
BENCHMARK(BM_StageMatchFrameSixDancers)->Iterations(2000);

void BM_MatchStageBuildSixPlayers(benchmark::State& s)
{
    SMatchRoom room;
    CStateGameplayMatch* st = room.EnterStaged();
    for (auto _ : s)
        st->BuildStage();
    s.counters["dancers"] = double(st->DancerCount());
}
BENCHMARK(BM_MatchStageBuildSixPlayers)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MatchRankBoard(benchmark::State& s)
{
    SMatchRoom room;
    CStateGameplayMatch* st = room.EnterStaged();
    int32_t score = 0;
    for (auto _ : s) {
        if (CDancer* d = st->Dancer(int(score % 6)))
            d->m_nScore = score;
        ++score;
        st->UpdateRankBoard();
    }
}
BENCHMARK(BM_MatchRankBoard)->Iterations(20000);

// The frame's usual case: no report came since the last frame, every row stays as it was.
void BM_MatchRankBoardUnchanged(benchmark::State& s)
{
    SMatchRoom room;
    CStateGameplayMatch* st = room.EnterStaged();
    for (int i = 0; i < 6; ++i)
        if (CDancer* d = st->Dancer(i))
            d->m_nScore = 100 * i;
    st->UpdateRankBoard();
    for (auto _ : s)
        st->UpdateRankBoard();
}
BENCHMARK(BM_MatchRankBoardUnchanged)->Iterations(20000);

void BM_MatchJudge(benchmark::State& s)
{
    SMatchRoom room;
    CStateGameplayMatch* st = room.EnterStaged();
    int cls = 0;
    for (auto _ : s)
        st->OnJudge(cls++ % 5);
}
BENCHMARK(BM_MatchJudge)->Iterations(20000);

// One segment boundary of six dancers: the report 4014, the others' segments, the own one.
void BM_MatchSegmentStepSixDancers(benchmark::State& s)
{
    SMatchRoom room;
    CBenchMatch* st = room.EnterDancing();
    const CDanceSeq* dance = st->RoundDance(0);
    const uint32_t count = dance ? dance->GetSegmentCount() : 1;
    uint32_t k = 0;
    for (auto _ : s) {
        st->m_segmentIndex = k++ % (count > 2 ? count - 2 : 1);
        st->StepSegment();
    }
    s.counters["dancers"] = double(st->DancerCount());
}
BENCHMARK(BM_MatchSegmentStepSixDancers)->Iterations(20000);

// A frame of the replay behind the results while 10,000 recorded events wait their turn.
void BM_MatchReplayFrame10000Events(benchmark::State& s)
{
    SMatchRoom room;
    CBenchMatch* st = room.EnterDancing();
    CReplayRecorder* rec = st->GetReplay();
    rec->Clear();
    for (int seat = 0; seat < 6; ++seat)
        rec->AddPlayer(SReplayPlayer{}, seat, nullptr);
    rec->AddEvent(-1, 4, 0);
    for (uint32_t i = 0; i < 10000; ++i)
        rec->AddEvent(int(i % 6), 6, 1000 + 60 * i, int32_t(i % 5));
    rec->StartPlayback();
    for (auto _ : s) {
        room.fx.clock->now += 16;
        st->StepReplay();
    }
    s.counters["events"] = double(rec->GetEvents().size());
}
BENCHMARK(BM_MatchReplayFrame10000Events)->Iterations(2000);

// The item match's own part of a frame while the local player is under a hit and a shield.
void BM_MatchItemFrameStep(benchmark::State& s)
{
    SMatchRoom room;
    room.fx.room->gameMode = 5;
    CBenchMatch* st = room.EnterDancing();
    CDancer* me = st->OwnDancer();
    for (auto _ : s) {
        room.fx.clock->now += 16;
        if (me) {
            me->m_nItemBattle[0] = 4;
            me->m_nItemBattle[1] = 12;
        }
        st->m_itemHitStart = st->m_shieldStart = room.fx.clock->now - 100;
        st->StepItemPlay();
    }
    s.counters["phase"] = st->GetMatchPhase();
}
BENCHMARK(BM_MatchItemFrameStep)->Iterations(20000);

} // namespace

} // namespace bench_matchplay
