// Scroll bars and the slider: wheel, arrows, page clicks, thumb drags, snapping.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "2DControl/CtlDragStatic.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/buttons/CtlButton.h"
#include "ControlFixture.h"
#include "../TestCtl.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;

namespace {

using ScrollBars = ctltest::ControlTest;

// These tests drive the vertical bar, the horizontal bar and the slider by calling their handlers
// directly with made-up events, so no UI manager routes any input. SBar gives most of them a bar
// on which one pixel of thumb travel equals one position. The position and the thumb's place are
// tied together in UpdateInput, so the tests call it after changing a position or range and before
// they read the thumb's coordinates. Drags go the other way: the thumb moves first and the
// position follows from it.
SInputEvent Wheel(int32_t delta) {
    SInputEvent e;
    e.nType = INPUT_WHEEL;
    // The signed delta travels as its 32-bit pattern: -120 is stored as 4294967176 and must be
    // read back as signed.
    e.nData = static_cast<uint32_t>(delta);
    return e;
}

// A vertical bar of 20 x 100 at (100, 50) without arrow buttons and with a 20 x 20 thumb.
struct SBar {
    SBar() {
        const SRectI r{100, 50, 120, 150};
        EXPECT_TRUE(bar.Create(nullptr, &r, nullptr, nullptr, false));
        bar.m_level = 1;
        bar.m_thumb->m_localRect = {0, 0, 20, 20};
        // The track is 100 pixels and the thumb 20, which leaves 80 free pixels for the range
        // 0..80. Position 40 therefore puts the thumb at y 40.
        bar.SetRange(0, 80);
        bar.SetPageSize(10);
        bar.SetPos(40);
        bar.UpdateInput();
    }
    CCtlScrollBarV bar;
};

TEST_F(ScrollBars, WheelStepsByWholeNotchesAndNeverTakesTheEvent) {
    const struct {
        int32_t delta;
        // Each full 120 moves one step against the sign of the delta, starting from 5. A delta of
        // 60 is less than a notch and moves nothing, while -1200 would reach 15 and stops at 10.
        int32_t expected;
    } cases[] = {{120, 4}, {240, 3}, {60, 5}, {-120, 6}, {-1200, 10}, {1200, 0}};
    for (const auto& c : cases) {
        SBar b;
        b.bar.SetRange(0, 10);
        b.bar.SetPos(5);
        EXPECT_FALSE(b.bar.OnWheel(Wheel(c.delta)));
        EXPECT_EQ(b.bar.GetPos(), 5) << "wheel is off until enabled";
        b.bar.EnableWheel(true);
        EXPECT_FALSE(b.bar.OnWheel(Wheel(c.delta)));
        EXPECT_EQ(b.bar.GetPos(), c.expected) << c.delta;
    }
}

TEST_F(ScrollBars, ArrowStepsStayInsideTheRange) {
    SBar b;
    b.bar.SetRange(0, 2);
    b.bar.SetStep(1);
    b.bar.SetPos(0);
    b.bar.StepBack();
    EXPECT_EQ(b.bar.GetPos(), 0);
    for (int i = 0; i < 5; ++i)
        b.bar.StepForward();
    EXPECT_EQ(b.bar.GetPos(), 2);
}

TEST_F(ScrollBars, ArrowButtonsClickThroughTheBar) {
    const SRectI r{0, 20, 20, 120};
    CCtlScrollBarV bar;
    ASSERT_TRUE(bar.Create(nullptr, &r, nullptr, nullptr, true));
    ASSERT_NE(bar.m_upButton, nullptr);
    ASSERT_NE(bar.m_downButton, nullptr);
    bar.SetRange(0, 10);
    bar.SetPos(5);
    // Code 1 is the click. The button passed along decides the direction: 5 goes to 4, then two
    // clicks down give 6.
    bar.OnChildEvent(1, bar.m_upButton, 0);
    EXPECT_EQ(bar.GetPos(), 4);
    bar.OnChildEvent(1, bar.m_downButton, 0);
    bar.OnChildEvent(1, bar.m_downButton, 0);
    EXPECT_EQ(bar.GetPos(), 6);
    bar.OnChildEvent(7, bar.m_downButton, 0);
    EXPECT_EQ(bar.GetPos(), 6) << "other codes are ignored";
}

TEST_F(ScrollBars, PageClicksMoveByThePageBeforeAndAfterTheThumb) {
    testctl::SCaptureReset reset;
    SBar b;
    // Thumb at 40 of 0..80 on an 80-pixel free track: y = 40.
    EXPECT_EQ(static_cast<int>(b.bar.m_thumb->m_y), 40);
    // Screen y 55 is 5 inside the bar, above the thumb at 40..60. The position drops by one page
    // of 10 and does not jump to the pointer.
    EXPECT_TRUE(b.bar.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 105, 55))); // above the thumb
    EXPECT_EQ(b.bar.GetPos(), 30);
    b.bar.UpdateInput();
    EXPECT_TRUE(b.bar.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 105, 145))); // below it
    EXPECT_EQ(b.bar.GetPos(), 40);
    // Screen y 95 is 45 inside the bar, which the thumb covers. The bar returns false and keeps
    // its position.
    EXPECT_FALSE(b.bar.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 115, 95))) << "the thumb takes its own press";
    EXPECT_EQ(b.bar.GetPos(), 40);
    EXPECT_FALSE(b.bar.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 10)));
}

