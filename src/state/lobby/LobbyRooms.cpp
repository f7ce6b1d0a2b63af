/*
 * Keeps the room records in one vector, sorts them and derives the two lists that are shown. An
 * entry goes from ReadEntry through Replace into the store, and Rebuild then brings the order and
 * both views up to date. The full view holds copies and stays as it was at the last Rebuild,
 * whereas the waiting view points into the store and shows a replaced record at once. The vector
 * keeps its size after construction, so those pointers stay valid in memory, but a sort changes
 * which room they lead to.
 */
#include "state/lobby/LobbyRooms.h"

#include <algorithm>
#include <string>

#include "data/ChatFilter.h"
#include "net/Msg.h"
#include "system/base/TextCopy.h"
#include "system/options/GameOption.h"

CLobbyRoomStore::CLobbyRoomStore() : m_records(kRoomCount)
{
    for (int i = 0; i < kRoomCount; ++i)
        m_records[size_t(i)].number = uint8_t(i);
}

bool CLobbyRoomStore::ReadEntry(CMsg& msg, SLobbyRoom& out)
{
    std::string name;
    // The reads follow the order of the message, not that of the struct: kind and ranking come
    // before the password byte.
    msg.Read(out.number).Read(out.state).ReadString(name);
    msg.Read(out.kind).Read(out.ranking).Read(out.password).Read(out.keyboard).Read(out.specialMode);
    msg.Read(out.gameMode).Read(out.keyStyle).Read(out.players).Read(out.malePlayers).Read(out.maxPlayers);
    msg.Read(out.songValue).Read(out.level);
    std::string filtered;
    // The whole name is filtered before it is cut to the 24 bytes that fit, so the filter sees
    // words the cut would split.
    CChatFilter filter;
    filter.FilterText(filtered, name.c_str());
    CopyTextCut(out.name, sizeof(out.name), filtered.c_str());
    // Errors are checked once at the end, so on false the entry may be partly filled and should be
    // dropped.
    return !msg.HasError();
}

SLobbyRoom* CLobbyRoomStore::Find(int number)
{
    // Searched by number because sorting moves the records: once a diamond room 57 is sorted to
    // the front, index 0 holds number 57.
    for (SLobbyRoom& r : m_records)
        if (r.number == number)
            return &r;
    return nullptr;
}

bool CLobbyRoomStore::Replace(const SLobbyRoom& entry)
{
    SLobbyRoom* stored = Find(entry.number);
    if (!stored)
        return false;
    *stored = entry;
    return true;
}

void CLobbyRoomStore::Rebuild()
{
    // Rooms of kind 2 with rankings 10 (number 5) and 30 (number 9) and a plain room 1 come out as
    // 9, 5, 1. Equal rankings keep their earlier order. Records without a room are sorted too and
    // left out of the views afterwards.
    std::stable_sort(m_records.begin(), m_records.end(), [](const SLobbyRoom& a, const SLobbyRoom& b) {
        if ((a.kind == 2) != (b.kind == 2))
            return a.kind == 2;
        if (a.kind == 2)
            return a.ranking > b.ranking;
        return a.number < b.number;
    });
    m_all.clear();
    m_waiting.clear();
    for (const SLobbyRoom& r : m_records) {
        if (r.state != 0)
            m_all.push_back(r);
        // The address is taken after the sort; taken earlier, it could lead to another room's
        // record.
        if (r.state == 1)
            m_waiting.push_back(&r);
    }
}

void CLobbyRoomStore::RemoveFromViews(int number)
{
    // The stored record is left alone, so the next Rebuild lists the room again unless its state
    // has been changed to 0.
    m_all.erase(std::remove_if(m_all.begin(), m_all.end(), [number](const SLobbyRoom& r) { return r.number == number; }),
                m_all.end());
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [number](const SLobbyRoom* r) { return r->number == number; }),
                    m_waiting.end());
}

int CLobbyRoomStore::ClampPageStart(int first, int count)
{
    // Keeps the last page full: with 10 entries a start of 8 becomes 4. With 4 entries the result
    // would be -2, so it becomes 0.
    if (first >= count - kPageSize)
        first = count - kPageSize;
    return first < 0 ? 0 : first;
}

const SLobbyRoom* CLobbyRoomStore::MatchQuickJoin(const SQuickJoinCriteria& c, const std::vector<uint8_t>& skip) const
{
    for (const SLobbyRoom* r : m_waiting) {
        if (std::find(skip.begin(), skip.end(), r->number) != skip.end())
            continue;
        const bool open = r->players < r->maxPlayers && r->password == 0;
        // Modes 253 and 254 take the first room with the fitting special mode without looking at
        // open. Mode 255 accepts any game mode but still needs a free place and no password. A
        // style other than 0 and 1 takes the first room not skipped.
        if (c.style == 1) {
            if (r->specialMode == 1 && c.mode == 253)
                return r;
            if ((c.mode == 255 || r->gameMode == c.mode) && r->specialMode == 1 && open)
                return r;
        } else if (c.style == 0) {
            if (r->specialMode == 0 && c.mode == 254)
                return r;
            if (c.mode == 255 && open)
                return r;
            if (r->gameMode == c.mode && r->keyStyle == c.second && r->specialMode != 1 && open)
                return r;
        } else {
            return r;
        }
    }
    return nullptr;
}

const char* GetRoomModeName(uint8_t s, uint8_t g, uint8_t k, uint8_t v)
{
    // Special modes 1 to 3 decide the name alone; the game mode counts for the other values.
    if (s == 1)
        return "天舞模式";
    if (s == 2)
        return "怪物狩猎";
    if (s == 3)
        return "炫彩模式";
    switch (g) {
    case 0:
        switch (k) {
        case 1: return "倾斜模式";
        case 2: return "反键模式";
        case 3: return v != 0 ? "星舞模式(高级)" : "星舞模式(普通)";
        case 4: return "激鼓模式普通版";
        case 5: return "六键模式";
        default: return "普通模式";
        }
    case 9: return "天使认证";
    case 5: return "激战模式";
    case 6: return "宠舞模式";
    case 4: return k == 0 ? "ShowTime" : k == 1 ? "倾斜ShowTime" : "反键模式";
    case 7: return "家族徽章战";
    case 8: return "宝石对战模式";
    case 11: return "自由模式";
    case 1: return "男女PK模式";
    case 2: {
        // This name depends on the local player's option, not on the room; without an options
        // object the untilted name is used.
        const CGameOption* options = CGameOption::Get();
        return options && options->GetNoteView() == 1 ? "倾斜情侣模式" : "搭档模式";
    }
    case 3: return "倾斜模式";
    default: return "";
    }
}
