/*
 * Turns a title byte into a table row and an entry, and turns a puzzle count into a level. The
 * constructor registers each table under its id and in an order list, whose positions are the rows
 * that title bytes select.
 */
#include "ui/IconTableLookup.h"

namespace {
const STitleEntry kPuzzleTitles[] = {
    {0, "不显示", "无"},
    {5, "碎片收集者", "成功兑换5个拼图"},
    {30, "拼拼更健康", "成功兑换30个拼图"},
    {100, "爱拼才会赢", "成功兑换100个拼图"},
    {300, "拼图达人", "成功兑换300个拼图"},
    {-1, "", ""},
};
constexpr int kFirstTitleByte = 180;
constexpr int kEntriesPerRow = 20;
} // namespace

CIconTableLookup::CIconTableLookup(const STitleHolder* const& player, const int32_t& tableId)
    : m_player(player), m_tableId(tableId)
{
    m_tables[kPuzzleTitleTable] = kPuzzleTitles;
    m_order.push_back(kPuzzleTitleTable);
}

const STitleEntry* CIconTableLookup::GetEntry() const
{
    if (!m_player)
        return nullptr;
    const int v = m_player->titleByte;
    if (v >= 1 && v < kFirstTitleByte)
        return nullptr;
    // As a byte: 0 gives row 247, which no table has.
    const auto row = static_cast<uint8_t>((v - kFirstTitleByte) / kEntriesPerRow);
    if (row >= m_order.size())
        return nullptr;
    // Byte 181 gives row 0 and entry 1, the title for 5 puzzles; byte 200 gives row 1, which is
    // not registered.
    const STitleEntry* table = m_tables.at(m_order[row]);
    auto asked = m_tables.find(m_tableId);
    // A registered id must match the byte's own table; an unregistered id sets no limit.
    if (asked != m_tables.end() && asked->second != table)
        return nullptr;
    const int index = v % kEntriesPerRow;
    // Looks for the end mark before the index, so nothing past the table is read.
    for (int i = 0; i < index; ++i)
        if (table[i].threshold == -1)
            return nullptr;
    return table[index].threshold == -1 ? nullptr : &table[index];
}

int CIconTableLookup::GetLevel() const
{
    const STitleEntry* table = GetRows();
    if (!table || !m_player)
        return 0;
    int i = 0;
    // Stops at the first threshold not reached: a count of 30 passes 0, 5 and 30 and gives 3,
    // while 0 already gives 1.
    while (table[i].threshold != -1 && static_cast<int64_t>(m_player->puzzleCount) >= table[i].threshold)
        ++i;
    return i;
}

const STitleEntry* CIconTableLookup::GetRows() const
{
    auto it = m_tables.find(m_tableId);
    return it == m_tables.end() ? nullptr : it->second;
}
