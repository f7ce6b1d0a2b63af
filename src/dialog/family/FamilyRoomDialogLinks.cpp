/*
 * Fills the family room's three dialog makers with functions that build the dialogs, and empties
 * them again, so the room code need not include the dialog classes.
 */
#include "dialog/family/FamilyRoomDialogLinks.h"

#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyFortuneDlg.h"
#include "dialog/family/MessageBoardDlg.h"
#include "state/family/StateFamilyRoom.h"

void InstallFamilyRoomDialogs()
{
    SFamilyRoomLinks& links = FamilyRoomLinks();
    // Every call builds a new dialog and hands it over as a raw pointer; nothing here keeps or
    // deletes it.
    links.messageBoard = [] { return static_cast<IUIDialog*>(new CMessageBoardDlg); };
    links.checkIn = [] { return static_cast<IUIDialog*>(new CCheckInDlg); };
    links.fortune = [] { return static_cast<IUIDialog*>(new CFamilyFortuneDlg); };
}

void RemoveFamilyRoomDialogs()
{
    SFamilyRoomLinks& links = FamilyRoomLinks();
    links.messageBoard = nullptr;
    links.checkIn = nullptr;
    links.fortune = nullptr;
}
