#pragma once
// A recording xdg-open first on PATH for the object's lifetime: each run writes its arguments,
// one per line, to a log file, so a test sees exactly what the desktop's browser would get.
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace testsupport {

class CRecordingOpener {
public:
    CRecordingOpener();
    ~CRecordingOpener();
    CRecordingOpener(const CRecordingOpener&) = delete;
    CRecordingOpener& operator=(const CRecordingOpener&) = delete;

    std::filesystem::path Log() const { return m_folder.Path() / "argv.txt"; }
    // The argument lines of the last run (waits up to 5 s for the opener to write them).
    std::string Arguments() const;
    // True when the opener ran at all (waits `ms` for it).
    bool Ran(int ms) const;

private:
    TempFolder m_folder{"opener"};
    std::string m_savedPath;
};

} // namespace testsupport
