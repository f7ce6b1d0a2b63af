// The UI manager's spare edit box: a real hidden box that takes the focus when a click lands
// outside the focused box, and that becomes active when a box goes.
#include <gtest/gtest.h>

#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "state/StateServices.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

TEST(UIMgrEdit, TheSpareBoxTakesTheFocusOutsideAndAfterABox)
{
    {
        // The inner block destroys the manager before the last checks, which expect no active edit
        // box once it is gone.
        CQelUIMgr mgr;
        mgr.Initialize();
        auto* spare = dynamic_cast<Ctl2D::CCtlEdit*>(mgr.GetSpareEdit());
        ASSERT_NE(spare, nullptr);
        EXPECT_EQ(mgr.GetDefaultEdit(), spare);
        EXPECT_EQ(spare->GetEngine()->GetOptions(), Ctl2D::CEditText::kNotReachable);
        EXPECT_EQ(spare->GetEngine()->GetMaxLength(), 50);
        // Hidden and disabled, yet it still takes the focus below: neither state may block that.
        EXPECT_FALSE(spare->IsVisible());
        EXPECT_TRUE(spare->IsDisabled());

        auto box = std::make_unique<Ctl2D::CCtlEdit>();
        const Ctl2D::SRectI rect{100, 100, 200, 120};
        ASSERT_TRUE(box->Create(nullptr, &rect, nullptr));
        box->TakeFocus();
        EXPECT_EQ(mgr.GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(box.get()));
        SInputEvent press;
        press.nType = INPUT_LBUTTON_DOWN;
        // (150, 110) lies inside the box's 100..200 by 100..120 and is consumed. (10, 10) lies
        // outside: the box refuses the press, and the spare box gets both the active engine and
        // the key focus.
        press.nData = SInputEvent::PackPos(150, 110);
        EXPECT_TRUE(box->OnInput(press));
        EXPECT_EQ(Ctl2D::GetActiveEdit(), box->GetEngine());
        press.nData = SInputEvent::PackPos(10, 10);
        EXPECT_FALSE(box->OnInput(press));
        EXPECT_EQ(Ctl2D::GetActiveEdit(), spare->GetEngine());
        EXPECT_EQ(mgr.GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(spare));

        box->TakeFocus();
        // The box is destroyed while it has the focus, so the active box must move on and not stay
        // pointed at it.
        box.reset();
        EXPECT_EQ(Ctl2D::GetActiveEdit(), spare->GetEngine()) << "the default box after a box goes";
        mgr.SetMsgBoxFlag(true);
        EXPECT_TRUE(Ctl2D::GetMsgBoxFlag());
        mgr.SetMsgBoxFlag(false);
        mgr.Shutdown();
    }
    EXPECT_EQ(Ctl2D::GetActiveEdit(), nullptr);
    // Focus and services are global and would carry over into later tests.
    Ctl2D::SetKeyFocus(nullptr);
    GetStateServices() = CStateServices{};
}
