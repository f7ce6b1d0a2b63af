// The segment steps that report the local player's progress (4014/4106) and pace every dancer,
// the move-up beat step, the drum roll request (4072), the bubble reports (4110/4112) and the
// bubble hit (4109) and activity notice (2097) of the server.
#include <cstring>

#include "data/ActivityPrizeTable.h"
#include "2DControl/CtlByName.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"

// The lowest life still in the game is -149. The dancer pointer is tested before its fields, so
// the order of the conditions matters.
bool CStateGameplay::LocalDancerInGame() const
{
    return !m_bOnlooker && m_pMyDancer && m_pMyDancer->m_bLifeLocked == 0 && m_pMyDancer->m_nLife >= -149;
}

// Starts the current segment on the dancers other than the local one, each with the time budget
// queued for its slot. StepSegment calls it after raising m_nCurSegment, so the queue is compared
// with the new segment.
void CStateGameplay::StepOtherDancers(bool drum)
{
    const float full = m_pDanceSeq ? m_pDanceSeq->GetSegmentDuration(m_nCurSegment) : 0.0f;
    for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d || d == m_pMyDancer)
            continue;
        // The first two segments run at full length for everyone and leave the queues untouched.
        if (m_nCurSegment < 2) {
            StartSegmentOnDancer(d, m_nCurSegment, full);
            continue;
        }
        // A running roll takes the place of the queued segment. The queue is not read in this
        // step; entries that grow stale meanwhile are dropped by a later one.
        if (drum && m_bRollActive[slot]) {
            StartPendingRoll(slot);
            continue;
        }
        auto& queue = m_queSlotDance[slot];
        if (!m_bQueueActive[slot])
            continue;
        // Relies on the queue being in segment order. At segment 5 a queue of 4, 5, 7 loses the 4,
        // plays the 5 and keeps the 7 for its own step.
        while (!queue.empty() && queue.front().segment < m_nCurSegment)
            queue.pop_front();
        if (!queue.empty() && queue.front().segment == m_nCurSegment) {
            StartSegmentOnDancer(d, m_nCurSegment, queue.front().budget);
            queue.pop_front();
        }
        // With the flag down later steps pass this slot by until the flag is raised again.
        if (queue.empty())
            m_bQueueActive[slot] = 0;
    }
}

// Closes the segment just danced and opens the next. The order matters: the report is built from
// the old segment number and the judge counts, then the number rises, then the dancers are started
// on the new segment, and the counts are cleared last.
void CStateGameplay::StepSegment()
{
    if (!m_pDanceSeq)
        return;
    const float a = gameplay::SegmentAccuracy(m_nReportCount);
    const uint32_t count = m_pDanceSeq->GetSegmentCount();
    // Written as an addition because the numbers are unsigned: subtracting 2 from a count of 0 or
    // 1 would wrap. With 10 segments this holds from segment 8 on, and the report then names
    // segment 10 with a budget of 0.
    const bool lastTwo = m_nCurSegment + 2 >= count;
    if (LocalDancerInGame()) {
        gameplay::SSegmentReport r;
        r.segment = lastTwo ? count : m_nCurSegment;
        r.budget = lastTwo ? 0.0f : gameplay::SegmentBudget(ReportedDuration(), a);
        std::memcpy(r.counts, m_nReportCount, sizeof r.counts);
        r.maxCombo = m_pMyDancer->m_nMaxCombo;
        r.lifeOrLevel = m_bShowTime ? m_pMyDancer->m_nLevel : m_pMyDancer->m_nLife;
        r.bonusScore = m_nBonusScore;
        r.showTime = m_bShowTime != 0;
        // The report only points at the log, so the log may be emptied only after the message is
        // written.
        r.showTimeLog = &m_vecShowTimeInput;
        CMsg msg(GameplayRoomValues().plimoFlag == 2 ? kMsgSegmentReportPlimo : kMsgSegmentReport);
        gameplay::WriteSegmentReport(msg, r);
        if (m_bShowTime)
            m_vecShowTimeInput.clear();
        // Only the sending depends on the connection; the show-time log is still emptied and the
        // song totals still grow without one.
        if (StateNetIsConnected())
            StateNetSend(msg, 0);
        for (int i = 0; i < 4; ++i)
            m_nJudgeTotal[i] += m_nReportCount[i];
    }
    ++m_nCurSegment;
    for (uint32_t& s : m_nSlotSegment)
        ++s;
    // Past the last segment there is no length to read, and m_nSegmentMs keeps its previous value.
    if (m_pDanceSeq->GetSegment(m_nCurSegment))
        m_nSegmentMs = int32_t(m_pDanceSeq->GetSegmentLength(m_nCurSegment)) * m_nMsPerBeat;
    StepOtherDancers(m_nKeyStyle == 4); // only the drum mode's step runs with key style 4
    StartShowTimeBreak();
    if (LocalDancerInGame() && m_pDanceSeq->GetSegment(m_nCurSegment)) {
        const float full = m_pDanceSeq->GetSegmentDuration(m_nCurSegment);
        // A running show time dances its break instead.
        if (m_dwShowTimeStart == 0)
            StartSegmentOnDancer(m_pMyDancer, m_nCurSegment,
                                 m_nCurSegment < 2 ? full : gameplay::SegmentBudget(full, m_fSegmentAccuracy));
        // Stored after the local dancer has started, so the budget above used the accuracy saved
        // by the step before, while the report used the fresh one.
        m_fSegmentAccuracy = a;
    }
    ClearReportCounts();
}

