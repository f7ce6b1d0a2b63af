/*
 * Forwards entries to the log manager under one fixed source path; callers supply only line and
 * function.
 */
#include "system/effect/EffectLog.h"

#include "system/base/LogMgr.h"

namespace {
const char kSource[] = ".\\system\\EffectMgr";
}

void EffectLog(int type, int line, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kSource, line, function, text.c_str());
}
