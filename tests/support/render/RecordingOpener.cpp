/*
 * Places a shell script named xdg-open ahead of the real one on PATH and reads back the arguments
 * it logged.
 */
#include "support/render/RecordingOpener.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

CRecordingOpener::CRecordingOpener()
{
    const fs::path script = m_folder.Path() / "xdg-open";
    // The script writes to a .tmp file and renames it, so the log appears only once it is complete
    // and Ran can take its existence as the end of the write.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << Log().string()
                          << ".tmp\"\nmv \"" << Log().string() << ".tmp\" \"" << Log().string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    m_savedPath = path ? path : "";
    setenv("PATH", (m_folder.Path().string() + ":" + m_savedPath).c_str(), 1);
}

CRecordingOpener::~CRecordingOpener() { setenv("PATH", m_savedPath.c_str(), 1); }

bool CRecordingOpener::Ran(int ms) const
{
    // Polls every 10 ms; with `ms` at 0 the log is still checked once.
    for (int waited = 0; waited < ms && !fs::exists(Log()); waited += 10)
        usleep(10000);
    return fs::exists(Log());
}

std::string CRecordingOpener::Arguments() const
{
    Ran(5000);
    std::ifstream in(Log());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace testsupport
