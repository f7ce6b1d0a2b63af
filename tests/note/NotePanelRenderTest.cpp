// The whole panel of one frame by room kind, the move-up notes and key panel, and the gem
// battle's bubble rows, pops and score pop-ups, on the recording batch and a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/batch/2DElement.h"
#include "net/Msg.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NoteFeedback.h"
#include "support/files/ChartWriter.h"
#include "support/render/Recording2DBatch.h"
#include "NoteDrawFixture.h"

using testsupport::CChartWriter;
using testsupport::CRecording2DBatch;
using testsupport::NoteEvent;
using testsupport::SBatchCall;

namespace {

// A global, because the observer is a plain function pointer and cannot carry a test's own state.
std::vector<int> g_effects;
void RecordEffect(int effect) { g_effects.push_back(effect); }

// Base of the tests that need a loaded chart in play. It records the effect sounds asked for, so
// that a test can compare which ones were played and in what order.
class PanelRender : public LanePanel {
protected:
    void SetUp() override
    {
        LanePanel::SetUp();
        // The list outlives a test, so it is emptied before the observer can add to it.
        g_effects.clear();
        SetNoteEffectObserver(&RecordEffect);
    }
    void TearDown() override
    {
        // The observer is taken away before the base class clears up, the reverse of SetUp, so
        // later tests do not write to this list.
        SetNoteEffectObserver(nullptr);
        LanePanel::TearDown();
    }
    // A panel in play with a chart of 400 notes a level (the gem battle's pop-up base is 50):
    // measure 1 is marked for the move-up room, lane 0 has notes at its rows 0 and 48.
    CNewNote& Playing(uint8_t keyStyle, int view, uint8_t gameMode = 0)
    {
        // The mode is set before the panel is made, as in the other helpers that prepare the room.
        room.gameMode = gameMode;
        CNewNote& n = Panel(keyStyle, view);
        SNoteLoadInput in;
        in.keyStyle = keyStyle;
        n.SetLoadInput(in);
        CChartWriter w;
        // Four events share a measure of 192 rows, 48 rows apart, which puts the two notes at rows
        // 0 and 48. In the next line the fourth place is row 144.
        w.Add(0, 1, 2, {NoteEvent(1), NoteEvent(2), 0, 0});
        w.Add(0, 1, 8, {0, 0, 0, NoteEvent(9)});
        w.Add(0, 3, 2, {0});
        w.noteCount[0] = 400;
        CChartWriter::SContainer c = w.Build();
        EXPECT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        // Play starts one measure in, at 192, which the tests count as position 0. Render draws
        // nothing unless the state is running, so the state is set as well.
        n.StartPlay(192);
        n.SetState(CNewNote::PLAY_RUNNING);
        return n;
    }
    // Moves a running panel to a position counted in ticks from the start of measure 0: At(n, 100)
    // starts play at 292.
    void At(CNewNote& n, int position) { n.StartPlay(192 + position); n.SetState(CNewNote::PLAY_RUNNING); }
    // Makes a list of pictures of one size. The running number in the name keeps the entries
    // apart, so a recorded texture can be matched to its place in the list.
    std::vector<uint32_t> Textures(const std::vector<uint32_t>& list, int count, uint32_t w, uint32_t h, const char* name)
    {
        std::vector<uint32_t> out;
        for (int i = 0; i < count; ++i)
            out.push_back(ui.MakeTexture((std::string(name) + std::to_string(i)).c_str(), w, h, 0xFFFFFFFF));
        (void)list;
        return out;
    }
    // Gives the first call with this texture, or calls.size() when there is none. Being less than
    // calls.size() therefore means the picture was drawn, and comparing two indexes compares the
    // drawing order.
    static size_t IndexOf(const std::vector<SBatchCall>& calls, uint32_t texture)
    {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].texture == texture)
                return i;
        return calls.size();
    }
};

// ---- the dispatcher ----------------------------------------------------------------------------

TEST_F(PanelRender, OnlyWhilePlayingAndOnlyEffectsWhenInputIsOffOrNotesAreIn3D)
{
    CNewNote& n = Playing(2, 2);
    // One picture and one effect, so a frame of exactly one call means the effect layer alone was
    // drawn.
    n.Effects().List(6) = Textures({}, 1, 100, 40, "word");
    n.Effects().ShowJudgement(6, 100);
    const uint32_t word = n.Effects().List(6)[0];
    struct Case {
        const char* name;
        uint16_t state;
        bool inputOff, display3d;
        int phase;
        bool effects;
        size_t calls; // 0, 1 (the word only) or more (the whole panel)
    } cases[] = {
        {"not playing", CNewNote::PLAY_OVER, false, false, 0, true, 0},
        {"input off", CNewNote::PLAY_RUNNING, true, false, 0, true, 1},
        {"input off, phase 4", CNewNote::PLAY_RUNNING, true, false, 4, true, 0},
        {"input off, no effects", CNewNote::PLAY_RUNNING, true, false, 0, false, 0},
        {"input off and 3D, phase 4", CNewNote::PLAY_RUNNING, true, true, 4, true, 0},
        {"3D display", CNewNote::PLAY_RUNNING, false, true, 4, true, 1},
        {"3D display, no effects", CNewNote::PLAY_RUNNING, false, true, 0, false, 0},
    };
    // Not playing draws nothing. With input off only the effects are drawn, and phase 4 stops
    // those too. The 3D display also leaves only the effects but draws them in phase 4. When both
    // are set the input rule decides, so phase 4 gives 0 calls.
    for (const Case& c : cases) {
        n.SetState(c.state);
        n.SetInputOff(c.inputOff);
        n.Set3DDisplay(c.display3d);
        n.Effects().SetPhase(c.phase);
        CRecording2DBatch batch;
        n.Render(c.effects);
        ASSERT_EQ(batch.calls.size(), c.calls) << c.name;
        if (c.calls == 1)
            EXPECT_EQ(batch.calls[0].texture, word) << c.name;
    }
    n.SetInputOff(false);
    n.Set3DDisplay(false);
    n.SetState(CNewNote::PLAY_RUNNING);
    CRecording2DBatch batch;
    n.Render(true);
    ASSERT_GT(batch.calls.size(), 2u);
    EXPECT_EQ(names.count(batch.calls.front().texture), 1u) << "the board first";
    EXPECT_EQ(batch.calls.back().texture, word) << "the effect layer last";
}

