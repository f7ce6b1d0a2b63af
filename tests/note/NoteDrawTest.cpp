// Note sprites and long notes against the quads the drawing rules give, on the recording batch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteStretch.h"
#include "platform/gfx/Device.h"
#include "support/files/ChartWriter.h"
#include "support/FakeLocalTime.h"
#include "support/render/Recording2DBatch.h"
#include "support/render/Ui2DHarness.h"
#include "NoteDrawFixture.h"

using Ctl2D::SRectI;
using testsupport::CChartWriter;
using testsupport::CRecording2DBatch;
using testsupport::FloatEvent;
using testsupport::NoteEvent;
using testsupport::SBatchCall;

namespace {

// The same note, x 69, row 100, 80 rows high, is drawn in three views. View 0 counts rows upwards
// on a 600-row screen, so its top is 600 - 100 - 80 = 420; view 2 uses the row as given; view 3
// records no quad. The recorded edges sit half a pixel up and to the left of the whole-number
// position, hence 68.5 for x 69.
TEST_F(NoteDraw, ViewsPlaceThePlainSprite)
{
    struct Case {
        int view;
        size_t quads;
        float top;
    } cases[] = {{0, 1, 420 - 0.5f}, {2, 1, 100 - 0.5f}, {3, 0, 0}};
    for (const Case& c : cases) {
        CNewNote& n = Make(2, c.view);
        CRecording2DBatch batch;
        SRectI r{0, 0, 40, 80};
        n.DrawNote(0, 1, 69, 100, r, 2, 0, 1, 0xFFFFFFFF, -10000);
        ASSERT_EQ(batch.calls.size(), c.quads) << c.view;
        // The empty case has to leave here, because the checks below index the first recorded
        // call.
        if (!c.quads)
            continue;
        EXPECT_EQ(batch.calls[0].texture, pics[1]);
        EXPECT_FLOAT_EQ(batch.calls[0].dest.left, 68.5f);
        EXPECT_FLOAT_EQ(batch.calls[0].dest.top, c.top) << c.view;
        EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom, c.top + 80);
        EXPECT_EQ(batch.calls[0].colours[0], 0xFFFFFFFFu);
    }
}

// With the blink on, the tint runs from red to yellow by its green byte, half the time within a
// 1020 ms cycle: 0 at 0 ms, 510 / 2 = 255 at 510 ms. The cycle then repeats.
TEST_F(NoteDraw, BlinkPulsesAndGreyWins)
{
    CNewNote& n = Make(2, 2);
    n.SetBlink(true);
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    clock.now = 0;
    n.DrawNote(0, 0, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    clock.now = 510;
    n.DrawNote(0, 0, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    // 1220 mod 1020 = 200, and 200 / 2 = 100 = 0x64, the green byte expected in the third call.
    clock.now = 1020 + 200;
    n.DrawNote(0, 0, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    // The argument before the colour drops from 1 to 0 while the blink is still on and the clock
    // has not moved. The grey 0x808080 therefore has to take precedence over the pulse.
    n.DrawNote(0, 0, 0, 0, r, 2, 0, 0, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 4u);
    EXPECT_EQ(batch.calls[0].colours[0], 0xFFFF0000u);
    EXPECT_EQ(batch.calls[1].colours[0], 0xFFFFFF00u);
    EXPECT_EQ(batch.calls[2].colours[0], 0xFFFF6400u);
    EXPECT_EQ(batch.calls[3].colours[0], 0xFF808080u);
}

TEST_F(NoteDraw, DrumPanelTurnsTheSpriteAcrossTheScreen)
{
    CNewNote& n = Make(4, 2);
    n.StartItemEffect(2);
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    n.DrawNote(0, 0, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 1u);
    const SBatchCall& c = batch.calls[0];
    ASSERT_EQ(c.kind, SBatchCall::kQuadCorners);
    // Panel point (px, py) lands at (py - 20, 500 - px).
    const float want[4][2] = {{-20.5f, 500.5f}, {-20.5f, 460.5f}, {-0.5f, 500.5f}, {-0.5f, 460.5f}};
    // The corners come in the order top left, top right, bottom left, bottom right of the unturned
    // sprite. The first is (-0.5, -0.5), which gives (-0.5 - 20, 500 + 0.5) = (-20.5, 500.5); the
    // second is (39.5, -0.5), which gives (-20.5, 460.5). The half-pixel shift is thus applied
    // before the turn.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.corners[i].x, want[i][0], 1e-4) << i;
        EXPECT_NEAR(c.corners[i].y, want[i][1], 1e-4) << i;
    }
}

// In view 1 the opacity grows with the screen row, row x 255 / 200, from nothing at row 0 to full
// at row 200. A sprite crossing either of these rows has to be cut there, since a quad carries
// colours at its corners alone and blends evenly between them.
TEST_F(NoteDraw, TiltedViewFadesTheTopRows)
{
    CNewNote& n = Make(2, 1);
    CRecording2DBatch batch;
    // An 80-row sprite at row -50 has 50 rows above the panel. They are cut off, which leaves rows
    // 0 to 30 on the screen and moves the texture start down by the same 50 rows.
    SRectI a{0, 0, 40, 80};
    n.DrawNote(0, 2, 0, -50, a, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].kind, SBatchCall::kPicEx);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, -0.5f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom, 29.5f);
    // Texture coordinates are fractions of the picture height, so multiplying by its 20 rows gives
    // back a row number.
    EXPECT_FLOAT_EQ(batch.calls[0].uv.top * 20, 50.0f); // rows from the 51st on (20-row picture, wrapped)
    EXPECT_EQ(batch.calls[0].colours[0], 0x00FFFFFFu);
    EXPECT_EQ(batch.calls[0].colours[3], 0x26FFFFFFu); // alpha 30 x 255 / 200 = 38

    batch.calls.clear();
    // This sprite covers rows 150 to 250 and crosses row 200, so it comes out as two quads of 50
    // rows: a fading one and an opaque one. The second must continue the texture at row 50, or the
    // picture would start over at the seam.
    SRectI b{0, 0, 40, 100};
    n.DrawNote(0, 2, 0, 150, b, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 149.5f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom, 199.5f);
    EXPECT_EQ(batch.calls[0].colours[0], 0xBFFFFFFFu); // 150 x 255 / 200 = 191
    EXPECT_EQ(batch.calls[0].colours[2], 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 199.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.bottom, 249.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].uv.top * 20, 50.0f);

    batch.calls.clear();
    // Rows -30 to -10 lie completely above row 0, so no rows are left after the cut and no empty
    // quad may be recorded.
    SRectI c{0, 0, 40, 20};
    n.DrawNote(0, 2, 0, -30, c, 2, 0, 1, 0xFFFFFFFF, -10000);
    EXPECT_TRUE(batch.calls.empty()) << "a sprite wholly above the panel";
}

