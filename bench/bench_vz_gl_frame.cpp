// State 13, the second play style's song, drawn through the OpenGL back end (Mesa's software
// renderer under Xvfb) over the starter set: six seated players of a normal room, their dancers
// in the starter dress on a stage floor, the five other seats' windows hung on their dancers, and
// the mode's HUD; per frame the client's steps (cameras, the state, the interface, the scene),
// the frame drawn in the client's order and presented. Target: at least 60 frames a second.
//
//   tools/with-xvfb.sh env LIBGL_ALWAYS_SOFTWARE=1 build/release/bench/bench_vz_gl_frame
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/input/NumLock.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "support/LoginFixture.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/render/ClientFrame.h"
#include "support/render/DancerWorld.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "VZBenchRoom.h"

namespace bench_vz_gl_frame {

namespace {

constexpr int32_t kScene = 5;
constexpr int32_t kSongId = 77;

// The state with no sounds of its own (no sound manager hears them here).
class CQuietState : public CStateGamePlay_VZ {
public:
    void EndSound(int) override {}
    void BackgroundTrack() override {}
};

struct SSongOnScreen {
    testsupport::CDancerWorld world;
    vzbench::CNoNumLock numLock;
    CSongListMgr songs;
    SMatchSongRecord song;
    std::vector<CPlayerInfo> others;
    CQuietState* state = nullptr;

    ~SSongOnScreen()
    {
        if (world.fx && world.fx->room)
            for (auto& p : world.fx->room->seatPlayers)
                p = nullptr;
        songs.m_matchAvailable.clear();
        world.Stop();
        plat::input::SetNumLockSwitch(nullptr);
        GameplayRoomValues() = SGameplayRoomValues{};
        GetStateServices() = CStateServices{};
    }

    // "" once the state plays with six dancers, else what went wrong.
    std::string Start()
    {
        if (!world.StartDisplay())
            return "no OpenGL display (run under tools/with-xvfb.sh)";
        // The stage: a floor 800 wide at height 0.
        const auto stage = [](ArchiveWriter& archive) {
            fixture::StageSceneWriter scene(archive);
            const std::string package = CStageScene::GetPackageName(kScene);
            scene.AddStage(package, {fixture::BoxPart({0, -400, 0}, 400, "vz_floor.dds")});
            scene.AddTextures(package, {"vz_floor.dds"}, 0xFF2F6FB0u);
        };
        if (!world.StartWorld(stage))
            return "the starter set could not be written or read";
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        plat::input::SetNumLockSwitch(&numLock);
        song.SetId(kSongId);
        song.SetTempo(120);
        song.SetPlayBars(2, 1000000); // a song that outlasts the benchmark
        song.SetSongName("Bench Song");
        songs.m_matchAvailable.push_back(&song);

        // The local man at seat 0, five others, men and women by turns.
        testsupport::CLoginFixture& fx = *world.fx;
        fx.players->AddOrUpdatePlayer(testsupport::DressedPlayer("P0", 1), true, true);
        others.reserve(5);
        for (int s = 1; s < 6; ++s)
            others.push_back(testsupport::DressedPlayer(("P" + std::to_string(s)).c_str(), uint8_t(s & 1 ? 0 : 1)));
        CRoomSession& room = *fx.room;
        room.vzMode = 0;
        room.vzSongId = kSongId;
        room.sceneId = kScene;
        room.localSeat = 0;
        for (int s = 0; s < 6; ++s) {
            room.seatStates[s] = 1;
            room.seatPlayers[s] = s ? &others[size_t(s - 1)] : fx.players->GetOwnInfo();
        }
        state = new CQuietState;
        fx.Enter(state);
        for (int i = 0; i < 2000 && state->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY; ++i)
            Step(20);
        if (state->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY)
            return "the state did not load";
        // The server's start now, then the normal mode's wait.
        CMsg start(4028);
        start.Write<uint32_t>(fx.clock->now);
        state->OnNetMsg(&start);
        for (int i = 0; i < 1000 && state->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING; ++i)
            Step(100);
        if (state->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING)
            return "the state did not reach play";
        if (state->GetDancerCount() != 6)
            return "not six dancers";
        return "";
    }

    void Step(uint32_t ms)
    {
        world.fx->clock->now += ms;
        world.Steps(*state, 1);
    }

    // One frame as the client makes it: the steps, the drawing, the presentation.
    void Frame()
    {
        Step(16);
        testsupport::RenderClientFrame(*world.h.rs, *world.fx->ui, *world.scene, *world.h.cameras, *state);
        world.h.rs->SwapBuffers();
    }
};

void BM_VZPlayFrameSixDancersOpenGL(benchmark::State& bench)
{
    SSongOnScreen song;
    const std::string failed = song.Start();
    if (!failed.empty()) {
        bench.SkipWithError(failed.c_str());
        return;
    }
    // The engine keeps the frames' time.
    vzbench::CFollowClock keys(song.world.fx->clock->now);
    if (song.state->GetMode())
        song.state->GetMode()->SetTimeSource(&keys);
    int dressed = 0;
    for (uint32_t i = 0; i < song.state->GetDancerCount(); ++i)
        if (CDancerVZ* d = song.state->GetDancer(int(i)))
            dressed += d->GetAvatar() && d->GetAvatar()->GetPart(2) ? 1 : 0;
    // The first frame makes the driver build its programs: not part of the frame cost.
    song.Frame();
    for (auto _ : bench) {
        song.Frame();
        if (song.state->GetPlayPhase() != CStateGamePlay_VZ::PLAY_PLAYING) {
            bench.SkipWithError("the song left play");
            break;
        }
    }
    if (song.state->GetMode())
        song.state->GetMode()->SetTimeSource(nullptr);
    bench.counters["frames_per_s"] = benchmark::Counter(double(bench.iterations()), benchmark::Counter::kIsRate);
    bench.counters["dancers"] = double(song.state->GetDancerCount());
    bench.counters["dressed_dancers"] = double(dressed);
    bench.SetLabel("six dancers, seat windows and HUD, OpenGL; target >= 60 fps");
}
// Real time: the driver's work happens on its own threads as well.
BENCHMARK(BM_VZPlayFrameSixDancersOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace bench_vz_gl_frame