TEST_F(PanelRender, KindSixHidesTheKeysOnlyWhileItRuns)
{
    CNewNote& n = Playing(2, 2);
    // Renders without effects and looks for either of lane 0's two blink pictures, so the answer
    // does not depend on where the blink stands.
    auto keysDrawn = [&] {
        CRecording2DBatch batch;
        n.Render(false);
        return IndexOf(batch.calls, keys[0]) < batch.calls.size() || IndexOf(batch.calls, keys[1]) < batch.calls.size();
    };
    EXPECT_TRUE(keysDrawn());
    clock.now = 5000;
    n.StartItemEffect(6);
    EXPECT_FALSE(keysDrawn());
    n.EndItemEffect(6);
    EXPECT_TRUE(keysDrawn());
}

TEST_F(PanelRender, PressEdgesOverFrames)
{
    for (uint8_t keyStyle : {uint8_t{2}, uint8_t{4}}) {
        CNewNote& n = Playing(keyStyle, 2);
        // The drum style keeps one flash, number 0, for whichever key is pressed; the other style
        // flashes the lane itself.
        const int lane = 2, flashed = keyStyle == 4 ? 0 : 2;
        n.SetLaneHeld(lane, true);
        // Render looks for new presses itself, so the test makes no UpdatePressEdges call. One
        // frame is one look at the keys.
        n.Render(false);
        EXPECT_TRUE(n.IsKeyFlashing(flashed)) << int(keyStyle);
        // Six steps of 50 ms are 300 ms, past the 250 ms a flash lasts. The key stays held
        // throughout.
        for (int frame = 0; frame < 6; ++frame) { // five frames of 50 ms, then over
            clock.now += 50;
            n.Render(false);
        }
        EXPECT_FALSE(n.IsKeyFlashing(flashed)) << "a hold flashes once";
        n.SetLaneHeld(lane, false);
        // A frame must be drawn with the key up, or the press after it would look like the same
        // hold.
        n.Render(false);
        n.SetLaneHeld(lane, true);
        n.Render(false);
        EXPECT_TRUE(n.IsKeyFlashing(flashed)) << "pressed again";
    }
}

TEST_F(PanelRender, PlimoPanelPulsesAlternatesAndBeamsThePressedLanes)
{
    room.plimoValue = 2;
    CNewNote& n = Playing(2, 2);
    const uint32_t back = ui.MakeTexture("pliback", 236, 600, 0xFFFFFFFF), front = ui.MakeTexture("plifront", 236, 600, 0xFFFFFFFF);
    const uint32_t alt[2] = {ui.MakeTexture("plialt0", 192, 64, 0xFFFFFFFF), ui.MakeTexture("plialt1", 192, 64, 0xFFFFFFFF)};
    n.SetPlimoPanelPictures(10, back, front, alt[0], alt[1]);
    std::vector<std::string> asked;
    // The loader is passed in, so the test can record which names are asked for and in what order,
    // and can hand back a picture of known size.
    n.LoadPlimoPanelPictures([&](const char* name) {
        asked.push_back(name);
        return ui.MakeTexture(name, 40, 492, 0xFFFFFFFF);
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"06.png", "07.png", "08.png", "Medicine.png"}));
    clock.now = 1000;
    // The pulse counts from this call, so the clock is set to 1000 first and the draws below are
    // 100, 200 and 3,001 ms into it.
    n.BeginShowTime();
    n.SetPressed(3, 1);
    clock.now = 1100;
    CRecording2DBatch batch;
    n.Render(false);
    ASSERT_GE(batch.calls.size(), 4u);
    EXPECT_EQ(batch.calls[0].texture, back);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 10 - 0.5f);
    // 2 x 100 = 200 = 0xC8. The back and front pictures share this alpha.
    EXPECT_EQ(batch.calls[0].colours[0], 0xC8FFFFFFu) << "2 x 100 in the pulse's first half";
    EXPECT_EQ(batch.calls[1].texture, alt[1]) << "switched: 200 ms since the start";
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, 7 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 427 - 0.5f);
    // The beam is the call right after the front picture, so the front's index is found first and
    // checked to have a call behind it.
    const size_t f = IndexOf(batch.calls, front);
    ASSERT_LT(f + 1, batch.calls.size());
    EXPECT_EQ(batch.calls[f].colours[0], 0xC8FFFFFFu);
    const SBatchCall& beam = batch.calls[f + 1];
    EXPECT_FLOAT_EQ(beam.dest.left, n.GetLaneX(3) - 0.5f);
    EXPECT_FLOAT_EQ(beam.dest.right - beam.dest.left, 32) << "lane 3's beam is 32 wide";
    // 0xB2 is 178, 70 % of 255. The beam keeps its own alpha, apart from the pulse.
    EXPECT_EQ(beam.colours[0], 0xB2FFFFFFu);
    batch.calls.clear();
    clock.now = 1200; // 2 x 200 = 400: 510 - 400
    n.Render(false);
    // In the second half the alpha comes down again: 510 - 400 = 110 = 0x6E.
    EXPECT_EQ(batch.calls[0].colours[0], 0x6EFFFFFFu);
    EXPECT_EQ(batch.calls[1].texture, alt[1]) << "100 ms later: not yet";
    batch.calls.clear();
    clock.now = 1000 + 3001;
    n.Render(false);
    EXPECT_EQ(batch.calls[0].colours[0], 0xFFFFFFFFu) << "the pulse ends after 3 s";
}

