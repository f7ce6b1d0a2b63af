// The edit text engine: caret steps over GBK text, cuts at the maximum, the line layout of
// multi-line boxes and moving between lines.
#include <vector>

#include "2DControl/edit/GbkChars.h"
#include "EditFixture.h"

using namespace Ctl2D;
using edittest::EditTest;

namespace {
// 你 好 in GBK.
const std::string kNi = "\xC4\xE3";
const std::string kHao = "\xBA\xC3";
} // namespace

TEST(GbkChars, StepsAndSplitsKeepWholeCharacters)
{
    // Offsets: a at 0, the pair at 1 and 2, b at 3, the end at 4. A step at either end stays where
    // it is.
    const std::string t = "a" + kNi + "b";
    EXPECT_EQ(GbkCharNext(t, 0), 1);
    EXPECT_EQ(GbkCharNext(t, 1), 3);
    EXPECT_EQ(GbkCharNext(t, 4), 4);
    EXPECT_EQ(GbkCharPrev(t, 3), 1);
    EXPECT_EQ(GbkCharPrev(t, 4), 3);
    EXPECT_EQ(GbkCharPrev(t, 0), 0);
    // Two bytes would end inside the pair, so the prefix falls back to 1.
    EXPECT_EQ(GbkWholePrefix(t, 2), 1u);
    std::vector<std::string> pieces;
    // At most 3 bytes a piece: "ab" and a pair would make 4, so "ab" closes early, and so does the
    // first pair before the second; the second pair and "c" make exactly 3.
    SplitByBytes("ab" + kNi + kHao + "c", 3, pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"ab", kNi, kHao + "c"}));
    pieces.clear();
    SplitByBytes(kNi + "x", 1, pieces); // too small for a character: it still goes whole
    EXPECT_EQ(pieces, (std::vector<std::string>{kNi, "x"}));
}

TEST_F(EditTest, CaretStepsOverAsciiGbkPairsAndLineEnds)
{
    struct Case {
        std::string text;
        int from;
        bool right;
        int to;
    };
    // A \r\n counts as one step in both directions, like a GBK pair, while a lone \r or \n is a
    // step of its own. The last two cases push against the ends of the text.
    const Case cases[] = {
        {"ab", 1, true, 2},          {"ab", 1, false, 0},
        {"a" + kNi + "b", 1, true, 3}, {"a" + kNi + "b", 3, false, 1},
        {"a\r\nb", 1, true, 3},      {"a\r\nb", 3, false, 1},
        {"a\rb", 1, true, 2},        {"a\nb", 2, false, 1},
        {"ab", 2, true, 2},          {"ab", 0, false, 0},
    };
    CCtlEdit* box = Box(200, 20, 50);
    for (const Case& c : cases) {
        box->GetEngine()->SetTextNoNotify(c.text.c_str());
        CEditBuffer& b = box->GetEngine()->Buffer();
        // Caret and anchor at the same offset mean that nothing is selected; without Shift the
        // anchor must follow the caret.
        b.m_caret = b.m_anchor = c.from;
        Key(c.right ? plat::VK_RIGHT : plat::VK_LEFT);
        EXPECT_EQ(b.m_caret, c.to) << c.text << " from " << c.from;
        EXPECT_EQ(b.m_anchor, c.to);
    }
}

TEST_F(EditTest, SetTextCutsAtTheLastWholeCharacterAndSelectsAll)
{
    CCtlEdit* box = Box(200, 20, 5);
    CEditText* e = box->GetEngine();
    e->SetText(("ab" + kNi + kHao).c_str()); // 6 bytes into 5: the cut would split 好
    EXPECT_EQ(e->GetText(), "ab" + kNi);
    // SetText leaves the whole text selected, anchor at 0 and caret after the last byte kept.
    EXPECT_EQ(e->Buffer().m_anchor, 0);
    EXPECT_EQ(e->Buffer().m_caret, 4);
    Type("z"); // typing replaces the selection
    EXPECT_EQ(e->GetText(), "z");

    CCtlEdit* zero = Box(200, 20, 0);
    zero->GetEngine()->SetText("abc");
    EXPECT_EQ(zero->GetText(), "");
    Type("q");
    EXPECT_EQ(zero->GetText(), "") << "a box of maximum 0 takes nothing";
}

TEST_F(EditTest, AnInactiveBoxKeepsTheTextSetOnIt)
{
    CCtlEdit* first = Box(200, 20, 20);
    CCtlEdit* second = Box(200, 20, 20);
    // Box gives the focus to what it creates, so the second box is active here. Setting the first
    // one's text must neither activate it nor be lost when it takes the focus later.
    first->SetText("hello");
    EXPECT_EQ(GetActiveEdit(), second->GetEngine());
    first->TakeFocus();
    EXPECT_EQ(first->GetText(), "hello");
}

