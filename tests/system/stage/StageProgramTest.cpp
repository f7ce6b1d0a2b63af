/*
 * Drives the per-scene stage programs against a fake clock and checks what they write into
 * textures, materials, positions and effects. Scenes go to the writer before Start, and Make then
 * builds one from what was written. After that a test advances time and calls Update, by hand or
 * through Run, which takes a total time and a step. Counters sit in the fixture's shared program
 * state, so a test can preset a counter to reach a late frame at once, and a rebuilt scene carries
 * on from it.
 */
#include <cmath>

#include "StageFixture.h"
#include "StageTestUtil.h"
#include "system/render/TextureMgr.h"
#include "system/stage/StageTables.h"

using namespace stagetest;

namespace {
uint32_t Handle(const CStageScene& s, uint32_t list, uint32_t i)
{
    // Lets a test compare a shown texture with the loaded frame at a known index, without knowing
    // the handle's number.
    return s.GetFrameList(list)[i];
}
} // namespace

TEST_F(StageTest, Scene3TileFrames)
{
    writer.AddScene(3);
    Start();
    auto s = Make(3);
    // Tile texture handles are loaded from box_0..box_5; learn them back from frame 22's rest.
    auto frameAt = [&](uint32_t f) {
        // Update shows the frame stored here and then moves the counter on by one, so after
        // frameAt(22) the counter reads 23. The 300 ms advance makes exactly one step due.
        programs->tileFrame = f;
        Advance(300);
        s->Update();
    };
    frameAt(22);
    const uint32_t h0 = ObjectTexture(*s, 0); // row 0 col 0 rests on texture 0
    const uint32_t h1 = ObjectTexture(*s, 1);
    EXPECT_NE(h0, 0u);
    EXPECT_NE(h0, h1);
    EXPECT_EQ(programs->tileFrame, 23u);
    frameAt(9);
    for (uint32_t r = 0; r < 16; ++r)
        for (uint32_t c = 0; c < 16; ++c) {
            // Frame 9 has a cross of rows 8 and 9 with columns 6 and 7, where texture numbers are
            // 2 or more. Cells outside it must equal the resting frame 22.
            const bool band = r == 8 || r == 9 || c == 6 || c == 7;
            const uint8_t t = stagetables::TileTexture(9, r * 16 + c);
            EXPECT_EQ(band, t >= 2) << r << "," << c;
            if (!band) {
                EXPECT_EQ(t, stagetables::TileTexture(22, r * 16 + c));
            }
        }
    // One frame later the cross has moved two rows up and two columns right, to rows 6 and 7 and
    // columns 8 and 9.
    for (uint32_t r = 0; r < 16; ++r)
        for (uint32_t c = 0; c < 16; ++c)
            EXPECT_EQ(r == 6 || r == 7 || c == 8 || c == 9, stagetables::TileTexture(10, r * 16 + c) >= 2);
    uint32_t differ = 0;
    for (uint32_t i = 0; i < 256; ++i)
        if (stagetables::TileTexture(21, i) != stagetables::TileTexture(22, i)) {
            ++differ;
            // The index is row * 16 + column, so the four cells allowed to differ are 119, 120,
            // 135 and 136, the middle 2 by 2 block.
            EXPECT_TRUE(i / 16 >= 7 && i / 16 <= 8 && i % 16 >= 7 && i % 16 <= 8) << i;
        }
    EXPECT_EQ(differ, 4u);
    EXPECT_EQ(stagetables::TileTexture(20, 13 * 16 + 12), 1);
    EXPECT_EQ(stagetables::TileTexture(22, 13 * 16 + 12), 0);
    // The resting row 0 as the picture gives it: 0101111111111000.
    frameAt(22);
    const char* row0 = "0101111111111000";
    for (uint32_t c = 0; c < 16; ++c)
        EXPECT_EQ(ObjectTexture(*s, c), row0[c] == '1' ? h1 : h0) << c;
    // 23 frames repeat every 6.9 s.
    programs->tileFrame = 0;
    // 6900 / 300 gives 23 steps. They leave the counter at 23 and not at 0, so the wrap does not
    // happen in the step that reaches 23.
    Run(*s, 6900, 300);
    EXPECT_EQ(programs->tileFrame, 23u);
}

