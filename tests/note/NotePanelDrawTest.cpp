// Key flashes, the tilted board, the item battle's panel and the effect layer against the quads
// their drawing rules give, on the recording batch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2DControl/batch/2DElement.h"
#include "note/draw/JudgeEffects.h"
#include "platform/gfx/NullBackend.h"
#include "system/render/RenderSysD3D.h"
#include "support/render/Recording2DBatch.h"
#include "NoteDrawFixture.h"

using Ctl2D::SRectI;
using testsupport::CRecording2DBatch;
using testsupport::SBatchCall;

namespace {

// ---- key flashes -----------------------------------------------------------------------------

TEST_F(LanePanel, IdleKeysBlinkOneLaneAFrame)
{
    CNewNote& n = Panel(0, 0);
    CRecording2DBatch batch;
    clock.now = 0;
    n.DrawKeyFlashes();
    ASSERT_EQ(batch.calls.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // Each lane owns two neighbouring idle pictures, so picture p of lane k is keys[2 * k +
        // p]. At time 0 the four lanes show p = 0.
        EXPECT_EQ(batch.calls[size_t(k)].texture, keys[size_t(2 * k)]) << k;
        // The recorded edges sit half a pixel up and left of the drawing position. Lanes are 69
        // apart, so lane 2 is expected at -1 + 138 - 0.5 = 136.5.
        EXPECT_FLOAT_EQ(batch.calls[size_t(k)].dest.left, -1 + 69.0f * k - 0.5f);
        EXPECT_FLOAT_EQ(batch.calls[size_t(k)].dest.top, 119 - 25 - 0.5f) << "119 - the idle key's height";
    }
    // At 300 ms lane 0 still shows picture 0 and turns the shared index for the lanes after it.
    batch.calls.clear();
    clock.now = 300;
    n.DrawKeyFlashes();
    // The order of drawing shows here: lane 0 reads the index before it turns and keeps keys[0],
    // while lanes 1 and 3 read index 1 and show 2 * 1 + 1 = 3 and 2 * 3 + 1 = 7.
    EXPECT_EQ(batch.calls[0].texture, keys[0]);
    EXPECT_EQ(batch.calls[1].texture, keys[3]);
    EXPECT_EQ(batch.calls[3].texture, keys[7]);
    EXPECT_EQ(n.GetIdleKeyIndex(), 1);
}

TEST_F(LanePanel, PressedLaneFlashesFiveFramesOf50Ms)
{
    room.centred = true;
    CNewNote& n = Panel(0, 2);
    CRecording2DBatch batch;
    n.SetLaneHeld(2, true);
    // The flash starts in UpdatePressEdges, when it finds a lane held that was up at its previous
    // call. Two calls with the key down therefore count as one press.
    n.UpdatePressEdges();
    n.UpdatePressEdges(); // still held: no new edge
    ASSERT_TRUE(n.IsKeyFlashing(2));
    const uint32_t times[] = {1000, 1049, 1050, 1100, 1150, 1200, 1250};
    // The picture wanted at each time: the fifth and last frame is up at 1200, and -1 at 1250
    // stands for a flash that has run out.
    const int frames[] = {0, 1, 1, 2, 3, 4, -1};
    for (size_t i = 0; i < 7; ++i) {
        batch.calls.clear();
        clock.now = times[i];
        n.DrawKeyFlashes();
        // A flash takes the place of its lane's idle key and is not drawn over it, so the count
        // stays at one quad a lane and calls[2] is lane 2 at every time in the table.
        ASSERT_EQ(batch.calls.size(), 4u);
        const SBatchCall& lane2 = batch.calls[2];
        if (frames[i] < 0)
            EXPECT_EQ(lane2.texture, keys[size_t(4 + n.GetIdleKeyIndex())]) << "idle again";
        else
            EXPECT_EQ(lane2.texture, flashes[size_t(10 + frames[i])]) << times[i];
        // Centring moves the keys by 243, from -1 to 242. Lane 2 adds 2 x 69 = 138, which gives
        // 379.5 with the half pixel.
        EXPECT_FLOAT_EQ(lane2.dest.left, 242 + 138 - 0.5f) << "centred panel";
        EXPECT_FLOAT_EQ(lane2.dest.top, 484 - 0.5f) << "the judge line in the down view";
    }
    EXPECT_FALSE(n.IsKeyFlashing(2));
    // The lane is still held after its flash has ended. An update that looked at the held state
    // and not at the change would start a second flash here.
    n.UpdatePressEdges();
    EXPECT_FALSE(n.IsKeyFlashing(2)) << "a hold flashes once";
    n.SetLaneHeld(2, false);
    // The release needs an update of its own. With both SetLaneHeld calls between two updates, the
    // lane would look held the whole time and no new press would be found.
    n.UpdatePressEdges();
    n.SetLaneHeld(2, true);
    n.UpdatePressEdges();
    EXPECT_TRUE(n.IsKeyFlashing(2));
}

TEST_F(LanePanel, KeyLayoutsByStyle)
{
    {
        CNewNote& n = Panel(1, 0);
        CRecording2DBatch batch;
        n.DrawKeyFlashes();
        EXPECT_TRUE(batch.calls.empty()) << "the tilt style has no keys";
    }
    {
        CNewNote& n = Panel(5, 0);
        CRecording2DBatch batch;
        n.DrawKeyFlashes();
        ASSERT_EQ(batch.calls.size(), 6u);
        // Six lanes stand 46 apart and start at -13, so the last one is at -13 + 230 - 0.5 =
        // 216.5. Their base line is 111, against 119 with four lanes.
        EXPECT_FLOAT_EQ(batch.calls[5].dest.left, -13 + 46 * 5 - 0.5f);
        EXPECT_FLOAT_EQ(batch.calls[5].dest.top, 111 - 25 - 0.5f);
    }
    {
        // Drum: one turned picture; any drum key flashes it.
        CNewNote& n = Panel(4, 0);
        CRecording2DBatch batch;
        // Lane 3 is pressed but flash 0 is the one asked about below, because the drum style keeps
        // a single flash for its keys.
        n.SetLaneHeld(3, true);
        n.UpdatePressEdges();
        EXPECT_TRUE(n.IsKeyFlashing(0));
        n.DrawKeyFlashes();
        ASSERT_EQ(batch.calls.size(), 1u);
        const SBatchCall& c = batch.calls[0];
        // A turned picture cannot be given as an upright rectangle, so it is recorded by its four
        // corners.
        EXPECT_EQ(c.kind, SBatchCall::kQuadCorners);
        EXPECT_EQ(c.texture, flashes[0]);
        // (-51.5, 143.5) turned to (py - 20, 500 - px).
        EXPECT_NEAR(c.corners[0].x, 123.5f, 1e-3);
        EXPECT_NEAR(c.corners[0].y, 551.5f, 1e-3);
    }
}

TEST_F(LanePanel, WaveMovesIdleKeysTenPixelsLessThanFlashesWhenCentred)
{
    room.centred = true;
    CNewNote& n = Panel(0, 0);
    clock.now = 1000;
    n.StartItemEffect(3);
    // The flash is started directly, without a key press. At 1125 it is 125 ms old, inside its
    // five frames of 50 ms, so lane 1 still draws a flash and not an idle key.
    n.StartKeyFlash(1);
    clock.now = 1125; // 20 sin(5 pi / 6) = 10
    CRecording2DBatch batch;
    n.DrawKeyFlashes();
    ASSERT_EQ(batch.calls.size(), 4u);
    EXPECT_EQ(batch.calls[0].kind, SBatchCall::kQuadCorners);
    // Centred lane 0 rests at 242 - 0.5 = 241.5 and lane 1 at 69 more, 310.5. Both get the wave's
    // 10 pixels; the flash gets a fixed 10 on top, so the two kinds of picture part by 10 while
    // the wave runs.
    EXPECT_NEAR(batch.calls[0].corners[0].x, 241.5f + 10, 1e-3) << "idle: no extra offset when centred";
    EXPECT_NEAR(batch.calls[1].corners[0].x, 310.5f + 20, 1e-3) << "flash: extra 10";
}

// ---- tilted board ----------------------------------------------------------------------------

TEST_F(LanePanel, TiltedBoardWrapsTwoLayersWithAFadingBand)
{
    CNewNote& n = Panel(2, 1);
    CRecording2DBatch batch;
    n.DrawLanePanel(2);
    // Layer 1 at b = 600: rows 200..599 at y 200, rows 0..199 above them, the third piece empty.
    // Layer 2 at b = 0: the first piece empty, rows 199..599 at y 200, rows 0..199 fading in.
    ASSERT_EQ(batch.calls.size(), 6u);
    // The two layers use different pictures, so the texture tells which layer a quad belongs to:
    // calls 0 to 2 are the first layer's pieces and calls 3 to 5 the second's.
    const uint32_t board2 = n.GetPicture("notes_board2.png"), board3 = n.GetPicture("notes_board3.png");
    EXPECT_EQ(batch.calls[0].texture, board2);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 199.5f);
    // The board picture is 600 rows high, so a texture coordinate times 600 is the picture row at
    // that edge.
    EXPECT_FLOAT_EQ(batch.calls[0].uv.top * 600, 200.0f);
    // 255 x 255 / 256 is 254.004, cut to 254 = 0xFE, so even the solid part of the board is one
    // step short of opaque.
    EXPECT_EQ(batch.calls[0].colours[0], 0xFEFFFFFFu) << "255 x 255 / 256";
    EXPECT_EQ(batch.calls[1].kind, SBatchCall::kPicEx);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, -0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.bottom, 199.5f);
    // The empty piece is still recorded, with no height. That keeps three calls a layer, which the
    // fixed indexes in this test rely on.
    EXPECT_FLOAT_EQ(batch.calls[2].dest.bottom - batch.calls[2].dest.top, 0.0f);
    EXPECT_EQ(batch.calls[3].texture, board3);
    EXPECT_FLOAT_EQ(batch.calls[4].uv.top * 600, 199.0f);
    // Colours 0 and 2 belong to the top and bottom left corners. The band therefore runs from
    // fully clear at its top edge to the solid 254 at y 200.
    EXPECT_EQ(batch.calls[5].colours[0], 0x00FFFFFFu);
    EXPECT_EQ(batch.calls[5].colours[2], 0xFEFFFFFFu);

    // b = 400 takes the second case: the middle piece starts with row 599 at y 200.
    n.SetScrollBottom(0, 400);
    batch.calls.clear();
    n.DrawTiltedPanel(15);
    EXPECT_EQ(batch.calls[1].texture, board2) << "selector 15 draws the same board";
    EXPECT_FLOAT_EQ(batch.calls[1].uv.top * 600, 599.0f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 199.5f);
    // b = 500: the band's edge alpha is on the ramp, 254 x 100 / 200.
    n.SetScrollBottom(0, 500);
    batch.calls.clear();
    n.DrawTiltedPanel(1);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 99.5f);
    // 254 x 100 / 200 = 127 = 0x7F. The piece above ends at its bottom edge with the same 0x7F, so
    // the ramp goes on across the joint without a visible step.
    EXPECT_EQ(batch.calls[1].colours[0], 0x7FFFFFFFu);
    EXPECT_EQ(batch.calls[1].colours[2], 0xFEFFFFFFu);
    EXPECT_EQ(batch.calls[2].colours[0], 0x00FFFFFFu);
    EXPECT_EQ(batch.calls[2].colours[2], 0x7FFFFFFFu);
}

