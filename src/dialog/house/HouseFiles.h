#pragma once
// The local files the house TV lists: the saved replays (`*.rec` in the client's `record`
// folder, which the recorder writes as `Record`) and the screenshots (`*.bmp` in `screensave`).
// Folders are found by their name in any case under the current directory, which is never
// changed (other threads resolve their paths against it). Only plain file names read from the
// folder are listed, and only a listed name is ever opened or deleted.
#include <cstdint>
#include <string>
#include <vector>

namespace housefiles {

constexpr const char* kReplayFolder = "record";
constexpr const char* kPhotoFolder = "screensave";

struct TvFileEntry {
    std::string fileName; // inside its folder, without the folder
    int32_t year = 0;     // replays: two digits (years since 2000); screenshots: four digits
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// The fields of a replay's header the TV reads. A file shorter than its header leaves the
// fields it lacks 0.
struct SReplayHeader {
    int tag = 0;          // 1..13 for REPLAY000001..REPLAY000013, 0 untagged
    uint32_t songId = 0;  // room block +24
    uint8_t mode = 0;     // +42
    int32_t date[6] = {}; // +112..+132: year (two digits), month, day, hour, minute, second
    uint8_t playStyle = 0; // +144: 0 note game, 1 VZ, 2 plimo
};

// The plain names of the folder's regular files with the extension (any case), in no order;
// empty when the folder is missing. Names holding a path separator are left out.
std::vector<std::string> ListFolder(const char* folder, const char* extension);

// The disk path of a name inside a folder; empty for a name that is not a plain file name.
std::string PathIn(const char* folder, const std::string& name);

// Reads the header of a replay for the list: a known tag puts the room block after it, any
// other start is read as the block itself (from offset 0). False when the file cannot be opened.
bool ReadListHeader(const std::string& path, SReplayHeader* header);
// Reads the tag and the room block that follows it whatever the tag. False when the file
// cannot be opened.
bool ReadTaggedHeader(const std::string& path, SReplayHeader* header);
// The same over the file's first bytes (at most 388 are read).
void ParseListHeader(const uint8_t* bytes, size_t size, SReplayHeader* header);
void ParseTaggedHeader(const uint8_t* bytes, size_t size, SReplayHeader* header);
// The room block fields of 376 bytes (or fewer: the rest read as 0).
void ParseRoomBlock(const uint8_t* block, size_t size, SReplayHeader* header);

// The date of a screenshot name "%04d%02d%02d_%02d%02d%02d": the fields the name supplies, the
// others 0 (so a name off the pattern sorts as the oldest).
void ParsePhotoName(const std::string& name, TvFileEntry* entry);

// The replays and screenshots of the folders, newest first.
std::vector<TvFileEntry> LoadReplays();
std::vector<TvFileEntry> LoadPhotos();
void SortNewestFirst(std::vector<TvFileEntry>& entries);

// Deletes a name that is listed in `entries` from the folder; false when the name is not one
// of them (nothing is touched) or the removal fails.
bool DeleteListed(const char* folder, const std::vector<TvFileEntry>& entries, const std::string& name);

} // namespace housefiles
