// The local duellist of a PK or family round: its segment reports (4014/4106) and the pacing of
// the stage by them, its last report when its life runs out (with 4019), its judgements (combo,
// counters, life, gauge, companion, 4035 and 4044); which dancers may walk; seat motions for the
// replay; and the note engine and dance the stage follows in these games.
#include <cstring>

#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "system/motion/DanceSeq.h"

// In a PK game the engine belongs to the current round, so the result changes when `m_pk.index`
// moves and should be fetched again, not kept. It is null when the index lies outside the rounds
// or the round has no track.
CNewNote* CStateGameplay::StageNote() const
{
    if (gameplay::ModeGroup(m_nGameMode) != gameplay::GROUP_PK)
        return m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    const gameplay::SPkRound* round = m_pk.Current();
    return round && round->track ? round->track->GetNote() : nullptr;
}

const CDanceSeq* CStateGameplay::StageDanceSeq() const
{
    if (gameplay::ModeGroup(m_nGameMode) != gameplay::GROUP_PK)
        return m_pDanceSeq;
    const gameplay::SPkRound* round = m_pk.Current();
    return round ? round->dance.get() : nullptr;
}

// The replay is kept by seat, so the slot is turned back into a seat by searching `m_nSeatToSlot`;
// a slot that no seat maps to records nothing. Both values are cut to 8 bits: -1 is stored as 255.
void CStateGameplay::RecordSeatMotion(uint32_t time, uint8_t slot, int a, int b)
{
    if (!m_pReplayRecorder)
        return;
    for (int s = 0; s < kSlots; ++s)
        if (m_nSeatToSlot[s] == slot) {
            m_pReplayRecorder->AddSeatEvent2(s, 13, time, uint8_t(a), uint8_t(b));
            return;
        }
}

// Reads `m_pk.counts` but leaves them standing; StepPkReport clears them when it closes the
// segment.
void CStateGameplay::SendPkReport(uint32_t segment, float budget, int32_t life)
{
    gameplay::SSegmentReport r;
    r.segment = segment;
    r.budget = budget;
    std::memcpy(r.counts, m_pk.counts, sizeof r.counts);
    r.maxCombo = m_pMyDancer ? m_pMyDancer->m_nMaxCombo : 0;
    r.lifeOrLevel = life;
    // A plimo room reports on its own id; every other room byte on the plain one.
    CMsg msg(GameplayRoomValues().plimoFlag == 2 ? kMsgSegmentReportPlimo : kMsgSegmentReport);
    gameplay::WriteSegmentReport(msg, r);
    StateNetSend(msg, 0);
}

// Expects `m_nCurSegment` to be advanced already. With segment 5 current, a queue of 3, 4, 5, 6
// loses 3 and 4, starts 5 and keeps 6; a queue of 3 and 4 runs empty and its slot becomes
// SYNC_BEHIND.
void CStateGameplay::StepPkWaitingDancers(const CDanceSeq& dance)
{
    // Segment 0 does not come from the queues: StepPkRound starts it on the duellists when the
    // music begins.
    if (m_nCurSegment < 1 || m_nCurSegment >= dance.GetSegmentCount())
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d || d == m_pMyDancer || m_nSyncMark[slot] != SYNC_WAITING)
            continue;
        auto& queue = m_queSlotDance[slot];
        while (!queue.empty() && queue.front().segment < m_nCurSegment)
            queue.pop_front();
        if (!queue.empty() && queue.front().segment == m_nCurSegment) {
            StartSegmentOnDancer(d, m_nCurSegment, queue.front().budget);
            queue.pop_front();
        }
        if (queue.empty()) {
            m_bQueueActive[slot] = 0;
            m_nSyncMark[slot] = SYNC_BEHIND;
        }
    }
}

