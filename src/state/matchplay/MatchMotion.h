#pragma once
// What the match states' end-of-song steps share: a sound effect once, and whether a dancer's
// current motion still plays.
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "sound/SoundMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"

namespace matchplay {

inline void PlaySound(int effect)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, 0, false);
}

inline bool MotionRunning(const CDancer& d)
{
    CAvatarModel* model = d.GetAvatar();
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    const CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr;
    return c && c->IsPlaying();
}

} // namespace matchplay
