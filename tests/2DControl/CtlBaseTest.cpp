/*
 * Checks the tree of controls: linking, levels, input dispatch, hit tests, coordinates, hover and
 * capture, and drawing. Each test builds a small tree under a root on the stack, with children
 * made by new and handed to their parent, then sends events or draws and reads a log, counters or
 * a recording batch. The hover target and the capture flag are shared by all controls and not kept
 * per tree, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlBase.h"
#include "system/input/InputEvent.h"
#include "platform/math/Matrix.h"
#include "TestCtl.h"
#include "support/render/Recording2DBatch.h"

namespace {
// Packs the position into nData, whereas KeyEvent puts its code into nParam. The coordinates are
// unsigned, so a point left of or above the screen cannot be expressed.
SInputEvent MouseEvent(uint32_t type, uint32_t x, uint32_t y)
{
    SInputEvent e;
    e.nType = type;
    e.nData = SInputEvent::PackPos(x, y);
    return e;
}

SInputEvent KeyEvent(uint32_t type, uint32_t code)
{
    SInputEvent e;
    e.nType = type;
    e.nParam = code;
    return e;
}
} // namespace
using testctl::CTestCtl;

namespace {

class CtlBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Capture has to go first, because SetFocusCtl is ignored while it is set and the old
        // target would stay.
        Ctl2D::SetCaptured(false);
        Ctl2D::SetFocusCtl(nullptr);
    }
    void TearDown() override {
        // The test's own controls are already destroyed at this point, so a target left behind
        // would point at freed memory in the next test.
        Ctl2D::SetCaptured(false);
        Ctl2D::SetFocusCtl(nullptr);
    }
};

TEST_F(CtlBaseTest, AddChildPutsNewestFirstAndSetsLevels) {
    CTestCtl root("root");
    auto* a = testctl::Add(&root, new CTestCtl("a"));
    auto* b = testctl::Add(&root, new CTestCtl("b"));
    // New children go to the front of the list, which makes the list order the reverse of the
    // order of adding. Input dispatch depends on this.
    EXPECT_EQ(root.m_firstChild, b);
    EXPECT_EQ(b->m_nextSibling, a);
    EXPECT_EQ(root.AddChild(b), b); // already first: nothing changes
    EXPECT_EQ(b->m_nextSibling, a);
    auto* g = testctl::Add(a, new CTestCtl("g"));
    EXPECT_EQ(a->m_level, 1);
    EXPECT_EQ(g->m_level, 2);
    // Setting the root's depth reaches the whole tree: each control gets that depth plus its
    // level, so g at level 2 has 3002 and is drawn over its parent.
    root.SetDepth(3000);
    EXPECT_EQ(a->m_depth, 3001);
    EXPECT_EQ(b->m_depth, 3001);
    EXPECT_EQ(g->m_depth, 3002);
}

TEST_F(CtlBaseTest, RemoveFromParentUnlinksFirstAndMiddle) {
    CTestCtl root("root");
    auto* a = testctl::Add(&root, new CTestCtl("a"));
    auto* b = testctl::Add(&root, new CTestCtl("b"));
    auto* c = testctl::Add(&root, new CTestCtl("c")); // list: c, b, a
    b->RemoveFromParent();
    EXPECT_EQ(c->m_nextSibling, a);
    // Cut by hand before the delete, so the removed control no longer points at a sibling that is
    // still in the tree. Once unlinked, the control belongs to the test, which has to delete it.
    b->m_nextSibling = nullptr;
    delete b;
    c->RemoveFromParent();
    EXPECT_EQ(root.m_firstChild, a);
    c->m_nextSibling = nullptr;
    delete c;
}

TEST_F(CtlBaseTest, DispatchOffersLastSiblingFirstAndSkipsLayerRoot) {
    std::string log;
    CTestCtl root("root", &log);
    auto* a = testctl::Add(&root, new CTestCtl("a", &log));
    testctl::Add(&root, new CTestCtl("b", &log));
    testctl::Add(a, new CTestCtl("a1", &log));
    // A key event has no position, so no control is left out by a hit test. Each control comes
    // before its own children, and the root never appears in the log.
    root.DispatchInput(KeyEvent(INPUT_KEY_DOWN, 1));
    EXPECT_EQ(log, "a;a1;b;"); // a is last in the list (added first), so offered first
}

// A hidden or disabled parent keeps the event from its whole subtree. Each control also keeps its
// own state: switching the parent off and on again must not switch on a child that was off by
// itself.
TEST_F(CtlBaseTest, DispatchRespectsVisibilityAndEnableOfAncestors) {
    struct Case {
        const char* what;
        void (*change)(CTestCtl* parent, CTestCtl* child);
        const char* expected;
    } cases[] = {
        {"all on", [](CTestCtl*, CTestCtl*) {}, "p;c;"},
        {"parent hidden", [](CTestCtl* p, CTestCtl*) { p->SetVisible(false); }, ""},
        {"parent disabled", [](CTestCtl* p, CTestCtl*) { p->SetEnable(false); }, ""},
        {"child hidden", [](CTestCtl*, CTestCtl* c) { c->SetVisible(false); }, "p;"},
        {"parent hidden and shown, child hidden",
         [](CTestCtl* p, CTestCtl* c) {
             c->SetVisible(false);
             p->SetVisible(false);
             p->SetVisible(true);
         },
         "p;"},
        {"parent disabled and re-enabled",
         [](CTestCtl* p, CTestCtl*) {
             p->SetEnable(false);
             p->SetEnable(true);
         },
         "p;c;"},
        {"child disabled, parent toggled",
         [](CTestCtl* p, CTestCtl* c) {
             c->SetEnable(false);
             p->SetEnable(false);
             p->SetEnable(true);
         },
         "p;"},
    };
    for (const Case& k : cases) {
        // A new tree and log for each case, so the changes made by one case do not reach the next.
        std::string log;
        CTestCtl root("root", &log);
        auto* p = testctl::Add(&root, new CTestCtl("p", &log));
        auto* c = testctl::Add(p, new CTestCtl("c", &log));
        k.change(p, c);
        root.DispatchInput(KeyEvent(INPUT_KEY_DOWN, 1));
        EXPECT_EQ(log, k.expected) << k.what;
    }
}

TEST_F(CtlBaseTest, EveryControlIsOfferedTheEventEvenAfterOneConsumedIt) {
    std::string log;
    CTestCtl root("root", &log);
    testctl::Add(&root, new CTestCtl("a", &log, 0, 0, 100, 100));
    testctl::Add(&root, new CTestCtl("b", &log, 0, 0, 100, 100));
    // Both controls cover the point (10, 10). The result says that some control took the event,
    // but the log shows b was still offered it after a.
    EXPECT_TRUE(root.DispatchInput(MouseEvent(INPUT_MOUSE_MOVE, 10, 10)));
    EXPECT_EQ(log, "a;b;");
}

TEST_F(CtlBaseTest, HitTestEdges) {
    CTestCtl root("root");
    root.m_x = 100;
    root.m_y = 50;
    auto* c = testctl::Add(&root, new CTestCtl("c", nullptr, 10, 20, 30, 40)); // screen 110..140 x 70..110
    // Left and top edges belong to the control, right and bottom edges do not: 110 is inside and
    // 140 is outside. Two controls side by side therefore never both claim a point.
    struct {
        float x, y;
        bool inside;
    } cases[] = {
        {110, 70, true},   {139.9f, 109.9f, true}, {140, 80, false}, {120, 110, false},
        {109.9f, 80, false}, {120, 69.9f, false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c->HitTest({k.x, k.y}), k.inside) << k.x << "," << k.y;
    // The tree test finds a child outside its parent's own rectangle, but not through a hidden parent.
    EXPECT_TRUE(root.HitTestTree({115, 75}));
    root.SetVisible(false);
    EXPECT_FALSE(root.HitTestTree({115, 75}));
}

TEST_F(CtlBaseTest, CoordinateConversions) {
    CTestCtl root("root");
    root.m_x = 10.7f;
    root.m_y = 5.2f;
    auto* c = testctl::Add(&root, new CTestCtl("c"));
    c->m_x = 2.9f;
    c->m_y = -1.5f;
    Ctl2D::SPointF p{1, 1};
    c->LocalToScreenPoint(&p);
    // Offsets add up along the parents without rounding: 10.7 + 2.9 + 1 across and 5.2 - 1.5 + 1
    // down. ScreenToLocal takes the same sum off again.
    EXPECT_FLOAT_EQ(p.x, 14.6f);
    EXPECT_FLOAT_EQ(p.y, 4.7f);
    c->ScreenToLocal(&p);
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(p.y, 1.0f, 1e-5);
    Ctl2D::SRectI r{0, 0, 10, 10};
    // Whole-number rectangles cut each control's offset before adding. Adding first would give
    // 13.6 and 3.7, so 13 and 3 where 12 and 4 are expected.
    c->LocalToScreen(&r); // truncation toward zero: 10 + 2, 5 + (-1)
    EXPECT_EQ(r.left, 12);
    EXPECT_EQ(r.top, 4);
    EXPECT_EQ(r.right, 22);
    EXPECT_EQ(r.bottom, 14);
}

TEST_F(CtlBaseTest, CaptureKeepsHoverUntilReleaseAndHidingDropsIt) {
    CTestCtl root("root");
    auto* a = testctl::Add(&root, new CTestCtl("a", nullptr, 0, 0, 50, 50));
    auto* b = testctl::Add(&root, new CTestCtl("b", nullptr, 100, 0, 50, 50));
    int clicks = 0;
    // A delegate needs an object with a member function of this shape, and the object has to live
    // as long as events are dispatched.
    struct Counter {
        int* n;
        void OnClick(int, Ctl2D::ICtlInput*, int) { ++*n; }
    } counter{&clicks};
    a->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(&counter, &Counter::OnClick));

    // Pressing the button over a makes it the target and captures the mouse in one step.
    root.DispatchInput(MouseEvent(INPUT_LBUTTON_DOWN, 10, 10));
    EXPECT_TRUE(Ctl2D::IsCaptured());
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(a));
    // While captured, b cannot take the hover even with the mouse over it.
    root.DispatchInput(MouseEvent(INPUT_MOUSE_MOVE, 110, 10));
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(a));
    EXPECT_EQ(b->m_hover, 0);
    Ctl2D::SetFocusCtl(b); // ignored while captured
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(a));
    // Let go over a again, so it counts as a click although the mouse was over b in between. The
    // release also ends the capture.
    root.DispatchInput(MouseEvent(INPUT_LBUTTON_UP, 10, 10));
    EXPECT_FALSE(Ctl2D::IsCaptured());
    EXPECT_EQ(clicks, 1);

    // Hiding the captured control clears the flag but leaves the target.
    root.DispatchInput(MouseEvent(INPUT_LBUTTON_DOWN, 10, 10));
    ASSERT_TRUE(Ctl2D::IsCaptured());
    a->SetVisible(false);
    EXPECT_FALSE(Ctl2D::IsCaptured());
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(a));
    // With the capture gone, an ordinary move is enough to hand the target from the hidden control
    // to b.
    root.DispatchInput(MouseEvent(INPUT_MOUSE_MOVE, 110, 10));
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(b));
}

TEST_F(CtlBaseTest, CapturedAncestorLetsDescendantsHover) {
    CTestCtl root("root");
    auto* p = testctl::Add(&root, new CTestCtl("p", nullptr, 0, 0, 100, 100));
    auto* c = testctl::Add(p, new CTestCtl("c", nullptr, 0, 0, 10, 10));
    // The target must be set before the capture, since later changes are ignored.
    Ctl2D::SetFocusCtl(p);
    Ctl2D::SetCaptured(true);
    // A descendant of the capturing control may show hover, but the target stays with p. The root,
    // an ancestor of p, is refused.
    EXPECT_TRUE(c->TakeHover());
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(p));
    EXPECT_FALSE(root.TakeHover());
}

TEST_F(CtlBaseTest, DeletingTheTargetClearsTargetAndCapture) {
    CTestCtl root("root");
    auto* a = testctl::Add(&root, new CTestCtl("a"));
    Ctl2D::SetFocusCtl(a);
    Ctl2D::SetCaptured(true);
    // Deletes the control that is both target and capturer. If either stayed set, the next event
    // would go to a destroyed control or find the mouse held for good.
    root.DeleteChildren();
    EXPECT_EQ(root.m_firstChild, nullptr);
    EXPECT_EQ(Ctl2D::GetFocusCtl(), nullptr);
    EXPECT_FALSE(Ctl2D::IsCaptured());
}

TEST_F(CtlBaseTest, UpdateStopsAtHiddenControl) {
    CTestCtl root("root");
    auto* a = testctl::Add(&root, new CTestCtl("a"));
    auto* a1 = testctl::Add(a, new CTestCtl("a1"));
    root.Update();
    a->SetVisible(false);
    root.Update();
    // The root ran in both rounds. The hidden child missed the second, and its own child missed it
    // too although it was never hidden itself.
    EXPECT_EQ(root.updates, 2);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(a1->updates, 1);
}

TEST_F(CtlBaseTest, DrawInheritsColourAndTransform) {
    testsupport::CRecording2DBatch batch;
    CTestCtl root("root");
    root.m_pic = 1;
    root.m_x = 100;
    root.SetSourceRect(0, 0, 10, 10);
    auto* c = testctl::Add(&root, new CTestCtl("c"));
    c->m_pic = 2;
    c->m_x = 5;
    c->m_alpha = 0.5f;
    c->m_red = 0.0f; // ignored with the default flags: the parent's red, green and blue win
    c->SetSourceRect(0, 0, 4, 4);
    root.m_red = 0.5f;
    EXPECT_TRUE(root.Draw(nullptr));
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(batch.calls[0].texture, 1u);
    // The root's red of 0.5 is cut to 127, or 0x7F. The child shows the same red in spite of its
    // own 0, while its alpha is multiplied with the parent's.
    EXPECT_EQ(batch.calls[0].colours[0], 0xFF7FFFFFu);
    EXPECT_EQ(batch.calls[1].texture, 2u);
    EXPECT_EQ(batch.calls[1].colours[0], 0x7F7FFFFFu); // alpha 255 x 0.5 truncated
    // The matrix carries the position, 100 + 5, and the rectangle sent to the batch stays local,
    // from -0.5 to 3.5.
    EXPECT_FLOAT_EQ(c->m_world->_41, 105.0f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.left, -0.5f);
    EXPECT_FLOAT_EQ(batch.calls[1].dest.right, 3.5f);
}

TEST_F(CtlBaseTest, ClippingTrimsTheSourceAndSkipsPicturesOutside) {
    // The control is 100 x 100 on a screen of 800 x 600. At x = -30 the first 30 columns go, so
    // the source starts at 30 and is drawn from 30 - 0.5. At (750, 550) only 50 columns and 50
    // rows are left.
    struct Case {
        float x, y;
        int calls; // pictures drawn (the child always draws)
        Ctl2D::SRectI src;
        float destLeft, destTop;
    } cases[] = {
        {50, 50, 2, {0, 0, 100, 100}, -0.5f, -0.5f},      // wholly inside
        {-30, 50, 2, {30, 0, 100, 100}, 29.5f, -0.5f},    // cut on the left
        {750, 550, 2, {0, 0, 50, 50}, -0.5f, -0.5f},      // cut right and bottom
        {801, 50, 1, {}, 0, 0},                           // beyond the right edge
        {50, -101, 1, {}, 0, 0},                          // above the top
    };
    for (const Case& k : cases) {
        testsupport::CRecording2DBatch batch;
        CTestCtl root("root");
        root.m_pic = 7;
        root.m_clip = 1;
        root.m_x = k.x;
        root.m_y = k.y;
        root.SetSourceRect(0, 0, 100, 100);
        auto* c = testctl::Add(&root, new CTestCtl("c"));
        c->m_pic = 8;
        c->SetSourceRect(0, 0, 1, 1);
        root.Draw(nullptr);
        ASSERT_EQ(static_cast<int>(batch.calls.size()), k.calls) << k.x << "," << k.y;
        // The child is drawn last and does not clip, so it must appear even when its parent's
        // picture is skipped.
        EXPECT_EQ(batch.calls.back().texture, 8u);
        if (k.calls == 2) {
            // Drawing writes the trimmed part into m_srcRect itself, so this shows exactly what
            // was cut.
            EXPECT_EQ(root.m_srcRect.left, k.src.left);
            EXPECT_EQ(root.m_srcRect.top, k.src.top);
            EXPECT_EQ(root.m_srcRect.right, k.src.right);
            EXPECT_EQ(root.m_srcRect.bottom, k.src.bottom);
            EXPECT_FLOAT_EQ(batch.calls[0].dest.left, k.destLeft);
            EXPECT_FLOAT_EQ(batch.calls[0].dest.top, k.destTop);
        }
    }
    // Moving back inside draws the whole picture again.
    testsupport::CRecording2DBatch batch;
    CTestCtl root("root");
    root.m_pic = 7;
    root.m_clip = 1;
    root.SetSourceRect(0, 0, 100, 100);
    // The first draw trims the source rectangle to start at 30. The second must begin again from
    // the full picture, or the control would stay cut after sliding back into view.
    root.m_x = -30;
    root.Draw(nullptr);
    root.m_x = 10;
    root.Draw(nullptr);
    EXPECT_EQ(root.m_srcRect.left, 0);
    EXPECT_FLOAT_EQ(batch.calls.back().dest.right, 99.5f);
}

} // namespace
