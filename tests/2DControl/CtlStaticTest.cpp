// The static control, its containers and the placement helpers, on trees built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlPopMenu.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/effects/EftAnimation.h"
#include "TestCtl.h"
#include "system/input/InputEvent.h"
#include "support/ScriptedInputMgr.h"
#include "system/input/InputMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

using testctl::Mouse;

// Records what the static's handler lists receive.
struct SHandlers {
    std::vector<std::string> log;
    void Move(ICtlInput*, int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void Wheel(ICtlInput*, int notches) { log.push_back("wheel " + std::to_string(notches)); }
    void Press(ICtlInput*, int x, int y) { log.push_back("press " + std::to_string(x) + "," + std::to_string(y)); }
    void Activate(ICtlInput*) { log.push_back("activate"); }
    void Key(uint32_t key, uint32_t data, ICtlInput*) {
        log.push_back("key " + std::to_string(key) + "," + std::to_string(data));
    }
    // The delegates keep a pointer to this recorder, so no event may be raised on the static after
    // the recorder is gone.
    void Bind(CCtlStatic& s) {
        s.AddHandler(kOnMove, MakeDelegate(this, &SHandlers::Move));
        s.AddHandler(kOnWheel, MakeDelegate(this, &SHandlers::Wheel));
        s.AddHandler(kOnStaticPress, MakeDelegate(this, &SHandlers::Press));
        s.AddHandler(kOnPressEffect, MakeDelegate(this, &SHandlers::Activate));
        s.AddHandler(kOnKeyDown, MakeDelegate(this, &SHandlers::Key));
    }
};

using testctl::SCaptureReset;

} // namespace

TEST(CCtlStatic, CreateWithoutPictureAttachesAsFirstChild) {
    CCtlStatic root;
    auto* a = new CCtlStatic;
    auto* b = new CCtlStatic;
    const SRectI r{10, 20, 110, 70};
    ASSERT_TRUE(a->Create(nullptr, &r, &root, -1));
    ASSERT_TRUE(b->Create(nullptr, &r, &root, -1));
    // New children go to the head of the list, so the one created last comes first and links to
    // the older one.
    EXPECT_EQ(root.m_firstChild, b);
    EXPECT_EQ(b->m_nextSibling, a);
    EXPECT_FLOAT_EQ(a->m_x, 10.0f);
    // The local rectangle starts at zero and holds the size, 110 - 10 = 100, while the position
    // goes into m_x and m_y.
    EXPECT_EQ(a->m_localRect.right, 100);
    EXPECT_EQ(a->GetAnimation(), nullptr);
    EXPECT_EQ(a->GetKind(), kCtlBase);
    // Neither a size nor a picture: nothing is made and nothing attached.
    CCtlStatic c;
    const SRectI empty{5, 5, 5, 5};
    EXPECT_FALSE(c.Create(nullptr, &empty, &root, -1));
    EXPECT_EQ(c.m_parent, nullptr);
}

TEST(CCtlStatic, FrameIntervalZeroMeansFiftyMs) {
    for (const int32_t interval : {0, 120}) {
        CCtlStatic s;
        // The interval has to be set before Create, because Create builds the animation that takes
        // it.
        s.SetAniInterval(interval);
        const SRectI r{0, 0, 10, 10};
        // The picture name is not found, yet an animation is still made. The last argument is its
        // repeat count.
        ASSERT_TRUE(s.Create("missing", &r, nullptr, 3));
        ASSERT_NE(s.GetAnimation(), nullptr);
        EXPECT_EQ(s.GetAnimation()->GetInterval(), interval ? 120u : 50u);
        EXPECT_EQ(s.GetAnimation()->GetRepeatTimes(), 3);
        EXPECT_EQ(s.GetAnimation()->GetTarget(), &s);
    }
}

