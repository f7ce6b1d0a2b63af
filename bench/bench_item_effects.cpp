// Re-dressing a model with a worn item that carries an effect in each of the 16 item-effect
// slots: the part put on, the item registered, its instances stopped and its effect started
// (every effect id a one-quad effect, so stopping gives the nodes and slots back). And the
// per-frame placement pass of 30 models wearing ten effect items each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "platform/gfx/Direct3D.h"
#include "support/TempFolder.h"
#include "support/files/EftElements.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/render/TestRenderSystem.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/Mesh.h"
#include "system/scene/SceneResources.h"

namespace bench_item_effects {

namespace {
// One item with an effect per slot that has a list (slots 1-5, 8, 9, 11-19).
constexpr struct {
    int slot;
    int32_t item;
} kEffectItems[] = {{1, 20251}, {2, 18231}, {3, 20249},  {4, 23215},  {5, 20768},  {8, 15100},
                    {9, 20750}, {11, 7002}, {12, 7067},  {13, 7113},  {14, 7089},  {15, 7083},
                    {16, 1424}, {17, 7238}, {18, 7302},  {19, 102005}};

// `withEffects` false puts plain items (no effect) on the same slots: the cost of the parts alone.
void Redress(benchmark::State& state, bool withEffects)
{
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        TempFolder folder("bench_item_effects");
        std::filesystem::create_directories(folder.Path() / "Avatar");
        SetCurrentPackage((folder.String() + "/Avatar.bin").c_str());
        SetResourceFolder("");
        testsupport::WriteBytes((folder.Path() / "Avatar" / "part.dds").string(), testsupport::DdsArgb(2, 2, {1, 2, 3, 4}));
        CResourceMgr resources;
        RegisterSceneResources(resources);

        CEffectMgr effects;
        effects.BuildFreeList();
        effects.ResetAll();
        const CEftEmitter quad = testsupport::QuadElement(-1);
        for (int id = 0; id < CEffectMgr::kEffectCount; ++id) {
            EftTemplate* effect = effects.GetTemplate(id);
            effect->elements[0] = quad;
            effect->header.rootCount = 1;
            effect->header.rootElement[0] = 0;
        }

        auto* skeleton = new CHierarchy;
        const std::vector<uint8_t> hrc = fixture::WriteHrc(fixture::ThreeBoneFrames());
        skeleton->Load(hrc.data(), hrc.size());
        std::unique_ptr<CAvatarModel> model(CAvatarModel::Create(skeleton));
        skeleton->Release();
        auto* mesh = new CMesh;
        const std::vector<uint8_t> msh = fixture::WriteMsh({fixture::RigidQuadPart(0x00, "part.dds")});
        mesh->Load(msh.data(), msh.size(), 0, 0);
        mesh->OnLoaded();

        for (auto _ : state)
            for (const auto& e : kEffectItems)
                model->SetPart(e.slot, mesh, false, withEffects ? e.item : 900001);
        benchmark::DoNotOptimize(effects.GetLiveCount());
        state.SetLabel(withEffects ? "16 parts and effects, target <= 50 us" : "16 plain parts, for comparison");
        model.reset();
        mesh->Release();
        ResetCurrentPackage();
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}

// Ten worn effect items on ten slots, three of them with a second placement.
constexpr struct {
    int slot;
    int32_t item;
} kPlacedItems[] = {{1, 20251}, {2, 21053}, {3, 20249}, {4, 17375},  {5, 25868},
                    {8, 15100}, {9, 20254}, {12, 7067}, {13, 7122}, {15, 7081}};

// Every bone the ten items name, each a child of the root.
std::vector<fixture::HrcFrame> PlacementBones()
{
    std::vector<fixture::HrcFrame> frames;
    for (const char* name : {"Bip01", "Bip01_Pelvis", "Bip01_Spine", "Bip01_Spine1", "Bip01_Neck", "Bip01_Head",
                             "Bip01_R_Hand", "Bip01_L_Hand", "Bip01_R_Foot", "Bip01_L_Foot", "Bip01_R_Thigh"}) {
        fixture::HrcFrame f;
        f.name = name;
        f.local = fixture::Translation(1, float(frames.size()), 2);
        frames.push_back(f);
    }
    frames[0].child = 1;
    for (size_t i = 1; i + 1 < frames.size(); ++i)
        frames[i].sibling = uint32_t(i + 1);
    return frames;
}

void BM_PlaceEffectsOfThirtyModels(benchmark::State& state)
{
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::Null, driver);
    if (!rs) {
        state.SkipWithError("no render system");
        return;
    }
    {
        CEffectMgr effects;
        effects.BuildFreeList();
        effects.ResetAll();
        auto* skeleton = new CHierarchy;
        const std::vector<uint8_t> hrc = fixture::WriteHrc(PlacementBones());
        skeleton->Load(hrc.data(), hrc.size());
        std::vector<std::unique_ptr<CAvatarModel>> models;
        for (int m = 0; m < 30; ++m) {
            models.emplace_back(CAvatarModel::Create(skeleton));
            for (const auto& e : kPlacedItems)
                models.back()->m_nItemEffectIds[e.slot] = e.item;
        }
        skeleton->Release();
        for (auto _ : state)
            for (auto& model : models)
                model->UpdateItemEffects(model->ItemEffectViewFlag);
        benchmark::DoNotOptimize(models.front()->GetItemEffect(2).GetPosition());
        state.SetLabel("30 models x 10 items, target <= 250 us");
    }
    testsupport::StopTestRenderSystem(rs);
    driver.Restore();
}
BENCHMARK(BM_PlaceEffectsOfThirtyModels)->Unit(benchmark::kMicrosecond);

void BM_RedressEffectItemsInSixteenSlots(benchmark::State& state) { Redress(state, true); }
BENCHMARK(BM_RedressEffectItemsInSixteenSlots)->Unit(benchmark::kMicrosecond);
void BM_RedressPlainItemsInSixteenSlots(benchmark::State& state) { Redress(state, false); }
BENCHMARK(BM_RedressPlainItemsInSixteenSlots)->Unit(benchmark::kMicrosecond);
} // namespace

} // namespace bench_item_effects
