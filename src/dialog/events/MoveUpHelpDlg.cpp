/*
 * Shows the help page that fits the current room and keeps a tick in step with one of the player's
 * help switches. Create hides the candidate pages, shows the one moveuphelp::PageFor names and
 * sets the tick from the options; OnCheckHelp writes the tick back. Both get the switch from
 * CurrentHelpFlag, so they follow the same rule.
 */
#include "dialog/events/MoveUpHelpDlg.h"

#include <cstring>

#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/events/MoveUpHelpRule.h"
#include "state/StateMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"

namespace {

// The pages hidden before the mode's own is shown; the seasonal windows keep the layout's look.
const char* const kPages[] = {"WinMoveUp", "WinDrum", "WinVZ", "WinBubble", "WinMonster", "WinNewLean", "WinPic1"};

// Without a room there is no switch. A missing state manager merely counts as not being in the
// hall, and the room's own mode then decides.
int CurrentHelpFlag()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return moveuphelp::kNoHelpFlag;
    const CStateMgr* mgr = CStateMgr::Get();
    const bool hall = mgr && mgr->GetCurrentStateId() == CStateMgr::kStateCommunityHall;
    return moveuphelp::HelpFlagFor(*room, hall);
}

} // namespace

CMoveUpHelpDlg::CMoveUpHelpDlg()
{
    SetEffects(1, 1, 1);
}

CMoveUpHelpDlg::~CMoveUpHelpDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CMoveUpHelpDlg::Create()
{
    m_bClosed = 0;
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_ok = BindClick("ButtonOK", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (const char* page : kPages)
        ShowCtl(FindDlgCtl(page), false);
    if (const CRoomSession* room = CRoomSession::Get()) {
        if (const char* page = moveuphelp::PageFor(*room)) {
            // The two seasonal windows are not in kPages, so for this one page they have to be
            // hidden by name.
            if (std::strcmp(page, "WinPic1") == 0) {
                ShowCtl(FindDlgCtl("WinNewYear"), false);
                ShowCtl(FindDlgCtl("WinValentine"), false);
            }
            ShowCtl(FindDlgCtl(page), true);
        }
    }
    // The cast gives null when the control is another kind of button, so later uses test m_check
    // first.
    m_check = dynamic_cast<Ctl2D::CCtl3StateButton*>(
        BindClick("CheckMoveUpHelp", Ctl2D::MakeDelegate(this, &CMoveUpHelpDlg::OnCheckHelp)));
    const int flag = CurrentHelpFlag();
    const CGameOption* options = CGameOption::Get();
    if (m_check && options && flag != moveuphelp::kNoHelpFlag) {
        // Ticked means "do not open by itself": the switch's inverse.
        const bool shown = options->GetHelpFlag(CGameOption::EHelpFlag(flag));
        m_check->SetCheck(!shown);
    }
}

void CMoveUpHelpDlg::OnCheckHelp(int, Ctl2D::ICtlInput*, int)
{
    CGameOption* options = CGameOption::Get();
    if (!options || !m_check)
        return;
    const int flag = CurrentHelpFlag();
    // A set tick stores false, and the next Create reads that false and sets the tick again.
    if (flag != moveuphelp::kNoHelpFlag)
        options->SetHelpFlag(CGameOption::EHelpFlag(flag), !m_check->GetCheck());
    options->SaveLocal();
}