// ---- move-up ---------------------------------------------------------------------------------

TEST_F(PanelRender, MoveUpPairsShowAMeasureEarly)
{
    CNewNote& n = Playing(3, 2);
    CRecording2DBatch batch;
    // Measure 0 is not marked but measure 1 is: nothing in the first 96 ticks, yet shown.
    At(n, 50);
    // Position 50 is in the first half of measure 0. The pair already counts as shown, which the
    // key panel depends on, though no note is drawn yet.
    n.DrawMoveUpNotes(0);
    EXPECT_TRUE(batch.calls.empty());
    EXPECT_TRUE(n.IsMoveUpShowing());
    // From tick 96 the pair (measures 0 and 1) stands still, one pixel a tick.
    At(n, 100);
    n.DrawMoveUpNotes(0);
    ASSERT_EQ(batch.calls.size(), 2u) << "lane 6's mark at row 144 is not drawn";
    // Measured from the pair's start, the notes of measure 1 are at 192 + 48 = 240 and 192 + 0 =
    // 192. The later note is drawn first, at 484 - 388 - 0.5 = 95.5, and the other at 47.5.
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 484 - (628 - 240) - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 484 - (628 - 192) - 0.5f);
    EXPECT_EQ(batch.calls[0].texture, pics[0]);
    // 100 ticks is short of the 144 where the countdown begins.
    EXPECT_FALSE(n.IsMoveUpCountdown());
    // Inside the marked measure the pair began one measure earlier: the same places.
    batch.calls.clear();
    At(n, 200);
    n.DrawMoveUpNotes(0);
    ASSERT_EQ(batch.calls.size(), 2u);
    // Still 47.5 after another 100 ticks. Unlike notes that scroll, a pair holds its place while
    // it is shown.
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 484 - (628 - 192) - 0.5f);
    EXPECT_TRUE(n.IsMoveUpCountdown());
    // -200 + 192 is -8, so the value is 453. It falls by one with each tick.
    EXPECT_FLOAT_EQ(n.GetMoveUpCountdown(), (0 - 200 + 192) + 461.0f);
    // Countdown only strictly between 144 and 356 ticks after the pair's start.
    for (int p : {144, 356}) {
        At(n, p);
        n.DrawMoveUpNotes(0);
        EXPECT_FALSE(n.IsMoveUpCountdown()) << p;
    }
    // One tick before the closed end, so the countdown must still run here.
    At(n, 355);
    n.DrawMoveUpNotes(0);
    EXPECT_TRUE(n.IsMoveUpCountdown());
    // Measures 2 and 3 are not marked: nothing, not shown.
    batch.calls.clear();
    At(n, 2 * 192 + 100);
    n.DrawMoveUpNotes(0);
    EXPECT_TRUE(batch.calls.empty());
    EXPECT_FALSE(n.IsMoveUpShowing());
}

