// A companion's end-of-song reaction (see CompanionReaction.h).
#include "state/gameplay/CompanionReaction.h"

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"

namespace gameplay {

// Picks a motion for the companion model the dancer already has, from the pet in the player's
// record or, only when there is no pet, from the baby. The package is switched before the motion
// is asked for, as pet and baby motions lie in different files.
void PlayCompanionReaction(CDancer* d, const CPlayerInfo* p, uint32_t petSituation, uint32_t babySituation, bool loop,
                           uint32_t fixedMotion)
{
    CAvatarModel* c = d ? d->GetCompanion() : nullptr;
    CMotionLib* motions = CMotionLib::Get();
    if (!c || !p || !motions)
        return;
    if (const CPetInfo* pet = p->m_pCurrentPet) {
        SetCurrentPackage("Datas\\petmotion.bin");
        // Stages 0 and 255 take a random motion of the situation; a stage such as 1 plays the
        // fixed motion for its kind and stage.
        if (pet->m_stage != 0 && pet->m_stage != 255)
            c->PlayPetMotion(fixedMotion, uint32_t(pet->m_kind), pet->m_stage, loop ? 1 : 0, true, 0);
        else
            c->PlayMotion(motions->GetRandomPetMotion(petSituation, uint32_t(pet->m_kind)), loop ? 1 : 0, true, 0, 0, -1,
                          -1);
    } else if (const CBabyInfo* baby = p->m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        c->PlayMotion(motions->GetRandomBabyMotion(babySituation, baby->m_value1), loop ? 1 : 0, true, 0, 0, -1, -1);
    }
}

} // namespace gameplay
