#pragma once
// What the room reads of the own item list (7018) into the own record and the services: the
// counters, the in-use item of every bag position the room keeps, the red-bag pair, the 100985
// byte, the slot-48 item, the partner team's flags and the monster hunt's catch balls. The lobby
// reads the same message with its own steps (state/lobby/OwnItemMsgs.h shares the reading).
#include <cstdint>

class CMsg;
class CPlayerInfo;

namespace roomitemlist {

// The bag positions whose in-use item the room keeps: 1..20, 24..42, 44, 45, 52..73, 76, 77.
bool IsKeptSlot(int slot);
// The record word of a kept position (null for any other).
int32_t* KeptSlotWord(CPlayerInfo& own, int slot);

struct SItemListRead {
    bool headRead = false; // the head was whole (the certificate item is stored)
    bool applied = false;  // an own record took the entries
    uint8_t mailFlag = 0;
    int32_t count = 0;     // the count the head gave
    int32_t entries = 0;   // the entries the body held
};
// Reads the whole message and rebuilds the own record's counters and in-use items, the partner
// team's item flags and the hunt's owned and equipped balls from it; the own record then gets
// its default dress. Without an own record the message is read up to the count.
SItemListRead ApplyRoomItemList(CMsg& msg);

} // namespace roomitemlist
