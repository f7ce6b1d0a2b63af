/*
 * Turns the milliseconds left before a deadline into two displayed numbers and one falling beep
 * second.
 */
#include "state/matchlobby/MatchCountdown.h"

#include "state/lobby/LobbyUi.h"

void CMatchCountdown::Step(uint32_t now)
{
    // The signed difference stays right when the 32-bit clock wraps; with 75400 ms left, 1 and 15
    // are shown.
    if (!m_active || int32_t(m_deadline - now) <= 0)
        return;
    const uint32_t remaining = ((m_deadline - now) / 1000) % 3600;
    const int minutes = int(remaining / 60);
    const int seconds = int(remaining % 60);
    lobbyui::ShowNumber("time_minute", minutes);
    lobbyui::ShowNumber("time_second", seconds);
    if (minutes == 0 && seconds == m_beep) {
        lobbyui::PlayStateEffect(m_beep != 0 ? kSoundBeep : kSoundLastBeep);
        --m_beep;
    }
}
