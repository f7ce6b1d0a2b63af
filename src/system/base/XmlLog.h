#pragma once
#include <cstdio>
#include <ctime>
#include <string>

#include "system/base/LogTarget.h"

// The machine texts of the log header; the default source reads the running machine.
struct SLogHeaderTexts {
    std::string os;
    std::string totalMemory;
    std::string availableMemory;
    std::string cpuFamily;
    std::string cpuVendor;
    std::string cpuFeature;
    int clockMHz = 0;
};

// The XML run-time log file (GB2312 declaration, header, one LogEvent element per event).
class CXmlLog : public CLogTarget {
public:
    using HeaderSource = SLogHeaderTexts (*)();
    using Clock = std::time_t (*)();

    CXmlLog(const char* fileName, int level);
    ~CXmlLog() override; // Close()
    void WriteEvent(int type, const char* file, int line, const char* function, const char* message) override;
    void WriteHeader();
    // Writes the closing element and closes the file; later events are dropped.
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

    // The header's name of a log level ("" outside 0..2).
    static const char* GetLevelName(int level);
    // Process-wide replacements for the machine texts and the wall clock (tests pin both;
    // null restores the defaults).
    static void SetHeaderSource(HeaderSource source);
    static void SetClock(Clock clock);
    static SLogHeaderTexts GetMachineHeaderTexts();

private:
    FILE* m_file = nullptr;
};
