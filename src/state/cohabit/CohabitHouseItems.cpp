// The shared house's own clothes and tasks: the own item list (7001) and bag (7018) by the
// house's sets (state/myhouse/HouseBag), the own resident dressed again afterwards with its plate
// refreshed, and the changed tasks (13034) choosing the marker again.
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/myhouse/MyHouseTables.h"
#include "system/motion/MotionLib.h"

namespace cohabititems {

constexpr uint32_t kNoFlagIdle = 21;
constexpr uint32_t kLoopedIdles[] = {48, 105, 107};

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

} // namespace cohabititems

int32_t CStateCohabitHouse::GetBagCounter(int32_t item) const
{
    return m_bag.Counter(item);
}

void CStateCohabitHouse::RedressOwnAvatar()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const int own = house && house->ownResident < kResidents ? house->ownResident : -1;
    CRoomAvatar* avatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    CAvatarModel* model = avatar ? avatar->GetModel() : nullptr;
    const CPlayerInfo* record = cohabititems::Own();
    if (!model || !record)
        return;
    myhouse::RedressKeepingCompanions(*avatar, *model, *record);
    for (int flag = 0; flag < CPlayerInfo::kItemFlags; ++flag)
        avatar->m_byCostume[flag] = record->m_itemFlags[flag];
    avatar->StopEffects();
    if (const int32_t effect = myhouse::CohabitRedressEffectKind(*record))
        avatar->ShowActionEffect(effect, 0);
    uint32_t category = myhouse::CohabitIdleCategory(avatar->m_byCostume);
    if (category == 0)
        category = cohabititems::kNoFlagIdle;
    bool loop = false;
    for (uint32_t looped : cohabititems::kLoopedIdles)
        loop = loop || category == looped;
    CMotionLib* motions = CMotionLib::Get();
    if (const CMotion* clip = motions ? motions->GetRandomMotion(category, record->m_gender) : nullptr)
        model->PlayMotion(clip, loop ? 1 : 0, !loop, 0.0f, 0.0f, -1, -1);
}

void CStateCohabitHouse::OnItemList(CMsg& msg)
{
    if (ApplyHouseItemList(msg, EHouseBag::kSharedHouse, kSource, "CStateCohabitHouse::OnItemList"))
        RedressOwnAvatar();
}

void CStateCohabitHouse::OnItemCounts(CMsg& msg)
{
    if (!ApplyHouseBag(msg, m_bag, EHouseBag::kSharedHouse, kSource, "CStateCohabitHouse::OnItemCounts"))
        return;
    RedressOwnAvatar();
    const CPlayerInfo* own = cohabititems::Own();
    if (!own)
        return;
    // The plate of the resident whose avatar carries the own name.
    const int i = m_residents[0] && std::string(own->m_name) == m_residents[0]->m_szName ? 0 : 1;
    SetLevelLabel(*own, i);
    ShowResidentItems(*own, i);
}

void CStateCohabitHouse::OnTaskStates(CMsg&)
{
    // The player manager has read the tasks already; the marker follows them, and goes for good
    // once none is left.
    ScanTasks();
}
