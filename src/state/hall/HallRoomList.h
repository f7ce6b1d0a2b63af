#pragma once
// The lobby view's rooms: one record per room number (200, never added or removed, only
// overwritten), kept in list order by a stable merge sort; the all-rooms list holds copies of
// the rooms that exist, the waiting list references to the waiting ones.
#include <cstdint>
#include <list>
#include <vector>

class CMsg;

struct CRoomListEntry {
    static constexpr int kNameBytes = 25;
    static constexpr int kHouseNameBytes = 53;
    uint8_t number = 0;
    uint8_t state = 0; // 0 no room, 1 waiting, 2 playing
    char name[kNameBytes] = {};
    uint8_t locked = 0;
    uint8_t gameMode = 0;
    uint8_t keyStyle = 0;
    uint8_t keyboard = 0;
    uint8_t players = 0;
    uint8_t malePlayers = 0;
    uint8_t maxPlayers = 0;
    int32_t valueA = 0;
    uint8_t level = 0;
    uint8_t kind = 0;
    uint32_t weight = 0;
    uint8_t specialMode = 0;
    uint8_t houseRoom = 0;
    uint8_t housePicture = 0;
    char houseName[kHouseNameBytes] = {};

    // The list order: kind 2 first, then kind 100 (each by the larger weight), then by number.
    bool operator<(const CRoomListEntry& other) const;
};

// Reads one room of layout E {number, state, name, kind, weight, locked, keyboard, special mode,
// game mode, key style, players, male players, max players, value A, level, house room[, house
// picture, house name]}; names are cut on a character to their fields. False for a cut body.
bool ReadRoomEntry(CMsg& msg, CRoomListEntry& entry);

class CHallRoomTable {
public:
    static constexpr int kRooms = 200;
    CHallRoomTable() { Reset(); }
    CHallRoomTable(const CHallRoomTable&) = delete;
    CHallRoomTable& operator=(const CHallRoomTable&) = delete;

    // 200 records numbered 0..199, everything else zero; both lists empty.
    void Reset();
    // The record of a room number (null outside the table).
    CRoomListEntry* Find(int number);
    // Sorts the table and makes both lists again.
    void Rebuild();
    // The all-rooms list made again from the (sorted) table; the waiting list stays.
    void RebuildAllRooms();
    // A removed room leaves both lists.
    void Drop(int number);

    std::list<CRoomListEntry>& Table() { return m_table; }
    std::vector<CRoomListEntry> allRooms;
    std::vector<CRoomListEntry*> waiting;
    int firstRow = 0;

private:
    std::list<CRoomListEntry> m_table;
};
