/*
 * Keeps a list of rows and cells, its columns and its scroll bar in step with one another. Create
 * loads the layout children first, then fits whatever scroll bar is there and binds it to
 * OnScroll. The shared state is m_firstVisible, a row index here: OnScroll and EnsureRowVisible
 * write it, and GetRowAt adds it to turn a mouse position into a row. Columns are sized once and
 * lend their font and colour to cells that ask for no style of their own.
 */
#include "2DControl/lists/CtlReportList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "2DControl/lists/ListColumns.h"
#include "system/base/QelException.h"
#include "system/render/FontMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {

constexpr const char* kSource = ".\\2DControl\\CtlListCtrl";

} // namespace

CCtlReportList::~CCtlReportList() = default;

bool CCtlReportList::Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node) {
    if (!C2DElement::Create(picName, rect))
        return false;
    if (!LoadChildren(node))
        return false;
    // The scroll bar is optional here. Its page size and range are set before OnScroll is bound,
    // so the setup cannot reach the list's own scroll handlers.
    if (m_scrollBar) {
        // A list with no visible rows still gives the bar a page of 1.
        m_scrollBar->SetPageSize(m_visibleRows ? m_visibleRows : 1);
        UpdateScrollRange();
        m_scrollBar->m_scrollHandlers.Add(MakeDelegate(this, &CCtlReportList::OnScroll));
    }
    return Attach(picName, parent);
}

bool CCtlReportList::CreateScrollBar(const pugi::xml_node* node, const pugi::xml_node* child, CCtlBase* parent) {
    // The bar is made once. With a bar in place, a call succeeds only when it brings neither node
    // nor child, so a second definition is refused.
    if (m_scrollBar)
        return !node && !child;
    int32_t offsetUL = 0, offsetDR = 0;
    if (child) {
        const CXmlAttrSet attrs(*child);
        if (attrs.Int("offsetUL", &offsetUL) == EAttrRead::kBad)
            ThrowQelException(kSource, 1177, "Ctl2D::CCtlReportList::CreateScrollBar", "xml error at offset=\"%s\"",
                              attrs.Find("offsetUL"));
        if (attrs.Int("offsetDR", &offsetDR) == EAttrRead::kBad)
            ThrowQelException(kSource, 1191, "Ctl2D::CCtlReportList::CreateScrollBar", "xml error at offset=\"%s\"",
                              attrs.Find("offsetDR"));
    }
    // The bar starts one pixel right of the row area, and the offsets shorten it at its ends. With
    // a row area from 10 to 210, offsetUL 5 and offsetDR 8, it runs from 15 to 202.
    const SRectI r{m_listArea.right + 1, m_listArea.top + offsetUL, m_listArea.left + m_localRect.right + 1,
                   m_listArea.bottom - offsetDR};
    return MakeScrollBar(child, r, parent);
}

bool CCtlReportList::DefineColumn(const pugi::xml_node& node) {
    static const SColumnRules kRules{kSource, "Ctl2D::CCtlReportList::DefineColumn", 1007, 1046, 1038, 1077, 1093, 1110, true};
    // The first callback sizes the column array and the second fills in one column of it.
    ReadColumns(
        node, kRules, &m_defaultFontHeight, [this](uint32_t count) { SetColumnCount(static_cast<int32_t>(count)); },
        [this](int32_t i, const SColumnSpec& spec) { ApplyColumn(i, spec); });
    return true;
}

// Works once per list: a count of zero or less, or a second call, returns false and leaves the
// existing columns alone.
bool CCtlReportList::SetColumnCount(int32_t count) {
    if (!m_columns.empty() || count <= 0)
        return false;
    m_columnCount = count;
    uint32_t font = 0;
    if (CFontMgr* fonts = CFontMgr::Get())
        font = fonts->GetFont("SimSun", 0, 12, 0, false);
    // Columns start opaque black with width 0, and DrawRow draws nothing for a column until it
    // gets a width.
    m_columns.assign(static_cast<size_t>(count), SListColumn{font, 0xff000000, 0});
    return true;
}

// Switches selected rows from the colour fill to a picture. The name is joined to the picture
// folder current at this call, so a later folder change does not affect it.
void CCtlReportList::SetHoverPic(const char* name) {
    m_hoverPicOn = 1;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        m_hoverPic = pics->GetPic((GetCurPicFolder() + (name ? name : "")).c_str());
}

