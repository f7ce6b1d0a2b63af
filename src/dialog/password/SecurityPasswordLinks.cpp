/*
 * Plugs the security password into function slots owned by the UI manager, the state services and
 * the first-login steps, so those callers reach it through plain function pointers. Removal
 * empties the same slots.
 */
#include "dialog/password/SecurityPasswordLinks.h"

#include <new>

#include "dialog/password/SecurityPassword.h"
#include "dialog/password/SecurityPasswordDlg.h"
#include "state/StateServices.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "ui/QelUIMgr.h"

void InstallSecurityPassword(CQelUIMgr& ui)
{
    ui.DialogMakers().password = []() -> IUIDialog* { return new (std::nothrow) CSecurityPasswordDlg(); };
    GetStateServices().consumers.securityPassword = [](CMsg* msg) { CSecurityPassword::Instance()->OnCheckAck(msg); };
    SFirstLoginMakers& first = FirstLoginMakers();
    first.passwordBusy = [] { return CSecurityPassword::Instance()->IsBusy(); };
    first.holdPasswordQuestion = [] { CSecurityPassword::Instance()->m_askOnLogin = 0; };
    // Undoes holdPasswordQuestion: the flag returns to 1 before the log-in check is run again.
    first.releasePasswordQuestion = [] {
        CSecurityPassword* password = CSecurityPassword::Instance();
        password->m_askOnLogin = 1;
        password->CheckOnLogin();
    };
}

void RemoveSecurityPassword(CQelUIMgr* ui)
{
    // Without a UI manager its slot is skipped, but the slots kept elsewhere are still cleared.
    if (ui)
        ui->DialogMakers().password = nullptr;
    GetStateServices().consumers.securityPassword = nullptr;
    SFirstLoginMakers& first = FirstLoginMakers();
    first.passwordBusy = nullptr;
    first.holdPasswordQuestion = nullptr;
    first.releasePasswordQuestion = nullptr;
}
