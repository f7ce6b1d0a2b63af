#pragma once
// How the couple stage pairs its dancers, one at a time in seat order: with two seated both
// form couple 0 in the order they come; with four or six the players of a room team (1..3) form
// one couple, the first of the team on place 0 and the second on place 1, the couples taken in
// the order the teams first appear. Any other seated count pairs nobody (the set-up failed).
#include <cstdint>

namespace gameplay {

struct SCouplePlace {
    int couple = -1; // -1: the dancer is not placed
    int place = -1;  // partner place 0 or 1
    bool teamLead = false; // the first dancer placed for its team
    int leadTeam = 0;      // the team whose lead it is (1..3)
};

class CCouplePairing {
public:
    explicit CCouplePairing(int seated);
    bool Failed() const { return m_failed; }
    int CoupleCount() const { return m_seated / 2; }
    // The place of the next dancer, of room team `team`. A team outside 1..3 (four or six
    // seated), a full team or no couple left for a new team place nobody.
    SCouplePlace Place(uint8_t team);
    uint8_t Mark(int couple, int place) const;

private:
    int m_seated = 0;
    bool m_failed = false;
    int m_placed = 0;                 // dancers placed (two seated)
    int m_teamPlaced[4] = {};         // dancers placed per team 1..3
    uint8_t m_marks[3][2] = {{255, 255}, {255, 255}, {255, 255}};
};

} // namespace gameplay