TEST_F(NoteDraw, VisibilityWindowsCutIntoStrips)
{
    CNewNote& n = Make(2, 0);
    CRecording2DBatch batch;
    n.SetNoteModFlags(0x10000 | 0x100000);
    SRectI r{0, 0, 40, 20};
    n.DrawNote(0, 0, 0, 100, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    EXPECT_TRUE(batch.calls.empty()) << "two windows at once draw nothing";

    // Up view, window 0x10000 (rows 250 to 600): a note at up rows 230..250 is outside it, one
    // at 300..320 inside.
    n.SetNoteModFlags(0x10000);
    // View 0 flips the row: 600 - 350 - 20 = 230. The strips outside the window are still
    // recorded, with alpha 0, so the test has to look at colours and cannot rely on the number of
    // calls.
    n.DrawNote(0, 0, 0, 350, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 3u); // 20 rows: one strip per 10 rows, plus one
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 229.5f);
    EXPECT_EQ(batch.calls[0].colours[0], 0x00FFFFFFu);
    batch.calls.clear();
    // 600 - 280 - 20 = 300, well inside the window, so the first and the last strip are both
    // opaque.
    n.DrawNote(0, 0, 0, 280, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 3u);
    EXPECT_EQ(batch.calls[0].colours[0], 0xFFFFFFFFu);
    EXPECT_EQ(batch.calls[2].colours[3], 0xFFFFFFFFu);
}

// A step changes the alpha used by the following draw, not by the one that triggers it. The steps
// fall in the frames at 250, 450 and 650 ms; the frame at 250 still shows 0xFF, the one at 450
// shows 0x82 and the one at 650 shows 0.
TEST_F(NoteDraw, FlashingNoteStepsEvery200Ms)
{
    CNewNote& n = Make(2, 2);
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    // The timer starts at 0: the first step comes at 200 ms, after the frame that drew it.
    const uint32_t want[] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x82FFFFFF, 0x00FFFFFF};
    const uint32_t times[] = {100, 199, 250, 450, 650};
    int stepped = 0;
    for (uint32_t t : times) {
        clock.now = t;
        // The return value is true in a frame that makes a step, so the sum has to agree with the
        // note's own counter, checked at the end.
        stepped += n.DrawFlashingNote(0, 0, 0, 0, r, 2, 0) ? 1 : 0;
    }
    ASSERT_EQ(batch.calls.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(batch.calls[i].colours[0], want[i]) << i;
    EXPECT_EQ(stepped, 3);
    EXPECT_EQ(n.GetHiddenNoteCounter(), 3);
}