TEST_F(StageTest, Scene6LampRings)
{
    writer.AddScene(6);
    Start();
    auto s = Make(6);
    // Sets the ring counter, makes one step and returns the textures of lamps 0 and 55, the two
    // ends of the ring. Equal ends at counter 0 or 56 stand for a ring that is uniformly off or
    // on.
    auto ringA = [&](uint32_t a) {
        programs->ringA = a;
        Advance(300);
        s->Update();
        uint32_t lit = 0, first = ObjectTexture(*s, 0);
        (void)first;
        for (uint32_t i = 0; i < 56; ++i)
            lit += ObjectTexture(*s, i) == ObjectTexture(*s, 0) ? 0 : 1;
        return std::make_pair(ObjectTexture(*s, 0), ObjectTexture(*s, 55));
    };
    auto [a0first, a0last] = ringA(0);
    auto [fullFirst, fullLast] = ringA(56);
    EXPECT_EQ(a0first, a0last) << "a = 0: all texture 0";
    EXPECT_EQ(fullFirst, fullLast) << "a = 56: all texture 1";
    EXPECT_NE(a0first, fullFirst);
    // After the ring has filled at 56 come two flash steps, 57 all off and 58 all on. Counter
    // values 0 to 58 make the 59 steps, which is why the counter reads 0 after 58 was shown.
    auto [offFirst, offLast] = ringA(57);
    EXPECT_EQ(offFirst, a0first);
    EXPECT_EQ(offLast, a0first);
    auto [onFirst, onLast] = ringA(58);
    EXPECT_EQ(onFirst, fullFirst);
    EXPECT_EQ(onLast, fullFirst);
    EXPECT_EQ(programs->ringA, 0u) << "59 steps";
    // A counter of 10 lights lamps 0 to 9, so lamp 10 is the first one still dark.
    ringA(10);
    EXPECT_EQ(ObjectTexture(*s, 9), fullFirst);
    EXPECT_EQ(ObjectTexture(*s, 10), a0first);
    // Ring B wraps after 19 steps.
    programs->ringB = 18;
    // The values run from 0 to 18, so a single step from 18 has to give 0.
    Run(*s, 300, 300);
    EXPECT_EQ(programs->ringB, 0u);
}

TEST_F(StageTest, Scene10HousesWrap)
{
    writer.AddScene(10);
    Start();
    auto s = Make(10);
    // 2167 steps of 30 ms move the house one unit each, which ends one unit short of the jump.
    Run(*s, 30 * 2167, 30);
    EXPECT_FLOAT_EQ(ObjectPosition(*s, 0).x, -2167.0f);
    Run(*s, 30, 30);
    EXPECT_FLOAT_EQ(ObjectPosition(*s, 0).x, 2168.0f) << "at -2168 it jumps back";
    // The second house has travelled 2168 units from its start at 2168 and stands at 0, just as
    // the first one jumps to 2168. The spacing between the two is therefore kept across the wrap.
    EXPECT_FLOAT_EQ(ObjectPosition(*s, 1).x, 2168.0f - 2168.0f);
}

TEST_F(StageTest, Scenes12And13AdvertisingRests)
{
    writer.AddScene(13);
    Start();
    auto s = Make(13);
    // The advertisement is subset 1 of object 0, not the default subset 0.
    SMeshMaterial* m = ObjectMaterial(*s, 0, 1);
    ASSERT_NE(m, nullptr);
    s->Update(); // t = 0: due at once (the timer starts at 0)
    EXPECT_FLOAT_EQ(programs->adScroll, 0.003f);
    int frames = 0;
    // The frame limit ends the loop if the scroll never passes 0.5, so a broken program fails the
    // count below instead of hanging.
    while (programs->adScroll <= 0.5f && frames < 1000) {
        Advance(16);
        s->Update();
        ++frames;
    }
    // The first update already gave 0.003. After 165 more the value is 166 * 0.003 = 0.498, and
    // the 166th brings 0.501, the first value above 0.5.
    EXPECT_EQ(frames, 166) << "one step per frame while rolling";
    const float held = programs->adScroll;
    // 1990 ms stays inside the 2 s rest, and the 20 ms that follow cross its end at 2010 ms.
    Run(*s, 1990, 10);
    EXPECT_FLOAT_EQ(programs->adScroll, held) << "rests 2 s after passing 0.5";
    Run(*s, 20, 10);
    EXPECT_GT(programs->adScroll, held);
    EXPECT_NE(m->flags & MTL_UV_SCROLL, 0u);
    EXPECT_FLOAT_EQ(m->vOffset, programs->adPrevious);
}

