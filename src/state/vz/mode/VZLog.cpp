/*
 * Writes a warning to the engine's log, or drops it when there is no log manager.
 */
#include "state/vz/mode/VZLog.h"

#include "system/base/LogMgr.h"

void VZLogWarning(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\vzmode\\VZMode", 0, function, text);
}
