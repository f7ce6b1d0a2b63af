/*
 * Installs or removes the functions by which the hall, room, houses, family centre, shop and UI
 * manager create these dialogs. The callers hold only makers, so they need not know the dialog
 * classes.
 */
#include "dialog/events/DailyTaskLinks.h"

#include <new>

#include "dialog/events/DailyTaskDlg.h"
#include "dialog/events/ExchangeAwardDlg.h"
#include "dialog/events/RankRewardDlg.h"
#include "state/family/StateFamilyCenter.h"
#include "state/hall/HallLinks.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"
#include "state/shop/StateShop.h"
#include "ui/QelUIMgr.h"

void LinkDailyTaskDialogs(bool on)
{
    auto& hall = HallLinks().dialogs;
    auto& room = RoomLinks().dialogs.plain;
    auto& house = MyHouseLinks().dialogs; // the shared house takes the own house's maker
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Every slot is cleared first, whichever way the switch goes, so turning the links off is just
    // this part and turning them on twice is harmless.
    hall[HALL_DAILY_TASK] = nullptr;
    hall[HALL_AWARD_EXCHANGE] = nullptr;
    room[RDLG_EXCHANGE_AWARD] = nullptr;
    house[CStateMyHouse::DLG_EXCHANGE_AWARD] = nullptr;
    FamilyCenterLinks().exchangeAward = nullptr;
    ShopLinks().exchangeAward = nullptr;
    if (ui)
        ui->DialogMakers().rankReward = nullptr;
    if (!on)
        return;
    // One maker serves all the exchange slots. It returns null when memory runs out instead of
    // throwing, so a caller can receive null.
    auto exchange = []() -> IUIDialog* { return new (std::nothrow) CExchangeAwardDlg(); };
    hall[HALL_DAILY_TASK] = [](const SHallDialogArgs& args) -> IUIDialog* {
        return new (std::nothrow) CDailyTaskDlg(args.value);
    };
    // The hall passes arguments to its makers; this wrapper drops them because the exchange dialog
    // takes none.
    hall[HALL_AWARD_EXCHANGE] = [exchange](const SHallDialogArgs&) { return exchange(); };
    room[RDLG_EXCHANGE_AWARD] = exchange;
    house[CStateMyHouse::DLG_EXCHANGE_AWARD] = exchange;
    FamilyCenterLinks().exchangeAward = exchange;
    ShopLinks().exchangeAward = exchange;
    if (ui)
        ui->DialogMakers().rankReward = []() -> IUIDialog* { return new (std::nothrow) CRankRewardDlg(); };
}
