/*
 * Serialises the collected columns and rows in one pass, with integers low byte first and each
 * text behind its 16-bit length.
 */
#include "support/files/DomWriter.h"

namespace {
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
void Text(std::vector<uint8_t>& out, const std::string& s)
{
    Put(out, uint32_t(s.size()), 2);
    out.insert(out.end(), s.begin(), s.end());
}
} // namespace

std::vector<uint8_t> DomWriter::Bytes() const
{
    std::vector<uint8_t> out = {'D', 'O', 'M', '0', '1'};
    Put(out, 1, 2);
    // The stored count is one more than the columns added: two AddColumn calls store 3, followed
    // by two names and two types.
    Put(out, uint32_t(m_columns.size() + 1), 4);
    Put(out, uint32_t(m_rows.size()), 4);
    for (const Column& c : m_columns)
        Text(out, c.name);
    for (const Column& c : m_columns)
        Text(out, c.type);
    for (const auto& row : m_rows)
        for (const std::string& v : row)
            Text(out, v);
    return out;
}