TEST_F(LanePanel, SixKeyTiltedBoard)
{
    CNewNote& n = Panel(5, 1);
    CRecording2DBatch batch;
    // The six-key style is cut into the same six pieces and differs in the pictures it asks for.
    n.DrawLanePanel(5);
    ASSERT_EQ(batch.calls.size(), 6u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("six_notes_board2.png"));
}

// ---- item battle -----------------------------------------------------------------------------

class ItemBattle : public LanePanel {
protected:
    // Makes a panel whose slot 0 holds an item of kind 5, picked at 1000 ms. The room's mode and
    // one-cell item table are filled in before the panel is made, and the slot is made active
    // before the pick. The slot times in the tests below count from that 1000.
    CNewNote& Battle(int view, uint8_t keyStyle = 0)
    {
        room.gameMode = 5;
        room.itemTableWidth = 1;
        room.itemTableRows = 1;
        room.itemTable[0][0] = 5; // slot 0, item kind 5
        CNewNote& n = Panel(keyStyle, view);
        n.SetItemSlotActive(0, 1);
        clock.now = 1000;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a reference.
        EXPECT_NE(n.PickItemFromTable(0, 0), 0u);
        return n;
    }
};

TEST_F(ItemBattle, SlotBlinksAt15SecondsAndGoesAt20)
{
    CNewNote& n = Battle(0);
    CRecording2DBatch batch;
    // One millisecond short of 15 s: the icon is still solid, which fixes the start of the
    // blinking from below.
    clock.now = 1000 + 14999;
    n.DrawLanePanel(0);
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board4.png"));
    EXPECT_FLOAT_EQ(batch.calls[0].dest.right, 499.5f);
    EXPECT_EQ(batch.calls[1].texture, n.GetPicture("Items\\Item5.png"));
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, 292 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 45 - 0.5f);
    EXPECT_EQ(batch.calls[1].colours[0], 0xFFFFFFFFu);
    batch.calls.clear();
    clock.now = 1000 + 15010; // (15,010 mod 1,020) / 2 = 365, above 255: 145
    n.DrawLanePanel(0);
    // Above 255 the value folds back as 510 less itself: 510 - 365 = 145 = 0x91. The alpha thus
    // runs up and down over 1,020 ms without a jump.
    EXPECT_EQ(batch.calls[1].colours[0], 0x91FFFFFFu);
    batch.calls.clear();
    clock.now = 1000 + 20000;
    n.DrawLanePanel(0);
    EXPECT_EQ(batch.calls.size(), 1u);
    // No other call touched the slot, so it is drawing the panel at 20 s that empties it. A panel
    // that is not drawn does not get that clearing from here.
    EXPECT_EQ(n.GetItemSlotKind(0), 0);
}

