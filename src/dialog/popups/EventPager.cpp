/*
 * Moves the current page and its highlighted button together, so that page minus button stays the
 * first page of the block shown.
 */
#include "dialog/popups/EventPager.h"

#include <algorithm>

void CEventPager::Reset(int count)
{
    SetCount(count);
    m_page = 1;
    m_button = 0;
}

int CEventPager::RowsShown() const
{
    return std::clamp(m_count - GetFirstRow(), 0, m_rows);
}

bool CEventPager::Next(bool* newBlock)
{
    *newBlock = false;
    if (m_page >= GetPageCount())
        return false;
    ++m_page;
    // From page 5, button 4, the next page is 6 on button 0, and the block starts at 6.
    if (m_button == 4) {
        m_button = 0;
        *newBlock = true;
    } else {
        ++m_button;
    }
    return true;
}

bool CEventPager::Previous(bool* newBlock)
{
    *newBlock = false;
    if (m_page <= 1)
        return false;
    --m_page;
    if (m_button == 0) {
        m_button = 4;
        *newBlock = true;
    } else {
        --m_button;
    }
    return true;
}

bool CEventPager::JumpForward(bool* newBlock)
{
    *newBlock = false;
    // Needs five further pages: of 8 pages, page 3 jumps to 8 but page 4 stays.
    if (GetPageCount() - m_page < 5)
        return false;
    m_page += 5;
    *newBlock = true;
    return true;
}

bool CEventPager::JumpBack(bool* newBlock)
{
    *newBlock = false;
    if (m_page <= 1)
        return false;
    if (m_page - 1 >= 5) {
        m_page -= 5;
    } else {
        m_page = 1;
        m_button = 0;
    }
    *newBlock = true;
    return true;
}
