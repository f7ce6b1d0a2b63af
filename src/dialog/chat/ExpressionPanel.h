#pragma once
// The pop-up from which a player picks an expression picture instead of typing its code: it
// wraps the "expression" window of the screen's chat pop menu. 48 normal expressions on two
// pages of 24 buttons; in the room also the monkey sets the player owns (one page each) and the
// kitty set. A pick only calls the bound handlers with its index (0-47 normal, 50-85 monkey as
// (set + 5) x 10 + button, 100-105 kitty); the chat manager decides what it does.
#include <cstdint>
#include <vector>

#include "2DControl/Delegate.h"

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class ICtlInput;
} // namespace Ctl2D

class CExpressionPanel {
public:
    static constexpr int kButtons = 24, kSetButtons = 6, kNormalPages = 2, kMonkeySets = 4;
    static constexpr uint32_t kPageLabelColour = 0xFFFAFFF2;

    // The full panel (tabs and the monkey and kitty parts in the room and the house).
    explicit CExpressionPanel(Ctl2D::CCtlBase* window);
    // Normal expressions only (the item bag's panel).
    static CExpressionPanel* CreateNormalOnly(Ctl2D::CCtlBase* window, uint8_t normalOnly);
    ~CExpressionPanel();
    CExpressionPanel(const CExpressionPanel&) = delete;
    CExpressionPanel& operator=(const CExpressionPanel&) = delete;

    void Show(bool on);
    void MoveToCursor();
    void ShowCurrentPage();

    void OnButtonClick(uintptr_t, Ctl2D::ICtlInput* sender);
    void OnPrevPage();
    void OnNextPage();
    void OnTabClick(uintptr_t, Ctl2D::ICtlInput* sender);

    // Handlers called with the pick index, in binding order.
    Ctl2D::CDelegateList& PickHandlers() { return m_pickHandlers; }
    int32_t GetCurrentPage() const { return m_page; }
    const std::vector<int>& OwnedMonkeySets() const { return m_monkeySets; }

private:
    CExpressionPanel(Ctl2D::CCtlBase* window, bool full, uint8_t normalOnly);
    void Bind(Ctl2D::CCtlBase* ctl, void (CExpressionPanel::*method)(uintptr_t, Ctl2D::ICtlInput*));
    void BuildTabs(bool room);
    void BuildCommon();
    void OnPrevClick(uintptr_t, Ctl2D::ICtlInput*);
    void OnNextClick(uintptr_t, Ctl2D::ICtlInput*);
    void TurnPage(int step);
    void SetNormalTips();
    void SetSetTips(Ctl2D::CCtlBase* const* buttons, bool kitty, int set);
    bool InRoomTabs() const;
    void SetLabel(Ctl2D::CCtlLabel* label, int value);

    uint32_t m_id = 0; // how the controls' delegates find the panel while it lives

    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase *m_prev = nullptr, *m_next = nullptr;
    Ctl2D::CCtlBase* m_buttons[kButtons] = {};
    Ctl2D::CCtlBase* m_pages[kNormalPages] = {};
    Ctl2D::CCtlBase* m_monkeyPages[kMonkeySets] = {};
    Ctl2D::CCtlBase* m_kittyPage = nullptr;
    Ctl2D::CCtlLabel *m_current = nullptr, *m_total = nullptr;
    int32_t m_page = 0;
    std::vector<int> m_monkeySets;
    Ctl2D::CCtlBase* m_monkeyButtons[kSetButtons] = {};
    Ctl2D::CCtlBase* m_kittyButtons[kSetButtons] = {};
    Ctl2D::CCtlBase *m_normalTab = nullptr, *m_monkeyTab = nullptr, *m_kittyTab = nullptr;
    Ctl2D::CCtlBase* m_selectedTab = nullptr;
    uint8_t m_normalOnly = 0;
    Ctl2D::CDelegateList m_pickHandlers;
};
