#include "dialog/mail/MailLinks.h"

#include <memory>

#include "dialog/mail/MailDlg.h"
#include "state/lobby/LobbyHooks.h"

namespace {

// The states hold their dialogs as ILobbyDialog, the dialog base is an IUIDialog of its own:
// the slot holds this forwarder, which owns the dialog.
class CMailLobbyDialog : public ILobbyDialog {
public:
    void Run() override { m_dlg->Run(); }
    bool IsClosed() const override { return m_dlg->IsClosed(); }
    void OnNetMsg(CMsg* msg) override { m_dlg->OnNetMsg(msg); }
    void Close() override { m_dlg->Close(); }
    void OnEscape() override { m_dlg->OnEscape(); }
    bool IsInHandler() const override { return m_dlg->IsInHandler(); }
    void SetRecipient(const char* name) override { m_dlg->SetRecipient(name); }

private:
    std::unique_ptr<CMailDlg> m_dlg = std::make_unique<CMailDlg>();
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
