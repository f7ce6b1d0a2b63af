/*
 * Asks housereplay which state a replay file leads to and logs any problem it reports; the state
 * is returned all the same, so callers need no separate failure branch.
 */
#include "state/myhouse/MyHouseReplay.h"

#include "state/HouseReplayFile.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/base/LogMgr.h"

namespace {

void LogReplay(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, "CStateMyHouse::StartReplay", text.c_str());
}

} // namespace

int ReplayStateOfFile(const std::string& path)
{
    std::string problem;
    const int state = housereplay::StateOfFile(path, CStateMyHouse::kReplayLastTag, &problem);
    if (!problem.empty())
        LogReplay(problem);
    return state;
}
