/*
 * Runs a pop-up menu's input: the first event binds the buttons, and later ones track the hover
 * and decide whether the menu closes. An item click arrives through the bound handler and closes
 * the menu through Close, which also tells the UI manager.
 */
#include "2DControl/CtlPopMenu.h"

#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

bool CCtlPopMenu::OnInput(const SInputEvent& event) {
    if (!m_hooked) {
        // The buttons exist only once the layout has been read: bind them at the first event.
        for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling) {
            const int32_t kind = c->GetKind();
            if (kind == kCtlButton || kind == kCtlCheckBox)
                c->AddHandler(kOnClick, MakeDelegate(this, &CCtlPopMenu::OnItemClick));
        }
        // Set once, because binding again would call OnItemClick twice per click.
        m_hooked = 1;
    }
    const auto x = static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF));
    const auto y = static_cast<float>(static_cast<int16_t>(event.nData >> 16));
    const bool inside = HitTest({x, y});
    TrackHover(event, inside);
    if (event.nType == INPUT_LBUTTON_DOWN) {
        if (inside)
            return true;
        SetVisible(false);
        SetEnable(false);
        // The menu is hidden, but the press is not reported as taken.
        return false;
    }
    return inside;
}

void CCtlPopMenu::OnItemClick(int32_t, ICtlInput*, int32_t) {
    if (m_keepOpen) {
        // The request covers one click; the next one closes the menu.
        m_keepOpen = 0;
        return;
    }
    Close();
}

void CCtlPopMenu::Close() {
    SetVisible(false);
    SetEnable(false);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->HidePopMenu();
}

} // namespace Ctl2D
