// State 13, the second play style's song (null back end): from entering the state to play (its
// loading thread with the step table, engine and stage; the ready report; the start and the
// mode's wait) with six players seated (target: at most 500 ms), one frame of play with the
// state's step, the engine with its display and the UI manager's update (target: at most 1 ms),
// and 1,000 of the other players' messages (4081, 4085, 4095) over six dancers (target: at most
// 5 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/clock/TimeSource.h"
#include "platform/input/NumLock.h"
#include "state/StateServices.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "VZBenchRoom.h"

namespace bench_vz_play {

namespace {

using vzbench::SSongRoom;

void BM_VZPlayToPlaying(benchmark::State& state)
{
    SSongRoom room;
    for (auto _ : state) {
        CStateGamePlay_VZ* st = room.ToPlaying();
        benchmark::DoNotOptimize(st->GetPlayPhase());
        state.PauseTiming();
        room.fx.Enter(new CStateGamePlay_VZ); // the fixture deletes the state it held
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VZPlayToPlaying)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VZPlayFrame(benchmark::State& state)
{
    SSongRoom room;
    CStateGamePlay_VZ* st = room.ToPlaying();
    if (st->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING || !st->GetMode()) {
        state.SkipWithError("the song did not reach play");
        return;
    }
    for (auto _ : state) {
        room.fx.clock->now += 16;
        st->MainStep();
        st->GetMode()->Update();
        room.fx.ui->Update();
        room.net->m_sent.clear();
        if (st->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING) {
            state.SkipWithError("the song left play");
            break;
        }
    }
    state.counters["bar"] = double(st->GetMode()->GetCurrentBar());
}
BENCHMARK(BM_VZPlayFrame)->Unit(benchmark::kMicrosecond);

// A dancer for each seated seat, as the stage's set-up makes them.
class CDancingVZ : public CStateGamePlay_VZ {
public:
    void LoadDancers() override
    {
        m_nDancers = 0;
        for (uint8_t s = 0; s < kSeats; ++s)
            if (m_room && m_room->seatPlayers[s]) {
                m_pDancers[m_nDancers] = new CDancerVZ(s & 1, CAvatarModel::Create(nullptr), nullptr);
                m_nSeatToDancer[s] = uint8_t(m_nDancers++);
            }
        m_nLocalIndex = SeatToDancer(m_room ? m_room->localSeat : 255);
        m_pLocalDancer = m_nLocalIndex < kSeats ? m_pDancers[m_nLocalIndex] : nullptr;
    }
};

std::vector<CMsg> OtherPlayersMessages()
{
    std::vector<CMsg> out;
    for (int i = 0; i < 1000; ++i) {
        const uint8_t seat = uint8_t(i % 6);
        if (i % 3 == 0) {
            CMsg m(4081);
            m.Write<uint8_t>(seat).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
            m.Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint16_t>(0);
            m.Write<int16_t>(int16_t(i % 40)).Write<int32_t>(100).Write<uint8_t>(6).Write<uint8_t>(uint8_t(i % 5));
            m.Write<int16_t>(int16_t(i / 8)).Write<uint8_t>(uint8_t(i % 12)).Write<uint8_t>(0).Write<uint8_t>(0);
            m.Write<float>(0.25f);
            out.push_back(m);
        } else if (i % 3 == 1) {
            CMsg m(4085);
            m.Write<uint8_t>(2);
            m.Write<uint8_t>(seat).Write<int32_t>(50).Write<uint8_t>(uint8_t(i % 3)).Write<uint8_t>(uint8_t(i % 5));
            m.Write<uint8_t>(uint8_t((seat + 1) % 6)).Write<int32_t>(20).Write<uint8_t>(0).Write<uint8_t>(0);
            out.push_back(m);
        } else {
            CMsg m(4095);
            m.Write<uint8_t>(seat).Write<int16_t>(int16_t(i % 20)).Write<uint8_t>(0).Write<uint8_t>(uint8_t(i % 5));
            m.Write<int16_t>(int16_t(i / 8)).Write<uint8_t>(0).Write<int32_t>(30).Write<float>(0.5f);
            out.push_back(m);
        }
    }
    return out;
}

void BM_VZPlayOtherPlayersMessages(benchmark::State& state)
{
    SSongRoom room;
    CDancingVZ* st = room.ToPlaying<CDancingVZ>();
    std::vector<CMsg> msgs = OtherPlayersMessages();
    for (auto _ : state) {
        for (CMsg& m : msgs) {
            m.Clear();
            st->OnNetMsg(&m);
        }
        state.PauseTiming();
        st->m_vPendingMoves.clear();
        st->m_vOtherJudge.clear();
        st->m_vOtherBar.clear();
        st->m_vOtherSeat.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VZPlayOtherPlayersMessages)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_vz_play
