#pragma once
// The run-time log manager: owns the log targets, the first of them being "DefaultLog.xml".
// Created first of all managers by the system root; reached through its process-wide slot.
#include <memory>
#include <mutex>
#include <vector>

class CLogTarget;

enum ELogEventType { LOG_INFORMATION = 0, LOG_WARNING = 1, LOG_ERROR = 2 };

class CLogMgr {
public:
    // Creates "DefaultLog.xml" (in the current directory, or `fileName`) at level 0 and stores
    // itself in the slot.
    explicit CLogMgr(const char* fileName = "DefaultLog.xml");
    ~CLogMgr();
    CLogMgr(const CLogMgr&) = delete;
    CLogMgr& operator=(const CLogMgr&) = delete;

    static CLogMgr* Get();

    // Writes through the default target when type + level >= 2; always counts the event.
    // `message` is text, never a format.
    void Write(int type, const char* file, int line, const char* function, const char* message);

    CLogTarget* GetDefaultTarget() const { return m_default; }

    // Whether the newest default log has an event written into it. Kept after the manager is gone:
    // the entry point deletes the log of a clean run only while it holds nothing worth reading.
    static bool DefaultLogHoldsEvents();

private:
    std::vector<std::unique_ptr<CLogTarget>> m_targets;
    CLogTarget* m_default = nullptr;
    std::mutex m_lock; // events from loading threads and the main thread never interleave
};
