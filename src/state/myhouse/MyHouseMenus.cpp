// The house menu bar (folded and unfolded), the furniture and menu launchers of the dialogs, the
// help window, the visit button and the interface's hide toggle; the bindings of the screen's
// buttons to them and to the walking keys and place menus.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/HouseInterface.h"
#include "state/myhouse/StateMyHouse.h"

using namespace Ctl2D;

namespace myhousemenus {

// The buttons that the unfolded menu shows, in their order.
const char* const kMenuButtons[] = {"OnClose", "wing", "plant", "mail", "yigui", "daoju", "changpianji", "dianshi", "chongwu", "Bangle"};

// Compares the control behind the sender with the one found by name, by pointer. A null sender or
// a name that is not found gives false, so the click is ignored.
bool IsControl(ICtlInput* sender, const char* name)
{
    CCtlBase* own = lobbyui::Find(name);
    return sender && own && sender->GetCtl() == own;
}

// Takes over the handler in both cases. MakeDelegate has already run when this is called, so
// without a control to hold the handler it has to be deleted here or it would leak.
void BindClick(const char* name, CDelegate* handler)
{
    if (CCtlBase* c = lobbyui::Find(name))
        c->AddHandler(kOnClick, handler);
    else
        delete handler;
}

} // namespace myhousemenus

void CStateMyHouse::BindMenuHandlers()
{
    using myhousemenus::BindClick;
    // The control is looked up before any delegate is made, so nothing has to be freed when it is
    // absent. This one control carries both the walking keys and the mouse's hover and pick in the
    // scene.
    if (CCtlBase* shortcut = lobbyui::Find("shortcut")) {
        shortcut->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateMyHouse::OnWalkKeyDown));
        shortcut->AddHandler(kOnKeyUp, MakeDelegate(this, &CStateMyHouse::OnWalkKeyUp));
        shortcut->AddHandler(kOnMove, MakeDelegate(this, &CStateMyHouse::OnSceneHover));
        shortcut->AddHandler(kOnStaticPress, MakeDelegate(this, &CStateMyHouse::OnScenePick));
    }
    for (const char* name : {"helpOk", "helpColse"})
        BindClick(name, MakeDelegate(this, &CStateMyHouse::OnHelpCloseClick));
    BindClick("OnOpen", MakeDelegate(this, &CStateMyHouse::OnOpenMenuClick));
    BindClick("OnClose", MakeDelegate(this, &CStateMyHouse::OnCloseMenuClick));
    BindClick("wing", MakeDelegate(this, &CStateMyHouse::OnWingClick));
    BindClick("Bangle", MakeDelegate(this, &CStateMyHouse::OnBangleClick));
    BindClick("housefamily", MakeDelegate(this, &CStateMyHouse::OnActivityClick));
    // This button and housewedding go straight to the place menus' functions, which therefore must
    // keep the click handler's signature.
    BindClick("houseangel", MakeDelegate(this, &CStateMyHouse::ShowFormalMenu));
    BindClick("houserank", MakeDelegate(this, &CStateMyHouse::OnRankClick));
    BindClick("housewedding", MakeDelegate(this, &CStateMyHouse::ShowApplyMenu));
    // Both buttons share one handler: the direction comes from m_interfaceHidden, not from which
    // of the two was clicked.
    BindClick("uihide", MakeDelegate(this, &CStateMyHouse::OnUiHideToggle));
    BindClick("uidisplay", MakeDelegate(this, &CStateMyHouse::OnUiHideToggle));
    BindClick("mail", MakeDelegate(this, &CStateMyHouse::OnMailClick));
    BindClick("yigui", MakeDelegate(this, &CStateMyHouse::OnWardrobeClick));
    BindClick("daoju", MakeDelegate(this, &CStateMyHouse::OnItemBagClick));
    BindClick("changpianji", MakeDelegate(this, &CStateMyHouse::OnRecordPlayerClick));
    BindClick("dianshi", MakeDelegate(this, &CStateMyHouse::OnTvClick));
    BindClick("chongwu", MakeDelegate(this, &CStateMyHouse::OnPetClick));
    BindClick("Visit", MakeDelegate(this, &CStateMyHouse::OnVisitClick));
    BindGrowHandlers();
}

