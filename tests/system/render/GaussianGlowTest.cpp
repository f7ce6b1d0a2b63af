// The glow filter: its targets, taps, state blocks and buffer, and what it gives back.
#include <gtest/gtest.h>

#include "system/RenderSysFixture.h"
#include "platform/gfx/StateBlock.h"
#include "system/render/GaussianGlow.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderStateBatchMgrD3D.h"
#include "system/render/TextureMgr.h"

using namespace plat::gfx;

namespace {
struct GlowTest : RenderSysFixture {
    uint32_t Sampler(uint32_t stage, SamplerState s)
    {
        uint32_t v = 0;
        device->GetSamplerState(stage, s, &v);
        return v;
    }
};
} // namespace

TEST_F(GlowTest, BuildsTargetsTapsBlocksAndBuffer)
{
    CTextureMgr* textures = CTextureMgr::Get();
    const size_t blocks = rs->GetBatchMgr()->GetBlockCount();
    const size_t buffers = rs->GetHwBufferMgr()->GetVertexBufferCount();
    const int32_t texturesBefore = textures->GetTextureCount();
    {
        CGaussianGlow glow(128, 3, nullptr);
        EXPECT_EQ(CGaussianGlow::Get(), &glow);
        ASSERT_TRUE(glow.IsReady());
        EXPECT_FALSE(glow.IsEnabled());
        EXPECT_EQ(glow.GetTargetSize(), 128u);
        EXPECT_EQ(glow.GetTapCount(), 3u);
        EXPECT_EQ(glow.GetTint(), 0x60808080u);
        EXPECT_EQ(glow.GetBackBufferWidth(), 800u);
        EXPECT_EQ(glow.GetBackBufferHeight(), 600u);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(textures->IsValid(glow.GetTarget(i)));
            EXPECT_EQ(textures->GetWidth(glow.GetTarget(i)), 128u);
            EXPECT_EQ(textures->GetHeight(glow.GetTarget(i)), 128u);
        }
        EXPECT_NE(glow.GetTarget(0), glow.GetTarget(1));
        // The named targets are shared by name: asking again gives the same texture.
        const uint32_t again = textures->CreateNamedTexture("GuassianA", 128, 128, 1, FMT_A8R8G8B8);
        EXPECT_EQ(again, glow.GetTarget(0));
        textures->ReleaseTexture(again);

        const float t = 1.0f / 128.0f;
        using Taps = std::vector<std::pair<float, float>>;
        EXPECT_EQ(glow.GetHorizontalTaps(), (Taps{{-t, 0.0f}, {0.0f, 0.0f}, {t, 0.0f}}));
        EXPECT_EQ(glow.GetVerticalTaps(), (Taps{{0.0f, -t}, {0.0f, 0.0f}, {0.0f, t}}));

        EXPECT_EQ(rs->GetBatchMgr()->GetBlockCount(), blocks + 2);
        ASSERT_NE(glow.GetVertexBuffer(), nullptr);
        EXPECT_EQ(rs->GetHwBufferMgr()->GetVertexBufferCount(), buffers + 1);

        // Pass: additive blending, clamped addressing on stages 0 and 1; restore undoes both.
        glow.GetPassBlock()->Apply();
        EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 1u);
        EXPECT_EQ(RS(RS_SRCBLEND), uint32_t(BLEND_ONE));
        EXPECT_EQ(RS(RS_DESTBLEND), uint32_t(BLEND_ONE));
        for (uint32_t stage : {0u, 1u}) {
            EXPECT_EQ(Sampler(stage, SAMP_ADDRESSU), uint32_t(TADDRESS_CLAMP));
            EXPECT_EQ(Sampler(stage, SAMP_ADDRESSV), uint32_t(TADDRESS_CLAMP));
        }
        glow.GetRestoreBlock()->Apply();
        EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 0u);
        for (uint32_t stage : {0u, 1u}) {
            EXPECT_EQ(Sampler(stage, SAMP_ADDRESSU), uint32_t(TADDRESS_WRAP));
            EXPECT_EQ(Sampler(stage, SAMP_ADDRESSV), uint32_t(TADDRESS_WRAP));
        }

        // The per-frame step draws nothing.
        const size_t draws = recorder->Calls().size();
        glow.Apply();
        EXPECT_EQ(recorder->Calls().size(), draws);

        glow.SetEnabled(true);
        EXPECT_TRUE(glow.IsEnabled());
    }
    EXPECT_EQ(CGaussianGlow::Get(), nullptr);
    EXPECT_EQ(rs->GetBatchMgr()->GetBlockCount(), blocks);
    EXPECT_EQ(rs->GetHwBufferMgr()->GetVertexBufferCount(), buffers);
    EXPECT_EQ(textures->GetTextureCount(), texturesBefore);
}

TEST_F(GlowTest, TapCountIsOddAndAtMostSeven)
{
    const uint32_t cases[][2] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {5, 5}, {6, 7}, {7, 7}, {8, 7}, {100, 7}};
    for (const auto& c : cases) {
        CGaussianGlow glow(64, c[0], nullptr);
        EXPECT_EQ(glow.GetTapCount(), c[1]) << c[0];
        EXPECT_EQ(glow.GetHorizontalTaps().size(), c[1]) << c[0];
    }
}

TEST_F(GlowTest, BlocksAreRecordedAgainAfterADeviceReset)
{
    CGaussianGlow glow(128, 3, nullptr);
    ASSERT_NE(glow.GetPassBlock()->GetD3DBlock(), nullptr);
    rs->GetBatchMgr()->OnLostDevice();
    EXPECT_EQ(glow.GetPassBlock()->GetD3DBlock(), nullptr);
    EXPECT_EQ(glow.GetRestoreBlock()->GetD3DBlock(), nullptr);
    rs->GetBatchMgr()->OnResetDevice();
    ASSERT_NE(glow.GetPassBlock()->GetD3DBlock(), nullptr);
    ASSERT_NE(glow.GetRestoreBlock()->GetD3DBlock(), nullptr);
    glow.GetPassBlock()->Apply();
    EXPECT_EQ(RS(RS_ALPHABLENDENABLE), 1u);
    // A block of someone else is not recorded by the filter.
    CRenderStateBlockD3D* foreign = rs->GetBatchMgr()->CreateBlock(nullptr);
    glow.RecordStateBlock(foreign);
    EXPECT_EQ(foreign->GetD3DBlock(), nullptr);
    delete foreign;
}

TEST_F(GlowTest, OutlivingTheRenderSystemOrBuiltWithoutOne)
{
    // The render system goes first: its managers took the blocks, buffer and targets with them.
    auto* glow = new CGaussianGlow(128, 3, nullptr);
    EXPECT_TRUE(glow->IsReady());
    rs->Shutdown();
    delete glow;
    delete rs;
    rs = nullptr;
    CGaussianGlow alone(128, 3, nullptr);
    EXPECT_FALSE(alone.IsReady());
    EXPECT_EQ(alone.GetTarget(0), 0u);
    EXPECT_EQ(alone.GetPassBlock(), nullptr);
    alone.Apply();
    rs = new CRenderSysD3D();
    rs->Initialize();
    device = rs->GetDevice();
}
