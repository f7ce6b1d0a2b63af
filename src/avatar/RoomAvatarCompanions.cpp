// The room actor's pet and baby: building them from the player record, the deferred placement
// of a new companion, following the owner 1 % of the gap per frame, the idles when they arrive
// or meet unwalkable floor, and the run clips while the owner walks.
#include <cmath>
#include <cstdlib>

#include "2DControl/CtlStatic.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "platform/math/Math.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"

using plat::math::Vector3;

namespace {

// The companion heading of the owner's walking direction.
float DirectionRadians(int32_t direction, float keep) {
    // Heading 0 looks towards smaller z, in line with the arctangent in FollowCompanion. Direction
    // 0 walks towards larger z and so gives pi. A direction outside 0 to 3 leaves the heading as
    // it was.
    static constexpr float kHeadings[4] = {plat::math::kPi, plat::math::kPi / 2, 0.0f, 3 * plat::math::kPi / 2};
    return direction >= 0 && direction < 4 ? kHeadings[direction] : keep;
}

void Place(CAvatarModel* model, const Vector3& p) {
    if (model)
        model->SetPosition(p.x, p.y, p.z);
}

} // namespace

void CRoomAvatar::CreatePetModel() {
    if (!m_pRecord)
        return;
    CPetInfo* pet = m_pRecord->m_pCurrentPet;
    // Without a pet only the label is hidden; a model that exists stays until RemovePet or the
    // next build.
    if (!pet) {
        if (m_petIcons.labelPanel)
            m_petIcons.labelPanel->SetVisible(false);
        return;
    }
    // The package selected here stays current until the reset, so the two calls must enclose the
    // building of the model.
    SetCurrentPackage("Datas\\petavatar.bin");
    CAvatarModel* model = CreatePetAvatar(*pet, false, 0);
    ResetCurrentPackage();
    delete m_pPetModel;
    m_pPetModel = model;
    // The expression icon stands by growth stage alone; the mood icon also rises for the large kinds.
    const float stageHeight = 30.0f + 10.0f * static_cast<float>(pet->m_stage < 3 ? pet->m_stage : 3);
    // The two heights can differ: a large kind at stage 0 gets 30 for the expression and 60 for
    // the mood, a common pet at stage 2 gets 50 for both. PlaceCompanionIcons later puts both at
    // PetIconHeight.
    BuildCompanionIcons(m_petIcons, pet->m_name, stageHeight, PetIconHeight());
}

void CRoomAvatar::CreateBabyModel() {
    CBabyInfo* baby = m_pRecord ? m_pRecord->m_pBaby : nullptr;
    if (!baby)
        return;
    SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
    CAvatarModel* model = CreateBabyAvatar(*baby);
    ResetCurrentPackage();
    delete m_pBabyModel;
    m_pBabyModel = model;
    BuildCompanionIcons(m_babyIcons, baby->m_name, 40.0f, 30.0f);
}

// The old model goes before the new one is built. The member takes the factory's result at once,
// so it never keeps the deleted pointer, and a null result is only left unscaled.
void CRoomAvatar::CreateCustomerModel(int32_t type) {
    SetCurrentPackage("Datas\\customeravatar.bin");
    delete m_pCustomerModel;
    m_pCustomerModel = CreateCustomerAvatar(type);
    if (m_pCustomerModel)
        m_pCustomerModel->SetScale(1.3f, 1.3f, 1.3f);
    ResetCurrentPackage();
}

