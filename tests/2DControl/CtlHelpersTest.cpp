/*
 * Feeds synthetic mouse events to controls through OnInput and checks the effects on tips, lookup
 * by name and dragging. A fake clock and a recording UI manager stand in for real time and the
 * screen. The usual path is an event that changes hover or capture state, then UpdateInput, which
 * acts on that state at the current clock time and calls the manager. The controls and free
 * functions are not handed the manager or the clock, so a test has to construct those objects
 * before it sends events. Results are kept as short strings in a log, so one comparison checks
 * both the calls and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlDragStatic.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "TestCtl.h"
#include "platform/clock/LocalTime.h"
#include "system/input/InputEvent.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

using testctl::Mouse;

using testctl::SCaptureReset;

// The local clock the tip timer reads, set by the test.
class CFakeClock {
public:
    // Members are initialised in declaration order, so m_clock has to stay declared above m_inst,
    // which takes the pointer in its constructor. Time starts at 1000, and the hover times in the
    // tests are counted from there.
    CFakeClock() : m_clock(CreateLocalTime()), m_inst(nullptr, m_clock, nullptr) { m_clock->SetTime(1000); }
    void Set(uint32_t t) { m_clock->SetTime(t); }

private:
    ILocalTime* m_clock; // owned by m_inst
    CInstanceMgr m_inst;
};

// A UI manager that notes where tips are shown and when they are hidden.
class CTipUIMgr : public CQelUIMgr {
public:
    void ShowTip(float x, float y, CCtlBase* tip) override {
        // The position is cut to whole pixels so that a log entry can be compared as plain text.
        log.push_back("show " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        shown = tip;
    }
    void HideTips() override {
        log.push_back("hide");
        shown = nullptr;
    }
    std::vector<std::string> log;
    CCtlBase* shown = nullptr;
};

// A control with a 100 x 20 tip window whose OnInput tracks the hover and whose UpdateInput runs
// the tip timer, as every control does.
class CTipCtl : public testctl::CTestCtl {
public:
    CTipCtl() : testctl::CTestCtl("tipped", nullptr, 0, 0, 800, 400) {
        auto* tip = new CCtlTipWindow;
        // The placement results below follow from this size: the tip's height of 20 is taken off
        // the cursor's y, and its width of 100 decides the flip at the right edge.
        const SRectI r{0, 0, 100, 20};
        tip->Create(nullptr, &r, nullptr);
        SetTipWindow(tip);
    }
    bool OnInput(const SInputEvent& e) override {
        // The x coordinate is in the low 16 bits of nData and y in the high 16. The int16_t cast
        // keeps the sign, so 0xFFFF reads as -1 and not as 65535, and a point left of or above the
        // origin fails the hit test.
        TrackHover(e, HitTest({float(int16_t(e.nData & 0xFFFF)), float(int16_t(e.nData >> 16))}));
        return true;
    }
    void UpdateInput() override { UpdateTip(); }
};

TEST(CtlTip, ShownAfterTheMouseRestsAtTheCursorsTopRightFlippedAtTheEdges) {
    SCaptureReset reset;
    CFakeClock clock;
    CTipUIMgr ui;
    CTipCtl ctl;
    // In the first row y is 200 - 20 = 180. In the second, 750 + 100 = 850 passes the edge, so x
    // becomes 750 - 100 = 650. In the third, 10 - 20 would be negative, so y stays at 10.
    const struct {
        int mx, my;
        const char* shown;
    } cases[] = {
        {300, 200, "show 300,180"}, // above and to the right of the cursor
        {750, 200, "show 650,180"}, // x + width reaches 800: opens to the left
        {300, 10, "show 300,10"},   // above the top: opens below the cursor
    };
    // The time carries on from row to row, so the clock never runs backwards. The first row hovers
    // at 1000, is checked at 1500 and 1501, and the next row starts at 1501.
    uint32_t now = 1000;
    for (const auto& c : cases) {
        ui.log.clear();
        ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, c.mx, c.my));
        clock.Set(now += 500);
        ctl.UpdateInput();
        EXPECT_TRUE(ui.log.empty()) << "500 ms is not yet more than the delay";
        // This makes 501 ms since the move, the first moment at which the delay has been exceeded.
        clock.Set(now += 1);
        ctl.UpdateInput();
        // This must stop the test on failure, because the next line reads log[0].
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0], c.shown);
        EXPECT_EQ(ui.shown, ctl.m_tipWnd);
        EXPECT_EQ(ctl.m_tipShown, 1);
        // Any event after the tip appeared lets it go at the next update.
        ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, c.mx + 1, c.my));
        ctl.UpdateInput();
        EXPECT_EQ(ui.log.back(), "hide");
        EXPECT_EQ(ctl.m_tipShown, 0);
    }
}

TEST(CtlTip, MovingRestartsTheDelayAndDisablingHidesTheTip) {
    SCaptureReset reset;
    CFakeClock clock;
    CTipUIMgr ui;
    CTipCtl ctl;
    ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 300));
    clock.Set(1400);
    ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, 310, 300)); // the delay starts again
    // 800 ms have passed since the first move but only 400 since the second, so a tip here would
    // mean that the delay had not been restarted.
    clock.Set(1800);
    ctl.UpdateInput();
    EXPECT_TRUE(ui.log.empty());
    // 501 ms after the move at 1400. The tip uses that move's position, x 310 and y 300 - 20 =
    // 280.
    clock.Set(1901);
    ctl.UpdateInput();
    ASSERT_EQ(ui.log, (std::vector<std::string>{"show 310,280"}));
    ctl.SetEnable(false);
    // Disabling takes effect on the tip at this update, which hides it and leaves m_hoverStart at
    // -1, the value for no pending hover.
    ctl.UpdateInput();
    EXPECT_EQ(ui.log.back(), "hide");
    EXPECT_EQ(ctl.m_hoverStart, -1);
    ctl.SetEnable(true);
    // Far beyond any delay counted from the old hover. Enabling the control again does not revive
    // that hover; a new mouse move is needed.
    clock.Set(5000);
    ctl.UpdateInput();
    EXPECT_EQ(ui.log.size(), 2u) << "no pending delay after the control was disabled";
    // Leaving the control while the tip shows hides it.
    ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 300));
    // 600 ms after the move at 5000, so the next update shows the tip a second time.
    clock.Set(5600);
    ctl.UpdateInput();
    // The control is 400 high, so y 450 lies outside it and the hover ends.
    ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 450));
    ctl.UpdateInput();
    // A second move outside with the tip already gone must not log another "hide".
    ctl.OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 460));
    ctl.UpdateInput();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"show 310,280", "hide", "show 300,280", "hide"}));
}

TEST(CtlTip, TextColourAndWindowReplacement) {
    CTipUIMgr ui;
    CTipCtl ctl;
    auto* tip = dynamic_cast<CCtlTipWindow*>(ctl.m_tipWnd);
    ASSERT_NE(tip, nullptr);
    // The plain setter takes its text literally, so the "%s" survives. Only SetTipTextF below
    // treats its string as a format.
    ctl.SetTipText("100%s");
    EXPECT_EQ(tip->GetCaption()->GetText(), "100%s");
    ctl.SetTipTextF("%d of %s", 3, "4");
    EXPECT_EQ(tip->GetCaption()->GetText(), "3 of 4");
    ctl.SetTipTextColor(0xFF123456);
    EXPECT_EQ(tip->GetCaption()->GetTextColor(), 0xFF123456u);
    // A shown tip is taken off the tip layer before its window is deleted.
    ctl.m_tipShown = 1;
    // The result is false for a null window, though the old window is still hidden and dropped.
    EXPECT_FALSE(ctl.SetTipWindow(nullptr));
    EXPECT_EQ(ui.log, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(ctl.m_tipWnd, nullptr);
    // This call and the two after it run with m_tipWnd null. No expectation follows them, so the
    // check is that they return normally.
    ctl.SetTipText("nothing to show it");
    ctl.ShowTip(true);
    ctl.UpdateInput();
}

TEST(CtlByName, FindShowEnableAndRanges) {
    CQelUIMgr ui;
    testctl::CTestCtl root("root");
    std::vector<testctl::CTestCtl*> made;
    for (const char* name : {"btn1", "btn2", "btn3", "btn4", "50%d"}) {
        auto* c = testctl::Add(&root, new testctl::CTestCtl(name));
        ui.RegisterCtl(name, c);
        made.push_back(c);
    }
    EXPECT_EQ(GetCtlByName("btn2"), made[1]);
    EXPECT_EQ(GetCtlByName("missing"), nullptr);
    EXPECT_EQ(GetCtlByName("50%d"), made[4]) << "a name is never read as a format";
    // The names are built from the prefix and a number, and both ends are included: btn1, btn2 and
    // btn3. The vector counts from 0, so made[3] is btn4 and has to stay visible.
    HideCtlRangeByName("btn", 1, 3);
    EXPECT_FALSE(made[0]->IsVisible());
    EXPECT_FALSE(made[2]->IsVisible());
    EXPECT_TRUE(made[3]->IsVisible());
    ShowCtlRangeByName("btn", 3, 1, true); // first above last: nothing
    EXPECT_FALSE(made[0]->IsVisible());
    ShowCtlRangeByName("btn", 1, 3, true);
    EXPECT_TRUE(made[1]->IsVisible());
    HideCtlByName("btn4");
    EXPECT_FALSE(made[3]->IsVisible());
    ShowCtlByName("btn4", true);
    EXPECT_TRUE(made[3]->IsVisible());
    DisableCtlByName("btn1");
    EXPECT_TRUE(made[0]->IsDisabled());
    EnableCtlByName("btn1", true);
    EXPECT_FALSE(made[0]->IsDisabled());
    // Unknown names must be ignored by the calls that change a control, just as the lookup gives
    // null for them.
    HideCtlByName("missing");
    SetCtlTipTextByName("missing", "x");
    EXPECT_EQ(UIMgrShowMsg(1, 2, 3, 4), &ui);
}

// Records the drag codes raised to the click handlers.
struct SDragLog {
    std::vector<std::string> log;
    void OnClick(int code, ICtlInput*, uint32_t packed) {
        // The low 16 bits hold x and the high 16 hold y, so an event at 300,200 is logged as
        // "code@300,200".
        log.push_back(std::to_string(code) + "@" + std::to_string(packed & 0xFFFF) + "," +
                      std::to_string(packed >> 16));
    }
};

TEST(CCtlDragStatic, LeftAndRightDragsRaiseMovesAndEndsAndHoldTheCapture) {
    SCaptureReset reset;
    CQelUIMgr ui;
    CCtlStatic root;
    auto* drag = new CCtlDragStatic;
    const SRectI r{100, 100, 200, 150};
    ASSERT_TRUE(drag->Create(nullptr, &r, &root, -1));
    SDragLog d;
    drag->AddHandler(kOnClick, MakeDelegate(&d, &SDragLog::OnClick));
    EXPECT_FALSE(drag->OnInput(Mouse(INPUT_MOUSE_MOVE, 50, 50))) << "outside, nothing captured";
    EXPECT_TRUE(drag->OnInput(Mouse(INPUT_LBUTTON_DOWN, 110, 120)));
    EXPECT_EQ(drag->m_leftDragging, 1);
    // The press point is kept relative to the control, whose corner is at 100,100: 110 - 100 = 10
    // and 120 - 100 = 20.
    EXPECT_FLOAT_EQ(drag->m_leftPress.x, 10.0f);
    EXPECT_FLOAT_EQ(drag->m_leftPress.y, 20.0f);
    EXPECT_TRUE(IsCaptured());
    // The press also raises the manager's press flag, which holds back the press handlers of a
    // CCtlStatic while it is set.
    EXPECT_TRUE(ui.GetPressFlag());
    drag->OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 300)); // captured: outside still counts
    drag->OnInput(Mouse(INPUT_RBUTTON_DOWN, 120, 130));
    drag->OnInput(Mouse(INPUT_MOUSE_MOVE, 121, 130));
    drag->OnInput(Mouse(INPUT_LBUTTON_UP, 122, 130));
    // Both buttons share one capture, which is released only when the last of the two drags ends.
    EXPECT_TRUE(IsCaptured()) << "the right drag still runs";
    drag->OnInput(Mouse(INPUT_MOUSE_MOVE, 123, 131));
    drag->OnInput(Mouse(INPUT_RBUTTON_UP, 124, 131));
    EXPECT_FALSE(IsCaptured());
    // Codes 32 and 34 are moves of the left and right drag, 33 and 35 their ends. The move to
    // 121,130 comes while both buttons are down and so raises 32 and then 34. The presses
    // themselves raise nothing.
    EXPECT_EQ(d.log, (std::vector<std::string>{"32@300,300", "32@121,130", "34@121,130", "33@122,130",
                                               "34@123,131", "35@124,131"}));
    // A plain move over it makes it the input target.
    SetFocusCtl(nullptr);
    EXPECT_TRUE(drag->OnInput(Mouse(INPUT_MOUSE_MOVE, 150, 120)));
    EXPECT_EQ(GetFocusCtl(), static_cast<ICtlInput*>(drag));
    EXPECT_EQ(d.log.size(), 6u);
}

} // namespace
