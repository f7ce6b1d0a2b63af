// The recorded events handed back each frame: every event that fell due (by the music position
// for the engine's own kinds, by the time since the first frame for the others) is applied by
// kind; a seat that no longer has a dancer changes nothing, a seat outside the six is refused
// for the kinds that touch a seat (logged), and unknown kinds are taken and left.
#include <string>

#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "system/base/LogMgr.h"

namespace vzreplayevents {

constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr size_t kFamilyTeamsAt = 180;

// The kinds whose seat names a dancer.
bool TouchesSeat(int kind) { return kind == 1 || kind == 2 || kind == 13 || kind == 29 || kind == 33 || kind == 36; }

} // namespace vzreplayevents

void CStateReplay_VZ::LogBadEvent(const SReplayEvent& e, const char* why)
{
    const uint64_t bit = uint64_t(1) << (uint32_t(e.kind) & 63u);
    if (m_badEventLogged & bit)
        return;
    m_badEventLogged |= bit;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, vzreplayevents::kLogSource, 0, "CStateReplay_VZ::DispatchDueEvents",
                   ("event kind " + std::to_string(e.kind) + " of seat " + std::to_string(e.seat) + ": " + why +
                    " (further ones of this kind are not logged)")
                       .c_str());
}

uint8_t CStateReplay_VZ::TeamSeat(int team, int place) const
{
    if (team < 0 || team > 1 || place < 0 || place > 2)
        return 255;
    return RoomByte(vzreplayevents::kFamilyTeamsAt + 3 * size_t(team) + size_t(place));
}

int CStateReplay_VZ::TeamOf(uint8_t seat) const
{
    if (seat >= kSeats)
        return -1;
    for (int team = 0; team < 2; ++team)
        for (int place = 0; place < 3; ++place)
            if (TeamSeat(team, place) == seat)
                return team;
    return -1;
}

void CStateReplay_VZ::DispatchDueEvents()
{
    if (!m_pRecorder)
        return;
    m_pRecorder->PollDueEventsAt(m_nStartTime, m_pMode ? m_pMode->GetSmoothedPosition() : 0);
    SReplayEvent e;
    while (m_pRecorder->TakeDueEventAny(&e))
        ApplyEvent(e);
}

void CStateReplay_VZ::ApplyEvent(const SReplayEvent& e)
{
    if (vzreplayevents::TouchesSeat(e.kind) && e.seat >= kSeats) {
        LogBadEvent(e, "no such seat, the event is skipped");
        return;
    }
    switch (e.kind) {
    case 1: OnSeatLeft(e.seat); break;
    case 2: {
        SMoveTarget& t = m_moveTargets[e.seat];
        // The song records the target's coordinates as whole numbers.
        t = SMoveTarget{true, e.seat, float(e.Word(16)), float(e.Word(20)), float(e.Word(24)), Now()};
        break;
    }
    case 7:
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopGameMusic();
        OnSongEnd();
        break;
    case 13: OnEventMotion(e.seat, e.Byte(33), e.Byte(34)); break;
    case 25: OnStartAnnouncement(e.Byte(32)); break;
    case 26: OnModeLogo(e.Byte(32)); break;
    case 28: OnModeAction(e.Byte(32), e.Byte(33)); break;
    case 29: OnSeatJudgement(e); break;
    case 30: ShowJudgementWithGauge(e.Word(28), e.Byte(32), e.Byte(33), e.Byte(34)); break;
    case 31: OnRoundState(e, true); break;
    case 32: OnRoundState(e, false); break;
    case 33: OnCompanionJudgement(e); break;
    case 34: ShowJudgement(e.Word(28), e.Byte(32), e.Byte(33), e.Byte(34)); break;
    case 36: OnCompanionOpening(e.seat); break;
    default: break;
    }
}
