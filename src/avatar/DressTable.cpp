/*
 * Reads the dress files into their tables and answers lookups by item id. A loader passes its
 * EDressFile value to LoadTable, which reads the file from the package and gives the bytes to
 * ParseDressFile; that splits them into lines, and ParseLine scans each one and lets the Fill
 * rules write the entry. The same enum value selects the path, the log name and the table
 * instance, so these must stay in step.
 */
#include "avatar/DressTable.h"

#include <iterator>
#include <string>
#include <vector>

#include "avatar/DressLineScan.h"
#include "system/base/LogMgr.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;

struct SDressFileInfo {
    const char* path;
    const char* loader;
};

// Indexed by EDressFile, so the rows must keep the enum's order; a new kind needs a row here,
// which also enlarges the array in TableOf.
constexpr SDressFileInfo kFiles[] = {
    {"dress.txt", "LoadDressTable"},
    {"petdress.txt", "LoadPetDressTable"},
    {"SuperStar.txt", "LoadStarDressTable"},
    {"Baby\\babydress.txt", "LoadBabyDressTable"},
    {"Baby\\ZodiacAngel\\angeldress.txt", "LoadAngelDressTable"},
    {"petheadear.txt", "LoadPetHeadEarTable"},
};

const SDressFileInfo& InfoOf(EDressFile kind)
{
    return kFiles[static_cast<int>(kind)];
}

void LogSkippedLine(EDressFile kind)
{
    // Without a log manager the line is dropped silently; parsing goes on either way.
    if (CLogMgr* log = CLogMgr::Get()) {
        const std::string message = std::string(InfoOf(kind).path) + ": a line that does not scan is skipped";
        log->Write(LOG_WARNING, "avatar\\DressTable", __LINE__, InfoOf(kind).loader, message.c_str());
    }
}

// "%d %d %d" and nine floats: position (v6, v4, v5), rotation (v7, -v9, v8) in degrees,
// scale (v10, v12, v11).
bool ParseHeadEarLine(const char* p, CDressTable& table)
{
    // The nine floats land in v[0] to v[8], so v4 in the note above is v[0] and v12 is v[8].
    // Values 1 2 3 90 0 45 1 2 3 give position (3, 1, 2), rotation (1.571, -0.785, 0) in radians
    // and scale (1, 3, 2).
    int32_t ids[3];
    float v[9];
    for (int32_t& id : ids)
        if (!dress_scan::ScanInt(p, id))
            return false;
    for (float& f : v)
        if (!dress_scan::ScanFloat(p, f))
            return false;
    // Built only after all twelve fields have scanned, so a broken line neither inserts an entry
    // nor damages an earlier one with the same id.
    CHeadEarEntry entry;
    entry.m_nItemId = ids[0];
    entry.m_nDressItemId = ids[1];
    entry.m_nThird = ids[2];
    entry.m_vPos[0] = v[2];
    entry.m_vPos[1] = v[0];
    entry.m_vPos[2] = v[1];
    entry.m_vRot[0] = v[3] * kDegreesToRadians;
    entry.m_vRot[1] = -v[5] * kDegreesToRadians;
    entry.m_vRot[2] = v[4] * kDegreesToRadians;
    entry.m_vScale[0] = v[6];
    entry.m_vScale[1] = v[8];
    entry.m_vScale[2] = v[7];
    table.GetHeadEarEntry(ids[0]) = entry;
    return true;
}

bool ParseLine(EDressFile kind, const char* line, CDressTable& table)
{
    // Head-ear lines hold numbers only and have no file name, so they leave before the id and name
    // scan; their case in the switch below is never reached.
    if (kind == EDressFile::HeadEar)
        return ParseHeadEarLine(line, table);
    const char* p = line;
    int32_t id = 0;
    std::string name;
    // Both fields are scanned before any Get call, because those insert the id. Text after the
    // name is ignored.
    if (!dress_scan::ScanInt(p, id) || !dress_scan::ScanToken(p, name))
        return false;
    switch (kind) {
    case EDressFile::Player:
        FillDressEntry(id, name, table.Get(id));
        break;
    case EDressFile::Pet:
        FillPetDressEntry(name, true, table.GetPetEntry(id));
        break;
    case EDressFile::Baby:
    case EDressFile::Angel:
        // Baby and angel files share this path; false leaves the pet kind at -1.
        FillPetDressEntry(name, false, table.GetBabyEntry(id));
        break;
    case EDressFile::Star:
        FillStarDressEntry(id, name, table.GetStarEntry(id), table);
        break;
    case EDressFile::HeadEar:
        break;
    }
    return true;
}