void CStateGameplay::StepPkReport()
{
    const gameplay::SPkRound* round = m_pk.Current();
    const CDanceSeq* dance = round ? round->dance.get() : nullptr;
    if (!dance)
        return;
    const uint32_t count = dance->GetSegmentCount();
    CDancer* me = m_pMyDancer;
    // A watcher, a finished duellist or a client with the next round prepared sends no report and
    // only follows the segment clock. That branch does not set PLAY_END; past the last segment
    // `m_nSegmentMs` keeps its last value.
    const bool paced = !m_pk.localInDuel || m_pk.nextPrepared || (!m_bOnlooker && me && me->m_bFinished);
    if (paced) {
        ++m_nCurSegment;
        if (m_nCurSegment < count)
            m_nSegmentMs = int32_t(dance->GetSegmentLength(m_nCurSegment)) * m_nMsPerBeat;
        StepPkWaitingDancers(*dance);
    } else {
        const float r = gameplay::PkSegmentRatio(m_pk.counts);
        // The report budgets the segment two ahead; past the dance's end it names the count.
        const bool past = uint64_t(m_nCurSegment) + 2 >= count;
        // With 10 segments, the end of segment 7 budgets segment 9, while the end of segment 8
        // already reports 10 with budget 0. The report must precede the increment below, since it
        // names the segment just danced.
        if (!m_bOnlooker)
            SendPkReport(past ? count : m_nCurSegment,
                         past ? 0.0f : gameplay::SegmentBudget(dance->GetSegmentDuration(m_nCurSegment + 2), r),
                         me ? me->m_nLife : 0);
        ++m_nCurSegment;
        if (m_nCurSegment < count) {
            m_nSegmentMs = int32_t(dance->GetSegmentLength(m_nCurSegment)) * m_nMsPerBeat;
            // Segment 8 starts with the ratio kept at the end of segment 6, the one that budgeted
            // it in that report. Storing the new ratio before this call would make the dance
            // differ from the reported budget.
            if (m_nCurSegment >= 1)
                StartSegmentOnDancer(me, m_nCurSegment,
                                     gameplay::SegmentBudget(dance->GetSegmentDuration(m_nCurSegment), m_pk.keptRatio));
            m_pk.keptRatio = r;
            StepPkWaitingDancers(*dance);
        } else if (m_nPlayPhase < PLAY_END) {
            // The phase only moves forward here, so one already beyond PLAY_END is not set back.
            m_nPlayPhase = PLAY_END;
        }
    }
    // Cleared in the paced branch too, so that old judgements do not leak into a later report.
    std::memset(m_pk.counts, 0, sizeof m_pk.counts);
}

// `m_bFinished` makes this a one-time step per duellist, and for the local one it also turns
// StepPkReport to its paced branch. The other side's duellist is only marked.
void CStateGameplay::ReportPkGameOver()
{
    const gameplay::SPkRound* round = m_pk.Current();
    const uint32_t count = round && round->dance ? round->dance->GetSegmentCount() : 0;
    for (CDancer* d : m_pk.duel) {
        if (!d || d->m_bFinished || d->m_nLife > CDancer::kLifeFloor)
            continue;
        d->m_bFinished = 1;
        if (d != m_pMyDancer)
            continue;
        SendPkReport(count, 0.0f, CDancer::kLifeFloor);
        StateNetSend(CMsg(kMsgPkOut), 0);
    }
}

// Higher classes are better: 3 and up extend the combo, lower ones break it. The four count
// indices stand for class 4 and up, 3, 2, and anything lower, and `m_nLifeDelta` uses the same
// order.
void CStateGameplay::OnLocalJudgement(int cls)
{
    CDancer* me = m_pMyDancer;
    if (!me || !m_pk.IsDuellist(me))
        return;
    if (cls >= 3) {
        ++me->m_nCombo;
        me->UpdateMaxCombo();
        ReactToCombo();
    } else {
        me->m_nCombo = 0;
        // Only a full gauge is lost with the combo: at a maximum of 100, a gauge of 100 drops to 0
        // but one of 60 stays.
        if (me->m_nGaugeMax > 0 && me->m_nGauge >= me->m_nGaugeMax)
            me->m_nGauge = 0;
    }
    if (cls >= 4) {
        ++me->m_nJudgeCount[0];
        me->AddLife(m_nLifeDelta[0]);
        me->AddGaugeValue(2);
        ++m_pk.counts[0];
    } else if (cls == 3) {
        ++me->m_nJudgeCount[1];
        me->AddLife(m_nLifeDelta[1]);
        me->AddGaugeValue(1);
        ++m_pk.counts[1];
    } else if (cls == 2) {
        ++me->m_nJudgeCount[2];
        me->AddLife(m_nLifeDelta[2]);
        ++m_pk.counts[2];
    } else {
        JudgeMiss();
        me->AddLife(m_nLifeDelta[3]);
        ++m_pk.counts[3];
    }
}

bool CStateGameplay::CanSeatWalkPk(uint8_t slot) const
{
    const CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!d || m_pk.IsDuellist(d) || d->m_bLifeLocked == 1 || d->m_bLifeLocked == 2)
        return false;
    // Before the first round is playing nobody walks; from the second round on (index 1) the play
    // phase no longer matters.
    if (m_nPlayPhase != PLAY_PLAYING && m_pk.index <= 0)
        return false;
    // Phases 0 (no ending running), 3, 10 and 11 leave walking allowed.
    switch (m_pk.endingPhase) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: return false;
    default: return true;
    }
}
