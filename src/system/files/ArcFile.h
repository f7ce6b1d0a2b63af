#pragma once
// The archive file system: one index file (<name>.sai) lists every member of the archive files
// Data\Datas<n>.sac and of the patch archives Data\Datas_p<n>.sac. Opened once at start-up;
// read-only afterwards, so look-ups need no lock.
#include <cstdint>
#include <cstddef>
#include <vector>

// One index entry, 24 bytes in the index file.
struct SArcEntry {
    uint32_t hash;       // CArcFile::HashPath of the upper-cased name, 0 to 65520
    uint32_t size;       // member size in bytes
    uint32_t offset;     // offset inside its archive file
    uint32_t nameOffset; // offset of the NUL-terminated name inside the name block
    uint32_t archive;    // archive number 0..A-1
    uint32_t patch;      // non-zero: the member lies in patch archive <patch> instead
};
static_assert(sizeof(SArcEntry) == 24);

class CFileWin32;

class CArcFile {
public:
    static constexpr uint32_t kHeaderSize = 24;
    static constexpr uint32_t kEntrySize = 24;
    static constexpr uint32_t kPatchRecordSize = 264;
    static constexpr size_t kPathMax = 260;

    // Opens <folder><name>.sai and every archive and patch archive under <folder>Data\ (the
    // folder is empty for the current directory, else ends with a separator). Raises
    // CQelException when a file is missing or the index is corrupt.
    static void StartArc(const char* name, const char* folder = "");
    // Frees the index and closes every archive.
    static void StopArc();
    static bool IsStarted();

    // The entry of a path (either separator, any ASCII case, optional leading "Datas\"), or null.
    static const SArcEntry* FindEntry(const char* path);
    static uint32_t HashPath(const char* text);

    // The member's name in the name block ("" for a foreign pointer).
    static const char* GetEntryName(const SArcEntry* entry);
    // The archive file holding a member (its patch archive when the patch number is non-zero),
    // or null when the index names an archive that is not open.
    static const CFileWin32* GetEntryArchive(const SArcEntry* entry);
    // All entries, sorted by hash (for the archive tool and tests).
    static const SArcEntry* GetEntries(uint32_t* count);

    // Reads a member whole into `out`, unscrambling a marked member. False when the member
    // cannot be read in full (then `out` is empty).
    static bool ReadMember(const SArcEntry* entry, std::vector<uint8_t>& out);
};

// Reorders a scrambled member body of `length` bytes from `in` to `out` (the buffers must not
// overlap). Bodies shorter than 45 bytes are copied unchanged. Uses the calling thread's
// runtime generator (system/RuntimeRand.h), seeded with `seed`.
void UnscrambleArcMember(const uint8_t* in, uint8_t* out, uint32_t length, uint32_t seed);
// The inverse, for the archive writer.
void ScrambleArcMember(const uint8_t* in, uint8_t* out, uint32_t length, uint32_t seed);