TEST_F(ItemBattle, TakeItemSlot)
{
    CNewNote& n = Battle(2);
    // Slot 3 was given no item. Taking from an empty slot gives 0, the same answer as an inactive
    // slot gives below.
    EXPECT_EQ(n.TakeItemSlot(3), 0);
    n.SetItemSlotActive(0, 0);
    EXPECT_EQ(n.TakeItemSlot(0), 0);
    EXPECT_EQ(n.GetItemSlotKind(0), 5) << "an inactive slot keeps its kind";
    n.SetItemSlotActive(0, 1);
    EXPECT_EQ(n.TakeItemSlot(0), 5);
    EXPECT_EQ(n.GetItemSlotKind(0), 0);
    // The pick at 1000 had set a time, so 0 shows that taking the item resets the time along with
    // the kind.
    EXPECT_EQ(n.GetItemSlotTime(0), 0u);
}

TEST_F(ItemBattle, WavesAndSqueezeMoveTheBoard)
{
    CNewNote& n = Battle(2);
    // The flash is 125 ms old at the first draw. The second part shows that a flash of this age is
    // drawn, so its absence under kind 107 comes from the effect and not from its age.
    n.SetHitFlash(0, 1000);
    // Kind 107: only the waving board; no slots, no flashes.
    n.StartItemEffect(107);
    clock.now = 1125;
    {
        CRecording2DBatch batch;
        n.DrawLanePanel(0);
        ASSERT_EQ(batch.calls.size(), 1u);
        EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board5.png"));
        // The same wave as for the key flashes: 125 ms after the start the sine part is 10, and
        // the fixed 10 is added, 20 in all.
        EXPECT_NEAR(batch.calls[0].corners[0].x, -0.5f + 20, 1e-3);
    }
    // Kind 3: board, slot and flash, all waving.
    n.EndItemEffect(107);
    n.StartItemEffect(3);
    // Flash and wave both start again at 1125 and are drawn 125 ms later, so the offset is 20 once
    // more and each quad is its resting place plus 20.
    n.SetHitFlash(0, 1125);
    clock.now = 1125 + 125;
    {
        CRecording2DBatch batch;
        n.DrawLanePanel(0);
        ASSERT_EQ(batch.calls.size(), 3u);
        for (const SBatchCall& c : batch.calls)
            EXPECT_EQ(c.kind, SBatchCall::kQuadCorners);
        EXPECT_NEAR(batch.calls[1].corners[0].x, 292 - 0.5f + 20, 1e-3);
        EXPECT_NEAR(batch.calls[1].corners[0].y, 407 - 0.5f, 1e-3) << "the down view's slot column";
        EXPECT_NEAR(batch.calls[2].corners[0].x, 15 - 0.5f + 20, 1e-3);
    }
    // Kind 105 at 1.5 s: the board at half height about y 300, full width.
    n.EndItemEffect(3);
    n.StartItemEffect(105);
    clock.now += 1500;
    CRecording2DBatch batch;
    n.DrawLanePanel(0);
    // The item was picked at 1000 and it is now 2750, far from its 20 s limit. The slot is missing
    // because of kind 105, not because it ran out.
    ASSERT_EQ(batch.calls.size(), 1u);
    // The top edge goes to 300 - 150.25 = 149.75 and the bottom one to 449.75, while x keeps its
    // full 499.5: the squeeze works on the height alone.
    EXPECT_NEAR(batch.calls[0].corners[0].y, 300 + (-0.5f - 300) * 0.5f, 1e-3);
    EXPECT_NEAR(batch.calls[0].corners[3].y, 300 + (599.5f - 300) * 0.5f, 1e-3);
    EXPECT_NEAR(batch.calls[0].corners[3].x, 499.5f, 1e-3);
}

