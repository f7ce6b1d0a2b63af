// The stage and its dancers: the round stage build (the match's, without break moves or
// show-time thresholds, with the leave slots), the dancers' idle categories, hand trails and
// places, the portraits of the local player and of the computer dancer, the computer dancer's
// full segments with their seat records, the leave walk of out dancers and the idle step.
#include <algorithm>
#include <string>

#include "2DControl/CtlByName.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/matchplay/MatchSeatRecord.h"
#include "state/matchplay/stage/StageTables.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/motion/DanceSeq.h"

namespace stagedancerscpp {

constexpr int32_t kNoTrailItem = 101224; // the stage shows no hand trail for it
constexpr int32_t kNoTrail = 0;          // an item without a trail
constexpr int kSecondStateFlag = 8;
constexpr int32_t kComputerLife = 1500;
constexpr uint32_t kLeaveWalkMs = 1000;
constexpr int kReplayLeaveWalk = 3;

} // namespace stagedancerscpp

CDancer* CStateGameplayMatch_Stage::ComputerDancer() const
{
    const uint8_t index = ComputerIndex();
    return index < kSeats ? m_dancers[index] : nullptr;
}

void CStateGameplayMatch_Stage::BuildStage()
{
    // A second build (2512 may come again) starts over: the match's build releases the old
    // dancers, recorder and scene; the walk's state and slots go with them.
    for (int i = 0; i < kSeats; ++i) {
        m_outState[i] = 0;
        m_leaveSlot[i] = -1;
        m_leaveStart[i] = 0;
        m_poseDone[i] = false;
    }
    m_outCount = 0;
    CStateGameplayMatch::BuildStage();
    // The first dancer that leaves takes slot 0: the stack is count - 2 .. 0.
    m_leaveSlots.clear();
    for (int32_t slot = int32_t(m_dancerCount) - 2; slot >= 0; --slot)
        m_leaveSlots.push_back(slot);
}

uint32_t CStateGameplayMatch_Stage::DancerIdleCategory(const CPlayerInfo& p) const
{
    if (p.m_itemFlags[0] == 1)
        return 45;
    return p.m_itemFlags[stagedancerscpp::kSecondStateFlag] == 1 ? 48 : 21;
}

int32_t CStateGameplayMatch_Stage::DancerTrailItem(const CPlayerInfo& p) const
{
    return p.m_handTrailItem == stagedancerscpp::kNoTrailItem ? stagedancerscpp::kNoTrail : p.m_handTrailItem;
}

void CStateGameplayMatch_Stage::OnDancerBuilt(uint8_t seat, const CPlayerInfo& p)
{
    // The computer dancer's portrait by its name; another name keeps the layout's picture.
    if (seat == 0) {
        const int frame = stage::ComputerPortraitFrame(p.m_name);
        if (frame >= 0)
            SetFrame("touxiangR", frame, m_portraitFrames);
    }
    if (m_room && seat == m_room->localSeat) {
        // Two player portraits: a sex byte past them keeps the layout's picture.
        if (p.m_gender <= 1)
            SetFrame("touxiangL", p.m_gender, m_portraitFrames);
        else
            LogBad("CStateGameplayMatch_Stage::OnDancerBuilt",
                   "sex byte " + std::to_string(p.m_gender) + " has no portrait");
    }
}

bool CStateGameplayMatch_Stage::DancesEverySegment(uint32_t index) const
{
    // The computer dancer is the dancer of seat 0, wherever the seat map put it.
    return index == ComputerIndex();
}

void CStateGameplayMatch_Stage::OnSegmentStepped()
{
    if (!m_replay || !ComputerDancer())
        return;
    const CDanceSeq* dance = m_roundDances[m_round];
    const CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
    const float duration =
        dance && m_segmentIndex < dance->GetSegmentCount() ? dance->GetSegmentDuration(m_segmentIndex) : 0.0f;
    m_replay->AddSeatRecord(matchplay::SeatRecord(0, m_segmentIndex, note ? note->NowStamp() : 0, duration, 0,
                                                  stagedancerscpp::kComputerLife, m_round));
}

void CStateGameplayMatch_Stage::StepLeaveWalk()
{
    using namespace stagedancerscpp;
    if (m_rankingShown)
        return; // the final ranking freezes the stage
    const uint32_t count = std::min<uint32_t>(m_dancerCount, kSeats);
    uint32_t out = 0;
    for (uint32_t i = 0; i < count; ++i)
        out += m_outState[i] != 0 ? 1 : 0;
    if (out == 0 || out >= count)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        CDancer* d = m_dancers[i];
        if (m_outState[i] == 1) {
            if (m_gameMode != 0 || !d) {
                m_outState[i] = 3;
                continue;
            }
            m_outState[i] = 2;
            m_leaveStart[i] = Now();
            plat::math::Vector3 target;
            if (m_leaveSlots.empty() || !stage::LeaveSlotPosition(m_leaveSlots.back(), target)) {
                // No slot left: the dancer stays where it is.
                LogBad("CStateGameplayMatch_Stage::StepLeaveWalk", "no leave slot for dancer " + std::to_string(i));
                m_outState[i] = 3;
                continue;
            }
            m_leaveSlot[i] = m_leaveSlots.back();
            m_leaveSlots.pop_back();
            int seat = -1;
            for (int s = 0; s < kSeats; ++s)
                if (m_seatToDancer[s] == i)
                    seat = s;
            // The replay's glide reads the three coordinates.
            if (m_replay)
                m_replay->AddEvent(seat, kReplayLeaveWalk, Now() - m_stateStartTime, int32_t(target.x),
                                   int32_t(target.y), int32_t(target.z));
        } else if (m_outState[i] == 2 && d) {
            plat::math::Vector3 target;
            stage::LeaveSlotPosition(m_leaveSlot[i], target);
            if (uint32_t(Now() - m_leaveStart[i]) >= kLeaveWalkMs) {
                m_outState[i] = 3;
                d->m_vBasePos = target;
            } else {
                d->m_vBasePos = target * 0.1f + d->m_vBasePos * 0.9f;
            }
        }
    }
}

void CStateGameplayMatch_Stage::StepDancerIdles()
{
    if (m_roomKind != 0)
        return;
    // Each dancer's idle when due and its update, then the camera targets again.
    EndLeaderStep();
}
