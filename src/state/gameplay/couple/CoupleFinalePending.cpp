// Stand-ins for the couple finale's pieces until they come: the finale's step (the song-end
// dance hands over to it) only says once that it is not there, and the pet game's cookie counter
// is 0.
#include <string>

#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"

void CStateGameplay::StepCoupleFinale()
{
    static bool logged = false;
    if (m_couple.endingPhase == 0 || logged)
        return;
    logged = true;
    GameplayLogWarning("CStateGameplay::StepCoupleFinale", "the couple finale is not built yet: its phase " +
                                                               std::to_string(m_couple.endingPhase) + " waits");
}

uint8_t CStateGameplay::CouplePetCookies() const
{
    return 0;
}
