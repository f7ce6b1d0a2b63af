// The per-frame pass that carries each worn item's effect to its bone: the item's placement list
// gives the bone, a point in its frame, and the rotation and scale of the effect. Only the
// position follows the bone; the effect keeps the row's own rotation and scale whatever way the
// bone turns or stretches.
#include "avatar/AvatarEffects.h"
#include "avatar/ItemEffectPlacements.h"
#include "data/player/PartnerTeamMgr.h"
#include "system/input/InputMgr.h"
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

// The arrow keys in the order the key-driven rows ask them: up, left, right, down. A later key
// of the order overrides an earlier one that went down in the same poll.
constexpr uint32_t kArrowKeys[] = {0xC8, 0xCB, 0xCD, 0xD0};
constexpr int kUp = 0, kDown = 3;
const Vector3 kKeyPresets[] = {{-26, 17, 7}, {-10, 83, -40}, {-22, 2, 7}, {-25, -26, 7}};
constexpr float kKeyAngles[] = {180, 270, 90, 0};
// The turn about y of the turn-table rows for the angles 0, 90, 180 and 270.
constexpr float kTurnTableAngles[] = {0, 90, 180, 270};
constexpr float kTurnTableTurns[] = {279, 180, 99, 0};
constexpr float kShiftStep = 27;

// Whether the arrow went down in the input manager's latest poll: a held key counts in the frame
// it went down only. The local keyboard's, so every model wearing such an item follows one press.
bool ArrowWentDown(int arrow)
{
    const IInputMgr* input = IInputMgr::Get();
    return input && input->IsKeyPressed(kArrowKeys[arrow]) != 0;
}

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
        if (StepHandTrail(skeleton, m_nItemEffectIds[slot]))
            continue;
        // The list follows the item alone: the slot it was found in plays no part.
        const itemeffects::SPlacementList list = itemeffects::FindPlacementList(m_nItemEffectIds[slot]);
        if (list.count == 0 || !ListApplies(list.rows[0], m_nItemEffectIds))
            continue;
        for (size_t r = 0; r < list.count; ++r)
            PlaceItemEffect(skeleton, list.rows[r], viewFlag);
    }
    if (m_nItemEffectIds[kPartnerTeamSlot] != 0)
        if (const CPartnerTeamMgr* teams = CPartnerTeamMgr::Get())
            teams->PlaceLevelEffect(this, &m_effects->items[kPartnerTeamInstance], viewFlag ? kViewText : kSceneText);
}

void CAvatarModel::PlaceItemEffect(CHierarchy* skeleton, const itemeffects::ItemEffectPlacement& row,
                                   uint8_t viewFlag)
{
    using namespace itemeffects;
    // The arrow keys are read once per list, by its first row, and only once the slot check let
    // the list run; the model keeps what they set for the rest of its life.
    const bool firstRow = row.note != kSecondPlacement;
    Vector3 offset = ToVector(row.offset);
    Vector3 rotation = ToVector(row.rotation);
    Vector3 scale = ToVector(row.scale);
    switch (row.rule) {
    case kKeyMoved:
        for (int k = 0; firstRow && k < 4; ++k)
            if (ArrowWentDown(k))
                ItemEffectKeyOffset = kKeyPresets[k];
        offset = {offset.x - ItemEffectKeyOffset.x, offset.y - ItemEffectKeyOffset.y, offset.z + ItemEffectKeyOffset.z};
        break;
    case kKeyTurned:
    case kTurnTable:
        for (int k = 0; firstRow && k < 4; ++k)
            if (ArrowWentDown(k))
                ItemEffectKeyAngle = kKeyAngles[k];
        if (row.rule == kKeyTurned)
            rotation.y = ItemEffectKeyAngle;
        break;
    case kShifting:
        offset = ShiftedOffset();
        rotation.y = ItemEffectKeyAngle;
        break;
    case kViewScaled:
        if (viewFlag)
            scale = {row.viewScale, row.viewScale, row.viewScale};
        break;
    case kWingsChild:
        skeleton = m_pWingsChild ? m_pWingsChild->GetSkeleton() : nullptr;
        break;
    case kFixed:
        break;
    }
    // Looked up anew for every row: a skeleton without the bone leaves the instance where it was.
    const SHierarchyFrame* bone = skeleton ? skeleton->FindFrame(row.bone) : nullptr;
    if (!bone)
        return;
    Matrix local = Matrix::Identity();
    local._41 = offset.x;
    local._42 = offset.y;
    local._43 = offset.z;
    Matrix placed;
    plat::math::MatrixMultiply(&placed, &local, &bone->world);
    Vector3 position(placed._41, placed._42, placed._43);
    if (row.note == kGroundHeight)
        position.y = kGroundY;
    CEffectInstance& instance = m_effects->items[row.instance];
    if (row.rule != kTurnTable) {
        instance.SetTransform(position, rotation, scale);
        return;
    }
    // Unturned first, then turned by the angle; a spinning instance steps at both calls.
    instance.SetTransform(position, Vector3(0, 0, 0), scale);
    for (int a = 0; a < 4; ++a)
        if (ItemEffectKeyAngle == kTurnTableAngles[a])
            instance.SetTransform(position, Vector3(rotation.x, kTurnTableTurns[a], 0), scale);
}

Vector3 CAvatarModel::ShiftedOffset()
{
    // Starts at the bone every frame: the first arrow of the order that went down steps it back
    // once more and sets the angle, then the angle's own step.
    Vector3 offset(0, 0, 0);
    for (int k = 0; k < 4; ++k) {
        if (!ArrowWentDown(k))
            continue;
        if (k == kUp || k == kDown) {
            ItemEffectKeyAngle = 0;
            offset.x -= kShiftStep;
        } else {
            ItemEffectKeyAngle = 90;
            offset = offset - Vector3(kShiftStep, 1, 18);
        }
        break;
    }
    offset.x -= kShiftStep;
    if (ItemEffectKeyAngle == 90)
        offset = offset - Vector3(0, 1, 11);
    return offset;
}
