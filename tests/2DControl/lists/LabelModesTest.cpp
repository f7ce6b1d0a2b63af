// Label text modes on a fake clock, the marquee, expression lines and the second label.
#include <gtest/gtest.h>

#include "2DControl/CtlLabel.h"
#include "2DControl/labels/CtlLabel2.h"
#include "ControlFixture.h"
#include "../TestCtl.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;

namespace {

class LabelModes : public ctltest::ControlTest {
protected:
    std::unique_ptr<CCtlLabel> Make(int width) {
        auto label = std::make_unique<CCtlLabel>();
        const SRectI r{0, 0, width, 24};
        EXPECT_TRUE(label->Create(nullptr, &r, nullptr, -1));
        return label;
    }
    // Advances the clock by one step and runs the label's frame.
    void Step(CCtlLabel& label) {
        // now moves on by the same 250 ms at which the text modes advance, so one Step is exactly
        // one change of colour or one marquee shift.
        now += 250;
        SetTime(now);
        label.UpdateInput();
    }
    // Begins at the time SetUp gives the clock. A direct SetTime leaves it alone, so it keeps the
    // time of the last Step.
    uint32_t now = 1000;
};

TEST_F(LabelModes, PulseAndBlinkCycleEvery250Ms) {
    auto label = Make(60);
    // Starting the label's tick at the current time makes the first Step a full 250 ms long, so it
    // must show pulse[0].
    label->m_lastTick = now;
    label->SetTextMode(CCtlLabel::kPulse);
    // Ten colours make one cycle: six on the way out and four back, so entry 6 equals entry 4 and
    // entry 9 equals entry 1. The 20 steps below run through it twice.
    const uint32_t pulse[10] = {0xffff12d7, 0xffcc1ade, 0xff9922e4, 0xff6629eb, 0xff3331f1,
                                0xff0039f8, 0xff3331f1, 0xff6629eb, 0xff9922e4, 0xffcc1ade};
    for (int i = 0; i < 20; ++i) {
        Step(*label);
        EXPECT_EQ(label->GetTextColor(), pulse[i % 10]) << i;
    }
    // The 20 steps ended at 6000 ms on pulse[9]; at 6100 ms only 100 ms have passed, so the colour
    // must not move on.
    SetTime(now + 100);
    label->UpdateInput();
    EXPECT_EQ(label->GetTextColor(), pulse[9]) << "no step before 250 ms";
    auto blink = Make(60);
    blink->m_lastTick = now;
    blink->SetTextMode(CCtlLabel::kBlink);
    // Only the alpha changes, from opaque through half to clear and back, four steps a cycle.
    const uint32_t colours[4] = {0xff000000, 0x80000000, 0x00000000, 0x80000000};
    for (int i = 0; i < 8; ++i) {
        Step(*blink);
        EXPECT_EQ(blink->GetTextColor(), colours[i % 4]);
    }
    // The eighth step left the alpha at 80, so the opaque black expected below comes from the
    // reset and not from the blink.
    blink->SetTextMode(CCtlLabel::kReset);
    Step(*blink);
    EXPECT_EQ(blink->GetTextColor(), 0xff000000u);
}

TEST_F(LabelModes, MarqueeEntersFromTheRightAndStartsAgain) {
    auto label = Make(30); // five blanks of 6 pixels
    label->m_lastTick = now;
    label->SetText("ab");
    label->SetTextMode(CCtlLabel::kMarquee);
    EXPECT_EQ(label->GetText(), "     ");
    // A window of five characters slides over five blanks and the two letters. After 5 + 2 = 7
    // steps it is blank again, and the eighth step repeats the first.
    const std::vector<std::string> expected = {"    a", "   ab", "  ab ", " ab  ", "ab   ", "b    ", "     ", "    a"};
    for (const auto& e : expected) {
        Step(*label);
        EXPECT_EQ(label->GetText(), e);
    }
    // A new text restarts the marquee with it.
    label->SetText("c");
    EXPECT_EQ(label->GetText(), "     ");
    Step(*label);
    EXPECT_EQ(label->GetText(), "    c");
}

TEST_F(LabelModes, MarqueeWithDoubleByteCharactersKeepsItsLength) {
    auto label = Make(18); // three blanks
    label->m_lastTick = now;
    label->SetText("中a文");
    label->SetTextMode(CCtlLabel::kMarquee);
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        Step(*label);
        EXPECT_EQ(label->GetText().size(), 3u) << i;
        seen.push_back(label->GetText());
    }
    // After one step there is room for one byte, but the character needs two, so a blank stands in
    // for it. The second step shows one blank and the whole character, again three bytes.
    EXPECT_EQ(seen[0], "   ");
    EXPECT_EQ(seen[1], " 中");
    // A lead byte ending the text stands alone and the marquee still moves on.
    auto odd = Make(18);
    odd->m_lastTick = now;
    odd->SetText(std::string("a\xd6"));
    odd->SetTextMode(CCtlLabel::kMarquee);
    for (int i = 0; i < 20; ++i)
        Step(*odd);
    EXPECT_EQ(odd->GetText().size(), 3u);
}

