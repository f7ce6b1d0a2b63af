// Report list rows, cells, selection, scrolling, drawing and mouse input.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/lists/CtlReportList.h"
#include "ControlFixture.h"
#include "../TestCtl.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;
using testsupport::SBatchCall;

namespace {

using ReportList = ctltest::ControlTest;

// The three handlers append to one string, so a test sees the order of events across the separate
// handler lists and not just that each was raised.
struct SHandlerLog {
    void Click(ICtlInput*, int32_t row) { log += "click" + std::to_string(row) + ";"; }
    void Right(ICtlInput*, int32_t row) { log += "right" + std::to_string(row) + ";"; }
    void Double(ICtlInput*, int32_t row) { log += "double" + std::to_string(row) + ";"; }
    std::string log;
};

// A list of 200 x 160 at the origin with rows of 16 in the area (0, 0, 180, 160): 10 rows show.
std::unique_ptr<CCtlReportList> MakeList(int rows, int columns = 2) {
    auto list = std::make_unique<CCtlReportList>();
    list->SetRowArea({0, 0, 180, 160});
    list->SetRowHeight(16);
    EXPECT_TRUE(list->SetColumnCount(columns));
    // Two columns of 90 fill the area's width of 180. A column accepts a width once, so a test
    // that needs other widths builds its own list.
    for (int c = 0; c < columns; ++c)
        list->SetColumnWidth(c, 90);
    const SRectI r{0, 0, 200, 160};
    EXPECT_TRUE(list->Create(nullptr, &r, nullptr, nullptr));
    list->m_level = 1;
    for (int i = 0; i < rows; ++i)
        list->AppendRow(("row" + std::to_string(i)).c_str(), false);
    return list;
}

TEST_F(ReportList, AppendInsertAndDeleteRows) {
    auto list = MakeList(3);
    // A null text adds no row: the next append still gets index 3.
    EXPECT_EQ(list->AppendRow(nullptr, false), -1);
    EXPECT_EQ(list->AppendRow("pinned", true), 3);
    list->AppendRow("four", false);
    // An index past the end appends. Five rows exist, so the new one gets 5 and not 10.
    EXPECT_EQ(list->InsertItemAt(10, "end"), 5);
    EXPECT_EQ(list->InsertItemAt(1, "second"), 1);
    std::string text;
    // The insertion at 1 moved the later rows down by one, so row1 is now at 2 and the pinned row,
    // added at 3, is at 4.
    ASSERT_TRUE(list->GetItemText(2, 0, text));
    EXPECT_EQ(text, "row1");
    EXPECT_TRUE(list->GetItemText(2, 1, text));
    EXPECT_FALSE(list->GetItemText(2, 2, text)) << "a column equal to the row's column count";
    EXPECT_FALSE(list->GetItemText(99, 0, text));
    EXPECT_EQ(list->GetPinnedCount(), 1u);
    EXPECT_TRUE(list->DeleteItem(4)); // the pinned row
    EXPECT_EQ(list->GetPinnedCount(), 0u) << "a deleted pinned row leaves the pinned list";
    EXPECT_FALSE(list->DeleteItem(99));
    list->AppendRow("pinned again", true);
    EXPECT_EQ(list->GetPinnedCount(), 1u);
    list->DeleteAllItems();
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(list->GetPinnedCount(), 0u);
    // Numbering begins again at 0 after the list is emptied.
    EXPECT_EQ(list->AppendRow("x", false), 0);
}

TEST_F(ReportList, CellSettersAndRowData) {
    auto list = MakeList(2);
    EXPECT_TRUE(list->SetRowData(1, 77));
    uintptr_t data = 0;
    EXPECT_TRUE(list->GetItemData(1, &data));
    EXPECT_EQ(data, 77u);
    // Two rows have the indices 0 and 1, so an index equal to the count is already refused.
    EXPECT_FALSE(list->SetRowData(2, 1));
    // A colour of 0 stands for the column's own, here ff000000. A cell left as AppendRow made it
    // has ffffffff, as the check of row 1 further down shows.
    list->SetItemText(0, 1, "b", nullptr, 0);
    std::string text;
    list->GetItemText(0, 1, text);
    EXPECT_EQ(text, "b");
    EXPECT_EQ(list->GetRow(0)->cells[1].colour, 0xff000000u) << "the column's colour";
    list->SetItemColor(0, 1, 0xff123456);
    EXPECT_EQ(list->GetRow(0)->cells[1].colour, 0xff123456u);
    // Setters past the row's columns leave everything alone.
    auto snapshot = [&list] {
        // Joins text, colour and flag of each cell, so that one comparison notices a change to any
        // of them.
        std::vector<std::string> cells;
        for (const SListCell& c : list->GetRow(0)->cells)
            cells.push_back(c.text + "|" + std::to_string(c.colour) + "|" + std::to_string(c.flag));
        return cells;
    };
    const std::vector<std::string> before = snapshot();
    const size_t cellCount = list->GetRow(0)->cells.size();
    // The row has two cells; the indices tried lie past its end and below zero. The cell count is
    // compared as well, so a setter that made the row longer would be noticed.
    list->SetItemColor(0, 5, 1);
    list->SetItemText(0, 5, "x");
    list->SetItemFlag(0, 9, 1);
    list->SetItemColor(0, -1, 1);
    list->SetItemFlag(0, -1, 1);
    EXPECT_EQ(list->GetRow(0)->cells.size(), cellCount);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(list->GetRow(1)->cells[1].colour, 0xffffffffu) << "nor another row";
    // The label becomes a control inside the cell, placed at x 90 because the first column is 90
    // wide.
    list->SetItemLabel(0, 1, "label");
    EXPECT_NE(list->GetRow(0)->cells[1].ctl, nullptr);
    EXPECT_EQ(list->GetRow(0)->cells[1].ctl->m_x, 90.0f);
    // Pictures take the place of the label, so the cell no longer has a control.
    list->SetItemPics(0, 1, 5, 0, 0, 4, 4, true);
    EXPECT_EQ(list->GetRow(0)->cells[1].ctl, nullptr);
    EXPECT_FALSE(list->SetColumnWidth(0, 10)) << "the column already has a width";
    EXPECT_EQ(list->GetColumns()[0].width, 90);
}

TEST_F(ReportList, SetItemTextWithoutColumnsIsAnError) {
    CCtlReportList list;
    // A row can be appended before there are columns, but setting a cell's text needs the column
    // and throws without it.
    list.AppendRow("a", false);
    EXPECT_THROW(list.SetItemText(0, 0, "b"), CQelException);
}

TEST_F(ReportList, SelectionSingleAndMulti) {
    auto list = MakeList(5);
    list->SelectItem(1);
    // In single selection the second call replaces the first, leaving row 3 alone selected.
    list->SelectItem(3);
    EXPECT_EQ(list->GetSelCount(), 1);
    EXPECT_EQ(list->GetCurSel(), 3);
    list->SetMultiSelect(true);
    list->SelectItem(1);
    EXPECT_EQ(list->GetSelCount(), 2);
    // The index goes in as the row to search after and comes back as the row found: from 1 the
    // search finds 3, and from 3 it finds nothing more.
    int32_t index = 1;
    EXPECT_TRUE(list->GetNextSel(&index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list->GetNextSel(&index));
    list->SelectItem(1);
    EXPECT_EQ(list->GetSelCount(), 1) << "a second call deselects";
    list->ClearSelection();
    EXPECT_EQ(list->GetCurSel(), -1);
}

TEST_F(ReportList, EnsureRowVisibleAndRowAt) {
    auto list = MakeList(30);
    EXPECT_EQ(list->GetVisibleRows(), 10);
    list->EnsureRowVisible(25);
    // Row 25 is not put at the top, since that would leave empty slots below the last row. The
    // view stops at 30 - 10 = 20, which shows rows 20 to 29.
    EXPECT_EQ(list->GetFirstVisibleRow(), 20);
    list->EnsureRowVisible(5);
    EXPECT_EQ(list->GetFirstVisibleRow(), 5);
    EXPECT_EQ(list->GetRowAt(10, 0), 5);
    // The row is the first visible one plus the whole rows above the point: 5 + 33 / 16 = 7.
    EXPECT_EQ(list->GetRowAt(10, 33), 7);
    // One pixel past the area's right edge at 180; the next check is one past its bottom at 160.
    EXPECT_EQ(list->GetRowAt(181, 10), -1);
    EXPECT_EQ(list->GetRowAt(10, 161), -1);
    list->SetRowHeight(0);
    EXPECT_EQ(list->GetVisibleRows(), 0);
    EXPECT_EQ(list->GetRowAt(10, 10), -1) << "no division by a zero row height";
}

TEST_F(ReportList, DrawsPinnedRowsThenTheOrdinaryRowsFromTheFirstVisible) {
    auto list = MakeList(0, 1);
    list->AppendRow("p0", true);
    list->AppendRow("p1", true);
    for (int i = 0; i < 20; ++i)
        list->AppendRow(("r" + std::to_string(i)).c_str(), false);
    // The first visible row counts ordinary rows only. Pinned rows take two of the ten slots and
    // do not scroll, so eight remain, for r5 to r12.
    list->SetFirstVisibleRow(5);
    list->SelectRow(7); // ordinary row r5
    batch->Clear();
    list->Draw(nullptr);
    const std::vector<std::string> expected = {"p0", "p1", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12"};
    EXPECT_EQ(Texts(), expected);
    const auto strings = Calls(SBatchCall::kString);
    // The first ordinary row follows two pinned ones of 16 pixels, so its top is at 32.
    EXPECT_EQ(strings[2].rect.top, 32);
    const auto fills = Calls(SBatchCall::kPrimitive);
    ASSERT_EQ(fills.size(), 1u);
    // The mask leaves out the alpha, so only the fill's colour is compared.
    EXPECT_EQ(fills[0].colours[0] & 0x00ffffff, 0x0000c8u) << "the selected row is filled";
}

TEST_F(ReportList, AColumnWithoutWidthDrawsNothing) {
    // A key column of width 0 before a shown one: only the shown one's text is drawn, in its
    // own place after the key column.
    auto list = std::make_unique<CCtlReportList>();
    list->SetRowArea({0, 0, 180, 160});
    list->SetRowHeight(16);
    ASSERT_TRUE(list->SetColumnCount(2));
    list->SetColumnWidth(0, 0);
    list->SetColumnWidth(1, 90);
    const SRectI r{0, 0, 200, 160};
    ASSERT_TRUE(list->Create(nullptr, &r, nullptr, nullptr));
    const int row = list->AppendRow("key", false);
    list->SetItemText(row, 1, "shown", nullptr, 0xffffffff);
    batch->Clear();
    list->Draw(nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"shown"});
    const auto strings = Calls(SBatchCall::kString);
    ASSERT_EQ(strings.size(), 1u);
    // The key column takes up no room, so the second column begins at the area's left edge and
    // ends at its own width of 90.
    EXPECT_EQ(strings[0].rect.left, 0);
    EXPECT_EQ(strings[0].rect.right, 90);
}

TEST_F(ReportList, MouseInputSelectsAndRaisesInOrder) {
    testctl::SCaptureReset reset;
    auto list = MakeList(3);
    SHandlerLog log;
    list->m_clickHandlers.Add(MakeDelegate(&log, &SHandlerLog::Click));
    list->m_rightClickHandlers.Add(MakeDelegate(&log, &SHandlerLog::Right));
    list->m_doubleClickHandlers.Add(MakeDelegate(&log, &SHandlerLog::Double));
    // Rows are 16 high, so y 20 hits row 1, y 40 row 2 and y 5 row 0.
    EXPECT_TRUE(list->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 20)));
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_TRUE(list->OnInput(testctl::Mouse(INPUT_RBUTTON_DOWN, 10, 40)));
    EXPECT_EQ(list->GetCurSel(), 2);
    EXPECT_TRUE(list->OnInput(testctl::Mouse(INPUT_LBUTTON_DBLCLK, 10, 5)));
    // The right button raises its own handlers first and the click handlers after them, while the
    // double click raises no click.
    EXPECT_EQ(log.log, "click1;right2;click2;double0;");
    list->SetRowEnabled(0, false);
    EXPECT_FALSE(list->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 5))) << "a disabled row lets the event go on";
    EXPECT_EQ(list->GetCurSel(), 0) << "the double click selected it before";
    // y 100 would be row 6 of a list with three rows. The point is still inside the area, so the
    // event is consumed, unlike the next one at x 190, beyond the edge at 180.
    EXPECT_TRUE(list->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 100))) << "no row there: consumed";
    EXPECT_FALSE(list->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 190, 100))) << "outside the area";
}

