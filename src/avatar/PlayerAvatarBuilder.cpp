// A player's avatar from the player record, built new or dressed again. Both run one dressing
// procedure; the re-dress knows more child models (every tail, head-top and upper-arm items)
// and keeps the model's skeleton.
#include <cstring>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarItemLists.h"
#include "avatar/AvatarModel.h"
#include "avatar/ChildModelTables.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"

namespace {
constexpr const char* kMotionPackage = "Datas\\motion.bin";
constexpr const char* kAvatarPackage = "Datas\\avatar.bin";
constexpr int kWingsSlot = 8;
constexpr int kTailSlot = 11;
constexpr int kPateSlot = 12;
constexpr int kUpperArmSlot = 18;
constexpr int kEffectItemSlot = 25;
// Subtracted from the record's effect item to get the id kept in slot 25: 100985 becomes 1. The
// base itself becomes 0, which StartEffects passes over just like no item.
constexpr int32_t kEffectItemBase = 100984;
constexpr int32_t kKeepsFlag3 = 23548;
constexpr float kWingsFrameStep = 0.03f;
constexpr float kBigWingsFrameStep = 0.02f;

enum class EChild { Tail, Wings, Pate, UpperArm };

void LogMissingWingsRow(int32_t itemId)
{
    if (CLogMgr* log = CLogMgr::Get()) {
        const std::string message = "wings item " + std::to_string(itemId) + " has no child files: shown as a part";
        log->Write(LOG_WARNING, "avatar\\PlayerAvatarBuilder", __LINE__, "DressPlayerAvatar", message.c_str());
    }
}

// The wings that sit on the pelvis (men 2, women 1) and flap slower.
int WingsPelvisKind(int32_t itemId)
{
    switch (itemId) {
    case 21089:
    case 23954: return 2;
    case 21090:
    case 23955: return 1;
    default: return 0;
    }
}

// The arguments of one dressing, handed down through the helpers. It refers to the caller's record
// without copying it, so it must not outlive the call. `redress` picks between the rules for a new
// avatar and those for dressing again.
struct SDressing {
    const CPlayerInfo& record;
    CAvatarModel* model;
    bool redress;
    bool animatedWings;
    bool hideWings;
};

// A child model from its files: skeleton, mesh on `slot`, placed by its own matrix, looping its
// motion from the motion package. Null when the skeleton does not load.
CAvatarModel* BuildChild(const SDressing& d, const ChildModelFiles& files, int slot, int32_t wingsItem)
{
    CResourceMgr* resources = CResourceMgr::Get();
    if (!resources)
        return nullptr;
    IResource* skeleton = resources->LoadHierarchy(files.skeleton);
    if (!skeleton)
        return nullptr;
    CAvatarModel* child = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    // Our reference is given up before the null test, so a failed Create leaks no skeleton.
    skeleton->Release();
    if (!child)
        return nullptr;
    child->m_nSpineAttachKind = d.record.m_gender + 1;
    // An item id of 0 means the child is not wings, as for tails, head-top and upper-arm items; it
    // then keeps the pelvis kind and motion speed it was created with.
    if (wingsItem != 0) {
        const int pelvis = WingsPelvisKind(wingsItem);
        child->m_nPelvisAttachKind = pelvis;
        // Each model poses its own copy of the skeleton, so the step stays with this child.
        if (CAnimController* controller = child->GetAnimController())
            controller->speed = pelvis ? kBigWingsFrameStep : kWingsFrameStep;
    }
    // A mesh that fails to load does not stop the child: it is still returned and linked, without
    // that part.
    if (IResource* mesh = resources->LoadMesh(files.mesh)) {
        child->SetPart(slot, static_cast<CMesh*>(mesh), false, 0);
        mesh->Release();
    }
    child->absolute = 1;
    if (CMeshInstance* part = child->GetPart(slot))
        part->DisableCulling();
    SetCurrentPackage(kMotionPackage);
    if (files.motion && *files.motion)
        if (IResource* motion = resources->LoadMotion(files.motion))
            child->PlayOwnedMotion(motion, 1, true);
    return child;
}

// Each kind ends up in its own link of the model, which RedressPlayerAvatar later deletes through.
// The tail and wings links are set here, after AddChild.
void LinkChild(CAvatarModel* model, CAvatarModel* child, EChild kind)
{
    switch (kind) {
    case EChild::Tail:
        model->AddChild(child);
        model->m_pTailChild = child;
        break;
    case EChild::Wings:
        model->AddChild(child);
        model->m_pWingsChild = child;
        break;
    case EChild::Pate: model->AttachPateModel(child); break;
    case EChild::UpperArm: model->AttachUpperArmModel(child); break;
    }
}

void AddChildModel(const SDressing& d, const ChildModelFiles& files, int slot, EChild kind, int32_t wingsItem = 0)
{
    if (CAvatarModel* child = BuildChild(d, files, slot, wingsItem))
        LinkChild(d.model, child, kind);
    // BuildChild may have switched to the motion package. Switching back even when no child came
    // out lets the part meshes and children that follow load from the avatar package.
    SetCurrentPackage(kAvatarPackage);
}

// An item without a mesh file, or whose mesh does not load, still reaches SetPart, with a null
// mesh. Ids 40000 to 49999 set the flag in the third argument; 50000 no longer does.
void PutPartMesh(CAvatarModel* model, int slot, int32_t itemId)
{
    const std::string& file = GetDressTable().FindOrEmpty(itemId).m_strMeshFile;
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = file.empty() || !resources ? nullptr : resources->LoadMesh(file.c_str());
    model->SetPart(slot, static_cast<CMesh*>(mesh), itemId >= 40000 && itemId < 50000, 0);
    if (mesh)
        mesh->Release();
}

// Items on the always list go this way from whatever slot they are worn in. Others need the wings
// slot, the record's first item flag at 1 and animated wings asked for, and must then not be on a
// list that keeps them a part mesh.
bool GoesDownWingsPath(const SDressing& d, int slot, int32_t n)
{
    if (avatar_items::AlwaysWingsChild(n, d.redress))
        return true;
    if (slot != kWingsSlot || d.record.m_itemFlags[0] != 1 || !d.animatedWings)
        return false;
    if (d.redress && avatar_items::IsUpperArmItem(n))
        return false;
    return !avatar_items::StaysPartMesh(n, d.redress);
}

// The child paths of one worn item; false when the item takes the part-mesh path instead.
bool DressAsChild(const SDressing& d, int slot, int32_t n)
{
    ChildModelFiles files;
    if (slot == kTailSlot && FindTailModel(n, files)) {
        const bool newTail = n >= 7006 && n <= 7009;
        // A new avatar builds a tail child for items 7006 to 7009 only; another tail item falls
        // through to the wings test and, failing that, to the part mesh. A re-dress builds a child
        // for each item FindTailModel knows.
        if (d.redress || newTail) {
            AddChildModel(d, files, kTailSlot, EChild::Tail);
            if (!d.redress)
                d.model->m_nPelvisAttachKind = TailKind(n);
            // The new avatar shows the tail item's part mesh too.
            return d.redress;
        }
    }
    if (GoesDownWingsPath(d, slot, n)) {
        if (FindWingModel(n, d.record.m_gender, files)) {
            AddChildModel(d, files, kWingsSlot, EChild::Wings, n);
            return true;
        }
        LogMissingWingsRow(n);
        // Gives up at once, without trying the upper-arm and head-top tables, so the caller puts
        // the item on as a part mesh.
        return false;
    }
    if (!d.redress)
        return false;
    if (slot == kUpperArmSlot && FindUpperArmModel(n, files)) {
        AddChildModel(d, files, kUpperArmSlot, EChild::UpperArm);
        return true;
    }
    if (slot == kPateSlot && FindPateModel(n, files)) {
        AddChildModel(d, files, kUpperArmSlot, EChild::Pate);
        return true;
    }
    return false;
}

// Flags add up over the slots, but the wings item also clears those it does not set itself. As
// slots are dressed in ascending order, it wipes what slots 0 to 7 set, while later slots can only
// add. Flag 3 has exceptions: on a new avatar item 23548 does not clear it, and on a re-dress
// items 23877 and 23878 neither set nor clear it.
void SetPoseFlags(const SDressing& d, int slot, int32_t n)
{
    uint8_t* flags = d.model->m_bPoseFlags;
    for (int flag = 0; flag < CAvatarModel::kPoseFlagCount; ++flag) {
        const bool skipped = d.redress && flag == 3 && (n == 23877 || n == 23878);
        if (!skipped && avatar_items::SetsPoseFlag(flag, n))
            flags[flag] = 1;
        else if (slot == kWingsSlot && !(flag == 3 && (d.redress ? skipped : n == kKeepsFlag3)))
            flags[flag] = 0;
    }
}

// Shapes 0 to 4 are indices into the size tables; a larger value is taken as the size itself. The
// factors are about 1/110 for gender 1 and 1/90 otherwise, so shape 1 gives about 1.0 for both
// (110/110 and 90/90). Shape 4 of gender 1 gives 140/110, about 1.27, and a raw 99 of gender 0
// gives 1.1.
float BodyScaleFactor(const CPlayerInfo& record)
{
    static constexpr int kWomen[] = {80, 90, 100, 110, 120};
    static constexpr int kMen[] = {100, 110, 120, 130, 140};
    const uint8_t index = record.m_bodyShape;
    const int size = index <= 4 ? (record.m_gender == 0 ? kWomen : kMen)[index] : index;
    return float(size) * (record.m_gender == 1 ? 0.0090909088f : 0.011111111f);
}

void Dress(const SDressing& d)
{
    const CPlayerInfo& r = d.record;
    CAvatarModel* m = d.model;
    // A re-dress works on a used model, and the item loop mostly adds to effects and pose flags,
    // so what the last outfit left has to go first.
    m->ResetItemEffects();
    std::memset(m->m_bPoseFlags, 0, sizeof m->m_bPoseFlags);
    m->m_nPelvisAttachKind = 0;
    m->SetBodyItemIds(r);
    bool onePiece = false;
    bool starFace = false;
    bool blink = true;
    for (int i = 0; i < CAvatarModel::kPartCount; ++i) {
        const int32_t n = r.m_wornItems[i];
        // Hidden wings are passed over before the pose flags and the effect registration, so they
        // neither clear the flags of earlier slots nor bring an effect.
        if ((i == kWingsSlot && d.hideWings) || n == kNoItem)
            continue;
        if (!DressAsChild(d, i, n))
            PutPartMesh(m, i, n);
        SetPoseFlags(d, i, n);
        // The part code counts only when it fits the wearer: 50 and 51 for gender 1, 150 and 151
        // for gender 0. It is read for items shown as child models too.
        const int32_t code = GetDressTable().FindOrEmpty(n).m_nPartCode;
        if ((code == 150 && r.m_gender == 0) || (code == 50 && r.m_gender == 1))
            onePiece = true;
        if ((code == 51 && r.m_gender == 1) || (code == 151 && r.m_gender == 0))
            starFace = true;
        m->RegisterItemEffect(n, i);
    }
    // These resets wait until all slots are dressed. Done inside the loop, a one-piece found in
    // slot 2 would empty slot 3 just before the item worn there filled it again.
    if (onePiece)
        m->ResetPart(3, 0, false);
    if (starFace)
        for (int slot : {0, 6, 7})
            m->ResetPart(slot, 0, false);
    m->SetBodyScale(BodyScaleFactor(r));
    m->SetSkinColor(r.m_bodyVariant, r.m_gender);
    // A second pass, because skin textures go onto parts that the first pass and the resets have
    // settled. An item of part code 6 or 106 also resets slot 0 and keeps the blinking from being
    // set up below.
    for (int i = 0; i < CAvatarModel::kPartCount; ++i) {
        const int32_t n = r.m_wornItems[i];
        if (n == kNoItem)
            continue;
        const CDressEntry& entry = GetDressTable().FindOrEmpty(n);
        if (!entry.m_bSkinTextured)
            continue;
        m->SetPartTexture(i, entry.SkinTex(r.m_bodyVariant));
        if (entry.m_nPartCode == 6 || entry.m_nPartCode == 106) {
            m->ResetPart(0, 0, false);
            blink = false;
        }
    }
    if (blink) {
        m->ClearBlinkTextures();
        m->InitEyeBlink(r.m_bodyVariant, r.m_gender);
        m->StartEyeBlink();
    }
    // Unsigned arithmetic: a damaged id wraps instead of overflowing.
    m->m_nItemEffectIds[kEffectItemSlot] =
        r.m_effectItem == kNoItem ? 0 : int32_t(uint32_t(r.m_effectItem) - uint32_t(kEffectItemBase));
}

// Needs the ids that Dress registers, including slot 25, which Dress writes last; an id of 0 means
// the slot has no effect.
void StartEffects(CAvatarModel* m)
{
    for (int slot = 0; slot < CAvatarModel::kItemEffectCount; ++slot)
        if (m->m_nItemEffectIds[slot] != 0)
            m->ApplyItemEffect(0, slot, 0);
}

// Takes the link by reference so that the model's own member becomes null. Dress sets a link only
// when it builds such a child, so an uncleared one would go on pointing at the deleted model. A
// null link is fine, as deleting null does nothing.
void DeleteChildModel(CAvatarModel*& link)
{
    delete link; // unlinks itself from the model when the caller left it in
    link = nullptr;
}
} // namespace