TEST_F(ItemBattle, TiltedViewDrawsTheSlotsInScreenSpace)
{
    CNewNote& n = Battle(1);
    CRecording2DBatch batch;
    clock.now = 2000;
    n.DrawItemSlots();
    // In this view a slot is two quads, a frame at 596 and the icon 14 pixels inside it at 610.
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("Items\\ItemBack.png"));
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 596 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, 610 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 488 - 0.5f);
    batch.calls.clear();
    n.DrawLanePanel(0);
    // Six quads are the board's pieces and nothing more, so the tilted panel leaves the slots to
    // DrawItemSlots. Drawing them in both places would show them twice.
    ASSERT_EQ(batch.calls.size(), 6u) << "the two scrolling layers";
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board2.png"));
}

// ---- the effect layer ------------------------------------------------------------------------

class EffectLayer : public LanePanel {
protected:
    // Gives a panel's effect layer picture lists of known sizes. The sizes matter: a centred
    // effect is expected at its position less half its picture, so a word of 100 x 40 at (170,
    // 216) has its corner at (120, 196) before the half pixel.
    CJudgeEffects& Layer(uint8_t keyStyle, int view)
    {
        CNewNote& n = Panel(keyStyle, view);
        CJudgeEffects& fx = n.Effects();
        auto list = [this](const char* name, int count, uint32_t w, uint32_t h) {
            std::vector<uint32_t> l;
            for (int i = 0; i < count; ++i)
                l.push_back(ui.MakeTexture((std::string(name) + std::to_string(i)).c_str(), w, h, 0xFFFFFFFF));
            return l;
        };
        fx.List(2) = list("spark", 16, 20, 20);
        fx.List(4) = list("cover", 5, 60, 40);
        fx.List(5) = list("curtain", 15, 80, 80);
        fx.List(6) = list("word", 21, 100, 40);
        fx.List(11) = list("comboword", 21, 90, 30);
        fx.List(12) = list("digit", 10, 30, 40);
        fx.List(14) = list("ready", 3, 200, 60);
        fx.List(16) = list("banner", 1, 200, 100);
        return fx;
    }
};