TEST(CCtlStatic, PicturesAndFrames) {
    CCtlStatic s;
    const SRectI r{0, 0, 10, 10};
    ASSERT_TRUE(s.Create(nullptr, &r, nullptr, -1));
    // The fields after the handle are left, top, right and bottom, so the source rectangle's right
    // edge becomes 3.
    s.SetPicture(STexRect{77, 1, 2, 3, 4, 1});
    s.m_elapsed = 10;
    s.C2DElement::Update();
    EXPECT_EQ(s.m_pic, 77u);
    EXPECT_EQ(s.m_srcRect.right, 3);
    const std::vector<STexRect> frames{{5, 0, 0, 1, 1, 0}, {6, 0, 0, 1, 1, 0}};
    s.SetFrameList(frames);
    std::vector<STexRect> got;
    s.GetFrames(got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].handle, 6u);
    s.SetAniPeriod(200);
    // There are two frames and the interval is the full 200, so the period counts per frame and is
    // not divided over the cycle.
    EXPECT_EQ(s.GetAnimation()->GetInterval(), 200u);
    // Attach with a new picture replaces the animation; the element drops the old one.
    CCtlStatic parent;
    ASSERT_TRUE(s.Attach("other", &parent));
    EXPECT_EQ(parent.m_firstChild, &s);
    // The replaced animation leaves the effect list during this step, so the count is checked only
    // afterwards.
    s.C2DElement::Update();
    EXPECT_EQ(s.GetEffectCount(), 1u);
    // The parent is declared after s and is destroyed first. Since s lives on the stack, it is
    // taken out of the child list before that happens.
    parent.RemoveAllChildren();
    // Effects cleared by someone else: the static makes a new animation for new frames.
    s.ClearEffects();
    EXPECT_EQ(s.GetAnimation(), nullptr);
    s.SetPicture(STexRect{9, 0, 0, 1, 1, 0});
    ASSERT_NE(s.GetAnimation(), nullptr);
    // The elapsed time is well past the interval, so the new animation has put its picture in
    // place after one step.
    s.m_elapsed = 500;
    s.C2DElement::Update();
    EXPECT_EQ(s.m_pic, 9u);
}

TEST(CCtlStatic, ScrollWheelReachesTheBarsOnlyWithTheWheelFlag) {
    CCtlStatic window;
    CCtlScrollBarV a, b;
    // The list holds plain pointers to the bars, which here live on the stack.
    window.GetWheelList() = {&a, &b};
    window.EnableScrollWheel(true);
    // Without the need flag the call is ignored, even though the list is filled.
    EXPECT_FALSE(a.IsWheelEnabled());
    window.SetNeedScrollWheel(1);
    EXPECT_EQ(window.GetNeedScrollWheel(), 1);
    // The earlier call was not remembered, so it is made again now that the flag is set.
    window.EnableScrollWheel(true);
    EXPECT_TRUE(a.IsWheelEnabled());
    EXPECT_TRUE(b.IsWheelEnabled());
    EXPECT_EQ(a.GetKind(), kCtlScrollBar);
}

TEST(CCtlStatic, InputRaisesTheStandardHandlers) {
    SCaptureReset reset;
    CCtlStatic root;
    auto* s = new CCtlStatic;
    const SRectI r{100, 100, 200, 150};
    ASSERT_TRUE(s->Create(nullptr, &r, &root, -1));
    SHandlers h;
    h.Bind(*s);

    // A move inside reaches the move handlers twice, outside once.
    EXPECT_TRUE(s->OnInput(Mouse(INPUT_MOUSE_MOVE, 120, 110)));
    // The hover flag follows each move, and OnInput's result tells whether the point was inside.
    EXPECT_EQ(s->m_hover, 1);
    EXPECT_FALSE(s->OnInput(Mouse(INPUT_MOUSE_MOVE, 20, 10)));
    EXPECT_EQ(s->m_hover, 0);
    EXPECT_EQ(h.log, (std::vector<std::string>{"move 120,110", "move 120,110", "move 20,10"}));
    h.log.clear();

    SInputEvent wheel = Mouse(INPUT_WHEEL, 0, 0);
    // The signed wheel distance travels in an unsigned field. At the usual 120 per notch, -250 is
    // a little over two notches down, and the rest is cut towards zero, giving -2 and not -3.
    wheel.nData = static_cast<uint32_t>(-250);
    s->OnInput(wheel);
    SInputEvent key;
    key.nType = INPUT_KEY_DOWN;
    key.nParam = 0x1C;
    key.nData = 0x20;
    // The key handler runs, yet the event is reported as not handled. The log shows 0x1C and 0x20
    // in decimal, 28 and 32.
    EXPECT_FALSE(s->OnInput(key));
    EXPECT_EQ(h.log, (std::vector<std::string>{"wheel -2", "key 28,32"}));
    h.log.clear();

    // A left press inside; with the wheel flag and a wheel list it also activates.
    EXPECT_TRUE(s->OnInput(Mouse(INPUT_LBUTTON_DOWN, 150, 120)));
    CCtlScrollBarV bar;
    // Activation needs both the flag and a list that is not empty. The press before this had
    // neither and raised only "press".
    s->SetNeedScrollWheel(1);
    s->GetWheelList().push_back(&bar);
    EXPECT_TRUE(s->OnInput(Mouse(INPUT_LBUTTON_DOWN, 150, 120)));
    // A press outside returns false and adds nothing to the log, so "activate" appears once for
    // the three presses.
    EXPECT_FALSE(s->OnInput(Mouse(INPUT_LBUTTON_DOWN, 50, 120)));
    EXPECT_EQ(h.log, (std::vector<std::string>{"press 150,120", "press 150,120", "activate"}));
}