// Leaves the scroll range alone; a caller follows up with UpdateScrollRange, as
// InsertItemWithColors does.
int32_t CCtlReportList::InsertItemAt(int32_t index, const char* text) { return InsertRow(index, text, false); }

int32_t CCtlReportList::InsertItem(const char* text, uintptr_t data) {
    const int32_t row = AppendRow(text, false);
    if (SListRow* r = GetRow(row)) {
        r->userData = data;
        // Only the first cell is styled here; without columns it keeps the style AppendRow gave
        // it.
        if (!m_columns.empty()) {
            r->cells[0].colour = m_columns[0].colour;
            r->cells[0].font = m_columns[0].font;
        }
    }
    UpdateScrollRange();
    return row;
}

int32_t CCtlReportList::InsertItemWithColors(int32_t row, const char* text) {
    const int32_t at = InsertItemAt(row, text);
    SListRow* r = at < 0 ? nullptr : GetRow(at);
    if (!r)
        return -1;
    // Every cell takes the style of column 0, not of its own column. Without columns the colour
    // falls back to a new cell's default and the font to 0.
    for (SListCell& cell : r->cells) {
        cell.colour = m_columns.empty() ? SListCell{}.colour : m_columns[0].colour;
        cell.font = m_columns.empty() ? 0 : m_columns[0].font;
        cell.flag = 0;
        cell.useRect = 0;
    }
    UpdateScrollRange();
    return at;
}

bool CCtlReportList::DeleteRow(int32_t row) {
    const bool deleted = DeleteItem(row);
    UpdateScrollRange();
    return deleted;
}

// The range counts the rows that do not fit on a page: 30 rows with 10 visible give 0 to 20, and 5
// rows give 0 to 0. Call it after any change in the number of rows.
void CCtlReportList::UpdateScrollRange() {
    if (m_scrollBar)
        m_scrollBar->SetRange(0, std::max(0, GetRowCount() - m_visibleRows));
}

void CCtlReportList::Clear() {
    DeleteAllItems();
    UpdateScrollRange();
}

int32_t CCtlReportList::FindItem(const char* text) const {
    if (!text)
        return -1;
    for (int32_t row = 0; row < GetRowCount(); ++row) {
        const SListRow* r = GetRow(row);
        if (r && !r->cells.empty() && r->cells[0].text == text)
            return row;
    }
    return -1;
}

// Needs the columns to exist and throws otherwise, while a column index out of range is ignored. A
// null font or a colour of 0 means the column's own, so 0 cannot be set as a colour through this
// call.
void CCtlReportList::SetItemText(int32_t row, int32_t column, const char* text, const uint32_t* font, uint32_t colour) {
    if (m_columns.empty())
        ThrowQelException("2DControl/CtlListCtrl", 504, "Ctl2D::CCtlReportList::SetItemText", "m_pcolumn==Null");
    if (column < 0 || static_cast<size_t>(column) >= m_columns.size())
        return;
    const SListColumn& c = m_columns[static_cast<size_t>(column)];
    if (!colour)
        colour = c.colour;
    const uint32_t f = font ? *font : c.font;
    SetItemTextRaw(row, column, text, &f, colour);
}

// Only turns bold on; passing false leaves the cell's font as it is.
void CCtlReportList::SetItemFont(int32_t row, int32_t column, bool bold) {
    if (!bold)
        return;
    if (CFontMgr* fonts = CFontMgr::Get())
        SetItemFontHandle(row, column, fonts->GetFont("", 0, m_defaultFontHeight, 700, m_defaultItalic != 0));
}

// Gives the cell's place in the first row slot; DrawRow adds the offset of the real row. With
// widths 50, 80 and 30, column 2 spans 130 to 160 from the left edge. A column past the last gets
// an empty width at the right end.
SRectI CCtlReportList::CellRect(int32_t column, int32_t dx, int32_t dy) const {
    int32_t x = m_listArea.left;
    for (int32_t i = 0; i < column && static_cast<size_t>(i) < m_columns.size(); ++i)
        x += m_columns[static_cast<size_t>(i)].width;
    const int32_t w = static_cast<size_t>(column) < m_columns.size() ? m_columns[static_cast<size_t>(column)].width : 0;
    return SRectI{x + dx, m_listArea.top + dy, x + w + dx, m_listArea.top + m_rowHeight + dy};
}

