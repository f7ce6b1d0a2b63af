// Tabs binding to check boxes and windows by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/TestCtl.h"
#include "2DControl/buttons/CtlButton.h"
#include "support/TempCwd.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"
#include "ui/UIMgrFixture.h"
#include "ui/XmlLayoutLoader.h"

using namespace Ctl2D;
namespace fs = std::filesystem;

namespace {

struct SPages {
    explicit SPages(std::initializer_list<int> indexes) {
        for (int i : indexes) {
            checks.push_back(std::make_unique<CCtlStatic>());
            windows.push_back(std::make_unique<CCtlStatic>());
            ui.RegisterCtl(("TabCheck" + std::to_string(i)).c_str(), checks.back().get());
            ui.RegisterCtl(("TabWindow" + std::to_string(i)).c_str(), windows.back().get());
        }
        tab.SetName("Tab");
        const SRectI r{0, 0, 10, 10};
        tab.Create(&r, nullptr);
        tab.UpdateInput();
    }
    CQelUIMgr ui;
    std::vector<std::unique_ptr<CCtlStatic>> checks, windows;
    CCtlTab tab;
};

TEST(CtlTab, GapsCountTabsAndSelectShowsOnlyItsPage) {
    SPages p({0, 1, 3});
    EXPECT_EQ(p.tab.GetTabCount(), 4);
    EXPECT_EQ(p.tab.GetCurSel(), 0);
    EXPECT_TRUE(p.windows[0]->IsVisible());
    EXPECT_FALSE(p.windows[1]->IsVisible());
    EXPECT_FALSE(p.tab.SelectTab(2));
    EXPECT_EQ(p.tab.GetCurSel(), 0);
    EXPECT_TRUE(p.tab.SelectTab(1));
    EXPECT_EQ(p.tab.GetCurSel(), 1);
    EXPECT_FALSE(p.windows[0]->IsVisible());
    EXPECT_TRUE(p.windows[1]->IsVisible());
    EXPECT_FALSE(p.windows[1]->IsDisabled());
    EXPECT_TRUE(p.windows[0]->IsDisabled());
    // A click on a check box raises its click handlers with code 1.
    p.checks[2]->Raise(kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(p.checks[2].get())), 0);
    EXPECT_EQ(p.tab.GetCurSel(), 3);
    p.tab.HideAllPages();
    EXPECT_FALSE(p.windows[2]->IsVisible());
}

TEST(CtlTab, WithoutCheckBoxesNothingSelects) {
    SPages p({});
    EXPECT_EQ(p.tab.GetTabCount(), 0);
    EXPECT_FALSE(p.tab.SelectTab(0));
    EXPECT_EQ(p.tab.GetCurSel(), 20);
}

TEST(CtlTab, ACheckBoxWithoutItsWindowIsALayoutError) {
    CQelUIMgr ui;
    CCtlStatic check;
    ui.RegisterCtl("TCheck0", &check);
    CCtlTab tab;
    tab.SetName("T");
    try {
        tab.Initialize();
        FAIL();
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Can't find control: Name=TWindow0");
    }
}

} // namespace

namespace tab_mouse_test {

using testsupport::layout::Box;
using testsupport::layout::Btn;

// A tab of three check boxes and three pages, built from a layout by the UI manager and clicked
// with the mouse through it, as a person does.
class TabByMouse : public uitest::UIMgrTest {
protected:
    void SetUp() override
    {
        uitest::UIMgrTest::SetUp();
        m_mgr->SetLayoutLoader(MakeXmlLayoutLoader(m_mgr.get()));
        SaveStartDirectory();
        SetCurrentPackage("Datas\\UI.bin");
        testsupport::LayoutWriter w("Screen");
        w.Open("Window", Box("Panel", 0, 0, 400, 300)).Open("Tab", Box("Tab", 0, 0, 400, 300));
        for (int i = 0; i < kTabs; ++i)
            w.Leaf("CheckBox", Btn(Box(Name("TabCheck", i), ButtonX(i), 10, 60, 20), "tab.png"));
        for (int i = 0; i < kTabs; ++i)
            w.Leaf("Window", Box(Name("TabWindow", i), 0, 40, 400, 260));
        w.Close().Close();
        const fs::path file = fs::path(m_cwd.Path()) / "Datas" / "UI" / "Test" / "tab.xml";
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << w.Str();
        m_mgr->CreateScreenFromXml(3, "Test\\tab.xml");
        m_mgr->Update(); // the tab binds its buttons and pages in its first frame
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        uitest::UIMgrTest::TearDown();
    }
    static constexpr int kTabs = 3;
    static std::string Name(const char* stem, int i) { return stem + std::to_string(i); }
    static int ButtonX(int i) { return 10 + 70 * i; }
    CCtl3StateButton* Button(int i) { return dynamic_cast<CCtl3StateButton*>(m_mgr->FindCtl(Name("TabCheck", i).c_str())); }
    CCtlBase* Page(int i) { return m_mgr->FindCtl(Name("TabWindow", i).c_str()); }
    CCtlTab* Tab() { return dynamic_cast<CCtlTab*>(m_mgr->FindCtl("Tab")); }
    // The move onto the tab's button, the left button down and up there, a frame after each.
    void ClickTab(int i)
    {
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
            m_mgr->OnInput(testctl::Mouse(type, ButtonX(i) + 30, 20));
            m_mgr->Update();
        }
    }
    // Exactly the selected button is checked and looks pressed, and only its page is shown.
    void ExpectSelected(int selected, const std::string& after)
    {
        ASSERT_NE(Tab(), nullptr);
        EXPECT_EQ(Tab()->GetCurSel(), selected) << after;
        for (int i = 0; i < kTabs; ++i) {
            ASSERT_NE(Button(i), nullptr) << i;
            ASSERT_NE(Page(i), nullptr) << i;
            const bool on = i == selected;
            EXPECT_EQ(Button(i)->GetCheck(), on) << "button " << i << " checked, " << after;
            EXPECT_EQ(Button(i)->IsPushed() != 0, on) << "button " << i << " pushed, " << after;
            EXPECT_EQ(Button(i)->GetShownLook() == CCtlButton::kPushedLook, on) << "button " << i << " face, " << after;
            EXPECT_EQ(Page(i)->IsVisible(), on) << "page " << i << " shown, " << after;
            EXPECT_EQ(!Page(i)->IsDisabled(), on) << "page " << i << " enabled, " << after;
        }
    }
    testctl::SCaptureReset m_capture;
    CTempCwd m_cwd;
};

TEST_F(TabByMouse, OnlyTheSelectedTabsButtonLooksPressed)
{
    ExpectSelected(0, "binding");
    // The second tab, back to the first, the first again (which keeps it), then the third.
    for (int clicked : {1, 0, 0, 2, 2}) {
        ClickTab(clicked);
        ExpectSelected(clicked, "a click on tab " + std::to_string(clicked));
    }
    // Chosen by the program, the buttons follow too.
    ASSERT_TRUE(Tab()->SelectTab(1));
    m_mgr->Update();
    ExpectSelected(1, "SelectTab(1)");
}

} // namespace tab_mouse_test
