// Buttons, check boxes and button groups on the recording batch with a local clock the test sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../TestCtl.h"
#include "../lists/ControlFixture.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftAnimation.h"
#include "support/files/HitMaskWriter.h"
#include "support/TempCwd.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;
using testctl::Mouse;

namespace {

// Turns each event into a short text ended by a semicolon, so one string comparison checks which
// events came, with what values and in what order.
struct SRecorder {
    std::string log;
    void Click(int32_t code) { log += "click" + std::to_string(code) + ";"; }
    void Press(ICtlInput*) { log += "press;"; }
    void Release(ICtlInput*) { log += "release;"; }
    void Hover(ICtlInput*, int32_t v) { log += "hover" + std::to_string(v) + ";"; }
    void ChildClick(ICtlInput*, int32_t i) { log += "child" + std::to_string(i) + ";"; }
    // The value comes first and the child index second, so "childhover1_1" is hover value 1 from
    // child 1.
    void ChildHover(ICtlInput*, int32_t v, int32_t i) { log += "childhover" + std::to_string(v) + "_" + std::to_string(i) + ";"; }

    // The delegates hold this recorder's address, so it has to stay where it is while the button
    // can still raise events. The two child handlers are left out because a group raises those,
    // not a single button.
    void Watch(CCtlButton& b) {
        b.AddHandler(kOnClick, MakeDelegate(this, &SRecorder::Click));
        b.AddHandler(kOnPress, MakeDelegate(this, &SRecorder::Press));
        b.AddHandler(kOnReleaseInside, MakeDelegate(this, &SRecorder::Release));
        b.AddHandler(kOnHover, MakeDelegate(this, &SRecorder::Hover));
    }
};

class Buttons : public ctltest::ControlTest {
protected:
    // A 40 x 32 button at (10, 10).
    bool Make(CCtlButton& b, const char* mask = nullptr) {
        // The rectangle is left, top, right, bottom: 50 - 10 = 40 wide and 42 - 10 = 32 high.
        // Tests that talk of mask pixels subtract 10 from both mouse coordinates.
        const SRectI r{10, 10, 50, 42};
        return b.Create("b_n", "b_h", "b_p", "b_d", "b_f", &r, mask, nullptr, -1);
    }
    testctl::SCaptureReset capture;
};

TEST_F(Buttons, PressDragOutAndReleaseOutsideRaiseNoClick) {
    CCtlButton b;
    ASSERT_TRUE(Make(b));
    SRecorder rec;
    rec.Watch(b);
    EXPECT_TRUE(b.OnInput(Mouse(INPUT_MOUSE_MOVE, 20, 20)));
    EXPECT_TRUE(b.OnInput(Mouse(INPUT_LBUTTON_DOWN, 20, 20)));
    EXPECT_TRUE(IsCaptured());
    EXPECT_TRUE(b.OnInput(Mouse(INPUT_MOUSE_MOVE, 200, 200))) << "the capture keeps the events";
    EXPECT_TRUE(b.OnInput(Mouse(INPUT_LBUTTON_UP, 200, 200)));
    // hover0 comes on entering and hover1 on leaving. The release at (200, 200) is outside the
    // button, so it adds neither a click nor a release entry.
    EXPECT_EQ(rec.log, "hover0;press;hover1;");
    EXPECT_FALSE(IsCaptured());
    rec.log.clear();
    b.OnInput(Mouse(INPUT_LBUTTON_DOWN, 20, 20));
    b.OnInput(Mouse(INPUT_LBUTTON_UP, 21, 21));
    // On a release inside, the click is raised before the release event. No hover entry appears
    // because no move event was sent between clearing the log and the press.
    EXPECT_EQ(rec.log, "press;click1;release;");
}

// A repeat needs more than 100 ms since the press or the last repeat. With the press at 1000, 1100
// is still too early and 1101 clicks; the next comes at 1202, which is 101 ms later. The gap of
// 198 ms up to 1400 gives one click, since an update raises at most one and does not catch up.
TEST_F(Buttons, AutoRepeatClicksEvery100msWhileHeld) {
    CCtlButton b;
    ASSERT_TRUE(Make(b));
    b.SetAutoRepeat(true);
    SRecorder rec;
    b.AddHandler(kOnClick, MakeDelegate(&rec, &SRecorder::Click));
    SetTime(1000);
    b.OnInput(Mouse(INPUT_LBUTTON_DOWN, 20, 20));
    const struct {
        uint32_t t;
        int clicks;
    } steps[] = {{1050, 0}, {1100, 0}, {1101, 1}, {1150, 1}, {1202, 2}, {1400, 3}};
    for (const auto& s : steps) {
        // Each click adds exactly one semicolon to the log, so counting them counts the clicks.
        SetTime(s.t);
        b.UpdateInput();
        EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), ';'), s.clicks) << s.t;
    }
    // The release inside raises its own click. After it the button is no longer held, so the
    // update at 2000 adds nothing although 600 ms have passed since the last repeat.
    b.OnInput(Mouse(INPUT_LBUTTON_UP, 20, 20));
    SetTime(2000);
    b.UpdateInput();
    EXPECT_EQ(rec.log, "click1;click1;click1;click1;") << "three repeats and the release's click";
}

