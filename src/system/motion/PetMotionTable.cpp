/*
 * Reads a text table of pet ids and clip names into a map from id to names per keyword and growth
 * stage. LoadPetMotionTable passes the whole file to Parse, which splits it into lines, and
 * ParseLine checks each one and derives the names of the later stages. Rejected lines are logged
 * and skipped, so one of them does not stop the load.
 */
#include "system/motion/PetMotionTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace {
constexpr size_t kNameMax = 259;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void LogSkipped(const char* why)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, "system\\PetMotionTable", __LINE__, "LoadPetMotionTable", why);
}
} // namespace

const char* const CPetMotionTable::kKeywords[SPetMotionSlots::kKeywordCount] = {"wait", "walk", "run", "open",
                                                                                "lose", "win",  "shop", "room"};

CPetMotionTable& CPetMotionTable::Instance()
{
    static CPetMotionTable table;
    return table;
}

const SPetMotionSlots* CPetMotionTable::Find(int32_t petId) const
{
    auto it = m_entries.find(petId);
    return it == m_entries.end() ? nullptr : &it->second;
}

void CPetMotionTable::Parse(const char* text, size_t size)
{
    if (!text)
        return;
    size_t start = 0;
    while (start < size) {
        const void* found = std::memchr(text + start, '\n', size - start);
        // The last line may lack a newline and then ends at size.
        const size_t end = found ? size_t(static_cast<const char*>(found) - text) : size;
        std::string line(text + start, end - start);
        start = end + 1;
        if (!line.empty() && line.find_first_not_of(" \t\r") != std::string::npos)
            ParseLine(line);
    }
}

// A decimal id, blanks (possibly none, as a scanf pattern would take them) and a clip name up
// to the next blank.
void CPetMotionTable::ParseLine(const std::string& line)
{
    const char* p = line.c_str();
    while (IsBlank(*p))
        ++p;
    char* after = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good line.
    errno = 0;
    const long id = std::strtol(p, &after, 10);
    if (after == p || errno == ERANGE || id < INT32_MIN || id > INT32_MAX) {
        LogSkipped("petmotion.txt: a line without a pet id");
        return;
    }
    p = after;
    while (IsBlank(*p))
        ++p;
    size_t length = 0;
    while (p[length] && !IsBlank(p[length]))
        ++length;
    const std::string name(p, length);
    const size_t dot = name.find('.');
    // A dot at position 0 is refused because the stage character is written at dot - 1.
    if (name.empty() || length > kNameMax || dot == std::string::npos || dot == 0) {
        LogSkipped("petmotion.txt: a line without a usable clip name");
        return;
    }
    SPetMotionSlots& slots = m_entries[int32_t(id)];
    for (int k = 0; k < SPetMotionSlots::kKeywordCount; ++k) {
        // No break follows a match: a name containing both wait and run is stored under both
        // keywords.
        if (name.find(kKeywords[k]) == std::string::npos || name.find("_1") == std::string::npos)
            continue;
        slots.names[k][0].push_back(name);
        // The stage is the last character before the extension.
        std::string later = name;
        // For cat_wait_1.mot the first dot is at 10, so index 9 changes and the names become
        // cat_wait_2.mot and cat_wait_3.mot.
        later[dot - 1] = '2';
        slots.names[k][1].push_back(later);
        later[dot - 1] = '3';
        slots.names[k][2].push_back(later);
    }
}

bool LoadPetMotionTable()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile("petmotion.txt", bytes))
        return false;
    // Parse adds to existing entries, so loading again without Clear stores each name twice.
    CPetMotionTable::Instance().Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}
