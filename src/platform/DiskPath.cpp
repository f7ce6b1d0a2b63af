#include "platform/DiskPath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace plat {
namespace {
bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The name inside `folder` equal to `name` ignoring ASCII case, or `name` itself.
std::string MatchInFolder(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return name;
    std::string found = name;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}
} // namespace

std::string ToDiskPath(const char* path)
{
    if (!path)
        return std::string();
    std::string p(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    if (p.empty() || Exists(p))
        return p;

    std::string out;
    size_t pos = 0;
    if (p[0] == '/') {
        out = "/";
        pos = 1;
    }
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos)
            next = p.size();
        std::string comp = p.substr(pos, next - pos);
        if (!comp.empty()) {
            std::string base = out;
            if (!base.empty() && base.back() == '/' && base.size() > 1)
                base.pop_back();
            std::string candidate = out + comp;
            if (comp != "." && comp != ".." && !Exists(candidate))
                comp = MatchInFolder(out.empty() ? std::string() : base, comp);
            out += comp;
            if (next < p.size())
                out += '/';
        } else if (next < p.size() && !out.empty() && out.back() != '/') {
            out += '/';
        }
        pos = next + 1;
    }
    return out;
}
} // namespace plat