// Picture indices come from data and may lie beyond the table or be negative; both cases must end
// without a quad.
TEST_F(NoteDraw, MissingPicturesDrawNothing)
{
    CNewNote& n = Make(2, 2);
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    n.DrawNote(0, 5000, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    n.DrawNote(0, -1, 0, 0, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    SRectI rect;
    // Starting from 0 makes the later check meaningful: the 11 can come from GetImageRect alone,
    // which sets the offset even when the index has no picture.
    int offset = 0;
    n.GetImageRect(9999, rect, offset);
    EXPECT_TRUE(batch.calls.empty());
    EXPECT_EQ(rect.bottom, 0);
    EXPECT_EQ(offset, 11);
}

// A long note may end in a later measure than it starts in, so the lengths of the measures between
// have to be added up, including a shortened one.
TEST(LongNoteTicks, ShortMeasureAndMissingEnd)
{
    CNoteContextValues room;
    room.keyStyle = 2;
    INoteContext::Set(&room);
    CChartWriter w;
    // The factor 0.5 halves measure 0 from 192 to 96 ticks. The end stands in slot 1 of 4 in
    // measure 1, at 192 / 4 = 48 ticks, so the sum is 96 + 48 = 144; the second value expected
    // below is one more than that, 145.
    w.Add(0, 0, 0, {FloatEvent(0.5f)});
    w.Add(0, 0, 2, {NoteEvent(6, 2), 0, 0, 0});
    w.Add(0, 1, 2, {0, NoteEvent(7, 3), 0, 0});
    w.Add(0, 0, 3, {NoteEvent(8, 2)}); // no end anywhere
    w.Add(0, 2, 4, {0});
    CNewNote n;
    CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    int t[2];
    n.GetLongNoteTicks(t, 0, 2, 0, NoteEvent(6, 2));
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 145);
    // The array still holds 0 and 145 from the call before, so a sum of 0 shows that a search
    // without an end overwrites the old result.
    n.GetLongNoteTicks(t, 0, 3, 0, NoteEvent(8, 2));
    EXPECT_EQ(t[0] + t[1], 0);
    // Measure 99 does not exist in this chart; the answer is the same pair of zeros as for a
    // missing end.
    n.GetLongNoteTicks(t, 99, 2, 0, NoteEvent(6, 2));
    EXPECT_EQ(t[0] + t[1], 0);
    // The context is a plain pointer to an object on this test's stack, so it has to be cleared
    // before that object goes out of scope.
    INoteContext::Set(nullptr);
}

// Fixture for DrawLongNotes by itself. That method works from the note's list, which the lane scan
// would normally fill, so Load loads the chart and then adds the matching entry by hand. The tests
// change the entry's state or stored rows between draws.
class LongNotes : public NoteDraw {
protected:
    // A long note of lane 1 from tick 0 to tick 48 of measure 0 (96 pixels at 2 per tick).
    CNewNote& Load(uint8_t keyStyle, int view)
    {
        CNewNote& n = Make(keyStyle, view);
        CChartWriter w;
        // The third argument is the lane plus 2, so 3 means lane 1. Slot 1 of 4 puts the end at
        // tick 48.
        w.Add(0, 0, 3, {NoteEvent(6, 2), NoteEvent(7, 3), 0, 0});
        CChartWriter::SContainer c = w.Build();
        EXPECT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        LongNoteEntry e;
        e.lane = 1;
        e.event = NoteEvent(6, 2);
        e.lengthPx = 96;
        n.LongNotes().push_back(e);
        return n;
    }
};

// While a note is held (state 2) its start cap stops following the chart and stays near the judge
// line at row 484. The distance depends on the view and the key style: 6 rows below it in view 0,
// 12 in views 1 and 2, and 1 row above it for key style 6.
TEST_F(LongNotes, HeldStartCapSitsOnTheJudgeLine)
{
    struct Case {
        uint8_t keyStyle;
        int view;
        int capY; // down-view row of the start cap
    } cases[] = {{2, 0, 484 + 6}, {2, 2, 484 + 12}, {2, 1, 484 + 12}, {6, 2, 484 - 1}};
    for (const Case& c : cases) {
        CNewNote& n = Load(c.keyStyle, c.view);
        n.LongNotes()[0].state = 2;
        CRecording2DBatch batch;
        n.DrawLongNotes(0, 0, 0);
        ASSERT_GE(batch.calls.size(), 3u);
        const int capPic = c.keyStyle == 6 ? 4 : 4 + 32;
        // The pieces are recorded in the order body, start cap, end cap, so the start cap is call
        // 1.
        const SBatchCall& cap = batch.calls[1];
        EXPECT_EQ(cap.texture, pics[static_cast<size_t>(capPic)]) << int(c.keyStyle);
        const int h = PicHeight(capPic);
        // View 0 turns the cap over on the 600-row screen, so its own height has to be subtracted
        // as well as its row.
        const float top = c.view == 0 ? 600.0f - c.capY - h : static_cast<float>(c.capY);
        // Calls of the other kind carry corners instead of a destination rectangle, so the
        // position is compared for the two rectangle kinds.
        if (cap.kind == SBatchCall::kPicEx || cap.kind == SBatchCall::kPic)
            EXPECT_FLOAT_EQ(cap.dest.top, top - 0.5f) << int(c.keyStyle) << " view " << c.view;
        // The entry keeps the down-view row in view 0 as well; the flip happens on drawing and
        // must not find its way into the stored rows.
        EXPECT_EQ(n.LongNotes()[0].bottomY, c.capY);
        if (c.keyStyle == 6)
            EXPECT_EQ(batch.calls.size(), 7u) << "three pieces and four side pieces";
    }
}

// One entry is taken through the states in turn. State 4 is drawn grey and stays in the list,
// while state 1, or an end row past the screen, takes the entry out.
TEST_F(LongNotes, StatesDecideColourAndRemoval)
{
    CNewNote& n = Load(2, 2);
    // Waiting: drawn white; body rows end on a full tile of the 16-row body picture.
    {
        CRecording2DBatch batch;
        n.DrawLongNotes(0, 0, 0);
        ASSERT_EQ(batch.calls.size(), 3u);
        const LongNoteEntry& e = n.LongNotes()[0];
        // Position 0: bottom tick -24, y base -42; d = 24 x 2 - 42 = 6; length 48 ticks x 2.
        EXPECT_EQ(e.topY, 484 - 96 - 6 + 40);
        EXPECT_EQ(e.bottomY, e.topY + 96 - 40);
        EXPECT_EQ(e.endY, e.topY - 40);
        EXPECT_EQ(batch.calls[0].texture, pics[16 + 4]);
        EXPECT_FLOAT_EQ(batch.calls[0].dest.top, static_cast<float>(e.topY - 1) - 0.5f);
        // The source starts at row 16 instead of 0 because the start is 16 minus the remainder of
        // the length. The texture wraps, so both would look the same, but the last row always
        // falls on the end of a tile.
        EXPECT_FLOAT_EQ(batch.calls[0].uv.top * 16, 16.0f); // 96 mod 16 = 0: rows 16..112
        EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom - batch.calls[0].dest.top, 96.0f);
        EXPECT_EQ(batch.calls[2].colours[0], 0xFFFFFFFFu);
    }
    // Start missed: grey.
    n.LongNotes()[0].state = 4;
    {
        CRecording2DBatch batch;
        n.DrawLongNotes(0, 0, 0);
        ASSERT_EQ(batch.calls.size(), 3u);
        EXPECT_EQ(batch.calls[1].colours[0], 0xFF808080u);
    }
    // Past the bottom of the screen: removed in the next frame.
    n.LongNotes()[0].endY = 601;
    {
        CRecording2DBatch batch;
        n.DrawLongNotes(0, 0, 0);
        EXPECT_TRUE(batch.calls.empty());
        EXPECT_TRUE(n.LongNotes().empty());
    }
    // Released well: removed without being drawn.
    LongNoteEntry e;
    e.state = 1;
    n.LongNotes().push_back(e);
    CRecording2DBatch batch;
    n.DrawLongNotes(0, 0, 0);
    EXPECT_TRUE(batch.calls.empty());
    EXPECT_TRUE(n.LongNotes().empty());
}

// With this room setting the body is 32 pixels wide and starts 33 rows above topY, against 1 row
// in the ordinary case, so it moves up by 32 rows.
TEST_F(LongNotes, PlimoBodyIsTheLaneWidthAndHigher)
{
    room.plimoValue = 2;
    CNewNote& n = Load(2, 2);
    n.LongNotes()[0].lane = 3;
    CRecording2DBatch batch;
    n.DrawLongNotes(0, 0, 0);
    ASSERT_EQ(batch.calls.size(), 3u);
    const LongNoteEntry& e = n.LongNotes()[0];
    EXPECT_FLOAT_EQ(batch.calls[0].dest.right - batch.calls[0].dest.left, 32.0f);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, static_cast<float>(e.topY - 33) - 0.5f);
}

