/*
 * Holds the name, level and event count that log targets share, while derived classes supply the
 * writing.
 */
#pragma once
#include <string>

// A destination of run-time log events.
class CLogTarget {
public:
    CLogTarget(const char* fileName, int level) : m_fileName(fileName ? fileName : ""), m_level(level) {}
    virtual ~CLogTarget() = default;
    virtual void WriteEvent(int type, const char* file, int line, const char* function, const char* message) = 0;

    int GetLevel() const { return m_level; }
    unsigned GetEventCount() const { return m_eventCount; }
    // A plain increment without a lock of its own; CLogMgr::Write calls it while holding its
    // mutex.
    void CountEvent() { ++m_eventCount; }
    const std::string& GetFileName() const { return m_fileName; }

protected:
    std::string m_fileName;
    int m_level;
    unsigned m_eventCount = 0;
};