TEST_F(ScrollBars, ThumbDragMovesThePositionAndTellsTheHandlers) {
    SBar b;
    struct SLog {
        void OnScroll(CCtlScrollBar*, int32_t p) { seen.push_back(p); }
        std::vector<int32_t> seen;
    } log;
    b.bar.m_scrollHandlers.Add(MakeDelegate(&log, &SLog::OnScroll));
    // The press point is kept relative to the thumb, so the bar's top and this offset both come
    // off the pointer: 115 - 50 - 5 = 60.
    b.bar.m_thumb->m_leftPress = {5, 5};
    // Drag to screen y 50 + 60 + 5: the thumb's top goes to 60 of 80 free pixels.
    b.bar.OnChildEvent(CCtlDragStatic::kLeftDragMove, b.bar.m_thumb, SInputEvent::PackPos(105, 115));
    EXPECT_EQ(static_cast<int>(b.bar.m_thumb->m_y), 60);
    EXPECT_EQ(b.bar.GetPos(), 60);
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0], 60);
    // Past the end the thumb stops at the track's end.
    b.bar.OnChildEvent(CCtlDragStatic::kLeftDragMove, b.bar.m_thumb, SInputEvent::PackPos(105, 400));
    EXPECT_EQ(static_cast<int>(b.bar.m_thumb->m_y), 80);
    EXPECT_EQ(b.bar.GetPos(), 80);
    // Moves already change the position and call the handlers, but m_changed is raised only when
    // the drag ends.
    EXPECT_EQ(b.bar.m_changed, 0);
    b.bar.OnChildEvent(CCtlDragStatic::kLeftDragEnd, b.bar.m_thumb, 0);
    EXPECT_EQ(b.bar.m_changed, 1);
}

TEST_F(ScrollBars, ZeroTracksAndEqualBoundsNeverDivide) {
    SBar b;
    b.bar.m_trackEndY = b.bar.m_trackStartY;
    // A track without length has no position to offer, and -1 says so. A track just as long as the
    // thumb gives the minimum instead.
    EXPECT_EQ(b.bar.PosFromPoint(0, 10), -1);
    b.bar.m_trackEndY = b.bar.m_trackStartY + 20; // no longer than the thumb
    EXPECT_EQ(b.bar.PosFromPoint(0, 10), 0);
    b.bar.m_trackEndY = 100;
    b.bar.SetRange(7, 7);
    b.bar.UpdateInput();
    EXPECT_EQ(static_cast<int>(b.bar.m_thumb->m_y), 0);
    // With both bounds at 7 every point means 7, and the thumb rests at the start of the track.
    EXPECT_EQ(b.bar.PosFromPoint(0, 50), 7);
}

TEST_F(ScrollBars, SliderSnapsToItsStep) {
    // The nearest multiple wins and a tie goes up: 63 is 13 past 50 but 12 short of 75, and 5 with
    // step 10 becomes 10. A step of zero or less turns snapping off.
    const struct {
        int32_t position, step, expected;
    } cases[] = {{60, 25, 50}, {63, 25, 75}, {5, 10, 10}, {4, 10, 0}, {100, 25, 100}, {37, 0, 37}, {37, -3, 37}};
    for (const auto& c : cases)
        EXPECT_EQ(CCtlSlider::Snap(c.position, 0, 100, c.step), c.expected) << c.position << "/" << c.step;
    // A range that is not a multiple of the step keeps positions past the last multiple.
    EXPECT_EQ(CCtlSlider::Snap(98, 0, 99, 25), 98);
}

TEST_F(ScrollBars, SliderKindRangeAndFrameSnap) {
    CCtlSlider slider;
    EXPECT_EQ(slider.GetKind(), 13);
    EXPECT_EQ(slider.GetMin(), 0);
    EXPECT_EQ(slider.GetMax(), 0);
    EXPECT_EQ(slider.GetPos(), 0);
    EXPECT_EQ(slider.GetPageSize(), 1);
    CCtlScrollBarH h;
    EXPECT_EQ(h.GetKind(), 3);
    const SRectI r{0, 0, 110, 10};
    ASSERT_TRUE(slider.Create(nullptr, &r, nullptr, nullptr));
    slider.m_thumb->m_localRect = {0, 0, 10, 10};
    slider.SetRange(0, 100);
    // The slider uses its page size as the snap step, so 60 settles on 50. The free track is 110 -
    // 10 = 100 pixels for 0..100, hence x is 50 too.
    slider.SetPageSize(25);
    slider.SetPos(60);
    slider.UpdateInput();
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_EQ(static_cast<int>(slider.m_thumb->m_x), 50);
}

TEST_F(ScrollBars, MissingPicturesOfPartsAreLayoutErrors) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<ScrollBarV><ButtonUL bghover=\"a\"/></ScrollBarV>"));
    const pugi::xml_node node = doc.first_child();
    const SRectI r{0, 0, 20, 100};
    CCtlScrollBarV bar;
    try {
        bar.Create(nullptr, &r, nullptr, &node, true);
        // FAIL returns from the test and throws nothing, so the catch below cannot hide it.
        FAIL() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "xml error: bgnormal must be specified");
    }
    // Loading again discards the first tree, so the earlier node must not be used from here on.
    ASSERT_TRUE(doc.load_string("<ScrollBarH><Handle/></ScrollBarH>"));
    const pugi::xml_node h = doc.first_child();
    CCtlScrollBarH bar2;
    EXPECT_THROW(bar2.Create(nullptr, &r, nullptr, &h), CQelException);
}

} // namespace
