/*
 * Decodes the room messages into a fixed table indexed by room number and keeps beside it a list
 * of room numbers without duplicates. Each entry is read into a local copy first, so one that is
 * cut short leaves the stored record as it was. The state message compares the old entry flag with
 * the new one to decide about the reference, so that comparison has to come before the record is
 * overwritten.
 */
#include "state/matchlobby/MatchLobbyRooms.h"

#include <algorithm>
#include <string>

#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

namespace {
void WarnRooms(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateMatchLobby", __LINE__, function, text.c_str());
}
} // namespace

CMatchRoomList::CMatchRoomList() : m_records(kRoomCount)
{
    // A record the server has not filled yet still carries its own index as its number.
    for (int i = 0; i < kRoomCount; ++i)
        m_records[size_t(i)].number = uint8_t(i);
}

bool CMatchRoomList::ReadEntry(CMsg& msg, SMatchRoom& out)
{
    std::string name;
    msg.Read(out.number).Read(out.entryFlag).ReadString(name);
    msg.Read(out.valueA).Read(out.valueB).Read(out.valueC).Read(out.valueD).Read(out.valueE).Read(out.kindByte);
    msg.Read(out.valueF).Read(out.seatedPlayers).Read(out.valueG).Read(out.seats).Read(out.valueH).Read(out.valueI);
    // One check after the whole run of reads covers a body that ended at whichever field.
    if (msg.HasError())
        return false;
    // Filtering comes before cutting, so it is the filtered text that has to fit the 25 bytes.
    std::string filtered;
    m_filter.FilterText(filtered, name.c_str());
    CopyTextCut(out.name, sizeof(out.name), filtered.c_str());
    return true;
}

SMatchRoom* CMatchRoomList::FindRecord(int number)
{
    // Room numbers arrive as a byte, so 200 to 255 are possible and give null here.
    return number >= 0 && number < kRoomCount ? &m_records[size_t(number)] : nullptr;
}

const SMatchRoom* CMatchRoomList::Find(int number) const
{
    return number >= 0 && number < kRoomCount ? &m_records[size_t(number)] : nullptr;
}

bool CMatchRoomList::IsReferenced(int number) const
{
    return std::find(m_references.begin(), m_references.end(), number) != m_references.end();
}

void CMatchRoomList::AddReference(uint8_t number)
{
    // The same room can be announced by several messages; one reference is enough.
    if (!IsReferenced(number))
        m_references.push_back(number);
}

void CMatchRoomList::RemoveReference(uint8_t number)
{
    std::erase(m_references, number);
}

void CMatchRoomList::OnRoomList(CMsg& msg)
{
    int32_t count = 0;
    uint8_t flag = 0;
    msg.Read(count).Read(flag);
    for (int32_t i = 0; i < count; ++i) {
        SMatchRoom entry;
        if (!ReadEntry(msg, entry)) {
            // Rooms stored before the cut stay stored.
            WarnRooms("CStateMatchLobby::OnRoomListAck",
                      "the room list ends after " + std::to_string(i) + " of " + std::to_string(count) + " rooms");
            return;
        }
        SMatchRoom* record = FindRecord(entry.number);
        if (!record) {
            WarnRooms("CStateMatchLobby::OnRoomListAck", "room " + std::to_string(entry.number) + " has no record");
            // The entry was read to its end, so the next one still starts at the right byte.
            continue;
        }
        *record = entry;
        if (entry.entryFlag == 1)
            AddReference(entry.number);
    }
}

void CMatchRoomList::OnRoomAdded(CMsg& msg)
{
    SMatchRoom entry;
    if (!ReadEntry(msg, entry)) {
        WarnRooms("CStateMatchLobby::OnRoomAddAck", "a cut room entry is dropped");
        return;
    }
    msg.Read(entry.extensionFlag);
    if (entry.extensionFlag != 0)
        msg.Read(entry.extension[0]).Read(entry.extension[1]);
    // A warning is enough here: the entry itself was complete and is still stored below.
    if (msg.HasError())
        WarnRooms("CStateMatchLobby::OnRoomAddAck", "the room's extension bytes are missing");
    SMatchRoom* record = FindRecord(entry.number);
    if (!record)
        return WarnRooms("CStateMatchLobby::OnRoomAddAck", "room " + std::to_string(entry.number) + " has no record");
    *record = entry;
    if (entry.kindByte == 0 && entry.seats >= 2)
        AddReference(entry.number);
}

void CMatchRoomList::OnRoomClosed(CMsg& msg)
{
    uint8_t number = 0;
    msg.Read(number);
    SMatchRoom* record = msg.HasError() ? nullptr : FindRecord(number);
    if (!record)
        return;
    // The other fields keep their last values.
    record->entryFlag = 0;
    RemoveReference(number);
}

void CMatchRoomList::OnRoomSeats(CMsg& msg)
{
    uint8_t number = 0, seated = 0, g = 0, seats = 0;
    msg.Read(number).Read(seated).Read(g).Read(seats);
    SMatchRoom* record = msg.HasError() ? nullptr : FindRecord(number);
    if (!record)
        return;
    record->seatedPlayers = seated;
    record->valueG = g;
    record->seats = seats;
}

void CMatchRoomList::OnRoomState(CMsg& msg)
{
    SMatchRoom entry;
    if (!ReadEntry(msg, entry)) {
        WarnRooms("CStateMatchLobby::OnRoomStateAck", "a cut room entry is dropped");
        return;
    }
    SMatchRoom* record = FindRecord(entry.number);
    if (!record)
        return;
    // Going from 0 to 1 adds the reference and from 1 to 0 removes it; an unchanged flag leaves
    // the list alone.
    if (record->entryFlag != entry.entryFlag) {
        if (entry.entryFlag == 1)
            AddReference(entry.number);
        else if (record->entryFlag == 1)
            RemoveReference(entry.number);
    }
    *record = entry;
}
