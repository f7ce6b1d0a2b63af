#pragma once
// Builds the bytes of a typed table (.dom): header, column names, column types, then each row's
// values as texts (u16 length and bytes).
#include <cstdint>
#include <string>
#include <vector>

class DomWriter {
public:
    void AddColumn(const std::string& name, const std::string& type) { m_columns.push_back({name, type}); }
    void AddRow(const std::vector<std::string>& values) { m_rows.push_back(values); }
    std::vector<uint8_t> Bytes() const;

private:
    struct Column { std::string name, type; };
    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
};