void CStateGameplay::StepSegmentDrum()
{
    // The drum roll's own pacing rides on the plain step; only the roll's reported length
    // differs, and the song totals are not added.
    const uint32_t totals[4] = {m_nJudgeTotal[0], m_nJudgeTotal[1], m_nJudgeTotal[2], m_nJudgeTotal[3]};
    // The plain step adds the segment's counts to the totals, so the copy taken before it is
    // written back afterwards.
    StepSegment();
    std::memcpy(m_nJudgeTotal, totals, sizeof totals);
}

void CStateGameplay::StepSegmentShowTime()
{
    StepSegment();
}

// Here m_nCurSegment counts beats, not segments, and the loop finds the segment that holds the
// beat. With lengths 4 and 4, beat 5 lies in segment 1, one beat in; at 500 ms per beat the
// dancers seek to 0.5 s with a budget of 1.1 s.
void CStateGameplay::StepBeat()
{
    if (!m_pDanceSeq)
        return;
    ++m_nCurSegment;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < m_pDanceSeq->GetSegmentCount(); ++i) {
        uint32_t len = m_pDanceSeq->GetSegmentLength(i);
        // A length of 0 ends the search without moving a dancer.
        if (len == 0)
            return;
        if (m_nCurSegment < sum + len) {
            const uint32_t into = m_nCurSegment - sum;
            const float seek = float(m_nMsPerBeat) * float(into) * 0.001f;
            for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
                CDancer* d = m_pDancer[slot];
                if (!d)
                    continue;
                // The budget reaches to the end of the current beat, or on the segment's last beat
                // to the end of the segment, plus a tenth of a second.
                float budget = into + 1 == len ? m_pDanceSeq->GetSegmentDuration(i) + 0.1f
                                               : float(m_nMsPerBeat) * float(into + 1) * 0.001f + 0.1f;
                // Matters for a segment of one beat, whose first beat is also its last: it gets
                // one beat's time instead of the segment's duration.
                if (into == 0)
                    budget = float(m_nMsPerBeat) * 0.001f + 0.1f;
                d->SetDanceSequence(m_pDanceSeq->GetSegment(i), budget);
                if (into == 0)
                    d->PlayNextDanceStep();
                else
                    d->SeekDanceSequence(seek);
                RecordMoveUpEvent(FindSeatOfDancer(d), i, into == 0 ? 0.0f : seek, budget);
            }
            return;
        }
        sum += len;
    }
}

