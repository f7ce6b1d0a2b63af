// The item-effect slots of an avatar model. Which worn item plays which effect at which bone is
// decided by the item-effect placement; until the client carries that placement, registration
// refuses every item, so dressing stops a slot's effects and starts none.
#include "avatar/AvatarEffects.h"

void CAvatarModel::ResetItemEffects()
{
    m_effects->StopItems();
    for (int32_t& id : m_nItemEffectIds)
        id = 0;
}

void CAvatarModel::StopItemEffects()
{
    m_effects->StopItems();
}

bool CAvatarModel::RegisterItemEffect(int32_t itemId, int slot)
{
    (void)itemId;
    (void)slot;
    return false;
}

void CAvatarModel::ApplyItemEffect(int mode, int slot, int extra)
{
    (void)mode;
    (void)extra;
    if (slot >= 0 && slot < kItemEffectCount && m_nItemEffectIds[slot] == 0)
        m_effects->items[slot].Stop();
}

void CAvatarModel::UpdateItemEffects() {}

CEffectInstance& CAvatarModel::GetItemEffect(int slot)
{
    return m_effects->items[slot >= 0 && slot < kItemEffectCount ? slot : 0];
}
