// One frame of the replay state (state 18) with six dancers over 10,000 recorded events (null
// graphics): labels over the dancers and their order, the stage, trails and effects, the due
// test over every event, one event taken, the dancers' update, and the trails drawn. And the
// recorded players' frame of a couple replay: three couples' hearts, steps, glides, 20,000 events.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/StateReplay.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ReplayWriter.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace bench_replay_frame {

namespace {

class CBenchReplay : public CStateReplay {
public:
    void SeatDancers()
    {
        for (int seat = 0; seat < kSeats; ++seat) {
            m_pDancer[seat] = std::make_unique<CDancer>(uint8_t(seat & 1), new CAvatarModel(nullptr));
            m_pDancer[seat]->m_fScreenDepth = float(seat * 10);
        }
    }
    void Shuffle(uint32_t frame)
    {
        // Dancers pass each other now and then, so the label order changes.
        m_pDancer[frame % kSeats]->m_fScreenDepth = float((frame * 7) % 60);
    }
};

// Saves the writer's file in the record folder and names it in the options.
void SaveReplay(const std::string& folder, const testsupport::CReplayWriter& w, CGameOption& options)
{
    std::filesystem::create_directories(folder + "/record");
    const std::vector<uint8_t> bytes = w.FileBytes(12, 0);
    FILE* f = std::fopen((folder + "/record/b.rec").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    options.SetReplayFileName("b.rec");
}

// Six players of the file, named "dancer", without pet or baby.
void SixPlayers(testsupport::CReplayWriter& w)
{
    for (int seat = 0; seat < 6; ++seat) {
        SReplayPlayer p;
        std::strcpy(p.name, "dancer");
        p.petIndex = p.babyIndex = -1;
        w.Player(seat).FilePlayer(seat, p);
    }
}

void BM_ReplayFrameSixDancersTenThousandEvents(benchmark::State& s)
{
    CTempCwd cwd;
    CMotionLib motions;
    CRoomSession room;
    CSceneMgr scene;
    CCameraMgr cameras;
    CGameOption options;
    auto* clock = new testsupport::CFakeLocalTime;
    CInstanceMgr instance(nullptr, clock, nullptr);
    testsupport::CReplayWriter w;
    w.Mode(0).Seated(6);
    SixPlayers(w);
    // Far-off events stay pending (every frame tests them); a stream of judgements keeps one
    // due event for each frame.
    for (int i = 0; i < 10000; ++i)
        w.Judge(uint8_t(i % 6), uint32_t(i) * 5, i % 5);
    SaveReplay(cwd.Path(), w, options);
    {
        CBenchReplay state;
        state.SetBaseFolder(cwd.Path() + "/");
        state.Initialize();
        state.SeatDancers();
        uint32_t frame = 0;
        for (auto _ : s) {
            clock->now += 5;
            state.Shuffle(++frame);
            state.Update();
            state.Draw();
        }
        if (!state.IsPlaybackStarted())
            s.SkipWithError("the replay did not start");
        state.Leave();
    }
}
BENCHMARK(BM_ReplayFrameSixDancersTenThousandEvents)->Iterations(5000);

// The recorded players' frame of a couple-mode replay: six dancers built from their records,
// three couples with their hearts refreshed every frame, recorded dance steps, glides, and
// 20,000 events (hearts, moves, judgements, poses) of which one falls due each frame.
void BM_ReplayPlayersSixDancersThreeCouples(benchmark::State& s)
{
    CTempCwd cwd;
    CMotionLib motions;
    CRoomSession room;
    CSceneMgr scene;
    CCameraMgr cameras;
    CGameOption options;
    auto* clock = new testsupport::CFakeLocalTime;
    CInstanceMgr instance(nullptr, clock, nullptr);
    testsupport::CReplayWriter w;
    w.Mode(2).Seated(6).Pair(0, 0, 1).Pair(1, 2, 3).Pair(2, 4, 5);
    SixPlayers(w);
    for (int seat = 0; seat < 6; ++seat)
        for (int i = 0; i < 100; ++i)
            w.Segment(0, uint8_t(seat), i % 4, 1.0f);
    for (int i = 0; i < 20000; ++i) {
        const uint32_t t = uint32_t(i) * 5;
        switch (i % 4) {
        case 0:
            w.Hearts(uint8_t(i % 6), t);
            break;
        case 1:
            w.Move(uint8_t(i % 6), t, i % 50, 0, i % 30);
            break;
        case 2:
            w.Judge(uint8_t(i % 6), t, i % 5);
            break;
        default:
            w.Pose(uint8_t(i % 6), t, 14, uint8_t(i % 2));
            break;
        }
    }
    SaveReplay(cwd.Path(), w, options);
    {
        CBenchReplay state;
        state.SetBaseFolder(cwd.Path() + "/");
        state.Initialize();
        for (auto _ : s) {
            clock->now += 5;
            state.Update();
            state.Draw();
        }
        if (!state.IsPlaybackStarted() || !state.GetPairHearts(2).exists)
            s.SkipWithError("the couples did not play");
        state.Leave();
    }
}
BENCHMARK(BM_ReplayPlayersSixDancersThreeCouples)->Iterations(5000);

} // namespace

} // namespace bench_replay_frame
