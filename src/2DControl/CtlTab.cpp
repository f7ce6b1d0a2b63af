/*
 * Binds check boxes and pages by name in the first frame and then keeps one page on show. Clicks
 * and SelectTab both end in OnTabClick, which first settles the checked state per index and then
 * shows and enables each page to match. The arrays are indexed by tab number, and a gap in the
 * numbering leaves null entries that the loops pass over.
 */
#include "2DControl/CtlTab.h"

#include <cstdio>

#include "2DControl/CtlByName.h"
#include "2DControl/buttons/CtlButton.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"

namespace Ctl2D {

void CCtlTab::Initialize() {
    const std::string& n = m_name;
    for (int32_t i = 0; i < kMaxTabs; ++i) {
        const std::string check = n + "Check" + std::to_string(i);
        m_buttons[i] = GetCtlByName(check.c_str());
        if (!m_buttons[i])
            continue;
        m_buttons[i]->AddHandler(kOnClick, MakeDelegate(this, &CCtlTab::OnTabClick));
        // The count is the highest index found plus one, not the number of boxes: Check0 and
        // Check3 alone give 4.
        m_tabCount = i + 1;
        const std::string window = n + "Window" + std::to_string(i);
        CCtlBase* page = GetCtlByName(window.c_str());
        if (!page)
            ThrowQelException(".\\2DControl\\CtlTable", 61, "Ctl2D::CCtlTab::Initialize", "Can't find control: Name=%s",
                              window.c_str());
        m_pages[i] = page;
        page->SetVisible(false);
        page->SetEnable(false);
    }
    // Without a Check0 no tab starts selected, and GetCurSel returns 20.
    if (m_buttons[0]) {
        SetButtonOn(0, true);
        if (m_pages[0]) {
            m_pages[0]->SetVisible(true);
            m_pages[0]->SetEnable(true);
        }
    }
}

bool CCtlTab::SelectTab(int32_t index) {
    if (m_tabCount == 0 || index < 0 || index >= m_tabCount || !m_buttons[index])
        return false;
    // Takes the same path as a real click; code 1 makes the handler settle the checked states. A
    // gap was refused above.
    OnTabClick(1, m_buttons[index], 0);
    return true;
}

int32_t CCtlTab::GetCurSel() const {
    for (int32_t i = 0; i < kMaxTabs; ++i)
        if (m_buttons[i] && m_checked[i])
            return i;
    return kMaxTabs;
}

void CCtlTab::HideAllPages() {
    // The checked states stay as they are, so GetCurSel still names the tab and a click on it
    // shows its page again.
    for (CCtlBase* page : m_pages) {
        if (!page)
            continue;
        page->SetVisible(false);
        page->SetEnable(false);
    }
}

void CCtlTab::OnTabClick(int32_t code, ICtlInput* source, uintptr_t) {
    if (code == 1) {
        // The check box has toggled itself already (its own handler comes first), so a click on
        // the selected tab would un-press it and an earlier tab would stay pressed: exactly the
        // clicked one is set on.
        CCtlBase* clicked = CtlFromInput(source);
        for (int32_t i = 0; i < kMaxTabs; ++i)
            SetButtonOn(i, m_buttons[i] && m_buttons[i] == clicked);
    }
    // Other codes skip the block above and only apply the stored states to the pages again.
    for (int32_t i = 0; i < kMaxTabs; ++i) {
        if (!m_buttons[i] || !m_pages[i])
            continue;
        m_pages[i]->SetVisible(m_checked[i] != 0);
        m_pages[i]->SetEnable(m_checked[i] != 0);
    }
}

void CCtlTab::SetButtonOn(int32_t index, bool on) {
    m_checked[index] = on ? 1 : 0;
    // The cast gives null for a gap or another kind of control; the state is then kept in the
    // array alone.
    if (auto* box = dynamic_cast<CCtl3StateButton*>(m_buttons[index]))
        box->SetCheck(on);
}

bool CCtlTab::OnInput(const SInputEvent& event) {
    const SPointF p{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                    static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    const bool inside = HitTest(p);
    TrackHover(event, inside);
    if (inside)
        TakeHover();
    return false;
}

void CCtlTab::UpdateInput() {
    if (!m_bound) {
        // Set before the call, so an Initialize that throws is not run again next frame, which
        // would bind the click handlers twice.
        m_bound = 1;
        Initialize();
    }
    UpdateTip();
}

} // namespace Ctl2D
