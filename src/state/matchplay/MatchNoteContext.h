#pragma once
// The note engine's view of the room while a match runs: the song state's context, except that
// item pick-ups read the item table of the engine's own round from the room session.
#include "state/gameplay/GameplayNoteContext.h"

class CMatchNoteContext : public CGameplayNoteContext {
public:
    explicit CMatchNoteContext(CRoomSession* room) : CGameplayNoteContext(room), m_matchRoom(room) {}
    // `table` is the round (0..4); a cell outside that round's rows or columns is refused.
    bool ItemTableByte(int table, int row, int column, uint8_t& out) const override;

private:
    CRoomSession* m_matchRoom;
};