TEST_F(StageTest, PulseScrollsPauseLongerInScene29ThanIn256)
{
    writer.AddScene(29);
    writer.AddScene(256);
    Start();
    for (auto [n, pause] : {std::pair{29, 5000u}, std::pair{256, 50u}}) {
        auto s = Make(n);
        // Each scene has its own pulse record, so the run of scene 29 leaves the one used by scene
        // 256 untouched.
        SStageProgramState::Pulse& p = n == 29 ? programs->barPulse : programs->stagePulse;
        s->Update();
        EXPECT_TRUE(p.holding) << n << ": just below 1";
        const float value = p.value;
        // The value must still be unchanged when exactly the pause has gone by. It moves in the
        // next 10 ms step, so the comparison with the pause is a strict one.
        Run(*s, pause, 10);
        EXPECT_FLOAT_EQ(p.value, value) << n;
        Run(*s, 10, 10);
        EXPECT_LT(p.value, value) << n;
        // Falls to the next quarter and holds there.
        int steps = 0;
        while (!p.holding && steps < 1000) {
            Advance(1);
            s->Update();
            ++steps;
        }
        // The pulse stops just under the quarter mark at 0.75, and the tolerance covers about one
        // thousandth either way.
        EXPECT_NEAR(p.value, 0.749f, 0.0011f) << n;
    }
}

TEST_F(StageTest, Scene4ResumesItsFramesAfterAReload)
{
    writer.AddScene(4);
    Start();
    auto s = Make(4);
    Run(*s, 500, 100);
    EXPECT_EQ(programs->seaFrame, 5u);
    // The new scene is built before the assignment drops the old one. The frame counter belongs to
    // the shared program state, so it goes on from 5 rather than starting again.
    s = Make(4);
    Run(*s, 100, 100);
    EXPECT_EQ(programs->seaFrame, 6u);
    // The object shows frame 5 while the counter already reads 6, because the step shows the
    // current frame before it counts on.
    EXPECT_EQ(ObjectTexture(*s, 0), Handle(*s, 0, 5));
}

TEST_F(StageTest, HallBuildingsFadeWithTheMouse)
{
    writer.AddScene(49);
    Start();
    auto s = Make(49);
    // Buildings are addressed by object index, and their fade slot is that index minus 8: object
    // 10 uses slot 2, object 8 uses slot 0.
    SMeshMaterial* b2 = ObjectMaterial(*s, 10);
    ASSERT_NE(b2, nullptr);
    EXPECT_NE(b2->flags & MTL_MODULATE_TINT, 0u);
    s->Update(); // phase 0 -> 1
    EXPECT_EQ(s->hallPhase, 1);
    EXPECT_NE(s->GetObjectNode(20)->GetParent(), nullptr);
    s->hallHovered = 10;
    s->Update();
    // Fade states run 1 rising, 2 lit, 3 falling and 0 dark.
    EXPECT_EQ(s->buildingFade[2], 1);
    Advance(200);
    s->Update();
    // The integer division gives 127, or 0x7F, in each colour channel.
    EXPECT_EQ(b2->modulateTint, 0x7F7F7Fu) << "half way: 200 * 255 / 400";
    // This brings the total to 401 ms, just over the 400 ms the fade takes.
    Advance(201);
    s->Update();
    EXPECT_EQ(s->buildingFade[2], 2);
    Run(*s, 1000, 50);
    EXPECT_EQ(s->buildingFade[2], 2) << "lit while hovered";
    s->hallHovered = -1;
    s->Update();
    EXPECT_EQ(s->buildingFade[2], 3);
    Advance(100);
    s->Update();
    EXPECT_EQ(b2->modulateTint, 0xBFBFBFu) << "(400 - 100) * 255 / 400 = 191";
    Advance(301);
    s->Update();
    EXPECT_EQ(s->buildingFade[2], 0);
    s->Update();
    EXPECT_EQ(b2->modulateTint, 0u);

    // A building that starts fading in while the mouse leaves finishes, then fades out.
    s->hallHovered = 8;
    s->Update();
    s->hallHovered = -1;
    // The full fade time passes with the mouse already away. The state still goes through 2 and
    // needs another update to reach 3, since an update makes one transition at a time.
    Advance(401);
    s->Update();
    EXPECT_EQ(s->buildingFade[0], 2);
    s->Update();
    EXPECT_EQ(s->buildingFade[0], 3);

    // Window flicker and the white flash of phases 3 and 4.
    SMeshMaterial* window = ObjectMaterial(*s, 19);
    programs->flicker = 1; // the next step shows F[2] = 80 %
    Advance(126);
    s->Update();
    // 80 % of 255 is 204, and the factor 0x010101 copies it into all three channels, giving
    // 0xCCCCCC.
    EXPECT_EQ(window->modulateTint, 204u * 0x010101u);
    s->hallPhase = 3;
    s->Update();
    EXPECT_EQ(window->modulateTint, 0xFFFFFFu);
    // Two updates carry the phase from 3 to 5, and the window is white after the first of them.
    s->Update();
    EXPECT_EQ(s->hallPhase, 5);
}

