#include "platform/DiskPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <mutex>
#include <unordered_map>

namespace plat {
namespace {
bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The names of a folder by their ASCII lower case (the first in reading order for each), as read
// while the folder had this identity and modification time. A folder's modification time changes
// whenever an entry is added, removed or renamed in it, so a listing whose folder still shows the
// same time is still the folder's. A folder changed within the last seconds is read again each
// time: a change in the same tick of the clock would not move its time.
struct SListing {
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified = {};
    std::unordered_map<std::string, std::string> names;
};

constexpr time_t kSettledSeconds = 2;

std::mutex g_listingLock;
std::unordered_map<std::string, SListing> g_listings;

bool SameFolder(const SListing& listing, const struct stat& st)
{
    return listing.device == st.st_dev && listing.inode == st.st_ino && listing.modified.tv_sec == st.st_mtim.tv_sec &&
           listing.modified.tv_nsec == st.st_mtim.tv_nsec;
}

// The name inside `folder` equal to `name` ignoring ASCII case; false when there is none (or the
// folder cannot be read).
bool MatchInFolder(const std::string& folder, const std::string& name, std::string& found)
{
    const std::string path = folder.empty() ? "." : folder;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const std::string key = LowerAscii(name);
    std::lock_guard<std::mutex> guard(g_listingLock);
    auto kept = g_listings.find(path);
    SListing fresh;
    const SListing* listing = kept != g_listings.end() && SameFolder(kept->second, st) ? &kept->second : nullptr;
    if (!listing) {
        // The listing takes the identity and time of the folder it is read from.
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        DIR* dir = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
        if (!dir) {
            ::close(fd);
            return false;
        }
        fresh.device = st.st_dev;
        fresh.inode = st.st_ino;
        fresh.modified = st.st_mtim;
        while (dirent* e = ::readdir(dir))
            fresh.names.emplace(LowerAscii(e->d_name), e->d_name);
        ::closedir(dir);
        if (kept != g_listings.end())
            g_listings.erase(kept);
        if (std::time(nullptr) - st.st_mtim.tv_sec >= kSettledSeconds)
            listing = &g_listings.emplace(path, std::move(fresh)).first->second;
        else
            listing = &fresh;
    }
    auto match = listing->names.find(key);
    if (match == listing->names.end())
        return false;
    found = match->second;
    return true;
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
    // Once a component matches nothing, nothing below it exists: the rest is kept as written.
    bool missing = false;
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos)
            next = p.size();
        std::string comp = p.substr(pos, next - pos);
        if (!comp.empty()) {
            std::string base = out;
            if (!base.empty() && base.back() == '/' && base.size() > 1)
                base.pop_back();
            if (!missing && comp != "." && comp != ".." && !Exists(out + comp)) {
                std::string found;
                if (MatchInFolder(out.empty() ? std::string() : base, comp, found))
                    comp = found;
                else
                    missing = true;
            }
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
