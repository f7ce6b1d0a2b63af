#pragma once
#include <cstdio>

#include "system/LogTarget.h"

// The XML run-time log file (GB2312 declaration, header, one LogEvent element per event).
class CXmlLog : public CLogTarget {
public:
    CXmlLog(const char* fileName, int level);
    ~CXmlLog() override; // writes the closing element and closes the file
    void WriteEvent(int type, const char* file, int line, const char* function, const char* message) override;
    void WriteHeader();
    bool IsOpen() const { return m_file != nullptr; }

private:
    FILE* m_file = nullptr;
};