// State 3 turns the body and caps grey, but the four side pieces recorded after them keep full
// white. Their height follows the stretch level: 8 rows at level 0 and 16 at level 2.
TEST_F(LongNotes, SidePiecesStayWhiteAndStretchFromLevelOne)
{
    CNewNote& n = Load(6, 2);
    n.LongNotes()[0].state = 3;
    {
        CRecording2DBatch batch;
        n.DrawLongNotes(0, 0, 0);
        ASSERT_EQ(batch.calls.size(), 7u);
        EXPECT_EQ(batch.calls[1].colours[0], 0xFF808080u);
        for (size_t i = 3; i < 7; ++i) {
            EXPECT_EQ(batch.calls[i].texture, pics[4 + 340]);
            EXPECT_EQ(batch.calls[i].colours[0], 0xFFFFFFFFu);
        }
        // Level 0 draws the pieces unstretched (8 rows).
        EXPECT_NEAR(batch.calls[3].corners[2].y - batch.calls[3].corners[0].y, 8.0f, 1e-4);
        // Calls 3 and 4 form a left and right pair on the same note, 39 pixels apart.
        EXPECT_NEAR(batch.calls[4].corners[0].x - batch.calls[3].corners[0].x, 39.0f, 1e-4);
    }
    // The stretch level is set through a free function, not on this note, so it is state that lies
    // outside the object under test.
    note::SetStretchLevel(2);
    CRecording2DBatch batch;
    // A stored end row of 0 is within the screen, which keeps the entry from being removed before
    // the second draw.
    n.LongNotes()[0].endY = 0;
    n.DrawLongNotes(0, 0, 0);
    ASSERT_EQ(batch.calls.size(), 7u);
    EXPECT_NEAR(batch.calls[3].corners[2].y - batch.calls[3].corners[0].y, 16.0f, 1e-4);
}

} // namespace

namespace {

// Fixture for the whole path of DrawLaneNotes: it scans the chart around the current position,
// draws the plain notes, registers long notes in the list and then draws that list. Unlike the
// LongNotes fixture it adds no entry by hand.
class LaneNotes : public NoteDraw {
protected:
    // Lane 0: four plain notes a measure; lane 1: a long note from tick 0 to tick 48.
    CNewNote& Play(uint8_t keyStyle, int view)
    {
        CNewNote& n = Make(keyStyle, view);
        CChartWriter w;
        w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(2), NoteEvent(3), NoteEvent(4)});
        w.Add(0, 0, 3, {NoteEvent(6, 2), NoteEvent(7, 3), 0, 0});
        // An empty measure 1 makes the chart two measures long, so it ends at tick 384 and the
        // scan does not stop right after the notes.
        w.Add(0, 1, 2, {0});
        // The count covers the four plain notes and both ends of the long note.
        w.noteCount[0] = 6;
        CChartWriter::SContainer c = w.Build();
        EXPECT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
        n.StartPlay(192); // position 0: tick 0 stands 6 rows above the judge line
        return n;
    }
};

// At 2 rows per tick, a tick stands at row 478 - 2 x tick. Notes of a lane are recorded from the
// highest tick down, so tick 144 at row 190 comes first and tick 0 at row 478 last.
TEST_F(LaneNotes, GridRowsAndLongNotesStandWhereTheTicksSay)
{
    CNewNote& n = Play(2, 2);
    CRecording2DBatch batch;
    n.DrawLaneNotes(0);
    ASSERT_EQ(batch.calls.size(), 10u); // 4 notes, the long note's 3 pieces, and again from the list
    const float rows[4] = {478 - 288, 478 - 192, 478 - 96, 478}; // ticks 144, 96, 48, 0
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(batch.calls[static_cast<size_t>(i)].texture, pics[0]);
        EXPECT_FLOAT_EQ(batch.calls[static_cast<size_t>(i)].dest.top, rows[i] - 0.5f) << i;
        EXPECT_FLOAT_EQ(batch.calls[static_cast<size_t>(i)].dest.left, n.GetLaneX(0) - 0.5f);
    }
    EXPECT_FLOAT_EQ(batch.calls[3].dest.top, rows[3] - 0.5f);
    // The long note: body at top y - 1, start cap on the head's row, end cap 96 rows higher.
    EXPECT_EQ(batch.calls[4].texture, pics[16 + 4]);
    EXPECT_FLOAT_EQ(batch.calls[4].dest.top, 478 - 96 + 40 - 1 - 0.5f);
    EXPECT_EQ(batch.calls[5].texture, pics[32 + 4]);
    EXPECT_FLOAT_EQ(batch.calls[5].dest.top, 478 - 0.5f);
    EXPECT_EQ(batch.calls[6].texture, pics[48 + 4]);
    EXPECT_FLOAT_EQ(batch.calls[6].dest.top, 478 - 96 - 0.5f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(batch.calls[static_cast<size_t>(7 + i)].dest.top, batch.calls[static_cast<size_t>(4 + i)].dest.top);
    ASSERT_EQ(n.LongNotes().size(), 1u) << "the record is registered once";
    // Integer division rounds -24 / 192 to 0, so measure 0 is shown although the bottom of the
    // screen is still before the first tick.
    EXPECT_EQ(n.GetShownMeasure(), -24 / 192);

    // Held: the scan leaves it to the list, whose start cap sits at judge line + 12.
    n.LongNotes()[0].state = 2;
    batch.calls.clear();
    n.DrawLaneNotes(0);
    // Four plain notes and three pieces from the list: the scan adds no second copy of a held
    // note, which would otherwise follow the chart while the list's start cap stays put.
    ASSERT_EQ(batch.calls.size(), 7u);
    EXPECT_FLOAT_EQ(batch.calls[5].dest.top, 484 + 12 - 0.5f);
    EXPECT_EQ(n.LongNotes().size(), 1u);
}

