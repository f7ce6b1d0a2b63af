// The chat bubble control and its bubbles on the recording batch, with a local clock the test
// sets and a font of 6 pixels per single-byte character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestCtl.h"
#include "../lists/ControlFixture.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/bubbles/CtlButtonEx.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "system/input/InputEvent.h"
#include "ui/chat/ChatHelper.h"

using namespace Ctl2D;
using testctl::Mouse;

namespace {

// Drives one chat bubble control with keys, mouse events and direct calls, then checks its
// bubbles, inline input and size icons. Bubbles form a chain from the newest through m_older, and
// GetBubble counts the same way, with 0 as the newest. Movement and expiry are worked out in
// UpdateInput from the clock, so tests set the time first and then call it. Texts sent from the
// input come back through a delegate into the fixture's list.
SInputEvent Key(uint32_t code) {
    SInputEvent e;
    e.nType = INPUT_KEY_DOWN;
    e.nParam = code;
    return e;
}

// Copies each text into a string of its own, so the list does not depend on how long the passed
// pointer stays valid.
struct STexts {
    std::vector<std::string> sent;
    void OnText(CCtlChatBubble*, const char* text) { sent.emplace_back(text); }
};

class ChatBubbles : public ctltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        root.m_localRect = {0, 0, 800, 600};
        ctl = new CCtlChatBubble();
        ctl->SetSkin("Bubble2\\");
        const SRectI area{100, 200, 280, 300};
        ASSERT_TRUE(ctl->Create(&area, &root, true));
        ctl->TextHandlers().Add(MakeDelegate(&texts, &STexts::OnText));
    }
    void TearDown() override {
        // This deletes the control, so ctl dangles from here on; it runs before the base fixture
        // is torn down.
        root.DeleteChildren();
        ControlTest::TearDown();
    }
    std::string BubbleText(int i) const {
        CCtlButtonEx* b = ctl->GetBubble(i);
        return b && b->GetLabel() ? b->GetLabel()->GetText() : "<none>";
    }
    // Frames every 50 ms from `from` to `to`.
    void Run(uint32_t from, uint32_t to) {
        // The end time is included: 1050 to 3000 makes 40 steps. Index 0 goes first, so in each
        // step an older bubble follows where the newest has just moved.
        for (uint32_t t = from; t <= to; t += 50) {
            SetTime(t);
            for (int i = 0; i < ctl->GetBubbleCount(); ++i)
                ctl->GetBubble(i)->UpdateInput();
        }
    }

    testctl::CTestCtl root{"root"};
    CCtlChatBubble* ctl = nullptr; // owned by root
    STexts texts;
    testctl::SCaptureReset capture;
};

TEST_F(ChatBubbles, CreateLaysOutInputIconsAndArea) {
    // The area passed in holds edges, while m_area[2] and [3] hold sizes: 280 - 100 = 180 wide and
    // 300 - 200 = 100 high.
    EXPECT_EQ(ctl->m_area[2], 180);
    EXPECT_EQ(ctl->m_area[3], 100);
    EXPECT_EQ(ctl->m_x, 100.f);
    ASSERT_NE(ctl->GetInput(), nullptr);
    EXPECT_FALSE(ctl->GetInput()->m_singleLine) << "several lines";
    EXPECT_NE(ctl->GetInput()->m_options & CEditText::kKeepsFocus, 0u);
    // One icon for each size class, 0 to 10; they stay hidden until the input is open.
    for (int i = 0; i < 11; ++i) {
        ASSERT_NE(ctl->GetSizeIcon(i), nullptr);
        EXPECT_FALSE(ctl->GetSizeIcon(i)->IsVisible());
    }
    EXPECT_FALSE(ctl->GetAddLabel()->IsVisible());
    EXPECT_EQ(ctl->GetKind(), kCtlLabel);
}

