// The round's dance, segment by segment: the start of dancing, the segment clock, the segment
// step with its report 4014 (the local player's judgements of the segment, and in the show-time
// match the packed judgement log), the other players' queued segments, the own dancer's segment
// cut by how well the segment before was played, the show-time move, the other players' break
// moves and the life display.
#include <cstring>

#include "2DControl/CtlByName.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/gameplay/BreakDance.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/screen/LifeEndMark.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/motion/DanceSeq.h"

namespace matchsegmentscpp {

// Event kinds this file passes to RecordEvent: 4 when a round starts dancing, 23 when another
// player's break move ends.
constexpr int kReplayNextRound = 4;
constexpr int kReplayBreakEnd = 23;
constexpr int32_t kFullLife = 1000;
constexpr int32_t kHiddenMarkBelow = -149;

// The dynamic_cast gives null both for a missing control and for one that is not a progress bar,
// so callers must check or pass the null on knowingly.
Ctl2D::CCtlProgressBar* Bar(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name));
}

} // namespace matchsegmentscpp

// Milliseconds since m_stateStartTime, the same zero point the replay events use. A null out is
// ignored.
void CStateGameplayMatch::GetSongTime(uint32_t* out) const
{
    if (out)
        *out = Now() - m_stateStartTime;
}

// Puts the round into the dancing phase. Phase and segment clock are set before the dance is
// looked up, so a round without a dance still counts as dancing; its dancers just get no sequence
// here.
void CStateGameplayMatch::StartDancers()
{
    using namespace matchsegmentscpp;
    if (m_replay)
        m_replay->SetSlotValue(m_round, m_roundMusicId[m_round]);
    RecordEvent(-1, kReplayNextRound);
    m_matchPhase = MATCH_DANCING;
    m_segmentTimer = Now();
    ComputeBeat();
    const CDanceSeq* dance = m_roundDances[m_round];
    const CDanceSeq::SSegment* segment = dance ? dance->GetSegment(m_segmentIndex) : nullptr;
    if (!segment)
        return;
    // The opening segment is given at full duration to each dancer, since no judgements exist yet
    // that could shorten it.
    const float full = dance->GetSegmentDuration(m_segmentIndex);
    for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i)
        if (CDancer* d = m_dancers[i]) {
            d->SetDanceSequence(segment, full);
            d->PlayNextDanceStep();
        }
}

// Decides when a segment is over; StepSegment does the work. At most one segment is stepped per
// call, however late the frame is.
void CStateGameplayMatch::StepSegmentClock()
{
    const CDanceSeq* dance = m_roundDances[m_round];
    // Without a beat length there is no dance clock; after the last segment it rests.
    if (!dance || m_segmentMs <= 0 || m_segmentIndex >= dance->GetSegmentCount())
        return;
    const uint32_t now = Now();
    // The unsigned difference stays right when the clock wraps. The cast of m_segmentMs relies on
    // the check above having ruled out zero and negative lengths.
    if (uint32_t(now - m_segmentTimer) < uint32_t(m_segmentMs))
        return;
    // The next segment is timed from this frame, not from the ideal end. With 2000 ms segments
    // begun at 1000, a frame at 3010 steps, and the next step comes no earlier than 5010.
    m_segmentTimer = now;
    // Written once per pending flag, at the first segment step that finds a recorder, and never
    // for an onlooker.
    if (m_startOffsetPending && !m_isOnlooker && m_replay) {
        m_replay->SetStartOffset(now - m_stateStartTime);
        m_startOffsetPending = false;
    }
    StepSegment();
}

