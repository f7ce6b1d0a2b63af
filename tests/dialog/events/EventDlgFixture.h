#pragma once
// The room event dialogs' fixture: the lobby dialogs' fixture with the event dialogs' layouts
// written as loose files, and a person's clicks through the UI manager.
#include <gtest/gtest.h>

#include "2DControl/TestCtl.h"
#include "dialog/lobby/LobbyDlgFixture.h"
#include "support/starter/EventDialogsLayout.h"

namespace EventDlgTest {

class EventDlg : public LobbyDlgTest::LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        testsupport::WriteEventDialogFiles(m_cwd.Path());
    }
    void ClickAt(int x, int y)
    {
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Frames(20);
        }
    }
    // A click on the control's centre.
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // A click `dx` into the list's row of height `rowHeight`.
    void PressRow(const char* list, int row, int rowHeight, int dx = 20)
    {
        Ctl2D::CCtlBase* control = Ctl(list);
        ASSERT_NE(control, nullptr) << list;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        ClickAt(r.left + dx, r.top + row * rowHeight + rowHeight / 2);
    }
};

} // namespace EventDlgTest
