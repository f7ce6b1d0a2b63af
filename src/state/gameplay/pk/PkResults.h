#pragma once
// A row of the results message 4018 in the PK and family games.
class CMsg;
class CPlayerInfo;

namespace gameplay {

// Reads one row into the record (the message's error flag tells a cut row): the family game
// keeps the row's two 16-bit values in `m_resultShorts` 0 and 1, the PK game in 2 and 3; the
// show-time block comes in show-time rooms, the five move-up counts in key style 3.
void ReadPkResultRow(CMsg& msg, CPlayerInfo& record, bool family, bool showTime, bool moveUp);

} // namespace gameplay