// ---- The menu bar ---------------------------------------------------------------------------

void CStateMyHouse::OnOpenMenuClick(int, ICtlInput*, int)
{
    // OnClose is itself in kMenuButtons, so it appears with the unfolded bar just as OnOpen goes;
    // folding swaps them back. A button added to the bar belongs in that list, or neither handler
    // will touch it.
    lobbyui::Show("OnOpen", false);
    for (const char* name : myhousemenus::kMenuButtons)
        lobbyui::Show(name, true);
}

void CStateMyHouse::OnCloseMenuClick(int, ICtlInput*, int)
{
    lobbyui::Show("OnOpen", true);
    for (const char* name : myhousemenus::kMenuButtons)
        lobbyui::Show(name, false);
}

// ---- The launchers --------------------------------------------------------------------------

void CStateMyHouse::LaunchKeepingOpen(EDialog slot)
{
    // A dialog of that kind still on screen stays the one in the slot: opening a second one
    // over it would lose the first (never run again, never deleted).
    if (!m_dialogs[slot])
        OpenSlot(slot);
}

// Unlike LaunchKeepingOpen it does not look at m_dialogs[slot], so a dialog already in the slot
// does not stop the click from reaching OpenSlot.
void CStateMyHouse::LaunchReplacing(EDialog slot)
{
    OpenSlot(slot);
}

// For these launchers a click does nothing while the slot still holds its dialog. They do not
// check the sender; the binding alone decides which button leads to which slot.
void CStateMyHouse::OnMailClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_MAIL); }
void CStateMyHouse::OnWardrobeClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_CABINET); }
void CStateMyHouse::OnItemBagClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_ITEM); }
void CStateMyHouse::OnRecordPlayerClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_RECORD_PLAYER); }
void CStateMyHouse::OnTvClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_TV); }
void CStateMyHouse::OnPetClick(int, ICtlInput*, int) { LaunchKeepingOpen(DLG_PET); }
// This and OpenCarnieDlg take no click arguments, so they are called directly rather than bound as
// button handlers, but they keep an open dialog in the same way.
void CStateMyHouse::OpenExchangeAwardDlg() { LaunchKeepingOpen(DLG_EXCHANGE_AWARD); }
void CStateMyHouse::OpenCarnieDlg() { LaunchKeepingOpen(DLG_CARNIE); }

void CStateMyHouse::OnWingClick(int, ICtlInput* sender, int)
{
    if (myhousemenus::IsControl(sender, "wing"))
        LaunchReplacing(DLG_WINGS);
}

void CStateMyHouse::OnBangleClick(int, ICtlInput* sender, int)
{
    if (myhousemenus::IsControl(sender, "Bangle"))
        LaunchReplacing(DLG_BANGLE);
}

void CStateMyHouse::OnRankClick(int, ICtlInput*, int)
{
    LaunchReplacing(DLG_EVENT_INQUIRIES);
}

void CStateMyHouse::OnActivityClick(int, ICtlInput*, int)
{
    // This dialog lives in the state manager's overlay slot, not in m_dialogs, so neither launcher
    // applies. Without a manager nothing has been created yet, and the click is dropped.
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    // The slot is emptied in a separate call first. With a single call the new dialog's
    // constructor would run while the old dialog still held the slot, because the argument is
    // evaluated before SetDialog is entered.
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    mgr->SetDialog(CStateMgr::DLG_OVERLAY, new CActiveDegreeDlg);
}

// ---- Other buttons --------------------------------------------------------------------------

void CStateMyHouse::OnHelpCloseClick(int, ICtlInput*, int)
{
    // The window is hidden, not destroyed, so it can be shown again with its handlers still bound.
    lobbyui::Show("Win_help", false);
}

void CStateMyHouse::OnVisitClick(int, ICtlInput*, int)
{
    // The click ends in a notice that visiting is not open yet; no dialog slot or state is
    // changed.
    lobbyui::Notice(1, "拜访功能尚未开放");
}

void CStateMyHouse::OnUiHideToggle(int, ICtlInput*, int)
{
    houseui::ToggleInterface(m_interfaceHidden, m_slideIn, m_slideOut);
}
