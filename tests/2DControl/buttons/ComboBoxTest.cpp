// The combo box: opening, choosing, the delayed commit, closing by an outside press, entries
// added before the drop-down exists and the layout errors.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "../TestCtl.h"
#include "../lists/ControlFixture.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/lists/CtlReportList.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;
using testctl::Mouse;

namespace {

// Writes both values of each selection event, so a test sees at once how often the handlers were
// called and with what.
struct SSelections {
    std::string log;
    void Changed(ICtlInput*, int32_t a, int32_t b) { log += std::to_string(a) + "/" + std::to_string(b) + ";"; }
};

class ComboBoxes : public ctltest::ControlTest {
protected:
    bool Make(CCtlComboBox& c, const char* xml = "<ComboBox><ListBox w=\"116\" h=\"60\" height=\"20\"/></ComboBox>") {
        // The node handed to Create points into this document, which is why doc is a member and
        // not a local variable.
        EXPECT_TRUE(doc.load_string(xml));
        const pugi::xml_node node = doc.first_child();
        const SRectI r{10, 200, 110, 220};
        // A failed Create leaves the selection handler unregistered. Layout errors can also come
        // as exceptions, which pass straight through to the test.
        if (!c.Create(nullptr, &r, &node, nullptr))
            return false;
        c.m_selectHandlers.Add(MakeDelegate(&sel, &SSelections::Changed));
        return true;
    }
    // Presses the box and runs a frame: the list opens above it and takes the mouse.
    void Open(CCtlComboBox& c) {
        // (20, 205) lies inside the box, which covers x 10 to 110 and y 200 to 220.
        EXPECT_TRUE(c.OnInput(Mouse(INPUT_LBUTTON_DOWN, 20, 205)));
        c.UpdateInput();
    }
    void Choose(CCtlComboBox& c, int32_t row) {
        // Plays the list's part in a click. The row is selected before the handlers are raised
        // because the combo box commits what the list has selected.
        c.GetList()->SelectItem(row);
        c.GetList()->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(c.GetList())),
                                           static_cast<uintptr_t>(row));
    }
    pugi::xml_document doc;
    SSelections sel;
    testctl::SCaptureReset capture;
};

// The commit needs more than 100 ms after the choice: chosen at 1000, the box is still open at
// 1100 and commits at 1101. The list is hidden and the capture released one frame after that.
TEST_F(ComboBoxes, AChosenRowCommitsAfter100msWithoutAnimation) {
    CCtlComboBox c;
    ASSERT_TRUE(Make(c));
    for (const char* s : {"a", "b", "c"})
        c.AddString(s);
    SetTime(1000);
    Open(c);
    ASSERT_TRUE(c.IsOpen());
    EXPECT_TRUE(c.GetList()->IsVisible());
    // Relative to the box, the list's top is its own height of 60 above the box's top edge.
    EXPECT_EQ(c.GetList()->m_y, -60.0f) << "the list opens above the box";
    EXPECT_EQ(GetFocusCtl(), static_cast<ICtlInput*>(c.GetList()));
    EXPECT_TRUE(IsCaptured());
    Choose(c, 1);
    SetTime(1100);
    c.UpdateInput();
    EXPECT_TRUE(c.IsOpen());
    SetTime(1101);
    c.UpdateInput();
    EXPECT_FALSE(c.IsOpen());
    EXPECT_EQ(c.GetText(), "b");
    EXPECT_EQ(c.GetCurIndex(), 1);
    EXPECT_EQ(sel.log, "1/1;");
    c.UpdateInput();
    EXPECT_FALSE(c.GetList()->IsVisible()) << "gone at the next frame";
    EXPECT_FALSE(IsCaptured());
    // The current row again: the text is shown, nobody is told.
    Open(c);
    Choose(c, 1);
    // 199 ms after the first commit, so the second choice is due as well. The log keeps its single
    // entry because row 1 was already current.
    SetTime(1300);
    c.UpdateInput();
    EXPECT_EQ(c.GetText(), "b");
    EXPECT_EQ(sel.log, "1/1;");
}

TEST_F(ComboBoxes, AnEmptyListCommitsMinusOne) {
    CCtlComboBox c;
    ASSERT_TRUE(Make(c));
    SetTime(1000);
    Open(c);
    // A press on the box while open commits the list's selection.
    EXPECT_TRUE(c.OnInput(Mouse(INPUT_LBUTTON_DOWN, 20, 205)));
    SetTime(1200);
    c.UpdateInput();
    // With no rows the list's selection is -1. It is committed like any other, and the handlers
    // are told.
    EXPECT_EQ(c.GetCurIndex(), -1);
    EXPECT_EQ(sel.log, "-1/-1;");
}

