// The own item list (7001) in the own house (state/myhouse/HouseBag): then the own avatar is
// dressed again.
#include "state/myhouse/HouseBag.h"
#include "state/myhouse/StateMyHouse.h"

void CStateMyHouse::OnItemListAck(CMsg& msg)
{
    if (ApplyHouseItemList(msg, EHouseBag::kOwnHouse, kSource, "CStateMyHouse::OnItemListAck"))
        RedressOwnAvatar();
}