TEST_F(ChatBubbles, SizeClassFitsTextAndExpressionPictures) {
    std::string code;
    CChatHelper::GetExpressionCode(0, code);
    // With an empty code the picture cases below would measure nothing but the letter "a".
    ASSERT_FALSE(code.empty());
    const struct {
        std::string text;
        int32_t sizeClass;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"abcdefghij", 3},                 // 60 px: class 2's 64 px leave 57 to wrap in
        {std::string(30, 'x'), 9},         // 180 px: class 8's two rows of 95 wrap it in three
        {std::string(50, 'x'), 10},        // beyond class 9's two rows of 115
        {"\xc4\xe3\xba\xc3\xc4\xe3\xba\xc3", 1}, // four double-byte characters: 48 px
    };
    for (const auto& c : cases)
        EXPECT_EQ(ctl->FitSizeClass(c.text), c.sizeClass) << c.text;
    // Three codes and a letter: 3 x 24 + 6 = 78 px.
    EXPECT_EQ(ctl->FitSizeClass(code + code + code + "a"), 4);
    // Two pictures of 24 px take as much room as the four double-byte characters above, and both
    // land in class 1.
    EXPECT_EQ(ctl->FitSizeClass(code + code), 1) << "48 px of pictures";
}

TEST_F(ChatBubbles, NewestFirstAndTheEleventhRemovesTheOldest) {
    // Adds t0 to t10. The last add pushes out t0, which leaves t10 at index 0 and t1 at index 9.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(ctl->AddBubbleText("t" + std::to_string(i)));
    EXPECT_EQ(ctl->GetBubbleCount(), 10);
    EXPECT_EQ(BubbleText(0), "t10");
    EXPECT_EQ(BubbleText(9), "t1");
    int chain = 0;
    // Index and name follow the place in the chain, not the order of creation, so they have to be
    // renumbered whenever a bubble is put in front.
    for (CCtlButtonEx* b = ctl->GetNewest(); b; b = b->m_older) {
        EXPECT_EQ(b->m_chainIndex, chain);
        EXPECT_EQ(b->m_name, "第 " + std::to_string(chain) + "  个泡泡");
        ++chain;
    }
    EXPECT_EQ(chain, 10);
    int children = 0;
    for (CCtlBase* c = ctl->m_firstChild; c; c = c->m_nextSibling)
        ++children;
    EXPECT_EQ(children, 10) << "the bubbles are the control's children, newest first";
    EXPECT_EQ(ctl->m_firstChild, ctl->GetNewest());
}

TEST_F(ChatBubbles, FailingBubbleAtTheMaximumLeavesTheCountOfThoseThatExist) {
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(ctl->AddBubble(0));
    // Room is made before the new bubble is created: the oldest goes, creation fails, and 10
    // becomes 9. The count has to match the chain, or GetBubble(9) would point past its end.
    EXPECT_FALSE(ctl->AddBubble(11)) << "no such size class";
    EXPECT_EQ(ctl->GetBubbleCount(), 9);
    int chain = 0;
    for (CCtlButtonEx* b = ctl->GetNewest(); b; b = b->m_older)
        ++chain;
    EXPECT_EQ(chain, 9);
    EXPECT_EQ(ctl->GetBubble(9), nullptr);
    EXPECT_TRUE(ctl->AddBubble(1));
    EXPECT_EQ(ctl->GetBubbleCount(), 10);
}

TEST_F(ChatBubbles, OldestExpiresAfterTenSecondsWithoutActivity) {
    SetTime(1000);
    ctl->AddBubbleText("a");
    ctl->AddBubbleText("b");
    ctl->AddBubbleText("c");
    const struct {
        uint32_t t;
        // The wait starts again at each removal, so bubbles go one at a time: added at 1000, the
        // first leaves at 11000, the next at 21000 and the last at 31000. The step at 41000 covers
        // an update with no bubbles left.
        int count;
    } steps[] = {{10999, 3}, {11000, 2}, {15000, 2}, {20999, 2}, {21000, 1}, {31000, 0}, {41000, 0}};
    for (const auto& s : steps) {
        SetTime(s.t);
        ctl->UpdateInput();
        EXPECT_EQ(ctl->GetBubbleCount(), s.count) << s.t;
    }
    EXPECT_EQ(ctl->GetNewest(), nullptr);
}

