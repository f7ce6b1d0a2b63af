/*
 * Sets and reads the selected look of a button by the kind of control it turns out to be; null and
 * other kinds are ignored and read as not selected.
 */
#include "dialog/house/HouseDlgUi.h"

#include "2DControl/buttons/CtlButton.h"

namespace housedlg {

void SetSelectedLook(Ctl2D::CCtlBase* control, bool selected)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(selected);
    else if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_pushed = selected ? 1 : 0;
}

bool HasSelectedLook(const Ctl2D::CCtlBase* control)
{
    const auto* button = dynamic_cast<const Ctl2D::CCtlButton*>(control);
    return button && button->m_pushed;
}

} // namespace housedlg
