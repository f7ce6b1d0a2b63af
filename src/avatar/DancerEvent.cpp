// Win and lose event motions of dancer and companion.
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"

namespace {
constexpr uint32_t kRandomPosition = 255;
constexpr uint32_t kWin = 5;
constexpr uint32_t kLose = 4;
} // namespace

// Clears the lift, command and walk flags first, so they are reset even when no library or clip is
// found. A species of 0 means the avatar moves alone.
void CDancer::PlayEventMotion(uint32_t kind, uint32_t position, uint32_t species, uint8_t stage)
{
    m_bLifted = 0;
    m_bPetLifted = 0;
    m_bCommandA = 0;
    m_bWalking = 0;
    CMotionLib* lib = CMotionLib::Get();
    if (!lib)
        return;
    CMotion* petClip = nullptr;
    CMotion* clip = nullptr;
    if (position == kRandomPosition) {
        if (species)
            petClip = lib->GetRandomPetMotion(kind, species);
        clip = lib->GetRandomMotion(kind, m_bMale);
    } else {
        if (species)
            petClip = lib->GetPetMotion(kind, species, position);
        clip = lib->GetMotion(kind, position, m_bMale);
    }
    if (!species) {
        PlayOn(false, clip, 0, true, 0.0f, 0.0f, -1, -1);
        return;
    }
    SetCurrentPackage("Datas\\petmotion.bin");
    // A stage of 0 has the companion play its own species clip beside the avatar's, instead of the
    // paired clips used below.
    if (stage == 0) {
        PlayOn(true, petClip, 0, true, 0.0f, 0.0f, -1, -1);
        PlayOn(false, clip, 0, true, 0.0f, 0.0f, -1, -1);
        return;
    }
    // With a staged companion, kinds other than 4 and 5 end here with no clip started.
    if (kind != kWin && kind != kLose)
        return;
    const uint8_t moment = kind == kWin ? 14 : 15;
    if (m_pCompanion)
        m_pCompanion->PlayPetMotion(moment, species, stage, 1, true, 0);
    // The pet-and-owner clips are female clips: a male dancer plays them on his skeleton.
    const std::string name = lib->GetPetEventMotionName(moment, species, stage, m_bMale);
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* loaded = resources && !name.empty() ? resources->LoadMotion(name.c_str()) : nullptr;
    if (!loaded)
        return;
    PlayOn(false, static_cast<CMotion*>(loaded), 0, true, 0.0f, 0.0f, m_bMale ? 1 : -1, m_bMale ? 0 : -1);
    // The previous clip is released only after PlayOn has been given the new one, so the avatar is
    // not left on a released clip. The member then holds the new clip until the next paired event.
    if (m_pEventClip)
        m_pEventClip->Release();
    m_pEventClip = loaded;
}