TEST_F(ChatBubbles, EnterOpensSendsAndCloses) {
    ctl->AddBubbleText("old");
    CCtlButtonEx* newest = ctl->GetNewest();
    const float rest = newest->m_rest[1];
    ctl->OnInput(Key(28));
    EXPECT_TRUE(ctl->IsEditing());
    EXPECT_TRUE(ctl->GetInput()->IsVisible());
    EXPECT_TRUE(ctl->GetAddLabel()->IsVisible() || ctl->GetSizeIcon(0)->IsVisible());
    // y grows downwards, so making room means subtracting: with a gap of 35 a rest at 0 moves to
    // -35.
    EXPECT_FLOAT_EQ(newest->m_rest[1], rest - newest->Gap()) << "room above the input";
    ctl->GetInput()->SetText("hello");
    // Code 156 acts as Enter too, here with text in the input, so it both sends and closes.
    ctl->OnInput(Key(156));
    EXPECT_FALSE(ctl->IsEditing());
    EXPECT_FALSE(ctl->GetInput()->IsVisible());
    EXPECT_TRUE(ctl->GetInput()->GetText().empty());
    EXPECT_EQ(texts.sent, std::vector<std::string>{"hello"});
    // Enter on an empty input closes it without a text, and gives the room back.
    ctl->OnInput(Key(28));
    // Read after the input has opened, so it already includes the raise that closing has to undo.
    const float up = newest->m_rest[1];
    ctl->OnInput(Key(28));
    EXPECT_FALSE(ctl->IsEditing());
    EXPECT_EQ(texts.sent.size(), 1u);
    EXPECT_FLOAT_EQ(newest->m_rest[1], up + newest->Gap());
}

TEST_F(ChatBubbles, IgnoredKeysNeverOpenTheInputAndOthersDo) {
    for (uint32_t key : {1u, 59u, 62u, 183u, 200u, 203u, 205u, 208u}) {
        ctl->OnInput(Key(key));
        EXPECT_FALSE(ctl->IsEditing()) << key;
    }
    // Hidden by hand first, so that finding it visible below shows the key press opened it.
    ctl->GetInput()->SetVisible(false);
    ctl->OnInput(Key(30)); // A
    EXPECT_TRUE(ctl->IsEditing());
    EXPECT_TRUE(ctl->GetInput()->IsVisible());
    EXPECT_EQ(GetActiveEdit(), ctl->GetInput()->GetEngine());
}

TEST_F(ChatBubbles, KeysDoNothingWhenTheInputIsDisabledOrUnfocused) {
    SetActiveEdit(nullptr);
    ctl->OnInput(Key(30));
    EXPECT_FALSE(ctl->IsEditing()) << "another box holds the keys";
    // Focus is given back before Clear, so the second refusal cannot come from the missing focus
    // tested above.
    ctl->GetInput()->TakeFocus();
    ctl->Clear();
    ctl->OnInput(Key(30));
    EXPECT_FALSE(ctl->IsEditing()) << "Clear disables the input";
}

TEST_F(ChatBubbles, TypingRefitsTheSizeClassAndIcon) {
    ctl->OnInput(Key(30));
    ctl->GetInput()->SetText(std::string(30, 'x').c_str());
    // Called by hand after SetText to run the refit: 30 characters of 6 px make 180 px, which is
    // class 9. Its icon has to replace the one shown before, so the loop checks the other ten.
    ctl->OnEditChange();
    EXPECT_EQ(ctl->GetSizeClass(), 9);
    EXPECT_TRUE(ctl->GetSizeIcon(9)->IsVisible());
    for (int i = 0; i < 11; ++i)
        if (i != 9)
            EXPECT_FALSE(ctl->GetSizeIcon(i)->IsVisible()) << i;
}

