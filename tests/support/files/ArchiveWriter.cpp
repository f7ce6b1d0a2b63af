/*
 * Packs members held in memory into an index file and the archives it points into. Write goes over
 * the members once, appending each one's stored bytes to its archive or patch and, in step with
 * that, an entry and a name to the index blocks. Those blocks are scrambled as wholes once
 * complete. Names are hashed in their StoredName form, so a lookup has to hash the same form.
 */
#include "support/files/ArchiveWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "system/files/ArcFile.h"
#include "system/files/DataSettings.h"
#include "system/files/Descramble.h"

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
} // namespace

ArchiveWriter::Member& ArchiveWriter::Add(const std::string& name, const std::string& data, uint32_t archive,
                                          uint32_t patch, bool scrambled)
{
    return Add(name, std::vector<uint8_t>(data.begin(), data.end()), archive, patch, scrambled);
}

ArchiveWriter::Member& ArchiveWriter::Add(const std::string& name, const std::vector<uint8_t>& data, uint32_t archive,
                                          uint32_t patch, bool scrambled)
{
    m_members.push_back(Member{name, data, archive, patch, scrambled});
    // The reference points into m_members, so a later Add can leave it dangling when the vector
    // grows.
    return m_members.back();
}

std::string ArchiveWriter::StoredName(const std::string& name)
{
    std::string s = name;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A byte from 0x81 to 0xFE is taken as the start of a two-byte character, whose second
        // byte can have the value of an ASCII letter. Both are passed over, or the character would
        // change.
        if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 'a' + 'A');
        else if (c == '/')
            s[i] = '\\';
    }
    // Runs after the case and separator changes, so one spelling is enough to test:
    // "datas/ui/a.dds" becomes "DATAS\UI\A.DDS" and then "UI\A.DDS".
    if (s.rfind("DATAS\\", 0) == 0)
        s.erase(0, 6);
    return s;
}

std::vector<uint8_t> ArchiveWriter::StoredBytes(const Member& member)
{
    if (!member.scrambled)
        return member.data;
    const uint32_t seed = datasettings::ArcMemberSeed();
    std::vector<uint8_t> out;
    // A scrambled member grows by a four-byte marker on each side, so 10 bytes of data are stored
    // as 18.
    Put32(out, seed ^ datasettings::ArcMarkerMask1());
    out.resize(4 + member.data.size());
    ScrambleArcMember(member.data.data(), out.data() + 4, static_cast<uint32_t>(member.data.size()), seed);
    Put32(out, seed ^ datasettings::ArcMarkerMask2());
    return out;
}

bool ArchiveWriter::Write(const std::string& folder, const std::string& name) const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(folder) / "Data", ec);
    if (ec)
        return false;

    uint32_t archives = 0;
    std::set<uint32_t> patches;
    for (const Member& m : m_members) {
        // Patch members do not count towards the archives: members in archives 0 and 2 and one in
        // patch 7 give three archives, and an empty Datas1.sac is written too.
        if (m.patch)
            patches.insert(m.patch);
        else if (m.archive + 1 > archives)
            archives = m.archive + 1;
    }
    if (m_archiveCount >= 0)
        archives = static_cast<uint32_t>(m_archiveCount);

    std::map<uint32_t, std::vector<uint8_t>> contents; // patches keyed by number, archives by number
    std::map<uint32_t, std::vector<uint8_t>> patchContents;
    for (uint32_t i = 0; i < archives; ++i)
        contents[i];
    for (uint32_t p : patches)
        patchContents[p];

    std::vector<uint8_t> entries, names;
    for (const Member& m : m_members) {
        std::vector<uint8_t>& target = m.patch ? patchContents[m.patch] : contents[m.archive];
        std::vector<uint8_t> stored = StoredBytes(m);
        const std::string stored_name = StoredName(m.name);
        // An entry is six 32-bit numbers. Its offsets are the buffer sizes before this member is
        // appended: after a first member of 5 stored bytes named A.TXT, the next in the same
        // archive gets data offset 5 and name offset 6, as the name's closing zero counts.
        Put32(entries, CArcFile::HashPath(stored_name.c_str()));
        Put32(entries, static_cast<uint32_t>(stored.size()));
        Put32(entries, static_cast<uint32_t>(target.size()));
        Put32(entries, static_cast<uint32_t>(names.size()));
        Put32(entries, m.archive);
        Put32(entries, m.patch);
        target.insert(target.end(), stored.begin(), stored.end());
        names.insert(names.end(), stored_name.begin(), stored_name.end());
        names.push_back(0);
    }
    std::vector<uint8_t> records;
    for (uint32_t p : patches) {
        Put32(records, p);
        // The label is stored at its full 260 bytes, zero-filled, so each patch record is 264
        // bytes long.
        char label[260] = {};
        std::snprintf(label, sizeof(label), "Data\\Datas_p%u.sac", p);
        records.insert(records.end(), label, label + sizeof(label));
    }

    const uint32_t seed = datasettings::ArcIndexSeed();
    // Each block is scrambled on its own from the same seed. The six header numbers stay plain,
    // and they hold the counts and the name size that tell where each block ends.
    ScrambleBytes(seed, entries.data(), entries.data() + entries.size());
    ScrambleBytes(seed, names.data(), names.data() + names.size());
    ScrambleBytes(seed, records.data(), records.data() + records.size());

    std::vector<uint8_t> index;
    Put32(index, 0x30494153); // "SAI0", not read by the client
    Put32(index, static_cast<uint32_t>(m_members.size()));
    Put32(index, static_cast<uint32_t>(names.size()));
    Put32(index, 0);
    Put32(index, archives);
    Put32(index, static_cast<uint32_t>(patches.size()));
    index.insert(index.end(), entries.begin(), entries.end());
    index.insert(index.end(), names.begin(), names.end());
    index.insert(index.end(), records.begin(), records.end());

    if (!WriteFile(fs::path(folder) / (name + ".sai"), index))
        return false;
    char file[64];
    for (auto& [number, bytes] : contents) {
        std::snprintf(file, sizeof(file), "Datas%u.sac", number);
        // A set count below the highest archive used leaves more buffers here than the index
        // announces; those beyond the count get no file.
        if (number < archives && !WriteFile(fs::path(folder) / "Data" / file, bytes))
            return false;
    }
    for (auto& [number, bytes] : patchContents) {
        std::snprintf(file, sizeof(file), "Datas_p%u.sac", number);
        if (!WriteFile(fs::path(folder) / "Data" / file, bytes))
            return false;
    }
    return true;
}
