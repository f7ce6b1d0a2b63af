// A press and its release that arrive within one frame (a tap, or a click that the window system
// delivers at once, as scripted input does) act on every kind of control as a slow click does:
// from the input layer through the input manager's poll to the controls of a layer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/lists/CtlReportList.h"
#include "TestCtl.h"
#include "lists/ControlFixture.h"
#include "platform/input/Input.h"
#include "system/input/InputMgrDInput.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace sameframeclick_test {

// The UI manager's part of the dispatch: every event goes to the layer's tree.
class CLayerSink : public IInputSink {
public:
    explicit CLayerSink(CCtlBase* layer) : m_layer(layer) {}
    void SetPressFlag(uint8_t) override {}
    void OnInput(SInputEvent* event) override { m_layer->DispatchInput(*event); }

private:
    CCtlBase* m_layer;
};

struct SClicks {
    int count = 0;
    void Click(int32_t) { ++count; }
};

struct SRowClicks {
    int32_t last = -1;
    void Row(ICtlInput*, int32_t row) { last = row; }
};

class SameFrameClick : public ctltest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_layer = std::make_unique<CCtlStatic>(); // a layer root: nesting level 0, owns its children
        m_sink = std::make_unique<CLayerSink>(m_layer.get());
        m_input.Initialize();
        m_input.SetInputSink(m_sink.get());
        m_input.SetScreenSize(800, 600);
        m_input.RequestReacquire();
        m_input.Poll();
    }
    void TearDown() override
    {
        m_input.Shutdown();
        m_layer.reset();
        ControlTest::TearDown();
    }
    template <class T>
    T* Add(T* control)
    {
        m_layer->AddChild(control);
        return control;
    }
    // A report list of `rows` rows 16 high at (10, 100); null when it cannot be made.
    CCtlReportList* AddRowList(int rows)
    {
        CCtlReportList* list = Add(new CCtlReportList());
        list->SetRowArea({0, 0, 180, 160});
        list->SetRowHeight(16);
        const SRectI listBox{10, 100, 210, 260};
        if (!list->SetColumnCount(1))
            return nullptr;
        list->SetColumnWidth(0, 180);
        if (!list->Create(nullptr, &listBox, nullptr, nullptr))
            return nullptr;
        for (int r = 0; r < rows; ++r)
            list->AppendRow(("row" + std::to_string(r)).c_str(), false);
        return list;
    }
    // A combo box at (300, 400) of `items` entries whose list (116 x 60, rows of 20) opens above
    // it; null when it cannot be made.
    CCtlComboBox* AddCombo(int items)
    {
        pugi::xml_document doc;
        if (!doc.load_string("<ComboBox><ListBox w=\"116\" h=\"60\" height=\"20\"/></ComboBox>"))
            return nullptr;
        const pugi::xml_node node = doc.first_child();
        CCtlComboBox* combo = Add(new CCtlComboBox());
        const SRectI box{300, 400, 400, 420};
        if (!combo->Create(nullptr, &box, &node, nullptr))
            return nullptr;
        for (int i = 0; i < items; ++i)
            combo->AddString(std::string(1, char('a' + i)).c_str());
        return combo;
    }
    // The mouse moves over the point in one frame; press and release come in the next.
    void QuickClick(int x, int y)
    {
        plat::input::Manager* dev = m_input.GetInputObject();
        dev->InjectMouseMove(x, y, 1, 1);
        m_input.Poll();
        dev->InjectMouseButton(0, true);
        dev->InjectMouseButton(0, false);
        m_input.Poll();
        m_layer->Update(); // the frame's control updates come after the input
    }

    // The move onto the point and a click (or two) all come in one frame, as a scripted click
    // or a tap on a loaded machine gives them.
    void MoveAndClick(int x, int y, int clicks = 1)
    {
        plat::input::Manager* dev = m_input.GetInputObject();
        dev->InjectMouseMove(x, y, 1, 1);
        for (int i = 0; i < clicks; ++i) {
            dev->InjectMouseButton(0, true);
            dev->InjectMouseButton(0, false);
        }
        m_input.Poll();
        m_layer->Update();
    }

    testctl::SCaptureReset m_capture;
    std::unique_ptr<CCtlBase> m_layer;
    std::unique_ptr<CLayerSink> m_sink;
    CInputMgrDInput m_input;
};

