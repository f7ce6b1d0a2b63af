/*
 * Keeps the rows, cells, selection and columns that the concrete lists share. m_rows owns each row
 * through a unique_ptr, and m_pinned holds plain pointers to some of the same rows, so a row must
 * leave m_pinned when it is destroyed. Cell access goes through GetRow and Cell, which return null
 * for an index out of range, and the setters then do nothing. Loading walks the XML children and
 * passes them to virtual functions, whose implementations can use MakeScrollBar and ApplyColumn.
 */
#include "2DControl/lists/CtlListCtrl.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "2DControl/lists/ListColumns.h"
#include "system/input/InputEvent.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {

CCtlListCtrl::~CCtlListCtrl() { DeleteAllItems(); }

uint32_t CCtlListCtrl::DefaultCellFont() {
    // The flag, not the handle, records that the lookup was done, so a handle of 0 is also kept
    // and not asked for again.
    if (!m_cellFontMade) {
        if (CFontMgr* fonts = CFontMgr::Get())
            m_cellFont = fonts->GetFont("SimSun", 0, 12, 0, false);
        m_cellFontMade = 1;
    }
    return m_cellFont;
}

int32_t CCtlListCtrl::AppendRow(const char* text, bool pinned) { return InsertRow(GetRowCount(), text, pinned); }

// Returns the index the row really got. With three rows, index 1 puts the new row at 1 and moves
// the old one to 2, while index 7 or -1 appends and returns 3.
int32_t CCtlListCtrl::InsertRow(int32_t index, const char* text, bool pinned) {
    if (!text)
        return -1;
    auto row = std::make_unique<SListRow>();
    // At least one cell is made, because the text goes into cells[0] below. The row keeps this
    // count for its lifetime here; changing m_columnCount later does not resize rows that exist.
    const int32_t columns = m_columnCount > 0 ? m_columnCount : 1;
    row->columnCount = columns;
    row->cells.resize(static_cast<size_t>(columns));
    const uint32_t font = DefaultCellFont();
    for (SListCell& cell : row->cells)
        cell.font = font;
    row->cells[0].text = text;
    if (pinned) {
        row->pinned = 1;
        // The plain pointer is taken before the unique_ptr is moved into m_rows. Moving changes
        // the owner but not the row's address, so the pointer stays valid.
        m_pinned.push_back(row.get());
    }
    if (index < 0 || index >= GetRowCount()) {
        m_rows.push_back(std::move(row));
        return GetRowCount() - 1;
    }
    m_rows.insert(m_rows.begin() + index, std::move(row));
    return index;
}

// The pointer refers to the row object and not to a slot in the deque, so inserting or deleting
// other rows does not invalidate it.
SListRow* CCtlListCtrl::GetRow(int32_t row) const {
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(row)].get();
}

SListCell* CCtlListCtrl::Cell(int32_t row, int32_t column) const {
    SListRow* r = GetRow(row);
    // Checked against the row's own column count, since rows made under different column counts
    // can have different numbers of cells.
    if (!r || column < 0 || column >= r->columnCount)
        return nullptr;
    return &r->cells[static_cast<size_t>(column)];
}

bool CCtlListCtrl::DeleteItem(int32_t row) {
    SListRow* r = GetRow(row);
    if (!r)
        return false;
    // The pointer is removed from m_pinned first, because erasing from m_rows destroys the row and
    // would leave m_pinned pointing at freed memory. For a row that is not pinned this removes
    // nothing.
    m_pinned.erase(std::remove(m_pinned.begin(), m_pinned.end(), r), m_pinned.end());
    m_rows.erase(m_rows.begin() + row);
    return true;
}

void CCtlListCtrl::DeleteAllItems() {
    m_pinned.clear();
    m_rows.clear();
}

bool CCtlListCtrl::SetRowData(int32_t row, uintptr_t value) {
    SListRow* r = GetRow(row);
    if (!r)
        return false;
    r->userData = value;
    return true;
}

