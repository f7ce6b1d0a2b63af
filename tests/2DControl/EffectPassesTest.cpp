// A 3D object of the interface draws the effects keyed to it (pass 3) and every keyed interface
// effect (pass 5) after itself; the avatar show's model draws the effects keyed to its model.
#include <gtest/gtest.h>

#include <memory>

#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/AvatarModel.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/Ui2DHarness.h"
#include "system/effect/EffectMgr.h"
#include "system/render/RenderSysD3D.h"

namespace effect_passes_test {

namespace gfx = plat::gfx;
using plat::math::Vector3;

namespace {
constexpr uint32_t kMarkerFvf = gfx::FVF_XYZ;

class CMarker : public Ctl2D::I2DObject3D {
public:
    void Render() override
    {
        gfx::Device* device = CRenderSysD3D::Get()->GetDevice();
        const float v[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        device->SetFVF(kMarkerFvf);
        device->DrawPrimitiveUP(gfx::PT_TRIANGLELIST, 1, v, 12);
    }
};

// No package: slots and clock only, and effect 20 one quad of 100 ticks.
void PrepareQuadEffect(CEffectMgr& effects)
{
    effects.SetClock([] { return 0u; });
    effects.Initialize();
    effects.BuildFreeList();
    EftTemplate* t = effects.GetTemplate(20);
    t->elements[0].flags = EFT_LINEAR_CURVES;
    t->elements[0].spawnCount = 1;
    t->elements[0].life = 100;
    t->elements[0].size = {1, 1, 1};
    t->header.rootCount = 1;
}

TEST(EffectPasses, ObjectDrawsItsKeyedEffectsThenEveryKeyedInterfaceEffect)
{
    testsupport::CUi2DHarness h;
    ASSERT_TRUE(h.Start(gfx::BackendKind::Null));
    h.rs->BeginScene();
    CEffectMgr effects;
    PrepareQuadEffect(effects);

    CMarker a, b;
    const Vector3 zero, one(1, 1, 1);
    const struct {
        uint8_t pass;
        int key;
    } plays[] = {{3, CEffectMgr::KeyOf(&a)}, {3, CEffectMgr::KeyOf(&a)}, {3, CEffectMgr::KeyOf(&b)},
                 {5, 9},  {5, 0}, {0, 0}};
    for (const auto& p : plays)
        effects.CreateInstance(20, zero, zero, one, 1, nullptr, p.pass, false, nullptr, nullptr, p.key);
    effects.TickAll(h.device);

    const struct {
        CMarker* object;
        size_t effectDraws;
    } cases[] = {{&a, 2 + 1}, {&b, 1 + 1}};
    for (const auto& c : cases) {
        h.Begin2D();
        h.ClearCalls();
        h.batch->Draw3D({100, 50, 300, 250}, 7, c.object, 1);
        h.batch->Flush();
        size_t markers = 0, others = 0;
        for (uint32_t fvf : h.DrawFvfs())
            (fvf == kMarkerFvf ? markers : others) += 1;
        EXPECT_EQ(markers, 1u);
        EXPECT_EQ(others, c.effectDraws);
    }
    h.rs->EndScene();
}

// The show control hands each model to the batch in an item of its own; the item effects that
// were started for the view are keyed by the model (its renderable interface), and those are the
// ones drawn with it.
TEST(EffectPasses, AShownAvatarDrawsTheEffectsKeyedByItsModel)
{
    testsupport::CUi2DHarness h;
    ASSERT_TRUE(h.Start(gfx::BackendKind::Null));
    h.rs->BeginScene();
    CEffectMgr effects;
    PrepareQuadEffect(effects);

    std::unique_ptr<CAvatarModel> model(CAvatarModel::Create(nullptr));
    Ctl2D::CAvtShowModelItem item;
    item.model = model.get();
    auto draws = [&] {
        h.Begin2D();
        h.ClearCalls();
        h.batch->Draw3D({100, 50, 300, 250}, 7, &item, 1);
        h.batch->Flush();
        return h.DrawFvfs().size();
    };
    const size_t bare = draws();
    const Vector3 zero, one(1, 1, 1);
    // Two effects of the model and one keyed by the item itself.
    const int modelKey = CEffectMgr::KeyOf(static_cast<const IRenderable*>(model.get()));
    for (int key : {modelKey, modelKey, CEffectMgr::KeyOf(&item)})
        effects.CreateInstance(20, zero, zero, one, 1, nullptr, 3, false, nullptr, nullptr, key);
    effects.TickAll(h.device);
    EXPECT_EQ(draws(), bare + 2);
    h.rs->EndScene();
}
} // namespace

} // namespace effect_passes_test
