#include "dialog/mail/MailLinks.h"

#include <memory>

#include "dialog/mail/MailDlg.h"
#include "state/lobby/LobbyDialogForwarder.h"
#include "state/lobby/LobbyHooks.h"

namespace {

// The mail slot also takes the recipient of a new mail.
class CMailLobbyDialog : public CLobbyDialogForwarder<CMailDlg> {
public:
    void SetRecipient(const char* name) override { m_dlg->SetRecipient(name); }
};

} // namespace

ILobbyDialog* MakeMailLobbyDialog()
{
    return new CMailLobbyDialog();
}

void InstallMailDialog()
{
    LobbyLinks().dialogs.mail = &MakeMailLobbyDialog;
}

void RemoveMailDialog()
{
    LobbyLinks().dialogs.mail = nullptr;
}
