// The low-life warning (see LowLifeVoice.h).
#include "state/gameplay/LowLifeVoice.h"

#include "avatar/Dancer.h"
#include "system/services/SoundCue.h"

namespace gameplay {

bool WarnLowLife(std::shared_ptr<CSoundCue>& cue, CDancer& me, int32_t lifeBefore, uint32_t now)
{
    // Only the fall itself counts: 120 to 90 plays, 90 to 80 does not. The unsigned difference
    // stays right when the millisecond clock wraps to 0.
    if (lifeBefore < kLowLife || me.m_nLife >= kLowLife || now - me.m_dwTimeMark <= kLowLifeVoiceGapMs)
        return false;
    if (!cue)
        cue = std::make_shared<CSoundCue>();
    cue->Play(L"SE\\VOICE_0012.wav", 0, false, true);
    me.MarkTime();
    return true;
}

} // namespace gameplay