bool CCtlListCtrl::GetItemData(int32_t row, uintptr_t* value) const {
    SListRow* r = GetRow(row);
    if (!r || !value)
        return false;
    *value = r->userData;
    return true;
}

// The text is stored in the row's tip field; null clears it.
void CCtlListCtrl::SetRowKey(int32_t row, const char* text) {
    if (SListRow* r = GetRow(row))
        r->tip = text ? text : "";
}

void CCtlListCtrl::SetRowEnabled(int32_t row, bool enabled) {
    if (SListRow* r = GetRow(row))
        r->enabled = enabled ? 1 : 0;
}

bool CCtlListCtrl::GetItemText(int32_t row, int32_t column, std::string& out) const {
    const SListCell* cell = Cell(row, column);
    if (!cell)
        return false;
    out = cell->text;
    return true;
}

// A colour of 0 and a null font mean "keep the present one". A colour of 0 can therefore only be
// stored through SetItemColor, whereas a font handle of 0 can be passed here because the font
// comes by pointer.
void CCtlListCtrl::SetItemTextRaw(int32_t row, int32_t column, const char* text, const uint32_t* font, uint32_t colour) {
    SListCell* cell = Cell(row, column);
    if (!cell)
        return;
    cell->text = text ? text : "";
    if (colour)
        cell->colour = colour;
    if (font)
        cell->font = *font;
}

void CCtlListCtrl::SetItemColor(int32_t row, int32_t column, uint32_t colour) {
    if (SListCell* cell = Cell(row, column))
        cell->colour = colour;
}

void CCtlListCtrl::SetItemFlag(int32_t row, int32_t column, uint8_t flag) {
    if (SListCell* cell = Cell(row, column))
        cell->flag = flag;
}

void CCtlListCtrl::SetItemFontHandle(int32_t row, int32_t column, uint32_t font) {
    if (SListCell* cell = Cell(row, column))
        cell->font = font;
}

void CCtlListCtrl::SetItemPics(int32_t row, int32_t column, uint32_t texture, int32_t left, int32_t top, int32_t right,
                               int32_t bottom, bool useRect) {
    SListCell* cell = Cell(row, column);
    if (!cell)
        return;
    cell->picture = texture;
    cell->picRect = {left, top, right, bottom};
    cell->useRect = useRect ? 1 : 0;
    // A picture replaces the label control of the cell, which is destroyed here. The cell's text,
    // font and colour stay.
    cell->ctl.reset();
}

// Under multi-select this is the selected row with the lowest index, not the one selected last.
int32_t CCtlListCtrl::GetCurSel() const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->selected)
            return static_cast<int32_t>(i);
    return -1;
}

bool CCtlListCtrl::GetNextSel(int32_t* index) const {
    if (!index)
        return false;
    // The search starts after *index, so a walk begins with -1. With rows 2 and 5 selected,
    // successive calls give 2, then 5, then false with *index still 5. Values below -1 start at
    // row 0.
    for (int32_t i = std::max(*index + 1, 0); i < GetRowCount(); ++i) {
        if (m_rows[static_cast<size_t>(i)]->selected) {
            *index = i;
            return true;
        }
    }
    return false;
}

int32_t CCtlListCtrl::GetSelCount() const {
    return static_cast<int32_t>(std::count_if(m_rows.begin(), m_rows.end(), [](const auto& r) { return r->selected != 0; }));
}

void CCtlListCtrl::ClearSelection() {
    for (auto& r : m_rows)
        r->selected = 0;
}

void CCtlListCtrl::SelectRow(int32_t row) {
    SListRow* r = GetRow(row);
    // Leaving before ClearSelection means that an index outside the list keeps the current
    // selection.
    if (!r)
        return;
    if (m_multiSelect) {
        r->selected ^= 1;
        return;
    }
    ClearSelection();
    r->selected = 1;
}

void CCtlListCtrl::SetRowArea(const SRectI& area) {
    m_listArea = area;
    // Whole rows only: an area 100 high with rows of 16 gives 6.
    if (m_rowHeight)
        m_visibleRows = (area.bottom - area.top) / m_rowHeight;
}