// Gathers whole segments after the current one until they fill the time budget, then announces the
// roll, plays its sound and marks it for the local slot.
void CStateGameplay::StartDrumRoll()
{
    if (!m_pDanceSeq || m_nMsPerBeat <= 0)
        return;
    int32_t sum = 0;
    uint32_t last = m_nCurSegment;
    // The budget is tested before a segment is added, so the last one may run past it: with 2000
    // ms segments and a budget of 5000 three are taken, 6000 ms in all.
    for (uint32_t i = m_nCurSegment + 1; i < m_pDanceSeq->GetSegmentCount() && sum < m_nDanceBudgetMs[1]; ++i) {
        uint32_t len = m_pDanceSeq->GetSegmentLength(i);
        if (len == 0)
            break;
        sum += int32_t(len) * m_nMsPerBeat;
        last = i;
    }
    // No following segment, a first length of 0 or a budget that is not positive ends here, before
    // anything is sent or marked.
    if (sum == 0)
        return;
    m_nShowTimeLength += sum;
    CMsg msg(kMsgDrumRoll);
    msg.Write<uint32_t>((m_nCurSegment & 0xFF) + 1).Write<uint8_t>(uint8_t(last - m_nCurSegment + 1));
    StateNetSend(msg, 0);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(199, 0, false);
    m_dwDrumSoundTime = Now();
    // The roll covers the segments after the current one: at segment 10 with three taken, 11 to
    // 13. A slot beyond the arrays is not recorded.
    if (m_nMySlot < kSlots) {
        m_bRollActive[m_nMySlot] = 1;
        m_nRollSegStart[m_nMySlot] = m_nCurSegment + 1;
        m_nRollSegEnd[m_nMySlot] = last;
    }
    ShowCtlByName("DrumSpace", true);
}

// The sign of the argument picks the action: a positive number is sent as a count, 0 does nothing,
// -2 ends the local dancer's game, and other negative values send the contents of the four bubble
// rows.
void CStateGameplay::ReportBubbles(int32_t n)
{
    if (m_bOnlooker || n == 0)
        return;
    if (n > 0) {
        CMsg msg(kMsgBubbles);
        msg.Write<int32_t>(n);
        StateNetSend(msg, 0);
        return;
    }
    if (n == -2) {
        // The first value LocalDancerInGame and TokensSilent treat as out. It is written before
        // CheckGameOver runs.
        if (m_pMyDancer)
            m_pMyDancer->m_nLife = -150;
        CheckGameOver();
        return;
    }
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    if (!note)
        return;
    std::vector<uint8_t> lists[4];
    for (int r = 0; r < 4; ++r)
        for (const auto& b : note->GetBubbleRow(r))
            lists[r].push_back(b ? b->colour : 0);
    CMsg msg(kMsgBubbleLanes);
    gameplay::WriteBubbleLanes(msg, lists);
    StateNetSend(msg, 0);
}

void CStateGameplay::OnBubbleHit(CMsg* msg)
{
    if (!m_pMyDancer || m_pMyDancer->m_nLife <= -150)
        return;
    int32_t count = 0;
    msg->Read(count);
    // The error is tested along with the value, so a message cut short is dropped like a count of
    // 0 or less.
    if (msg->HasError() || count <= 0) {
        GameplayLogWarning("CStateGameplay::OnBubbleHit", "bubble hit 4109 without a positive count ignored");
        return;
    }
    if (count > kMaxBubbleHits) {
        GameplayLogWarning("CStateGameplay::OnBubbleHit",
                           "bubble hit 4109 of " + std::to_string(count) + " bubbles capped at the rows' room");
        count = kMaxBubbleHits;
    }
    // Comes before ReportBubbles below, which reads the rows from this same note and so sends them
    // with the new bubbles in.
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
        note->AddBubbles(count);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(267, 0, false);
    ReportBubbles(-1);
}

void CStateGameplay::OnActivityNotice(CMsg* msg)
{
    SActivityStatus status;
    // A notice that cannot be read in full leaves the prize list as it was.
    if (!CActivityPrizeTable::ReadStatus(*msg, status)) {
        GameplayLogWarning("CStateGameplay::OnActivityNotice", "activity notice 2097 cut short");
        return;
    }
    // The song keeps every notice in the activity prize table's list (the room session empties
    // it when the next song begins; the results dialog reads it).
    if (CActivityPrizeTable* table = CActivityPrizeTable::Get())
        table->Append(status);
}
