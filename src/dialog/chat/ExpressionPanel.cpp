/*
 * Looks up the controls of an expression window by name, binds their clicks and turns a click into
 * a pick index for the bound handlers. A click arrives through a delegate that finds its panel in
 * a shared table by number. m_selectedTab and m_page hold the state: a tab click resets both, page
 * turning moves m_page, and a button click reads both to work out the index. The tabs count only
 * for a full panel in the room; elsewhere page turns and button clicks follow the normal pages.
 * Controls that were not found stay null and are skipped.
 */
#include "dialog/chat/ExpressionPanel.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace {

// The panel's controls belong to the pop-menu window, which the UI manager replaces whenever a
// pop menu loads, and the panel may go first or last. The controls' delegates therefore reach
// the panel through its number: a panel that is gone is no longer found and the click does
// nothing.
std::unordered_map<uint32_t, CExpressionPanel*>& LivePanels()
{
    // The pointers are not owned: a panel adds itself in its constructor and removes itself in its
    // destructor.
    static std::unordered_map<uint32_t, CExpressionPanel*> panels;
    return panels;
}
// Starts at 1, so the initial 0 of m_id belongs to no panel. Numbers are not handed back when a
// panel goes.
uint32_t g_nextPanel = 1;

class CPanelDelegate final : public Ctl2D::CDelegate {
public:
    using Method = void (CExpressionPanel::*)(uintptr_t, Ctl2D::ICtlInput*);
    CPanelDelegate(uint32_t panel, Method method) : m_panel(panel), m_method(method) {}
    // The first argument is passed on as it is, the second is the clicked control as an ICtlInput
    // pointer, the third is dropped. The number is looked up at every click and not cached, since
    // the panel may have been deleted after the binding.
    intptr_t Invoke(uintptr_t a, uintptr_t b, uintptr_t) override
    {
        auto it = LivePanels().find(m_panel);
        if (it != LivePanels().end())
            (it->second->*m_method)(a, reinterpret_cast<Ctl2D::ICtlInput*>(b));
        return 0;
    }
    void* GetTarget() const override { return nullptr; }
    Ctl2D::SDelegateMethod GetMethod() const override { return Ctl2D::detail::MethodId(m_method); }

private:
    uint32_t m_panel;
    Method m_method;
};

bool IsState(int state)
{
    const CChatSysMgr* chatMgr = CChatSysMgr::Get();
    return chatMgr && chatMgr->CurrentState() == state;
}

void ShowCtl(Ctl2D::CCtlBase* ctl, bool on)
{
    if (ctl) {
        ctl->SetVisible(on);
        ctl->SetEnable(on);
    }
}

void SetVisibleOnly(Ctl2D::CCtlBase* ctl, bool on)
{
    if (ctl)
        ctl->SetVisible(on);
}

Ctl2D::CCtlBase* FindF(const char* format, int n)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return ui ? ui->FindCtl(name) : nullptr;
}

Ctl2D::CCtlBase* FindPanelControl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindCtl(name) : nullptr;
}

// The cast to ICtlInput may shift the pointer, so both sides are compared as the same base type. A
// null control does not match even a null sender.
bool IsSender(Ctl2D::ICtlInput* sender, Ctl2D::CCtlBase* ctl)
{
    return ctl && sender == static_cast<Ctl2D::ICtlInput*>(ctl);
}

} // namespace

CExpressionPanel::CExpressionPanel(Ctl2D::CCtlBase* window) : CExpressionPanel(window, true, 0) {}

CExpressionPanel* CExpressionPanel::CreateNormalOnly(Ctl2D::CCtlBase* window, uint8_t normalOnly)
{
    return new CExpressionPanel(window, false, normalOnly);
}

// The number must be set and registered before the build calls, because each delegate gets a copy
// of m_id. Tabs are built for a full panel in the room or the house; in any other state the panel
// has the normal pages alone.
CExpressionPanel::CExpressionPanel(Ctl2D::CCtlBase* window, bool full, uint8_t normalOnly) : m_window(window)
{
    m_id = g_nextPanel++;
    LivePanels()[m_id] = this;
    ShowCtl(m_window, false);
    m_normalOnly = normalOnly;
    if (full && IsState(chat::kRoom))
        BuildTabs(true);
    else if (full && IsState(chat::kHouse))
        BuildTabs(false);
    BuildCommon();
}