// Closes the finished segment and opens the next. The order matters: ratio and report read the
// judgement counts and the old index, so both come before the increment and the memset.
void CStateGameplayMatch::StepSegment()
{
    const CDanceSeq* dance = m_roundDances[m_round];
    if (!dance)
        return;
    const float ratio = gameplay::SegmentAccuracy(m_judgeCounts);
    const bool reporting = !m_isOnlooker && m_ownDancer && m_ownDancerIndex < kSeats && m_outState[m_ownDancerIndex] == 0;
    if (reporting)
        SendSegmentReport(ratio);
    ++m_segmentIndex;
    const uint32_t count = dance->GetSegmentCount();
    // Beats times milliseconds per beat: 4 beats at 500 ms give 2000. Past the last segment the
    // old length stays, and StepSegmentClock stops on the index instead.
    if (m_segmentIndex < count)
        m_segmentMs = int32_t(dance->GetSegmentLength(m_segmentIndex)) * m_msPerBeat;
    if (m_showTime)
        StartShowTimeMove();
    // Runs after the increment, because the queued steps are matched against the new index.
    StepOtherDancerSegments();
    if (reporting && m_segmentIndex < count) {
        float d = dance->GetSegmentDuration(m_segmentIndex);
        // m_lastSegmentRatio still holds the ratio of the segment before the one just finished.
        // Segment 5 is therefore cut by the ratio of segment 3, the same pairing SendSegmentReport
        // announced when 3 ended. Segments 0 and 1 have no such ratio and run in full.
        if (m_segmentIndex >= 2)
            d = gameplay::SegmentBudget(d, m_lastSegmentRatio);
        // The own show-time move goes on instead of the segment.
        const bool keepsMove = m_showTime && m_segmentIndex >= 2 && m_bShowTimeSent;
        if (!keepsMove) {
            m_ownDancer->SetDanceSequence(dance->GetSegment(m_segmentIndex), d);
            m_ownDancer->PlayNextDanceStep();
        }
        // Must stay below the budget above; stored earlier, the own dancer would be cut by a
        // different ratio than the one reported.
        m_lastSegmentRatio = ratio;
    }
    std::memset(m_judgeCounts, 0, sizeof m_judgeCounts);
    OnSegmentStepped();
}

// Reports the finished segment with the budget for the segment two further on. The caller must
// have checked m_ownDancer, which is read here without a test.
void CStateGameplayMatch::SendSegmentReport(float ratio)
{
    const CDanceSeq* dance = m_roundDances[m_round];
    const int64_t count = dance ? int64_t(dance->GetSegmentCount()) : 0;
    gameplay::SSegmentReport r;
    // Signed: a dance of fewer than two segments has only its last two.
    if (int64_t(m_segmentIndex) < count - 2) {
        r.segment = m_segmentIndex;
        r.budget = gameplay::SegmentBudget(dance->GetSegmentDuration(m_segmentIndex + 2), ratio);
    } else {
        // With 10 segments, segment 7 still announces the budget for 9, while 8 and 9 send 10 as
        // the segment and a budget of 0. A missing dance also ends here, so dance is not null in
        // the branch above.
        r.segment = uint32_t(count);
        r.budget = 0.0f;
    }
    std::memcpy(r.counts, m_judgeCounts, sizeof r.counts);
    r.maxCombo = m_ownDancer->m_nMaxCombo;
    r.lifeOrLevel = m_showTime ? m_ownDancer->m_nLevel : m_ownDancer->m_nLife;
    r.bonusScore = 0;
    r.showTime = m_showTime != 0;
    r.showTimeLog = &m_judgeHistory;
    CMsg msg(kMsgSegmentReport);
    gameplay::WriteSegmentReport(msg, r);
    StateNetSend(msg, 0);
    // The report holds only a pointer to the log, so it may be emptied only after
    // WriteSegmentReport has run. Each entry is thus sent in one report.
    if (m_showTime)
        m_judgeHistory.clear();
}