namespace {

using CMouseAt = testsupport::CScriptedInputMgr;

} // namespace

TEST(C2DElementPlacement, MoveToCursorFlipsAtTheScreenEdges) {
    struct Case {
        int mx, my;
        float x, y;
    };
    // A flip subtracts the sprite's size from the cursor position: 750 - 100 = 650 and 560 - 50 =
    // 510. Each axis is judged alone, so a row that goes over one edge also shows the other
    // coordinate unchanged.
    const Case cases[] = {
        {750, 10, 650, 10},  // 750 + 100 > 799
        {699, 10, 699, 10},  // 699 + 100 = 799 stays
        {10, 560, 10, 510},  // 560 + 50 > 599
        {10, 549, 10, 549},  // 549 + 50 = 599 stays
        {-200, 10, -300, 10}, // a negative end counts as beyond the edge
    };
    // MoveToCursor takes no arguments and reads the cursor from the current input manager, so this
    // object must exist before the loop and outlive it.
    CMouseAt mouse;
    for (const Case& c : cases) {
        mouse.x = c.mx;
        mouse.y = c.my;
        C2DSprite s;
        const SRectI r{0, 0, 100, 50};
        ASSERT_TRUE(s.Create(&r));
        s.MoveToCursor();
        EXPECT_FLOAT_EQ(s.m_x, c.x) << c.mx << "," << c.my;
        EXPECT_FLOAT_EQ(s.m_y, c.y) << c.mx << "," << c.my;
    }
    // This sprite is never given a size, so the default position does not depend on one.
    C2DSprite s;
    s.MoveToDefaultPos();
    EXPECT_FLOAT_EQ(s.m_x, 665.0f);
    EXPECT_FLOAT_EQ(s.m_y, 30.0f);
}

TEST(CCtlPopMenu, ClosesOnAPressOutsideAndOnButtonClicksUnlessKeptOpen) {
    SCaptureReset reset;
    CCtlStatic root;
    auto* menu = new CCtlPopMenu;
    const SRectI r{100, 100, 200, 200};
    ASSERT_TRUE(menu->Create(nullptr, &r, &root, -1));
    EXPECT_EQ(menu->GetKind(), kCtlPopMenu);
    auto* button = new testctl::CTestCtl("item", nullptr, 10, 10, 50, 20);
    menu->AddChild(button);
    auto* other = new testctl::CTestCtl("deco", nullptr, 10, 40, 50, 20);
    menu->AddChild(other);

    EXPECT_TRUE(menu->OnInput(Mouse(INPUT_LBUTTON_DOWN, 150, 150)));
    // The first input event makes the menu attach itself to its buttons' click handlers, and
    // m_hooked records that this was done.
    EXPECT_EQ(menu->m_hooked, 1);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(menu->OnInput(Mouse(INPUT_MOUSE_MOVE, 150, 150)));
    // A move outside is not handled but leaves the menu open. Only a press outside closes it.
    EXPECT_FALSE(menu->OnInput(Mouse(INPUT_MOUSE_MOVE, 10, 10)));

    // The press that closes the menu returns false, so it still counts as unhandled by the menu.
    EXPECT_FALSE(menu->OnInput(Mouse(INPUT_LBUTTON_DOWN, 10, 10)));
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_TRUE(menu->IsDisabled());

    // Closing both hid and disabled the menu, so both have to be undone to open it again.
    menu->SetVisible(true);
    menu->SetEnable(true);
    // KeepOpen holds for a single click. The first OnItemClick uses it up and leaves the menu
    // open, and the second closes it.
    menu->KeepOpen();
    menu->OnItemClick(1, button, 0);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(menu->m_keepOpen, 0);
    menu->OnItemClick(1, button, 0);
    EXPECT_FALSE(menu->IsVisible());
}

TEST(CCtlPopMenu, BindsOnlyButtonsAndCheckBoxes) {
    // Reports whatever kind it is given, so the menu's choice of children can be tested without
    // real buttons or labels.
    struct CKindCtl : testctl::CTestCtl {
        int32_t kind;
        CKindCtl(int32_t k) : testctl::CTestCtl("k"), kind(k) {}
        int32_t GetKind() const override { return kind; }
    };
    CQelUIMgr ui; // told when the menu closes
    // Declared after the UI manager, so it is destroyed first and the manager is there for the
    // menu's whole life.
    CCtlPopMenu menu;
    auto* button = new CKindCtl(kCtlButton);
    auto* check = new CKindCtl(kCtlCheckBox);
    auto* label = new CKindCtl(kCtlLabel);
    menu.AddChild(button);
    menu.AddChild(check);
    menu.AddChild(label);
    // The position does not matter; any first event triggers the binding. Children added before it
    // are examined by their GetKind result.
    menu.OnInput(Mouse(INPUT_MOUSE_MOVE, 0, 0));
    EXPECT_EQ(button->Handlers(kOnClick).Size(), 1u);
    EXPECT_EQ(check->Handlers(kOnClick).Size(), 1u);
    EXPECT_EQ(label->Handlers(kOnClick).Size(), 0u);
    // A second event must not bind again, or one click would reach the menu twice.
    menu.OnInput(Mouse(INPUT_MOUSE_MOVE, 0, 0));
    EXPECT_EQ(button->Handlers(kOnClick).Size(), 1u);
    // A click of the button closes the menu through the bound handler.
    button->Raise(kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(button)), 0);
    EXPECT_FALSE(menu.IsVisible());
}