// Works out the place but moves no model; PlaceCompanions does that later. Until then
// FollowCompanions skips the companion, because placementArmed is set.
void CRoomAvatar::ArmNewCompanion(SCompanion& c) {
    m_bActionRunning = 0;
    m_bItemLock = 0;
    // With this cleared the companion does not go to the owner's side while the owner stands;
    // ArmCompanionsForWalk sets it again.
    c.placementWanted = 0;
    c.placementAllowed = 0;
    c.placementArmed = 1;
    c.arrival = 1;
    // 20 units behind the owner when walkable, else the owner's own place.
    const Vector3 behind(m_vPos.x, m_vPos.y, m_vPos.z - 20.0f);
    c.pos = IsWalkable(behind.x, behind.y, behind.z) ? behind : m_vPos;
    // Allowed only now that the position is known, since PlaceCompanions needs both this flag and
    // placementArmed.
    c.placementAllowed = 1;
}

// Stores the pointer itself in the record and arms the placement. The model is not changed here:
// CreatePetModel builds it from the record.
void CRoomAvatar::SetPet(CPetInfo* pet) {
    if (!m_pRecord)
        return;
    m_pRecord->m_pCurrentPet = pet;
    ArmNewCompanion(m_pet);
}

void CRoomAvatar::SetBaby(CBabyInfo* baby) {
    if (!m_pRecord)
        return;
    m_pRecord->m_pBaby = baby;
    ArmNewCompanion(m_baby);
}

// The record keeps its m_pCurrentPet, so a later CreatePetModel can build the same pet again.
void CRoomAvatar::RemovePet() {
    if (!m_pPetModel)
        return;
    if (m_petIcons.labelPanel)
        m_petIcons.labelPanel->SetVisible(false);
    delete m_pPetModel;
    m_pPetModel = nullptr;
}

void CRoomAvatar::RemoveBaby() {
    if (!m_pBabyModel)
        return;
    if (m_babyIcons.labelPanel)
        m_babyIcons.labelPanel->SetVisible(false);
    delete m_pBabyModel;
    m_pBabyModel = nullptr;
}

void CRoomAvatar::PlayCompanionIdle(ECompanion which) {
    CMotionLib* motions = CMotionLib::Get();
    if (which == kPet) {
        const CPetInfo* pet = m_pRecord ? m_pRecord->m_pCurrentPet : nullptr;
        if (!m_pPetModel || !pet)
            return;
        // Three ranges: kinds below 1000120 play a random clip from the motion library, kinds from
        // 1000122 use the pet motion package, and 1000120 and 1000121 start nothing here.
        const auto kind = static_cast<uint32_t>(pet->m_kind);
        if (kind < 1000120) {
            if (const CMotion* clip = motions ? motions->GetRandomPetMotion(0, kind) : nullptr)
                m_pPetModel->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
        } else if (kind >= 1000122) {
            SetCurrentPackage("Datas\\petmotion.bin");
            m_pPetModel->PlayPetMotion(0, kind, pet->m_stage, 0, true, 0);
            ResetCurrentPackage();
        }
    } else if (which == kBaby) {
        const CBabyInfo* baby = m_pRecord ? m_pRecord->m_pBaby : nullptr;
        if (!m_pBabyModel || !baby || !IsBabyKind(baby->m_value1) || !motions)
            return;
        // The first argument picks the group of clips: 1 for the baby's idle, 2 for its run in
        // StartCompanionsWalking. The pet uses 0 and 2 for the same purposes.
        if (const CMotion* clip = motions->GetRandomBabyMotion(1, baby->m_value1))
            m_pBabyModel->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
    } else {
        PlayAngelClip(0, 1, true);
    }
}

void CRoomAvatar::PlaceCompanions() {
    for (ECompanion which : {kPet, kBaby}) {
        SCompanion& c = Companion(which);
        if (c.placementArmed && c.placementAllowed) {
            Place(CompanionModel(which), c.pos);
            PlayCompanionIdle(which);
            // Cleared even when there is no model to move, so each arming is used up once and
            // FollowCompanions may take over from here.
            c.placementArmed = 0;
        }
    }
}