void CStateGameplayMatch::StepOtherDancerSegments()
{
    const CDanceSeq* dance = m_roundDances[m_round];
    const CDanceSeq::SSegment* segment = dance ? dance->GetSegment(m_segmentIndex) : nullptr;
    for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i) {
        CDancer* d = m_dancers[i];
        if (!d || d == m_ownDancer)
            continue;
        // The first two segments are danced by everybody in full; from segment 2 on a dancer needs
        // a queued step unless DancesEverySegment says otherwise.
        if (m_segmentIndex < 2 || DancesEverySegment(i)) {
            if (segment) {
                d->SetDanceSequence(segment, dance->GetSegmentDuration(m_segmentIndex));
                d->PlayNextDanceStep();
            }
            continue;
        }
        if (m_catchUp[i] != 1)
            continue;
        std::deque<SPeerStep>& queue = m_peerSteps[i];
        // Steps for segments already past are dropped, or they would block the front of the queue.
        while (!queue.empty() && queue.front().segment < m_segmentIndex)
            queue.pop_front();
        const bool breaking = m_breakMoves[i].active;
        if (!queue.empty() && queue.front().segment == m_segmentIndex) {
            if (!breaking && segment) {
                d->SetDanceSequence(segment, queue.front().value);
                d->PlayNextDanceStep();
            }
            // The step is used up even when a break move keeps it from being danced, so it cannot
            // start late once the move ends.
            queue.pop_front();
        }
        if (queue.empty() && !breaking)
            m_catchUp[i] = 0;
    }
}

// Called at the segment step, so the own move begins on a segment boundary. A nonzero
// m_dwShowTimeStart marks it as begun and prevents a second start.
void CStateGameplayMatch::StartShowTimeMove()
{
    if (!m_bShowTimeSent || m_dwShowTimeStart != 0 || !m_ownDancer || m_isOnlooker)
        return;
    // Stamped before the move is tried: a refused move is not tried again while the stamp stands,
    // and leaves no replay event.
    m_dwShowTimeStart = Now();
    if (!gameplay::StartBreakDance(*m_ownDancer, m_nShowTimeLevel, m_nShowTimeLength))
        return;
    if (m_replay)
        m_replay->AddGameEvent(LocalSeat(), Now() - m_stateStartTime, m_nShowTimeLevel, m_ownDancer->m_nTeam,
                               m_nShowTimeLength, 0, 0, 0);
}

void CStateGameplayMatch::StepBreakMoves()
{
    using namespace matchsegmentscpp;
    for (int i = 0; i < kSeats; ++i) {
        CDancer* d = m_dancers[i];
        SBreakMove& b = m_breakMoves[i];
        if (!d)
            continue;
        // The moves are kept by dancer index but the replay wants seats, so the map is searched
        // backwards. A dancer without a seat keeps -1 and records nothing.
        int seat = -1;
        for (int s = 0; s < kSeats; ++s)
            if (m_seatToDancer[s] == i)
                seat = s;
        // The window is half open: with firstSegment 6 and endSegment 10 the move may start in
        // segments 6 to 9 and is stopped at 10.
        if (!b.active && m_segmentIndex >= b.firstSegment && m_segmentIndex < b.endSegment && b.kind != kNone) {
            // A kind outside the three break levels starts nothing.
            if (gameplay::StartBreakDance(*d, b.kind, b.duration)) {
                if (m_replay && seat >= 0)
                    m_replay->AddGameEvent(seat, Now() - m_stateStartTime, b.kind, d->m_nTeam, b.duration, 0, 0, 0);
                b.active = true;
            } else {
                LogBad("CStateGameplayMatch::StepBreakMoves", "break move of kind " + std::to_string(b.kind) + " skipped");
            }
            // Clearing the kind makes this a single attempt, successful or not. endSegment is kept
            // because the stop below needs it.
            b.kind = kNone;
            b.firstSegment = 0;
            b.duration = 0;
        }
        if (b.active && m_segmentIndex >= b.endSegment) {
            d->StopBreakEffect();
            b.active = false;
            b.endSegment = 0;
            if (seat >= 0)
                RecordEvent(seat, kReplayBreakEnd);
        }
    }
}

void CStateGameplayMatch::StepLifeDisplay()
{
    using namespace matchsegmentscpp;
    if (m_isOnlooker || !m_ownDancer || m_showTime)
        return;
    const int32_t life = m_ownDancer->m_nLife;
    Ctl2D::CCtlProgressBar* bar = Bar("myhp_progress");
    if (bar)
        bar->SetPos(life);
    // A life of -149 still places the mark; -150 hides it.
    if (life < kHiddenMarkBelow)
        ShowCtl("HpEft_Progress", false);
    else
        gameplay::PlaceLifeEndMark(life, bar, Bar("HpEft_Progress"));
    ShowCtl("MyFullHp", life >= kFullLife);
}
