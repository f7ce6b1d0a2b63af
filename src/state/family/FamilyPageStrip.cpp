/*
 * Moves a window of seven page labels over the family list while keeping one rule: the chosen
 * label's number is the current page + 1. Every step that moves first unselects, then changes row,
 * button or labels, and selects last. That order matters because Relabel repaints all the labels
 * and would wipe out the chosen colour.
 */
#include "state/family/FamilyPageStrip.h"

#include <cstddef>

namespace familycenter {

int32_t LastPage(int32_t n)
{
    // Division toward zero: n of 0 and of 1 both give page 0.
    return (n - 1) / kFamiliesPerPage;
}

void SPageStrip::Reset()
{
    firstRow = 0;
    curButton = 0;
    Relabel(1, false, 0);
    Select();
}

void SPageStrip::Unselect()
{
    colours[size_t(curButton)] = kLabelNormal;
}

void SPageStrip::Select()
{
    colours[size_t(curButton)] = kLabelChosen;
}

void SPageStrip::Relabel(int32_t first, bool greyBeyond, int32_t n)
{
    // Page indices start at 0 and labels at 1, hence last + 1: with n = 20 the last page is 2, and
    // labels above 3 turn grey.
    const int32_t last = LastPage(n);
    for (int k = 0; k < kStripLabels; ++k) {
        numbers[size_t(k)] = first + k;
        colours[size_t(k)] = greyBeyond && numbers[size_t(k)] > last + 1 ? kLabelBeyond : kLabelNormal;
    }
}

bool SPageStrip::ClickLabel(int label, int32_t n)
{
    if (label < 0 || label >= kStripLabels)
        return false;
    // Each label away from the chosen one is eight rows: from row 16 on button 2, label 4 leads to
    // row 32, which needs n of at least 33.
    const int32_t row = firstRow + (label - curButton) * kFamiliesPerPage;
    if (row < 0 || row + 1 > n)
        return false;
    Unselect();
    firstRow = row;
    curButton = label;
    Select();
    return true;
}

bool SPageStrip::Home(int32_t)
{
    if (firstRow == 0)
        return false;
    const int32_t page = Page();
    Unselect();
    // Seven pages back would pass the first label, so the strip returns to page 0.
    if (page < curButton + kStripLabels) {
        Relabel(1, false, 0);
        curButton = 0;
        firstRow = 0;
    } else {
        Relabel(page - 6 - curButton, false, 0);
        firstRow -= kStripLabels * kFamiliesPerPage;
    }
    Select();
    return true;
}

bool SPageStrip::Up(int32_t)
{
    if (firstRow == 0)
        return false;
    const int32_t page = Page();
    Unselect();
    if (curButton > 0) {
        curButton -= 1;
    } else if (page - 1 < kStripLabels) {
        Relabel(1, false, 0);
        curButton = page - 1;
    } else {
        // The strip slides back so its last label shows the new page: from page 9 the labels run 3
        // to 9, and 9 is page 8.
        Relabel(page - 6, false, 0);
        curButton = kStripLabels - 1;
    }
    firstRow -= kFamiliesPerPage;
    Select();
    return true;
}

bool SPageStrip::Down(int32_t n)
{
    const int32_t last = LastPage(n);
    if (firstRow >= kFamiliesPerPage * last)
        return false;
    const int32_t page = Page();
    Unselect();
    curButton += 1;
    if (curButton == kStripLabels) {
        // Past the last button the new page takes label 0: from page 6 the labels start at 8.
        Relabel(page + 2, true, n);
        curButton = 0;
    }
    firstRow += kFamiliesPerPage;
    Select();
    return true;
}

bool SPageStrip::End(int32_t n)
{
    const int32_t page = Page();
    // The jump is made only if a full seven pages remain; it never stops short at the last page.
    if (LastPage(n) < page + kStripLabels)
        return false;
    Unselect();
    Relabel(page + 8 - curButton, true, n);
    firstRow += kStripLabels * kFamiliesPerPage;
    Select();
    return true;
}

} // namespace familycenter