// Two things change against the down view: the picture index moves on by one after 200 ms, and the
// 20-row note at row 478 is flipped to 600 - 478 - 20 = 102.
TEST_F(LaneNotes, UpViewFlipsAndTheAnimationSteps)
{
    CNewNote& n = Play(2, 0);
    CRecording2DBatch batch;
    clock.now = 200;
    n.DrawLaneNotes(0);
    ASSERT_EQ(batch.calls.size(), 10u);
    EXPECT_EQ(batch.calls[0].texture, pics[1]) << "phase 1 after 200 ms";
    EXPECT_FLOAT_EQ(batch.calls[3].dest.top, 600 - 478 - 20 - 0.5f);
}

// A note judged class 4 (result row 4) is no longer drawn; a type-1 code is drawn like a plain
// note but without that test.
TEST_F(LaneNotes, TypeOneNotesSkipTheResultTest)
{
    CNewNote& n = Make(2, 2);
    CChartWriter w;
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(2, 1), 0, 0}); // ticks 0 (plain) and 48 (type 1)
    w.Add(0, 1, 2, {0});
    w.noteCount[0] = 2;
    CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    n.StartPlay(192);
    {
        CRecording2DBatch batch;
        n.DrawLaneNotes(0);
        EXPECT_EQ(batch.calls.size(), 2u);
    }
    // Both rows judged class 4: only the type-1 note stays.
    auto* result = const_cast<SResultPackage*>(n.GetResult(0, 0));
    ASSERT_NE(result, nullptr);
    ASSERT_GE(result->rows.size(), 2u);
    result->rows[0] = result->rows[1] = 4;
    CRecording2DBatch batch;
    n.DrawLaneNotes(0);
    ASSERT_EQ(batch.calls.size(), 1u);
    // The remaining quad is at 478 - 96 = 382, the row of tick 48, which identifies it as the
    // type-1 note.
    EXPECT_FLOAT_EQ(batch.calls[0].dest.top, 478 - 96 - 0.5f);
}

// Five notes a measure sit 38 ticks apart; tick 190 is on that grid but past the fifth note, and
// holds none (it read past the measure's events).
TEST_F(LaneNotes, ACountThatDoesNotDivideTheMeasureDrawsOnlyItsNotes)
{
    CNewNote& n = Make(2, 2);
    CChartWriter w;
    // 192 / 5 is cut to 38, so the notes stand at ticks 0, 38, 76, 114 and 152. The next grid
    // point, 5 x 38 = 190, is still below 192 and would be index 5 in a measure whose last index
    // is 4.
    w.Add(0, 0, 2, {NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1)});
    w.Add(0, 1, 2, {0});
    w.noteCount[0] = 5;
    CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    n.StartPlay(192);
    CRecording2DBatch batch;
    n.DrawLaneNotes(0);
    EXPECT_LE(batch.calls.size(), 5u);
}

TEST_F(LaneNotes, NothingAfterTheEnd)
{
    CNewNote& n = Play(2, 2);
    // A second StartPlay replaces the position set by Play. The bottom tick is 4 x 192 - 192 - 24
    // = 552, by the same rule that gives -24 for a start at 192.
    n.StartPlay(192 * 4); // bottom tick 552, past the end tick 384
    CRecording2DBatch batch;
    n.DrawLaneNotes(0);
    EXPECT_TRUE(batch.calls.empty());
}

} // namespace

namespace {

// The board takes its alpha from the room, here 0x80, while the flash has its own, 0xB2. Lane 1
// uses the picture numbered 2.
TEST_F(LanePanel, BoardThenFlashesThatExpireAfter200Ms)
{
    room.transparence = 0x80;
    CNewNote& n = Panel(2, 0);
    n.SetHitFlash(1, 1000);
    clock.now = 1200;
    CRecording2DBatch batch;
    n.DrawLanePanel(2);
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(names[batch.calls[0].texture], "notes_board1.png");
    EXPECT_EQ(batch.calls[0].colours[0], 0x80FFFFFFu);
    EXPECT_FLOAT_EQ(batch.calls[0].dest.bottom, 599.5f);
    EXPECT_EQ(names[batch.calls[1].texture], "notes_board_click2.png");
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, 15 + 69 - 0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.top, 42 - 0.5f);
    EXPECT_EQ(batch.calls[1].colours[0], 0xB2FFFFFFu);
    EXPECT_EQ(n.GetHitFlash(1), 1000) << "200 ms old still counts";
    clock.now = 1201;
    // At 201 ms the flash is drawn once more and then reset to -1, so this frame still adds two
    // calls. The draw after it adds the board alone, which brings the total from 4 to 5.
    n.DrawLanePanel(2);
    EXPECT_EQ(batch.calls.size(), 4u);
    EXPECT_EQ(n.GetHitFlash(1), -1);
    n.DrawLanePanel(2);
    EXPECT_EQ(batch.calls.size(), 5u);
}

// Slot 7 holds the miss flash. It puts the miss picture on all four lanes, and the hit flash set
// in slot 0 does not show beside it. A time of 0 is a real start time here; the unset value is -1.
TEST_F(LanePanel, MissFlashCoversEveryLaneInTheDownView)
{
    CNewNote& n = Panel(2, 2);
    n.SetHitFlash(0, 0);
    n.SetHitFlash(7, 0);
    CRecording2DBatch batch;
    n.DrawLanePanel(2);
    ASSERT_EQ(batch.calls.size(), 5u);
    EXPECT_EQ(names[batch.calls[0].texture], "notes_board7.png");
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(names[batch.calls[i].texture], "notes_board_miss1.png");
        EXPECT_FLOAT_EQ(batch.calls[i].dest.top, -0.5f);
    }
}

