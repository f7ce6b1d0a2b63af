#pragma once
// Seats the song state's room for a fuzz input: the six playing seats that `seated(s)` picks get
// a fresh player record (female in odd seats), owned by `records`; the others are emptied.
#include <memory>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"

template <typename Seated>
void SeatFuzzPlayers(CRoomSession& room, std::unique_ptr<CPlayerInfo> (&records)[6], Seated seated)
{
    for (int s = 0; s < 6; ++s) {
        room.seatPlayers[s] = nullptr;
        room.seatStates[s] = 0;
        if (seated(s)) {
            records[s] = std::make_unique<CPlayerInfo>();
            records[s]->m_gender = uint8_t(s & 1);
            room.seatPlayers[s] = records[s].get();
            room.seatStates[s] = 1;
        }
    }
}