TEST_F(PanelRender, MoveUpKeyPanelAndTheLevelBlink)
{
    CNewNote& n = Playing(3, 2);
    CRecording2DBatch batch;
    // No notes have been drawn yet. It is DrawMoveUpNotes that finds whether a pair is shown, so a
    // frame must call it before the key panel.
    n.DrawMoveUpPanel();
    EXPECT_TRUE(batch.calls.empty()) << "only while a pair is shown";
    At(n, 100);
    n.DrawMoveUpNotes(0);
    // Drops the two notes just drawn, so the indexes below count from the panel's first key.
    batch.calls.clear();
    n.SetPressed(2, 1);
    n.SetMoveUpLevel(2);
    clock.now = 1249; // 249 mod 500: the first picture of the pair
    n.DrawMoveUpPanel();
    // Six keys, five direction marks and one level picture, in that order.
    ASSERT_EQ(batch.calls.size(), 12u);
    const float keyX[6] = {276, 313, 348, 383, 418, 453};
    for (int k = 0; k < 6; ++k) {
        const std::string name = "MoveUp_1\\Key_" + std::to_string(k) + (k == 2 ? "_1.png" : "_0.png");
        // Lane 2 is pressed, so its key alone takes the picture ending in _1.
        EXPECT_EQ(batch.calls[size_t(k)].texture, n.GetPicture(name.c_str())) << k;
        EXPECT_FLOAT_EQ(batch.calls[size_t(k)].dest.left, keyX[k] - 0.5f);
        EXPECT_FLOAT_EQ(batch.calls[size_t(k)].dest.top, 557 - 0.5f);
    }
    // The marks are drawn in pairs about x 378: 70 to either side, then 35, then the middle one by
    // itself.
    const struct {
        const char* pic;
        float x;
    } directions[5] = {{"MoveUp_1\\Key0.png", 308}, {"MoveUp_1\\Key0.png", 448}, {"MoveUp_1\\Key1.png", 343},
                       {"MoveUp_1\\Key1.png", 413}, {"MoveUp_1\\Key2.png", 378}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(batch.calls[size_t(6 + i)].texture, n.GetPicture(directions[i].pic));
        EXPECT_FLOAT_EQ(batch.calls[size_t(6 + i)].dest.left, directions[i].x - 0.5f);
    }
    EXPECT_EQ(batch.calls[11].texture, n.GetPicture("MoveUp_1\\level21.png"));
    EXPECT_FLOAT_EQ(batch.calls[11].dest.left, 488 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[11].dest.top, 335 - 0.5f);
    batch.calls.clear();
    // 1250 mod 500 is 250, the first millisecond of the second half, where the level's other
    // picture takes over.
    clock.now = 1250;
    n.DrawMoveUpPanel();
    EXPECT_EQ(batch.calls[11].texture, n.GetPicture("MoveUp_1\\level20.png"));
}

TEST_F(PanelRender, MoveUpRoomDrawsNotesFlashesThenThePanel)
{
    CNewNote& n = Playing(3, 2);
    At(n, 100);
    CRecording2DBatch batch;
    n.Render(false);
    // Two notes and eleven panel pictures. No level was set here, so the level picture is not
    // among them.
    ASSERT_GE(batch.calls.size(), 2u + 11u);
    const size_t firstNote = IndexOf(batch.calls, pics[0]);
    const size_t firstKey = IndexOf(batch.calls, n.GetPicture("MoveUp_1\\Key_0_0.png"));
    EXPECT_LT(firstNote, firstKey);
    // Eleven calls from the first key to the end leave no room for anything drawn after the panel.
    EXPECT_EQ(batch.calls.size() - firstKey, 11u) << "the key panel last";
}

// ---- the gem battle --------------------------------------------------------------------------

class GemBattle : public PanelRender {
protected:
    // A gem battle panel with a full set of bubble pictures. The tests reach these places in the
    // list: 25 pictures a colour from 0, the shots from 84, the wild shot from 100, the small pops
    // from 104, the big pops from 146 and the wild glow from 195.
    CNewNote& Battle(int view)
    {
        room.centred = false;
        CNewNote& n = Playing(2, view, 8);
        n.BubblePictures() = Textures({}, 203, 40, 40, "bubble");
        bigPops = Textures({}, 13, 160, 160, "bigpop");
        // The thirteen big pops replace entries 146 to 158, so a test can tell a big pop from
        // other pictures by its texture.
        for (int f = 0; f < 13; ++f)
            n.BubblePictures()[size_t(146 + f)] = bigPops[size_t(f)];
        back = ui.MakeTexture("bubbleback", 50, 54, 0xFFFFFFFF);
        n.SetBubbleBackground(back);
        n.Effects().List(24) = Textures({}, 10, 80, 40, "gemlabel");
        // Ten digits and, at index 10, the sign.
        n.Effects().List(25) = Textures({}, 11, 20, 30, "gemdigit");
        return n;
    }
    // Empties the four rows: every bubble shot away with the wild shot, the pops run out.
    void Clear(CNewNote& n)
    {
        for (int r = 0; r < 4; ++r)
            while (!n.GetBubbleRow(r).empty())
                n.ShootBubble(r, 4);
        // The rows are now empty but their drawn records are not. 1,000 ms lets the shots land in
        // one draw; 650 ms later the pops have had their 13 frames of 50 ms, and the next draw
        // frees the records.
        clock.frameTime = 1000;
        n.DrawBubbleRows();
        clock.now += 650;
        n.DrawBubbleRows();
        clock.frameTime = 16;
        // The shots that cleared the rows can start score pop-ups and sounds of their own. Both
        // are removed, so that a test sees just what its own shot causes.
        for (int slot : {162, 164, 166})
            n.Effects().StopSlot(slot);
        for (int r = 0; r < 4; ++r)
            ASSERT_TRUE(n.GetBubbleAnims(r).empty());
        g_effects.clear();
    }
    std::vector<uint32_t> bigPops;
    uint32_t back = 0;
};

