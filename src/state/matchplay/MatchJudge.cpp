// The local player's judgements in a match: the life rule, combo and milestone reports (4035,
// 4044), life, gauge and show-time points, the four report counters, the game-over watch with
// its final report (4014) and the end frames, and their drawing.
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/LowLifeVoice.h"
#include "state/gameplay/SegmentReport.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"

namespace matchjudgecpp {

void SendCode(uint16_t id, uint16_t value)
{
    CMsg msg(id);
    msg.Write<uint16_t>(value);
    StateNetSend(msg, 0);
}

} // namespace matchjudgecpp

// The four deltas are read by OnJudge in falling order of judgement: [0] for class 4, [1] for 3,
// [2] for 2 and [3] for a miss.
void CStateGameplayMatch::SetLifeRule(int rule)
{
    gameplay::LifeDeltasOfLevel(rule, m_lifeDeltas); // another rule keeps the deltas
}

// Entry point for one judgement. It is logged even for an onlooker, while the scoring and the low
// life warning need an own dancer.
void CStateGameplayMatch::OnJudgement(int* cls)
{
    if (!cls)
        return;
    m_judgeHistory.push_back(gameplay::JudgeLogEntry(*cls));
    // Read before the judgement is applied, since WarnLowLife needs the life from both before and
    // after it.
    const int32_t lifeBefore = !m_isOnlooker && m_ownDancer ? m_ownDancer->m_nLife : 0;
    if (m_showTime)
        OnJudgeShowTime(*cls);
    else
        OnJudge(*cls);
    if (!m_isOnlooker && m_ownDancer)
        gameplay::WarnLowLife(m_soundHandle, *m_ownDancer, lifeBefore, Now());
}

// Shared by both judging modes, which check m_ownDancer first; it isn't tested here. Classes 3 and
// 4 carry the combo on, and any lower class ends it.
void CStateGameplayMatch::JudgeCombo(int cls)
{
    CDancer* me = m_ownDancer;
    if (cls < 3) {
        me->m_nCombo = 0;
        // Only a full gauge is lost with the combo. With a maximum of 100, a gauge at 100 drops to
        // 0 but one at 99 stays.
        if (me->m_nGauge == me->m_nGaugeMax)
            me->m_nGauge = 0;
        return;
    }
    ++me->m_nCombo;
    me->UpdateMaxCombo();
    const int32_t c = m_currentCombo;
    if (uint16_t value = 0; gameplay::ComboReportValue(c, value)) {
        matchjudgecpp::SendCode(kMsgComboReport, value);
        me->ShowJudgeEffect(value);
    }
    // 0xFFFF means that this combo is no milestone; AddMissCount uses the same value in JudgeMiss.
    if (const uint16_t code = gameplay::ComboMilestone(c); code != 0xFFFF)
        ReportMilestone(code);
}

// The server gets the code alone, while the local listeners also get the dancer index, which is
// not the seat number.
void CStateGameplayMatch::ReportMilestone(uint16_t code)
{
    matchjudgecpp::SendCode(kMsgMilestoneReport, code);
    for (auto& listener : m_gameListeners)
        listener(m_ownDancerIndex, code);
}

void CStateGameplayMatch::JudgeMiss()
{
    if (const uint16_t code = m_ownDancer->AddMissCount(1); code != 0xFFFF)
        ReportMilestone(code);
}

void CStateGameplayMatch::OnJudge(int cls)
{
    // The callbacks have nothing to do without an own dancer (an onlooker, or after 3007).
    if (m_isOnlooker || !m_ownDancer)
        return;
    JudgeCombo(cls);
    CDancer* me = m_ownDancer;
    // True only while an attack runs on the own dancer. These two counts become the share that
    // StepItemPlay reports: classes 4, 3 and 2 make three judgements with two good ones, so 66.
    if (me->m_nItemBattle[0]) {
        ++m_itemJudgements;
        if (cls >= 3)
            ++m_itemGoodJudgements;
    }
    switch (cls) {
    case 4:
        me->AddLife(m_lifeDeltas[0]);
        me->AddGaugeValue(2);
        ++m_judgeCounts[0];
        break;
    case 3:
        ++me->m_nJudgeCount[1];
        me->AddLife(m_lifeDeltas[1]);
        me->AddGaugeValue(1);
        ++m_judgeCounts[1];
        break;
    case 2:
        ++me->m_nJudgeCount[2];
        me->AddLife(m_lifeDeltas[2]);
        ++m_judgeCounts[2];
        break;
    // Every class outside 2 to 4 counts as a miss. Class 2 breaks the combo too, but adds nothing
    // to the miss count.
    default:
        JudgeMiss();
        me->AddLife(m_lifeDeltas[3]);
        ++m_judgeCounts[3];
        break;
    }
}

