// Dialogs and edit boxes: a dialog's construction and destruction make the first edit box of
// the list active with the keyboard; the keyboard focus goes with its control.
#include <gtest/gtest.h>

#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "DlgTestSupport.h"
#include "platform/Window.h"

TEST(DlgEditFocus, ADialogActivatesTheFirstEditBox)
{
    plat::Window window;
    Ctl2D::SetEditHostWindow(&window);
    {
        auto first = std::make_unique<Ctl2D::CCtlEdit>();
        auto second = std::make_unique<Ctl2D::CCtlEdit>();
        const Ctl2D::SRectI rect{0, 0, 100, 20};
        ASSERT_TRUE(first->Create(nullptr, &rect, nullptr));
        ASSERT_TRUE(second->Create(nullptr, &rect, nullptr));
        second->TakeFocus();
        {
            dlgtest::CLogDlg dlg;
            EXPECT_EQ(Ctl2D::GetActiveEdit(), first->GetEngine());
            EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(first.get()));
            second->TakeFocus();
        }
        EXPECT_EQ(Ctl2D::GetActiveEdit(), first->GetEngine()) << "and again when it goes";
        first.reset();
        EXPECT_EQ(Ctl2D::GetKeyFocus(), nullptr) << "the focus went with its control";
        EXPECT_EQ(Ctl2D::GetActiveEdit(), nullptr) << "the default box takes over: none without a UI manager";
    }
    EXPECT_EQ(Ctl2D::GetActiveEdit(), nullptr);
    Ctl2D::SetEditHostWindow(nullptr);
}
