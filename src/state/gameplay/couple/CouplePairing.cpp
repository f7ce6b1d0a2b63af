// The couple stage's pairing (see CouplePairing.h).
#include "state/gameplay/couple/CouplePairing.h"

namespace gameplay {

CCouplePairing::CCouplePairing(int seated) : m_seated(seated)
{
    // CoupleCount() halves this number, so accepting only 2, 4 or 6 keeps couple indices within
    // the three rows of m_marks.
    m_failed = seated != 2 && seated != 4 && seated != 6;
}

// 255 answers both for a free place and for indices out of range.
uint8_t CCouplePairing::Mark(int couple, int place) const
{
    return couple >= 0 && couple < 3 && place >= 0 && place < 2 ? m_marks[couple][place] : uint8_t(255);
}

SCouplePlace CCouplePairing::Place(uint8_t team)
{
    SCouplePlace out;
    if (m_failed)
        return out;
    // Here the team is stored unchecked and leadTeam is 1 whatever its value.
    if (m_seated == 2) {
        if (m_placed >= 2)
            return out;
        out.couple = 0;
        out.place = m_placed;
        m_marks[0][m_placed] = team;
        ++m_placed;
        out.teamLead = m_placed == 1;
        out.leadTeam = 1;
        return out;
    }
    // Keeps m_teamPlaced's index in range, and stops a team of 255 from matching a free couple's
    // mark.
    if (team < 1 || team > 3)
        return out;
    // The couple of the team, else the first free one; only couples the room fills are used.
    int couple = -1;
    for (int c = 0; c < CoupleCount() && couple < 0; ++c)
        if (m_marks[c][0] == team)
            couple = c;
    // Four seated with teams 3, 1, 3, 1: team 3 takes couple 0, team 1 couple 1.
    for (int c = 0; c < CoupleCount() && couple < 0; ++c)
        if (m_marks[c][0] == 255)
            couple = c;
    // Read before the increment: 0, then 1; a third member gets 2 and is refused with nothing
    // changed.
    const int place = m_teamPlaced[team];
    if (couple < 0 || place > 1)
        return out;
    out.couple = couple;
    out.place = place;
    m_marks[couple][place] = team;
    ++m_teamPlaced[team];
    out.teamLead = m_teamPlaced[team] == 1;
    out.leadTeam = team;
    return out;
}

} // namespace gameplay
