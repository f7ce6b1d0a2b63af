#pragma once
// The friends' name picker of the dialogs that send to a player: a list filled from the recent
// name list, and a pick that writes the name into the dialog's name box and hides the list.
#include <cstdint>

// Fills the named report list with the recent names, each in `colour`.
void FillFriendNames(const char* listName, uint32_t colour);
// The list's chosen row into the edit box (without a change notice) and the list window hidden;
// nothing without a chosen row.
void PickFriendName(const char* listName, const char* editName, const char* listWindow);
