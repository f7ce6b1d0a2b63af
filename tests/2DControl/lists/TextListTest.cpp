// Text list wrapping, expression rows, pixel scrolling and drawing.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/lists/CtlTextList.h"
#include "ControlFixture.h"
#include "system/base/QelException.h"

using namespace Ctl2D;

namespace {

// These tests build a text list from a small XML layout and check how added strings become rows,
// how rows of different heights scroll, and what is drawn. Make fixes the geometry that the
// expected numbers rest on: a column of 60 pixels, plain rows of 16 and a visible height of 100.
// Rows reads the first column back as text to compare the wrapping. Drawing is checked through the
// fixture's batch, which is cleared before each Draw so that earlier output does not count.
class TextList : public ctltest::ControlTest {
protected:
    // A list 80 x 100 with a 20-pixel bar (no buttons): area (0, 0, 60, 100), column 60 wide.
    std::unique_ptr<CCtlTextList> Make(const char* columnWidth = "60") {
        const std::string xml = std::string("<TextList><ScrollBar need2bt=\"false\"/><Columns count=\"1\"><Column width=\"") +
                                columnWidth + "\"/></Columns></TextList>";
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        node = doc.first_child();
        auto list = std::make_unique<CCtlTextList>();
        list->SetRowArea({0, 0, 60, 100});
        list->SetRowHeight(16);
        const SRectI r{0, 0, 80, 100};
        EXPECT_TRUE(list->Create(nullptr, &r, nullptr, &node));
        return list;
    }
    std::vector<std::string> Rows(const CCtlTextList& list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            std::string t;
            list.GetItemText(i, 0, t);
            rows.push_back(t);
        }
        return rows;
    }
    // The node is a handle into this document, so it is valid only while the document keeps that
    // tree. Each Make parses anew and replaces both.
    pugi::xml_document doc;
    pugi::xml_node node;
};

TEST_F(TextList, BreaksBetweenWordsAndCharacters) {
    const struct {
        const char* text;
        std::vector<std::string> rows;
    } cases[] = {
        {"hello world foo", {"hello ", "world foo"}},
        {"ab\ncd\r", {"abcd"}},
        {"abcdefghijklmn", {"abcdefghij", "klmn"}},
        {"中文字符测试", {"中文字符测", "试"}},
        {"ab中文字符测", {"ab中文字符", "测"}},
    };
    // Ten Latin letters or five Chinese characters fill the column, so two letters and four
    // Chinese characters fit exactly. "hello world" is eleven characters, so the line breaks after
    // the space; line breaks in the text itself are dropped.
    for (const auto& c : cases) {
        auto list = Make();
        EXPECT_EQ(list->AddString(c.text, nullptr, false), 0);
        EXPECT_EQ(Rows(*list), c.rows) << c.text;
    }
    auto list = Make("60");
    EXPECT_EQ(list->AddString(nullptr, nullptr, false), -1);
    list->AddString("one", nullptr, false);
    // The result is the index of the first row added, or -1 for a null text.
    EXPECT_EQ(list->AddString("two", nullptr, false), 1);
}

TEST_F(TextList, ANarrowColumnStillMovesOn) {
    auto list = Make("0");
    list->AddString("abc", nullptr, false);
    // No character fits a column of width 0, yet each row takes at least one. Otherwise the
    // wrapping would never reach the end of the text.
    EXPECT_EQ(list->GetRowCount(), 3);
}

TEST_F(TextList, ContinuationLinesUseTheListsFont) {
    auto list = Make();
    const uint32_t bold = fonts->GetFont("SimSun", 0, 12, 700, false);
    list->AddString("abcdefghijklmn", &bold, false);
    EXPECT_EQ(list->GetRow(0)->cells[0].font, bold);
    // The font passed in covers only the first row of a wrapped string; the rest falls back to the
    // default.
    EXPECT_EQ(list->GetRow(1)->cells[0].font, list->GetDefaultFont());
    list->AddStringColor("x", 0xff112233, false);
    EXPECT_EQ(list->GetRow(2)->cells[0].colour, 0xff112233u);
}

