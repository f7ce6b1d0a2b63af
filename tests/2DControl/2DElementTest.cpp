/*
 * Checks sprites, their effects, the strip helpers and the matrix pool without a graphics device.
 * A recording batch declared in a test receives the sprites' draw calls although it is never
 * passed to them, and the tests then compare the depth, colours, rectangles and objects it noted.
 * The packed colour and the world matrix are derived from the sprite's public fields by
 * UpdateTransform, so tests that check them call it after setting the fields.
 */
#include <gtest/gtest.h>

#include "2DControl/batch/2DElement.h"
#include "2DControl/effects/EftBase.h"
#include "platform/math/Matrix.h"
#include "support/render/Recording2DBatch.h"

using Ctl2D::C2DSprite;
using testsupport::CRecording2DBatch;
using testsupport::SBatchCall;

namespace {

// Each channel is multiplied by 255 and cut off: 0.5 gives 127.5 and so 0x7F, 0.25 gives 63.75 and
// so 0x3F. Rounding would give 0x80 and 0x40.
TEST(C2DElement, ColourPacksByTruncation) {
    C2DSprite s;
    s.m_red = 1.0f;
    s.m_green = 0.5f;
    s.m_blue = 0.25f;
    s.m_alpha = 1.0f;
    s.UpdateTransform();
    EXPECT_EQ(s.m_colour, 0xFFFF7F3Fu);
}

TEST(C2DElement, ScaleAboutCentreKeepsTheCentre) {
    C2DSprite s;
    s.m_scaleX = s.m_scaleY = 2.0f;
    s.m_scaleCentreX = s.m_scaleCentreY = 10.0f;
    s.m_x = 100;
    s.UpdateTransform();
    const plat::math::Matrix& m = *s.m_world;
    // The centre (10, 10) must land where it would without scaling, at 100 + 10. Scaling by 2
    // alone would put it at 120, so the matrix has to take 10 off again.
    EXPECT_FLOAT_EQ(10 * m._11 + 10 * m._21 + m._41, 110.0f);
    EXPECT_FLOAT_EQ(10 * m._12 + 10 * m._22 + m._42, 10.0f);
}

TEST(C2DElement, CreateFromRectangle) {
    C2DSprite s;
    const Ctl2D::SRectI r{10, 20, 110, 70};
    EXPECT_TRUE(s.Create(&r));
    EXPECT_FLOAT_EQ(s.m_x, 10);
    EXPECT_FLOAT_EQ(s.m_y, 20);
    // Position and size are split: the local rectangle starts at the origin and holds only the
    // size, 110 - 10 by 70 - 20. A rectangle without width, or none at all, is refused.
    EXPECT_EQ(s.m_localRect.right, 100);
    EXPECT_EQ(s.m_fullSrcRect.bottom, 50);
    const Ctl2D::SRectI flat{10, 20, 10, 70};
    EXPECT_FALSE(s.Create(&flat));
    EXPECT_FALSE(s.Create(nullptr));
}

TEST(C2DElement, NothingReachesTheBatchForNoPictureOrNoText) {
    CRecording2DBatch batch;
    C2DSprite s;
    const Ctl2D::SRectI r{0, 0, 10, 10};
    // The third argument is the texture, and 0 means there is no picture to draw.
    s.DrawPic(0, 0, 0, &r, 0xFFFFFFFF);
    s.DrawText(1, "", -1, &r, 0, 0xFFFFFFFF);
    s.DrawText(1, nullptr, -1, &r, 0, 0xFFFFFFFF);
    s.FillRect(nullptr, 0xFF000000);
    EXPECT_TRUE(batch.calls.empty());
}

TEST(C2DElement, StretchCoversLocalRectButDrawPicExKeepsSourceSize) {
    CRecording2DBatch batch;
    C2DSprite s;
    s.m_stretch = 1;
    s.m_localRect = {0, 0, 800, 600};
    const Ctl2D::SRectI src{0, 0, 10, 10};
    const uint32_t colours[4] = {1, 2, 3, 4};
    // With stretch on, DrawPic takes its size from the 800 x 600 local rectangle, less the half
    // pixel. DrawPicEx ignores the flag and stays at the 10 x 10 of the source.
    s.DrawPic(0, 0, 5, &src, 0xFFFFFFFF);
    s.DrawPicEx(0, 0, 5, &src, colours);
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.right, 799.5f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom, 599.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.right, 9.5f);
    EXPECT_EQ(batch.calls[1].colours[3], 4u);
}

