/*
 * Guards one process-wide folder string with a mutex and cuts folder parts out of GBK paths. The
 * scope class saves the old value before setting its own, so nested scopes unwind in order.
 */
#include "ui/PicFolder.h"

#include <mutex>

namespace Ctl2D {

namespace {
std::mutex g_lock;
std::string& Folder()
{
    static std::string folder;
    return folder;
}
} // namespace

std::string GetCurPicFolder()
{
    std::lock_guard<std::mutex> hold(g_lock);
    // The copy is made under the lock, so a later set cannot change what the caller holds.
    return Folder();
}

void SetCurPicFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> hold(g_lock);
    Folder() = folder;
}

std::string PicFolderOf(const char* path)
{
    if (!path)
        return std::string();
    // GBK text: a trail byte may look like a backslash, so double-byte characters are skipped.
    size_t end = 0;
    size_t i = 0;
    while (path[i]) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (c >= 0x81 && c <= 0xFE && path[i + 1]) {
            i += 2;
            continue;
        }
        // Keeps the position after the latest separator: "BG\\BG_Shop\\BG_Shop.xml" ends with 11,
        // which gives "BG\\BG_Shop\\".
        if (c == '/' || c == '\\')
            end = i + 1;
        ++i;
    }
    return std::string(path, end);
}

CPicFolderScope::CPicFolderScope(const std::string& folder) : m_saved(GetCurPicFolder())
{
    SetCurPicFolder(folder);
}

CPicFolderScope::~CPicFolderScope()
{
    SetCurPicFolder(m_saved);
}

} // namespace Ctl2D
