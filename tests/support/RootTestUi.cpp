/*
 * Lets whole-client tests look at the running UI and act on it. Every function fetches the UI
 * manager anew and takes a missing one as nothing found. Click, usability and label go through
 * UiCtl's registered names, while UiVisible uses the manager's other lookup, FindCtl.
 */
#include "support/RootTestUi.h"

#include <cstdint>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

Ctl2D::CCtlBase* UiCtl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

bool UiClick(const char* name)
{
    Ctl2D::CCtlBase* c = UiCtl(name);
    if (!c)
        return false;
    // The inner cast comes first so that the number holds the address of the ICtlInput part, which
    // can differ from the control's own. Neither visibility nor the enabled state is tested here;
    // UiUsable answers that.
    c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    return true;
}

bool UiUsable(const char* name)
{
    const Ctl2D::CCtlBase* c = UiCtl(name);
    if (!c)
        return false;
    for (const Ctl2D::CCtlBase* p = c; p; p = p->m_parent)
        if (!p->IsVisible() || p->IsDisabled())
            return false;
    return true;
}

std::string UiLabel(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(UiCtl(name));
    return label ? label->GetText() : "";
}

std::string UiNoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice ? notice->GetText() : "";
}

bool UiVisible(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* c = ui ? ui->FindCtl(name) : nullptr;
    return c && c->IsVisible();
}

void UiEscape()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SInputEvent escape;
    escape.nType = INPUT_KEY_UP;
    escape.nParam = CQelUIMgr::kKeyEscape;
    escape.nData = SInputEvent::PackPos(10, 10);
    ui->OnInput(escape);
}

} // namespace testsupport
