// The match state with six seated players and a 250 s song of 4,000 notes in each of its five
// rounds: from the first music request to the built stage (five charts and dances loaded), one
// frame while all six dance, the stage build alone, the rank board and one judgement.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "GameplayBenchRoom.h"
#include "state/matchplay/StateGameplayMatch.h"

namespace {

struct SMatchRoom : gameplaybench::SBigRoom {
    SMatchRoom() { songs.m_songs[0].push_back(new SSongRecord(record)); }

    void Deliver(CStateGameplayMatch& st, CMsg msg)
    {
        msg.Clear();
        st.OnNetMsg(&msg);
    }
    // Requested, the five rounds answered, the stage built (match phase 2).
    CStateGameplayMatch* EnterStaged()
    {
        auto* st = new CStateGameplayMatch;
        fx.Enter(st);
        for (int i = 0; i < 1000 && st->GetMatchPhase() != CStateGameplayMatch::MATCH_LOADING; ++i) {
            fx.clock->now += 50;
            st->MainStep();
        }
        for (int r = 0; r < 5; ++r) {
            CMsg m(CStateGameplayMatch::kMsgMusicData);
            m.Write<int32_t>(0).Write<int32_t>(gameplaybench::kSongId).Write<uint8_t>(0);
            m.WriteData(fx.room->startBuffers[0][0], 84).WriteData(fx.room->startBuffers[0][0], 84);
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
    CStateGameplayMatch* EnterDancing()
    {
        CStateGameplayMatch* st = EnterStaged();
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

} // namespace
