/*
 * Hands the UI manager and the quit handling the functions that build these dialogs on demand.
 */
#include "dialog/popups/PopupMakers.h"

#include <new>

#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "dialog/popups/LoudSpeakerDlg.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

void InstallPopupMakers(CQelUIMgr& ui)
{
    // Failed allocation yields null instead of throwing.
    ui.DialogMakers().speaker = []() -> IUIDialog* { return new (std::nothrow) CLoudSpeakerDlg(); };
    ui.Links().idleCheckOpen = &IsIdleCheckOpen;
    SetQuitDialogFactory(&MakeClosingDialog);
}