TEST_F(ReportList, ColumnsAndScrollBarFromTheLayoutNode) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<ReportList>
        <ScrollBar need2bt="false" offsetUL="3"/>
        <Columns count="3">
          <Column width="50" fontheight="14" bold="true" color="ff00ff00"/>
          <Column width="60"/>
          <Column width="70" italic="true"/>
        </Columns></ReportList>)"));
    const pugi::xml_node node = doc.first_child();
    CCtlReportList list;
    list.SetRowArea({0, 2, 180, 158});
    list.SetRowHeight(20);
    const SRectI r{0, 0, 200, 160};
    ASSERT_TRUE(list.Create(nullptr, &r, nullptr, &node));
    ASSERT_EQ(list.GetColumns().size(), 3u);
    EXPECT_EQ(list.GetColumns()[2].width, 70);
    EXPECT_EQ(list.GetColumns()[0].colour, 0xff00ff00u);
    EXPECT_EQ(list.m_defaultFontHeight, 14) << "the last font height stays in force";
    ASSERT_NE(list.GetScrollBar(), nullptr);
    // The bar stands one pixel right of the area's edge at 180. Its top is the area's top of 2
    // plus the offsetUL of 3.
    EXPECT_EQ(static_cast<int>(list.GetScrollBar()->m_x), 181);
    EXPECT_EQ(static_cast<int>(list.GetScrollBar()->m_y), 5);
    // The area is 158 - 2 = 156 high, which holds seven whole rows of 20.
    EXPECT_EQ(list.GetScrollBar()->GetPageSize(), 7);
    for (int i = 0; i < 10; ++i)
        list.InsertItem("x", 0);
    // Ten rows less the seven that fit leave three positions to scroll.
    EXPECT_EQ(list.GetScrollBar()->GetMax(), 3);
    // SetPos changes the bar alone; the list follows when the bar's UpdateInput runs.
    list.GetScrollBar()->SetPos(2);
    list.GetScrollBar()->UpdateInput();
    EXPECT_EQ(list.GetFirstVisibleRow(), 2) << "the bar scrolls the list";
    list.Clear();
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetScrollBar()->GetMax(), 0) << "the range follows the emptied list";
    // Clearing an empty list must leave the range at 0 and not take it below.
    list.Clear();
    EXPECT_EQ(list.GetScrollBar()->GetMax(), 0);

    // A missing attribute is reported by its name, an unreadable one with its name and value. The
    // offset attributes share the name offset in the message, so offsetDR appears without its
    // ending.
    const struct {
        const char* xml;
        const char* message;
    } errors[] = {
        {R"(<L><Columns/></L>)", "xml error at count must be specified"},
        {R"(<L><Columns count="1"><Column/></Columns></L>)", "xml error at width must be specified"},
        {R"(<L><Columns count="1"><Column width="w"/></Columns></L>)", "xml error at width=\"w\""},
        {R"(<L><Columns count="1"><Column width="1" bold="maybe"/></Columns></L>)", "xml error at bold=\"maybe\""},
        {R"(<L><ScrollBar offsetDR="z"/></L>)", "xml error at offset=\"z\""},
    };
    for (const auto& e : errors) {
        // The node used below points into this document, so the document has to stay alive until
        // Create has returned or thrown.
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(e.xml));
        const pugi::xml_node n = d.first_child();
        CCtlReportList bad;
        try {
            bad.Create(nullptr, &r, nullptr, &n);
            // Reached only when Create did not throw, which is itself a failure for these layouts.
            ADD_FAILURE() << e.xml;
        } catch (const CQelException& ex) {
            EXPECT_STREQ(ex.GetMessage(), e.message);
        }
    }
}