TEST_F(ChatBubbles, NewestSettlesDriftsAndOlderOnesFollow) {
    SetTime(1000);
    ctl->AddBubbleText("a");
    ctl->AddBubbleText("b");
    CCtlButtonEx* newest = ctl->GetNewest();
    CCtlButtonEx* older = newest->m_older;
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(newest->m_rest[1], 0.f);
    // The lag L settles where a step's drift and a third of the way cancel out: (L + 0.625) x 2/3
    // = L gives L = 1.25, inside the tolerance of 1.5.
    Run(1050, 3000);
    // A third of the way per step behind a newest drifting 0.625 px a step: 1.25 px behind.
    EXPECT_NEAR(older->m_y, newest->m_y + older->Gap(), 1.5f) << "the older bubble trails by its gap";
    // Settled at rest: the newest drifts 10 pixels up, then rests there.
    EXPECT_LT(newest->m_y, -5.0f);
    EXPECT_LE(newest->m_rest[1], 0.0f);
}

TEST_F(ChatBubbles, DraggedNewestReturnsToItsRest) {
    ctl->SetMouseEnabled(true);
    ctl->AddBubbleText("drag me");
    CCtlButtonEx* b = ctl->GetNewest();
    b->m_rectOnly = 1; // the fixture has no mask file
    const float restX = b->m_rest[0], restY = b->m_rest[1];
    // The press is inside the area, 50 px from its left and top edges. The bubble keeps its offset
    // to the pointer, so moving to 190, 280 shifts it by 40 and 30.
    ASSERT_TRUE(ctl->OnInput(Mouse(INPUT_LBUTTON_DOWN, 150, 250)));
    EXPECT_TRUE(b->IsPushed());
    ctl->OnInput(Mouse(INPUT_MOUSE_MOVE, 190, 280));
    EXPECT_FLOAT_EQ(b->m_x, 40.f);
    EXPECT_FLOAT_EQ(b->m_y, 30.f);
    ctl->OnInput(Mouse(INPUT_LBUTTON_UP, 190, 280));
    EXPECT_FALSE(b->IsPushed());
    uint32_t t = 2000;
    // Stops at the first arrival, before a new drift can move the rest, which is why m_rest[1] can
    // be compared exactly below. The limit of 4000 turns a bubble that never arrives into a
    // failure instead of an endless loop.
    for (; t < 4000 && !b->m_arrived; t += 50) {
        SetTime(t);
        b->UpdateInput();
    }
    EXPECT_TRUE(b->m_arrived);
    EXPECT_NEAR(b->m_x, restX, 1.5f);
    EXPECT_NEAR(b->m_y, restY, 1.0f);
    EXPECT_EQ(b->m_rest[1], restY);
}

// Back from a drag the newest settles within a pixel of its rest, a little off it; its next
// drift still ends about 10 pixels up instead of floating on.
TEST_F(ChatBubbles, TheDriftAfterADragEnds) {
    ctl->SetMouseEnabled(true);
    ctl->AddBubbleText("drag me");
    CCtlButtonEx* b = ctl->GetNewest();
    b->m_rectOnly = 1; // the fixture has no mask file
    const float restY = b->m_rest[1];
    ASSERT_TRUE(ctl->OnInput(Mouse(INPUT_LBUTTON_DOWN, 150, 250)));
    ctl->OnInput(Mouse(INPUT_MOUSE_MOVE, 190, 280));
    ctl->OnInput(Mouse(INPUT_LBUTTON_UP, 190, 280));
    bool began = false, ended = false;
    for (uint32_t t = 2000; t < 6000 && !ended; t += 50) {
        SetTime(t);
        b->UpdateInput();
        // began stays set once a drift has been seen. Without it the steps spent returning to the
        // rest, when m_drifting is still false, would count as the end of the drift.
        began = began || b->m_drifting;
        ended = began && !b->m_drifting;
    }
    ASSERT_TRUE(began);
    EXPECT_TRUE(ended) << "the drift never stopped";
    EXPECT_NEAR(b->m_rest[1], restY - 10.0f, 1.0f);
    // The end of the drift has to leave rest and position on the same value, so no distance
    // remains to be covered.
    EXPECT_FLOAT_EQ(b->m_rest[1], b->m_y);
}