CExpressionPanel::~CExpressionPanel()
{
    LivePanels().erase(m_id);
}

void CExpressionPanel::Bind(Ctl2D::CCtlBase* ctl, void (CExpressionPanel::*method)(uintptr_t, Ctl2D::ICtlInput*))
{
    if (ctl)
        ctl->AddHandler(Ctl2D::kOnClick, new CPanelDelegate(m_id, method));
}

void CExpressionPanel::BuildTabs(bool room)
{
    m_normalTab = FindPanelControl("NormalExp");
    Bind(m_normalTab, &CExpressionPanel::OnTabClick);
    m_monkeyTab = FindPanelControl("MonkeyExp");
    Bind(m_monkeyTab, &CExpressionPanel::OnTabClick);
    SetVisibleOnly(m_monkeyTab, false);
    const CPlayerInfo* own = chat::OwnRecord();
    // The house comes here with room false: its tabs are looked up and bound, but the set list
    // stays empty and both extra tabs stay hidden.
    if (room && own)
        for (int set = 0; set < kMonkeySets; ++set)
            if (own->m_monkeySets[set] != INT32_MAX)
                m_monkeySets.push_back(set);
    if (!m_monkeySets.empty())
        SetVisibleOnly(m_monkeyTab, true);
    for (int set = 0; set < kMonkeySets; ++set) {
        m_monkeyPages[set] = FindF("MonkeyExpBg%d", set);
        SetVisibleOnly(m_monkeyPages[set], false);
    }
    for (int i = 0; i < kSetButtons; ++i) {
        m_monkeyButtons[i] = FindF("BtMonkeyExpSel_%d", i);
        Bind(m_monkeyButtons[i], &CExpressionPanel::OnButtonClick);
    }
    m_kittyTab = FindPanelControl("HelloKittyExp");
    Bind(m_kittyTab, &CExpressionPanel::OnTabClick);
    SetVisibleOnly(m_kittyTab, false);
    // Both 0 and INT32_MAX count as not having the kitty set.
    if (room && own && own->m_kittyValue != 0 && own->m_kittyValue != INT32_MAX)
        SetVisibleOnly(m_kittyTab, true);
    m_kittyPage = FindPanelControl("HelloKittyExpBg");
    SetVisibleOnly(m_kittyPage, false);
    for (int i = 0; i < kSetButtons; ++i) {
        m_kittyButtons[i] = FindF("BtHelloKittyExpSel_%d", i);
        Bind(m_kittyButtons[i], &CExpressionPanel::OnButtonClick);
    }
}

void CExpressionPanel::BuildCommon()
{
    using Ctl2D::MakeDelegate;
    m_prev = FindPanelControl("preexp");
    if (m_prev)
        m_prev->AddHandler(Ctl2D::kOnClick, new CPanelDelegate(m_id, &CExpressionPanel::OnPrevClick));
    m_next = FindPanelControl("nextexp");
    if (m_next)
        m_next->AddHandler(Ctl2D::kOnClick, new CPanelDelegate(m_id, &CExpressionPanel::OnNextClick));
    for (int p = 0; p < kNormalPages; ++p) {
        m_pages[p] = FindF("ExpBg%d", p);
        SetVisibleOnly(m_pages[p], false);
    }
    for (int i = 0; i < kButtons; ++i) {
        m_buttons[i] = FindF("BtExpSel_%d", i);
        Bind(m_buttons[i], &CExpressionPanel::OnButtonClick);
    }
    SetVisibleOnly(m_pages[0], true);
    m_page = 0;
    m_current = dynamic_cast<Ctl2D::CCtlLabel*>(FindPanelControl("CurrentPage"));
    m_total = dynamic_cast<Ctl2D::CCtlLabel*>(FindPanelControl("TotalPage"));
    SetLabel(m_total, 2);
    SetLabel(m_current, 1);
    for (Ctl2D::CCtlLabel* label : {m_current, m_total}) {
        if (label) {
            label->SetTextColor(kPageLabelColour);
            label->SetShadowMode(2);
        }
    }
    SetNormalTips();
}

