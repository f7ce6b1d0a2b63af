/*
 * Makes an empty folder named after the caller's name and the process id, and deletes it again.
 */
#include "support/TempFolder.h"

#include <unistd.h>

TempFolder::TempFolder(const std::string& name)
{
    std::error_code ec;
    m_path = std::filesystem::temp_directory_path(ec) / (name + "_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id left behind. Within one process, two live
    // objects need different names, or the second empties the first one's folder.
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::create_directories(m_path, ec);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}
