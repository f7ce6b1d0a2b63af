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

} // namespace
