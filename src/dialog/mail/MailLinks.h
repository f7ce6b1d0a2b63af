#pragma once
// Where the running client reaches the mail dialog: the lobby's (and the states sharing the
// lobby's makers) mail-dialog maker. The system root installs it with the mail box and removes
// it with it.
class ILobbyDialog;

void InstallMailDialog();
void RemoveMailDialog();
// The mail dialog as a state's dialog slot holds it.
ILobbyDialog* MakeMailLobbyDialog();