TEST_F(LanePanel, DrumAndMoveUpBoards)
{
    {
        CNewNote& n = Panel(4, 0);
        CRecording2DBatch batch;
        n.DrawLanePanel(4);
        ASSERT_EQ(batch.calls.size(), 1u);
        EXPECT_EQ(names[batch.calls[0].texture], "notes_board_drum.png");
        // The drum board is recorded by its corners, as the drum sprites are, because it is turned
        // across the screen.
        EXPECT_EQ(batch.calls[0].kind, SBatchCall::kQuadCorners);
        n.SetAltDrumBoard(true);
        n.DrawLanePanel(4);
        // The batch is not cleared between the draws, so the second board is call 1.
        EXPECT_EQ(names[batch.calls[1].texture], "notes_board_drum1.png");
    }
    CNewNote& n = Panel(3, 0);
    CRecording2DBatch batch;
    n.DrawLanePanel(3);
    // Without the ready flag the panel must not reach for pictures that are not loaded yet, so not
    // even the board is drawn.
    EXPECT_TRUE(batch.calls.empty()) << "nothing until the move-up pictures are ready";
    n.SetMoveUpPicturesReady(true);
    n.SetPressed(1, 1);
    n.DrawLanePanel(3);
    ASSERT_EQ(batch.calls.size(), 3u);
    EXPECT_EQ(names[batch.calls[2].texture], "MoveUp_1\\KeyDown1.png");
    EXPECT_FLOAT_EQ(batch.calls[2].dest.left, 278 + 35 - 0.5f);
}

} // namespace

namespace {

// Each case starts an item effect at 1000 ms and draws one frame a given time later. Effects that
// move or scale the sprite are recorded by corners; those that change the colour alone, or leave
// this image as it is, stay plain pictures.
TEST_F(NoteDraw, ItemDistortionsAtFixedTimes)
{
    struct Case {
        uint8_t kind;
        uint32_t elapsed;
        int image; // 0 a plain note, 16 a long-note body
        SBatchCall::Kind drawn;
        float dx, dy;    // offset of the top-left corner (transform kinds)
        uint32_t colour; // top-left corner colour
    } cases[] = {
        {3, 125, 0, SBatchCall::kQuadCorners, 20, 0, 0xFFFFFFFF},   // 20 sin(5 pi / 6) + 10
        {101, 125, 0, SBatchCall::kQuadCorners, 20, 0, 0xFFFFFFFF},
        {107, 125, 0, SBatchCall::kQuadCorners, 20, 20, 0xFFFFFFFF},
        {5, 0, 0, SBatchCall::kPic, 0, 0, 0x00FFFFFF},
        {5, 500, 0, SBatchCall::kPic, 0, 0, 0xFFFFFFFF},
        {2, 300, 16, SBatchCall::kPic, 0, 0, 0xFFFFFFFF},          // bodies do not swing
        {106, 300, 16, SBatchCall::kPic, 0, 0, 0xFFFFFFFF},
        {105, 7500, 0, SBatchCall::kQuadCorners, 0, 0, 0xFFFFFFFF}, // back to full size
        {105, 1500, 0, SBatchCall::kQuadCorners, 10, 50, 0xFFFFFFFF}, // half size about (x + 20, 300)
    };
    for (const Case& c : cases) {
        CNewNote& n = Make(2, 2);
        // The start must not be 0 here, since some kinds take a start time of 0 as not running;
        // the end of the test relies on just that.
        clock.now = 1000;
        n.StartItemEffect(c.kind);
        clock.now = 1000 + c.elapsed;
        CRecording2DBatch batch;
        SRectI r{0, 0, 40, 20};
        n.DrawNote(0, c.image, 0, 200, r, 2, 0, 1, 0xFFFFFFFF, -10000);
        ASSERT_EQ(batch.calls.size(), 1u) << int(c.kind);
        const SBatchCall& call = batch.calls[0];
        EXPECT_EQ(call.kind, c.drawn) << int(c.kind);
        EXPECT_EQ(call.colours[0], c.colour) << int(c.kind);
        if (call.kind == SBatchCall::kQuadCorners) {
            // 105 at 1500 ms: scale 0.5 about (20, 300): (-0.5, 199.5) goes to (9.75, 249.75).
            const float sx = c.kind == 105 && c.elapsed == 1500 ? 0.5f : 1.0f;
            // The half-size case goes by the formula, not by the dx and dy of the table. The
            // half-pixel offset is scaled too, so the exact shift is 10.25 and 50.25.
            const float wantX = c.kind == 105 && c.elapsed == 1500 ? 20 + (-0.5f - 20) * sx : -0.5f + c.dx;
            const float wantY = c.kind == 105 && c.elapsed == 1500 ? 300 + (199.5f - 300) * sx : 199.5f + c.dy;
            EXPECT_NEAR(call.corners[0].x, wantX, 1e-3) << int(c.kind);
            EXPECT_NEAR(call.corners[0].y, wantY, 1e-3) << int(c.kind);
        }
    }
    // A start time of 0 switches kind 3 off.
    CNewNote& n = Make(2, 2);
    clock.now = 0;
    n.StartItemEffect(3);
    clock.now = 125;
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    n.DrawNote(0, 0, 0, 200, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].kind, SBatchCall::kPic);
}

} // namespace


namespace {

// The panel viewport begins at x 135 and is 550 wide; setting the screen viewport and ending the
// tilted view brings back the full 800, so later drawing is not clipped to the panel.
TEST_F(NoteDraw, TiltedCameraViewportsAndBack)
{
    CNewNote& n = Make(2, 1);
    CJudgeEffects& fx = n.Effects();
    plat::gfx::Viewport v;
    fx.BeginTiltedView();
    fx.SetPanelViewport();
    ASSERT_TRUE(plat::gfx::Succeeded(ui.device->GetViewport(&v)));
    EXPECT_EQ(v.X, 135u);
    EXPECT_EQ(v.Width, 550u);
    EXPECT_EQ(v.Height, 600u);
    fx.SetScreenViewport();
    fx.EndTiltedView();
    ASSERT_TRUE(plat::gfx::Succeeded(ui.device->GetViewport(&v)));
    EXPECT_EQ(v.X, 0u);
    EXPECT_EQ(v.Width, 800u);
    // The mode is changed after the note was made, and the next SetPanelViewport call already
    // follows it.
    room.specialMode = 4; // the new-lean panels take the whole width
    fx.SetPanelViewport();
    ASSERT_TRUE(plat::gfx::Succeeded(ui.device->GetViewport(&v)));
    EXPECT_EQ(v.X, 0u);
    EXPECT_EQ(v.Width, 800u);
}

} // namespace

