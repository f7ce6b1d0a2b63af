// The companions' models: pets (skeleton and body items by species, worn items by growth stage,
// a head-ear child, old pets' texture swaps), babies and angels.
#include <string>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/base/LogMgr.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MonsterHuntHandler.h"
#include "system/scene/Mesh.h"

namespace {
constexpr int kCompanionSlots = 13;
// Exclusive bound: species 1000119 still counts as an old pet, 1000120 does not.
constexpr int32_t kOldPetsEnd = 1000120;

void LogRefused(const char* function, const std::string& what)
{
    // The line number written is the one of this call, whoever refused, so the function name and
    // the text are what tell the log entries apart.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, "avatar\\CompanionBuilders", __LINE__, function, what.c_str());
}

// A model on the named skeleton; null (logged) when it does not load.
CAvatarModel* CompanionOn(const char* skeletonFile, const char* function)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources && *skeletonFile ? resources->LoadHierarchy(skeletonFile) : nullptr;
    if (!skeleton) {
        LogRefused(function, std::string("skeleton ") + skeletonFile + " does not load");
        return nullptr;
    }
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    // The reference from LoadHierarchy is given back here, so the model must hold its own to keep
    // the skeleton.
    skeleton->Release();
    return model;
}

void PutCompanionMesh(CAvatarModel* model, int slot, const std::string& file)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = file.empty() || !resources ? nullptr : resources->LoadMesh(file.c_str());
    // An empty name or a failed load still gets here with a null mesh, so the slot is set either
    // way and not skipped.
    model->SetPartMesh(slot, static_cast<CMesh*>(mesh), false);
    if (mesh)
        mesh->Release();
}

bool In(int32_t n, int32_t first, int32_t end)
{
    // Half-open, so neighbouring item ranges can share a bound without overlapping: 1052000
    // belongs to the range that starts there.
    return n >= first && n < end;
}

// Writes the species' own body items into m_dress2 by slot. Slots a branch does not name keep
// their value, so CreatePetAvatar sets all of them to kNoItem first. Species 1000005, for example,
// gets 1010005 in slot 9 and 1020005 in slot 1. A species that fits no branch, such as 1000180,
// gets no body items.
void SetPetBodyItems(CPetInfo& pet)
{
    const int32_t s = pet.m_kind;
    int32_t* body = pet.m_dress2;
    if (s >= 1000000 && s <= 1000018) {
        body[9] = 1010000 + (s - 1000000);
        body[1] = 1020000 + (s - 1000000);
        if (s == 1000010)
            body[0] = 1030020;
        if (s == 1000015)
            body[0] = 1030021;
    } else if (s == 1000120) {
        const int32_t items[][2] = {{9, 1051301}, {1, 1051302}, {0, 1051303}, {8, 1051304},
                                    {3, 1051305}, {4, 1051306}, {2, 1051322}};
        for (const auto& [slot, item] : items)
            body[slot] = item;
    } else if (s == 1000121) {
        const int32_t items[][2] = {{1, 1051307}, {0, 1051308}, {8, 1051309}, {3, 1051310}, {4, 1051311}};
        for (const auto& [slot, item] : items)
            body[slot] = item;
    } else if (s == 1000122 || s == 1000123) {
        // Five consecutive items go to slots 0, 9, 1, 4 and 5; for species 1000123 these are
        // 1051006 to 1051010.
        const int32_t first = s == 1000122 ? 1051001 : 1051006;
        body[0] = first;
        body[9] = first + 1;
        body[1] = first + 2;
        body[4] = first + 3;
        body[5] = first + 4;
    } else if (s >= 1000124 && s <= 1000144) {
        // One entry for each of the 21 species of this branch, indexed by the distance from
        // 1000124, so the range test and the list must change together. The items are not
        // consecutive: species 1000128 has index 4 and gets 1051017.
        static constexpr int32_t kItems[] = {1051011, 1051012, 1051013, 1051014, 1051017, 1051018, 1051019,
                                             1051020, 1051021, 1051023, 1051024, 1051022, 1051025, 1051026,
                                             1051027, 1051028, 1051029, 1051030, 1051031, 1051034, 1051035};
        body[1] = kItems[s - 1000124];
    } else if (s >= 1000145 && s <= 1000167) {
        CMonsterHuntHandler::SetMonsterBodyParts(pet);
    } else if (s >= 1000168 && s <= 1000173) {
        // Six entries for species 1000168 to 1000173; widening the range without adding entries
        // would read past the end.
        static constexpr int32_t kItems[] = {1051059, 1051060, 1051061, 1051062, 1051100, 1051101};
        body[1] = kItems[s - 1000168];
    } else if (s >= 1000200) {
        body[1] = s + 51000; // only species with a skeleton get here
    }
}