TEST_F(TextList, ExpressionCodesBecomePictureRows) {
    auto list = Make();
    list->EnableExpressions(true);
    // The code matches in either case, "/go" here and "/GO" below. Its picture raises the row from
    // 16 to 24.
    list->AddString("ab/gocd", nullptr, false);
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetRow(0)->expressions.size(), 1u);
    EXPECT_EQ(list->RowHeight(*list->GetRow(0)), 24);
    // A code that would overflow moves whole to the next line.
    list->AddString("abcdefgh/GO", nullptr, false);
    ASSERT_EQ(list->GetRowCount(), 3);
    std::string t;
    list->GetItemText(1, 0, t);
    EXPECT_EQ(t, "abcdefgh");
    EXPECT_TRUE(list->GetRow(1)->expressions.empty());
    EXPECT_EQ(list->GetRow(2)->expressions.size(), 1u);
    // Plain texts keep their codes as text.
    list->AddString("/GO", nullptr, true);
    EXPECT_TRUE(list->GetRow(3)->expressions.empty());
    batch->Clear();
    list->Draw(nullptr);
    const auto texts = Texts();
    // The picture splits the row's text, so the parts before and after it are drawn separately.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ab"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "cd"), texts.end());
}

TEST_F(TextList, RowAtOffsetAndScrolling) {
    auto list = Make();
    list->EnableExpressions(true);
    list->AddString("a", nullptr, false);
    list->AddString("/GO", nullptr, false);
    list->AddString("b", nullptr, false);
    // Despite its name this takes a pixel offset. The rows span 0..16, 16..40 and 40..56, so
    // offset 20 falls in row 1. Asking 50 further down gives 70, past the end, and returns the row
    // count.
    list->SetFirstVisibleRow(20);
    EXPECT_EQ(list->GetRowAt(0, 0), 1);
    EXPECT_EQ(list->GetRowAt(0, 50), 3);
    EXPECT_EQ(list->TotalHeight(), 56);
    for (int i = 0; i < 10; ++i)
        list->AddString("x", nullptr, false);
    EXPECT_EQ(list->TotalHeight(), 216);
    // A row index past the end scrolls to the bottom: 216 of content less 100 visible is 116,
    // which is also the bar's maximum.
    list->EnsureRowVisible(500);
    EXPECT_EQ(list->GetFirstVisibleRow(), 116);
    EXPECT_EQ(list->GetScrollBar()->GetMax(), 116);
    EXPECT_EQ(list->GetScrollBar()->GetPos(), 116);
    // Rows cut at the top are not drawn.
    list->SetFirstVisibleRow(8);
    batch->Clear();
    list->Draw(nullptr);
    const auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "b");
}

TEST_F(TextList, WithoutAScrollBarItFailsToCreate) {
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string("<TextList/>"));
    const pugi::xml_node n = d.first_child();
    CCtlTextList list;
    const SRectI r{0, 0, 80, 100};
    EXPECT_FALSE(list.Create(nullptr, &r, nullptr, &n));
    // This layout has no scroll bar either, yet the bad italic value throws, so the columns are
    // read before a missing bar makes Create return false.
    ASSERT_TRUE(d.load_string("<TextList><Columns count=\"1\"><Column width=\"5\" italic=\"x\"/></Columns></TextList>"));
    const pugi::xml_node bad = d.first_child();
    CCtlTextList list2;
    EXPECT_THROW(list2.Create(nullptr, &r, nullptr, &bad), CQelException);
}

TEST_F(TextList, CyclingColourPhases) {
    const struct {
        // The cycle has six phases of 255 steps, each moving one channel up or down: at 100 green
        // has risen to 0x64, at 510 red is gone. At 1530 it is back at red.
        uint32_t t, colour;
    } cases[] = {{0, 0xffff0000}, {100, 0xffff6400}, {255, 0xffffff00}, {510, 0xff00ff00},
                 {765, 0xff00ffff}, {1020, 0xff0000ff}, {1275, 0xffff00ff}, {1530, 0xffff0000}};
    for (const auto& c : cases)
        EXPECT_EQ(CCtlTextList::CycleColour(c.t), c.colour) << c.t;
}

} // namespace