// Disabled wins over pushed and pushed over hover; with no flag set the shown look is -1.
TEST_F(Buttons, OneLookFollowsTheFlagsByPriority) {
    const struct {
        bool disabled, pushed, hover;
        int32_t look;
    } cases[] = {
        {false, false, false, -1},
        {false, false, true, CCtlButton::kHoverLook},
        {false, true, true, CCtlButton::kPushedLook},
        {true, true, true, CCtlButton::kDisabledLook},
    };
    for (const auto& c : cases) {
        CCtlButton b;
        ASSERT_TRUE(Make(b));
        // The flags are written directly, without input events. UpdateInput derives the look from
        // them, so it has to run before the look is read.
        b.m_disabled = c.disabled;
        b.m_pushed = c.pushed;
        b.m_hoverLook = c.hover;
        b.UpdateInput();
        EXPECT_EQ(b.GetShownLook(), c.look);
        // The look constants double as indexes of the state animations: the chosen one runs and
        // the others are paused. With look -1 all four are paused.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(b.GetStateAni(i)->IsPaused(), i != c.look) << i;
    }
    // Disabled only through an ancestor keeps the other looks.
    CCtlButton b;
    ASSERT_TRUE(Make(b));
    // The inherited flag is kept apart from the button's own m_disabled, and it does not select
    // the disabled look, so pushed still shows.
    b.m_parentDisabled = 1;
    b.m_pushed = 1;
    b.UpdateInput();
    EXPECT_EQ(b.GetShownLook(), CCtlButton::kPushedLook);
}

