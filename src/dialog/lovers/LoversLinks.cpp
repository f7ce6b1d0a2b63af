/*
 * Puts makers for the marriage, close-friend and certificate dialogs into the hall's table and one
 * for the certificate into the room's, and empties the same slots on removal; each call of a maker
 * creates a new dialog, and nothing here keeps or deletes it.
 */
#include "dialog/lovers/LoversLinks.h"

#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "dialog/lovers/MerryDlg.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"

void InstallLoversDialog()
{
    SHallLinks& hall = HallLinks();
    hall.dialogs[HALL_MARRIAGE] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CMerryDlg); };
    hall.dialogs[HALL_CLOSE_FRIEND] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CIntimateFriendDlg); };
    hall.dialogs[HALL_CERTIFICATE] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CCertificateDlg); };
    RoomLinks().dialogs.plain[RDLG_CERTIFICATE] = [] { return static_cast<IUIDialog*>(new CCertificateDlg); };
}

// Must clear every slot that InstallLoversDialog fills, so a new entry there needs its line here.
void RemoveLoversDialog()
{
    SHallLinks& hall = HallLinks();
    hall.dialogs[HALL_MARRIAGE] = nullptr;
    hall.dialogs[HALL_CLOSE_FRIEND] = nullptr;
    hall.dialogs[HALL_CERTIFICATE] = nullptr;
    RoomLinks().dialogs.plain[RDLG_CERTIFICATE] = nullptr;
}
