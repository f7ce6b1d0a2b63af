// The match's note context (see MatchNoteContext.h).
#include "state/matchplay/MatchNoteContext.h"

#include "data/room/RoomSession.h"

// Looks up one cell of a round's item table in the room session, stored row after row: with 4
// columns, row 2 column 1 is byte 9. On refusal `out` stays untouched.
bool CMatchNoteContext::ItemTableByte(int table, int row, int column, uint8_t& out) const
{
    if (!m_matchRoom || table < 0 || table >= CRoomSession::kMatchRounds || row < 0 || column < 0 ||
        column >= int(m_matchRoom->matchItemColumns) || row >= int(m_matchRoom->matchItemRows[table]))
        return false;
    const std::vector<uint8_t>& cells = m_matchRoom->matchItemTables[table];
    const size_t index = size_t(row) * m_matchRoom->matchItemColumns + size_t(column);
    if (index >= cells.size())
        return false;
    out = cells[index];
    return true;
}