TEST_F(Buttons, CheckBoxClicksOnPressKeepsItsLookAndSwallowsTheFirstEventAfterShowing) {
    CCtl3StateButton box;
    const SRectI r{0, 0, 16, 16};
    ASSERT_TRUE(box.Create("c_n", "c_h", "c_p", "c_d", "c_f", &r, nullptr, nullptr));
    SRecorder rec;
    rec.Watch(box);
    // Unlike a plain button, the check box raises its click on the button going down, and it
    // raises no press event even though the recorder listens for one.
    box.OnInput(Mouse(INPUT_LBUTTON_DOWN, 5, 5));
    EXPECT_EQ(rec.log, "click1;");
    EXPECT_TRUE(box.GetCheck());
    box.OnInput(Mouse(INPUT_LBUTTON_UP, 5, 5));
    // The mouse is moved well outside, so the pushed look checked below comes from the check state
    // and not from the mouse.
    box.OnInput(Mouse(INPUT_MOUSE_MOVE, 300, 300));
    box.UpdateInput();
    EXPECT_EQ(box.GetShownLook(), CCtlButton::kPushedLook) << "checked stays pushed";
    // Hiding and showing again arms the swallowing. The next press is taken, as OnInput returns
    // true, but leaves the check on; the press after that toggles it off.
    box.SetVisible(false);
    box.SetVisible(true);
    EXPECT_TRUE(box.OnInput(Mouse(INPUT_LBUTTON_DOWN, 5, 5)));
    EXPECT_TRUE(box.GetCheck()) << "the first event after showing is swallowed";
    box.OnInput(Mouse(INPUT_LBUTTON_DOWN, 5, 5));
    EXPECT_FALSE(box.GetCheck());
    box.UpdateInput();
    EXPECT_NE(box.GetShownLook(), CCtlButton::kPushedLook) << "unchecked drops the pushed look";
    // A click sound past the effect table plays nothing (and does not stop the toggle).
    box.m_clickSound = 355;
    box.OnClick(1);
    EXPECT_TRUE(box.GetCheck());
}

