// Gem battle: the room pairs its playing seats three times over; the seat paired with the local
// seat is the partner whose bubble rows the local panel shows beside its own.
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"

void CStateGameplay::SetUpGemPartner(CNewNote& note)
{
    if (!m_room)
        return;
    const CRoomSession& room = *m_room;
    for (int i = 0; i < 3; ++i) {
        const uint8_t a = room.vzTeamBytesA[i], b = room.vzTeamBytesB[i];
        if (a == room.localSeat)
            m_nPartnerSeat = b;
        else if (b == room.localSeat)
            m_nPartnerSeat = a;
        else
            continue;
        break;
    }
    if (m_nPartnerSeat < kPlayingSeats)
        if (const CPlayerInfo* partner = room.seatPlayers[m_nPartnerSeat])
            note.SetOpponentName(partner->m_name);
    note.SetGemValue(GameplayRoomValues().gemValue);
}
