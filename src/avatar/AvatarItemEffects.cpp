// The item-effect slots of an avatar model: which worn item may occupy a slot (the registry) and
// which effect it starts on which of the model's instances (the assignment). Placing the started
// effects at their bones every frame is the placement pass (ItemEffectPlacementPass.cpp).
#include <string>

#include "avatar/AvatarEffects.h"
#include "avatar/ItemEffectTables.h"
#include "data/player/PartnerTeamMgr.h"
#include "system/base/LogMgr.h"
#include "system/effect/EffectMgr.h"

namespace {
// Slot 25 holds the partner-team value, whose effect plays on instance 22.
constexpr int kPartnerTeamSlot = 25;
constexpr int kPartnerTeamInstance = 22;
// Item effects play regardless of the player-effect and scene-effect options.
constexpr int32_t kItemEffectCategory = 2;
// The scene draws pass 4 with the 3D scene; a 2D control draws pass 3 of its model's key.
constexpr uint8_t kScenePass = 4;
constexpr uint8_t kViewPass = 3;

void LogSlotOutOfRangeOnce(int slot)
{
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    if (CLogMgr* log = CLogMgr::Get()) {
        const std::string message = "item-effect slot " + std::to_string(slot) + " is outside 0..31; nothing starts";
        log->Write(LOG_WARNING, "avatar\\AvatarItemEffects", __LINE__, "CAvatarModel::ApplyItemEffect",
                   message.c_str());
    }
}
} // namespace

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
    if (!itemeffects::SlotAccepts(slot, itemId))
        return false;
    m_nItemEffectIds[slot] = itemId;
    return true;
}

void CAvatarModel::ApplyItemEffect(uint8_t viewFlag, int slot, uint8_t propFlag)
{
    if (slot < 0 || slot >= kItemEffectCount) {
        LogSlotOutOfRangeOnce(slot);
        return;
    }
    ItemEffectViewFlag = viewFlag;
    const int32_t id = m_nItemEffectIds[slot];
    if (id == 0 && viewFlag == 1 && propFlag == 0)
        return;
    const uint8_t pass = viewFlag ? kViewPass : kScenePass;
    const int32_t key = viewFlag ? CEffectMgr::KeyOf(static_cast<const IRenderable*>(this)) : 0;
    if (const itemeffects::SEffectRow* row = itemeffects::FindEffectRow(id))
        StartEffectRow(*row, viewFlag, pass, key);
    const int32_t team = m_nItemEffectIds[kPartnerTeamSlot];
    if (team != 0)
        if (const CPartnerTeamMgr* teams = CPartnerTeamMgr::Get())
            teams->PlayLevelEffect(&m_effects->items[kPartnerTeamInstance], team, viewFlag, key);
}

void CAvatarModel::StartEffectRow(const itemeffects::SEffectRow& row, uint8_t viewFlag, uint8_t pass, int32_t key)
{
    using namespace itemeffects;
    if (row.instance == kRingRow) {
        RingEffectViewFlag = viewFlag;
        return;
    }
    CEffectInstance& first = m_effects->items[row.instance];
    CEffectInstance* second = row.secondInstance >= 0 ? &m_effects->items[row.secondInstance] : nullptr;
    first.Stop();
    if (second)
        second->Stop();
    const int16_t effect = viewFlag ? row.viewEffect : row.sceneEffect;
    if (effect == kNoEffect)
        return;
    first.Play(effect, kItemEffectCategory, pass, 0, nullptr, nullptr, key);
    if (!second || row.secondEffect == kStopOnly || row.secondEffect == kNoEffect)
        return;
    second->Play(row.secondEffect == kSameEffect ? effect : row.secondEffect, kItemEffectCategory, pass, 0, nullptr,
                 nullptr, key);
}

CEffectInstance& CAvatarModel::GetItemEffect(int slot)
{
    return m_effects->items[slot >= 0 && slot < kItemEffectCount ? slot : 0];
}