TEST_F(GemBattle, GarbageFallsOnePixelAMillisecondToItsPlace)
{
    CNewNote& n = Battle(0);
    n.InitBubbleRows();
    n.AddGarbageBubble(0, 2);
    CRecording2DBatch batch;
    clock.now = 1000;
    clock.frameTime = 16;
    n.DrawBubbleRows();
    // Each of the four rows starts with one bubble, and the garbage makes five. A record is drawn
    // as a background and then its bubble, so record i is at calls 2i and 2i + 1.
    ASSERT_EQ(batch.calls.size(), 10u) << "background and bubble of five records";
    // Row 0: the first bubble rests at place 0, the garbage has fallen 16 pixels.
    EXPECT_EQ(batch.calls[0].texture, back);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 22 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 516 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[2].dest.top, 16 - 0.5f);
    // Both divisions cut down: 16 x 255 / 600 gives 6 and 80 % of that is 4. The bottom edge is 16
    // + 54 = 70 pixels down, as the background is 54 high, which gives 29 and then 23 = 0x17.
    EXPECT_EQ(batch.calls[2].colours[0], 0x04FFFFFFu) << "16 x 255 / 600 x 80 %";
    EXPECT_EQ(batch.calls[2].colours[3], 0x17FFFFFFu) << "70 x 255 / 600 x 80 %";
    EXPECT_EQ(batch.calls[3].texture, n.BubblePictures()[25 + 1]) << "colour 2, frame 1 after 200 ms";
    EXPECT_FLOAT_EQ(batch.calls[4].dest.left, 69 + 22 - 0.5f) << "row 1";
    clock.frameTime = 1000;
    n.DrawBubbleRows();
    // 1,000 ms would carry the bubble far past its place, but it stops at 459, one place of 57
    // above the first.
    EXPECT_EQ(n.GetBubbleAnims(0)[1]->drop, 516 - 57);
    // Down and tilted views hang the rows from the top: place 0 at 546 - 516.
    room.noteView = 2;
    batch.calls.clear();
    n.DrawBubbleRows();
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 30 - 0.5f);
    room.centred = true;
    batch.calls.clear();
    n.DrawBubbleRows();
    // Centring adds 243, the same shift as for the key pictures.
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 243 + 22 - 0.5f);
    room.noteView = 1;
    batch.calls.clear();
    n.DrawBubbleRows();
    // The room is still centred here, so this shows that the tilted view ignores it.
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 22 - 0.5f) << "the tilted view's rows stand at x 0";
    n.SetBubblesOver(true);
    batch.calls.clear();
    n.DrawBubbleRows();
    // Once the battle is over the bubble leaves its animation for one picture a colour, at 74 plus
    // the colour.
    EXPECT_EQ(batch.calls[3].texture, n.BubblePictures()[74 + 2]);
}

TEST_F(GemBattle, AShotOfThreeSoundsPopsBigAndStartsPopupKindZero)
{
    CNewNote& n = Battle(0);
    n.InitBubbleRows();
    clock.now = 1000;
    Clear(n);
    n.AddGarbageBubble(0, 2);
    n.AddGarbageBubble(0, 2);
    n.AddGarbageBubble(1, 2);
    // A bubble of another colour in the next row, which must outlast the shot.
    n.AddGarbageBubble(2, 1);
    clock.frameTime = 1000;
    n.DrawBubbleRows(); // all at rest
    // The shot joins two of its colour in row 0 and the one beside them in row 1, three in all.
    // The count leaves out the shot itself.
    ASSERT_EQ(n.ShootBubble(0, 2), 3);
    // The bubbles are marked as soon as the shot is fired but stay drawn until it arrives; no
    // sound or pop-up starts before then.
    EXPECT_EQ(n.GetBubbleAnims(0)[0]->flags & CNewNote::BUBBLE_MARKED, CNewNote::BUBBLE_MARKED);
    // The shot starts at 30 and flies at 1 px/ms to place 2 (516 - 114).
    clock.frameTime = 100;
    CRecording2DBatch batch;
    n.DrawBubbleRows();
    EXPECT_EQ(n.GetBubbleAnims(0)[2]->drop, 130);
    EXPECT_TRUE(g_effects.empty());
    const uint32_t shotPic = n.BubblePictures()[84 + 4 * 2 + n.GetAnimPhase()];
    const size_t shot = IndexOf(batch.calls, shotPic);
    ASSERT_LT(shot + 1, batch.calls.size());
    EXPECT_FLOAT_EQ(batch.calls[shot].dest.left, -1 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[shot].dest.top, 130 - 13 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[shot + 1].dest.left, -15 - 0.5f) << "the glow";
    EXPECT_FLOAT_EQ(batch.calls[shot + 1].dest.top, 130 - 37 - 0.5f);

    // Enough for the 272 pixels left from 130 to 402, so the shot lands during the next draw.
    clock.frameTime = 1000;
    clock.now += 100;
    const uint32_t arrival = clock.now;
    batch.calls.clear();
    n.DrawBubbleRows();
    EXPECT_EQ(g_effects, (std::vector<int>{266}));
    const CJudgeEffects& fx = n.Effects();
    EXPECT_TRUE(fx.GetSlot(162).active);
    EXPECT_EQ(fx.GetSlot(162).list, 24);
    EXPECT_EQ(fx.GetSlot(162).interval, 30);
    EXPECT_EQ(fx.GetSlot(162).frameCount, 10);
    // 400 x 10 / 400 x 5 = 50 is the base, and three bubbles count 3, which makes 150.
    EXPECT_EQ(fx.GetGemNumber(), 3u * (400 * 10 / 400) * 5);
    // Next frame: the shot and the three bubbles pop big, 79 left and 101 above their places.
    batch.calls.clear();
    n.DrawBubbleRows();
    std::vector<const SBatchCall*> popped;
    for (const SBatchCall& c : batch.calls)
        if (c.texture == bigPops[0])
            popped.push_back(&c);
    // Records are drawn row by row: row 0's two bubbles, the shot behind them as popped[2], then
    // row 1's bubble.
    ASSERT_EQ(popped.size(), 4u);
    EXPECT_FLOAT_EQ(popped[0]->dest.left, -79 - 0.5f);
    EXPECT_FLOAT_EQ(popped[0]->dest.top, 516 - 101 - 0.5f);
    EXPECT_FLOAT_EQ(popped[2]->dest.top, 516 - 114 - 101 - 0.5f) << "the shot at its place";
    EXPECT_FLOAT_EQ(popped[3]->dest.left, 69 - 79 - 0.5f) << "row 1's bubble";
    // Frame 12 is the last; at 650 ms the pops are freed and row 2's bubble stays.
    clock.now = arrival + 649;
    // Frame 12 begins 600 ms after the arrival, so 649 is its last millisecond.
    batch.calls.clear();
    n.DrawBubbleRows();
    EXPECT_LT(IndexOf(batch.calls, bigPops[12]), batch.calls.size());
    clock.now = arrival + 650;
    n.DrawBubbleRows();
    EXPECT_TRUE(n.GetBubbleAnims(0).empty());
    EXPECT_TRUE(n.GetBubbleAnims(1).empty());
    // Row 2's record is still there, so the freeing goes by the marks and not by time alone.
    EXPECT_EQ(n.GetBubbleAnims(2).size(), 1u);
}

