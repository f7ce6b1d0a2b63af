// The hall's server messages: its own, then every open dialog, each reading the message from
// its start.
#include "net/Msg.h"
#include "state/hall/StateCommunityHall.h"
#include "ui/UIDialog.h"

void CStateCommunityHall::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    if (msg->GetID() == kMsgFamilyItemsAck && hallPlace != 4)
        OnFamilyItems(msg);
    for (auto& dialog : m_dialogs) {
        if (!dialog)
            continue;
        // A dialog reads from the start whatever the one before it read.
        msg->Clear();
        dialog->OnNetMsg(msg);
    }
}
