// Six gameplay dancers with companions, hand trails and four effect slots each, placed and
// animated per frame on the null back end (target <= 0.3 ms a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "avatar/DancerRoom.h"
#include "platform/gfx/Direct3D.h"
#include "support/FakeLocalTime.h"
#include "support/files/SceneFiles.h"
#include "support/render/TestRenderSystem.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace bench_dancer {

namespace {
// A biped of 14 bones with both hands and their fingers.
CHierarchy* Skeleton()
{
    // Must hold as many names as there are frames below (14), since the loop indexes it without a
    // check.
    const char* names[] = {"Bip01",          "Bip01_Pelvis",    "Bip01_Spine",      "Bip01_Spine1",
                           "Bip01_Neck",     "Bip01_Head",      "Bip01_L_Hand",     "Bip01_L_Finger2",
                           "Bip01_L_Finger21", "Bip01_R_Hand",  "Bip01_R_Finger2",  "Bip01_R_Finger21",
                           "Bip01_L_Thigh",  "Bip01_R_Thigh"};
    std::vector<fixture::HrcFrame> f(14);
    for (size_t i = 0; i < f.size(); ++i) {
        f[i].name = names[i];
        // The x offset cycles through 0, 1, 2, so bone 4 is moved by (1, 5, 0) from its parent,
        // bone 3.
        f[i].local = fixture::Translation(float(i % 3), 5.0f, 0.0f);
        if (i + 1 < f.size())
            f[i].child = uint32_t(i + 1); // a chain: every bone has a world matrix to compute
    }
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(f);
    h->Load(bytes.data(), bytes.size());
    // The caller owns the returned reference and has to release it.
    return h;
}

// Answers the dancers' questions about their room with constants, so the room's replies are the
// same in each frame and add almost no cost.
class CQuietRoom : public IDancerRoom {
public:
    int32_t GetGameMode() const override { return 3; }
    uint8_t GetKeyStyle() const override { return 0; }
    bool HasPlimo() const override { return false; }
    int32_t GetSceneId() const override { return 4; }
};

// Sets up the scene and six dancers once, then times only their updates and one judge effect per
// frame. Nothing is drawn in the loop.
void BM_SixDancersFrame(benchmark::State& state)
{
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        // The inner block makes the scene, resources and dancers go away before the render system
        // is stopped below it.
        CResourceMgr resources;
        RegisterSceneResources(resources);
        CSceneMgr scene;
        scene.Initialize();
        CQuietRoom room;
        // Only the address is handed over, so the room has to stay alive until the pointer is
        // cleared after the loop.
        SetDancerRoom(&room);
        testsupport::CFakeLocalTime clock;
        clock.now = 1000;
        clock.frameTime = 16;
        std::vector<std::unique_ptr<CDancer>> dancers;
        for (int i = 0; i < 6; ++i) {
            CHierarchy* a = Skeleton();
            CHierarchy* c = Skeleton();
            // Body and companion get a skeleton each, so their poses are computed separately. The
            // first argument alternates 0 and 1, three dancers of each.
            auto d = std::make_unique<CDancer>(uint8_t(i & 1), CAvatarModel::Create(a), CAvatarModel::Create(c));
            // Drops the references from Skeleton; the models keep their own, as the skeleton is
            // still used through the avatar below.
            a->Release();
            c->Release();
            scene.GetRoot()->AddChild(d->GetAvatar());
            scene.GetRoot()->AddChild(d->GetCompanion());
            d->SetClock(&clock);
            d->BindBodyBones();
            // Teams run 0, 1, 2, 3, 0, 1 over the six dancers, and the trail's second argument is
            // one higher: 1, 2, 3, 4, 1, 2.
            d->m_nTeam = uint8_t(i % 4);
            d->SetHandTrail("trail.dds", uint8_t(1 + i % 4));
            d->GetAvatar()->GetSkeleton()->GetAnimController()->speed = 0.03f;
            // The four effects are started once, before the timing; the loop only updates them.
            d->StartStageEffect();
            d->StartBreakEffect();
            d->StartEffect55();
            d->StartEffect153();
            d->m_bWalking = 1;
            d->m_nWalkDir = i & 3;
            dancers.push_back(std::move(d));
        }
        int grade = 0;
        for (auto _ : state) {
            // Advances by the same 16 as frameTime, so the absolute clock and the frame step
            // agree.
            clock.now += 16;
            for (auto& d : dancers) {
                d->Update();
                d->GetAvatar()->Update();
                d->GetCompanion()->Update();
                d->UpdateEffects();
                d->UpdateHandTrails();
            }
            // One dancer per frame gets a judge effect. Frame 5 gives dancer 5 grade 0 and frame 6
            // gives dancer 0 grade 1; as 6 and 5 share no factor, 30 frames cover the 30 pairs.
            dancers[size_t(grade) % 6]->ShowJudgeEffect(grade % 5);
            ++grade;
        }
        state.SetLabel("six dancers with companions, trails and four slots; target <= 0.3 ms");
        // The dancers go first, while the room and the scene they were attached to still exist.
        dancers.clear();
        SetDancerRoom(nullptr);
        scene.ClearScene();
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}
BENCHMARK(BM_SixDancersFrame)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_dancer