TEST_F(ComboBoxes, AnOutsidePressClosesWithTheScaleAndChangesNothing) {
    CCtlComboBox c;
    ASSERT_TRUE(Make(c));
    c.AddString("a");
    SetTime(1000);
    Open(c);
    // Halfway through the opening scale.
    c.GetList()->m_elapsed = 50;
    c.GetList()->C2DElement::Update();
    c.GetList()->m_elapsed = 100;
    c.GetList()->C2DElement::Update();
    EXPECT_GT(c.GetList()->m_scaleY, 0.0f);
    EXPECT_LT(c.GetList()->m_scaleY, 1.0f);
    // Far from both the box and the list. The press is taken, and the box counts as closed and
    // gives the mouse back at once, while the list stays visible until its scale has run out.
    EXPECT_TRUE(c.OnInput(Mouse(INPUT_LBUTTON_DOWN, 400, 500)));
    EXPECT_FALSE(c.IsOpen());
    EXPECT_FALSE(IsCaptured());
    c.UpdateInput();
    EXPECT_TRUE(c.GetList()->IsVisible()) << "still closing";
    // The list's own clock runs the two scales to their ends.
    for (uint32_t t = 150; t <= 1000; t += 50) {
        c.GetList()->m_elapsed = t;
        c.GetList()->C2DElement::Update();
    }
    // The finished scale does not hide the list by itself; the combo box does that in its next
    // update.
    c.UpdateInput();
    EXPECT_FALSE(c.GetList()->IsVisible());
    EXPECT_EQ(c.GetCurIndex(), 0);
    // Closing this way commits nothing, so no handler is called and row 0 stays current.
    EXPECT_EQ(sel.log, "");
}

TEST_F(ComboBoxes, EntriesAddedBeforeTheListKeepTheirDataColourAndValue) {
    CCtlComboBox c;
    // Before Create there is no list, so the entries wait in the combo box. They already get their
    // indexes, and the setters below work on those.
    EXPECT_EQ(c.AddString("x"), 0);
    EXPECT_EQ(c.AddString("y"), 1);
    c.SetItemData(0, 77);
    // The colour does not fit a signed 32-bit value, so the cast keeps its bits; read back as
    // unsigned it compares equal.
    c.SetItemColor(1, static_cast<int32_t>(0xff00ff00));
    c.SetItemValue(1, 5);
    ASSERT_EQ(c.GetPendingItems().size(), 2u);
    ASSERT_TRUE(Make(c));
    // Create hands the waiting entries over to the new list and empties the pending store, so no
    // entry exists twice.
    EXPECT_TRUE(c.GetPendingItems().empty());
    ASSERT_EQ(c.GetList()->GetRowCount(), 2);
    uintptr_t data = 0;
    ASSERT_TRUE(c.GetList()->GetItemData(0, &data));
    EXPECT_EQ(data, 77u);
    EXPECT_EQ(c.GetList()->GetRow(1)->cells[0].colour, 0xff00ff00u);
    EXPECT_EQ(c.GetItemValue(1), 5);
    EXPECT_EQ(c.GetList()->GetRowHeight(), 20);
    // A list 60 high with rows of 20 shows 60 / 20 = 3. The row area below ends at 100, which is
    // 16 short of the list's width of 116.
    EXPECT_EQ(c.GetList()->GetVisibleRows(), 3);
    EXPECT_EQ(c.GetList()->GetRowArea().right, 100);
}

// A missing ListBox and a height that is not a number throw, while a second ListBox only makes
// Create return false.
TEST_F(ComboBoxes, LayoutErrors) {
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {"<ComboBox/>", "xml error: ListBox must be specified"},
        {"<ComboBox><ListBox w=\"10\" h=\"10\" height=\"x1\"/></ComboBox>", "xml error at height=\"x1\""},
    };
    for (const auto& k : cases) {
        CCtlComboBox c;
        try {
            Make(c, k.xml);
            // Reached only when Make does not throw, so a layout error that goes unnoticed fails
            // the test.
            ADD_FAILURE() << k.xml;
        } catch (const CQelException& e) {
            // Looks for the text anywhere in the message, so other words around it do not matter.
            EXPECT_NE(std::string(e.GetMessage()).find(k.message), std::string::npos) << e.GetMessage();
        }
    }
    CCtlComboBox twice;
    EXPECT_FALSE(Make(twice, "<ComboBox><ListBox w=\"10\" h=\"10\"/><ListBox w=\"10\" h=\"10\"/></ComboBox>"));
}

} // namespace