TEST_F(EffectLayer, JudgementWordZoomsAndFades)
{
    CJudgeEffects& fx = Layer(0, 0);
    fx.ShowJudgement(6, 100);
    CRecording2DBatch batch;
    fx.Render(0, 0);
    ASSERT_EQ(batch.calls.size(), 1u);
    const SBatchCall& c = batch.calls[0];
    EXPECT_EQ(c.texture, fx.List(6)[0]);
    EXPECT_FLOAT_EQ(c.dest.left, 170 - 50 - 0.5f);
    EXPECT_FLOAT_EQ(c.dest.top, 216 - 20 - 0.5f);
    // 0x66 is 102, 40 % of 255: the word starts faint on its first frame.
    EXPECT_EQ(c.colours[0], 0x66FFFFFFu);
    // Frame 0: zoom 2.0 x 0.8 about the word's centre.
    EXPECT_NEAR(c.worldValue._11, 1.6f, 1e-5);
    // Scaling by s about a point c needs the shift c - s x c, here 170 - 272 = -102. The rectangle
    // itself stays at its unscaled place, as the zoom is held in the world matrix.
    EXPECT_NEAR(c.worldValue._41, 170 - 1.6f * 170, 1e-3);
    EXPECT_NEAR(c.worldValue._42, 216 - 1.6f * 216, 1e-3);
}

