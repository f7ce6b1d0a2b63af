#pragma once
// The awards the daily tasks' stars and hearts buy: a built-in table of 42 entries, split once
// into the list a male player sees (sex 1 and 2) and the one a female player sees (sex 0 and 2),
// both in table order. Built on first use and read-only afterwards.
#include <cstdint>
#include <vector>

struct AwardEntry {
    uint8_t number = 0;       // sent to the server in the exchange request
    const char* name = "";    // at most 42 bytes
    int32_t itemId = 0;
    int16_t days = -1;        // term in days, -1 none
    int16_t uses = -1;        // number of uses, -1 none
    uint8_t stars = 0;        // cost in stars
    uint8_t hearts = 0;       // cost in hearts
    uint8_t sex = 2;          // 0 female, 1 male, 2 both
};

class CExchangeAwardTable {
public:
    static const CExchangeAwardTable& Get();

    const std::vector<AwardEntry>& All() const { return m_all; }
    const std::vector<AwardEntry>& MaleList() const { return m_male; }
    const std::vector<AwardEntry>& FemaleList() const { return m_female; }
    // The list a player of the sex byte sees: the female list for 0, the male list otherwise.
    const std::vector<AwardEntry>& ListFor(uint8_t sex) const { return sex == 0 ? m_female : m_male; }

private:
    CExchangeAwardTable();

    std::vector<AwardEntry> m_all, m_male, m_female;
};
