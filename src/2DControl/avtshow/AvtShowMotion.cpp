// The show control's per-frame motion update: the item idle remap of the motion category, the
// clips of one or two avatars, the couple alternation, pet and baby clips, the picture children
// and the viewport.
#include <cstdint>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "system/StateMgrAccess.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"

namespace Ctl2D {

namespace {
// Tells StartOnStopped to leave the controller's loop setting as it is.
constexpr int kKeepMode = -1;

// Pose flag and idle category of each row, in the order the remap tests them.
constexpr struct {
    int flag;
    // Replaces motion 3 or 21 while the flag is set. The categories are distinct, so the remap can
    // tell from m_nMotion alone which row it came from.
    int32_t category;
} kItemIdles[21] = {
    {0, 102}, {1, 46},  {2, 50},  {3, 108}, {4, 127}, {5, 130}, {6, 144},  {7, 146},  {11, 134}, {8, 132}, {9, 138},
    {10, 140}, {12, 110}, {13, 125}, {14, 114}, {15, 116}, {16, 118}, {17, 120}, {18, 123}, {19, 52},  {20, 54},
};

// A missing model or controller counts as not playing.
bool Playing(CAvatarModel* model) {
    CAnimController* c = model ? model->GetAnimController() : nullptr;
    return c && c->IsPlaying();
}

// Starts a clip on a model whose controller is not playing; a null clip starts nothing.
void StartOnStopped(CAvatarModel* model, int playMode, const CMotion* clip, uint8_t blend) {
    CAnimController* c = model ? model->GetAnimController() : nullptr;
    // UpdateMotion asks again on each call, so a running clip must be left alone or it would start
    // over each time.
    if (!c || c->IsPlaying() || !clip)
        return;
    if (playMode != kKeepMode)
        c->loop = uint32_t(playMode);
    c->Play(clip, blend != 0, 0.0f, 0.0f, nullptr);
}

// The same with a clip loaded by name (the model keeps the reference while it plays).
void StartNamedOnStopped(CAvatarModel* model, const std::string& name, uint8_t blend) {
    CAnimController* c = model ? model->GetAnimController() : nullptr;
    CResourceMgr* resources = CResourceMgr::Get();
    if (!c || c->IsPlaying() || name.empty() || !resources)
        return;
    IResource* clip = resources->LoadMotion(name.c_str());
    // No release follows here, because the reference passes to the model.
    if (clip)
        model->PlayOwnedMotion(clip, 0, blend != 0);
}

// Starts a clip whatever the model plays (the couple alternation restarts a playing model).
void Restart(CAvatarModel* model, const CMotion* clip) {
    CAnimController* c = model ? model->GetAnimController() : nullptr;
    if (!c || !clip)
        return;
    c->loop = 0;
    c->Play(clip, true, 0.0f, 0.0f, nullptr);
}
} // namespace

void CCtlAvtShow::StartPetNamedClip(CAvatarModel* model, uint8_t situation, int32_t species) {
    // The clip is loaded by bare name, so its package must be current first. It stays current
    // after the call.
    SetCurrentPackage("Datas\\petmotion.bin");
    CMotionLib* lib = CMotionLib::Get();
    if (!lib || Playing(model))
        return;
    StartNamedOnStopped(model, lib->GetPetMotionName(situation, uint32_t(species), uint8_t(m_nPetStage), 0),
                        m_bCompanionBlend);
}

// Moves a mixed couple between a joint pose at x 0 and standing apart at -9 and 15. As soon as one
// of them stops, both are changed, so they stay in step. With counter 1 both play category 77 for
// their own sex; when one ends, both return to category 0.
void CCtlAvtShow::CoupleAlternation(int32_t category) {
    (void)category;
    CMotionLib* lib = CMotionLib::Get();
    if (!lib || !m_pMain || !m_pPartner)
        return;
    // Held by reference, so the advance at the end is seen by the next call.
    int32_t& counter = CouplePoseCounter();
    const uint8_t male = m_bMale ? 1 : 0, other = m_bMale ? 0 : 1;
    const auto mainChange = [&] {
        if (!m_bMainPosing) {
            m_pMain->SetPosition(0.0f, -37.0f, 0.0f);
            Restart(m_pMain, lib->GetRandomMotion(uint32_t(76 + counter), male));
            m_bMainPosing = 1;
        } else {
            m_pMain->SetPosition(-9.0f, -37.0f, 0.0f);
            Restart(m_pMain, lib->GetRandomMotion(0, male));
            m_bMainPosing = 0;
        }
    };
    const auto partnerChange = [&] {
        if (!m_bPartnerPosing) {
            m_pPartner->SetPosition(0.0f, -37.0f, 0.0f);
            Restart(m_pPartner, lib->GetRandomMotion(uint32_t(76 + counter), other));
            m_bPartnerPosing = 1;
        } else {
            m_pPartner->SetPosition(15.0f, -37.0f, 0.0f);
            Restart(m_pPartner, lib->GetRandomMotion(0, other));
            m_bPartnerPosing = 0;
        }
    };
    if (!Playing(m_pMain)) {
        mainChange();
        // partnerChange flips the flag it finds, so the flag is first set to the opposite of the
        // main model's. If main has just begun posing (1), the partner flag becomes 0 and the flip
        // brings it to 1 as well.
        m_bPartnerPosing = m_bMainPosing ? 0 : 1;
        partnerChange();
    } else if (!Playing(m_pPartner)) {
        partnerChange();
        m_bMainPosing = m_bPartnerPosing ? 0 : 1;
        mainChange();
    } else {
        return;
    }
    // Both have started the joint pose of this counter value: the next one takes the next.
    if (m_bMainPosing && m_bPartnerPosing)
        counter = (counter + 1) % 3;
}

// Runs in a fixed order: pose flags first correct m_nMotion, then stopped models get clips of that
// category, then the picture, label and viewport are updated. The last part needs neither a model
// nor a motion library.
void CCtlAvtShow::UpdateMotion() {
    CMotionLib* lib = CMotionLib::Get();
    // The item idle remap reads the main model's pose flags: nothing to remap without one.
    if (m_pMain) {
        // The idle to return to when a flag is cleared depends on the current state: 21 in the
        // shop, 3 elsewhere.
        const int32_t base = GetCurrentStateNumber() == kAvtShowShopState ? 21 : 3;
        for (const auto& row : kItemIdles) {
            const bool set = m_pMain->m_bPoseFlags[row.flag] != 0;
            // The first set flag wins, because m_nMotion is then no longer 3 or 21. A cleared flag
            // falls back to the base, which a later row can take in the same pass: with flag 1
            // cleared and flag 2 set, 46 becomes 3 and then 50. An earlier row has to wait for the
            // next call.
            if ((m_nMotion == 3 || m_nMotion == 21) && set)
                m_nMotion = row.category;
            else if (m_nMotion == row.category && !set)
                m_nMotion = base;
        }
    }
    // Read after the remap, so the clips below use the corrected category.
    const uint32_t c = uint32_t(m_nMotion);
    const uint8_t male = m_bMale ? 1 : 0;
    if (lib && m_pMain) {
        if (m_nViewMode == 2 && m_bMotionFlag)
            StartOnStopped(m_pMain, 0, lib->GetRandomMotion(c, male), 1);
        switch (m_nViewMode) {
        case 5:
            // The pet flag is tested before the baby flag. Kinds 1000120 and 1000121 match neither
            // pet range and are left to the retry after the switch.
            if (m_bPetClip) {
                if (m_nPetKind < 1000120)
                    StartOnStopped(m_pMain, 0, lib->GetRandomPetMotion(uint32_t(m_nPetSituation), uint32_t(m_nPetKind)),
                                   m_bCompanionBlend);
                else if (m_nPetKind >= 1000122)
                    StartPetNamedClip(m_pMain, uint8_t(m_nPetSituation), m_nPetKind);
            } else if (m_bBabyClip) {
                SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
                StartOnStopped(m_pMain, 0, lib->GetRandomBabyMotion(uint32_t(m_nBabySituation), uint32_t(m_nBabyItem)),
                               m_bCompanionBlend);
            }
            break;
        case 3:
            if (m_bMotionFlag) {
                StartOnStopped(m_pMain, 1, lib->GetRandomMotion(c, male), 1);
                // The partner plays the same category in the variant for the opposite sex.
                StartOnStopped(m_pPartner, 1, lib->GetRandomMotion(c, male ? 0 : 1), 1);
            }
            break;
        case 11:
            if (m_bMotionFlag) {
                // Mode 11 asks for variant 0 for both, whatever the stored sexes are.
                StartOnStopped(m_pMain, 1, lib->GetRandomMotion(c, 0), 1);
                StartOnStopped(m_pPartner, 1, lib->GetRandomMotion(c, 0), 1);
            }
            break;
        case 8:
        case 9:
            if (!m_bMotionFlag)
                break;
            // Here the partner plays the category after the main one, so motion 3 gives 3 and 4. A
            // mixed pair in mode 8 goes through CoupleAlternation instead.
            if (m_nViewMode == 9 || m_bMale == m_bPartnerMale) {
                StartOnStopped(m_pMain, 1, lib->GetRandomMotion(c, male), 1);
                StartOnStopped(m_pPartner, 1, lib->GetRandomMotion(c + 1, m_bPartnerMale ? 1 : 0), 1);
            } else {
                CoupleAlternation(m_nMotion);
            }
            break;
        case 7:
            if (!m_bMotionFlag)
                break;
            StartOnStopped(m_pMain, 0, lib->GetRandomMotion(c, male), 1);
            // Testing for a running clip first avoids switching the package when nothing will be
            // loaded.
            if (m_pPet && !Playing(m_pPet)) {
                if (m_nPetKind >= 1000122) {
                    SetCurrentPackage("Datas\\petmotion.bin");
                    StartNamedOnStopped(m_pPet, lib->GetPetMotionName(0, uint32_t(m_nPetKind), uint8_t(m_nPetStage), 0),
                                        m_bCompanionBlend);
                } else {
                    // The pet's loop setting is kept, while the avatar's is set to 0.
                    StartOnStopped(m_pPet, kKeepMode, lib->GetRandomPetMotion(0, uint32_t(m_nPetKind)),
                                   m_bCompanionBlend);
                }
            }
            // The baby item is checked against its id range, since the field may hold no baby
            // item.
            if (m_pBaby && !Playing(m_pBaby) && m_nBabyItem >= 1100000 && m_nBabyItem <= 1109999) {
                SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
                StartOnStopped(m_pBaby, 0, lib->GetRandomBabyMotion(uint32_t(m_nBabySituation), uint32_t(m_nBabyItem)),
                               m_bCompanionBlend);
            }
            break;
        default:
            break;
        }
        // A pet or baby alone that still stands gets a named clip (or its baby clip) once more.
        if (m_nViewMode == 5 && !Playing(m_pMain)) {
            if (m_bPetClip) {
                StartPetNamedClip(m_pMain, uint8_t(m_nPetSituation), m_nPetKind);
            } else if (m_bBabyClip) {
                SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
                StartOnStopped(m_pMain, 0, lib->GetRandomBabyMotion(uint32_t(m_nBabySituation), uint32_t(m_nBabyItem)),
                               m_bCompanionBlend);
            }
        }
    }
    if (m_pPicture)
        m_pPicture->Update();
    if (m_pLabel)
        m_pLabel->Update();
    // The viewport grows about the control's centre at a scale other than 1.
    const float w = float(m_localRect.right - m_localRect.left);
    const float h = float(m_localRect.bottom - m_localRect.top);
    // Half of the growth goes to each side. With m_x 50, width 100 and scale 1.5, left is 50 - 25
    // = 25 and right is 25 + 150 = 175, so the centre stays at 100. The casts cut off fractions.
    const float left = m_x - w * (m_scaleX - 1.0f) / 2.0f;
    const float top = m_y - h * (m_scaleY - 1.0f) / 2.0f;
    m_rcView = {int32_t(left), int32_t(top), int32_t(left + w * m_scaleX), int32_t(top + h * m_scaleY)};
}

} // namespace Ctl2D
