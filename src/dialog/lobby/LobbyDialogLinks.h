#pragma once
// Installs the room dialogs as the makers the lobby opens them with (`LobbyLinks().dialogs`:
// roomCreate, roomPassword, quickEnter, roomInformation); the system root calls these.
class ILobbyDialog;

ILobbyDialog* MakeRoomCreateLobbyDialog();
ILobbyDialog* MakeRoomPasswordLobbyDialog();
ILobbyDialog* MakeQuickEnterLobbyDialog();
ILobbyDialog* MakeRoomInformationLobbyDialog(int room);
void InstallLobbyRoomDialogs();
void RemoveLobbyRoomDialogs();
