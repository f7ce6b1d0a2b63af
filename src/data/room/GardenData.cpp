/*
 * Holds the own garden's pot, visit log and friend rows behind one process-wide pointer. The Add
 * methods append rows and the Get methods copy them out by index. The page counters are stored as
 * given and do not limit which rows can be read. The Add methods never empty a list, so rows of a
 * new page follow the old ones unless the caller clears the vector first.
 */
#include "data/room/GardenData.h"

#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerNames.h"

namespace {
CGardenData* g_gardenData = nullptr;
}

CGardenData::CGardenData() : pot(new CohabitPotState())
{
    g_gardenData = this;
}

CGardenData::~CGardenData()
{
    delete pot;
    pot = nullptr;
    // The pointer is dropped only when it still names this object; a later instance stays
    // reachable.
    if (g_gardenData == this)
        g_gardenData = nullptr;
}

CGardenData* CGardenData::Get()
{
    return g_gardenData;
}

void CGardenData::SetCounterPair1(uint8_t page, uint8_t last)
{
    logPage = page;
    logLastPage = last;
}

void CGardenData::GetCounterPair1(uint8_t* page, uint8_t* last) const
{
    *page = logPage;
    *last = logLastPage;
}

void CGardenData::SetCounterPair2(uint8_t page, uint8_t last)
{
    friendPage = page;
    friendLastPage = last;
}

void CGardenData::GetCounterPair2(uint8_t* page, uint8_t* last) const
{
    *page = friendPage;
    *last = friendLastPage;
}

void CGardenData::AddLogRecord(const std::string& visitor, uint8_t kind, uint8_t stole, const std::string& headText)
{
    static const char* const kFlowers[] = {"一品梅", "三色堇", "五色菊", "七色花"};
    GardenLogRecord record;
    record.visitor = visitor;
    // Kind 19 gives index 0 and kind 22 index 3; the range test comes first, so no other kind
    // indexes the array.
    record.plantName = kind >= 19 && kind <= 22 ? kFlowers[kind - 19] : "";
    record.stole = stole;
    record.headText = headText;
    logRecords.push_back(std::move(record));
}

bool CGardenData::GetLogRecord(size_t index, std::string* visitor, std::string* plantName, uint8_t* stole,
                               std::string* headText) const
{
    // An index equal to the size is refused too, and the outputs then keep what the caller had in
    // them.
    if (index >= logRecords.size())
        return false;
    const GardenLogRecord& r = logRecords[index];
    *visitor = r.visitor;
    *plantName = r.plantName;
    *stole = r.stole;
    *headText = r.headText;
    return true;
}

void CGardenData::AddFriendEntry(const std::string& name, uint32_t value, uint8_t a, uint8_t b)
{
    GardenFriendEntry entry;
    CopyGbkField(entry.name, sizeof entry.name, name.c_str());
    entry.value = value;
    entry.canWater = a == 1;
    entry.canPick = b == 1;
    friendEntries.push_back(entry);
}

bool CGardenData::GetFriendEntry(size_t index, std::string* name, uint32_t* value, bool* first, bool* second) const
{
    if (index >= friendEntries.size())
        return false;
    const GardenFriendEntry& e = friendEntries[index];
    *name = e.name;
    *value = e.value;
    *first = e.canWater;
    *second = e.canPick;
    return true;
}
