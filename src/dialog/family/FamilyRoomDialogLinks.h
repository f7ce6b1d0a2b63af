#pragma once
// Where the running client reaches the family room's board, check-in and bank dialogs: the
// room's makers (FamilyRoomLinks()). The system root installs them with the family data they
// read and removes them with it.
void InstallFamilyRoomDialogs();
void RemoveFamilyRoomDialogs();
