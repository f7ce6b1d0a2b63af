// Tabs binding to check boxes and windows by name.
#include <gtest/gtest.h>

#include <memory>

#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "system/base/QelException.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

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