// One step towards the target. It does nothing until ArmCompanionsForWalk sets following, and it
// ends the pursuit itself by clearing that flag on arrival or at unwalkable floor.
void CRoomAvatar::FollowCompanion(ECompanion which, const Vector3& target) {
    SCompanion& c = Companion(which);
    if (!c.following)
        return;
    float& heading = CompanionHeading(which);
    const float dz = c.pos.z - target.z;
    const float dx = c.pos.x - target.x;
    // The arctangent covers only half a turn, so pi is added when the target lies at larger z.
    // With dx = 10 and dz = 10 the heading is pi / 4, with both at -10 it is 5 pi / 4. The
    // branches for dz = 0 avoid the division by zero, and with dx = 0 too the heading stays.
    if (dz > 0)
        heading = std::atan(dx / dz);
    else if (dz < 0)
        heading = std::atan(dx / dz) + plat::math::kPi;
    else if (dx > 0)
        heading = plat::math::kPi / 2;
    else if (dx < 0)
        heading = -plat::math::kPi / 2;
    const float d = std::sqrt(dx * dx + dz * dz + (c.pos.y - target.y) * (c.pos.y - target.y));
    Vector3 next = c.pos;
    // From a gap of 100 along x the first step covers 1 and the next 0.99, so the companion would
    // never quite get there; below 5 units it stops stepping. The height is not eased but taken
    // from the target at once.
    if (d >= 5.0f) {
        next.x = c.pos.x + (target.x - c.pos.x) * 0.01f;
        next.z = c.pos.z + (target.z - c.pos.z) * 0.01f;
        next.y = target.y;
    }
    CAvatarModel* model = CompanionModel(which);
    if (!IsWalkable(next.x, next.y, next.z)) {
        // The position is kept when the next place is unwalkable. While the owner walks, the step
        // is tried again on each call; once the owner stands, idleMark lets the idle start a
        // single time.
        if (!c.idleMark && !m_bWalking) {
            if (which != kSpirit || m_pSpiritModel)
                PlayCompanionIdle(which);
            c.idleMark = 1;
            c.following = 0;
            if (which == kPet)
                c.busy = 0;
            heading = DirectionRadians(m_nDirection, heading);
        }
    } else {
        c.pos = next;
        // A spirit without a model is shown as an effect, so effect slot 10 is moved in its place.
        if (model)
            Place(model, next);
        else if (which == kSpirit)
            m_slots[10].SetTransform(next, Vector3(), Vector3(3.5f, 3.5f, 3.5f));
        c.idleMark = 0;
    }
    const bool exists = model || (which == kSpirit && SpiritEffectRuns());
    // The distance was measured before the step, and below 5 units there was no step, so the
    // companion is at rest here. The arrival flag makes this happen once per arming, and the
    // companion then turns to the owner's direction.
    if (d < 5.0f && exists && c.arrival && !m_bWalking) {
        if (which != kSpirit || m_pSpiritModel)
            PlayCompanionIdle(which);
        c.arrival = 0;
        c.following = 0;
        if (which == kPet)
            c.busy = 0;
        heading = DirectionRadians(m_nDirection, heading);
    }
}

void CRoomAvatar::FollowCompanions() {
    // Offsets to the place 20 units behind the owner, by walking direction. An owner at x 100, z
    // 50 walking in direction 1 gives the target x 120, z 50. The second table holds the places
    // for a standing owner, chosen by m_nPetSide.
    static constexpr float kBehind[4][2] = {{0, -20}, {20, 0}, {0, 20}, {-20, 0}};
    static constexpr float kSides[3][2] = {{-20, 0}, {20, 0}, {0, -20}};
    for (ECompanion which : {kPet, kBaby}) {
        SCompanion& c = Companion(which);
        if (c.placementArmed || !CompanionModel(which))
            continue;
        if (m_bWalking && m_nDirection >= 0 && m_nDirection < 4) {
            const float* o = kBehind[m_nDirection];
            FollowCompanion(which, Vector3(m_vPos.x + o[0], m_vPos.y, m_vPos.z + o[1]));
        } else if (!m_bWalking && c.placementWanted) {
            // Pet and baby share m_nPetSide, so both head for the same place. A side outside 0 to
            // 2 falls back to the first entry.
            const float* o = kSides[m_nPetSide >= 0 && m_nPetSide < 3 ? m_nPetSide : 0];
            FollowCompanion(which, Vector3(m_vPos.x + o[0], m_vPos.y, m_vPos.z + o[1]));
        }
    }
    if (m_bWalking) {
        if (m_pSpiritModel || SpiritEffectRuns())
            FollowCompanion(kSpirit, m_vPos + m_vSpiritOffset);
    } else {
        UpdateSpirit();
    }
}

