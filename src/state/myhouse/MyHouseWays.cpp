// The house's place menus under 娱乐场所 and 信息咨询: the hall's spots, the family centre through
// the hall, and the two dialogs they offer.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "state/HallPlaceMenus.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/StateMyHouse.h"

using namespace Ctl2D;

namespace myhouseways {

// The menus' items that cannot be clicked.
constexpr int kApplyDisabled = 2;
constexpr int kFormalDisabled = 4;

} // namespace myhouseways

void CStateMyHouse::ShowApplyMenu(int, ICtlInput*, int)
{
    hallmenus::ShowHallMenu(true, [this] { return MakeDelegate(this, &CStateMyHouse::OnApplyMenuClick); },
                            {myhouseways::kApplyDisabled});
}

void CStateMyHouse::ShowFormalMenu(int, ICtlInput*, int)
{
    hallmenus::ShowHallMenu(false, [this] { return MakeDelegate(this, &CStateMyHouse::OnFormalMenuClick); },
                            {myhouseways::kFormalDisabled});
}

void CStateMyHouse::OnApplyMenuClick(int, ICtlInput* sender, int)
{
    switch (hallmenus::ClickedItem(sender, true)) {
    case 0: GoToHallSpot22(); break;
    case 1: GoToHallSpot21(); break;
    case 3: OpenCarnieDlg(); break;
    default: break;
    }
}

void CStateMyHouse::OnFormalMenuClick(int, ICtlInput* sender, int)
{
    switch (hallmenus::ClickedItem(sender, false)) {
    case 0: GoToFamilyCenter(); break;
    case 1: OpenExchangeAwardDlg(); break;
    case 2: GoToHallSpot25(); break;
    case 3: GoToHallSpot24(); break;
    default: break;
    }
}

void CStateMyHouse::GoToHallSpot21() { Leave(kStateCommunityHall, kHallSpot21); }
void CStateMyHouse::GoToHallSpot22() { Leave(kStateCommunityHall, kHallSpot22); }
void CStateMyHouse::GoToHallSpot24() { Leave(kStateCommunityHall, kHallSpot24); }
void CStateMyHouse::GoToHallSpot25() { Leave(kStateCommunityHall, kHallSpot25); }

void CStateMyHouse::GoToFamilyCenter()
{
    // The hall's arrival code hands the player on to the family centre: the hall comes first.
    Leave(kStateFamilyCenter, kHallFamilyCenter);
    if (m_leaving && m_nextState == kStateFamilyCenter)
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->SetHallFirst(1);
}
