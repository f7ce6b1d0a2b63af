/*
 * Reads the result code, then passes the same reader on to the player information manager, which
 * takes the values from where the code ended.
 */
#include "state/RainbowAnswer.h"

#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"

namespace rainbowanswer {

bool Read(CMsg& msg, uint32_t now, const char* source, const char* function)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return false;
    if (result == -1) {
        lobbyui::Notice(1, "数据库错误");
        return false;
    }
    // Results other than 0 and -1 end here silently, as does a zero result when there is no
    // manager to hold the values.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (result != 0 || !players)
        return false;
    if (!players->StoreRainbowState(r, now)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, source, __LINE__, function, "the rainbow values end early: nothing is kept");
        return false;
    }
    return true;
}

} // namespace rainbowanswer