namespace {

// Body retiling, lane speeds and converging lanes at fixed times (down view unless said).
TEST_F(NoteDraw, RetilingAndLaneDistortions)
{
    struct Case {
        uint8_t kind;
        int view, image, x, y, rows; // rows: height of the source rectangle
        float dx, dy;                // offset of the top-left corner
        int top, bottom;             // the caller's rectangle afterwards (-1: unchanged)
    } cases[] = {
        {4, 2, 0, 0, 77, 20, 0, 20, -1, -1},      // 20 sin(pi (77 - 27) / 100)
        {102, 2, 0, 0, 77, 20, 0, 20, -1, -1},    // at 500 ms the scale is 1: the bend alone
        {10, 2, 0, 207, 200, 20, 0, 100, -1, -1}, // lane 3 runs twice as fast below row 100
        {104, 2, 0, 69, 200, 20, 0, 0, -1, -1},   // lane 1 never moves
        // Lane 0 body from 200 to 280: top 200 + 0.5 x 60, bottom 1.5 x 141 + 139 = 350.5;
        // 120 rows ending on a full 16-row tile.
        {10, 2, 16, 0, 200, 80, 0, 30, 8, 128},
        // Kind 4 body at 117 .. 197: v = 20 sin(pi / 2) = 20, bottom bend 20 sin(1.3 pi) = -16.18.
        // L = trunc(180.82 - 137) = 43 rows: top 16 - 43 mod 16, bottom that + 180 - 137.
        {4, 2, 16, 0, 117, 80, 0, 20, 5, 48},
        // Lanes converge: down view, lane 1, D = 600 - 20 - 100.
        {11, 2, 0, 69, 100, 20, -480.0f / 7, 0, -1, -1},
        // Up view: down row 450 flips to 130; d = 130 - 27.
        {11, 0, 0, 69, 450, 20, -103.0f / 7, 0, -1, -1},
    };
    for (const Case& c : cases) {
        CNewNote& n = Make(2, c.view);
        clock.now = 1000;
        n.StartItemEffect(c.kind);
        clock.now = 1500;
        CRecording2DBatch batch;
        SRectI r{0, 0, 40, c.rows};
        // DrawNote may write to the rectangle it is given, so r is built anew for each case.
        n.DrawNote(0, c.image, c.x, c.y, r, 2, 0, 1, 0xFFFFFFFF, -10000);
        ASSERT_EQ(batch.calls.size(), 1u) << int(c.kind);
        const SBatchCall& call = batch.calls[0];
        ASSERT_EQ(call.kind, SBatchCall::kQuadCorners) << int(c.kind);
        const float screenY = c.view == 0 ? 600.0f - c.y - c.rows : static_cast<float>(c.y);
        EXPECT_NEAR(call.corners[0].x, c.x - 0.5f + c.dx, 1e-3) << int(c.kind) << " image " << c.image;
        EXPECT_NEAR(call.corners[0].y, screenY - 0.5f + c.dy, 1e-3) << int(c.kind) << " image " << c.image;
        // Retiled bodies hand back the new source rows. For 120 rows the start is 16 - 120 mod 16
        // = 8 and the end 8 + 120 = 128; for 43 rows it is 16 - 11 = 5 and 48.
        if (c.top >= 0) {
            EXPECT_EQ(r.top, c.top) << int(c.kind);
            EXPECT_EQ(r.bottom, c.bottom) << int(c.kind);
        }
    }
    // Up view above row 27: kind 11 leaves the sprite alone (it needs no start time).
    CNewNote& n = Make(2, 0);
    clock.now = 0;
    n.StartItemEffect(11);
    CRecording2DBatch batch;
    SRectI r{0, 0, 40, 20};
    // 600 - 570 - 20 = 10, which is above row 27, so there is no distance left to converge over.
    n.DrawNote(0, 0, 69, 570, r, 2, 0, 1, 0xFFFFFFFF, -10000);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].kind, SBatchCall::kPic);
}

// Speed shift, curtain and cover each keep a timer that DrawLaneNotes checks. The effects still
// run at 19999 ms and are gone at exactly 20000 ms, and without a draw call none of them would
// end.
TEST_F(LaneNotes, ItemTimersRunTwentySeconds)
{
    CNewNote& n = Play(2, 2);
    CJudgeEffects& fx = n.Effects();
    // The speed has to be set before the shift starts, because the shift saves the current level
    // and puts it back at the end.
    n.SetScrollSpeed(4);
    n.StartSpeedShift();
    n.StartItemEffect(12); // the curtain
    n.OnEffectIcon(2);     // the five-sprite cover
    clock.now = 100000;    // the first check restarts each timer
    n.DrawLaneNotes(0);
    EXPECT_TRUE(n.IsSpeedShifted());
    const int level = n.GetScrollSpeedLevel();
    EXPECT_TRUE(level == 2 || level == 6) << level;
    EXPECT_TRUE(fx.GetSlot(CJudgeEffects::SLOT_COVER).active);
    EXPECT_FLOAT_EQ(fx.GetSlot(CJudgeEffects::SLOT_COVER).x, 174);
    EXPECT_FLOAT_EQ(fx.GetSlot(CJudgeEffects::SLOT_COVER).y, 200 + 197);
    EXPECT_TRUE(fx.GetSlot(CJudgeEffects::SLOT_CURTAIN + 14).active);
    EXPECT_FLOAT_EQ(fx.GetSlot(CJudgeEffects::SLOT_CURTAIN).y, 80);
    clock.now = 119999;
    n.DrawLaneNotes(0);
    EXPECT_TRUE(n.IsSpeedShifted());
    clock.now = 120000;
    n.DrawLaneNotes(0);
    EXPECT_FALSE(n.IsSpeedShifted());
    EXPECT_EQ(n.GetScrollSpeedLevel(), 4) << "the saved speed comes back";
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_COVER).active);
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_CURTAIN).active);
}

