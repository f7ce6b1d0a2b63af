#pragma once
// Writes an archive index (<name>.sai), its archives (Data/Datas<n>.sac) and patch archives
// (Data/Datas_p<n>.sac) in the format that CArcFile reads, with the seeds, masks and multiplier
// of the current settings. Used by tests for fixtures and by tools/qelarchive.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter {
public:
    struct Member {
        std::string name;          // as given; stored upper-cased with '\' separators
        std::vector<uint8_t> data; // plain contents
        uint32_t archive = 0;      // archive number
        uint32_t patch = 0;        // non-zero: stored in patch archive <patch>
        bool scrambled = false;    // stored between the two markers, reordered
    };

    // Adds a member; later members of the same name are kept too (each gets its own entry).
    Member& Add(const std::string& name, const std::string& data, uint32_t archive = 0, uint32_t patch = 0,
                bool scrambled = false);
    Member& Add(const std::string& name, const std::vector<uint8_t>& data, uint32_t archive = 0, uint32_t patch = 0,
                bool scrambled = false);

    // Archives 0..count-1 exist even when empty (default: one more than the highest used).
    void SetArchiveCount(uint32_t count) { m_archiveCount = count; }

    // Writes <folder>/<name>.sai and <folder>/Data/...; false when a file cannot be written.
    bool Write(const std::string& folder, const std::string& name = "Datas") const;

    // The stored form of a name: upper-case ASCII, '\' separators, no leading "Datas\".
    static std::string StoredName(const std::string& name);
    // The bytes of one member as stored in its archive.
    static std::vector<uint8_t> StoredBytes(const Member& member);

    const std::vector<Member>& Members() const { return m_members; }

private:
    std::vector<Member> m_members;
    int64_t m_archiveCount = -1;
};
