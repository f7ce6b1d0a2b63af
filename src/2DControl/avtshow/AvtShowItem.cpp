// Item preview: one item id shown as a picture, an effect, a mesh on a bare shop skeleton, a
// pet, baby or super-star model, or a prop; and the single-part operations it uses.
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarItemLists.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/Mesh.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {
constexpr const char* kPicturePack = "Item2D_Pack\\";

// Both bounds belong to the range: 100998 is still inside 100986 to 100998.
bool In(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

// A preview sets the package and the picture folder it needs; the caller's come back after it.
class CPreviewScope {
public:
    // Members are initialised in declaration order, so m_package is already a constructed string
    // when GetCurrentPackage fills it; declaring m_hadPackage before it would break that.
    CPreviewScope() : m_hadPackage(GetCurrentPackage(m_package)), m_folder(GetCurPicFolder()) {}
    ~CPreviewScope() {
        // When no package was current at construction there is no name to put back, so the package
        // is reset instead.
        if (m_hadPackage)
            SetCurrentPackage(m_package.c_str());
        else
            ResetCurrentPackage();
        SetCurPicFolder(m_folder);
    }
    // A copy would restore the package and folder a second time, at the end of its own life.
    CPreviewScope(const CPreviewScope&) = delete;
    CPreviewScope& operator=(const CPreviewScope&) = delete;

private:
    std::string m_package;
    bool m_hadPackage;
    std::string m_folder;
};

// Pose flags 0 and 16 follow every part put on; the others only parts on the wings slot.
bool ClearedOnAnySlot(int flag) { return flag == 0 || flag == 16; }

bool SetsShowPoseFlag(int flag, int32_t itemId) {
    // The show control also raises the lotus seat's flag for item 27693.
    return avatar_items::SetsPoseFlag(flag, itemId) || (flag == 16 && itemId == 27693);
}

// An empty name, or no resource manager, gives null without a load. The caller owns the returned
// reference and releases it once the part is set.
IResource* LoadMeshNamed(const std::string& name) {
    CResourceMgr* resources = CResourceMgr::Get();
    return name.empty() || !resources ? nullptr : resources->LoadMesh(name.c_str());
}
} // namespace

// Changes the current picture folder and leaves it changed; within ShowItem the CPreviewScope puts
// the old one back.
void CCtlAvtShow::ShowItemPicture(const char* folder, const std::string& file) {
    SetCurPicFolder(folder);
    SetPicture(file.c_str());
}

// Empties the old preview, then picks a branch by id range. The order of the tests matters: effect
// ids lie inside the 100000 to 499999 picture range and must be caught first, while 100400 is kept
// out of that range so that it reaches PropPreview at the end. The scope object restores package
// and folder on every return.
void CCtlAvtShow::ShowItem(int32_t itemId, uint8_t male) {
    CPreviewScope scope;
    m_pExtra = nullptr;
    if (m_pMain)
        m_pMain->ClearParts();
    if (m_pPicture)
        m_pPicture->SetVisible(false);
    // Having no item is a valid request: the parts are cleared and the picture hidden, but
    // m_nItemId and the view mode keep their old values.
    if (itemId == 0 || itemId == CAvatarModel::kNoItem)
        return;
    m_nItemId = itemId;
    m_nViewMode = 0;
    ApplyViewMode();
    if (In(itemId, 100986, 100998)) {
        m_nViewMode = 2;
        ApplyViewMode();
        // The first id has its own effect and the others count up from 92: 100986 gives 104,
        // 100987 gives 92 and 100998 gives 103.
        const int32_t effect = itemId == 100986 ? 104 : 92 + (itemId - 100987);
        const float size = 5.0f;
        const uint8_t showLabel = 1;
        ShowEffect(effect, size, showLabel);
        return;
    }
    Clear();
    if (In(itemId, 100000, 499999) && itemId != 100400) {
        ShowItemPicture(kPicturePack, GetDressTable().FindOrEmpty(itemId).m_strShowFile);
        return;
    }
    if (itemId < 100000) {
        int32_t partCode = GetDressTable().FindOrEmpty(itemId).m_nPartCode;
        // Part codes from 100 up are folded once onto the plain codes, so 104 is previewed as 4.
        if (partCode >= 100)
            partCode -= 100;
        PlayerItemPreview(itemId, partCode, male);
        return;
    }
    if (In(itemId, 1120000, 1129999)) {
        ShowItemPicture(kPicturePack, GetBabyDressTable().FindPetOrEmpty(itemId).m_strMesh[0]);
        // The picture was hidden at the start of the call and has to be shown again.
        if (m_pPicture)
            m_pPicture->SetVisible(true);
        return;
    }
    if (In(itemId, 1130000, 1139999)) {
        const CStarDressEntry& star = GetStarDressTable().FindStarOrEmpty(itemId);
        SetCurPicFolder("Datas\\SuperStarAvatar\\");
        // The package is switched before SetAvatarPart, which loads the mesh by file name alone.
        SetCurrentPackage("Datas\\SuperStarAvatar.bin");
        SetAvatarFromSkeleton(SharedSkeleton(male ? kMaleBase : kFemaleBase), male == 1 ? 1 : 0);
        SetAvatarPart(star.m_nPartCode, star.m_strShowFile.c_str(), 0, itemId);
        if (m_pPicture)
            m_pPicture->SetVisible(true);
        return;
    }
    if (In(itemId, 1100000, 1109999)) {
        m_pBabyInfo->m_value1 = uint32_t(itemId);
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        // Mode 5 has to be in place before the model is set, because SetAvatarWithWings picks up
        // the wings child in that mode only.
        m_nViewMode = 5;
        ApplyViewMode();
        SetAvatarWithWings(CreateBabyAvatar(*m_pBabyInfo));
        // Framing comes after the model: setting the model runs ApplyViewMode, whose mode 5 case
        // puts the scale back to 1, and would undo the 2.5 set here.
        FrameBaby(m_pBabyInfo.get());
        m_bCompanionBlend = 1;
        // UpdateMotion reads these fields in mode 5 and starts a clip of this situation whenever
        // the model stands still.
        m_nBabyItem = itemId;
        m_nBabySituation = 3;
        m_bBabyClip = 1;
    } else if (In(itemId, 1000000, 1009999)) {
        m_pPetInfo->m_stage = itemId >= 1000120 ? 1 : 0;
        m_pPetInfo->m_kind = itemId;
        SetCurrentPackage("Datas\\PetAvatar.bin");
        m_nViewMode = 5;
        ApplyViewMode();
        SetAvatarWithWings(CreatePetAvatar(*m_pPetInfo, false, 1));
        FramePet(m_pPetInfo.get());
        // Kinds below 1000120 leave their clip to UpdateMotion, through m_bPetClip. Kinds from
        // 1000122 start an item motion here, from the motion package. Kinds 1000120 and 1000121
        // get neither in this method.
        if (itemId < 1000120) {
            m_nPetKind = itemId;
            m_bCompanionBlend = 1;
            m_nPetSituation = 6;
            m_bPetClip = 1;
        } else if (itemId >= 1000122) {
            SetCurrentPackage("Datas\\petmotion.bin");
            SetItemMotionEx(itemId == 1000308 ? 1 : 0, itemId, 1, 1, 1);
        }
        return;
    } else if (In(itemId, 1030000, 1039999)) {
        SetCurrentPackage("Datas\\PetAvatar.bin");
        SetAvatarFromFile("1030000_all_headear.hrc", 1);
        m_nViewMode = 6;
        ApplyViewMode();
        // Set only after SetAvatarFromFile, which clears the flag through AfterModelChange. The
        // second ApplyViewMode then puts the model at the resting height without rotation.
        m_bFlatFraming = 1;
        ApplyViewMode();
        SetAvatarPart(1, GetPetDressTable().FindPetOrEmpty(itemId).m_strShowFile.c_str(), 0, 0);
        return;
    } else if (In(itemId, 1040000, 1049999)) {
        SetCurrentPackage("Datas\\PetAvatar.bin");
        m_nViewMode = 4;
        ApplyViewMode();
        SetAvatarFromFile("chongwu_shop.hrc", 1);
        ShowPetPart(1, itemId, 0, 0);
        return;
    } else if (In(itemId, 1090000, 1099999)) {
        ShowItemPicture(kPicturePack, GetPetDressTable().FindPetOrEmpty(itemId).m_strShowFile);
        return;
    } else if (In(itemId, 1051000, 1052000)) {
        PetRangePreview(itemId, false);
    } else if (In(itemId, 1053000, 1053999)) {
        PetRangePreview(itemId, true);
    }
    // Props on the prop skeleton.
    if (itemId == 100400 || In(itemId, 600000, 619999) || In(itemId, 640003, 640006) || In(itemId, 641000, 641999))
        PropPreview(100400);
    else if (In(itemId, 620000, 629999))
        PropPreview(100796);
    else if (In(itemId, 630000, 639999))
        PropPreview(100798);
    else if (itemId == 640001 || itemId == 640002)
        PropPreview(100881);
}

// Dresses a bare shared skeleton with one item. The part code selects the skeleton (4 prop, 5
// shoe, otherwise base) and then the slot. Picture items return before any part is put on.
void CCtlAvtShow::PlayerItemPreview(int32_t itemId, int32_t partCode, uint8_t male) {
    m_nViewMode = 0;
    ApplyViewMode();
    const int skeleton = partCode == 4 ? (male ? kMaleProp : kFemaleProp)
                         : partCode == 5 ? (male ? kMaleShoe : kFemaleShoe)
                                         : (male ? kMaleBase : kFemaleBase);
    SetAvatarFromSkeleton(SharedSkeleton(skeleton), male == 1 ? 1 : 0);
    const CDressEntry& entry = GetDressTable().FindOrEmpty(itemId);
    // The fields are copied out, so the further table lookup for the face below cannot affect
    // them.
    const std::string show = entry.m_strShowFile;
    const bool skinTextured = entry.m_bSkinTextured != 0;
    const std::string skinTexture = entry.m_strSkinTex[0];
    if (IsPictureItem(itemId)) {
        ShowItemPicture(kPicturePack, show);
        if (m_pPicture)
            m_pPicture->SetVisible(true);
        return;
    }
    const uint8_t scroll = In(itemId, 40000, 49999) ? 1 : 0;
    // Codes from 50 up are turned into model slots: 50 gives 2, 57 gives 7, 58 gives 11, 59 gives
    // 12, and 60 to 66 give 13 to 19. Code 51 is handled apart, because it touches several slots.
    // The other codes are slots already.
    int slot = partCode;
    if (partCode == 50)
        slot = 2;
    else if (partCode == 58)
        slot = 11;
    else if (partCode == 59)
        slot = 12;
    else if (In(partCode, 60, 66))
        slot = partCode - 47;
    else if (partCode == 57)
        slot = 7;
    else if (partCode == 51) {
        for (int emptied : {0, 6, 7})
            SetAvatarPart(emptied, "", 0, 0);
        SetCurrentPackage("Datas\\Avatar.bin");
        // Item id 0 is passed, so m_nItemId ends as 0 and not as the id being previewed.
        SetAvatarPart(1, show.c_str(), scroll, 0);
        return;
    }
    SetCurrentPackage("Datas\\Avatar.bin");
    SetAvatarPart(slot, show.c_str(), scroll, itemId);
    if (m_pMain && (itemId == 28321 || itemId == 28326 || itemId == 28331 || itemId == 28336)) {
        // The position and scale last because ApplyViewMode changes only the rotation in mode 0
        // while flat framing is off.
        m_pMain->SetPosition(-4.0f, 20.0f, 0.0f);
        m_pMain->SetScale(0.5f, 0.5f, 0.5f);
    }
    // A part in slot 1 or 6 without its own skin texture is shown with a default face, 900001 for
    // male and 900007 for female. The call passes id 0, so m_nItemId becomes 0 here too.
    if ((slot == 1 || slot == 6) && !skinTextured) {
        const std::string face = GetDressTable().FindOrEmpty(male ? 900001 : 900007).m_strShowFile;
        SetAvatarPart(0, face.c_str(), 0, 0);
    }
    if (skinTextured && m_pMain)
        m_pMain->SetPartTexture(slot, skinTexture);
}

// Chooses a skeleton by the pet kind of the dress entry, then hands the part to ShowPetPart. A
// kind without a case loads no skeleton, and the part goes on the model already there.
void CCtlAvtShow::PetRangePreview(int32_t itemId, bool stage3) {
    SetCurrentPackage("Datas\\PetAvatar.bin");
    m_nViewMode = 4;
    ApplyViewMode();
    const CPetDressEntry entry = GetPetDressTable().FindPetOrEmpty(itemId);
    switch (entry.m_nPetKind) {
    case 21:
        SetAvatarFromFile(stage3 ? "maonv_bone_3.hrc" : "maonv_bone_1.hrc", 1);
        break;
    case 22:
        SetAvatarFromFile(stage3 ? "girl_bone_3.hrc" : "girl_bone_1.hrc", 1);
        break;
    case 23:
    case 24:
    case 25:
    case 26:
        // Kinds 23 to 26 map onto consecutive pet ids: 25 gives 1000126.
        SetAvatarFromFile(PetSkeletonName(1000124 + (entry.m_nPetKind - 23), 1), 1);
        break;
    default:
        break;
    }
    const int code = entry.m_nPartCode;
    // Part 1 is let through for stage 3 only; of the two ranges previewed here, ShowPetPart has a
    // kind 1 branch only for 1053xxx.
    if (code == 0 || code == 5 || (stage3 && code == 1))
        ShowPetPart(code, itemId, 0, 0);
}

// The argument is the item whose show file is drawn, not the previewed id: every id from 620000 to
// 629999 shows the mesh of 100796.
void CCtlAvtShow::PropPreview(int32_t showItem) {
    SetCurrentPackage("Datas\\daoju.bin");
    SetAvatarFromFile("daoju.hrc", 1);
    m_bFlatFraming = 1;
    ApplyViewMode();
    const std::string show = GetDressTable().FindOrEmpty(showItem).m_strShowFile;
    SetAvatarPart(1, show.c_str(), 0, 0);
}

// Puts a mesh on a slot and updates the pose flags that UpdateMotion turns into idle motions. The
// item id is stored even when there is no main model.
void CCtlAvtShow::SetAvatarPart(int32_t partCode, const char* meshFile, uint8_t scroll, int32_t itemId) {
    // Codes 58 to 66 become slots 11 to 19. A caller that has already converted the code loses
    // nothing, since 11 to 19 lie outside the converted range.
    const int slot = In(partCode, 58, 66) ? partCode - 47 : partCode;
    m_nItemId = itemId;
    // Without a main model there is nothing to put the part on.
    if (!m_pMain)
        return;
    IResource* mesh = LoadMeshNamed(meshFile ? meshFile : "");
    // An item that sets a flag raises it. Otherwise flags 0 and 16 fall with any part, and the
    // rest fall only when slot 8 changes. Items 28383 and 28384 leave flag 8 as it was. So a part
    // in slot 1 that sets nothing clears 0 and 16 but keeps flag 5.
    for (int flag = 0; flag < CAvatarModel::kPoseFlagCount; ++flag) {
        if (SetsShowPoseFlag(flag, itemId))
            m_pMain->m_bPoseFlags[flag] = 1;
        else if (ClearedOnAnySlot(flag))
            m_pMain->m_bPoseFlags[flag] = 0;
        else if (slot == 8 && !(flag == 8 && (itemId == 28383 || itemId == 28384)))
            m_pMain->m_bPoseFlags[flag] = 0;
    }
    // A null mesh is passed on as well. Only the reference taken by the load is given back
    // afterwards.
    m_pMain->SetPart(slot, static_cast<CMesh*>(mesh), scroll != 0, itemId);
    if (mesh)
        mesh->Release();
}

// Unlike SetAvatarPart with slot 0, this leaves m_nItemId and the pose flags alone, so changing
// the face does not alter the idle motion.
void CCtlAvtShow::SetFacePart(const char* meshFile) {
    if (!m_pMain)
        return;
    IResource* mesh = LoadMeshNamed(meshFile ? meshFile : "");
    m_pMain->SetPart(0, static_cast<CMesh*>(mesh), false, 0);
    if (mesh)
        mesh->Release();
}

void CCtlAvtShow::ShowBodyParts() {
    if (!m_pMain)
        return;
    for (int slot = 0; slot <= 19; ++slot)
        SetAvatarPart(slot, "", 0, 0);
    // The meshes come from the item ids the model itself stores, but each part is set with id 0,
    // so m_nItemId is 0 afterwards.
    for (int slot = 0; slot < CAvatarModel::kBodyItemCount; ++slot) {
        const std::string show = GetDressTable().FindOrEmpty(m_pMain->m_nBodyItemIds[slot]).m_strShowFile;
        SetAvatarPart(slot, show.c_str(), 0, 0);
    }
}

// Takes the parts off every model but keeps the models. Modes 8 and 9 show a pair and fall back to
// the single view 2. Clearing m_bMotionFlag stops UpdateMotion from starting new clips in the
// modes that test it; mode 5 does not.
void CCtlAvtShow::ClearModels() {
    for (CAvatarModel* model : {m_pMain, m_pPartner, m_pPet, m_pExtra, m_pBaby})
        if (model)
            model->ClearParts();
    if (m_nViewMode == 8 || m_nViewMode == 9)
        m_nViewMode = 2;
    m_bMotionFlag = 0;
    Clear();
}

} // namespace Ctl2D