// Icon 2 starts the cover as item kind 1 does: a cover of kind 1 already running begins afresh
// and runs its full twenty seconds from the icon, rather than ending with the first one.
TEST_F(LaneNotes, CoverIconRestartsARunningCover)
{
    CNewNote& n = Play(2, 2);
    CJudgeEffects& fx = n.Effects();
    clock.now = 1000;
    n.StartItemEffect(1);
    clock.now = 100000; // the first check restarts the timer and shows the cover
    n.DrawLaneNotes(0);
    ASSERT_TRUE(fx.GetSlot(CJudgeEffects::SLOT_COVER).active);
    clock.now = 110000;
    n.OnEffectIcon(2);
    EXPECT_TRUE(n.GetGroupA());
    // This draw takes place at the same 110000 ms as the icon, so the new cover runs to 130000.
    // The first one, restarted at 100000, would have ended at 120000, and the check at 125000
    // falls between the two.
    n.DrawLaneNotes(0);
    clock.now = 125000; // past the end of the first cover
    n.DrawLaneNotes(0);
    EXPECT_TRUE(fx.GetSlot(CJudgeEffects::SLOT_COVER).active);
    EXPECT_TRUE(n.GetGroupA());
    clock.now = 130000;
    n.DrawLaneNotes(0);
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_COVER).active);
    EXPECT_FALSE(n.GetGroupA());
}

TEST_F(LaneNotes, NoteMarksClearAfterTwentySeconds)
{
    CNewNote& n = Play(2, 2);
    clock.now = 5000;
    n.OnEffectIcon(3); // marks notes at random and starts the timer
    auto marked = [&n] {
        int count = 0;
        for (int s = 0; s < static_cast<int>(n.GetNoteCount()); ++s)
            count += n.GetNoteState(s).b[0] != 0;
        return count;
    };
    // The icon marks notes at random, so the test marks all of them itself; the counts below then
    // do not depend on the draw.
    for (int s = 0; s < static_cast<int>(n.GetNoteCount()); ++s)
        n.NoteState(s).b[0] = 1;
    // The icon starts this timer at 5000 ms and the first draw does not restart it, in contrast to
    // the cover and curtain timers: the marks go at 5000 + 20000 = 25000.
    clock.now = 24999;
    n.DrawLaneNotes(0);
    EXPECT_GT(marked(), 0);
    clock.now = 25000;
    n.DrawLaneNotes(0);
    EXPECT_EQ(marked(), 0);
}

TEST(ScrollSpeed, LevelsAndRandomShifts)
{
    CNewNote n;
    for (int level = 0; level < 9; ++level) {
        n.SetScrollSpeed(level);
        EXPECT_EQ(n.GetScrollSpeedLevel(), level);
    }
    // Odd draws go up two levels, even draws down two; kept within 1..8.
    struct Case {
        int from, up, down;
    } cases[] = {{0, 2, 1}, {1, 3, 1}, {7, 8, 5}, {4, 6, 2}};
    for (const Case& c : cases)
        for (int i = 0; i < 8; ++i) {
            // The level is put back before each try, as every shift moves it. Level 0 can be set
            // directly, but a shift down from it gives 1, and a shift up from 7 stops at 8 instead
            // of 9.
            n.SetScrollSpeed(c.from);
            EXPECT_EQ(n.ShiftScrollSpeedRandomly(), 1);
            const int got = n.GetScrollSpeedLevel();
            EXPECT_TRUE(got == c.up || got == c.down) << c.from << " gave " << got;
        }
}

// Rows of the table are the current panel, columns the next one.
TEST(NewLeanHints, ByCurrentAndNextPanel)
{
    CNewNote n;
    const int want[3][3] = {{4, 6, 4}, {1, 3, 3}, {0, 5, 5}};
    for (int c = 0; c < 3; ++c)
        for (int next = 0; next < 3; ++next) {
            n.Panel().current = c;
            n.Panel().next = next;
            EXPECT_EQ(n.GetNewLeanHintId(), want[c][next]) << c << " " << next;
        }
    // A current panel outside 0 to 2 must not index past the table; it gives hint 5, with next
    // still 2 from the loop.
    n.Panel().current = 7;
    EXPECT_EQ(n.GetNewLeanHintId(), 5);
}

} // namespace

namespace {

TEST_F(NoteDraw, NewLeanMarkersPickTargetsAndEndTheBlink)
{
    room.specialMode = 4;
    CNewNote& n = Make(7, 0);
    CChartWriter w;
    // Four slots in a measure of 192 ticks put code 501 at tick 0 and code 502 at tick 96, both in
    // view from the start position.
    w.Add(0, 0, 2, {501, 0, 502, 0});
    w.Add(0, 1, 2, {0});
    CChartWriter::SContainer c = w.Build();
    ASSERT_TRUE(n.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    n.StartPlay(192);
    std::vector<int> hints, ends;
    // The listeners refer to the local vectors, so the note must not draw again once this test has
    // returned.
    n.hintListeners.push_back([&](int v) { hints.push_back(v); });
    n.endMarkerListeners.push_back([&](int v) { ends.push_back(v); });
    n.Panel().blinkStart = 1; // as a passed target marker leaves it
    clock.now = 10000;
    n.DrawLaneNotes(0);
    ASSERT_EQ(hints.size(), 1u) << "one target pick a frame";
    EXPECT_EQ(hints[0], n.GetNewLeanHintId());
    EXPECT_NE(n.Panel().next, 1) << "the pick avoids the current panel";
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(n.Panel().blinkOn, 0) << "the end marker (scanned after the blink start) ends the blink";
    clock.now = 15000;
    n.DrawLaneNotes(0);
    EXPECT_EQ(hints.size(), 1u) << "no new pick within 6 s";
    // Moving the clock does not move the chart position, so the markers are still in view. 6001 ms
    // after the first pick the waiting time is over and the same marker causes a second one.
    clock.now = 16001;
    n.DrawLaneNotes(0);
    EXPECT_EQ(hints.size(), 2u);
}

} // namespace
