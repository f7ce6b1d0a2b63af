#pragma once
// The event prize items, split into the men's and the women's list (shared prizes in both).
#include <cstdint>
#include <vector>

struct SPrizeItem {
    uint8_t prize;     // prize number 1..42
    char name[43];     // display name, GBK, NUL-terminated
    uint32_t itemId;
    int16_t days;      // days of validity, -1 when the prize is a quantity
    int16_t quantity;  // -1 when the prize has days of validity
    uint8_t value1;    // two values that the event dialog shows with the prize
    uint8_t value2;
    uint8_t gender;    // 0 women, 1 men, 2 both
};

class CPrizeItemTable {
public:
    static constexpr int kPrizeCount = 42;

    // Builds both lists and stores itself in the process-wide slot.
    CPrizeItemTable();
    ~CPrizeItemTable();
    CPrizeItemTable(const CPrizeItemTable&) = delete;
    CPrizeItemTable& operator=(const CPrizeItemTable&) = delete;

    static CPrizeItemTable* Get();

    const std::vector<SPrizeItem>& GetMenList() const { return m_men; }
    const std::vector<SPrizeItem>& GetWomenList() const { return m_women; }
    // The list an event dialog copies: men's for a male (or unknown) player, else women's.
    const std::vector<SPrizeItem>& GetListFor(bool female) const { return female ? m_women : m_men; }

    // The constant records in table order.
    static const SPrizeItem* GetConstantTable();

private:
    std::vector<SPrizeItem> m_men;
    std::vector<SPrizeItem> m_women;
};
