/*
 * Adapts the player's card to the dialog interface the lobby states hold, and registers the
 * function that makes it. Between install and remove, calling the pointer in the lobby links gives
 * a new forwarder around the card. Its string queries turn the card's yes-or-no answers into text,
 * where an empty string means no request.
 */
#include "dialog/playerinfo/PlayerInfoLinks.h"

#include <memory>

#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "state/lobby/LobbyDialogForwarder.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"

namespace {

// The states hold their dialogs as ILobbyDialog: this forwarder owns the card and answers the
// owner's queries from it (a room's too: the house to visit, taken once).
class CPlayerInfoLobbyDialog : public CLobbyDialogForwarder<CPlayerInformationDlg>, public IRoomDialogRequests {
public:
    CPlayerInfoLobbyDialog(const char* name, int sexByte) : CLobbyDialogForwarder(name ? name : "", sexByte) {}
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
    // Only looks: the request stays pending, unlike in TakeHouseRequest.
    std::string GetHouseRequest() const override
    {
        std::string name;
        if (m_dlg->IsHouseVisitRequested())
            m_dlg->GetVisitName(name);
        return name;
    }
    // Uses the request up before reading the name. A null text is allowed and still uses it up; on
    // false, text is untouched.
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
