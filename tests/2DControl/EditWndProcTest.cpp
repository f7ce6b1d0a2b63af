// The main window's procedure of the edit boxes: the length limit, character options, Ctrl in
// password and digit boxes, the input method's messages, Tab and clicks.
#include <string>

#include "2DControl/Delegate.h"
#include "EditFixture.h"

namespace edit_wnd_proc_test {

using namespace Ctl2D;
using edittest::EditTest;

namespace {
const std::string kNi = "\xC4\xE3";
const std::string kHao = "\xBA\xC3";

// Counts handler calls and ignores their arguments; the two signatures are what MakeDelegate binds
// to the box's change and enter lists.
struct SCounter {
    int changes = 0;
    int enters = 0;
    void Changed(ICtlInput*, int) { ++changes; }
    void Entered(ICtlInput*, int) { ++enters; }
};
} // namespace

TEST_F(EditTest, TheFirstBoxInstallsTheProcedureAndTheLastGivesItBack)
{
    EXPECT_FALSE(IsEditWndProcInstalled());
    Box(100, 20, 10);
    EXPECT_TRUE(IsEditWndProcInstalled());
    Send(plat::WM_TIMER, 1);
    EXPECT_EQ(m_passedOn, (std::vector<uint32_t>{plat::WM_TIMER})) << "other messages reach the saved procedure";
    m_boxes.clear();
    EXPECT_FALSE(IsEditWndProcInstalled());
    m_passedOn.clear();
    // With no box left even a key goes straight to the saved procedure.
    Send(plat::WM_KEYDOWN, 'A');
    EXPECT_EQ(m_passedOn, (std::vector<uint32_t>{plat::WM_KEYDOWN}));
}

TEST_F(EditTest, KeysAndCharactersAgainstTheMaximum)
{
    struct Case {
        const char* name;
        uint32_t options;
        std::string start;
        bool selectAll;
        std::string typed;
        std::string expect;
    };
    // The maximum is 10 bytes. The limit applies to the length after the edit, so Backspace and a
    // letter over a selection work in a full box. In the last case the lead byte alone would fit
    // as the tenth, but the pair makes 11 and neither byte goes in.
    const Case cases[] = {
        {"full box drops a letter", 0, "0123456789", false, "x", "0123456789"},
        {"full box takes Backspace", 0, "0123456789", false, "\b", "012345678"},
        {"a letter over a selection", 0, "0123456789", true, "x", "x"},
        {"nine of ten takes a letter", 0, "012345678", false, "x", "012345678x"},
        {"digits only", CEditText::kDigitsOnly, "", false, "a1.b2", "12"},
        {"digits only takes Backspace", CEditText::kDigitsOnly, "12", false, "\b", "1"},
        {"upper case", CEditText::kUpperCase, "", false, "abC1", "ABC1"},
        {"lower case", CEditText::kLowerCase, "", false, "ABc1", "abc1"},
        {"control codes change nothing", 0, "ab", false, "\x01\x1b\r", "ab"},
        {"a lead byte waits for its trail", 0, "", false, kNi, kNi},
        {"a pair that would pass the maximum", 0, "012345678", false, kNi, "012345678"},
    };
    for (const Case& c : cases) {
        CCtlEdit* box = Box(200, 20, 10, c.options);
        // This leaves the caret at the end with nothing selected, unlike SetText, so typed bytes
        // are appended.
        box->GetEngine()->SetTextNoNotify(c.start.c_str());
        if (c.selectAll)
            box->GetEngine()->Buffer().m_anchor = 0;
        // Type sends one WM_CHAR per byte, so a Chinese character arrives as two messages.
        Type(c.typed);
        EXPECT_EQ(box->GetText(), c.expect) << c.name;
        m_boxes.clear();
    }
}

TEST_F(EditTest, CtrlDoesNothingInPasswordAndDigitBoxes)
{
    for (uint32_t options : {CEditText::kPassword, CEditText::kDigitsOnly}) {
        CCtlEdit* box = Box(200, 20, 10, options);
        // SetText selects everything, so a working Ctrl+X or Ctrl+Delete would empty the box and
        // show up at once.
        box->GetEngine()->SetText("1234");
        Key('X', plat::KEYMOD_CTRL);
        EXPECT_EQ(box->GetText(), "1234") << options;
        Key(plat::VK_DELETE, plat::KEYMOD_CTRL);
        EXPECT_EQ(box->GetText(), "1234");
        m_boxes.clear();
    }
    CCtlEdit* plain = Box(200, 20, 10);
    plain->GetEngine()->SetText("1234");
    Key(plat::VK_DELETE); // the whole text was selected
    EXPECT_EQ(plain->GetText(), "");
}

TEST_F(EditTest, EditingKeysOfTheTable)
{
    CCtlEdit* box = Box(200, 20, 20);
    CEditBuffer& b = box->GetEngine()->Buffer();
    box->GetEngine()->SetTextNoNotify("abcd");
    Key(plat::VK_HOME, plat::KEYMOD_SHIFT);
    EXPECT_EQ(b.m_caret, 0);
    EXPECT_EQ(b.m_anchor, 4) << "Shift+Home selects back to the start";
    Key(plat::VK_END, plat::KEYMOD_CTRL);
    EXPECT_EQ(b.m_caret, 0) << "Ctrl+End does nothing";
    // A plain arrow moves the caret one step from 0 and pulls the anchor along, which ends the
    // selection of all four bytes.
    Key(plat::VK_RIGHT);
    EXPECT_EQ(b.m_caret, 1);
    EXPECT_EQ(b.m_anchor, 1);
    Key(plat::VK_DELETE);
    EXPECT_EQ(box->GetText(), "acd");
    // With nothing selected, Shift+Delete leaves the character after the caret alone.
    Key(plat::VK_DELETE, plat::KEYMOD_SHIFT);
    EXPECT_EQ(box->GetText(), "acd");
}

TEST_F(EditTest, ChangeAndEnterHandlers)
{
    SCounter counter;
    CCtlEdit* box = Box(200, 20, 10);
    box->ChangeHandlers().Add(MakeDelegate(&counter, &SCounter::Changed));
    box->EnterHandlers().Add(MakeDelegate(&counter, &SCounter::Entered));
    Type("ab");
    ImeResult(kNi);
    Key(plat::VK_RETURN);
    // One change for each letter and one for the input method's result, although that is two
    // bytes. Enter adds none.
    EXPECT_EQ(counter.changes, 3);
    EXPECT_EQ(counter.enters, 1);
}

TEST_F(EditTest, TheCompositionShowsAtTheCaretAndEntersOnlyAsAResult)
{
    CCtlEdit* box = Box(200, 20, 10);
    Type("ab");
    // The caret goes to offset 1, so that a composition shown at the end of the text would fail
    // the test.
    Key(plat::VK_LEFT);
    Send(plat::WM_IME_STARTCOMPOSITION, 0);
    plat::GetImeContext().composition = "ni";
    // The context holds the text and lParam tells which part of it to read. The 0 returned is the
    // box's own answer, as the message isn't passed on.
    EXPECT_EQ(Send(plat::WM_IME_COMPOSITION, 0, plat::GCS_COMPSTR), 0);
    EXPECT_EQ(box->GetEngine()->Buffer().m_text, "ab") << "the composition is not part of the working text";
    EXPECT_EQ(box->GetText(), "anib") << "but is shown at the caret";
    ImeResult(kNi);
    Send(plat::WM_IME_ENDCOMPOSITION, 0);
    EXPECT_EQ(box->GetText(), "a" + kNi + "b");
    for (uint32_t m : m_passedOn)
        EXPECT_NE(m, plat::WM_IME_COMPOSITION) << "the system never sees the composition";
}

TEST_F(EditTest, NineOfTenBytesTakeNoInputMethodTextWithoutASelection)
{
    CCtlEdit* box = Box(200, 20, 10);
    box->GetEngine()->SetTextNoNotify("012345678");
    // One byte is free and the character needs two, so the text stays as it was.
    ImeResult(kNi);
    EXPECT_EQ(box->GetText(), "012345678");
    // The caret is still at 9, so bytes 7 and 8 are selected; replacing them gives 9 - 2 + 2 = 9
    // bytes, within the maximum.
    box->GetEngine()->Buffer().m_anchor = 7; // "78" selected
    ImeResult(kNi);
    EXPECT_EQ(box->GetText(), "0123456" + kNi);
    box->GetEngine()->SetTextNoNotify("0123456");
    ImeResult(kNi + kHao); // three bytes left: the second character does not fit and stays out
    EXPECT_EQ(box->GetText(), "0123456" + kNi);
}

TEST_F(EditTest, NoInputMethodOptionIgnoresItsMessages)
{
    CCtlEdit* box = Box(200, 20, 10, CEditText::kNoIme);
    ImeResult(kNi);
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(EditTest, KeysAreDroppedWhileTheMessageBoxIsUp)
{
    CCtlEdit* box = Box(200, 20, 10);
    box->GetEngine()->SetText("abc");
    SetMsgBoxFlag(true);
    // SetText selected "abc", so a Delete that got through would empty the box. The key is dropped
    // altogether and doesn't reach the saved procedure either.
    Key(plat::VK_DELETE);
    SetMsgBoxFlag(false);
    EXPECT_EQ(box->GetText(), "abc");
    EXPECT_TRUE(m_passedOn.empty());
}

TEST_F(EditTest, TabSkipsHiddenDisabledAndUnreachableBoxes)
{
    // Tab goes through the boxes in the order they were created, so the four between a and e each
    // test one reason to be skipped.
    CCtlEdit* a = Box(100, 20, 10);
    CCtlEdit* hidden = Box(100, 20, 10);
    CCtlEdit* disabled = Box(100, 20, 10);
    CCtlEdit* unreachable = Box(100, 20, 10, CEditText::kNotReachable);
    CCtlEdit* off = Box(100, 20, 10);
    CCtlEdit* e = Box(100, 20, 10);
    hidden->SetVisible(false);
    disabled->SetEnable(false);
    // Disables the engine alone while the control stays enabled; either switch takes a box out of
    // the Tab order.
    off->GetEngine()->SetEnabled(false);
    // Box focused the last one created, so the walk has to be put back at the start.
    a->TakeFocus();
    Send(plat::WM_CHAR, '\t');
    EXPECT_EQ(GetActiveEdit(), e->GetEngine());
    EXPECT_EQ(GetKeyFocus(), static_cast<ICtlInput*>(e));
    Send(plat::WM_CHAR, '\t');
    EXPECT_EQ(GetActiveEdit(), a->GetEngine()) << "from the last box back to the first";
    (void)unreachable;

    // The new box is active once created; with this option Tab leaves it active instead of
    // wrapping round to a.
    CCtlEdit* keeper = Box(100, 20, 10, CEditText::kKeepsFocus);
    Send(plat::WM_CHAR, '\t');
    EXPECT_EQ(GetActiveEdit(), keeper->GetEngine());
}

TEST_F(EditTest, AClickActivatesTheBoxUnderItOnTheScreen)
{
    CCtlEdit* top = Box(100, 20, 10, 0, true, 50, 100);
    CCtlEdit* low = Box(100, 20, 10, 0, true, 50, 200);
    CCtlEdit* locked = Box(100, 20, 10, CEditText::kNotReachable, true, 50, 300);
    low->TakeFocus();
    // The low 16 bits of lParam are x and the high ones y: (60, 105) lies in the top box, which
    // covers 50 to 150 by 100 to 120. The low box holds the focus first, so the switch can be
    // seen.
    Send(plat::WM_LBUTTONDOWN, 1, 60 | (105 << 16));
    EXPECT_EQ(GetActiveEdit(), top->GetEngine()) << "screen rectangles, not the box's own (0, 0, w, h)";
    Send(plat::WM_LBUTTONDOWN, 1, 60 | (305 << 16));
    EXPECT_EQ(GetActiveEdit(), top->GetEngine()) << "an unreachable box is not taken";
    // (10, 10) is over no box, and the active one stays active.
    Send(plat::WM_LBUTTONDOWN, 1, 10 | (10 << 16));
    EXPECT_EQ(GetActiveEdit(), top->GetEngine());
    (void)locked;
}

TEST_F(EditTest, APasteIsCutToTheMaximumAtACharacterBoundary)
{
    CCtlEdit* box = Box(200, 20, 5);
    // Ten bytes into 5: "ab" and 你 make 4, and 好 would make 6. The insert stops there; "c" is not
    // moved up into the free byte.
    box->GetEngine()->Buffer().InsertText("ab" + kNi + kHao + "cdef");
    EXPECT_EQ(box->GetText(), "ab" + kNi);
    EXPECT_EQ(box->GetEngine()->Buffer().m_caret, 4);
}

TEST_F(EditTest, AWindowDestroyedBeforeItsBoxesGetsItsProcedureBackAtOnce)
{
    Box(100, 20, 10);
    // The message restores the saved procedure and still reaches it, while the box itself lives
    // on.
    Send(plat::WM_DESTROY, 0);
    EXPECT_FALSE(IsEditWndProcInstalled());
    EXPECT_EQ(m_passedOn, (std::vector<uint32_t>{plat::WM_DESTROY}));
    m_boxes.clear(); // nothing left to put back
    Send(plat::WM_TIMER, 0);
    // The timer is the second message, so clearing the boxes afterwards left the window's own
    // procedure in place.
    EXPECT_EQ(m_passedOn.size(), 2u);
}

} // namespace edit_wnd_proc_test
