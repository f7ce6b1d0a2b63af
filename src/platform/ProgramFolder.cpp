/*
 * Finds the program's folder by cutting the target of the /proc/self/exe link after its last
 * separator.
 */
#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <climits>

namespace plat {

std::string FolderOfPath(const std::string& path)
{
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string GetProgramFolder()
{
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte is kept for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return "./";
    buf[n] = '\0';
    std::string folder = FolderOfPath(buf);
    return folder.empty() ? "./" : folder;
}

} // namespace plat
