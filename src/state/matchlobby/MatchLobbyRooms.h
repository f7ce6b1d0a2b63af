#pragma once
// The match channel's rooms as the match lobby keeps them: 200 records (room numbers 0..199)
// filled field by field from the room messages, and the references to the rooms that are
// open for entry. The lobby shows no room list; the records are kept for the states after it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/ChatFilter.h"

class CMsg;

struct SMatchRoom {
    static constexpr size_t kNameSize = 25; // at most 24 bytes and the terminator

    uint8_t number = 0;
    uint8_t entryFlag = 0;
    char name[kNameSize] = {};
    uint8_t valueA = 0;
    int32_t valueB = 0;
    uint8_t valueC = 0;
    uint8_t valueD = 0;
    uint8_t valueE = 0;
    uint8_t kindByte = 0;
    uint8_t valueF = 0;
    uint8_t seatedPlayers = 0;
    uint8_t valueG = 0;
    uint8_t seats = 0;
    int32_t valueH = 0;
    uint8_t valueI = 0;
    uint8_t extensionFlag = 0;
    uint8_t extension[2] = {};
};

class CMatchRoomList {
public:
    static constexpr int kRoomCount = 200;

    CMatchRoomList();

    // 2003 {i32 count, u8 flag, count x entry}: each entry overwrites its record; entry flag 1
    // adds a reference.
    void OnRoomList(CMsg& msg);
    // 2006: one entry and {u8 extension flag; when not 0: u8, u8}; a room of kind byte 0 with
    // at least two seats gets a reference.
    void OnRoomAdded(CMsg& msg);
    // 2007 {u8 room}: the entry flag becomes 0 and the reference goes.
    void OnRoomClosed(CMsg& msg);
    // 2009 {u8 room, u8 seated players, u8 G, u8 seats}.
    void OnRoomSeats(CMsg& msg);
    // 2020: one entry; a change of the entry flag to 1 adds the reference, from 1 removes it.
    void OnRoomState(CMsg& msg);

    // The record of a room number (null outside 0..199).
    const SMatchRoom* Find(int number) const;
    const std::vector<uint8_t>& References() const { return m_references; }
    bool IsReferenced(int number) const;

private:
    // Reads one entry in its wire order, the name filtered and cut at a character. False when
    // the body ended inside it.
    bool ReadEntry(CMsg& msg, SMatchRoom& out);
    SMatchRoom* FindRecord(int number);
    void AddReference(uint8_t number);
    void RemoveReference(uint8_t number);

    std::vector<SMatchRoom> m_records;
    std::vector<uint8_t> m_references; // room numbers, in the order they were added
    CChatFilter m_filter;
};
