/*
 * Moves the process into a new temporary folder and back; file system errors are dropped rather
 * than thrown.
 */
#include "support/TempCwd.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

CTempCwd::CTempCwd()
{
    std::error_code ec;
    m_previous = std::filesystem::current_path(ec).string();
    std::string pattern = std::filesystem::temp_directory_path(ec).string() + "/qeltest-XXXXXX";
    // mkdtemp fills in the six X in place, so it needs a buffer it may write to. On failure m_path
    // stays empty and the current directory is left as it was.
    if (char* made = mkdtemp(pattern.data()))
        m_path = made;
    if (!m_path.empty())
        std::filesystem::current_path(m_path, ec);
}

CTempCwd::~CTempCwd()
{
    std::error_code ec;
    // The process leaves the folder before the folder is deleted.
    std::filesystem::current_path(m_previous, ec);
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

bool CTempCwd::Exists(const char* name) const
{
    std::error_code ec;
    return std::filesystem::exists(m_path + "/" + name, ec);
}

std::string CTempCwd::Read(const char* name) const
{
    std::ifstream in(m_path + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
