// The community hall (state 16, null back end): a frame of the overview with the pointer moving
// between the wedding and the shop buildings (glows fading in and out, tips and label halves),
// the scene's hall program and the UI manager's update (target: at most 200 us); and 10,000
// messages through the dispatcher with five dialogs open (target: at most 5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace {

void BM_HallFrameWithHover(benchmark::State& state)
{
    // The scene graph outlives the fixture, whose state manager deletes the hall scene.
    CSceneMgr scene;
    CCameraMgr cameras;
    testsupport::CLoginFixture fx(nullptr);
    fx.states->SetHallScene(new CStageScene(49));
    auto* hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx.Enter(hall);
    CStageScene* hallScene = fx.states->GetHallScene();
    int frame = 0;
    for (auto _ : state) {
        fx.clock->now += 16;
        hallScene->hallHovered = (++frame / 30) % 2 ? 2 : 3;
        hall->MainStep();
        hall->Render();
        fx.ui->Update();
        benchmark::DoNotOptimize(hall->glowState);
    }
    // The scene's root goes with the manager's scene, not with the scene graph.
    if (scene.GetRoot()->HasChild(hallScene->GetSceneRoot()))
        scene.GetRoot()->RemoveChild(hallScene->GetSceneRoot());
}
BENCHMARK(BM_HallFrameWithHover)->Unit(benchmark::kMicrosecond);

// A dialog that reads the first byte of every message.
class CReaderDlg : public IHallDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
        sum += first;
    }
    uint32_t sum = 0;
};

void BM_HallRouteTenThousandMessages(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
        HallLinks().dialogs[slot] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CReaderDlg); };
    auto* hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx.Enter(hall);
    for (int slot : {HALL_MAIL, HALL_RAINBOW, HALL_DAILY_TASK, HALL_WISH, HALL_OPTIONS})
        hall->OpenDialog(slot);
    const uint8_t body[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint16_t ids[4] = {2003, 40000, 13042, 2164};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            hall->hallPlace = (i & 1) ? 4 : -1;
            CMsg msg(ids[i & 3], body, sizeof body);
            hall->OnNetMsg(&msg);
        }
    }
    HallLinks() = SHallLinks{};
}
BENCHMARK(BM_HallRouteTenThousandMessages)->Unit(benchmark::kMillisecond);

} // namespace