TEST_F(ReportList, FindItemIsTheFirstExactMatchOfTheFirstCell) {
    auto list = MakeList(0);
    EXPECT_EQ(list->FindItem("小舞"), -1) << "empty list";
    for (const char* name : {"Alice", "小舞", "bob", "小舞"})
        list->AppendRow(name, false);
    // Row 0 now has bob in its second cell, so finding bob at row 2 shows that just the first cell
    // is compared.
    list->SetItemTextRaw(0, 1, "bob", nullptr, 0); // a second column never matches
    // Upper and lower case differ, the earlier of two equal names wins (1, not 3), and an empty or
    // null text finds nothing.
    const struct {
        const char* text;
        int32_t row;
    } cases[] = {{"小舞", 1}, {"alice", -1}, {"Alice", 0}, {"bob", 2}, {"Bob", -1}, {"", -1}, {nullptr, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list->FindItem(c.text), c.row) << (c.text ? c.text : "null");
}

TEST_F(ReportList, InsertItemWithColorsTakesTheFirstColumnsLook) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<ReportList><ScrollBar/><Columns count="2">
        <Column width="50" color="ff00ff00"/><Column width="60" color="ff0000ff"/></Columns></ReportList>)"));
    const pugi::xml_node node = doc.first_child();
    CCtlReportList list;
    list.SetRowArea({0, 0, 180, 40});
    list.SetRowHeight(20);
    const SRectI r{0, 0, 200, 40};
    ASSERT_TRUE(list.Create(nullptr, &r, nullptr, &node));
    list.AppendRow("a", false);
    list.AppendRow("b", false);
    // Gives the row at the insertion point a colour of its own. The new row must take neither this
    // one nor the second column's ff0000ff, but the first column's look for both cells.
    list.SetItemColor(1, 1, 0xff123456);
    EXPECT_EQ(list.InsertItemWithColors(1, "new"), 1);
    const SListRow* row = list.GetRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[0].text, "new");
    for (const SListCell& cell : row->cells) {
        EXPECT_EQ(cell.colour, 0xff00ff00u);
        EXPECT_EQ(cell.font, list.GetColumns()[0].font);
    }
    // Three rows exist, so an index of 99 appends at 3. The area of 40 shows two rows of 20, which
    // leaves 4 - 2 = 2 to scroll.
    EXPECT_EQ(list.InsertItemWithColors(99, "end"), 3);
    EXPECT_EQ(list.GetScrollBar()->GetMax(), 2) << "laid out again";
    // A null text is refused before anything is added, so the count stays at 4.
    EXPECT_EQ(list.InsertItemWithColors(0, nullptr), -1);
    EXPECT_EQ(list.GetRowCount(), 4);
}

} // namespace
