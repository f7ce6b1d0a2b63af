/*
 * Breaks added text into rows that fit the first column and scrolls them by pixels. AddString and
 * AddStringColor choose font and colour, then AddText measures the text, cuts it, appends a row
 * per line and hands each row its expression pictures. Rows differ in height, so the scroll range
 * and the hit test both add up row heights. The column width is read while text is added, so the
 * columns must be defined before the first text.
 */
#include "2DControl/lists/CtlTextList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>

#include "2DControl/bars/ScrollBars.h"
#include "2DControl/labels/TextMeasure.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "2DControl/lists/ListColumns.h"
#include "system/render/FontMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {

constexpr const char* kTextListSource = ".\\2DControl\\CtlTextList";

} // namespace

CCtlTextList::CCtlTextList() {
    // This font serves every line after the first of a wrapped text, and stays 0 when there is no
    // font manager.
    if (CFontMgr* fonts = CFontMgr::Get())
        m_defaultFont = fonts->GetFont("SimSun", 0, 12, 14, false);
}

CCtlTextList::~CCtlTextList() = default;

bool CCtlTextList::Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node) {
    if (!C2DElement::Create(picName, rect))
        return false;
    // Unlike the report list, this one cannot be created without a scroll bar, because the row
    // area is worked out from the bar's width.
    if (!LoadChildren(node) || !m_scrollBar)
        return false;
    const SRectI source = picName ? m_srcRect : SRectI{0, 0, m_localRect.right, m_localRect.bottom};
    // The bar takes its width from the right side: a source 300 wide with a bar of 16 leaves 284
    // for text.
    const SRectI area{source.left, source.top, source.right - m_scrollBar->m_localRect.right, source.bottom};
    m_listArea = area;
    m_visibleHeight = area.bottom - area.top;
    if (m_rowHeight)
        m_visibleRows = m_visibleHeight / m_rowHeight;
    // Page, step and range are all in pixels. The visible height has to be set by now, as
    // UpdateScrollBar subtracts it.
    m_scrollBar->SetPageSize(m_visibleHeight ? m_visibleHeight : 1);
    m_scrollBar->SetStep(kScrollStep);
    UpdateScrollBar();
    m_scrollBar->m_scrollHandlers.Add(MakeDelegate(this, &CCtlTextList::OnScroll));
    return Attach(picName, parent);
}

bool CCtlTextList::CreateScrollBar(const pugi::xml_node* node, const pugi::xml_node* child, CCtlBase* parent) {
    if (m_scrollBar)
        return !node && !child;
    const SRectI r{m_listArea.right + 1, m_listArea.top, m_listArea.left + m_localRect.right + 1, m_listArea.bottom};
    return MakeScrollBar(child, r, parent);
}

bool CCtlTextList::DefineColumn(const pugi::xml_node& node) {
    static const SColumnRules kRules{kTextListSource, "Ctl2D::CCtlTextList::DefineColumn", 574, 614, 606, 645, 660, 676, false};
    // ReadColumns wants a place for a font height, which this list does not keep.
    int32_t unused = 12;
    ReadColumns(
        node, kRules, &unused, [this](uint32_t count) { SetColumnCount(static_cast<int32_t>(count)); },
        [this](int32_t i, const SColumnSpec& spec) { ApplyColumn(i, spec); });
    return true;
}

bool CCtlTextList::SetColumnCount(int32_t count) {
    if (!m_columns.empty() || count <= 0)
        return false;
    m_columnCount = count;
    // The column font stays 0 because AddText sets a font on each row's cell.
    m_columns.assign(static_cast<size_t>(count), SListColumn{0, 0xff000000, 0});
    return true;
}

int32_t CCtlTextList::RowHeight(const SListRow& row) const {
    return row.expressions.empty() ? m_rowHeight : kPictureRowHeight;
}

int32_t CCtlTextList::TotalHeight() const {
    int32_t total = 0;
    for (const auto& row : m_rows)
        total += RowHeight(*row);
    return total;
}

void CCtlTextList::UpdateScrollBar() {
    // With 500 pixels of rows and 200 visible, the range is 0 to 300.
    if (m_scrollBar)
        m_scrollBar->SetRange(0, std::max(0, TotalHeight() - m_visibleHeight));
}

void CCtlTextList::OnScroll(CCtlScrollBar*, int32_t position) {
    m_firstVisible = position;
    m_scrollHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)),
                           static_cast<uintptr_t>(static_cast<intptr_t>(position)));
}

int32_t CCtlTextList::AddString(const char* text, const uint32_t* font, bool plain) {
    uint32_t f = font ? *font : 0;
    if (!font)
        if (CFontMgr* fonts = CFontMgr::Get())
            f = fonts->GetDefaultFont();
    return AddText(text, f, false, 0, plain);
}

int32_t CCtlTextList::AddStringColor(const char* text, uint32_t colour, bool plain) {
    uint32_t f = 0;
    if (CFontMgr* fonts = CFontMgr::Get())
        f = fonts->GetDefaultFont();
    return AddText(text, f, true, colour, plain);
}