TEST(C2DElement, TextAndFillUseDepthMatrixAndAlpha) {
    CRecording2DBatch batch;
    C2DSprite s;
    s.m_depth = 42;
    s.m_alpha = 0.5f;
    s.m_shadowMode = 2;
    s.UpdateTransform(); // packed alpha 127
    const Ctl2D::SRectI r{1, 2, 3, 4};
    // DrawText passes on the sprite's shadow mode, while DrawTextNoShadow sends 0 whatever the
    // sprite says. Both scale the alpha of the colour they are given by the sprite's packed alpha.
    s.DrawText(3, "abc", -1, &r, 0, 0xFF112233);
    s.DrawTextNoShadow(3, "abc", -1, &r, 0, 0x80112233);
    s.FillRect(&r, 0xFF000000);
    ASSERT_EQ(batch.calls.size(), 3u);
    EXPECT_EQ(batch.calls[0].colours[0], 0x7E112233u); // 255 * 127 / 256
    EXPECT_EQ(batch.calls[0].shadowMode, 2);
    EXPECT_EQ(batch.calls[0].depth, 42u);
    // Compares pointers: the batch is handed the sprite's own matrix.
    EXPECT_EQ(batch.calls[0].world, s.m_world);
    EXPECT_EQ(batch.calls[1].colours[0], 0x3F112233u); // 128 * 127 / 256
    EXPECT_EQ(batch.calls[1].shadowMode, 0);
    EXPECT_EQ(batch.calls[2].primKind, Ctl2D::kPrimFilledRect);
    EXPECT_FLOAT_EQ(batch.calls[2].points[0], 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[2].points[3], 3.5f);
}

TEST(C2DElement, EffectsRunUntilRemovedThenAreDeleted) {
    // Moves its target by 1 in each step and removes itself after a set number of them, so the
    // sprite's x shows how many steps really ran.
    struct Eft : Ctl2D::CEftBase {
        int steps = 0, limit;
        int* deleted;
        Eft(C2DSprite* s, int l, int* d) : CEftBase(s, 0, -1), limit(l), deleted(d) {}
        ~Eft() override { ++*deleted; }
        void Update() override {
            ++steps;
            m_target->m_x += 1;
            if (steps >= limit)
                Remove();
        }
        const char* GetKindName() const override { return "Test"; }
    };
    // Declared before the sprite so that it outlives it; an effect deleted together with the
    // sprite still has a counter to write to.
    int deleted = 0;
    C2DSprite s;
    auto* a = new Eft(&s, 2, &deleted);
    auto* b = new Eft(&s, 5, &deleted);
    b->SetPause(true);
    for (int i = 0; i < 3; ++i)
        s.Update();
    // The first effect ran in rounds 1 and 2 and was gone by round 3. The paused one took no step
    // but still counts as attached.
    EXPECT_FLOAT_EQ(s.m_x, 2.0f);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(s.GetEffectCount(), 1u);
    EXPECT_EQ(b->steps, 0);
    (void)a;
}

TEST(C2DElement, StripCountsAndPositions) {
    CRecording2DBatch batch;
    const Ctl2D::SRectI src{0, 0, 16, 20};
    Ctl2D::DrawPicWaveStrips(9, src, 0, 100, 0, 0xFFFFFFFF, 0, 0, 1);
    EXPECT_EQ(batch.calls.size(), 11u);
    batch.calls.clear();
    Ctl2D::DrawPicFadeStrips(9, src, 0, 100, 0, 0xFFFFFFFF, 110, 100);
    ASSERT_EQ(batch.calls.size(), 3u);
    // Strips cover rows 0-6, 6-13, 13-20 and sit at y + their top row.
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 105.5f);
    EXPECT_FLOAT_EQ(batch.calls[2].dest.bottom, 119.5f);
    for (const SBatchCall& c : batch.calls)
        EXPECT_EQ(c.kind, SBatchCall::kPicEx);
}

