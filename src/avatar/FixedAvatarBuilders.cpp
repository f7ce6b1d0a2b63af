// Models of fixed or partial looks: preset outfits, super-star figures and item previews, shop
// customers and the flower prop; and the record forms of the body items and the expression.
#include <cstdio>
#include <cstring>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarItemLists.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"

namespace {
constexpr int kPresetRows = 6;
constexpr int kPresetSlots = 21;
constexpr int32_t R = kNoItem; // the slot is reset from dress code 0

// Slots 0 to 5 of rows 0 to 4; slots 6 to 10 reset, 11 to 20 take entry 0; row 5 all entry 0.
constexpr int32_t kMenPresets[kPresetRows - 1][6] = {
    {R, 959, 960, R, 961, 962},         {R, 971, 972, R, R, R},
    {R, 979, 980, R, R, 981},           {900001, 1449, 1450, 1451, 900005, 1452},
    {900001, 1459, 1460, R, 1462, 1461},
};
constexpr int32_t kWomenPresets[kPresetRows - 1][6] = {
    {R, 963, 964, R, 965, 966},         {R, 967, 968, R, R, R},
    {R, 982, 983, R, R, 984},           {900007, 1454, 1455, 1456, 900011, 1457},
    {900007, 1463, 1464, R, 1466, 1465},
};

int32_t PresetItem(int row, int sex, int slot)
{
    if (row == kPresetRows - 1 || slot > 10)
        return 0;
    if (slot > 5)
        return kNoItem;
    return (sex == 1 ? kMenPresets : kWomenPresets)[row][slot];
}

CResourceMgr* Resources()
{
    return CResourceMgr::Get();
}

// A model on the named skeleton; null without the skeleton (when `required`) or memory.
CAvatarModel* ModelOn(const char* skeletonFile, bool required)
{
    CResourceMgr* resources = Resources();
    IResource* skeleton = resources ? resources->LoadHierarchy(skeletonFile) : nullptr;
    if (!skeleton && required)
        return nullptr;
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    if (skeleton)
        skeleton->Release();
    return model;
}

IResource* LoadMesh(const std::string& file)
{
    CResourceMgr* resources = Resources();
    return file.empty() || !resources ? nullptr : resources->LoadMesh(file.c_str());
}

void PutMesh(CAvatarModel* model, int slot, const std::string& file, bool scroll)
{
    IResource* mesh = LoadMesh(file);
    model->SetPart(slot, static_cast<CMesh*>(mesh), scroll, 0);
    if (mesh)
        mesh->Release();
}

void ClearPoses(CAvatarModel* model)
{
    model->ResetItemEffects();
    std::memset(model->m_bPoseFlags, 0, sizeof model->m_bPoseFlags);
    model->m_nPelvisAttachKind = 0;
}

constexpr int kCustomerTypes = 60;
constexpr int kCustomerSlots = 13;
} // namespace

void CAvatarModel::SetBodyItemIds(const CPlayerInfo& record)
{
    SetBodyItemIds(record.m_baseParts, record.m_gender);
}

void CAvatarModel::ShowExpression(const CPlayerInfo& record, int expression)
{
    ShowExpression(record.m_bodyVariant, record.m_gender, record.m_wornItems[6], expression);
}

void CAvatarModel::DressPreset(int row, int sex)
{
    if (row < 0 || row >= kPresetRows)
        return;
    SetCurrentPackage("Datas\\avatar.bin");
    for (int slot = 0; slot < kPresetSlots; ++slot) {
        const int32_t id = PresetItem(row, sex, slot);
        if (id == kNoItem)
            ResetPart(slot, 0, false);
        else
            PutMesh(this, slot, GetDressTable().FindOrEmpty(id).m_strMeshFile, false);
    }
}

const char* PresetSkeletonName(int preset, uint8_t sex)
{
    static constexpr const char* kMen[5] = {"male.hrc", "manbone.hrc", "manbone.hrc", "male.hrc", "manbone.hrc"};
    static constexpr const char* kWomen[5] = {"female.hrc", "womanbone.hrc", "womanbone.hrc", "female.hrc",
                                              "womanbone.hrc"};
    if (preset < 0 || preset > 4)
        return sex == 1 ? "male.hrc" : "female.hrc";
    return (sex == 1 ? kMen : kWomen)[preset];
}

CAvatarModel* CreateStarPlayerAvatar(const CPlayerInfo& record)
{
    CAvatarModel* model = ModelOn(record.m_gender ? "male.hrc" : "female.hrc", false);
    if (!model)
        return nullptr;
    ClearPoses(model);
    model->SetBodyItemIds(record);
    for (int slot = 0; slot < CAvatarModel::kPartCount; ++slot) {
        const int32_t id = record.m_wornItems[slot];
        if (id == kNoItem)
            continue;
        PutMesh(model, slot, GetStarDressTable().FindStarOrEmpty(id).m_strMeshFile, id >= 40000 && id <= 49999);
        model->RegisterItemEffect(id, slot);
    }
    model->SetBodyScale(record.m_bodyShape * (record.m_gender == 1 ? 0.009090909f : 0.011111111f));
    model->SetSkinColor(record.m_bodyVariant, record.m_gender);
    model->m_nItemEffectIds[25] =
        record.m_effectItem == kNoItem ? 0 : int32_t(uint32_t(record.m_effectItem) - 100984u);
    return model;
}

// The preview base carries no mesh of the item itself (the show control puts it on); the kind
// only empties the slot the item will take.
CAvatarModel* CreateStarItemModel(int32_t itemId, int kind)
{
    CAvatarModel* model = ModelOn("1130002_manstar_hair.hrc", false);
    if (!model)
        return nullptr;
    ClearPoses(model);
    // The entry's mesh is loaded as the item's check; the base keeps no reference of it (the show
    // control loads and holds the mesh it puts on).
    const CDressTable& stars = GetStarDressTable();
    if (stars.StarEntries().count(itemId))
        if (IResource* mesh = LoadMesh(stars.FindStarOrEmpty(itemId).m_strMeshFile))
            mesh->Release();
    static constexpr int kKindSlots[] = {0, 2, 3, 5};
    if (kind >= 0 && kind <= 3)
        model->ResetPart(kKindSlots[kind], 0, false);
    return model;
}

CAvatarModel* CreateCustomerAvatar(int type)
{
    if (type < 0 || type >= kCustomerTypes)
        return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "%06d_star.hrc", 22670 + type);
    CAvatarModel* model = ModelOn(name, true);
    if (!model)
        return nullptr;
    std::snprintf(name, sizeof name, "%06d_star.msh", 22670 + type);
    for (int slot = 0; slot < kCustomerSlots; ++slot) {
        IResource* mesh = slot == 1 ? LoadMesh(name) : nullptr;
        model->SetPartMesh(slot, static_cast<CMesh*>(mesh), false);
        if (mesh)
            mesh->Release();
    }
    return model;
}

CAvatarModel* CreateFlowerModel(const char* meshFile)
{
    CAvatarModel* model = ModelOn("101013_hua10.hrc", false);
    if (model && meshFile)
        PutMesh(model, 0, meshFile, false);
    return model;
}

void ReplaceSpecialWingItem(CPlayerInfo& record)
{
    if (avatar_items::IsSpecialWingItem(record.m_wornItems[8]))
        record.m_wornItems[8] = record.m_baseParts[8];
}
