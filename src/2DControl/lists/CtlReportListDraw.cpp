// Drawing and mouse input of the report list.
#include "2DControl/lists/CtlReportList.h"

#include "system/input/InputEvent.h"

namespace Ctl2D {

// Places a picture at its source size inside a box. Bit 1 centres it and bit 2 sets it right, else
// it goes left; bit 4 centres it vertically and bit 8 sets it at the bottom, else it goes to the
// top. The centring bits win when both are set. A picture 24 wide in a box 100 wide starts 38
// pixels in.
void CCtlReportList::DrawAligned(uint32_t texture, const SRectI& source, const SRectI& box) {
    const int32_t w = source.right - source.left;
    const int32_t h = source.bottom - source.top;
    int32_t x = box.left, y = box.top;
    if (m_hPicFormat & 1)
        x = box.left + (box.right - box.left - w) / 2;
    else if (m_hPicFormat & 2)
        x = box.right - w;
    if (m_vPicFormat & 4)
        y = box.top + (box.bottom - box.top - h) / 2;
    else if (m_vPicFormat & 8)
        y = box.bottom - h;
    DrawPic(static_cast<float>(x), static_cast<float>(y), texture, &source, m_colour);
}

// Paints the selection first, then each cell's control, picture and text in that order, so later
// parts lie over earlier ones.
void CCtlReportList::DrawRow(SListRow& row, const SRectI& rect, bool pinned) {
    if (row.selected) {
        if (m_hoverPicOn) {
            const SRectI source{m_hoverPic.left, m_hoverPic.top, m_hoverPic.right, m_hoverPic.bottom};
            if (pinned)
                DrawPic(static_cast<float>(rect.left), static_cast<float>(rect.top), m_hoverPic.handle,
                        m_hoverPic.rectFlag ? &source : nullptr, m_colour);
            else
                DrawAligned(m_hoverPic.handle, source, rect);
        } else {
            FillRect(&rect, kSelectionColour);
        }
    }
    int32_t x = m_listArea.left;
    const uint32_t format = m_vTextFormat | m_hTextFormat | 32;
    // Without columns only the first cell is drawn, across the whole row. Otherwise cells beyond
    // the columns, or columns beyond the cells, are left out.
    const size_t columns = std::min(row.cells.size(), m_columns.empty() ? size_t{1} : m_columns.size());
    for (size_t c = 0; c < columns; ++c) {
        const int32_t width = m_columns.empty() ? rect.right - rect.left : m_columns[c].width;
        const SRectI cellRect{x, rect.top, x + width, rect.bottom};
        SListCell& cell = row.cells[c];
        // A column without width is a key the list keeps for its rows (a name, an id): the font
        // engine does not cut text at the rectangle, so its text would spill over its neighbours.
        if (width <= 0) {
            x += width;
            continue;
        }
        if (cell.ctl) {
            // CellRect placed the control for the first row slot, so it is moved down for this
            // draw and moved back after. In the third slot with row height 20 the shift is 40.
            // Without the way back the shifts would add up from frame to frame.
            const float shift = pinned ? 0.0f : static_cast<float>(rect.top - m_listArea.top);
            cell.ctl->m_y += shift;
            cell.ctl->Update();
            cell.ctl->Draw(this);
            cell.ctl->m_y -= shift;
        }
        if (cell.picture) {
            // A cell without its own rectangle shows a cell-sized part from the texture's top left
            // corner.
            const SRectI source = cell.useRect ? cell.picRect : SRectI{0, 0, width, m_rowHeight};
            DrawAligned(cell.picture, source, cellRect);
        }
        if (!cell.text.empty())
            DrawText(cell.font, cell.text.c_str(), -1, &cellRect, format, cell.colour);
        x += width;
    }
}

// Fills the visible slots from the top: pinned rows take the first ones whatever the scroll
// position, and ordinary rows share what is left.
bool CCtlReportList::Draw(C2DElement* parent) {
    if (!CCtlStatic::Draw(parent))
        return false;
    const auto rowRect = [this](int32_t slot) {
        return SRectI{m_listArea.left, m_listArea.top + slot * m_rowHeight, m_listArea.right,
                      m_listArea.top + (slot + 1) * m_rowHeight};
    };
    int32_t slot = 0;
    for (; slot < static_cast<int32_t>(m_pinned.size()) && slot < m_visibleRows; ++slot)
        DrawRow(*m_pinned[static_cast<size_t>(slot)], rowRect(slot), true);
    // Ordinary rows: without pinned rows the first visible row is the index itself.
    int32_t skip = m_firstVisible;
    size_t i = 0;
    if (m_pinned.empty()) {
        i = static_cast<size_t>(std::max(0, skip));
        skip = 0;
    }
    for (; i < m_rows.size() && slot < m_visibleRows; ++i) {
        SListRow& row = *m_rows[i];
        if (row.pinned)
            continue;
        // With pinned rows present, m_firstVisible counts ordinary rows only, so that many are
        // passed over one by one before drawing starts.
        if (skip > 0) {
            --skip;
            continue;
        }
        DrawRow(row, rowRect(slot), false);
        ++slot;
    }
    return true;
}

bool CCtlReportList::OnInput(const SInputEvent& event) {
    int32_t x = 0, y = 0;
    const bool inside = PointInArea(event, &x, &y);
    // Runs before the early return, so the hover state also hears of events outside the list.
    TrackHover(event, inside);
    if (!inside || !TakeHover())
        return false;
    const int32_t index = GetRowAt(x, y);
    SListRow* row = GetRow(index);
    // Empty space below the rows still consumes the event; a move there hides the tip.
    if (!row) {
        if (event.nType == INPUT_MOUSE_MOVE)
            ShowTip(false);
        return true;
    }
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        if (!row->enabled)
            return false;
        // Selecting before raising lets click handlers find the new selection in place.
        SelectRow(index);
        RaiseRow(m_clickHandlers, index);
        return true;
    case INPUT_RBUTTON_DOWN:
        if (!row->enabled)
            return false;
        // Right-click handlers run before the selection changes. The row is then selected and the
        // click handlers run too, so a right click also counts as a click.
        RaiseRow(m_rightClickHandlers, index);
        SelectRow(index);
        RaiseRow(m_clickHandlers, index);
        return true;
    case INPUT_LBUTTON_DBLCLK:
        // With double clicks turned off the event is still consumed, but nothing is selected or
        // raised.
        if (!m_doubleClick)
            return true;
        if (!row->enabled)
            return false;
        SelectRow(index);
        RaiseRow(m_doubleClickHandlers, index);
        return true;
    case INPUT_MOUSE_MOVE:
        ShowTip(true);
        if (m_tipWnd)
            SetTipText(row->tip.c_str());
        if (m_hoverSelect)
            SelectRow(index);
        return true;
    default:
        return true;
    }
}

void CCtlReportList::UpdateInput() { UpdateTip(); }

} // namespace Ctl2D
