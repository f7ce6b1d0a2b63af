#pragma once
// Typed tables (.dom files): named, typed columns whose text values are turned into one
// fixed-layout record per row. The client loads music.dom (kind 1) and Step_Info.dom (kind 2)
// from Datas.bin at start-up; readers copy whole records out by row index.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDomTable {
public:
    // Field sizes of the column kinds.
    static constexpr uint32_t kStringField = 400;
    static constexpr uint32_t kNumberField = 4;
    static constexpr int kMotionCount = 102;

    CDomTable() = default;
    ~CDomTable();
    CDomTable(const CDomTable&) = delete;
    CDomTable& operator=(const CDomTable&) = delete;

    // Opens the file through CDataFile (the thread's package applies) and reads it. False for
    // a name whose extension is not .dom, a missing file or a corrupt one (then the table is
    // empty and the error is logged). The motion-name lists are filled in every case.
    bool Load(const char* name, bool rowIndex);
    // The same on bytes in memory.
    bool LoadFromMemory(const uint8_t* data, size_t size, bool rowIndex);

    uint32_t GetRowCount() const { return static_cast<uint32_t>(m_records.size()); }
    // Record of a row (GetRecordSize() bytes), null past the end.
    const uint8_t* GetRecord(uint32_t row) const { return row < m_records.size() ? m_records[row].get() : nullptr; }
    uint32_t GetRecordSize() const { return m_size; }
    uint32_t GetColumnCount() const { return m_columnCount; }
    // Motion-name list 0..3 (001_2_Game_001.mot ...), 102 names each.
    const std::vector<std::string>& GetMotionList(int list) const { return m_motions[list & 3]; }

    // Written by the table's readers before they copy rows.
    uint32_t m_recordSize = 0;

private:
    void Reset();
    void FillMotionLists();

    std::vector<std::unique_ptr<uint8_t[]>> m_records;
    uint32_t m_columnCount = 0;
    uint32_t m_size = 0; // record size of the rows read
    std::vector<std::string> m_motions[4];
};

// Creates both tables and loads music.dom and Step_Info.dom from Datas.bin with row indices.
void LoadDomTables();
// Kind 1: music.dom, kind 2: Step_Info.dom; else null.
CDomTable* GetDomTable(int kind);
// Puts a table of kind 1 or 2 in its slot in place of the loaded one (tools and tests).
void SetDomTable(int kind, std::unique_ptr<CDomTable> table);
void ReleaseDomTables();