void CCtlListCtrl::SetRowHeight(int32_t height) {
    m_rowHeight = height;
    // A row height of 0 shows no rows rather than dividing by zero.
    m_visibleRows = height ? (m_listArea.bottom - m_listArea.top) / height : 0;
}

bool CCtlListCtrl::LoadChildren(const pugi::xml_node* node) {
    if (!node)
        return true;
    for (pugi::xml_node child = node->first_child(); child; child = child.next_sibling()) {
        // Text and comment nodes are skipped, and elements with other names are ignored. The first
        // child that fails ends the loading, but children handled before it are not undone.
        if (child.type() != pugi::node_element)
            continue;
        bool ok = true;
        if (std::strcmp(child.name(), "ScrollBar") == 0)
            ok = CreateScrollBar(node, &child, this);
        else if (std::strcmp(child.name(), "Columns") == 0)
            ok = DefineColumn(child);
        if (!ok)
            return false;
    }
    return true;
}

// The child may be null; the bar then has no background and need2bt stays true. An absent or
// unreadable need2bt attribute also leaves the default.
bool CCtlListCtrl::MakeScrollBar(const pugi::xml_node* child, const SRectI& rect, CCtlBase* parent) {
    std::string background;
    bool need2bt = true;
    if (child) {
        const CXmlAttrSet attrs(*child);
        if (const char* bg = attrs.Find("background"))
            background = bg;
        attrs.Bool("need2bt", &need2bt);
    }
    auto bar = std::make_unique<CCtlScrollBarV>();
    if (!bar->Create(background.empty() ? nullptr : background.c_str(), &rect, parent, child, need2bt))
        return false;
    // Until Create succeeds the unique_ptr owns the bar and deletes it on the early return, and
    // m_scrollBar keeps its old value. After release the list holds only a plain pointer.
    m_scrollBar = bar.release();
    return true;
}

void CCtlListCtrl::ApplyColumn(int32_t index, const SColumnSpec& spec) {
    if (index < 0 || static_cast<size_t>(index) >= m_columns.size())
        return;
    // Has to come before the font is set, because a first-time width also resets font and colour.
    // Its result is ignored: when the column already has a width the call changes nothing, and the
    // assignments below overwrite the column anyway.
    SetColumnWidth(index, static_cast<int32_t>(spec.width));
    SListColumn& c = m_columns[static_cast<size_t>(index)];
    if (CFontMgr* fonts = CFontMgr::Get())
        c.font = fonts->GetFont(spec.face.c_str(), 0, spec.height, spec.weight, spec.italic);
    c.colour = spec.colour;
    c.width = static_cast<int32_t>(spec.width);
}

bool CCtlListCtrl::PointInArea(const SInputEvent& event, int32_t* x, int32_t* y) const {
    // The point is packed as two signed 16-bit halves, x low and y high. With nData 0x0014FFFB x
    // is -5 and y is 20; without the int16_t cast x would become 65531.
    SPointF p{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
              static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    ScreenToLocal(&p);
    *x = static_cast<int32_t>(p.x);
    *y = static_cast<int32_t>(p.y);
    // The range test relies on the mouse events lying between these two values. x and y have been
    // written by now, so the caller gets the point even when the result is false.
    const bool mouse = event.nType >= INPUT_LBUTTON_DOWN && event.nType <= INPUT_WHEEL;
    return mouse && *x >= m_listArea.left && *x <= m_listArea.right && *y >= m_listArea.top && *y <= m_listArea.bottom;
}

bool CCtlListCtrl::SetColumnWidth(int32_t column, int32_t width) {
    if (column < 0 || static_cast<size_t>(column) >= m_columns.size())
        return false;
    SListColumn& c = m_columns[static_cast<size_t>(column)];
    // A width of 0 means not set yet, so a column given width 0 can still be set later. Any other
    // width is final for this function.
    if (c.width != 0)
        return false;
    c.width = width;
    c.font = 0;
    c.colour = 0xff000000;
    return true;
}

} // namespace Ctl2D
