// The leaders' front spots: the best scorer in play walks to the front spot of the stage (in
// team rooms each team's best scorer to its team's front spot) while the former leader takes the
// new one's place, both in 1000 ms; the camera targets follow the leaders.
#include <cstring>

#include "avatar/Dancer.h"
#include "note/replay/ReplayRecorder.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"

using plat::math::Vector3;

namespace matchleaderscpp {

constexpr uint32_t kLeaderMoveMs = 1000;
constexpr int kReplayLeaderMove = 2;

// A tenth of the way each frame.
void Blend(Vector3& pos, const Vector3& target)
{
    pos.x = 0.9f * pos.x + 0.1f * target.x;
    pos.y = 0.9f * pos.y + 0.1f * target.y;
    pos.z = 0.9f * pos.z + 0.1f * target.z;
}

} // namespace matchleaderscpp

CDancer* CStateGameplayMatch::DancerOfSeat(int seat) const
{
    const uint8_t index = seat >= 0 && seat < kSeats ? m_seatToDancer[seat] : kNone;
    return index < kSeats ? m_dancers[index] : nullptr;
}

bool CStateGameplayMatch::InPlay(int seat) const
{
    const uint8_t index = seat >= 0 && seat < kSeats ? m_seatToDancer[seat] : kNone;
    return index < kSeats && m_dancers[index] && m_outState[index] == 0;
}

void CStateGameplayMatch::UpdateLeaderSpot()
{
    SLeaderMove& move = m_leaderMoves[0];
    if (move.running) {
        StepLeaderMove(move);
    } else if (m_dancerCount > 0) {
        int choice = m_leaderSeat[0];
        int32_t best = InPlay(choice) ? DancerOfSeat(choice)->m_nScore : INT32_MIN;
        bool found = InPlay(choice);
        // The own solo keeps the local player in front.
        if (m_bShowTimeSent && LocalSeat() < kSeats && DancerOfSeat(LocalSeat())) {
            choice = LocalSeat();
        } else {
            for (int seat = 0; seat < kSeats; ++seat)
                if (InPlay(seat) && (!found || DancerOfSeat(seat)->m_nScore > best)) {
                    best = DancerOfSeat(seat)->m_nScore;
                    choice = seat;
                    found = true;
                }
        }
        Vector3 front;
        if (choice != m_leaderSeat[0] && choice >= 0 && matchplay::SoloPosition(int(m_dancerCount), 0, front))
            StartLeaderMove(0, choice, front);
    }
    EndLeaderStep();
}

void CStateGameplayMatch::UpdateTeamLeaderSpots()
{
    for (int t = 0; t < 3; ++t) {
        SLeaderMove& move = m_leaderMoves[t];
        if (move.running) {
            StepLeaderMove(move);
            continue;
        }
        int choice = m_leaderSeat[t];
        bool found = InPlay(choice);
        int32_t best = found ? DancerOfSeat(choice)->m_nScore : 0;
        // Every dancer of the team may take the lead, out or not.
        for (int seat = 0; seat < kSeats; ++seat) {
            const CDancer* d = DancerOfSeat(seat);
            if (d && d->m_nTeam == t + 1 && (!found || d->m_nScore > best)) {
                best = d->m_nScore;
                choice = seat;
                found = true;
            }
        }
        const uint8_t index = choice >= 0 && choice < kSeats ? m_seatToDancer[choice] : kNone;
        Vector3 front;
        if (choice != m_leaderSeat[t] && index < kSeats &&
            matchplay::TeamAreaPosition(m_stageKind, m_areaOf[index], 0, front))
            StartLeaderMove(t, choice, front);
    }
    EndLeaderStep();
}

void CStateGameplayMatch::StartLeaderMove(int slot, int seat, const Vector3& front)
{
    using namespace matchleaderscpp;
    CDancer* now = DancerOfSeat(seat);
    if (!now)
        return;
    SLeaderMove& move = m_leaderMoves[slot];
    const int former = m_leaderSeat[slot];
    // The first move has no former leader: only the new one moves.
    CDancer* before = former != seat ? DancerOfSeat(former) : nullptr;
    move.running = true;
    move.newSeat = seat;
    move.oldSeat = before ? former : -1;
    move.newTarget = front;
    move.oldTarget = now->m_vBasePos;
    move.start = Now();
    RecordLeaderEvent(seat, move.newTarget);
    if (before)
        RecordLeaderEvent(former, move.oldTarget);
    m_leaderSeat[slot] = uint8_t(seat);
}

void CStateGameplayMatch::RecordLeaderEvent(int seat, const Vector3& target)
{
    if (m_replay)
        m_replay->AddEvent(seat, matchleaderscpp::kReplayLeaderMove, Now() - m_stateStartTime, int32_t(target.x),
                           int32_t(target.y), int32_t(target.z), -1);
}

void CStateGameplayMatch::StepLeaderMove(SLeaderMove& move)
{
    using namespace matchleaderscpp;
    CDancer* now = DancerOfSeat(move.newSeat);
    CDancer* before = DancerOfSeat(move.oldSeat);
    if (uint32_t(Now() - move.start) >= kLeaderMoveMs) {
        if (now)
            now->m_vBasePos = move.newTarget;
        if (before)
            before->m_vBasePos = move.oldTarget;
        move.running = false;
        return;
    }
    if (now)
        Blend(now->m_vBasePos, move.newTarget);
    if (before)
        Blend(before->m_vBasePos, move.oldTarget);
}

void CStateGameplayMatch::EndLeaderStep()
{
    for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i)
        if (CDancer* d = m_dancers[i]) {
            d->PlayIdleMotion(m_gameMode);
            d->Update();
        }
    // The camera targets: the leaders that still have a dancer, in order.
    int targets[3] = {-1, -1, -1};
    int n = 0;
    for (uint8_t seat : m_leaderSeat)
        if (seat < kSeats && m_seatToDancer[seat] < kSeats)
            targets[n++] = seat;
    std::memcpy(m_cameraTargets, targets, sizeof targets);
}
