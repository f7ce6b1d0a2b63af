/*
 * Builds the lists of local replays and screenshots, newest first, and deletes files from them.
 * Load takes the names from ListFolder, dates each one from the replay header or from the
 * screenshot's name, and sorts the result. Names are checked when listed and again in PathIn, so a
 * path built here stays directly inside its folder. Reading a header is split in two: ReadHeader
 * fetches the first bytes, and a parse function that needs no file interprets them.
 */
#include "dialog/house/HouseFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "note/replay/ReplayFileLayout.h"
#include "platform/DiskPath.h"
#include "system/files/FileWin32.h"

namespace housefiles {

namespace {

namespace fs = std::filesystem;

// Rejects whatever could lead out of the folder: separators, a drive colon and the two dot names.
// An embedded zero is refused too, because a C string made from the name would end there.
bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool EndsWithNoCase(const std::string& name, const char* extension)
{
    const size_t n = std::strlen(extension);
    // A name that consists of the extension alone, such as ".rec", does not match.
    if (name.size() <= n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const char a = name[name.size() - n + i], b = extension[i];
        // The casts matter for non-ASCII names: tolower is undefined for a negative char.
        if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b)))
            return false;
    }
    return true;
}

// Yields 0 when the four bytes do not all lie inside the block. memcpy is used because the offset
// need not be aligned for an int32_t.
int32_t I32At(const uint8_t* block, size_t size, size_t at)
{
    int32_t v = 0;
    if (at + 4 <= size)
        std::memcpy(&v, block + at, 4);
    return v;
}

std::vector<TvFileEntry> Load(const char* folder, const char* extension, bool replays)
{
    std::vector<TvFileEntry> entries;
    for (const std::string& name : ListFolder(folder, extension)) {
        TvFileEntry entry;
        entry.fileName = name;
        if (replays) {
            SReplayHeader header;
            // A replay that cannot be opened is left out, while one that is merely short stays
            // listed with zeros for the missing date fields.
            if (!ReadListHeader(PathIn(folder, name), &header))
                continue;
            std::tie(entry.year, entry.month, entry.day, entry.hour, entry.minute, entry.second) =
                std::tie(header.date[0], header.date[1], header.date[2], header.date[3], header.date[4], header.date[5]);
        } else {
            ParsePhotoName(name, &entry);
        }
        entries.push_back(std::move(entry));
    }
    SortNewestFirst(entries);
    return entries;
}

} // namespace

std::vector<std::string> ListFolder(const char* folder, const char* extension)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form reports a missing folder through error instead of throwing, and the list
    // is then empty.
    fs::directory_iterator it(plat::ToDiskPath(folder), error);
    if (error)
        return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code kindError;
        // is_regular_file follows links, so a link to a file would pass it; the second test leaves
        // links out.
        if (!entry.is_regular_file(kindError) || entry.is_symlink(kindError))
            continue;
        std::string name = entry.path().filename().string();
        if (PlainName(name) && EndsWithNoCase(name, extension))
            names.push_back(std::move(name));
    }
    return names;
}

std::string PathIn(const char* folder, const std::string& name)
{
    // An empty path is the sign of refusal; ReadHeader and DeleteListed both test for it before
    // touching the disk.
    if (!PlainName(name))
        return {};
    return plat::ToDiskPath(folder) + "/" + name;
}

void ParseRoomBlock(const uint8_t* block, size_t size, SReplayHeader* header)
{
    header->songId = uint32_t(I32At(block, size, 24));
    // Byte 42 exists only from a size of 43 on, hence the strict comparison.
    header->mode = size > 42 ? block[42] : 0;
    // Six consecutive four-byte values: i = 0 reads at 112 and i = 5 at 132.
    for (int i = 0; i < 6; ++i)
        header->date[i] = I32At(block, size, 112 + 4 * size_t(i));
    header->playStyle = size > 144 ? block[144] : 0;
}

namespace {
// Reads the tag and the room block that may follow it, as far as the file holds them, and
// parses them; false when the file cannot be opened (the header then stays empty).
bool ReadHeader(const std::string& path, SReplayHeader* header,
                void (*parse)(const uint8_t* bytes, size_t size, SReplayHeader* header))
{
    uint8_t bytes[replayfile::kTagSize + replayfile::kRoomBlockSize] = {};
    CFileWin32 file;
    const bool opened = !path.empty() && file.OpenRead(path.c_str());
    // The parser runs even when the file did not open. It then gets size 0 and clears the header,
    // so the caller never sees old values.
    parse(bytes, opened ? file.Read(bytes, uint32_t(sizeof bytes)) : 0, header);
    return opened;
}
} // namespace

void ParseListHeader(const uint8_t* bytes, size_t size, SReplayHeader* header)
{
    *header = {};
    header->tag = size >= replayfile::kTagSize ? replayfile::TagNumber(reinterpret_cast<const char*>(bytes)) : 0;
    // An untagged file: its room block starts the file.
    const size_t skip = header->tag ? replayfile::kTagSize : 0;
    // With a known tag and 388 bytes read, 12 are skipped and 376 remain. Without one nothing is
    // skipped and the block is cut to 376.
    ParseRoomBlock(bytes + skip, std::min(size - skip, replayfile::kRoomBlockSize), header);
}

// Here the block always starts after the tag, even if the tag's number is 0. Fewer bytes than a
// tag leave the whole header 0.
void ParseTaggedHeader(const uint8_t* bytes, size_t size, SReplayHeader* header)
{
    *header = {};
    if (size < replayfile::kTagSize)
        return;
    header->tag = replayfile::TagNumber(reinterpret_cast<const char*>(bytes));
    ParseRoomBlock(bytes + replayfile::kTagSize, std::min(size - replayfile::kTagSize, replayfile::kRoomBlockSize), header);
}

bool ReadListHeader(const std::string& path, SReplayHeader* header) { return ReadHeader(path, header, ParseListHeader); }

bool ReadTaggedHeader(const std::string& path, SReplayHeader* header)
{
    return ReadHeader(path, header, ParseTaggedHeader);
}

void ParsePhotoName(const std::string& name, TvFileEntry* entry)
{
    int32_t v[6] = {};
    // The widths split the run of digits, and sscanf stops at the first mismatch: "2007x.bmp"
    // gives the year 2007 and five zeros.
    std::sscanf(name.c_str(), "%4d%2d%2d_%2d%2d%2d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    std::tie(entry->year, entry->month, entry->day, entry->hour, entry->minute, entry->second) =
        std::tie(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void SortNewestFirst(std::vector<TvFileEntry>& entries)
{
    const auto key = [](const TvFileEntry& e) { return std::tie(e.year, e.month, e.day, e.hour, e.minute, e.second); };
    // Tuples compare from the year down to the second. The sort is stable, so files of the same
    // second keep the order the folder gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const TvFileEntry& a, const TvFileEntry& b) { return key(a) > key(b); });
}

std::vector<TvFileEntry> LoadReplays() { return Load(kReplayFolder, ".rec", true); }

std::vector<TvFileEntry> LoadPhotos() { return Load(kPhotoFolder, ".bmp", false); }

bool DeleteListed(const char* folder, const std::vector<TvFileEntry>& entries, const std::string& name)
{
    // A name outside the list leaves the path empty, and the function returns before anything is
    // removed.
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const TvFileEntry& e) { return e.fileName == name; });
    const std::string path = listed ? PathIn(folder, name) : std::string();
    if (path.empty())
        return false;
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace housefiles