// Declared ahead because LoadTable needs it before its definition further down.
CDressTable& TableOf(EDressFile kind);

bool LoadTable(EDressFile kind)
{
    // Must come before the read, which looks the path up in the current package.
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(InfoOf(kind).path, bytes))
        return false;
    // Lines are added to what the table already holds, as nothing is cleared first. The result is
    // true once the file has been read, even if some lines were skipped.
    ParseDressFile(kind, reinterpret_cast<const char*>(bytes.data()), bytes.size(), TableOf(kind));
    return true;
}
} // namespace

const CDressEntry* CDressTable::Find(int32_t itemId) const
{
    auto it = m_player.find(itemId);
    return it == m_player.end() ? nullptr : &it->second;
}

const CDressEntry& CDressTable::FindOrEmpty(int32_t itemId) const
{
    // One shared constant object, so the returned reference stays valid and a miss allocates no
    // entry. A caller that must tell a miss from an entry uses Find.
    static const CDressEntry kEmpty;
    const CDressEntry* entry = Find(itemId);
    return entry ? *entry : kEmpty;
}

const CPetDressEntry* CDressTable::FindPetEntry(int32_t itemId) const
{
    auto it = m_pet.find(itemId);
    return it == m_pet.end() ? nullptr : &it->second;
}

namespace {
template <typename Map>
const typename Map::mapped_type& FoundOrEmpty(const Map& map, int32_t itemId)
{
    // Each map type gets its own empty entry, since the static belongs to the template instance.
    static const typename Map::mapped_type kEmpty{};
    auto it = map.find(itemId);
    return it == map.end() ? kEmpty : it->second;
}
} // namespace

const CPetDressEntry& CDressTable::FindPetOrEmpty(int32_t itemId) const { return FoundOrEmpty(m_pet, itemId); }
const CStarDressEntry& CDressTable::FindStarOrEmpty(int32_t itemId) const { return FoundOrEmpty(m_star, itemId); }
const CHeadEarEntry& CDressTable::FindHeadEarOrEmpty(int32_t itemId) const { return FoundOrEmpty(m_headEar, itemId); }

size_t CDressTable::Size() const
{
    // The star kind maps are not counted; the parser gives each id in them a star entry as well.
    return m_player.size() + m_pet.size() + m_star.size() + m_headEar.size();
}

// Entry pointers and references handed out earlier dangle after this.
void CDressTable::Clear()
{
    m_player.clear();
    m_pet.clear();
    m_star.clear();
    m_headEar.clear();
    m_menStarKinds.clear();
    m_womenStarKinds.clear();
}

void ParseDressFile(EDressFile kind, const char* text, size_t size, CDressTable& table)
{
    if (!text || size == 0)
        return;
    // The reader stops at a NUL as the terminated buffer of a whole file does; a block larger
    // than 4 GiB is read up to that size.
    CMemReader reader;
    reader.Attach(text, size > UINT32_MAX ? UINT32_MAX : uint32_t(size));
    char line[CMemReader::kLineMax];
    while (reader.ReadLine(line))
        if (!ParseLine(kind, line, table))
            LogSkippedLine(kind);
}

namespace {
CDressTable& TableOf(EDressFile kind)
{
    // Built on the first call, so the tables are ready even for a caller that runs during static
    // initialisation. Pet, baby and angel entries use the same member map but in separate
    // instances, so equal ids in those files do not collide.
    static CDressTable tables[std::size(kFiles)];
    return tables[static_cast<int>(kind)];
}
} // namespace

CDressTable& GetDressTable() { return TableOf(EDressFile::Player); }
CDressTable& GetPetDressTable() { return TableOf(EDressFile::Pet); }
CDressTable& GetStarDressTable() { return TableOf(EDressFile::Star); }
CDressTable& GetBabyDressTable() { return TableOf(EDressFile::Baby); }
CDressTable& GetAngelDressTable() { return TableOf(EDressFile::Angel); }
CDressTable& GetPetHeadEarTable() { return TableOf(EDressFile::HeadEar); }

bool LoadDressTable() { return LoadTable(EDressFile::Player); }
bool LoadPetDressTable() { return LoadTable(EDressFile::Pet); }
bool LoadStarDressTable() { return LoadTable(EDressFile::Star); }
bool LoadBabyDressTable() { return LoadTable(EDressFile::Baby); }
bool LoadAngelDressTable() { return LoadTable(EDressFile::Angel); }
bool LoadPetHeadEarTable() { return LoadTable(EDressFile::HeadEar); }
