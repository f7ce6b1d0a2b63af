// Frame cost of the dancers on a stage: six skinned dancers of 3,000 vertices each, animated by
// a motion with rotation, scale and translation keys on every bone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <optional>

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "platform/math/Math.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/scene/CameraMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"
#include "system/scene/ModelNode.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/MeshFile.h"
#include "system/motion/Motion.h"

namespace bench_scene {

namespace {

// The animation benchmark and the two drawing benchmarks build their dancers from the same
// skeleton, motion and skinned mesh, sized by these constants. A change here moves all three
// timings.
constexpr uint32_t kBones = 24;
constexpr uint32_t kDancers = 6;
constexpr uint32_t kVertices = 3000;

// One unbranched chain, so the world matrix of the last bone depends on every bone above it.
std::vector<fixture::HrcFrame> ChainSkeleton()
{
    std::vector<fixture::HrcFrame> frames(kBones);
    for (uint32_t i = 0; i < kBones; ++i) {
        frames[i].name = "Bone" + std::to_string(i);
        frames[i].local = fixture::Translation(0, i ? 10.0f : 0.0f, 0);
        // 0 ends the chain, as the root can be nobody's child: bone 22 points to 23, and bone 23
        // gets 0.
        frames[i].child = i + 1 < kBones ? i + 1 : 0;
    }
    return frames;
}

// Gives each bone 31 rotation and 31 translation keys, at times 0 to 30. The bone number shifts
// the phase, so the sway runs along the chain like a wave of at most 0.2 radians.
std::vector<fixture::MotTrack> SwayMotion()
{
    std::vector<fixture::MotTrack> tracks(kBones);
    for (uint32_t b = 0; b < kBones; ++b) {
        tracks[b].frame = b;
        for (int k = 0; k <= 30; ++k) {
            const float a = 0.2f * std::sin(float(k + b) * 0.4f);
            // A turn about the y axis as a quaternion built from the half angle. At a = 0 it is 0,
            // 0, 0, -1, which is still no rotation, since a quaternion and its negative mean the
            // same turn.
            tracks[b].rotationKeys.push_back({{0, std::sin(a / 2), 0, -std::cos(a / 2)}, float(k)});
            // Repeats the bone offsets of ChainSkeleton in every key; change both together, or the
            // motion pulls the bones away from their rest lengths.
            tracks[b].translationKeys.push_back({{0, b ? 10.0f : 0.0f, 0}, float(k)});
        }
        tracks[b].scaleKeys.push_back({{1, 1, 1}, 0.0f});
    }
    return tracks;
}

struct SDancers {
    // Declared before the skeletons so that it is destroyed after them: their controllers are
    // handed its address.
    CMotion motion;
    std::vector<std::unique_ptr<CHierarchy>> skeletons;
    CMeshFile mesh;