TEST_F(SameFrameClick, EveryControlKindTakesIt)
{
    CQelUIMgr ui; // the name table the tab binds its check boxes by
    SClicks clicks;
    const SRectI buttonBox{10, 10, 50, 42};
    CCtlButton* button = Add(new CCtlButton());
    ASSERT_TRUE(button->Create("b_n", "b_h", "b_p", "b_d", "b_f", &buttonBox, nullptr, nullptr, -1));
    button->AddHandler(kOnClick, MakeDelegate(&clicks, &SClicks::Click));

    const SRectI checkBox{100, 10, 116, 26};
    CCtl3StateButton* check = Add(new CCtl3StateButton());
    ASSERT_TRUE(check->Create("c_n", "c_h", "c_p", "c_d", "c_f", &checkBox, nullptr, nullptr));

    // A tab of two pages whose check boxes stand at (300, 10) and (340, 10).
    CCtl3StateButton* tabChecks[2];
    for (int i = 0; i < 2; ++i) {
        const SRectI r{300 + 40 * i, 10, 330 + 40 * i, 30};
        tabChecks[i] = Add(new CCtl3StateButton());
        ASSERT_TRUE(tabChecks[i]->Create("c_n", "c_h", "c_p", "c_d", "c_f", &r, nullptr, nullptr));
        ui.RegisterCtl(("TabCheck" + std::to_string(i)).c_str(), tabChecks[i]);
        CCtlBase* page = Add(new CCtlStatic());
        ui.RegisterCtl(("TabWindow" + std::to_string(i)).c_str(), page);
    }
    CCtlTab* tab = Add(new CCtlTab());
    tab->SetName("Tab");
    const SRectI tabBox{0, 0, 1, 1};
    tab->Create(&tabBox, nullptr);
    tab->UpdateInput();
    ASSERT_EQ(tab->GetCurSel(), 0);

    CCtlReportList* list = AddRowList(3);
    ASSERT_NE(list, nullptr);

    CCtlComboBox* combo = AddCombo(1);
    ASSERT_NE(combo, nullptr);

    struct Case {
        const char* what;
        int x, y;
        std::function<bool()> done;
    } cases[] = {
        {"button", 20, 20, [&] { return clicks.count == 1; }},
        {"check box", 105, 15, [&] { return check->GetCheck(); }},
        {"tab", 345, 15, [&] { return tab->GetCurSel() == 1; }},
        {"list row", 20, 100 + 16 + 4, [&] { return list->GetCurSel() == 1; }},
        {"combo box", 310, 405, [&] { return combo->IsOpen(); }},
    };
    for (const Case& c : cases) {
        QuickClick(c.x, c.y);
        EXPECT_TRUE(c.done()) << c.what;
        testctl::SCaptureReset::Reset(); // the open combo holds the mouse
    }
    for (int i = 0; i < 2; ++i) {
        ui.UnregisterCtl(("TabCheck" + std::to_string(i)).c_str());
        ui.UnregisterCtl(("TabWindow" + std::to_string(i)).c_str());
    }
}

// A check box takes the first event after it was shown again only to bring its flags up to
// date. When the move onto it and the click arrive in one frame, the move comes first, so the
// click itself still checks the box.
TEST_F(SameFrameClick, MoveAndClickInOneFrameReachACheckBoxJustShown)
{
    const SRectI box{100, 10, 116, 26};
    CCtl3StateButton* check = Add(new CCtl3StateButton());
    ASSERT_TRUE(check->Create("c_n", "c_h", "c_p", "c_d", "c_f", &box, nullptr, nullptr));
    check->SetVisible(false);
    check->SetVisible(true);
    MoveAndClick(105, 15);
    EXPECT_TRUE(check->GetCheck());
    // And enabled again: the same.
    check->SetEnable(false);
    check->SetEnable(true);
    MoveAndClick(108, 18);
    EXPECT_FALSE(check->GetCheck()) << "the second click unchecks it";
}

// Two clicks within one frame are a double click, as they are over several frames: a list row
// and a button both raise it.
TEST_F(SameFrameClick, TwoClicksInOneFrameAreADoubleClick)
{
    SClicks doubles;
    const SRectI buttonBox{10, 10, 50, 42};
    CCtlButton* button = Add(new CCtlButton());
    ASSERT_TRUE(button->Create("b_n", "b_h", "b_p", "b_d", "b_f", &buttonBox, nullptr, nullptr, -1));
    button->AddHandler(kOnDoubleClick, MakeDelegate(&doubles, &SClicks::Click));
    MoveAndClick(20, 20, 2);
    EXPECT_EQ(doubles.count, 1) << "button";

    SRowClicks rows;
    CCtlReportList* list = AddRowList(2);
    ASSERT_NE(list, nullptr);
    list->EnableDoubleClick(true);
    list->m_doubleClickHandlers.Add(MakeDelegate(&rows, &SRowClicks::Row));
    SetTime(5000); // the button's clicks are long past
    MoveAndClick(20, 100 + 16 + 4, 2);
    EXPECT_EQ(rows.last, 1) << "list row";
}

// A combo box's list takes a quick click on a row once it stands open: the row is chosen.
TEST_F(SameFrameClick, AnOpenComboListTakesAQuickClickOnARow)
{
    CCtlComboBox* combo = AddCombo(3);
    ASSERT_NE(combo, nullptr);
    SetTime(1000);
    MoveAndClick(310, 405);
    ASSERT_TRUE(combo->IsOpen());
    m_layer->Update(); // the list stands open above the box (y 340 to 400), rows of 20
    MoveAndClick(310, 340 + 20 + 5);
    SetTime(3000); // the choice is taken a moment after the click
    m_layer->Update();
    EXPECT_EQ(combo->GetCurIndex(), 1);
    EXPECT_FALSE(combo->IsOpen());
}

} // namespace sameframeclick_test
