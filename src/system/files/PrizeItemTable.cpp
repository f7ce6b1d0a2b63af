/*
 * Copies constant prize records into a men's and a women's list, each in table order, and
 * publishes the table through a process-wide pointer.
 */
#include "system/files/PrizeItemTable.h"

namespace {
CPrizeItemTable* g_prizeItems = nullptr;

const SPrizeItem kPrizes[CPrizeItemTable::kPrizeCount] = {
#include "system/files/PrizeItemTable.inc"
};
} // namespace

CPrizeItemTable::CPrizeItemTable()
{
    for (const SPrizeItem& p : kPrizes) {
        if (p.gender == 0 || p.gender == 2)
            m_women.push_back(p);
        if (p.gender == 1 || p.gender == 2)
            m_men.push_back(p);
    }
    g_prizeItems = this;
}

CPrizeItemTable::~CPrizeItemTable()
{
    // A table built later keeps the slot when an older one is destroyed.
    if (g_prizeItems == this)
        g_prizeItems = nullptr;
}

CPrizeItemTable* CPrizeItemTable::Get()
{
    return g_prizeItems;
}

const SPrizeItem* CPrizeItemTable::GetConstantTable()
{
    return kPrizes;
}
