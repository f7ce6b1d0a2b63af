// Frame cost of the dancers on a stage: six skinned dancers of 3,000 vertices each, animated by
// a motion with rotation, scale and translation keys on every bone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "support/SceneFiles.h"
#include "system/AnimController.h"
#include "system/Hierarchy.h"
#include "system/MeshFile.h"
#include "system/Motion.h"

namespace {

constexpr uint32_t kBones = 24;
constexpr uint32_t kDancers = 6;
constexpr uint32_t kVertices = 3000;

std::vector<fixture::HrcFrame> ChainSkeleton()
{
    std::vector<fixture::HrcFrame> frames(kBones);
    for (uint32_t i = 0; i < kBones; ++i) {
        frames[i].name = "Bone" + std::to_string(i);
        frames[i].local = fixture::Translation(0, i ? 10.0f : 0.0f, 0);
        frames[i].child = i + 1 < kBones ? i + 1 : 0;
    }
    return frames;
}

std::vector<fixture::MotTrack> SwayMotion()
{
    std::vector<fixture::MotTrack> tracks(kBones);
    for (uint32_t b = 0; b < kBones; ++b) {
        tracks[b].frame = b;
        for (int k = 0; k <= 30; ++k) {
            const float a = 0.2f * std::sin(float(k + b) * 0.4f);
            tracks[b].rotationKeys.push_back({{0, std::sin(a / 2), 0, -std::cos(a / 2)}, float(k)});
            tracks[b].translationKeys.push_back({{0, b ? 10.0f : 0.0f, 0}, float(k)});
        }
        tracks[b].scaleKeys.push_back({{1, 1, 1}, 0.0f});
    }
    return tracks;
}

struct SDancers {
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
            h->GetAnimController()->Advance(16.0f);
            h->UpdateFrameMatrices(root);
        }
        benchmark::DoNotOptimize(dancers.skeletons[0]->GetWorldMatrix(kBones - 1));
    }
    state.counters["vertices"] = double(kDancers * dancers.mesh.parts[0].VertexCount());
}
BENCHMARK(BM_AnimateSixDancers)->Unit(benchmark::kMicrosecond);

} // namespace