TEST(CCtlTipWindow, CaptionAndTwelveHiddenLabels) {
    CCtlTipWindow tip;
    const SRectI r{0, 0, 140, 120};
    ASSERT_TRUE(tip.Create(nullptr, &r, nullptr));
    CCtlLabel* caption = tip.GetCaption();
    // The checks below go through this pointer, so a null caption has to end the test here.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_localRect.right, 59);
    EXPECT_EQ(caption->m_localRect.bottom, 14);
    EXPECT_EQ(caption->m_hFormat, 0u);
    EXPECT_EQ(caption->m_vFormat, 4u);
    EXPECT_EQ(caption->m_singleLine, 0u);
    EXPECT_TRUE(caption->IsVisible());
    EXPECT_EQ(caption->m_parent, &tip);
    int children = 0;
    for (CCtlBase* c = tip.m_firstChild; c; c = c->m_nextSibling)
        ++children;
    // One caption and twelve text labels, all direct children of the tip window.
    EXPECT_EQ(children, 13);
    for (int i = 0; i < CCtlTipWindow::kTextLabelCount; ++i) {
        CCtlLabel* l = tip.GetTextLabel(i);
        ASSERT_NE(l, nullptr) << i;
        // Text labels start hidden, unlike the caption, so a tip that uses only its caption shows
        // no empty rows.
        EXPECT_FALSE(l->IsVisible()) << i;
        // Label 3 is the exception: it has its own text colour, and a shadow that is checked
        // below.
        EXPECT_EQ(l->GetTextColor(), i == 3 ? 0xff55ffedu : 0xff000000u) << i;
    }
    EXPECT_FLOAT_EQ(tip.GetTextLabel(0)->m_x, 38.0f);
    EXPECT_EQ(tip.GetTextLabel(11)->m_localRect.right, 30);
    EXPECT_EQ(tip.GetTextLabel(3)->m_shadowMode, 2);
    EXPECT_EQ(tip.GetTextLabel(3)->m_shadowColour, 0xff030019u);
    // Valid indices run from 0 to 11. The first one past the end gives null and not a stray
    // pointer.
    EXPECT_EQ(tip.GetTextLabel(12), nullptr);
    // Outside text stays text: a format sequence is shown as written.
    tip.GetCaption()->SetText("100%s%n");
    EXPECT_EQ(tip.GetCaption()->GetText(), "100%s%n");
}

TEST(CCtlStatic, TheUIManagersPressFlagBlocksStaticPresses) {
    SCaptureReset reset;
    CQelUIMgr ui;
    CCtlStatic root;
    auto* s = new CCtlStatic;
    const SRectI r{0, 0, 100, 100};
    ASSERT_TRUE(s->Create(nullptr, &r, &root, -1));
    SHandlers h;
    h.Bind(*s);
    ui.SetPressFlag(1);
    // The static still claims the press while the flag is set, so the result is true, but its
    // handlers are not called.
    EXPECT_TRUE(s->OnInput(Mouse(INPUT_LBUTTON_DOWN, 10, 10)));
    EXPECT_TRUE(h.log.empty());
    ui.SetPressFlag(0);
    s->OnInput(Mouse(INPUT_LBUTTON_DOWN, 10, 10));
    EXPECT_EQ(h.log, (std::vector<std::string>{"press 10,10"}));
}

TEST(CCtlStatic, ItsFrameStepRunsTheTipTimer) {
    CCtlStatic s;
    const SRectI r{0, 0, 10, 10};
    ASSERT_TRUE(s.Create(nullptr, &r, nullptr, -1));
    ASSERT_TRUE(s.SetTipWindow(new CCtlTipWindow));
    // Hover and tip state are set directly, which leaves a shown tip over a control that is not
    // hovered. One UpdateInput has to clear it, and no UI manager is made here to receive the
    // hide.
    s.m_hover = 0;
    s.m_tipShown = 1;
    s.UpdateInput();
    EXPECT_EQ(s.m_tipShown, 0); // not hovered: the tip goes
}
