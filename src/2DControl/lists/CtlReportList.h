#pragma once
// The multi-column list of most screens (layout node ReportList; also the combo box's
// drop-down): rows of cells with texts, pictures or labels, pinned rows at the top, a vertical
// scroll bar by rows, a selection filled in blue or marked with a hover picture.
#include <cstdint>
#include <string>

#include "2DControl/lists/CtlListCtrl.h"
#include "system/render/TextureMgr.h"

namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlScrollBarV;

class CCtlReportList : public CCtlListCtrl {
public:
    static constexpr uint32_t kSelectionColour = 0xff0000c8;

    CCtlReportList() = default;
    ~CCtlReportList() override;

    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node);
    bool CreateScrollBar(const pugi::xml_node* node, const pugi::xml_node* child, CCtlBase* parent) override;
    bool DefineColumn(const pugi::xml_node& node) override;
    bool SetColumnCount(int32_t count);
    void SetHoverPic(const char* name);

    int32_t InsertItemAt(int32_t index, const char* text);
    // Appends a row styled by the first column and updates the scroll range.
    int32_t InsertItem(const char* text, uintptr_t data);
    // Inserts a row at `row` (appended when outside the list) whose cells take the first column's
    // colour and font with no other style, then updates the scroll range; the new row's index,
    // or -1 when no row was inserted.
    int32_t InsertItemWithColors(int32_t row, const char* text);
    void UpdateScrollRange();
    // Deletes every row, then fits the scroll range (to 0).
    void Clear();
    // The first row (in display order) whose first cell's text equals `text` exactly; -1 when none.
    int32_t FindItem(const char* text) const;
    // Deletes the row at `row` and fits the scroll range to the rows left; false for no such row.
    bool DeleteRow(int32_t row);
    void SetItemText(int32_t row, int32_t column, const char* text, const uint32_t* font = nullptr, uint32_t colour = 0);
    void SetItemFont(int32_t row, int32_t column, bool bold);
    void SetItemLabel(int32_t row, int32_t column, const char* text);
    void SetItemLabelAt(int32_t row, int32_t column, const char* text, int32_t dx, int32_t dy);
    // The cell shows the animated picture `folder` + `file` (its frames in turn), no text,
    // moved `dx` right and `dy` down from the cell's corner.
    void SetItemAnim(int32_t row, int32_t column, const char* folder, const char* file, int32_t dx = 0, int32_t dy = 0);
    // The row's selected flag; false for no such row.
    bool GetRowValue(int32_t row) const;
    void SelectItem(int32_t row);
    void SetPageRowsFlag(uint8_t value);
    void EnsureRowVisible(int32_t row) override;
    int32_t GetRowAt(int32_t x, int32_t y) override;
    // Bound to the scroll bar.
    void OnScroll(CCtlScrollBar* bar, int32_t position);

    void SetTextFormats(uint32_t horizontal, uint32_t vertical) { m_hTextFormat = horizontal; m_vTextFormat = vertical; }
    void SetPicFormats(uint32_t horizontal, uint32_t vertical) { m_hPicFormat = horizontal; m_vPicFormat = vertical; }
    void SetHoverSelect(bool on) { m_hoverSelect = on ? 1 : 0; }
    void EnableDoubleClick(bool on) { m_doubleClick = on ? 1 : 0; }

    bool Draw(C2DElement* parent) override;
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    int32_t m_defaultFontHeight = 12;
    int32_t m_defaultWeight = 400;
    uint8_t m_defaultItalic = 0;

private:
    // The cell's place in the list (the row area's top), moved by dx, dy.
    SRectI CellRect(int32_t column, int32_t dx, int32_t dy) const;
    void DrawRow(SListRow& row, const SRectI& rect, bool pinned);
    void DrawAligned(uint32_t texture, const SRectI& source, const SRectI& box);

    uint8_t m_hoverSelect = 0;
    uint8_t m_hoverPicOn = 0;
    STexRect m_hoverPic;
    uint32_t m_hTextFormat = 1, m_vTextFormat = 4;
    uint32_t m_hPicFormat = 0, m_vPicFormat = 0;
    uint8_t m_doubleClick = 1;
};

} // namespace Ctl2D
