// The ranking screen's side buttons: the hall's places and services menus, the family centre,
// the event inquiries and the way back, each leaving with the hall action the hall reads on
// arrival; and the love-house invitations, answered here as in the family's states.
#include <new>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "dialog/events/ExchangeAwardDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "state/HallPlaceMenus.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/web/StateWeb.h"

using namespace Ctl2D;
using lobbyui::Find;

namespace {

// The hall actions (the hall and the states it leads to read them on arrival).
enum : int {
    kActionBack = 14,
    kActionHall = 26,
    kActionMyHouse = CStateWeb::kHallActionMyHouse,
    kActionFamilyCenter = 28,
    kActionPlaces = 29,
    kActionServices = 30,
};
constexpr int kUnchanged = -1;

struct SSideButton {
    const char* name;
    const char* tip;
    void (CStateWeb::*click)(int, ICtlInput*, int);
};

const SSideButton kSideButtons[] = {
    {"rankfamily", "消息盒子", &CStateWeb::OnGoFamilyCenter},
    {"rankhouse", "娱乐场所", &CStateWeb::OnHouseMenuClick},
    {"rankrank", "赛事查询", &CStateWeb::OnEventInquiryClick},
    {"rankwedding", "信息咨询", &CStateWeb::OnInfoMenuClick},
    {"rankexit", "返回", &CStateWeb::OnRankExitClick},
};

} // namespace

void CStateWeb::BindShortcuts()
{
    for (const SSideButton& b : kSideButtons) {
        CCtlBase* button = Find(b.name);
        if (!button)
            continue;
        button->AddHandler(kOnClick, MakeDelegate(this, b.click));
        if (auto* input = dynamic_cast<ICtlInput*>(button))
            input->SetTipText(b.tip);
    }
    // The family centre is reached through the services menu.
    lobbyui::Enable("rankfamily", false);
}

void CStateWeb::LeaveWithHallAction(int action, int flag, int nextState)
{
    Leave(false);
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    mgr->SetHallPage(action);
    if (flag != kUnchanged)
        mgr->SetHallFirst(flag);
    if (nextState != kUnchanged)
        m_nextState = nextState;
}

void CStateWeb::OnGoFamilyCenter(int, ICtlInput*, int) { LeaveWithHallAction(kActionFamilyCenter, 1, kStateFamilyCenter); }
void CStateWeb::OnApplyPop0() { LeaveWithHallAction(kActionPlaces, kUnchanged, kUnchanged); }
void CStateWeb::OnApplyPop1() { LeaveWithHallAction(kActionHall, kUnchanged, kStateHall); }
void CStateWeb::OnApplyPop2() { LeaveWithHallAction(kActionMyHouse, 1, kStateMyHouse); }
void CStateWeb::OnFormalPop2() { LeaveWithHallAction(kActionServices, kUnchanged, kUnchanged); }
void CStateWeb::OnRankExitClick(int, ICtlInput*, int) { LeaveWithHallAction(kActionBack, kUnchanged, kUnchanged); }

void CStateWeb::OnHouseMenuClick(int, ICtlInput*, int)
{
    hallmenus::ShowHallMenu(true, [this] { return MakeDelegate(this, &CStateWeb::OnApplyMenuItem); }, {3});
}

void CStateWeb::OnInfoMenuClick(int, ICtlInput*, int)
{
    hallmenus::ShowHallMenu(false, [this] { return MakeDelegate(this, &CStateWeb::OnFormalMenuItem); }, {3, 4});
}

void CStateWeb::OnApplyMenuItem(int, ICtlInput* sender, int)
{
    switch (hallmenus::ClickedItem(sender, true)) {
    case 0: OnApplyPop0(); break;
    case 1: OnApplyPop1(); break;
    case 2: OnApplyPop2(); break;
    default: break;
    }
}

void CStateWeb::OnFormalMenuItem(int, ICtlInput* sender, int)
{
    switch (hallmenus::ClickedItem(sender, false)) {
    case 0: OnGoFamilyCenter(0, nullptr, 0); break;
    case 1: OnAwardExchangeClick(); break;
    case 2: OnFormalPop2(); break;
    default: break;
    }
}

void CStateWeb::OnAwardExchangeClick()
{
    // One exchange dialog at a time: a second click while it is open keeps the open one.
    OpenExchangeAward(new (std::nothrow) CExchangeAwardDlg());
}

void CStateWeb::OnEventInquiryClick(int, ICtlInput*, int)
{
    m_inquiries.reset();
    m_inquiries.reset(new (std::nothrow) CEventInquiresDlg());
}
