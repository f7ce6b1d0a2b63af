// The pet's reactions to command words its owner types: ordinary pets play a clip of their mixed
// list, the newer kinds a pet motion by command, and some words make the newer pets act
// together with their owner.
#include <cmath>
#include <cstring>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "sound/SoundMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "ui/chat/ChatWords.h"

using plat::math::Vector3;

namespace {

// The pet category of a command code for kinds 1000137..1000142 (0 past the table).
uint8_t CategoryOfCode(int code) {
    static constexpr uint8_t kCategories[11] = {20, 2, 2, 14, 14, 14, 15, 15, 15, 19, 9};
    return code >= 0 && code < 11 ? kCategories[code] : 0;
}

struct SPetWord {
    const char* word;
    uint8_t category;
    int8_t sound;    // -1 none
    bool withOwner;  // the owner acts with the pet
};
// Words of the kinds from 1000122 on, compared exactly.
constexpr SPetWord kPetWords[] = {
    {"悲伤", 7, 2, false}, {"再见", 4, -1, false}, {"加油", 8, -1, false}, {"求爱", 3, 6, false},
    {"倒", 16, 3, false},  {"OTL", 10, 0, false},  {"高兴", 20, 4, false}, {"怒", 21, 5, false},
    {"胜利", 14, -1, true}, {"抱", 9, 1, true},     {"失败", 15, -1, true}, {"欢庆", 11, -1, true},
};

} // namespace

void CRoomAvatar::PetChatCommand(const char* text) {
    CPetInfo* pet = m_pRecord ? m_pRecord->m_pCurrentPet : nullptr;
    if (!text || !pet || m_pet.busy)
        return;
    int code = -1;
    // A text that is no command word leaves pet and owner as they are.
    if (!FindPetCommand(text, &code))
        return;
    const auto kind = static_cast<uint32_t>(pet->m_kind);
    const uint8_t ownerMale = m_bySex == 1 ? 1 : 0;
    if (kind < 1000120) {
        if (code < 0 || code > 10)
            return;
        m_bWalking = 0;
        CMotionLib* motions = CMotionLib::Get();
        if (const CMotion* clip = motions && m_pPetModel ? motions->GetPetMotion(7, kind, static_cast<uint32_t>(code)) : nullptr)
            m_pPetModel->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
        m_pet.busy = 1;
        m_pet.following = 0;
        return;
    }
    if (kind < 1000122)
        return;
    if (kind >= 1000137 && kind <= 1000142) {
        m_bWalking = 0;
        m_bActionRunning = 1;
        SetCurrentPackage("Datas\\petmotion.bin");
        if (m_pPetModel)
            m_pPetModel->PlayPetMotion(CategoryOfCode(code), kind, pet->m_stage, 0, true, ownerMale);
        ResetCurrentPackage();
        m_pet.busy = 1;
        m_pet.following = 0;
        return;
    }
    const SPetWord* word = nullptr;
    for (const SPetWord& w : kPetWords) {
        if (std::strcmp(text, w.word) == 0) {
            word = &w;
            break;
        }
    }
    if (!word)
        return;
    m_bWalking = 0;
    m_bActionRunning = 1;
    SetCurrentPackage("Datas\\petmotion.bin");
    if (word->withOwner && m_pModel && m_pPetModel) {
        m_bCostume0Enabled = 0;
        const Vector3 at = m_vPos + m_vOffset;
        m_pModel->SetPosition(at.x, at.y, at.z);
        // (-30, 0, -10) turned by the avatar's heading about the vertical axis.
        const float r = m_fHeading * 0.017453292f;
        const float c = std::cos(r), s = std::sin(r);
        const Vector3 side(-30.0f * c + -10.0f * s, 0.0f, 30.0f * s + -10.0f * c);
        m_pet.pos = at + side;
        m_pPetModel->SetPosition(m_pet.pos.x, m_pet.pos.y, m_pet.pos.z);
        m_fPetHeading = r;
        m_pPetModel->PlayPetMotion(word->category, kind, pet->m_stage, 0, true, ownerMale);
        m_pModel->PlayPetEventMotion(word->category, kind, pet->m_stage, 0, true, ownerMale);
    } else if (m_pPetModel) {
        m_pPetModel->PlayPetMotion(word->category, kind, pet->m_stage, 0, true, ownerMale);
    }
    ResetCurrentPackage();
    if (word->sound >= 0)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayCategorySound(word->sound, static_cast<int>(kind), pet->m_stage);
    m_pet.busy = 1;
    m_pet.following = 0;
}