// Two masks load and two do not. A button whose mask fails to load is still created and falls back
// to its whole rectangle, which m_rectOnly reports.
TEST_F(Buttons, HitMaskFilesDecideWhereTheButtonIsHit) {
    CTempCwd cwd;
    // Sets columns 0 to 19 of the 40, so mouse x from 10 to 29 hits and x from 30 to 49 misses.
    const auto leftHalf = [](uint32_t x, uint32_t) { return x < 20; };
    std::vector<uint32_t> forty(40, 0u);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loaded;
    } cases[] = {
        {"half.msk", testsupport::HitMaskFor(40, 32, leftHalf), true},
        {"one.msk", testsupport::HitMaskBytes(32, 1, 0, {0x0000FFFFu}), true},
        {"short.msk", testsupport::HitMaskBytes(1280, 40, 0, {1, 2, 3}), false},
        {"huge.msk", testsupport::HitMaskBytes(1280, 400, 0, std::vector<uint32_t>(400, ~0u)), false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(testsupport::WriteHitMask(cwd.Path(), c.name, c.bytes));
    // The masks were written under this directory, and it has to be the current package before
    // Make, because Create looks the mask up by name.
    SetCurrentPackage((cwd.Path() + "/Datas.bin").c_str());
    for (const auto& c : cases) {
        // Drops what the round before left behind: with a mask that did not load, the last press
        // is taken and no release follows it.
        testctl::SCaptureReset::Reset();
        CCtlButton b;
        ASSERT_TRUE(Make(b, c.name)) << c.name;
        EXPECT_EQ(b.m_rectOnly, c.loaded ? 0 : 1) << c.name;
        // (12, 10) is pixel (2, 0). It is set in both loaded masks and lies inside the plain
        // rectangle too, so the press is taken in every case.
        EXPECT_TRUE(b.OnInput(Mouse(INPUT_LBUTTON_DOWN, 12, 10))) << c.name;
        b.OnInput(Mouse(INPUT_LBUTTON_UP, 12, 10));
        testctl::SCaptureReset::Reset();
        // (40, 10) is pixel (30, 0): outside the left half, and past the one word's 16 set bits.
        EXPECT_EQ(b.OnInput(Mouse(INPUT_LBUTTON_DOWN, 40, 10)), !c.loaded) << c.name;
        // Row 1 lies beyond the one-word mask: outside.
        if (std::string(c.name) == "one.msk")
            EXPECT_FALSE(b.HitTestMasked({12, 11}));
    }
    // The current package is shared by the whole process, so it is put back before the temporary
    // directory goes away.
    ResetCurrentPackage();
}

TEST_F(Buttons, AClearMaskBitLetsThePressFallThroughToTheControlBelow) {
    CTempCwd cwd;
    ASSERT_TRUE(testsupport::WriteHitMask(cwd.Path(), "half.msk",
                                          testsupport::HitMaskFor(40, 32, [](uint32_t x, uint32_t) { return x < 20; })));
    SetCurrentPackage((cwd.Path() + "/Datas.bin").c_str());
    testctl::CTestCtl root("root", nullptr, 0, 0, 200, 200);
    // Earlier children are offered events first: the button lies above.
    auto* b = new CCtlButton;
    ASSERT_TRUE(Make(*b, "half.msk"));
    root.AddChild(b);
    auto* below = testctl::Add(&root, new testctl::CTestCtl("below", nullptr, 10, 10, 40, 32));
    // (15, 15) is pixel (5, 5) of the button, in the set half; (45, 15) further down is pixel (35,
    // 5), in the clear half. Both points lie inside both controls, so the mask bit decides who
    // gets the press.
    root.DispatchInput(Mouse(INPUT_LBUTTON_DOWN, 15, 15));
    EXPECT_EQ(GetFocusCtl(), static_cast<ICtlInput*>(b)) << "the set bit takes the press";
    EXPECT_TRUE(b->IsPushed());
    testctl::SCaptureReset::Reset();
    // No release was sent, so the pushed flag is cleared by hand together with the capture.
    // Otherwise the second press would not start from an idle button, and the IsPushed check at
    // the end would mean nothing.
    b->m_pushed = 0;
    root.DispatchInput(Mouse(INPUT_LBUTTON_DOWN, 45, 15));
    EXPECT_EQ(GetFocusCtl(), static_cast<ICtlInput*>(below)) << "the clear bit passes it on";
    EXPECT_FALSE(b->IsPushed());
    ResetCurrentPackage();
}

TEST_F(Buttons, AGroupMakesNamedChildrenOneStepApartAndReRaisesWithTheIndex) {
    CCtlComboButton group;
    group.m_name = "g";
    // Name, count and spacing are set before Create because it makes the children from them: here
    // g_0, g_1 and g_2 at y 0, 4 and 8.
    group.SetCount(3);
    group.SetSpacing(4);
    const SRectI r{100, 100, 160, 120};
    ASSERT_TRUE(group.Create("g_n", "g_h", "g_p", "g_d", "g_f", &r, nullptr, nullptr));
    ASSERT_EQ(group.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group.GetChild(i)->m_name, "g_" + std::to_string(i));
        EXPECT_EQ(group.GetChild(i)->m_y, 4.0f * i) << "an unknown picture is 0 high: the spacing is the step";
        EXPECT_EQ(group.GetChild(i)->m_hoverSound, 229);
        EXPECT_EQ(group.GetChild(i)->m_hoverSoundOn, 1);
    }
    SRecorder rec;
    group.AddHandler(kOnChildClick, MakeDelegate(&rec, &SRecorder::ChildClick));
    group.AddHandler(kOnChildHover, MakeDelegate(&rec, &SRecorder::ChildHover));
    // The events are raised on the children, as their own input would do. The sender travels as an
    // integer, so it is cast to ICtlInput* first: the handler reads it back as that type, and the
    // base address may differ from the object's. A click carries its code before the sender, a
    // hover carries the sender before the value.
    group.GetChild(2)->Raise(kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(group.GetChild(2))), 0);
    group.GetChild(1)->Raise(kOnHover, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(group.GetChild(1))), 1);
    // The group works out the index from the child that raised the event and passes the hover
    // value through unchanged.
    EXPECT_EQ(rec.log, "child2;childhover1_1;");
    // The surplus children are hidden and disabled but not removed, so GetChild still returns
    // them.
    group.SetActiveCount(1);
    EXPECT_TRUE(group.GetChild(0)->IsVisible());
    EXPECT_FALSE(group.GetChild(0)->IsDisabled());
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(group.GetChild(i)->IsVisible());
        EXPECT_TRUE(group.GetChild(i)->IsDisabled());
    }
}

} // namespace