// The show-time counterpart of OnJudge: it uses ApplyLevelPenalty in place of the life deltas and
// gauge points, and stops doing so once m_bShowTimeSent is set. The report counters go on either
// way.
void CStateGameplayMatch::OnJudgeShowTime(int cls)
{
    if (m_isOnlooker || !m_ownDancer)
        return;
    JudgeCombo(cls);
    CDancer* me = m_ownDancer;
    const bool alive = me->m_nLife > kOutLife;
    switch (cls) {
    case 4:
        if (alive)
            ++me->m_nJudgeCount[0];
        if (!m_bShowTimeSent)
            me->ApplyLevelPenalty(2);
        ++m_judgeCounts[0];
        break;
    case 3:
        if (alive)
            ++me->m_nJudgeCount[1];
        if (!m_bShowTimeSent)
            me->ApplyLevelPenalty(1);
        ++m_judgeCounts[1];
        break;
    case 2:
        ++me->m_nJudgeCount[2];
        if (!m_bShowTimeSent)
            me->ApplyLevelPenalty(-1);
        ++m_judgeCounts[2];
        break;
    default:
        JudgeMiss();
        if (!m_bShowTimeSent)
            me->ApplyLevelPenalty(-2);
        ++m_judgeCounts[3];
        break;
    }
}

// Sends the final report with kOutLife as the life value. The counters are cleared after they are
// written, so judgements already reported aren't sent twice.
void CStateGameplayMatch::SendGameOverReport(bool withMaxCombo)
{
    const CDanceSeq* dance = m_roundDances[m_round];
    gameplay::SSegmentReport r;
    r.segment = dance ? dance->GetSegmentCount() : 0;
    r.budget = 0.0f;
    for (int i = 0; i < 4; ++i)
        r.counts[i] = m_judgeCounts[i];
    r.maxCombo = m_ownDancer && withMaxCombo ? m_ownDancer->m_nMaxCombo : 0;
    r.lifeOrLevel = kOutLife;
    r.bonusScore = 0;
    CMsg msg(kMsgSegmentReport);
    gameplay::WriteSegmentReport(msg, r);
    StateNetSend(msg, 0);
    for (uint16_t& c : m_judgeCounts)
        c = 0;
}

// Runs the end in steps through m_endState: 0 while playing, 1 when the end is due, 2 while the
// end frames play, 3 when they are over. Each step is entered once, which keeps the report and the
// sound from repeating.
void CStateGameplayMatch::CheckGameOver()
{
    if (m_matchPhase < MATCH_PLAYING)
        return;
    // Goes by the number of players at the start, so a match doesn't turn into a solo one when
    // others leave.
    const bool solo = m_playersAtStart <= 1;
    if (solo && !m_isOnlooker) {
        if (m_ownDancer && m_ownDancer->m_nLife <= kOutLife && m_endState == 0) {
            SendGameOverReport();
            m_gameOverMark = 1;
            m_endState = 1;
            m_matchOver = 1;
            if (m_ownDancerIndex < kSeats)
                m_outState[m_ownDancerIndex] = 3;
        }
    } else if (!m_isOnlooker && m_gameOverMark == 3 && m_endState == 0) {
        // The mark 3 is set further down when all dancers are out, so a player gets here on the
        // next call, whereas an onlooker's end is set in the same call.
        m_endState = 1;
        m_matchOver = 1;
    }
    if (!solo || m_isOnlooker) {
        for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i) {
            const CDancer* d = m_dancers[i];
            // A dancer whose out state is already set has been counted, so m_outCount and the own
            // report happen once per dancer.
            if (!d || d->m_nLife > kOutLife || m_outState[i] != 0)
                continue;
            if (d == m_ownDancer)
                SendGameOverReport();
            ++m_outCount;
            m_outState[i] = 1;
        }
        uint32_t out = 0;
        for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i)
            out += m_outState[i] != 0 ? 1 : 0;
        // All dancers must be out: three of four don't end the match. The first test keeps an
        // empty stage, 0 of 0, from counting as finished.
        if (out >= 1 && out == m_dancerCount) {
            m_gameOverMark = 3;
            if (m_isOnlooker && m_endState == 0) {
                m_endState = 1;
                m_matchOver = 1;
            }
        }
    }
    if (m_endState == 1) {
        if (CNoteTrack* track = m_roundTracks[m_round])
            if (CNewNote* note = track->GetNote())
                note->SetState(CNewNote::PLAY_OVER);
        m_endStep = 0;
        m_endState = 2;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(44, 0, false);
        m_endStepTime = Now();
    } else if (m_endState == 2) {
        const int total = int(m_gameOverTex.size());
        if (total == 0) {
            m_endState = 3; // no frames: the animation is over at once
        } else if (uint32_t(Now() - m_endStepTime) >= kEndFrameMs) {
            m_endStepTime = Now();
            // With three frames the step goes 0, 1, 2, each held for at least kEndFrameMs.
            // Reaching 3 sets state 3 in the same call, so that step is never drawn.
            m_endStep = m_endStep % total + 1;
            if (m_endStep == total)
                m_endState = 3;
        }
    }
    if (m_outCount > 0 && m_outCount < m_dancerCount)
        MarkOutDancers();
}

// Moves dancers who are out to state 3 while others still play. State 0 is left alone, and any
// other value still counts as out in CheckGameOver and InPlay.
void CStateGameplayMatch::MarkOutDancers()
{
    for (uint8_t& s : m_outState)
        if (s == 1 || s == 2)
            s = 3;
}

void CStateGameplayMatch::DrawGameOverPicture()
{
    if (m_endState != 2)
        return;
    const int frame = m_endStep;
    if (frame < 0 || size_t(frame) >= m_gameOverTex.size())
        return;
    gameplay::DrawCentredPicture(m_gameOverTex[size_t(frame)]);
}