void CExpressionPanel::SetLabel(Ctl2D::CCtlLabel* label, int value)
{
    if (label)
        label->SetTextInt(value);
}

// A button's code number is page x 24 + button: button 5 on page 1 gets the tip of code 29. This
// must run after a change of m_page, or the tips describe the other page.
void CExpressionPanel::SetNormalTips()
{
    for (int i = 0; i < kButtons; ++i) {
        if (!m_buttons[i])
            continue;
        std::string code;
        CChatHelper::GetExpressionCode(m_page * kButtons + i, code);
        m_buttons[i]->SetTipText(code.c_str());
    }
}

// Monkey codes run on across the sets, six each: set 2, button 3 is code 15. The kitty codes are 0
// to 5 and ignore the set. This numbering is separate from the pick index.
void CExpressionPanel::SetSetTips(Ctl2D::CCtlBase* const* buttons, bool kitty, int set)
{
    for (int i = 0; i < kSetButtons; ++i)
        if (buttons[i])
            buttons[i]->SetTipText(
                (kitty ? CChatHelper::GetKittyCode(i) : CChatHelper::GetMonkeyCode(set * kSetButtons + i)).c_str());
}

void CExpressionPanel::Show(bool on)
{
    ShowCtl(m_window, on);
}

void CExpressionPanel::MoveToCursor()
{
    if (m_window)
        m_window->MoveToCursor();
}

bool CExpressionPanel::InRoomTabs() const
{
    return IsState(chat::kRoom) && !m_normalOnly;
}

// Does nothing for a full panel in the room, where the visible page depends on the chosen tab.
// Elsewhere the low bit of m_page keeps the index within the two normal pages.
void CExpressionPanel::ShowCurrentPage()
{
    if (IsState(chat::kRoom) && !m_normalOnly)
        return;
    for (Ctl2D::CCtlBase* page : m_pages)
        SetVisibleOnly(page, false);
    SetVisibleOnly(m_pages[m_page & 1], true);
}

void CExpressionPanel::OnPrevClick(uintptr_t, Ctl2D::ICtlInput*)
{
    TurnPage(-1);
}

void CExpressionPanel::OnNextClick(uintptr_t, Ctl2D::ICtlInput*)
{
    TurnPage(1);
}

void CExpressionPanel::OnPrevPage()
{
    TurnPage(-1);
}

void CExpressionPanel::OnNextPage()
{
    TurnPage(1);
}

void CExpressionPanel::TurnPage(int step)
{
    // The null test matters: before the first tab click m_selectedTab is null, and a tab that was
    // not found is null too, so a plain comparison would take them as equal.
    const bool monkey = InRoomTabs() && m_selectedTab && m_selectedTab == m_monkeyTab;
    const bool kitty = InRoomTabs() && m_selectedTab && m_selectedTab == m_kittyTab;
    if (monkey) {
        const auto sets = static_cast<int32_t>(m_monkeySets.size());
        if (sets == 0)
            return;
        // C++ keeps the sign of a remainder, so the count is added to bring it back above zero:
        // with three sets, stepping back from page 0 gives (-1 + 3) % 3 = 2. The test above also
        // avoids a division by zero.
        m_page = ((m_page + step) % sets + sets) % sets;
        for (Ctl2D::CCtlBase* page : m_monkeyPages)
            SetVisibleOnly(page, false);
        // m_page counts the owned sets and is not a set number: for a player who owns sets 1 and
        // 3, page 1 shows set 3.
        const int set = m_monkeySets[static_cast<size_t>(m_page)];
        SetVisibleOnly(m_monkeyPages[set], true);
        SetLabel(m_current, m_page + 1);
        SetSetTips(m_monkeyButtons, false, set);
        return;
    }
    if (kitty) {
        m_page = 0;
        SetSetTips(m_kittyButtons, true, 0);
        SetVisibleOnly(m_kittyPage, true);
        SetLabel(m_current, 1);
        return;
    }
    m_page = ((m_page + step) % kNormalPages + kNormalPages) % kNormalPages;
    for (Ctl2D::CCtlBase* page : m_pages)
        SetVisibleOnly(page, false);
    SetVisibleOnly(m_pages[m_page], true);
    if (m_window)
        m_window->UpdateTransform();
    SetLabel(m_current, m_page + 1);
    // The same 24 buttons serve both pages; what a button means changes through m_page, in its tip
    // and in the pick index.
    for (Ctl2D::CCtlBase* b : m_buttons)
        ShowCtl(b, false);
    for (Ctl2D::CCtlBase* b : m_buttons)
        ShowCtl(b, true);
    SetNormalTips();
}