// Between B and A the share rises from 0 to 255: row 105 gives (105 - 100) * 255 / 10 = 127. That
// share scales the colour's own alpha, so 0x80 becomes 128 * 127 / 255 = 63, or 0x3F. With A below
// B the fade runs the other way.
TEST(C2DElement, FadeRowsScaleTheColourAlpha) {
    struct Case {
        uint32_t colour;
        int row, a, b;
        uint32_t expected;
    } cases[] = {
        {0xFF102030, 120, 110, 100, 0xFF102030}, // beyond A: colour
        {0xFF102030, 90, 110, 100, 0x00102030},  // before B: transparent
        {0xFF102030, 105, 110, 100, 0x7F102030}, // half way, opaque: the share itself
        {0x80102030, 105, 110, 100, 0x3F102030}, // half way, half alpha: scaled, not masked
        {0x80102030, 103, 100, 110, 0x59102030}, // mirrored: (110-103)*255/10 = 178 -> 128*178/255
        {0xFF102030, 115, 100, 110, 0x00102030},
        {0xFF102030, 5, 7, 7, 0xFF102030},       // A = B: colour
        {0xFF102030, 110, 110, 100, 0x12345678}, // on a boundary: previous corner colour
    };
    for (const Case& k : cases)
        EXPECT_EQ(Ctl2D::FadeRowColour(k.colour, k.row, k.a, k.b, 0x12345678), k.expected) << k.row;
    EXPECT_EQ(Ctl2D::BandRowColour(0xFF000000, 5, 0, 10, 1), 0xFF000000u);
    EXPECT_EQ(Ctl2D::BandRowColour(0xFF000000, 11, 0, 10, 1), 0u);
    // A row exactly on the band's edge returns the previous corner's colour, here 1; only rows
    // strictly inside get the band's own.
    EXPECT_EQ(Ctl2D::BandRowColour(0xFF000000, 10, 0, 10, 1), 1u);
}

TEST(C2DElement, MatrixPoolGrowsByBlocksAndReusesReleased) {
    Ctl2D::CMatrixPool pool;
    EXPECT_EQ(pool.GetBlockCount(), 1u);
    std::vector<plat::math::Matrix*> got;
    // 64 matrices use up the first block, so the 65th further down is the one that adds a second.
    for (int i = 0; i < 64; ++i)
        got.push_back(pool.Acquire());
    EXPECT_EQ(pool.GetBlockCount(), 1u);
    EXPECT_GT(got[0], got[1]); // the block's last matrix first
    EXPECT_EQ(reinterpret_cast<uintptr_t>(got[0]) % 16, 0u);
    got.push_back(pool.Acquire());
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    pool.Release(got.back());
    // Null is accepted and must not enter the free list, or the Acquire below would return it in
    // place of the matrix just released.
    pool.Release(nullptr);
    EXPECT_EQ(pool.Acquire(), got.back());
}

class CNoObject : public Ctl2D::I2DObject3D {
public:
    void Render() override {}
};

// With camera mode 0 the rectangle has to lie wholly within 800 x 600, and one pixel over any edge
// drops all the objects. Mode 2 lets the same rectangle through.
TEST(C2DElement, Draw3DObjectsOffScreenOnlyWithACameraMode) {
    CRecording2DBatch batch;
    C2DSprite s;
    s.m_depth = 4500;
    CNoObject a, b;
    Ctl2D::I2DObject3D* objects[] = {&a, &b};
    const struct {
        Ctl2D::SRectI rect;
        uint8_t mode;
        size_t calls;
    } cases[] = {
        {{0, 0, 800, 600}, 0, 2},    {{-1, 0, 100, 100}, 0, 0}, {{0, -1, 100, 100}, 0, 0},
        {{700, 0, 801, 100}, 0, 0},  {{0, 500, 100, 601}, 0, 0}, {{-1, 0, 100, 100}, 2, 2},
    };
    for (const auto& c : cases) {
        batch.calls.clear();
        // 9 is not a mode used in the table, so finding c.mode afterwards proves it was written,
        // even in the cases where nothing is drawn.
        a.cameraMode = 9;
        s.Draw3DObjects(&c.rect, objects, 2, c.mode, 1);
        EXPECT_EQ(a.cameraMode, c.mode) << "the first object takes the mode";
        ASSERT_EQ(batch.calls.size(), c.calls) << c.rect.left << "," << c.rect.top;
        for (size_t i = 0; i < c.calls; ++i) {
            EXPECT_EQ(batch.calls[i].kind, SBatchCall::k3D);
            EXPECT_EQ(batch.calls[i].object, objects[i]);
            EXPECT_EQ(batch.calls[i].depth, 4500u);
            EXPECT_EQ(batch.calls[i].lightChoice, 1);
        }
    }
}

} // namespace
