// Drawing and mouse input of the text list.
#include "2DControl/lists/CtlTextList.h"

#include "2DControl/labels/TextMeasure.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"

namespace Ctl2D {

// Runs round the colour wheel in six steps of 255 ms, from red over yellow, green, cyan, blue and
// magenta back to red, fully opaque. For 1800 ms, t is 270, so phase is 1 and e is 15, which gives
// red 240, green 255 and blue 0.
uint32_t CCtlTextList::CycleColour(uint32_t timeMs) {
    const uint32_t t = timeMs % kColourCycleMs;
    const uint32_t e = t % 255;
    const uint32_t phase = t / 255;
    uint32_t r = 0, g = 0, b = 0;
    switch (phase) {
    case 0: r = 0xff; g = e; break;
    case 1: r = 255 - e; g = 0xff; break;
    case 2: g = 0xff; b = e; break;
    case 3: g = 255 - e; b = 0xff; break;
    case 4: r = e; b = 0xff; break;
    default: r = 0xff; b = 255 - e; break;
    }
    return 0xff000000u | r << 16 | g << 8 | b;
}

// Draws a row in one of three ways: a pinned row as plain text with any codes still readable, a
// row without pictures as one text, and a row with pictures piece by piece.
void CCtlTextList::DrawLine(SListRow& row, int32_t top, int32_t height, bool pinned, uint32_t cycle) {
    const SListCell& cell = row.cells[0];
    const uint32_t colour = cell.flag ? cycle : cell.colour;
    const int32_t left = m_listArea.left;
    const int32_t width = m_columns.empty() ? m_listArea.right - left : m_columns[0].width;
    const char* text = cell.text.c_str();
    const auto n = static_cast<int32_t>(cell.text.size());
    if (pinned) {
        const SRectI r{left, top, left + width, top + height};
        DrawText(cell.font, text, -1, &r, 32, colour);
    } else if (row.expressions.empty()) {
        const SRectI r{left, top, left + width, top + height};
        DrawText(cell.font, text, -1, &r, 0, colour);
    } else {
        int32_t x = left, from = 0;
        // Draws the text up to each code, then the picture, and goes on behind the code. For
        // "hi#1yo" with a code at bytes 2 to 3, this gives "hi", a picture and "yo". It relies on
        // the pictures being in text order.
        for (auto& e : row.expressions) {
            // Keeps the piece inside the text should the cell's text be shorter than the code's
            // position.
            const int32_t end = std::min(e->start, n);
            if (end > from) {
                const int32_t w = MeasureWidth(cell.font, text + from, end - from);
                const SRectI r{x, top, x + w, top + height};
                DrawText(cell.font, text + from, end - from, &r, 32, colour);
                x += w;
            }
            // Set on every draw, because the row's place changes as the list scrolls.
            e->ctl->m_x = static_cast<float>(x);
            e->ctl->m_y = static_cast<float>(top);
            e->ctl->Draw(this);
            // The same 24 pixels that AddText counted for a picture when it wrapped the line.
            x += 24;
            from = e->end + 1;
        }
        if (from < n) {
            const SRectI r{x, top, left + width + 24 * static_cast<int32_t>(row.expressions.size()), top + height};
            DrawText(cell.font, text + from, n - from, &r, 32, colour);
        }
    }
    // A cell picture shows at the row's left edge; the next row starts at the left again.
    if (cell.picture && cell.useRect)
        DrawPic(static_cast<float>(left), static_cast<float>(top), cell.picture, &cell.picRect, m_colour);
}

bool CCtlTextList::Draw(C2DElement* parent) {
    if (!CCtlStatic::Draw(parent))
        return false;
    // Worked out once per frame, so all flagged cells show the same colour.
    const uint32_t cycle = CycleColour(LocalNow());
    int32_t slot = 0;
    // Pinned rows have the plain line height, and only those that fit whole are drawn.
    for (; slot < static_cast<int32_t>(m_pinned.size()) && (slot + 1) * m_rowHeight <= m_visibleHeight; ++slot)
        DrawLine(*m_pinned[static_cast<size_t>(slot)], m_listArea.top + slot * m_rowHeight, m_rowHeight, true, cycle);
    int32_t y = m_listArea.top + slot * m_rowHeight;
    int32_t acc = 0;
    for (auto& row : m_rows) {
        if (row->pinned)
            continue;
        const int32_t h = RowHeight(*row);
        // The height above the row counts ordinary rows only, as pinned ones were skipped before.
        const int32_t before = acc;
        acc += h;
        // Rows above the offset, or cut by it, are not drawn.
        if (before < m_firstVisible)
            continue;
        // Stops at the first row that would cross the lower edge, so no row is drawn cut off.
        if (y + h > m_listArea.bottom)
            break;
        DrawLine(*row, y, h, false, cycle);
        y += h;
    }
    return true;
}

bool CCtlTextList::OnInput(const SInputEvent& event) {
    int32_t x = 0, y = 0;
    const bool inside = PointInArea(event, &x, &y);
    TrackHover(event, inside);
    if (event.nType == INPUT_MOUSE_MOVE)
        m_wasInside = inside ? 1 : 0;
    if (!inside || !TakeHover())
        return false;
    const auto source = reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this));
    const int32_t index = GetRowAt(x, y);
    const bool hasRow = GetRow(index) != nullptr;
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        // A press on empty space is consumed but neither selects nor raises anything.
        if (hasRow) {
            SelectRow(index);
            RaiseRow(m_clickHandlers, index);
        }
        return true;
    case INPUT_RBUTTON_DOWN:
        if (hasRow) {
            // The right press captures input before the handlers run; the release gives it back
            // only while this list is still the focus control.
            SetCaptured(true);
            SelectRow(index);
            RaiseRow(m_rightClickHandlers, index);
        }
        return true;
    case INPUT_RBUTTON_UP:
        if (GetFocusCtl() == static_cast<ICtlInput*>(this))
            SetCaptured(false);
        return true;
    case INPUT_MOUSE_MOVE:
        // Raised for every move the list handles, with or without a row under the mouse.
        Raise(kOnMove, source, 0);
        if (m_hoverSelect && hasRow)
            SelectRow(index);
        return true;
    default:
        return true;
    }
}

} // namespace Ctl2D
