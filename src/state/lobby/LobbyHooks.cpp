#include "state/lobby/LobbyHooks.h"

#include <string>

#include "system/base/LogMgr.h"

SLobbyLinks& LobbyLinks()
{
    static SLobbyLinks links;
    return links;
}

void LogMissingLobbyDialog(const char* className)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateLobby", __LINE__, "CStateLobby::OpenDialog",
                   (std::string("no maker for ") + className + ": the dialog is not opened").c_str());
}