    SDancers()
    {
        std::vector<uint8_t> mot = fixture::WriteMot(SwayMotion(), 30.0f);
        motion.Load(mot.data(), mot.size());
        std::vector<uint8_t> hrc = fixture::WriteHrc(ChainSkeleton());
        std::vector<uint8_t> msh = fixture::WriteMsh({fixture::SkinnedStripPart(kVertices, kBones)});
        mesh.Parse(msh.data(), msh.size());
        for (uint32_t d = 0; d < kDancers; ++d) {
            auto h = std::make_unique<CHierarchy>();
            h->Load(hrc.data(), hrc.size());
            CAnimController* c = h->GetAnimController();
            c->Play(&motion, false, 0, 0, nullptr);
            skeletons.push_back(std::move(h));
        }
    }
};

void BM_AnimateSixDancers(benchmark::State& state)
{
    SDancers dancers;
    plat::math::Matrix root = plat::math::Matrix::Identity();
    for (auto _ : state) {
        for (auto& h : dancers.skeletons) {
            // The controller moves on first, so that the matrices are worked out for the new time
            // and not for the previous pass.
            h->GetAnimController()->Advance(16.0f);
            h->UpdateFrameMatrices(root);
        }
        benchmark::DoNotOptimize(dancers.skeletons[0]->GetWorldMatrix(kBones - 1));
    }
    // Only reported for scale: the loop works on bones and never touches the mesh.
    state.counters["vertices"] = double(kDancers * dancers.mesh.parts[0].VertexCount());
}
BENCHMARK(BM_AnimateSixDancers)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The same six dancers as model nodes of the scene, updated and drawn through the render
// system. On the null back end this is the engine's own cost per frame, without a graphics
// driver (target: at most 1 ms); on OpenGL (Mesa's software renderer under `./dev.sh bench`)
// the frame is presented as well, and timed by the clock (target: 60 frames a
// second).
void DrawSixDancers(benchmark::State& state, plat::gfx::BackendKind kind)
{
    // The choice of back end is global, so it is made before the render system exists and undone
    // on both ways out, or the next benchmark would inherit it.
    plat::gfx::Direct3D::OverrideBackend(kind);
    auto rs = std::make_unique<CRenderSysD3D>();
    if (!rs->Initialize() || !rs->GetDevice()) {
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        state.SkipWithError("no device for this back end");
        return;
    }
    // The cast is valid only for the null back end, hence the test. Recording is off so that it
    // does not add to the frame cost.
    if (kind == plat::gfx::BackendKind::Null)
        static_cast<plat::gfx::NullBackend*>(rs->GetDevice()->GetBackend())->SetRecording(false);
    const bool present = kind != plat::gfx::BackendKind::Null;
    {
        // The inner scope destroys the scene, cameras and motion before the render system shuts
        // down below.
        CCameraMgr cameras;
        CSceneMgr scene;
        scene.Initialize();
        CMotion motion;
        std::vector<uint8_t> mot = fixture::WriteMot(SwayMotion(), 30.0f);
        motion.Load(mot.data(), mot.size());
        std::vector<uint8_t> hrc = fixture::WriteHrc(ChainSkeleton());
        std::vector<uint8_t> msh = fixture::WriteMsh({fixture::SkinnedStripPart(kVertices, kBones)});
        auto* mesh = new CMesh;
        mesh->Load(msh.data(), msh.size(), 0, 0);
        mesh->OnLoaded();
        for (uint32_t d = 0; d < kDancers; ++d) {
            auto* skeleton = new CHierarchy;
            skeleton->Load(hrc.data(), hrc.size());
            CModelNode* node = CModelNode::Create(mesh, skeleton);
            // The node keeps its own reference, so the local one is dropped here. The mesh is
            // shared by all six nodes and is let go only after the loop.
            skeleton->Release();
            // Centres the row on the origin: x runs from -75 to 75 in steps of 30.
            node->SetPosition(float(d) * 30.0f - 75.0f, 0, 0);
            node->PlayMotion(&motion, true, false, 0, 0);
            scene.GetRoot()->AddChild(node);
        }
        mesh->Release();
        auto frame = [&]() {
            cameras.Update();
            scene.Update();
            rs->BeginScene();
            scene.Render();
            rs->EndScene();
            if (present) rs->SwapBuffers();
        };
        // The first frame makes the driver build its programs: not part of the frame cost.
        frame();
        for (auto _ : state) frame();
        state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        // The nodes play a motion that is a local declared after the scene, and so is destroyed
        // before it. Clearing the scene here removes them while the motion still exists.
        scene.ClearScene();
    }
    rs->Shutdown();
    rs.reset();
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
}

void BM_AnimateAndDrawSixDancers(benchmark::State& state) { DrawSixDancers(state, plat::gfx::BackendKind::Null); }
void BM_AnimateAndDrawSixDancersOpenGL(benchmark::State& state)
{
    DrawSixDancers(state, plat::gfx::BackendKind::OpenGL);
}
BENCHMARK(BM_AnimateAndDrawSixDancers)->Unit(benchmark::kMicrosecond);
// Software rendering also runs on the driver's worker threads, which the CPU time of the main
// thread would miss, so wall time is used, for the frame rate counter too.
BENCHMARK(BM_AnimateAndDrawSixDancersOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

} // namespace bench_scene
