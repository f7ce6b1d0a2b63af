#pragma once
// The common base of the report list and the text list: rows of cells, selection, pinned rows
// and the first visible row (a row index in the report list, a pixel offset in the text
// list). Rows are kept in an indexable double-ended queue: indexes count from 0 in list order and
// include pinned rows, and a row inserted or deleted near either end moves no other row.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "ui/chat/ChatHelper.h"

namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlScrollBarV;
struct SColumnSpec;

struct SListCell {
    std::string text;
    uint32_t font = 0;
    uint32_t colour = 0xffffffff;
    uint32_t picture = 0;
    SRectI picRect{0, 0, 0, 0};
    uint8_t useRect = 0;
    std::unique_ptr<CCtlBase> ctl; // a label of SetItemLabel; updated and drawn with the row
    uint8_t flag = 0;              // the text list draws flagged cells in cycling colours
};

struct SListRow {
    int32_t columnCount = 0;
    uintptr_t userData = 0;
    uint8_t selected = 0;
    uint8_t pinned = 0;
    uint8_t enabled = 1;
    ExpressionList expressions; // text list rows: the pictures placed in the row
    std::string tip;
    std::vector<SListCell> cells;
};

struct SListColumn {
    uint32_t font = 0;
    uint32_t colour = 0xff000000;
    int32_t width = 0;
};

class CCtlListCtrl : public CCtlStatic {
public:
    CCtlListCtrl() = default;
    ~CCtlListCtrl() override;

    int32_t GetKind() const override { return kCtlReportList; }

    // Appends a row whose first cell holds the text; -1 for null text; the new index.
    int32_t AppendRow(const char* text, bool pinned);
    // The same row placed before the row at `index` (appended when `index` is outside the list).
    int32_t InsertRow(int32_t index, const char* text, bool pinned);
    int32_t GetRowCount() const { return static_cast<int32_t>(m_rows.size()); }
    SListRow* GetRow(int32_t row) const;
    // How many rows are pinned at the top.
    size_t GetPinnedCount() const { return m_pinned.size(); }
    bool DeleteItem(int32_t row);
    void DeleteAllItems();
    bool SetRowData(int32_t row, uintptr_t value);
    bool GetItemData(int32_t row, uintptr_t* value) const;
    void SetRowKey(int32_t row, const char* text);
    void SetRowEnabled(int32_t row, bool enabled);
    bool GetItemText(int32_t row, int32_t column, std::string& out) const;
    // Cell setters; cells past the row's columns are left alone.
    void SetItemTextRaw(int32_t row, int32_t column, const char* text, const uint32_t* font, uint32_t colour);
    void SetItemColor(int32_t row, int32_t column, uint32_t colour);
    void SetItemFlag(int32_t row, int32_t column, uint8_t flag);
    virtual void SetItemFontHandle(int32_t row, int32_t column, uint32_t font);
    void SetItemPics(int32_t row, int32_t column, uint32_t texture, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, bool useRect);

    int32_t GetCurSel() const;
    bool GetNextSel(int32_t* index) const;
    int32_t GetSelCount() const;
    void ClearSelection();
    // Multi-select toggles the row; otherwise it becomes the only selected row.
    void SelectRow(int32_t row);

    virtual int32_t GetRowAt(int32_t x, int32_t y) = 0;
    virtual void EnsureRowVisible(int32_t row) { m_firstVisible = row; }
    virtual int32_t GetFirstVisibleRow() const { return m_firstVisible; }
    void SetFirstVisibleRow(int32_t value) { m_firstVisible = value; }

    // The area the rows are drawn in and the row height; visible rows = area height / height.
    void SetRowArea(const SRectI& area);
    void SetRowHeight(int32_t height);
    const SRectI& GetRowArea() const { return m_listArea; }
    int32_t GetRowHeight() const { return m_rowHeight; }
    int32_t GetVisibleRows() const { return m_visibleRows; }
    void SetMultiSelect(bool on) { m_multiSelect = on ? 1 : 0; }

    // False when the column already has a width.
    bool SetColumnWidth(int32_t column, int32_t width);
    int32_t GetColumnCount() const { return m_columnCount; }
    const std::vector<SListColumn>& GetColumns() const { return m_columns; }

    // The node's ScrollBar child goes to CreateScrollBar, its Columns child to DefineColumn.
    bool LoadChildren(const pugi::xml_node* node);
    virtual bool CreateScrollBar(const pugi::xml_node* node, const pugi::xml_node* child, CCtlBase* parent) = 0;
    virtual bool DefineColumn(const pugi::xml_node& node) = 0;
    CCtlScrollBarV* GetScrollBar() const { return m_scrollBar; }

    // (source, row) / (source, first visible row).
    CDelegateList m_clickHandlers;
    CDelegateList m_rightClickHandlers;
    CDelegateList m_doubleClickHandlers;
    CDelegateList m_scrollHandlers;

protected:
    // The vertical bar of the list from a ScrollBar child (background, need2bt) at `rect`.
    bool MakeScrollBar(const pugi::xml_node* child, const SRectI& rect, CCtlBase* parent);
    // A column read from a Columns node: width, colour and the font made from the spec.
    void ApplyColumn(int32_t index, const SColumnSpec& spec);
    // The event's point in control coordinates and whether it is a mouse event inside the
    // list area (edges included).
    bool PointInArea(const SInputEvent& event, int32_t* x, int32_t* y) const;
    SListCell* Cell(int32_t row, int32_t column) const;
    // The font a new cell starts with (SimSun 12, weight 0), made once.
    uint32_t DefaultCellFont();
    void RaiseRow(CDelegateList& list, int32_t row) {
        list.Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)), static_cast<uintptr_t>(static_cast<intptr_t>(row)));
    }

    std::deque<std::unique_ptr<SListRow>> m_rows;
    std::vector<SListRow*> m_pinned;
    int32_t m_firstVisible = 0;
    int32_t m_columnCount = 1;
    uint8_t m_multiSelect = 0;
    SRectI m_listArea{0, 0, 0, 0};
    int32_t m_rowHeight = 16;
    int32_t m_visibleRows = 0;
    std::vector<SListColumn> m_columns; // empty until the column count is set
    CCtlScrollBarV* m_scrollBar = nullptr; // child of the list

private:
    uint32_t m_cellFont = 0;
    uint8_t m_cellFontMade = 0;
};

} // namespace Ctl2D