TEST_F(GemBattle, ShotSoundsAndPopupsBySize)
{
    struct Case {
        int removed;
        std::vector<int> sounds;
        int popupSlot; // 0: none
        uint32_t number;
    } cases[] = {
        {0, {}, 0, 0},
        {1, {264}, 0, 0},
        {2, {265}, 162, 1u * 50},
        {4, {266}, 164, 7u * 50},
        {6, {266}, 166, 31u * 50},
    };
    for (const Case& c : cases) {
        CNewNote& n = Battle(0);
        n.InitBubbleRows();
        clock.now = 1000;
        Clear(n);
        // Taking the rows in turn gives six bubbles as three in row 0 and three in row 1.
        for (int i = 0; i < c.removed; ++i)
            n.AddGarbageBubble(i % 2, 3); // rows 0 and 1 side by side: one group
        // Row 3 holds another colour with empty row 2 between, so it must not be counted.
        n.AddGarbageBubble(3, 1);
        clock.frameTime = 1000;
        n.DrawBubbleRows();
        ASSERT_EQ(n.ShootBubble(0, 3), c.removed);
        // The shot flies and lands within this one draw, and the sound and pop-up start at the
        // landing.
        n.DrawBubbleRows();
        EXPECT_EQ(g_effects, c.sounds) << c.removed;
        for (int slot : {162, 164, 166})
            EXPECT_EQ(n.Effects().GetSlot(slot).active != 0, slot == c.popupSlot) << c.removed << " " << slot;
        if (c.popupSlot)
            EXPECT_EQ(n.Effects().GetGemNumber(), c.number);
        if (c.removed == 0) {
            CRecording2DBatch batch;
            // The pop is first seen in the frame after the landing. For colour 3 the small pop
            // begins at 90 + 14 x 3 = 132.
            n.DrawBubbleRows();
            EXPECT_LT(IndexOf(batch.calls, n.BubblePictures()[90 + 14 * 3]), batch.calls.size())
                << "pops alone with the small pop";
        }
    }
}

TEST_F(GemBattle, AWildShotPopsEveryBubbleOfTheRowsEndColour)
{
    CNewNote& n = Battle(0);
    n.InitBubbleRows();
    clock.now = 1000;
    Clear(n);
    n.AddGarbageBubble(0, 1);
    n.AddGarbageBubble(2, 1);
    n.AddGarbageBubble(3, 2);
    clock.frameTime = 1000;
    n.DrawBubbleRows();
    // Row 3 ends in colour 2 and holds the only one of it, so one bubble is removed.
    EXPECT_EQ(n.ShootBubble(3, 4), 1);
    EXPECT_EQ(n.GetBubbleAnims(3)[1]->flags & CNewNote::BUBBLE_WILD_SHOT, CNewNote::BUBBLE_WILD_SHOT);
    // 10 ms keeps the shot in flight, as its pictures are gone once it has landed.
    clock.frameTime = 10;
    CRecording2DBatch batch;
    n.DrawBubbleRows();
    EXPECT_LT(IndexOf(batch.calls, n.BubblePictures()[100 + n.GetAnimPhase()]), batch.calls.size());
    bool glow = false;
    // Which glow picture is up depends on the clock, so one of the seven is enough.
    for (int g = 0; g < 7; ++g)
        glow = glow || IndexOf(batch.calls, n.BubblePictures()[size_t(195 + g)]) < batch.calls.size();
    EXPECT_TRUE(glow) << "the wild glow";
    clock.frameTime = 1000;
    n.DrawBubbleRows();
    // An ordinary shot that removes one bubble sounds 264; the wild shot sounds 266 whatever it
    // removes here.
    EXPECT_EQ(g_effects, (std::vector<int>{266}));
    EXPECT_EQ(n.GetBubbleRow(0).size(), 1u) << "other colours stay";
}

