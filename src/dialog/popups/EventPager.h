#pragma once
// Paging of the event desk's two lists: R rows a page, five page-number buttons showing a block
// of five consecutive pages (1..5, 6..10, ...), one of them highlighted.
#include <cstdint>

class CEventPager {
public:
    explicit CEventPager(int rowsPerPage) : m_rows(rowsPerPage) {}

    void Reset(int count);
    void SetCount(int count) { m_count = count < 0 ? 0 : count; }
    // Each move answers whether it moved; `newBlock` is set when it showed another block.
    bool Next(bool* newBlock);
    bool Previous(bool* newBlock);
    bool JumpForward(bool* newBlock);
    bool JumpBack(bool* newBlock);

    int GetFirstRow() const { return (m_page - 1) * m_rows; }
    int GetPage() const { return m_page; }        // 1-based
    int GetButton() const { return m_button; }    // 0..4
    int GetBlockStart() const { return m_page - m_button; }
    int GetPageCount() const { return m_count <= 0 ? 1 : (m_count - 1) / m_rows + 1; }
    int GetRowsPerPage() const { return m_rows; }
    int GetCount() const { return m_count; }
    // Rows shown on the current page.
    int RowsShown() const;

private:
    int m_rows;
    int m_count = 0;
    int m_page = 1;
    int m_button = 0;
};
