#pragma once
// What the agency screen's message readers share: bounded reads, the log line of bad input and
// the records the answers change.
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "state/superstar/StateSuperStar.h"
#include "system/base/LogMgr.h"
#include "system/services/TimerTable.h"

namespace staragency::read {
// Each shelf entry of 63036 and 63059: shelf index, star id, shelf kind, stock.
constexpr size_t kShelfEntrySize = 16;
constexpr size_t kCustomerKindSize = 12;

inline void LogBad(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateSuperStar::kSource, __LINE__, function, text.c_str());
}

inline int32_t ReadI32(CMsg& msg)
{
    int32_t v = 0;
    msg.Read(v);
    return v;
}

inline std::string ReadName(CMsg& msg)
{
    char name[20] = {};
    msg.ReadString(name, sizeof name);
    return name;
}

inline CompanyRecord* Company()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? holder->GetCompany() : nullptr;
}

inline CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

inline std::string OwnName()
{
    const CPlayerInfo* own = OwnPlayer();
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

inline SuperStarInfo* OwnStar(const std::string& name)
{
    CSuperStarData* data = CSuperStarData::Get();
    return data ? data->FindStar(OwnName(), name) : nullptr;
}

// A count that the rest of the body cannot hold is cut to what it holds (logged).
inline int32_t BoundCount(CMsg& msg, int32_t count, size_t entrySize, const char* function)
{
    const size_t fits = msg.GetRemaining() / entrySize;
    if (count < 0 || size_t(count) > fits) {
        LogBad(function, "count " + std::to_string(count) + " past the body: " + std::to_string(fits) + " read");
        return int32_t(fits);
    }
    return count;
}

// A short body changes nothing.
inline bool Short(CMsg& msg, const char* function)
{
    if (!msg.HasError())
        return false;
    LogBad(function, "message " + std::to_string(msg.GetID()) + " shorter than its fields: ignored");
    return true;
}

inline CTimerTable* Timers()
{
    return CTimerTable::Get();
}
} // namespace staragency::read
