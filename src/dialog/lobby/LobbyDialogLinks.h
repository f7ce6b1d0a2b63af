#pragma once
// Installs the lobby's small dialogs as the makers the lobby, the match lobby and the rooms open
// them with (`LobbyLinks().dialogs`: roomCreate, roomPassword, quickEnter, roomInformation,
// option, friendNotice, addFriend, activity); the system root calls these.
class ILobbyDialog;

ILobbyDialog* MakeRoomCreateLobbyDialog();
ILobbyDialog* MakeRoomPasswordLobbyDialog();
ILobbyDialog* MakeQuickEnterLobbyDialog();
ILobbyDialog* MakeRoomInformationLobbyDialog(int room);
ILobbyDialog* MakeOptionLobbyDialog();
ILobbyDialog* MakeFriendNoticeLobbyDialog();
ILobbyDialog* MakeAddFriendLobbyDialog();
ILobbyDialog* MakeActivityLobbyDialog();
void InstallLobbyRoomDialogs();
void RemoveLobbyRoomDialogs();
