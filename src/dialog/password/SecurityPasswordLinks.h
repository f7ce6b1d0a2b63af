#pragma once
// Where the running client reaches the security password: the UI manager's password-dialog
// maker, the router's 2156 entry and the server selection's first-login entries (whether the
// dialog or the question is up, holding and releasing the log-in question around the help
// popup). The system root installs them with the UI manager and removes them with it.
class CQelUIMgr;

void InstallSecurityPassword(CQelUIMgr& ui);
void RemoveSecurityPassword(CQelUIMgr* ui);
