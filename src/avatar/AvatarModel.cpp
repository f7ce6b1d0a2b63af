/*
 * Manages the part meshes that hang on one skeleton, draws them and starts motion clips on the
 * skeleton's controller. The methods that fill a slot first delete its old part, so a missing mesh
 * or skeleton leaves the slot empty. SetPart alone among them also starts or stops the slot's item
 * effect. Clips all reach the controller through PlayMotion, while PlayOwnedMotion also keeps a
 * reference to the clip until the next one replaces it or the model is deleted.
 */
#include "avatar/AvatarModel.h"

#include <new>

#include "avatar/AvatarEffects.h"
#include "avatar/DressTable.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"

namespace {
// Part slots whose meshes are seen from inside too (hair, clothes, props, wings...): culling off.
bool DressSlotDrawsBothSides(int slot)
{
    // Slots 0, 7, 10, 20 and 21 keep their culling.
    return (slot >= 1 && slot <= 6) || slot == 8 || slot == 9 || (slot >= 11 && slot <= 19);
}

// The same for pets, babies, angels and customers.
bool PetSlotDrawsBothSides(int slot)
{
    return slot == 0 || slot == 1 || slot == 5 || slot == 9 || slot == 12;
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < CAvatarModel::kPartCount;
}

constexpr float kScrollSpeedV = 2.0f;
// First of six consecutive ids, one per body item: 900001 to 900006 for men, 900007 to 900012 for
// women.
constexpr int32_t kMaleBodyItem = 900001;
constexpr int32_t kFemaleBodyItem = 900007;

// Scene order and direct-drawing order of the parts; slots 20 and 21 are never drawn.
constexpr int kSubmitOrder[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Both lists must name each slot from 0 to 19 once, since a slot left out is not drawn. The orders
// differ: slot 4 comes fourth when submitted and twelfth here.
constexpr int kRenderOrder[] = {0, 5, 6, 7, 8, 10, 2, 3, 1, 9, 11, 4, 12, 13, 14, 15, 16, 17, 18, 19};
} // namespace

CAvatarModel* CAvatarModel::Create(CHierarchy* skeleton)
{
    return new (std::nothrow) CAvatarModel(skeleton);
}

CAvatarModel::CAvatarModel(CHierarchy* skeleton) : CModelNode(nullptr, skeleton), m_effects(new SEffects)
{
    // The trail rings start out as stopped handles, as after their last use.
    m_effects->StopRings();
}

CAvatarModel::~CAvatarModel()
{
    // Runs in the destructor body because it still uses m_effects, which is destroyed only after
    // the body ends.
    ClearParts();
    if (m_pPetMotion)
        m_pPetMotion->Release();
}

CHierarchy* CAvatarModel::GetSkeleton() const
{
    // The skeleton is not stored in this class. It may be null, so callers test it before adding
    // parts or playing clips.
    return GetMeshInstance()->GetSkeleton();
}

void CAvatarModel::ClearParts()
{
    ClearSkinTextures();
    ClearBlinkTextures();
    for (int slot = 0; slot < kPartCount; ++slot)
        DeletePart(slot);
    // Stops the instances but keeps the ids in m_nItemEffectIds; ResetItemEffects is the call that
    // zeroes them as well.
    StopItemEffects();
    m_effects->StopRings();
    // No part is left to show a held texture.
    ReleaseHeldTextures();
}

CMeshInstance* CAvatarModel::GetPart(int slot) const
{
    // The model keeps ownership: the pointer dies when the slot is next filled or cleared.
    return ValidSlot(slot) ? m_pParts[slot] : nullptr;
}

void CAvatarModel::DeletePart(int slot)
{
    // Does no range check, so callers validate the slot first. Resetting the pointer matters
    // because callers may return without a new part, and the drawing loops skip only null slots.
    delete m_pParts[slot];
    m_pParts[slot] = nullptr;
}

CMeshInstance* CAvatarModel::NewPart(CMesh* mesh) const
{
    auto* part = new CMeshInstance(mesh, GetSkeleton());
    part->owner = const_cast<CAvatarModel*>(this);
    return part;
}

// A dress part: culling off where the slot shows from inside, a scroll on subset 0 (2 in the
// hand slot, whose first subsets are the grip).
CMeshInstance* CAvatarModel::PutDressPart(int slot, CMesh* mesh, bool scroll)
{
    // Overwrites the pointer without deleting the old part, so the caller must have called
    // DeletePart first.
    CMeshInstance* part = m_pParts[slot] = NewPart(mesh);
    if (DressSlotDrawsBothSides(slot))
        part->DisableCulling();
    if (scroll)
        part->SetSubsetUVScroll(slot == 4 ? 2 : 0, 0.0f, kScrollSpeedV);
    return part;
}

void CAvatarModel::SetPart(int slot, CMesh* mesh, bool scroll, int32_t itemId)
{
    if (!ValidSlot(slot))
        return;
    DeletePart(slot);
    if (!mesh || !GetSkeleton())
        return;
    PutDressPart(slot, mesh, scroll);
    // An accepted item starts its effect in view mode (pass 3, keyed by this model). For a refused
    // item the slot's instance and its second one are stopped, so the previous item's effect does
    // not play on. Part slots end at 21, within the 32 instances.
    if (RegisterItemEffect(itemId, slot)) {
        ApplyItemEffect(1, slot, 0);
    } else {
        m_effects->items[slot].Stop();
        StopSecondEffect(slot);
    }
}

void CAvatarModel::StopSecondEffect(int slot)
{
    // Some slots play on a second instance above the part slots, and slots 2 and 18 share number
    // 20. Instance 22, stopped for slot 5, is also the one the partner-team effect plays on.
    int second = -1;
    switch (slot) {
    case 2:
    case 18: second = 20; break;
    case 4: second = 24; break;
    case 5: second = 22; break;
    case 8: second = 21; break;
    case 9: second = 23; break;
    default: return;
    }
    m_effects->items[second].Stop();
}

void CAvatarModel::SetPartMesh(int slot, CMesh* mesh, bool scroll)
{
    if (!ValidSlot(slot))
        return;
    DeletePart(slot);
    if (!mesh || !GetSkeleton())
        return;
    CMeshInstance* part = m_pParts[slot] = NewPart(mesh);
    // Uses the slot rule for pets, babies, angels and customers, and touches no item effects.
    if (PetSlotDrawsBothSides(slot))
        part->DisableCulling();
    if (scroll)
        part->SetSubsetUVScroll(0, 0.0f, kScrollSpeedV);
}

void CAvatarModel::ResetPart(int slot, int32_t dressCode, bool scroll)
{
    if (!ValidSlot(slot))
        return;
    DeletePart(slot);
    CResourceMgr* resources = CResourceMgr::Get();
    if (!GetSkeleton() || !resources)
        return;
    const std::string& file = GetDressTable().FindOrEmpty(dressCode).m_strMeshFile;
    // A code without a mesh file leaves the slot empty, as the old part is already gone.
    if (file.empty())
        return;
    IResource* mesh = resources->LoadMesh(file.c_str());
    if (!mesh)
        return;
    PutDressPart(slot, static_cast<CMesh*>(mesh), scroll);
    // Gives back the loader's reference; the part holds its own by now, so this must come after
    // PutDressPart.
    mesh->Release();
}

void CAvatarModel::SetBodyItemIds(const int32_t baseItems[kBodyItemCount], uint8_t sex)
{
    // Only kNoItem counts as missing; an id of 0 is kept. With index 2 missing, sex 0 gives 900007
    // + 2 = 900009 and sex 1 gives 900003.
    const int32_t first = sex ? kMaleBodyItem : kFemaleBodyItem;
    for (int i = 0; i < kBodyItemCount; ++i)
        m_nBodyItemIds[i] = baseItems[i] == kNoItem ? first + i : baseItems[i];
}

void CAvatarModel::DisablePartCulling()
{
    // Reaches only the parts present now; a part set later follows its slot's rule again.
    for (CMeshInstance* part : m_pParts)
        if (part)
            part->DisableCulling();
}

void CAvatarModel::SetTintColor(uint32_t argb)
{
    for (CMeshInstance* part : m_pParts)
        if (part)
            part->SetTintAllSubsets(argb);
}

void CAvatarModel::ClearTintColor()
{
    for (CMeshInstance* part : m_pParts)
        if (part)
            part->RemoveTints();
}

int CAvatarModel::HitTest(float x, float y, const Matrix* extra) const
{
    // Tests every filled slot, including 20 and 21, which are never drawn. The result does not
    // tell which part was hit.
    for (CMeshInstance* part : m_pParts)
        if (part && part->HitTest(x, y, extra))
            return 1;
    return 0;
}

void CAvatarModel::Submit()
{
    if (!m_visible)
        return;
    for (int slot : kSubmitOrder)
        if (m_pParts[slot])
            m_pParts[slot]->Submit();
}

void CAvatarModel::Render()
{
    // Unlike Submit, this does not look at m_visible.
    for (int slot : kRenderOrder) {
        CMeshInstance* part = m_pParts[slot];
        if (!part)
            continue;
        part->UpdateOverrides();
        part->Render();
        part->RenderSubsets();
    }
}

void CAvatarModel::PlayMotion(const CMotion* motion, uint32_t loopMode, bool blend, float start, float end,
                              int targetKind, int sourceKind)
{
    CHierarchy* skeleton = GetSkeleton();
    if (!motion || !skeleton)
        return;
    CAnimController* controller = skeleton->GetAnimController();
    controller->loop = loopMode;
    const Matrix* conversion = nullptr;
    // If either kind is -1, or there is no resource manager, the conversion stays null and the
    // clip plays unconverted.
    if (targetKind != -1 && sourceKind != -1)
        if (CResourceMgr* resources = CResourceMgr::Get())
            conversion = resources->GetBindPoseConversion(targetKind, sourceKind);
    controller->Play(motion, blend, start, end, conversion);
    m_bMotionTrail[0] = m_bMotionTrail[1] = 0;
}

void CAvatarModel::PlayPetMotion(uint8_t category, uint32_t petKind, uint8_t stage, uint32_t loopMode, bool blend,
                                 uint8_t sexFlag)
{
    if (CMotionLib* lib = CMotionLib::Get())
        PlayLoadedPetMotion(lib->GetPetMotionName(category, petKind, stage, sexFlag), loopMode, blend);
}

void CAvatarModel::PlayPetEventMotion(uint8_t moment, uint32_t petKind, uint8_t stage, uint32_t loopMode,
                                      bool blend, uint8_t sexFlag)
{
    if (CMotionLib* lib = CMotionLib::Get())
        PlayLoadedPetMotion(lib->GetPetEventMotionName(moment, petKind, stage, sexFlag), loopMode, blend);
}

// The clip stays referenced by the model while its controller plays it; the previous one is
// given back once the new one has taken its place.
void CAvatarModel::PlayLoadedPetMotion(const std::string& name, uint32_t loopMode, bool blend)
{
    CResourceMgr* resources = CResourceMgr::Get();
    // Checked before loading, so that no reference is taken for a clip that cannot play. The
    // current clip then runs on.
    if (name.empty() || !resources || !GetSkeleton())
        return;
    PlayOwnedMotion(resources->LoadMotion(name.c_str()), loopMode, blend);
}

void CAvatarModel::PlayOwnedMotion(IResource* clip, uint32_t loopMode, bool blend)
{
    if (!clip)
        return;
    // PlayMotion would return without playing, so the reference taken over from the caller is
    // given back here instead of being stored.
    if (!GetSkeleton()) {
        clip->Release();
        return;
    }
    PlayMotion(static_cast<CMotion*>(clip), loopMode, blend, 0.0f, 0.0f, -1, -1);
    // Released only after the controller has moved to the new clip. If both are the same object,
    // the new reference keeps it alive through this release.
    if (m_pPetMotion)
        m_pPetMotion->Release();
    m_pPetMotion = clip;
}