// Goes on without a skeleton when the file does not load; null comes back only when Create gives
// no model. A gender other than 0 takes the male skeleton. The caller receives the model as a
// plain pointer and has to delete it.
CAvatarModel* CreatePlayerAvatar(const CPlayerInfo& record, bool animatedWings, bool startEffects, bool hideWings)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources ? resources->LoadHierarchy(record.m_gender ? "male.hrc" : "female.hrc") : nullptr;
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    if (skeleton)
        skeleton->Release();
    if (!model)
        return nullptr;
    Dress({record, model, false, animatedWings, hideWings});
    if (startEffects)
        StartEffects(model);
    return model;
}

// Does nothing without a model. The four children go before dressing, so old wings or tails do not
// stay beside the new ones, and a kind the new outfit lacks is simply gone. The skeleton is not
// chosen again, even if the record's gender has changed.
void RedressPlayerAvatar(const CPlayerInfo& record, CAvatarModel* model, bool animatedWings, bool startEffects,
                         bool hideWings)
{
    if (!model)
        return;
    DeleteChildModel(model->m_pWingsChild);
    DeleteChildModel(model->m_pTailChild);
    DeleteChildModel(model->m_pPateChild);
    DeleteChildModel(model->m_pUpperArmChild);
    Dress({record, model, true, animatedWings, hideWings});
    if (startEffects)
        StartEffects(model);
}
