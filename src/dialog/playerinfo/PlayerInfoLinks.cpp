#include "dialog/playerinfo/PlayerInfoLinks.h"

#include <memory>

#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"

namespace {

// The states hold their dialogs as ILobbyDialog: this forwarder owns the card and answers the
// owner's queries from it (a room's too: the house to visit, taken once).
class CPlayerInfoLobbyDialog : public ILobbyDialog, public IRoomDialogRequests {
public:
    CPlayerInfoLobbyDialog(const char* name, int sexByte)
        : m_dlg(std::make_unique<CPlayerInformationDlg>(name ? name : "", sexByte))
    {
    }
    void Run() override { m_dlg->Run(); }
    bool IsClosed() const override { return m_dlg->IsClosed(); }
    void OnNetMsg(CMsg* msg) override { m_dlg->OnNetMsg(msg); }
    void Close() override { m_dlg->Close(); }
    void OnEscape() override { m_dlg->OnEscape(); }
    bool IsInHandler() const override { return m_dlg->IsInHandler(); }
    std::string TakeChatRequest() override
    {
        std::string text;
        return m_dlg->GetChatRequest(text) ? text : std::string();
    }
    std::string GetMailRequest() const override
    {
        std::string name;
        return m_dlg->GetMailRequest(name) ? name : std::string();
    }
    bool IsComposeRequested() const override { return m_dlg->IsComposeRequested(); }
    std::string GetHouseRequest() const override
    {
        std::string name;
        if (m_dlg->IsHouseVisitRequested())
            m_dlg->GetVisitName(name);
        return name;
    }
    bool TakeHouseRequest(std::string* text) override
    {
        if (!m_dlg->TakeHouseVisitRequest())
            return false;
        std::string name;
        m_dlg->GetVisitName(name);
        if (text)
            *text = name;
        return true;
    }

private:
    std::unique_ptr<CPlayerInformationDlg> m_dlg;
};

} // namespace

ILobbyDialog* MakePlayerInfoLobbyDialog(const char* name, int sexByte)
{
    return new CPlayerInfoLobbyDialog(name, sexByte);
}

void InstallPlayerInfoDialog()
{
    LobbyLinks().dialogs.playerInformation = &MakePlayerInfoLobbyDialog;
}

void RemovePlayerInfoDialog()
{
    LobbyLinks().dialogs.playerInformation = nullptr;
}