// Each pass of the outer loop measures items until one goes over the width, picks a cut, stores
// the part before it as a row and drops it from the text. An empty text still makes one empty row.
int32_t CCtlTextList::AddText(const char* text, uint32_t font, bool useColour, uint32_t colour, bool plain) {
    if (!text)
        return -1;
    CPicFolderScope folder("Expressions\\");
    std::string rest;
    for (const char* p = text; *p; ++p)
        if (*p != '\n' && *p != '\r')
            rest += *p;
    const int32_t width = m_columns.empty() ? 0 : m_columns[0].width;
    int32_t first = -1;
    bool firstLine = true;
    // Each pass makes one row; the rest of the text goes round again with the list's font.
    for (;;) {
        const uint32_t measureFont = firstLine ? font : m_defaultFont;
        ExpressionList codes;
        // The codes are searched again on each pass, since their positions count from the start of
        // the shortened text.
        if (m_expressions && !plain)
            CChatHelper::FindExpressionCodes(rest, &codes);
        const auto n = static_cast<int32_t>(rest.size());
        const char* s = rest.data();
        // In word, a value of 0 or more is where the current single-byte word starts, -1 marks a
        // double-byte character and -2 means no word is open. lastStart is the start of the item
        // measured last.
        int32_t w = 0, word = -2, i = 0, lastStart = 0;
        bool lastPicture = false, lastDouble = false, overflow = false, prevBlank = true;
        size_t code = 0;
        while (i < n) {
            while (code < codes.size() && codes[code]->start < i)
                ++code; // a code overlapping one already placed stays text
            lastStart = i;
            if (code < codes.size() && codes[code]->start == i) {
                ExpressionOccurrence& e = *codes[code];
                const SRectI r{0, 0, 24, 24};
                e.ctl->SetAniInterval(static_cast<int32_t>(e.period));
                e.ctl->Create(e.picture.c_str(), &r, nullptr, -1);
                w += 24;
                // The end of a code is its last byte, so the text goes on one byte later.
                i = e.end + 1;
                ++code;
                lastPicture = true;
                lastDouble = false;
                word = -2;
                prevBlank = false;
            } else {
                const int32_t bytes = CharBytes(s, i, n);
                w += CharWidth(measureFont, s + i, bytes);
                const auto c = static_cast<unsigned char>(s[i]);
                lastPicture = false;
                lastDouble = bytes == 2;
                if (IsBlankChar(c))
                    word = -2;
                else if (bytes == 2)
                    word = -1;
                else if (prevBlank)
                    word = i;
                prevBlank = IsBlankChar(c);
                i += bytes;
            }
            if (w > width) {
                overflow = true;
                break;
            }
        }
        int32_t cut = n;
        // Cuts before the word that went over, or before the last item when that is a picture, a
        // double-byte character or a blank. With 10-pixel characters and width 60, "hello world"
        // overflows at "w", so word is 6 and the rows are "hello " and "world". A word that began
        // the row has word 0 and is split where it overflows.
        if (overflow) {
            if (lastPicture || lastDouble)
                cut = lastStart;
            else if (word > 0)
                cut = word;
            else
                cut = lastStart;
            // A line always takes at least its first item, so every pass moves on.
            if (cut <= 0)
                cut = i;
            // The single item taken was the whole rest; without this an empty row would follow.
            if (cut >= n)
                overflow = false;
        }
        const std::string line = rest.substr(0, static_cast<size_t>(cut));
        const int32_t row = AppendRow(line.c_str(), plain);
        if (first < 0)
            first = row;
        SListRow* r = GetRow(row);
        SListCell& cell = r->cells[0];
        if (useColour) {
            cell.colour = colour;
            cell.font = m_defaultFont;
        } else {
            cell.font = measureFont;
        }
        // Pictures before the cut move into the row, which then owns them. Those after it are
        // dropped with codes and made again in the next pass. A picture that got no width is left
        // out, and its code shows as text.
        for (auto& e : codes)
            if (e->start < cut && e->ctl->m_localRect.right != 0)
                r->expressions.push_back(std::move(e));
        if (!overflow)
            break;
        UpdateScrollBar();
        rest.erase(0, static_cast<size_t>(cut));
        firstLine = false;
    }
    UpdateScrollBar();
    return first;
}

// With offset 32, top 100 and y 110 the target is 42; rows of 16, 24 and 16 pixels add up to 16,
// 40 and 56, so row 2 is hit. A point exactly on a border belongs to the lower row. Below the last
// row the result is the row count, which is no valid index.
int32_t CCtlTextList::GetRowAt(int32_t x, int32_t y) {
    const int32_t target = m_firstVisible + y - m_listArea.top;
    int32_t total = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        total += RowHeight(*m_rows[i]);
        if (total > target)
            return static_cast<int32_t>(i);
    }
    return GetRowCount();
}

void CCtlTextList::EnsureRowVisible(int32_t offset) {
    const int32_t total = TotalHeight();
    // With 500 pixels in all and 200 visible, an offset of 400 is pulled back to 300, so the last
    // page is full.
    if (total - offset < m_visibleHeight)
        offset = total - m_visibleHeight;
    m_firstVisible = offset;
    if (m_scrollBar)
        m_scrollBar->SetPos(offset);
}

void CCtlTextList::UpdateInput() {
    UpdateTip();
    // The pictures were created without a parent, so the list has to update them itself, in every
    // row, shown or not.
    for (auto& row : m_rows)
        for (auto& e : row->expressions)
            e->ctl->Update();
}

} // namespace Ctl2D
