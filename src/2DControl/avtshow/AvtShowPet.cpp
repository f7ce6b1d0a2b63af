// Pet items on the shown pet, pet part items on a pet skeleton, head-ear models, and the pet
// and baby framing presets.
#include <string>

#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"

namespace Ctl2D {

namespace {
constexpr int kShowFile = -1; // a head-ear mesh named by the dress item's show file
// Neither a stage index nor kShowFile, so AttachHeadEar ends up with an empty name and a null
// mesh.
constexpr int kNoMesh = -2;

// Takes 64-bit values because head-ear keys can exceed 32 bits before they are checked.
bool InPetRange(int64_t id, int64_t first, int64_t last) { return id >= first && id <= last; }

// The pet stage whose names an item of a staged range uses (1051xxx 1, 1052xxx 2, 1053xxx 3).
int RangeStage(int32_t itemId) {
    return InPetRange(itemId, 1051000, 1051999) ? 1 : InPetRange(itemId, 1052000, 1052999) ? 2 : InPetRange(itemId, 1053000, 1053999) ? 3 : 0;
}

// Puts a named mesh on a slot of a model with SetPartMesh; the loaded reference is given back.
void PutMesh(CAvatarModel* model, int slot, const std::string& name, bool scroll) {
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* mesh = model && resources && !name.empty() ? resources->LoadMesh(name.c_str()) : nullptr;
    // The slot is set even when nothing was loaded, so an empty name puts a null mesh there. Pose
    // flags and m_nItemId are not touched, unlike in SetAvatarPart.
    if (model)
        model->SetPartMesh(slot, static_cast<CMesh*>(mesh), scroll);
    if (mesh)
        mesh->Release();
}

// The base pet item of a pet kind for the face slot.
int32_t BaseFaceItem(int32_t petKind) {
    // Indexed by pet kind. The ids are not in numeric order (kind 2 gives 1010003, kind 3 gives
    // 1010002), so the entries must not be sorted.
    static constexpr int32_t kBase[15] = {1010000, 1010001, 1010003, 1010002, 1010008, 1010006, 1010007, 1010005,
                                          1010004, 1010009, 1010010, 1010011, 1010012, 1010013, 1010014};
    if (petKind >= 0 && petKind < 15)
        return kBase[petKind];
    // Kinds without a base item give 0, which ShowPetPart turns into an empty mesh name.
    return petKind == 21 ? 1010122 : petKind == 22 ? 1010123 : 0;
}
} // namespace

// Builds a small model on the head-ear skeleton, gives it one mesh and hangs it below the main
// model. The table entry found by key supplies the offsets and the dress item; meshStage chooses
// which of that item's names is loaded.
void CCtlAvtShow::AttachHeadEar(int64_t key, int meshStage, int slot) {
    if (!m_pMain)
        return;
    // A head-ear model made by an earlier call goes; the wings child stays the model's.
    if (m_pExtra && m_pExtra->GetParent() == m_pMain && m_pExtra != m_pMain->m_pWingsChild)
        delete m_pExtra;
    // Nulled before the load, so an early return leaves no pointer to the deleted model.
    m_pExtra = nullptr;
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources ? resources->LoadHierarchy("1030000_all_headear.hrc") : nullptr;
    if (!skeleton)
        return;
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    skeleton->Release();
    if (!model)
        return;
    model->m_nHeadAttachKind = 1;
    // Keys outside 32 bits name no entry (and insert none).
    const CHeadEarEntry none;
    const CHeadEarEntry& e = InPetRange(key, INT32_MIN, INT32_MAX) ? GetPetHeadEarTable().FindHeadEarOrEmpty(int32_t(key)) : none;
    const CPetDressEntry& dress = GetPetDressTable().FindPetOrEmpty(e.m_nDressItemId);
    const std::string mesh = meshStage == kShowFile ? dress.m_strShowFile
                             : meshStage >= 0 && meshStage < CPetDressEntry::kStages ? dress.m_strMesh[meshStage]
                                                                                     : std::string();
    PutMesh(model, slot, mesh, false);
    model->absolute = 1;
    // The offsets are given to the main model, not to the one being attached.
    m_pMain->SetHeadEarAttachInfo(e.m_vPos[0], e.m_vPos[1], e.m_vPos[2], e.m_vRot[0], e.m_vRot[1], e.m_vRot[2],
                                  e.m_vScale[0], e.m_vScale[1], e.m_vScale[2]);
    // As a child it goes when the main model is deleted; ReplaceModel finds it below that model
    // and nulls m_pExtra.
    m_pMain->AddChildCurrent(model);
    m_pExtra = model;
}

// Stage 0 pets get a head-ear model for kind 0. Kinds 1000122 and 1000123 at stages 1 to 3 get the
// mesh of their stage on slot 0, 1 or 5. The pet is remembered even when there is no item to show.
void CCtlAvtShow::ShowPetItem(int32_t kind, int32_t itemId, int32_t, uint8_t scroll, CPetInfo* pet) {
    if (!pet)
        return;
    m_pShownPet = pet;
    if (itemId == 0 || itemId == CAvatarModel::kNoItem)
        return;
    if (kind == 0 && pet->m_stage == 0) {
        const int meshStage = InPetRange(itemId, 1010000, 1049999) ? 0 : RangeStage(itemId) ? RangeStage(itemId) : kNoMesh;
        // The key is the item's offset from 1040000 times 100, plus the pet kind: item 1040005 on
        // kind 3 gives 503. Widening comes before the multiplication, which could overflow 32
        // bits.
        AttachHeadEar((int64_t(itemId) - 1040000) * 100 + pet->m_kind, meshStage, 1);
    }
    // Growth pets show their staged meshes; a stage outside 1 to 3 names no mesh.
    const int s = pet->m_stage;
    if ((pet->m_kind == 1000122 || pet->m_kind == 1000123) && s >= 1 && s <= 3 && m_pMain) {
        if (kind == 0 || kind == 5 || kind == 1)
            PutMesh(m_pMain, kind, GetPetDressTable().FindPetOrEmpty(itemId).m_strMesh[s], scroll != 0);
    }
}

// Each part kind accepts only certain id ranges, and other combinations change nothing but
// m_nItemId. With textureOnly, kinds 1 (for 1040xxx) and 9 keep the mesh and change just its
// texture.
void CCtlAvtShow::ShowPetPart(int32_t kind, int32_t itemId, uint8_t textureOnly, uint8_t scroll) {
    m_nItemId = itemId;
    if (!m_pMain)
        return;
    const CPetDressEntry entry = GetPetDressTable().FindPetOrEmpty(itemId);
    const auto showOf = [](int32_t item) { return GetPetDressTable().FindPetOrEmpty(item).m_strShowFile; };
    if (kind == 1 && InPetRange(itemId, 1040000, 1049999)) {
        if (textureOnly) {
            m_pMain->SetPartTexture(1, entry.m_strMesh[0]);
        } else {
            // All 1040xxx items share the mesh of 1041000; the item's own show file is used as the
            // texture.
            PutMesh(m_pMain, 1, showOf(1041000), scroll != 0);
            m_pMain->SetPartTexture(1, entry.m_strShowFile);
        }
    } else if (kind == 1 && InPetRange(itemId, 1053000, 1053999)) {
        PutMesh(m_pMain, 1, entry.m_strShow[3], scroll != 0);
    } else if (kind == 9 && InPetRange(itemId, 1050000, 1059999)) {
        if (textureOnly) {
            // Items of 1050xxx have no stage, so a texture-only request leaves them unchanged.
            if (const int stage = RangeStage(itemId))
                m_pMain->SetPartTexture(9, entry.m_strMesh[stage]);
        } else {
            const int32_t base = BaseFaceItem(entry.m_nPetKind);
            PutMesh(m_pMain, 9, base ? showOf(base) : std::string(), scroll != 0);
            m_pMain->SetPartTexture(9, entry.m_strShowFile);
        }
    } else if (kind == 0) {
        // Gives the item's offset from 1030000 times 100, plus 1: 1030005 gives 103000500 -
        // 102999999 = 501. The product is formed in 64 bits.
        if (itemId < 1051000)
            AttachHeadEar(int64_t(itemId) * 100 - 102999999, kShowFile, 0);
        if (InPetRange(itemId, 1051001, 1051999))
            PutMesh(m_pMain, 0, entry.m_strMesh[1], scroll != 0);
        else if (InPetRange(itemId, 1053000, 1053999))
            PutMesh(m_pMain, 0, entry.m_strMesh[3], scroll != 0);
    } else if (kind == 5) {
        if (InPetRange(itemId, 1051000, 1051999))
            PutMesh(m_pMain, 5, entry.m_strShowFile, scroll != 0);
        else if (InPetRange(itemId, 1053000, 1053999))
            PutMesh(m_pMain, 5, entry.m_strShow[3], scroll != 0);
    }
}

// Must follow the setting of the model, both to scale the new one and because mode 5 placement
// resets the scale to 1. The frame values are stored even without a model.
void CCtlAvtShow::FrameBaby(const CBabyInfo* baby) {
    if (!baby)
        return;
    m_vFramePos[0] = m_vFramePos[1] = m_vFramePos[2] = 0.0f;
    m_fFrameScale = 2.0f;
    if (m_pMain)
        m_pMain->SetScale(2.5f, 2.5f, 2.5f);
}

void CCtlAvtShow::FramePet(const CPetInfo* pet) {
    if (!pet)
        return;
    m_vFramePos[0] = m_vFramePos[1] = m_vFramePos[2] = 0.0f;
    m_fFrameScale = 2.0f;
    // The values for kinds without a case; a case changes only what differs. Kind 1000137 sets y
    // to -120 and scale to 2 but keeps frame 2.
    float y = 0.0f, frame = 2.0f, scale = 2.5f;
    switch (pet->m_kind) {
    case 1000122:
    case 1000123:
        // The scale drops as the stage rises: 2.5 at stage 1, 1.5 at stage 2 and 1 at stage 3. Any
        // other stage gives 2.5.
        scale = pet->m_stage == 2 ? 1.5f : pet->m_stage == 3 ? 1.0f : 2.5f;
        break;
    case 1000124:
    case 1000127:
        scale = 3.0f;
        break;
    case 1000125:
        y = -25.0f, frame = 1.0f, scale = 3.0f;
        break;
    case 1000126:
    case 1000128:
        y = -20.0f, frame = 1.5f, scale = 3.0f;
        break;
    case 1000137:
    case 1000138:
    case 1000139:
        y = -120.0f, scale = 2.0f;
        break;
    case 1000140:
        y = -160.0f, scale = 2.0f;
        break;
    default:
        break;
    }
    m_vFramePos[1] = y;
    m_fFrameScale = frame;
    // The scale goes on the model itself, while y and frame are kept in the control, so a later
    // ApplyViewMode in mode 5 undoes only the scale.
    if (m_pMain)
        m_pMain->SetScale(scale, scale, scale);
}

} // namespace Ctl2D
