#pragma once
// Installs the player's card as the maker the lobby and the rooms open it with
// (`LobbyLinks().dialogs.playerInformation`); the system root calls these.
class ILobbyDialog;

ILobbyDialog* MakePlayerInfoLobbyDialog(const char* name, int sexByte);
void InstallPlayerInfoDialog();
void RemovePlayerInfoDialog();
