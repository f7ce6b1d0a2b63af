// Thirty room actors walking over scene 38's floor with both hand trails and the pelvis
// sparkles, placed and animated per frame on the null back end (target <= 1 ms a frame, no heap
// allocation in a running frame). Reports the allocations per frame and the bytes of one actor.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "platform/gfx/Direct3D.h"
#include "support/FakeLocalTime.h"
#include "support/files/SceneFiles.h"
#include "support/render/TestRenderSystem.h"
#include "support/files/WalkMapFixtures.h"
#include "system/InstanceMgr.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace {
// Counts calls to the replaced operator new below from program start on, so a single reading means
// nothing; the benchmark uses the difference between two.
std::atomic<size_t> g_allocations{0};
}

// The replacements pair malloc with free; GCC cannot see through the replacement when it
// inlines a registration's new and delete, and would warn of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through the
    // counter.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a usable pointer even for size zero; hence the one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Both the plain and the sized delete must go to free, since their memory came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Builds eight bones in one chain, each the child of the one before, and passes them through the
// hierarchy's own loader as file bytes. The caller gets a reference and must release it.
CHierarchy* Skeleton() {
    const char* names[] = {"Bip01", "Bip01_Pelvis", "Bip01_Spine", "Bip01_Spine1", "Bip01_Neck",
                           "Bip01_Head", "Bip01_R_Hand", "Bip01_R_Finger0"};
    std::vector<fixture::HrcFrame> f(8);
    for (size_t i = 0; i < f.size(); ++i) {
        f[i].name = names[i];
        // The x offsets run 0, 1, 2, 0, 1, 2, 0, 1, so the chain is not a straight line.
        f[i].local = fixture::Translation(float(i % 3), 5.0f, 0.0f);
        if (i + 1 < f.size())
            f[i].child = uint32_t(i + 1);
    }
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(f);
    h->Load(bytes.data(), bytes.size());
    return h;
}

void BM_ThirtyRoomActorsFrame(benchmark::State& state) {
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        // The block ends before the render system is stopped, so the resources, scene and actors
        // are destroyed while it still runs.
        CResourceMgr resources;
        RegisterSceneResources(resources);
        CSceneMgr scene;
        scene.Initialize();
        auto* clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        clock->frameTime = 16;
        CInstanceMgr inst(nullptr, clock, nullptr);
        // A fixed seed makes whatever draws from rand() repeat from run to run.
        std::srand(3);
        auto map = testsupport::WalkMapWithWall(testsupport::kScene38Map, 700, 724);
        fixture::MotTrack track;
        track.matrixKeys.push_back({fixture::Translation(0, 0, 0), 0.0f});
        const std::vector<uint8_t> clipBytes = fixture::WriteMot({track}, 1.0e6f);
        CMotion clip;
        clip.Load(clipBytes.data(), clipBytes.size());
        std::vector<std::unique_ptr<CPlayerInfo>> records;
        std::vector<std::unique_ptr<CRoomAvatar>> actors;
        for (int i = 0; i < 30; ++i) {
            auto record = std::make_unique<CPlayerInfo>();
            record->m_gender = uint8_t(i & 1);
            record->m_itemFlags[9] = 1;
            CHierarchy* h = Skeleton();
            CAvatarModel* model = CAvatarModel::Create(h);
            // Drops the reference from Skeleton(); from here on the hierarchy lives only by what
            // the model holds.
            h->Release();
            scene.GetRoot()->AddChild(model);
            auto a = std::make_unique<CRoomAvatar>(record.get(), model, map.get(), 38);
            // Spreads the actors over x from -120 to 112 in steps of 8 and over five rows, z 0 to
            // 40; actor 7 stands at -64, 20.
            a->SetPosition(plat::math::Vector3(float(i * 8 - 120), 0, float(i % 5) * 10));
            a->StartWalk(i & 3);
            model->PlayMotion(&clip, 1, false, 0.0f, 0.0f, -1, -1);
            a->StartTrailEffects();
            a->StartTrailEffects2();
            a->ShowActionEffect(i % 33, i & 1);
            // Auras 1 to 15, each worn by two of the thirty actors.
            a->ShowAura(1 + i % 15);
            records.push_back(std::move(record));
            actors.push_back(std::move(a));
        }
        // Warm up: every ring instance used once.
        for (int f = 0; f < 400; ++f) {
            // 400 frames of 16 ms take the clock from 1000 to 7400 before anything is counted, so
            // first-use allocations of the trails and sparkles stay out of the result.
            clock->now += 16;
            for (auto& a : actors) {
                a->UpdateTrailEffects();
                a->UpdateTrailEffects2();
                a->UpdatePelvisEffects(20);
            }
        }
        size_t frames = 0;
        // Read after setup and warm-up, so the difference covers the measured loop alone.
        const size_t before = g_allocations.load();
        for (auto _ : state) {
            clock->now += 16;
            for (auto& a : actors) {
                a->UpdateWalk();
                a->UpdatePetMotion();
                a->Update();
                a->UpdateEffects();
                a->UpdateActionEffects();
                a->UpdateTrailEffects();
                a->UpdateTrailEffects2();
                a->UpdatePelvisEffects(20);
                a->GetModel()->Update();
            }
            ++frames;
        }
        // The average over all measured frames: 30 allocations in 60 frames give 0.5. The test
        // guards the division when no frame ran.
        state.counters["allocs_per_frame"] =
            frames ? double(g_allocations.load() - before) / double(frames) : 0.0;
        // The size of the object itself, without the heap memory it points to.
        state.counters["bytes_per_actor"] = double(sizeof(CRoomAvatar));
        state.SetLabel("30 actors walking with two trails, sparkles, action effect and aura; target <= 1 ms");
        // The actors go first, while their models, records, map and clip still exist; clearing the
        // scene before them could leave them with dead models.
        actors.clear();
        scene.ClearScene();
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}
BENCHMARK(BM_ThirtyRoomActorsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
