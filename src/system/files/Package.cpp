#include "system/files/Package.h"

#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/DiskPath.h"

namespace {
constexpr size_t kPathMax = 260;

std::mutex g_fileLock; // guards the package map
std::map<std::thread::id, std::string> g_packages;
std::string g_startDirectory;
std::mutex g_directoryLock; // the current directory is process-wide
std::vector<std::string> g_directoryStack;

std::string Upper(std::string s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
            ++i; // both bytes of a double-byte character stay as they are
            continue;
        }
        if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

std::string CurrentDirectory()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string(".");
}

void CopyOut(const std::string& text, char* output)
{
    if (!output)
        return;
    size_t n = text.size() < kPathMax - 1 ? text.size() : kPathMax - 1;
    std::memcpy(output, text.data(), n);
    output[n] = 0;
}
} // namespace

void SaveStartDirectory()
{
    g_startDirectory = CurrentDirectory();
}

const std::string& GetStartDirectory()
{
    return g_startDirectory;
}

void SetCurrentPackage(const char* name)
{
    std::lock_guard<std::mutex> g(g_fileLock);
    g_packages[std::this_thread::get_id()] = name ? name : "";
}

void ResetCurrentPackage()
{
    SetCurrentPackage((g_startDirectory + ".bin").c_str());
}

bool GetCurrentPackage(std::string& name)
{
    std::lock_guard<std::mutex> g(g_fileLock);
    auto it = g_packages.find(std::this_thread::get_id());
    if (it == g_packages.end())
        return false;
    name = it->second;
    return true;
}

std::string PackageToFolder(const std::string& package)
{
    size_t dot = package.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return package.substr(0, dot) + "\\";
}

void PackageToFolder(const char* package, char* output)
{
    CopyOut(PackageToFolder(std::string(package ? package : "")), output);
}

std::string GetFolderOfPath(const char* path)
{
    if (!path)
        return std::string();
    std::string p(path);
    size_t cut = p.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

void GetPathFolder(const char* path, char* output)
{
    CopyOut(GetFolderOfPath(path), output);
}

std::string ResolveDataPath(const char* name)
{
    if (!name)
        return std::string();
    std::string package;
    if (!GetCurrentPackage(package))
        return std::string();
    const std::string folder = PackageToFolder(package);
    // The package folder is compared without regard to case, but keeps its own case in front of
    // the path: the archive look-up ignores case anyway, and disk folders (the start directory
    // above all) are case-sensitive here.
    if (Upper(GetFolderOfPath(name)).find(Upper(folder)) != std::string::npos)
        return name;
    return folder + name;
}

void PushDirectory(const char* path)
{
    std::lock_guard<std::mutex> g(g_directoryLock);
    const std::string current = CurrentDirectory();
    g_directoryStack.push_back(current);
    if (!path || !*path)
        return;
    std::string p(path);
    size_t firstDot = p.find('.');
    size_t lastSep = p.find_last_of("/\\");
    std::string target;
    if (firstDot == std::string::npos || (lastSep != std::string::npos && lastSep > firstDot))
        target = p;
    else if (lastSep != std::string::npos)
        target = current + "\\" + p.substr(0, lastSep);
    else
        return;
    std::string disk = plat::ToDiskPath(target.c_str());
    if (::chdir(disk.c_str()) != 0) {
        // The directory stays as it was; PopDirectory still balances the push.
    }
}

void PopDirectory()
{
    std::lock_guard<std::mutex> g(g_directoryLock);
    if (g_directoryStack.empty())
        return;
    std::string top = g_directoryStack.back();
    g_directoryStack.pop_back();
    if (::chdir(top.c_str()) != 0) {
        // Nothing better to do than to stay where we are.
    }
}
