/*
 * Hands made-up input events straight to the UI manager, so a test's key takes the manager's own
 * route to the controls, without SDL's event queue.
 */
#include "support/KeyInput.h"

#include "2DControl/Delegate.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"
#include "ui/UIControls.h"

void testsupport::PressKey(CQelUIMgr& ui, uint32_t key)
{
    for (uint32_t type : {uint32_t(INPUT_KEY_DOWN), uint32_t(INPUT_KEY_UP)}) {
        SInputEvent e;
        e.nType = type;
        e.nParam = key;
        ui.OnInput(e);
    }
}

void testsupport::AddStateScreenEscapeCatcher(CQelUIMgr& ui)
{
    uictl::NewEscCatcher(ui.GetLayer(3), Ctl2D::MakeDelegate(&ui, &CQelUIMgr::OnEscapeKey));
}