TEST_F(EffectLayer, ComboDigitsStandFromTheTable)
{
    CJudgeEffects& fx = Layer(0, 0);
    fx.ShowCombo(100, 1234);
    CRecording2DBatch batch;
    fx.Render(0, 0);
    ASSERT_EQ(batch.calls.size(), 5u); // the word, then the digits ones first
    EXPECT_EQ(batch.calls[0].texture, fx.List(11)[0]);
    const int digits[4] = {4, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        const SBatchCall& d = batch.calls[size_t(i + 1)];
        EXPECT_EQ(d.texture, fx.List(12)[size_t(digits[i])]);
        // Digits go leftwards by 50 from the ones at 240, so the thousands digit is centred at 90.
        EXPECT_FLOAT_EQ(d.dest.left, 240 - 50.0f * i - 15 - 0.5f) << i;
        EXPECT_FLOAT_EQ(d.dest.top, 346 - 20 - 0.5f);
        EXPECT_NEAR(d.worldValue._41, 170 - 1.6f * 170, 1e-3) << "scaled about (170, 326)";
        EXPECT_NEAR(d.worldValue._42, 326 - 1.6f * 326, 1e-3);
    }
    // Zero still shows one digit, and that digit is centred at 170 in place of the ones position
    // 240.
    fx.ShowCombo(100, 0);
    batch.calls.clear();
    fx.Render(0, 0);
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(batch.calls[1].texture, fx.List(12)[0]);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, 170 - 15 - 0.5f);
}

TEST_F(EffectLayer, BannerSlidesRestsTwentyStepsAndSlidesOn)
{
    CJudgeEffects& fx = Layer(0, 0);
    clock.now = 0;
    fx.StartBanner(0, 100);
    // w 200: step 33, hold 15.
    const std::vector<std::pair<int, float>> want = {{0, 0},    {1, 33},    {15, 495}, {16, 495},
                                                     {35, 495}, {36, 528}, {49, 957}};
    CRecording2DBatch batch;
    size_t next = 0;
    for (int step = 0; step < 50 && next < want.size(); ++step) {
        ASSERT_EQ(fx.GetBannerStep(), step);
        if (want[next].first == step) {
            batch.calls.clear();
            fx.Render(0, 0);
            ASSERT_EQ(batch.calls.size(), 1u) << step;
            // The distance is where the banner's right edge stands: at step 0 its left edge is at
            // -200, wholly off the screen.
            EXPECT_FLOAT_EQ(batch.calls[0].dest.left, want[next].second - 200 - 0.5f) << step;
            EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 300 - 50 - 0.5f);
            ++next;
        }
        clock.now += 100;
        fx.Update();
    }
    // The loop also ends after 50 steps, so this makes sure that the whole table was compared.
    EXPECT_EQ(next, want.size());
}

TEST_F(EffectLayer, ReadyWordShowsWhileItsSlotRuns)
{
    CJudgeEffects& fx = Layer(0, 0);
    EXPECT_FALSE(fx.IsReadyWordShown());
    fx.StartReadyWord(400, 300, 100);
    EXPECT_TRUE(fx.IsReadyWordShown());
    CRecording2DBatch batch;
    fx.Render(0, 0);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].texture, fx.List(14)[0]);
    fx.StopSlot(CJudgeEffects::SLOT_READY);
    EXPECT_FALSE(fx.IsReadyWordShown());
    // Stopping the slot does more than hide the word: the layer's phase is 2 afterwards.
    EXPECT_EQ(fx.GetPhase(), 2);
}

