// The per-frame pass that carries each worn item's effect to its bone: the item's placement list
// gives the bone, a point in its frame, and the rotation and scale of the effect. Only the
// position follows the bone; the effect keeps the row's own rotation and scale whatever way the
// bone turns or stretches.
#include "avatar/AvatarEffects.h"
#include "avatar/ItemEffectPlacements.h"
#include "data/player/PartnerTeamMgr.h"
#include "system/motion/Hierarchy.h"

using plat::math::Matrix;
using plat::math::Vector3;

namespace {
constexpr int kPartnerTeamSlot = 25;
constexpr int kPartnerTeamInstance = 22;
// The team placement tells a view inside a 2D control (raised and larger) from the scene by
// whether it is given a text; its content does not matter.
constexpr char kViewText[] = "view";
constexpr char kSceneText[] = "";

Vector3 ToVector(const float (&v)[3]) { return Vector3(v[0], v[1], v[2]); }

bool ListApplies(const itemeffects::ItemEffectPlacement& first, const int32_t (&ids)[CAvatarModel::kItemEffectCount])
{
    if (first.note == itemeffects::kNoSlotCheck || first.slot == itemeffects::kNoSlot)
        return true;
    return ids[first.slot] != 0;
}
} // namespace

void CAvatarModel::UpdateItemEffects(uint8_t& viewFlag)
{
    CHierarchy* skeleton = GetSkeleton();
    for (int slot = 0; slot < kItemEffectCount; ++slot) {
        // The list follows the item alone: the slot it was found in plays no part.
        const itemeffects::SPlacementList list = itemeffects::FindPlacementList(m_nItemEffectIds[slot]);
        if (list.count == 0 || !ListApplies(list.rows[0], m_nItemEffectIds))
            continue;
        for (size_t r = 0; r < list.count; ++r)
            PlaceItemEffect(skeleton, list.rows[r]);
    }
    if (m_nItemEffectIds[kPartnerTeamSlot] != 0)
        if (const CPartnerTeamMgr* teams = CPartnerTeamMgr::Get())
            teams->PlaceLevelEffect(this, &m_effects->items[kPartnerTeamInstance], viewFlag ? kViewText : kSceneText);
}

void CAvatarModel::PlaceItemEffect(CHierarchy* skeleton, const itemeffects::ItemEffectPlacement& row)
{
    // Looked up anew for every row: a skeleton without the bone leaves the instance where it was.
    const SHierarchyFrame* bone = skeleton ? skeleton->FindFrame(row.bone) : nullptr;
    if (!bone)
        return;
    Matrix local = Matrix::Identity();
    local._41 = row.offset[0];
    local._42 = row.offset[1];
    local._43 = row.offset[2];
    Matrix placed;
    plat::math::MatrixMultiply(&placed, &local, &bone->world);
    Vector3 position(placed._41, placed._42, placed._43);
    if (row.note == itemeffects::kGroundHeight)
        position.y = itemeffects::kGroundY;
    m_effects->items[row.instance].SetTransform(position, ToVector(row.rotation), ToVector(row.scale));
}