TEST_F(StageTest, Scene28StartsItsBurstsTwoSecondsApart)
{
    writer.AddScene(28);
    Start();
    auto s = Make(28);
    EXPECT_EQ(s->GetEffect(0).GetEffectId(), 71) << "started by the loader";
    EXPECT_EQ(s->GetEffect(4).GetEffectId(), 72);
    // The count is 1 although slots 0 and 4 both hold an effect, so it cannot be read as the
    // number of filled slots.
    EXPECT_EQ(s->GetEffectCount(), 1u);
    Run(*s, 2000, 100);
    EXPECT_EQ(s->GetEffectCount(), 1u) << "only after more than 2 s";
    Run(*s, 100, 100);
    EXPECT_EQ(s->GetEffectCount(), 2u);
    EXPECT_EQ(s->GetEffect(1).GetEffectId(), 71);
    EXPECT_NEAR(s->GetEffect(1).GetPosition().x, 714.099f, 1e-3f);
    EXPECT_FLOAT_EQ(s->GetEffect(1).GetRotation().z, 90.0f);
    // With 100 ms steps the bursts come at 2100, 4100 and 6100 ms. If each wait began anew at the
    // late step, the third would come at 6300 ms and the count here would be 3.
    Run(*s, 4000, 100);
    EXPECT_EQ(s->GetEffectCount(), 4u);
    EXPECT_FLOAT_EQ(s->GetEffect(9).GetScale().x, 1500.0f);
}

TEST_F(StageTest, Scene54WavesRiseFallAndRest)
{
    writer.AddScene(54);
    Start();
    auto s = Make(54);
    SMeshMaterial* m = ObjectMaterial(*s, 0);
    ASSERT_NE(m, nullptr);
    float top = 0;
    uint32_t restStart = 0;
    bool fell = false, rested = false;
    // The loop covers at most 20 s of fake time and ends early once the rest has been seen.
    for (int i = 0; i < 2000 && !rested; ++i) {
        Advance(10);
        s->Update();
        top = std::max(top, programs->waveV);
        // The wave also starts at 0, so a zero counts as the rest only after the top has been
        // reached.
        if (top >= 0.45f && programs->waveV <= 0.0f) {
            fell = true;
            if (!restStart)
                restStart = clock->now;
        }
        if (restStart && programs->waveV > 0.0f) {
            // Time is sampled every 10 ms, so the measured rest may come out one sample short of
            // 500 ms.
            EXPECT_GE(clock->now - restStart, 490u) << "rests 500 ms at 0";
            rested = true;
        }
    }
    EXPECT_NEAR(top, 0.45f, 0.01f);
    EXPECT_TRUE(fell);
    EXPECT_TRUE(rested);
    EXPECT_LE(m->vOffset, 0.45f);
}

TEST_F(StageTest, Scene36PlacesItsThreeEffects)
{
    writer.AddScene(36);
    Start();
    auto s = Make(36);
    // This scene has no objects at all, so its effects are the only thing to check.
    EXPECT_EQ(s->GetObjectCount(), 0u);
    EXPECT_EQ(s->GetEffect(5).GetEffectId(), 342);
    // Effect 5 is there as soon as the scene is built, but the placement is checked after the
    // first update.
    s->Update();
    EXPECT_NEAR(s->GetEffect(6).GetPosition().x, -50.76f, 1e-3f);
    EXPECT_FLOAT_EQ(s->GetEffect(5).GetScale().x, 20.0f);
    EXPECT_FLOAT_EQ(s->GetEffect(4).GetRotation().y, 90.0f);
}
