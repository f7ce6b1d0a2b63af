#pragma once
// The effect instances an avatar model owns: one per item-effect slot and the two rings.
#include "avatar/AvatarModel.h"
#include "system/effect/EffectInstance.h"

struct CAvatarModel::SEffects {
    CEffectInstance items[kItemEffectCount];
    CEffectInstance ringA[kRingEffectCount];
    CEffectInstance ringB[kRingEffectCount];

    void StopItems()
    {
        for (CEffectInstance& e : items)
            e.Stop();
    }
    void StopRings()
    {
        for (CEffectInstance& e : ringA)
            e.Stop();
        for (CEffectInstance& e : ringB)
            e.Stop();
    }
};