// A new text colour reaches the bubbles added after it and the inline input (its box and its
// text engine); the bubbles already shown keep theirs. SetFlag opens the input's flag.
TEST_F(ChatBubbles, ANewTextColourReachesLaterBubblesAndTheInput) {
    ctl->SetTextColor(0xFF3958A7u);
    ASSERT_TRUE(ctl->AddBubbleText("first"));
    ctl->SetTextColor(0xFF7C0037u);
    ASSERT_TRUE(ctl->AddBubbleText("second"));
    ASSERT_NE(ctl->GetBubble(1), nullptr);
    // Index 1 is the bubble added first, since the second one took index 0.
    EXPECT_EQ(ctl->GetBubble(1)->GetLabel()->GetTextColor(), 0xFF3958A7u);
    EXPECT_EQ(ctl->GetBubble(0)->GetLabel()->GetTextColor(), 0xFF7C0037u);
    EXPECT_EQ(ctl->GetInput()->m_textColour, 0xFF7C0037u);
    ASSERT_NE(ctl->GetInput()->GetEngine(), nullptr);
    EXPECT_EQ(ctl->GetInput()->GetEngine()->m_textColour, 0xFF7C0037u);
    EXPECT_FALSE(ctl->IsEditing());
    ctl->SetFlag(1);
    EXPECT_TRUE(ctl->IsEditing());
    ctl->SetFlag(0);
    EXPECT_FALSE(ctl->IsEditing());
}

TEST_F(ChatBubbles, ClearRemovesEveryBubble) {
    for (int i = 0; i < 4; ++i)
        ctl->AddBubbleText("x");
    ctl->Clear();
    EXPECT_EQ(ctl->GetBubbleCount(), 0);
    // An empty child list shows the bubbles have left the control as well as the count.
    EXPECT_EQ(ctl->m_firstChild, nullptr);
    EXPECT_EQ(ctl->GetBubble(0), nullptr);
    // Clear disables the input but not the adding of bubbles, and the count starts again from one.
    EXPECT_TRUE(ctl->AddBubbleText("again"));
    EXPECT_EQ(ctl->GetBubbleCount(), 1);
}

// The bubble's label setters reach its inner label: a font handle used as given, the
// background frames and picture, and the big expression animation.
TEST_F(ChatBubbles, LabelSettersActOnTheInnerLabel) {
    ASSERT_TRUE(ctl->AddBubbleText("hi"));
    CCtlButtonEx* b = ctl->GetNewest();
    ASSERT_NE(b, nullptr);
    CCtlLabel* label = b->GetLabel();
    ASSERT_NE(label, nullptr);
    b->SetFontHandle(77);
    EXPECT_EQ(label->m_font, 77u);
    EXPECT_EQ(label->m_fontDirty, 0);
    STexRect frame;
    frame.handle = 5;
    frame.right = 8;
    frame.bottom = 8;
    b->SetBackFrames({frame, frame, frame});
    std::vector<STexRect> frames;
    label->GetFrames(frames);
    EXPECT_EQ(frames.size(), 3u);
    b->SetBackPicture(nullptr); // nothing named: nothing changes
    label->GetFrames(frames);
    EXPECT_EQ(frames.size(), 3u);
    // Read before the calls below, so that the 1 at the end is known to be a change.
    EXPECT_EQ(label->m_bigExpression, 0);
    label->EnableExpressions(true);
    b->AddExpressionAnimation();
    EXPECT_EQ(label->m_bigExpression, 1);
}

TEST(ChatBubbleGap, GrowsFromClassEight) {
    CCtlButtonEx b;
    // The rectangle stays the same for all cases, so the differences come from m_sizeClass alone:
    // 35 up to class 7, 45 at class 8 and 65 at class 10. The bubble needs no Create for this.
    b.m_localRect = {0, 0, 180, 100};
    const struct {
        int32_t k;
        float gap;
    } cases[] = {{0, 35.f}, {7, 35.f}, {8, 45.f}, {10, 65.f}};
    for (const auto& c : cases) {
        b.m_sizeClass = c.k;
        EXPECT_FLOAT_EQ(b.Gap(), c.gap) << c.k;
    }
}

} // namespace