// The mesh file of item n on a pet of growth stage g (0 unstaged); empty for none.
std::string PetMeshFile(int32_t n, uint8_t g)
{
    if (n == kNoItem || !(In(n, 1010000, 1050000) || In(n, 1051000, 1054000)))
        return std::string();
    const CPetDressEntry& e = GetPetDressTable().FindPetOrEmpty(n);
    // An unstaged pet takes its mesh name from a field chosen by the item's range: item 1052010
    // uses m_strMesh[2] and item 1051010 uses m_strShow[0].
    if (g == 0) {
        if (In(n, 1010000, 1050000))
            return e.m_strMesh[0];
        if (In(n, 1051000, 1052000))
            return e.m_strShow[0];
        if (In(n, 1052000, 1053000))
            return e.m_strMesh[2];
        return In(n, 1053000, 1054000) ? e.m_strMesh[3] : std::string();
    }
    // For a staged pet an item of this range may name a texture instead of a mesh. Such a name is
    // dropped, since the result goes to the mesh loader.
    if (In(n, 1010000, 1050000))
        return e.m_strMesh[0].find(".dds") == std::string::npos ? e.m_strMesh[0] : std::string();
    // The stage is the index, so it must be 1 to 3 here; CreatePetAvatar refuses larger stages
    // before any item is looked up.
    return e.m_strMesh[g];
}

// The head-ear record of a worn head item on a species; the key is formed in 64 bits and one
// outside 32 bits finds nothing.
const CHeadEarEntry* FindHeadEar(int32_t item, int32_t species)
{
    // Body items below 1040000 give a negative first term: item 1030020 on species 1000010 makes
    // -998000 + 1000010 = 2010.
    const int64_t key = (int64_t(item) - 1040000) * 100 + species;
    if (key < INT32_MIN || key > INT32_MAX)
        return nullptr;
    const auto& entries = GetPetHeadEarTable().HeadEarEntries();
    auto it = entries.find(int32_t(key));
    return it == entries.end() ? nullptr : &it->second;
}

// Hangs a small model at the pet's head for a worn or built-in head item. The child carries the
// attach kind, but the offsets go to the pet, because PlaceChild reads them from the model that
// owns the child. Without a head-ear record the child is still added, with the default values of
// an entry.
void AddHeadEarChild(CAvatarModel* pet, const CPetInfo& record, int32_t item)
{
    CAvatarModel* child = CompanionOn("1030000_all_headear.hrc", "CreatePetAvatar");
    if (!child)
        return;
    child->m_nHeadAttachKind = 1;
    const CHeadEarEntry* headEar = FindHeadEar(item, record.m_kind);
    // Has to be a named local, because e may refer to it until the end of the function.
    const CHeadEarEntry none;
    const CHeadEarEntry& e = headEar ? *headEar : none;
    const std::string& file = GetPetDressTable().FindPetOrEmpty(e.m_nDressItemId).m_strMesh[0];
    CResourceMgr* resources = CResourceMgr::Get();
    if (IResource* mesh = file.empty() || !resources ? nullptr : resources->LoadMesh(file.c_str())) {
        child->SetPart(0, static_cast<CMesh*>(mesh), false, 0);
        mesh->Release();
    }
    child->absolute = 1;
    pet->SetHeadEarAttachInfo(e.m_vPos[0], e.m_vPos[1], e.m_vPos[2], e.m_vRot[0], e.m_vRot[1], e.m_vRot[2],
                              e.m_vScale[0], e.m_vScale[1], e.m_vScale[2]);
    pet->AddChild(child);
    // AddChild alone does not put the child at the head bone: UpdateChildAttachments goes through
    // the named child pointers, and this is the one used here.
    pet->m_pWingsChild = child;
}

// Old pets show some worn items as textures on their body parts.
void SwapOldPetTextures(CAvatarModel* pet, const CPetInfo& record)
{
    const CDressTable& table = GetPetDressTable();
    const int32_t coat = record.m_dress[1];
    const int32_t face = record.m_dress[9];
    if (In(coat, 1010000, 1050000))
        pet->SetPartTexture(1, table.FindPetOrEmpty(coat).m_strMesh[0]);
    if (In(face, 1010000, 1050000))
        pet->SetPartTexture(9, table.FindPetOrEmpty(face).m_strMesh[0]);
    // The coat's range chooses which of the face item's names is used: coat 1052010 gives stage 2
    // and so m_strMesh[2].
    const int stage = In(coat, 1051000, 1052000) ? 1 : In(coat, 1052000, 1053000) ? 2 : In(coat, 1053000, 1054000) ? 3 : 0;
    // Runs after the plain face swap so that the name for the stage wins; if that name is empty,
    // SetPartTexture returns early and the earlier texture stays.
    if (stage != 0 && face != kNoItem)
        pet->SetPartTexture(9, table.FindPetOrEmpty(face).m_strMesh[stage]);
}

// The flag replaces the given scale by one for the species' group, and the listed species then
// override both. Species 1000200 gives 3.0 with the flag and the given scale without it, while
// 1000223 gives 1.2 either way.
float SpeciesScale(int32_t s, bool useSpeciesScale, float scale)
{
    if (useSpeciesScale)
        scale = s < kOldPetsEnd ? 1.8f : s <= 1000144 ? 1.0f : 3.0f;
    switch (s) {
    case 1000223: return 1.2f;
    case 1000224:
    case 1000225: return 1.8f;
    case 1000229:
    case 1000230:
    case 1000310: return 1.5f;
    case 1000305:
    case 1000307: return 1.0f;
    default: return scale;
    }
}
} // namespace