TEST_F(EffectLayer, SwayAndPulseUnderItemEffects)
{
    CJudgeEffects& fx = Layer(0, 0);
    clock.now = 5000;
    fx.StartHitEffect(100, 200, 30, 2, 1); // variant 1: picture 0 + 1 x 4
    CRecording2DBatch batch;
    // The second argument is the time the item effect began. It equals the clock, so no time has
    // passed and the sway is 0, yet the quad is already drawn by corners.
    fx.Render(3, 5000); // the sway starts at 0
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].texture, fx.List(2)[4]);
    EXPECT_EQ(batch.calls[0].kind, SBatchCall::kQuadCorners);
    EXPECT_NEAR(batch.calls[0].corners[0].x, 90 - 0.5f, 1e-3);
    EXPECT_EQ(batch.calls[0].colours[0], 0xCCFFFFFFu);
    batch.calls.clear();
    // An effect begun 1,500 ms ago is at half size, as the board is under kind 105. The corner
    // moves halfway to the centre: 100 - 5.25 = 94.75 and 300 - 55.25 = 244.75.
    fx.Render(105, 5000 - 1500); // half size about (100, 300)
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_NEAR(batch.calls[0].corners[0].x, 100 + (89.5f - 100) * 0.5f, 1e-3);
    EXPECT_NEAR(batch.calls[0].corners[0].y, 300 + (189.5f - 300) * 0.5f, 1e-3);
}

TEST_F(EffectLayer, ThreeDDisplayHidesTheHoldSparks)
{
    CJudgeEffects& fx = Layer(0, 0);
    fx.StartHitEffect(100, 200, 30, 2, 0);
    fx.StartLongNoteEffect(150, 200, 30, 2, 1);
    fx.Set3DDisplay(true);
    CRecording2DBatch batch;
    fx.Render(0, 0);
    ASSERT_EQ(batch.calls.size(), 1u);
    // The x tells which of the two sparks is left: 89.5 is the hit at 100, while the hold at 150
    // would be at 139.5.
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 100 - 10 - 0.5f);
    fx.Set3DDisplay(false);
    batch.calls.clear();
    fx.Render(0, 0);
    // The hold spark comes back without being started again, so the 3D display leaves it out of
    // the drawing but does not stop it.
    EXPECT_EQ(batch.calls.size(), 2u);
}

TEST_F(EffectLayer, CoversAndTheCurtain)
{
    CJudgeEffects& fx = Layer(0, 0);
    for (int i = 0; i < 5; ++i)
        fx.StartCoverSprite(10.0f * i, 20, 250, i);
    for (int i = 0; i < 15; ++i)
        fx.StartCurtainSprite(1, 150, 250, i);
    CRecording2DBatch batch;
    fx.Render(0, 0);
    // Fifteen curtain sprites were started but one is shown at a time, so the count is five covers
    // and one curtain.
    ASSERT_EQ(batch.calls.size(), 6u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(batch.calls[size_t(k)].texture, fx.List(4)[size_t(k)]) << "sprite k draws entry k";
        EXPECT_FLOAT_EQ(batch.calls[size_t(k)].dest.left, 10.0f * k - 0.5f);
    }
    EXPECT_EQ(batch.calls[5].texture, fx.List(5)[0]);
    EXPECT_NEAR(batch.calls[5].worldValue._11, 1.5f, 1e-5) << "the curtain's scale";
    // The curtain is 80 wide at x 1, so its centre is 41 and the shift is 41 x -0.5 = -20.5.
    EXPECT_NEAR(batch.calls[5].worldValue._41, (1 + 40) * (1 - 1.5f), 1e-3) << "about its centre";
    EXPECT_EQ(fx.GetCurtainStep(), 0);
    clock.now = 150;
    // Render moves the curtain on by itself; there is no Update call in this test.
    fx.Render(0, 0);
    EXPECT_EQ(fx.GetCurtainStep(), 1) << "the next curtain sprite every 150 ms";
    fx.StopCoverSprites();
    fx.StopCurtainSprites();
    batch.calls.clear();
    fx.Render(0, 0);
    EXPECT_TRUE(batch.calls.empty());
}

} // namespace