TEST_F(LabelModes, FontSettersMarkOnlyChanges) {
    auto label = Make(60);
    label->SetFontHeight(12);
    EXPECT_EQ(label->m_fontDirty, 0);
    label->SetFontHeight(14);
    EXPECT_EQ(label->m_fontDirty, 1);
    // Read after SetFontHeight, which merely marks the change: the font itself is exchanged by the
    // next UpdateInput, which also clears the mark.
    const uint32_t before = label->m_font;
    label->UpdateInput();
    EXPECT_EQ(label->m_fontDirty, 0);
    EXPECT_NE(label->m_font, before);
    label->SetBold();
    EXPECT_EQ(label->m_weight, 700);
    label->SetFontName("SimSun");
    EXPECT_EQ(label->m_fontDirty, 1);
}

TEST_F(LabelModes, ALabelNeverTakesInput) {
    testctl::SCaptureReset reset;
    auto label = Make(60);
    label->m_level = 1;
    // The point (5, 5) lies inside the 60 x 24 box, so the refusal does not come from a miss.
    EXPECT_FALSE(label->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 5, 5)));
    EXPECT_FALSE(label->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, 5, 5)));
}

TEST_F(LabelModes, ExpressionLinesDrawTextPictureText) {
    auto label = Make(60);
    label->EnableExpressions(true);
    label->SetText("ab/GOcd");
    ASSERT_EQ(label->GetLines().size(), 1u);
    ASSERT_EQ(label->GetExpressions().size(), 1u);
    batch->Clear();
    label->Draw(nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ab", "cd"}));
    const auto strings = Calls(testsupport::SBatchCall::kString);
    // Two characters of 6 pixels and a picture 24 wide put the second text at 36.
    EXPECT_EQ(strings[1].rect.left, 12 + 24);
    // Too wide for one line: wrapped, and a label narrower than a character still ends.
    label->SetText("abcdefghijklmn");
    // The width of 60 holds ten characters of 6 pixels, so 14 letters split into 10 and 4.
    EXPECT_EQ(label->GetLines(), (std::vector<std::string>{"abcdefghij", "klmn"}));
    auto thin = Make(1);
    thin->EnableExpressions(true);
    thin->SetText("abc");
    // A line takes at least one character even when none fits; otherwise wrapping would never get
    // past the first letter.
    EXPECT_EQ(thin->GetLines().size(), 3u);
}

TEST_F(LabelModes, IndentAndFormattedTexts) {
    auto label = Make(60);
    label->SetIndent(2);
    label->SetText("x");
    EXPECT_EQ(label->GetText(), "  x");
    label->SetIndent(0);
    // The %s passed as an argument has to come out as plain text, so the finished string must not
    // be used as a format again.
    SetLabelTextF(label.get(), "%d-%s", 7, "%s");
    EXPECT_EQ(label->GetText(), "7-%s");
    label->SetTextInt(-3);
    EXPECT_EQ(label->GetText(), "-3");
}

TEST_F(LabelModes, LongFormattedTextsKeep1023CharactersAndRebuildTheMarquee) {
    auto label = Make(60);
    // One text is below the limit of 1023 characters and must arrive whole; the other is above it
    // and loses its last 77.
    const std::string three(300, 'a'), eleven(1100, 'b');
    SetLabelTextLongF(label.get(), "%s", three.c_str());
    EXPECT_EQ(label->GetText(), three);
    SetLabelTextLongF(label.get(), "%s", eleven.c_str());
    EXPECT_EQ(label->GetText(), std::string(1023, 'b'));
    SetLabelTextLongF(label.get(), "%s / %d", "100%", 3);
    EXPECT_EQ(label->GetText(), "100% / 3");
    // A scrolling label starts each new text from a run of spaces as wide as the label, the
    // new text following it, not the previous one.
    label->SetTextMode(CCtlLabel::kMarquee);
    SetLabelTextLongF(label.get(), "%s", "first");
    const std::string blanks = label->GetText();
    ASSERT_FALSE(blanks.empty());
    EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos);
    SetLabelTextLongF(label.get(), "%s", "xy");
    EXPECT_EQ(label->GetText(), blanks);
    std::string shown;
    // The bound of 200 steps merely ends the loop if the text never appears; ten blanks and two
    // letters need far fewer.
    for (int i = 0; i < 200 && shown.find("xy") == std::string::npos; ++i) {
        Step(*label);
        shown = label->GetText();
    }
    EXPECT_NE(shown.find("xy"), std::string::npos);
    EXPECT_EQ(shown.find("first"), std::string::npos);
    EXPECT_EQ(label->GetTextMode(), CCtlLabel::kMarquee);
}

TEST_F(LabelModes, TheSecondLabelDrawsNoText) {
    CCtlLabel2 label;
    const SRectI r{0, 0, 50, 20};
    ASSERT_TRUE(label.Create(&r, nullptr));
    EXPECT_EQ(label.GetKind(), 14);
    label.SetText("hidden");
    batch->Clear();
    label.Draw(nullptr);
    EXPECT_TRUE(Texts().empty());
}

} // namespace