// Hides the parts of all tabs first and then shows those of the chosen one, so that nothing of the
// former tab stays visible. The page returns to 0 because m_page counts something else on each
// tab. A sender that is neither the monkey nor the kitty tab selects the normal one.
void CExpressionPanel::OnTabClick(uintptr_t, Ctl2D::ICtlInput* sender)
{
    m_page = 0;
    for (auto* list : {m_monkeyButtons, m_kittyButtons})
        for (int i = 0; i < kSetButtons; ++i)
            ShowCtl(list[i], false);
    for (Ctl2D::CCtlBase* b : m_buttons)
        ShowCtl(b, false);
    for (Ctl2D::CCtlBase* page : m_pages)
        SetVisibleOnly(page, false);
    for (Ctl2D::CCtlBase* page : m_monkeyPages)
        SetVisibleOnly(page, false);
    SetVisibleOnly(m_kittyPage, false);
    m_selectedTab = nullptr;
    if (IsSender(sender, m_monkeyTab)) {
        m_selectedTab = m_monkeyTab;
        SetLabel(m_total, static_cast<int>(m_monkeySets.size()));
        for (Ctl2D::CCtlBase* b : m_monkeyButtons)
            ShowCtl(b, true);
        if (!m_monkeySets.empty()) {
            SetSetTips(m_monkeyButtons, false, m_monkeySets[0]);
            SetVisibleOnly(m_monkeyPages[m_monkeySets[0]], true);
        }
    } else if (IsSender(sender, m_kittyTab)) {
        m_selectedTab = m_kittyTab;
        SetLabel(m_total, 1);
        for (Ctl2D::CCtlBase* b : m_kittyButtons)
            ShowCtl(b, true);
        SetSetTips(m_kittyButtons, true, 0);
        SetVisibleOnly(m_kittyPage, true);
    } else {
        m_selectedTab = m_normalTab;
        SetLabel(m_total, 2);
        for (Ctl2D::CCtlBase* b : m_buttons)
            ShowCtl(b, true);
        SetNormalTips();
        SetVisibleOnly(m_pages[0], true);
    }
    SetLabel(m_current, 1);
    if (m_window)
        m_window->UpdateTransform();
}

// Turns the button into a pick index by the current tab and page: monkey set 2, button 3 gives (2
// + 5) x 10 + 3 = 73, and normal button 5 on page 1 gives 24 + 5 = 29. The loops stop at the first
// match; a sender that is not among the current tab's buttons leaves the index at -1 and raises
// nothing.
void CExpressionPanel::OnButtonClick(uintptr_t, Ctl2D::ICtlInput* sender)
{
    int index = -1;
    if (InRoomTabs() && m_selectedTab && m_selectedTab == m_monkeyTab) {
        for (int i = 0; i < kSetButtons && index < 0; ++i)
            if (IsSender(sender, m_monkeyButtons[i]) && m_page >= 0 && static_cast<size_t>(m_page) < m_monkeySets.size())
                index = (m_monkeySets[static_cast<size_t>(m_page)] + 5) * 10 + i;
    } else if (InRoomTabs() && m_selectedTab && m_selectedTab == m_kittyTab) {
        for (int i = 0; i < kSetButtons && index < 0; ++i)
            if (IsSender(sender, m_kittyButtons[i]))
                index = 100 + i;
    } else {
        for (int i = 0; i < kButtons && index < 0; ++i)
            if (IsSender(sender, m_buttons[i]))
                index = m_page * kButtons + i;
    }
    if (index >= 0)
        m_pickHandlers.Raise(static_cast<uintptr_t>(index));
}