TEST_F(GemBattle, APictureListShorterThanTheRulesReachDrawsNothingForThem)
{
    CNewNote& n = Battle(0);
    n.InitBubbleRows();
    clock.now = 1000;
    Clear(n);
    n.AddGarbageBubble(0, 1);
    clock.frameTime = 1000;
    n.DrawBubbleRows();
    // Places 0 to 99 are left. The wild shot's pictures from 100 and the big pops from 146 are
    // both out of reach, in flight as well as after the landing.
    n.BubblePictures().resize(100);
    n.ShootBubble(0, 4);
    n.DrawBubbleRows();
    CRecording2DBatch batch;
    n.DrawBubbleRows(); // the big pops lie past the list
    // A missing picture must be skipped. Drawing it with texture 0 would still leave a call in the
    // record.
    for (const SBatchCall& c : batch.calls)
        EXPECT_NE(c.texture, 0u);
}

TEST_F(GemBattle, OpponentRowsSmallBesideThePanelWithTheName)
{
    CNewNote& n = Battle(0);
    const uint8_t body[] = {2, 0, 0, 0, 0x04, 0, 0, 0, 0, 1, 0, 0, 0, 0x02, 0, 0, 0, 0};
    CMsg msg(1, body, sizeof(body));
    ASSERT_TRUE(n.ReadBubbleQueues(msg)); // row 0: 1, 2; row 2: 3
    n.SetOpponentName("rival");
    CRecording2DBatch batch;
    n.DrawOpponentBubbles();
    // The board and three bubbles: the small copy draws no bubble backgrounds.
    ASSERT_EQ(batch.calls.size(), 4u);
    EXPECT_EQ(batch.calls[0].texture, n.GetPicture("notes_board1.png"));
    // The 320 x 600 board at a third of its size, moved to (310, 70).
    EXPECT_NEAR(batch.calls[0].corners[0].x, 310, 0.5);
    EXPECT_NEAR(batch.calls[0].corners[0].y, 70, 0.5);
    // The factor is 0.3: 320 x 0.3 = 96 wide and 600 x 0.3 = 180 high.
    EXPECT_NEAR(batch.calls[0].corners[3].x, 310 + 96, 0.5);
    EXPECT_NEAR(batch.calls[0].corners[3].y, 70 + 180, 0.5);
    // 0.3 x 459 = 137.7, so the second place is at y 207.7.
    EXPECT_NEAR(batch.calls[2].corners[0].y, 70 + 0.3f * (516 - 57), 0.5) << "row 0's second place";
    EXPECT_EQ(batch.calls[1].texture, n.BubblePictures()[0]);
    EXPECT_EQ(batch.calls[2].texture, n.BubblePictures()[25]);
    EXPECT_EQ(batch.calls[3].texture, n.BubblePictures()[50]);
    n.SetOpponentBubblesOver(true);
    room.noteView = 1;
    batch.calls.clear();
    n.DrawOpponentBubbles();
    EXPECT_EQ(batch.calls[1].texture, n.BubblePictures()[75]);
    // In the tilted view the small copy moves to (100, 400).
    EXPECT_NEAR(batch.calls[0].corners[0].x, 100, 0.5);
    EXPECT_NEAR(batch.calls[0].corners[0].y, 400, 0.5);
}

TEST_F(GemBattle, ScorePopupLabelDigitsAndSign)
{
    CNewNote& n = Battle(0);
    CJudgeEffects& fx = n.Effects();
    clock.now = 1000;
    fx.StartGemScorePopup(0, 30, 150);
    CRecording2DBatch batch;
    fx.Render(0, 0);
    // The label, three digits and the sign.
    ASSERT_EQ(batch.calls.size(), 5u);
    EXPECT_EQ(batch.calls[0].texture, fx.List(24)[0]);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 170 - 40 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 286 - 20 - 0.5f);
    EXPECT_EQ(batch.calls[0].colours[0], 0xCFFFFFFFu);
    const int digits[3] = {0, 5, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(batch.calls[size_t(1 + i)].texture, fx.List(25)[size_t(digits[i])]);
        // Digits run leftwards from the ones, 24 apart: 179.5, 155.5 and 131.5.
        EXPECT_FLOAT_EQ(batch.calls[size_t(1 + i)].dest.left, 190 - 24 * i - 10 - 0.5f) << i;
        EXPECT_FLOAT_EQ(batch.calls[size_t(1 + i)].dest.top, 346 - 15 - 0.5f);
    }
    EXPECT_EQ(batch.calls[4].texture, fx.List(25)[10]) << "the sign last";
    // A second pop-up replaces the first.
    fx.StartGemScorePopup(2, 30, 7);
    EXPECT_FALSE(fx.GetSlot(162).active);
    EXPECT_TRUE(fx.GetSlot(166).active);
}

