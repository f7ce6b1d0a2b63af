// One frame of the lesson state (state 9) in play on the null graphics device: the note track's
// frame over lesson 0's chart, the tutor's segment clock and idle step, the time label, the
// leave check, and the note panel drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "avatar/Dancer.h"
#include "state/StateServices.h"
#include "state/teaching/StateTeaching.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/TeachingStarter.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/scene/SceneMgr.h"

namespace bench_teaching_frame {

namespace {

void BM_TeachingFrameInPlay(benchmark::State& s)
{
    testsupport::CUi2DHarness harness;
    harness.Start(plat::gfx::BackendKind::Null);
    CTempCwd cwd;
    testsupport::WriteTeachingLesson(cwd.Path());
    CSceneMgr scene;
    CGameOption options;
    options.SetCurrentLesson(0);
    options.SetLessonsDone(0);
    auto* clock = new testsupport::CFakeLocalTime;
    clock->now = 1000;
    CInstanceMgr instance(nullptr, clock, nullptr);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    {
        CStateTeaching state;
        state.Initialize();
        for (int i = 0; i < 2000 && state.GetStage() != CStateTeaching::STAGE_PLAY_READY; ++i) {
            clock->now += 100;
            state.MainStep();
        }
        state.OnSongStart();
        state.MainStep();
        if (state.GetStage() != CStateTeaching::STAGE_PLAYING)
            s.SkipWithError("the lesson did not reach play");
        for (auto _ : s) {
            clock->now += 16; // 500 frames stay well inside the 12 s song
            state.MainStep();
            state.Render();
        }
        state.UnloadPicFolders();
    }
    GetStateServices() = CStateServices{};
}
BENCHMARK(BM_TeachingFrameInPlay)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_teaching_frame
