/*
 * Wraps the lobby's notices, requests without a body and name texts for the partner dialogs,
 * storing nothing itself.
 */
#include "dialog/partner/PartnerDlgSupport.h"

#include <cstdio>
#include <vector>

#include "net/NetHandler.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "net/Msg.h"

namespace partnerdlg {

void Tell(const std::string& text)
{
    lobbyui::Notice(kNoticeOk, text);
}

void Ask(const std::string& text, std::function<void(int)> answer)
{
    // The box comes first: a new one replaces the old along with the listeners held in it.
    lobbyui::Notice(kNoticeConfirm, text);
    lobbyui::OnNoticeResult(std::move(answer));
}

void TellThen(const std::string& text, std::function<void(int)> closed)
{
    lobbyui::Notice(kNoticeOk, text);
    lobbyui::OnNoticeResult(std::move(closed));
}

void Send(uint16_t id, int flag)
{
    if (CInstanceMgr* instance = CInstanceMgr::Get())
        if (INetHandler* net = instance->GetNetHandler())
            net->Send(CMsg(id), flag, 0);
}

std::string Fill(const char* format, const std::string& text)
{
    // For a 10-byte name the buffer has 266 bytes, so snprintf keeps at most 265 and the cut
    // leaves at most 259.
    std::vector<char> out(text.size() + 256);
    std::snprintf(out.data(), out.size(), format, text.c_str());
    const std::string full(out.data());
    return full.substr(0, GbkCutLength(full.c_str(), full.size(), kTextBytes));
}

} // namespace partnerdlg
