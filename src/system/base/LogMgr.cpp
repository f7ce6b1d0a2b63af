/*
 * Filters, writes and counts log events under one lock, for callers that find the manager through
 * a global slot.
 */
#include "system/base/LogMgr.h"

#include <atomic>

#include "system/base/LogTarget.h"
#include "system/base/XmlLog.h"

namespace {
CLogMgr* g_pLogMgr = nullptr;
// Atomic because it is read without the lock, and global so that it outlives the manager.
std::atomic<bool> g_defaultLogHoldsEvents{false};
}

CLogMgr::CLogMgr(const char* fileName)
{
    g_pLogMgr = this;
    g_defaultLogHoldsEvents = false; // the new target starts its file afresh
    m_targets.push_back(std::make_unique<CXmlLog>(fileName, 0));
    m_default = m_targets.back().get();
}

CLogMgr::~CLogMgr()
{
    m_targets.clear();
    m_default = nullptr;
    // A newer manager may have taken the slot; then it is left alone.
    if (g_pLogMgr == this)
        g_pLogMgr = nullptr;
}

CLogMgr* CLogMgr::Get()
{
    return g_pLogMgr;
}

void CLogMgr::Write(int type, const char* file, int line, const char* function, const char* message)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_default)
        return;
    // At level 0 only errors pass; a warning needs level 1 (1 + 1 = 2).
    if (type + m_default->GetLevel() >= 2) {
        m_default->WriteEvent(type, file, line, function, message);
        g_defaultLogHoldsEvents = true;
    }
    m_default->CountEvent();
}

bool CLogMgr::DefaultLogHoldsEvents()
{
    return g_defaultLogHoldsEvents;
}
