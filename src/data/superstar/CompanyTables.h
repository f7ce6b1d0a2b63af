#pragma once
// The two tables that describe companies and technologies (the agency state owns them), the
// steps of the shown company's technologies built from them, and the start-up texts of the
// shelf locks and the technology captions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// CompanyInfo.txt: six numbers per row; row i describes company level i + 1.
class CompanyTable {
public:
    using Row = std::array<int32_t, 6>;

    void Load(); // "Datas.bin"; an absent file leaves the table empty
    void Parse(const char* data, size_t size);
    size_t GetRowCount() const { return m_rows.size(); }
    // Column 1..6 of the row of a company level; a level or column the table lacks reads 0.
    int32_t Column(int32_t level, int column) const;

private:
    std::vector<Row> m_rows;
};

// TechnologyEffect.txt: per technology, the effect text of each level (level 1 first).
class TechnologyTable {
public:
    void Load(); // empties the table first
    void Parse(const char* data, size_t size);
    size_t GetCount() const { return m_techs.size(); }
    size_t GetLevelCount(size_t tech) const { return tech < m_techs.size() ? m_techs[tech].size() : 0; }
    // Text of level `level` (1-based) of a technology; none outside the table.
    std::optional<std::string> Text(size_t tech, int64_t level) const;
    // Number of levels of all technologies before `tech`.
    int32_t LevelsBefore(size_t tech) const;

private:
    std::vector<std::vector<std::string>> m_techs;
};

// Shelf 1..10's lock text; null for another shelf.
const char* ShelfLockText(int shelf);
// The four technology effect captions (0..3); null for another index.
const char* TechnologyCaption(int index);
