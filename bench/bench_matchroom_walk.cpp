// Sixteen match-room dancers walking over scene 52's floor on the null back end, as the room
// runs them each frame: the walk step, the actor and model updates, a relayed walk (turn and
// stop, then a new start) for one dancer in every frame, and the labels' drawing order by depth.
// Target: <= 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "platform/gfx/Direct3D.h"
#include "state/matchroom/MatchSeatRules.h"
#include "support/FakeLocalTime.h"
#include "support/files/SceneFiles.h"
#include "support/files/WalkMapFixtures.h"
#include "support/render/TestRenderSystem.h"
#include "system/InstanceMgr.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace bench_matchroom_walk {

namespace {

// The sort's arrays have matchseats::kSeats entries, all marked as taken, but the frame loop fills
// depth only for the first kDancers, so the two counts have to agree.
constexpr int kDancers = 16;

// Builds a chain of six bones, each the child of the one before. The caller gets the reference
// that new made and has to release it.
CHierarchy* Skeleton()
{
    const char* names[] = {"Bip01", "Bip01_Pelvis", "Bip01_Spine", "Bip01_Spine1", "Bip01_Neck", "Bip01_Head"};
    std::vector<fixture::HrcFrame> f(6);
    for (size_t i = 0; i < f.size(); ++i) {
        f[i].name = names[i];
        f[i].local = fixture::Translation(float(i % 3), 5.0f, 0.0f);
        // The last bone (i = 5) keeps the default child, since index 6 would point past the list.
        if (i + 1 < f.size())
            f[i].child = uint32_t(i + 1);
    }
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(f);
    h->Load(bytes.data(), bytes.size());
    return h;
}

void BM_SixteenMatchRoomWalkersFrame(benchmark::State& state)
{
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        // The inner scope destroys the managers, the map and the clip before the render system is
        // stopped below.
        CResourceMgr resources;
        RegisterSceneResources(resources);
        CSceneMgr scene;
        scene.Initialize();
        // The pointer is kept because the loop moves the time by hand, in steps equal to
        // frameTime.
        auto* clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        clock->frameTime = 16;
        CInstanceMgr inst(nullptr, clock, nullptr);
        std::srand(5);
        auto map = testsupport::WalkMapWithWall(testsupport::kScene38Map, 700, 724);
        fixture::MotTrack track;
        track.matrixKeys.push_back({fixture::Translation(0, 0, 0), 0.0f});
        const std::vector<uint8_t> clipBytes = fixture::WriteMot({track}, 1.0e6f);
        CMotion clip;
        clip.Load(clipBytes.data(), clipBytes.size());
        // Actors keep working with raw record pointers, so each record has its own allocation:
        // growth of the vector moves the owners, not the records.
        std::vector<std::unique_ptr<CPlayerInfo>> records;
        std::vector<std::unique_ptr<CRoomAvatar>> actors;
        for (int i = 0; i < kDancers; ++i) {
            auto record = std::make_unique<CPlayerInfo>();
            record->m_gender = uint8_t(i & 1);
            CHierarchy* h = Skeleton();
            CAvatarModel* model = CAvatarModel::Create(h);
            h->Release();
            scene.GetRoot()->AddChild(model);
            auto a = std::make_unique<CRoomAvatar>(record.get(), model, map.get(), 52);
            // x runs from -90 to 90 in steps of 12; z repeats every five dancers, so 0, 5, 10 and
            // 15 start at equal depth.
            a->SetPosition(plat::math::Vector3(float(i * 12 - 90), 0, float(i % 5) * 10));
            a->StartWalk(i & 3);
            model->PlayMotion(&clip, 1, false, 0.0f, 0.0f, -1, -1);
            records.push_back(std::move(record));
            actors.push_back(std::move(a));
        }
        bool has[matchseats::kSeats];
        float depth[matchseats::kSeats];
        int order[matchseats::kSeats];
        // The order is set once and then carried from frame to frame, so each sort starts from the
        // result of the last.
        for (int i = 0; i < matchseats::kSeats; ++i) {
            has[i] = true;
            order[i] = i;
        }
        int frame = 0;
        for (auto _ : state) {
            clock->now += 16;
            // One relayed walk a frame: the dancer stops where it stands and walks a new way.
            CRoomAvatar& turned = *actors[size_t(frame % kDancers)];
            // Frame 37 takes dancer 5 in round 2: it faces 2, the way round 1 sent it, stops, and
            // leaves in direction 3. The mask wraps direction 4 to 0.
            turned.SetFacing((frame / kDancers) & 3);
            turned.CheckWalkArrival(turned.m_vPos);
            turned.StartWalk((frame / kDancers + 1) & 3);
            for (int i = 0; i < kDancers; ++i) {
                CRoomAvatar& a = *actors[size_t(i)];
                a.UpdateWalk();
                a.Update();
                a.GetModel()->Update();
                // Read after the walk step, so the sort sees this frame's positions.
                depth[i] = a.m_vPos.z;
            }
            matchseats::SortDrawOrder(order, has, depth);
            benchmark::DoNotOptimize(order[0]);
            ++frame;
        }
        state.SetLabel("16 dancers walking, one relayed walk a frame, labels sorted; target <= 1 ms");
        // Actors go first, while the scene, records and map they were built on still exist.
        actors.clear();
        scene.ClearScene();
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}
// In this unit the 1 ms target reads as 1000.
BENCHMARK(BM_SixteenMatchRoomWalkersFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_matchroom_walk