// Builds a pet from its record and returns null when the stage, the species or the skeleton is
// refused. The record is also written to: m_dress2 is cleared before the checks, so even a refused
// pet loses its former body items.
CAvatarModel* CreatePetAvatar(CPetInfo& pet, bool useSpeciesScale, int effectArg)
{
    for (int32_t& item : pet.m_dress2)
        item = kNoItem;
    const int32_t s = pet.m_kind;
    const uint8_t g = pet.m_stage;
    // The stage picks one of four mesh names; growth pets have stages 1 to 3 only.
    if (g > 3) {
        LogRefused("CreatePetAvatar", "growth stage " + std::to_string(g) + " of species " + std::to_string(s));
        return nullptr;
    }
    const char* skeletonFile = PetSkeletonName(s, g);
    if (!*skeletonFile) {
        LogRefused("CreatePetAvatar", "species " + std::to_string(s) + " has no skeleton at stage " + std::to_string(g));
        return nullptr;
    }
    CAvatarModel* model = CompanionOn(skeletonFile, "CreatePetAvatar");
    if (!model)
        return nullptr;
    if (s >= 1000308 && s <= 1000310) {
        model->m_nItemEffectIds[21] = s;
        model->ApplyItemEffect(effectArg, 21, 0);
    }
    SetPetBodyItems(pet);
    for (int i = 0; i < kCompanionSlots; ++i) {
        int32_t n = pet.m_dress[i];
        // A worn item takes the place of the species' body item; an empty worn slot falls back to
        // it.
        if (n == kNoItem || n == pet.m_dress2[i])
            n = pet.m_dress2[i];
        // An unstaged pet keeps its own meshes in slots 1 and 9 whatever it wears there; for old
        // pets SwapOldPetTextures later lays the worn items over them as textures.
        if (g == 0 && (i == 1 || i == 9))
            n = pet.m_dress2[i];
        // The head item of an unstaged pet becomes a child model, so the slot itself is given no
        // mesh.
        if (g == 0 && i == 0) {
            model->SetPartMesh(0, nullptr, false);
            if (n != kNoItem)
                AddHeadEarChild(model, pet, n);
            continue;
        }
        PutCompanionMesh(model, i, PetMeshFile(n, g));
    }
    // Must follow the loop, since the textures are set on parts that the loop has put in place.
    if (s < kOldPetsEnd)
        SwapOldPetTextures(model, pet);
    const float scale = SpeciesScale(s, useSpeciesScale, 1.0f);
    model->SetScale(scale, scale, scale);
    return model;
}

CAvatarModel* CreateBabyAvatar(CBabyInfo& baby)
{
    const bool boy = baby.m_value1 == 1100000;
    if (!boy && baby.m_value1 != 1100001)
        return nullptr;
    CAvatarModel* model = CompanionOn(boy ? "1100000_baobaoman.hrc" : "1100001_baobaowoman.hrc", "CreateBabyAvatar");
    if (!model)
        return nullptr;
    // The standard clothes are written into the caller's record, and only once the skeleton has
    // loaded. Slots not assigned below, such as slot 2 of a girl, keep what the record held and
    // are loaded too unless they are kNoItem.
    int32_t* items = baby.m_dress;
    const int32_t first = boy ? 1110000 : 1110006;
    items[0] = first;
    items[9] = first + 1;
    items[4] = first + 2;
    items[1] = first + 3;
    if (boy) {
        items[2] = 1110004;
        items[5] = 1110005;
    } else {
        items[5] = 1110010;
    }
    for (int i = 0; i < kCompanionSlots; ++i)
        if (items[i] != kNoItem)
            PutCompanionMesh(model, i, GetBabyDressTable().FindPetOrEmpty(items[i]).m_strMesh[0]);
    model->SetScale(1, 1, 1);
    return model;
}

CAvatarModel* CreateSpiritAvatar(uint8_t kind, int)
{
    // Only these two kinds have a model; any other gives null without a log entry.
    if (kind != 12 && kind != 13)
        return nullptr;
    const int32_t item = kind == 12 ? 1051102 : 1051103;
    CAvatarModel* model = CompanionOn(kind == 12 ? "1051102_jingling_one_1.hrc" : "1051103_jingling_one_1.hrc",
                                      "CreateSpiritAvatar");
    if (!model)
        return nullptr;
    const std::string& file = GetAngelDressTable().FindPetOrEmpty(item).m_strMesh[1];
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = file.empty() || !resources ? nullptr : resources->LoadMesh(file.c_str());
    // A mesh that does not load still leaves a model on its skeleton, with a null mesh passed for
    // slot 1, so a non-null result does not prove there is something to see.
    model->SetPart(1, static_cast<CMesh*>(mesh), false, 0);
    if (mesh)
        mesh->Release();
    model->SetScale(1.5f, 1.5f, 1.5f);
    return model;
}