TEST_F(EditTest, LineLayoutOfMultiLineBoxes)
{
    // Width 37: lines of at most 30 pixels, five bytes or two Chinese characters.
    struct Case {
        std::string text;
        int width;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"", 37, {0}},
        {"abcdefghij", 37, {5, 5}},               // one long word breaks before the overflow
        {"ab cdefg", 37, {3, 5}},                 // the word moves down whole
        {"hello world", 37, {5, 1, 5}},
        {kNi + kHao + kNi, 37, {4, 2}},           // Chinese runs break between characters
        {"ab" + kNi + kHao, 37, {4, 2}},
        {"ab\r\ncd\ne", 37, {4, 3, 1}},           // line ends belong to their line
        {"abc", 7, {1, 1, 1}},                    // a narrow box still takes a character a line
        {kNi + kHao, 3, {2, 2}},
    };
    CCtlEdit* box = Box(37, 40, 100, 0, false);
    for (const Case& c : cases) {
        const SRectI rect{0, 0, c.width, 40};
        // MeasureLines lays out the text it is given, not the box's own, and leaves the byte
        // counts in Lines().
        EXPECT_EQ(box->GetEngine()->MeasureLines(rect, c.text.c_str()), static_cast<int>(c.lines.size())) << c.text;
        EXPECT_EQ(box->GetEngine()->Lines(), c.lines) << c.text;
    }
    CCtlEdit* single = Box(37, 40, 100);
    const SRectI rect{0, 0, 37, 40};
    EXPECT_EQ(single->GetEngine()->MeasureLines(rect, "hello world"), 1);
}

TEST_F(EditTest, UpAndDownMoveBetweenLinesOnCharacterBoundaries)
{
    CCtlEdit* box = Box(37, 40, 100, 0, false);
    CEditText* e = box->GetEngine();
    // The first line is bytes 0 to 3 with its line end; the second starts at 4, with 你 at 4, 好 at
    // 6, x at 8 and the end at 9.
    e->SetTextNoNotify(("ab\r\n" + kNi + kHao + "x").c_str()); // lines "ab\r\n", 你好x
    CEditBuffer& b = e->Buffer();
    b.m_caret = b.m_anchor = 1;
    Key(plat::VK_DOWN);
    EXPECT_EQ(b.m_caret, 4) << "offset 1 falls inside 你: its start";
    // Offset 9 is column 5 of the second line, more than the first line has, so the caret lands
    // before the \r at 2.
    b.m_caret = b.m_anchor = 9;
    Key(plat::VK_UP, plat::KEYMOD_SHIFT);
    EXPECT_EQ(b.m_caret, 2) << "beyond the shorter line: its end before the line end";
    EXPECT_EQ(b.m_anchor, 9) << "Shift grows the selection";
    Key(plat::VK_UP);
    EXPECT_EQ(b.m_caret, 2) << "nothing above the first line";

    CCtlEdit* empty = Box(37, 40, 100, 0, false);
    Key(plat::VK_DOWN);
    EXPECT_EQ(empty->GetEngine()->Buffer().m_caret, 0);
}

TEST_F(EditTest, SingleLineBoxScrollsToKeepTheCaretInside)
{
    CCtlEdit* box = Box(30, 20, 50); // five bytes wide
    Type("abcdefgh");
    CEditBuffer& b = box->GetEngine()->Buffer();
    // The caret stands at 8 and five bytes fit, so the first byte shown is 8 - 5 = 3.
    EXPECT_EQ(b.m_scrollStart, 3);
    Key(plat::VK_HOME);
    EXPECT_EQ(b.m_scrollStart, 0);
    Key(plat::VK_END);
    EXPECT_EQ(b.m_scrollStart, 3);
    EXPECT_EQ(b.m_caret, 8);
}

TEST(GbkChars, SanitizeKeepsValidPairsOnly)
{
    EXPECT_EQ(GbkSanitize("a" + kNi + "b"), "a" + kNi + "b");
    // \r is no valid trail byte, so only the lead byte turns into a question mark and the line end
    // survives.
    EXPECT_EQ(GbkSanitize("a\xC4\rb"), "a?\rb") << "a line end never hides in a pair";
    EXPECT_EQ(GbkSanitize("ab\xC4"), "ab") << "a lone lead byte at the end goes";
    // The length is passed because a plain literal would end at the zero byte.
    EXPECT_EQ(GbkSanitize(std::string("a\0b", 3)), "a?b");
    // The two prefixes differ on a lone lead byte at the very end: this one leaves it out,
    // GbkWholePrefix counts it.
    EXPECT_EQ(GbkWholeCharsPrefix("ab\xC4", 3), 2u);
    EXPECT_EQ(GbkWholePrefix("ab\xC4", 3), 3u);
}

TEST_F(EditTest, ACompositionTooLongForTheBoxNeverTakesTypedText)
{
    CCtlEdit* box = Box(200, 20, 10);
    box->GetEngine()->SetTextNoNotify("abcdefgh");
    box->GetEngine()->SetCaretIndex(4);
    plat::GetImeContext().composition = "nihao";
    Send(plat::WM_IME_COMPOSITION, 0, plat::GCS_COMPSTR);
    // With the composition the text would be 13 bytes; the cut to 10 hides "fgh" on display only,
    // and the working text keeps all 8 bytes for when the composition ends.
    EXPECT_EQ(box->GetText(), "abcdnihaoe") << "what is shown is cut to the maximum";
    EXPECT_EQ(box->GetEngine()->Buffer().m_text, "abcdefgh");
    Send(plat::WM_IME_ENDCOMPOSITION, 0);
    EXPECT_EQ(box->GetText(), "abcdefgh");
}

TEST_F(EditTest, TextsFromOutsideHoldOnlyValidCharacters)
{
    CCtlEdit* box = Box(200, 20, 20);
    box->GetEngine()->SetText("x\xC4\ry");
    EXPECT_EQ(box->GetText(), "x?\ry");
    box->GetEngine()->SetTextNoNotify("");
    // InsertText drops the lone lead byte too, so a later byte can't pair up with it.
    box->GetEngine()->Buffer().InsertText("ab\xC4");
    EXPECT_EQ(box->GetText(), "ab");
}