// Must come before a walk: without following set, FollowCompanion returns at once. The other flags
// allow one new idle at the end of the way.
void CRoomAvatar::ArmCompanionsForWalk() {
    for (SCompanion* c : {&m_pet, &m_baby, &m_spirit}) {
        c->arrival = 1;
        c->idleMark = 0;
        c->placementWanted = 1;
        c->following = 1;
    }
}

// Starts the clips only; the movement comes from FollowCompanions.
void CRoomAvatar::StartCompanionsWalking() {
    CMotionLib* motions = CMotionLib::Get();
    const CPetInfo* pet = m_pRecord ? m_pRecord->m_pCurrentPet : nullptr;
    if (m_pPetModel && pet) {
        const auto kind = static_cast<uint32_t>(pet->m_kind);
        if (kind < 1000120) {
            if (const CMotion* clip = motions ? motions->GetRandomPetMotion(2, kind) : nullptr)
                m_pPetModel->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
        } else if (kind >= 1000122) {
            SetCurrentPackage("Datas\\petmotion.bin");
            m_pPetModel->PlayPetMotion(2, kind, pet->m_stage, 1, true, 0);
            ResetCurrentPackage();
        }
        // Cleared whenever there is a pet with a model, even if its kind or a missing clip started
        // nothing.
        m_bIdleVariation = 0;
    }
    const CBabyInfo* baby = m_pRecord ? m_pRecord->m_pBaby : nullptr;
    if (m_pBabyModel && baby && IsBabyKind(baby->m_value1) && motions)
        if (const CMotion* clip = motions->GetRandomBabyMotion(2, baby->m_value1))
            m_pBabyModel->PlayMotion(clip, 1, true, 0.0f, 0.0f, -1, -1);
    if (m_pSpiritModel || SpiritEffectRuns())
        UpdateSpirit();
}

void CRoomAvatar::ArmCompanionsArrival() {
    m_pet.arrival = m_baby.arrival = m_spirit.arrival = 1;
    // Drawn once per arrival and not per frame, because FollowCompanions reads it on every call
    // and a changing side would move the target about.
    m_nPetSide = std::rand() % 3;
}

// While busy is set the running clip is left to finish. The call that sees its end only clears the
// flag, so a new idle starts on the next call at the earliest.
void CRoomAvatar::UpdatePetIdle() {
    if (m_pet.busy) {
        if (ModelMotionEnded(m_pPetModel))
            m_pet.busy = 0;
        return;
    }
    // A following pet is left out, or the idle would replace its run clip when that clip ends.
    if (!m_pet.following && m_pPetModel && ModelMotionEnded(m_pPetModel)) {
        PlayCompanionIdle(kPet);
        m_bIdleVariation = 0;
    }
}

void CRoomAvatar::UpdateBabyIdle() {
    // FollowCompanion clears the pet's busy flag on arrival but not the baby's, so here the baby's
    // clip has to run to its end.
    if (m_baby.busy) {
        if (ModelMotionEnded(m_pBabyModel))
            m_baby.busy = 0;
        return;
    }
    if (!m_baby.following && m_pBabyModel && ModelMotionEnded(m_pBabyModel)) {
        PlayCompanionIdle(kBaby);
        m_bIdleVariation = 0;
    }
}