TEST_F(GemBattle, RoomDrawsRowsAfterTheNotesAndTheOpponentLast)
{
    CNewNote& n = Battle(0);
    n.InitBubbleRows();
    n.Effects().List(6) = Textures({}, 1, 100, 40, "word");
    n.Effects().ShowJudgement(6, 100);
    CRecording2DBatch batch;
    n.Render(true);
    const size_t rows = IndexOf(batch.calls, back);
    const size_t word = IndexOf(batch.calls, n.Effects().List(6)[0]);
    size_t board = 0; // the last drawing of the up board: the opponent's small copy
    // The player's own panel uses the same board picture, so the search goes on to the last match,
    // which is the opponent's copy.
    for (size_t i = 0; i < batch.calls.size(); ++i)
        if (batch.calls[i].texture == n.GetPicture("notes_board1.png"))
            board = i;
    ASSERT_LT(rows, batch.calls.size());
    EXPECT_LT(rows, word);
    EXPECT_LT(word, board) << "the opponent's view after the effect layer";
}

// The tilted camera empties the batch when it begins and flushes it when it ends: this batch
// keeps both as marks among the calls, so a trace shows what was drawn through the camera.
class CMarkingBatch : public CRecording2DBatch {
public:
    // Records a mark and keeps the calls. Really clearing them would lose what was drawn before
    // the camera began.
    void Clear() override { Mark("begin"); }
    void Flush() override { Mark("end"); }
    // Finds the first mark at or after a place, or calls.size() if there is none. Starting at a
    // found mark plus one gives the next camera switch.
    size_t Next(const char* mark, size_t from) const
    {
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == SBatchCall::kString && calls[i].text == mark)
                return i;
        return calls.size();
    }
    size_t Last(const char* mark) const
    {
        // Starts at calls.size(), so a mark that does not occur gives the same answer as in Next.
        size_t last = calls.size();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == SBatchCall::kString && calls[i].text == mark)
                last = i;
        return last;
    }

private:
    void Mark(const char* text)
    {
        SBatchCall c;
        c.kind = SBatchCall::kString;
        c.text = text;
        calls.push_back(c);
    }
};

TEST_F(GemBattle, TiltedViewDrawsTheRowsThroughTheCameraAndTheOpponentOnTheScreen)
{
    CNewNote& n = Battle(1);
    n.InitBubbleRows();
    const uint8_t body[] = {1, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CMsg msg(1, body, sizeof(body));
    ASSERT_TRUE(n.ReadBubbleQueues(msg));
    n.Effects().List(6) = Textures({}, 1, 100, 40, "word");
    n.Effects().ShowJudgement(6, 100);
    CMarkingBatch batch;
    n.Render(true);
    // The rows must lie between the first camera start and the second one, which belongs to the
    // effect layer.
    const size_t begin = batch.Next("begin", 0);
    const size_t rows = IndexOf(batch.calls, back);
    const size_t layer = batch.Next("begin", begin + 1); // the effect layer's own camera switches
    ASSERT_LT(begin, rows);
    EXPECT_LT(rows, layer) << "the rows lean with the panel, before the effect layer";
    size_t opponent = 0; // the last colour-1 bubble: the opponent's copy
    // The player's own rows can hold the same colour, so the last match is taken as the
    // opponent's.
    for (size_t i = 0; i < batch.calls.size(); ++i)
        if (batch.calls[i].texture == n.BubblePictures()[0])
            opponent = i;
    const size_t word = IndexOf(batch.calls, n.Effects().List(6)[0]);
    EXPECT_GT(opponent, word) << "the opponent's copy after the effect layer";
    // If the last camera start comes before the word, the word and the opponent's copy after it
    // are both drawn without a new camera.
    EXPECT_LT(batch.Last("begin"), word) << "and on the screen: no camera after the word";
}

TEST_F(PanelRender, TiltedItemBattleDrawsTheSlotsBeforeTheCamera)
{
    room.itemTable[0][0] = 5; // slot 0, item kind 5
    room.itemTableWidth = 1;
    room.itemTableRows = 1;
    // Playing sets the item battle's mode, so the item table is filled in first, as the item
    // battle's own helper does.
    CNewNote& n = Playing(2, 1, 5);
    n.SetItemSlotActive(0, 1);
    clock.now = 1000;
    ASSERT_NE(n.PickItemFromTable(0, 0), 0u);
    CMarkingBatch batch;
    n.Render(false);
    const size_t frame = IndexOf(batch.calls, n.GetPicture("Items\\ItemBack.png"));
    const size_t icon = IndexOf(batch.calls, n.GetPicture("Items\\Item5.png"));
    const size_t begin = batch.Next("begin", 0);
    EXPECT_LT(frame, icon);
    EXPECT_LT(icon, begin) << "in screen space, before the camera";
    EXPECT_LT(begin, batch.Last("end"));
    // The closing mark is the last entry in the record, so nothing is drawn after the camera has
    // ended.
    EXPECT_EQ(batch.Last("end"), batch.calls.size() - 1) << "the camera ends the frame";
}

} // namespace
