// The own item bag (7018) in the own house (state/myhouse/HouseBag): then the own avatar is
// dressed again and the plate's level shown anew.
#include "data/player/PlayerInfoMgr.h"
#include "state/myhouse/StateMyHouse.h"

int32_t CStateMyHouse::GetBagCounter(int32_t item) const
{
    return m_bag.Counter(item);
}

void CStateMyHouse::OnItemBagAck(CMsg& msg)
{
    if (!ApplyHouseBag(msg, m_bag, EHouseBag::kOwnHouse, kSource, "CStateMyHouse::OnItemBagAck"))
        return;
    RedressOwnAvatar();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
        ShowOwnLevel(*own);
}