namespace {

TEST_F(LanePanel, NewLeanBoardsSideBySide)
{
    room.specialMode = 4;
    CNewNote& n = Panel(7, 0);
    CRecording2DBatch batch;
    n.DrawLanePanel(7);
    // At rest on the centre board: the centre at the panel x, the side boards a quarter wide at
    // a quarter of their x (base 243: left 682, right 2173), each with its shadow.
    ASSERT_EQ(batch.calls.size(), 5u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board_newleanC.png"));
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 243 - 0.5f);
    EXPECT_EQ(batch.calls[1].texture, n.GetPicture("notes_board_newleanL.png"));
    EXPECT_NEAR(batch.calls[1].corners[0].x, (682 - 0.5f) * 0.25f, 1e-3);
    // The board is 315 wide, so its right edge is 996.5 / 4 = 249.125 and it shows 78.75 pixels
    // wide.
    EXPECT_NEAR(batch.calls[1].corners[1].x, (682 + 315 - 0.5f) * 0.25f, 1e-3);
    EXPECT_EQ(batch.calls[2].texture, n.GetPicture("notes_board_shadow.png"));
    EXPECT_EQ(batch.calls[3].texture, n.GetPicture("notes_board_newleanR.png"));
    EXPECT_NEAR(batch.calls[3].corners[0].x, (2173 - 0.5f) * 0.25f, 1e-3);
    // A hidden board is left out.
    n.Panel().hidden[0] = 1;
    batch.calls.clear();
    n.DrawLanePanel(7);
    // Five less two: the hidden side board takes its shadow with it.
    EXPECT_EQ(batch.calls.size(), 3u);
}

} // namespace

namespace {

TEST_F(LanePanel, TiltedCameraFirstDrawsWhatWasQueuedBeforeIt)
{
    CNewNote& n = Panel(2, 1);
    ui.rs->BeginScene();
    // In deferred mode the picture below waits in the batch, so the draw counted later must come
    // from BeginTiltedView drawing the queue before it sets its camera.
    ui.batch->SetDeferred(true);
    // Empties the recorder so that draws made while the panel was set up are not counted.
    ui.ClearCalls();
    const SRectI r{0, 0, 16, 16};
    n.DrawElement().DrawPic(10, 10, n.GetPicture("Items\\ItemBack.png"), &r, 0xFFFFFFFF);
    n.Effects().BeginTiltedView();
    ASSERT_NE(ui.Recorder(), nullptr);
    EXPECT_EQ(ui.Recorder()->CountOf(plat::gfx::RecordedCall::Draw), 1u) << "not dropped by the tilted camera";
    n.Effects().EndTiltedView();
    ui.rs->EndScene();
}

} // namespace

namespace {

TEST_F(ItemBattle, NewLeanBoardsInTheItemBattle)
{
    room.specialMode = 4;
    CNewNote& n = Battle(1, 7);
    ASSERT_TRUE(n.IsNewLean());
    CRecording2DBatch batch;
    n.DrawLanePanel(7);
    // Three pieces a layer, each on the centre (x 0), left (x -276) and right (x 1192) boards.
    ASSERT_EQ(batch.calls.size(), 18u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board2.png"));
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, -0.5f);
    EXPECT_EQ(batch.calls[1].texture, n.GetPicture("notes_board1.png"));
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, -276.5f);
    EXPECT_EQ(batch.calls[2].texture, n.GetPicture("notes_board4.png"));
    EXPECT_FLOAT_EQ(batch.calls[2].dest.left, 1191.5f);
    EXPECT_EQ(batch.calls[10].texture, n.GetPicture("notes_board3.png"));
    // Under a wave every board shows board 2, hidden or not (the two empty pieces, one strip of
    // no rows, draw nothing).
    n.Panel().hidden[0] = 1;
    n.StartItemEffect(101);
    batch.calls.clear();
    n.DrawLanePanel(7);
    // Four pieces with rows x three boards, the hidden one among them.
    ASSERT_EQ(batch.calls.size(), 12u);
    EXPECT_EQ(batch.calls[1].texture, n.GetPicture("notes_board2.png"));
    EXPECT_EQ(batch.calls[1].kind, SBatchCall::kQuadCorners);
    // Plainly, a hidden board is left out.
    n.EndItemEffect(101);
    n.StartItemEffect(1);
    batch.calls.clear();
    n.DrawLanePanel(7);
    // Twelve again, but for another reason: all six pieces are recorded, on the two boards that
    // are not hidden.
    EXPECT_EQ(batch.calls.size(), 12u);
}

} // namespace