bool CCtlReportList::GetRowValue(int32_t row) const {
    const SListRow* r = GetRow(row);
    return r && r->selected;
}

void CCtlReportList::SetItemAnim(int32_t row, int32_t column, const char* folder, const char* file, int32_t dx, int32_t dy) {
    SListCell* cell = Cell(row, column);
    if (!cell)
        return;
    // The old content goes first, so a cell whose control cannot be created ends up empty.
    cell->picture = 0;
    cell->text.clear();
    cell->ctl.reset();
    const SRectI r = CellRect(column, dx, dy);
    // The control has no parent: the cell owns it, and DrawRow updates and draws it.
    auto anim = std::make_unique<CCtlStatic>();
    if (!anim->Create(nullptr, &r, nullptr, -1))
        return;
    const std::string name = std::string(folder ? folder : "") + (file ? file : "");
    anim->SetAnimationName(name.c_str());
    anim->RestartAnimation();
    cell->ctl = std::move(anim);
    // The first frame stands in the cell as its picture too, so that the cell shows it whether
    // or not the animation has drawn yet.
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name.c_str(), &frames);
    if (!frames.empty()) {
        const STexRect& f = frames.front();
        cell->picture = f.handle;
        cell->picRect = {f.left, f.top, f.right, f.bottom};
        // Tells DrawRow whether to cut the frame out by picRect or to use a rectangle of the
        // cell's size.
        cell->useRect = f.rectFlag != 0;
    }
}

void CCtlReportList::SetItemLabelAt(int32_t row, int32_t column, const char* text, int32_t dx, int32_t dy) {
    SListCell* cell = Cell(row, column);
    if (!cell)
        return;
    // Unlike SetItemAnim this keeps the cell's text, which DrawRow still draws after the label.
    cell->picture = 0;
    cell->ctl.reset();
    const SRectI r = CellRect(column, dx, dy);
    auto label = std::make_unique<CCtlLabel>();
    if (!label->Create(nullptr, &r, nullptr, -1))
        return;
    label->SetText(text ? text : "");
    cell->ctl = std::move(label);
}

void CCtlReportList::SetItemLabel(int32_t row, int32_t column, const char* text) { SetItemLabelAt(row, column, text, 0, 0); }

void CCtlReportList::SelectItem(int32_t row) {
    SelectRow(row);
    EnsureRowVisible(row);
}

// Sets the selected flag on the rows of the current page, in multi-select lists only. The null
// check covers a last page that is not full.
void CCtlReportList::SetPageRowsFlag(uint8_t value) {
    if (!m_multiSelect)
        return;
    for (int32_t i = m_firstVisible; i < m_firstVisible + m_visibleRows; ++i)
        if (SListRow* r = GetRow(i))
            r->selected = value;
}

// Puts the row at the top of the page, or shows the last full page when too few rows follow. With
// 30 rows and 10 visible, row 5 gives 5 and row 25 gives 20. It scrolls even if the row was
// already in view.
void CCtlReportList::EnsureRowVisible(int32_t row) {
    const int32_t count = GetRowCount();
    if (count - row < m_visibleRows)
        m_firstVisible = std::max(0, count - m_visibleRows);
    else
        m_firstVisible = row;
    if (m_scrollBar)
        m_scrollBar->SetPos(m_firstVisible);
}

int32_t CCtlReportList::GetRowAt(int32_t x, int32_t y) {
    if (x < m_listArea.left || x > m_listArea.right || y < m_listArea.top || y > m_listArea.bottom || m_rowHeight <= 0)
        return -1;
    // With top 100, row height 20 and first visible row 4, y 145 gives 45 / 20 + 4 = 6. The result
    // can lie past the last row, so callers look it up with GetRow and check for null.
    return (y - m_listArea.top) / m_rowHeight + m_firstVisible;
}

void CCtlReportList::OnScroll(CCtlScrollBar*, int32_t position) {
    // Stored before the handlers run, so they see the list at its new position.
    m_firstVisible = position;
    m_scrollHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)),
                           static_cast<uintptr_t>(static_cast<intptr_t>(position)));
}

} // namespace Ctl2D
