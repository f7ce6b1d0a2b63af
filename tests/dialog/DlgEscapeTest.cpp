// Escape with dialogs open in the dialog layer reaches the dialog registered last, and after it
// closes (even out of order) the one that is really on top.
#include <gtest/gtest.h>

#include <string>

#include "dialog/DlgTestSupport.h"
#include "ui/UIMgrFixture.h"

using namespace dlgtest;

namespace {

using DlgEscapeTest = uitest::UIMgrTest;

TEST_F(DlgEscapeTest, EscapeReachesTheTopDialog)
{
    Layout("Dlg\\Dlg.xml", "dlgWin");
    m_mgr->OpenDialogScreen("Dlg\\Dlg.xml", true);
    std::string log1, log2, log3;
    auto* first = new CLogDlg(&log1);
    auto* second = new CLogDlg(&log2);
    auto* third = new CLogDlg(&log3);
    m_mgr->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
    EXPECT_EQ(log3, "Escape;");
    EXPECT_EQ(log1 + log2, "");

    // The middle one closes first; Escape still reaches the third.
    delete second;
    m_mgr->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
    EXPECT_EQ(log3, "Escape;Escape;");
    EXPECT_EQ(log1, "");

    delete third;
    first->escapeCloses = true;
    first->Run();
    m_mgr->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
    EXPECT_EQ(log1, "Create;HideContents;Escape;");
    EXPECT_TRUE(first->IsClosed());
    delete first;
    EXPECT_TRUE(m_mgr->GetDialogStack().empty());
}

// The chat loads its pop menus with every menu hidden and leaves the pop menu layer shown: a
// dialog open under them still takes Escape, and the screen is left only while a menu shows.
TEST_F(DlgEscapeTest, HiddenPopMenusLeaveEscapeToTheDialog)
{
    Layout("Dlg\\Dlg.xml", "dlgWin");
    m_mgr->OpenDialogScreen("Dlg\\Dlg.xml", true);
    m_loader->layouts["Chat\\PopMenu.xml"] = [](Ctl2D::CCtlBase* root) {
        auto* menu = new CPlainCtl("chatmodemenu");
        root->AddChild(menu);
        menu->SetVisible(false);
        return true;
    };
    m_mgr->CreatePopMenu("Chat\\PopMenu.xml");
    std::string log;
    auto* dlg = new CLogDlg(&log);
    m_mgr->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
    EXPECT_EQ(log, "Escape;");

    // A menu that shows is the top of the screen: Escape is the screen's back, not the dialog's.
    m_mgr->GetLayer(8)->m_firstChild->SetVisible(true);
    m_mgr->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
    EXPECT_EQ(log, "Escape;");
    delete dlg;
}

} // namespace

namespace {

using DlgWindowTest = uitest::UIMgrTest;

TEST_F(DlgWindowTest, WindowThatOutlivesItsDialogDropsTheDialogsEffects)
{
    // The dialog's window stands in the dialog layer and stays there after the dialog is gone.
    auto* window = new CPlainCtl(CDlgBase::kMainWindowName);
    m_mgr->GetLayer(6)->AddChild(window);
    m_mgr->RegisterCtl(CDlgBase::kMainWindowName, window);
    const size_t others = window->GetEffectCount();
    {
        CLogDlg dlg;
        dlg.Choose(1, 1, 1);
        dlg.Run();
        EXPECT_EQ(window->GetEffectCount(), others + 6);
        dlg.Close(); // still opening: closed at once, the opening effects still run
        EXPECT_TRUE(dlg.IsClosed());
    }
    window->Update();
    EXPECT_EQ(window->GetEffectCount(), others);
}

TEST_F(DlgWindowTest, WindowGoneBeforeItsDialogIsNotTouched)
{
    auto* window = new CPlainCtl(CDlgBase::kMainWindowName);
    m_mgr->GetLayer(6)->AddChild(window);
    m_mgr->RegisterCtl(CDlgBase::kMainWindowName, window);
    CLogDlg* dlg = new CLogDlg();
    dlg->Choose(1, 0, 1);
    dlg->Run();
    // What a dialog's own destructor does first: the dialog layer goes, window and effects with it.
    m_mgr->CloseDialogScreen();
    delete dlg;
    EXPECT_EQ(m_mgr->GetLayer(6)->m_firstChild, nullptr);
}

} // namespace
