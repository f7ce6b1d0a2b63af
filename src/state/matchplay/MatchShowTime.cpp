// Show-time play of the show-time match: the opening before each round (the level meter shows
// the three thresholds one by one in the horizontal note views), the solo request, and each
// frame the own show time through the steps the song state shares (ShowTimePlay.h: the level
// the points reach with its display and sound, a running show time whose points drain back to
// where they began, its end, the meter and the lean gauge), then every dancer's break moves.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "avatar/Dancer.h"
#include "note/engine/NoteTrack.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/motion/DanceSeq.h"

namespace matchshowtimecpp {

constexpr int kSoundIntro = 77;
constexpr int kReplayBreakEnd = 23;

} // namespace matchshowtimecpp

// Refuses outside the show-time match, for onlookers and before dancing starts; otherwise the
// answer is that of RequestShowTime.
bool CStateGameplayMatch::RequestSolo()
{
    if (!m_showTime || m_isOnlooker || m_matchPhase != MATCH_DANCING)
        return false;
    return RequestShowTime(false);
}

// Returns true while the opening still runs and false once it is over. Onlookers sit through the
// waiting time too, then get false without any display.
bool CStateGameplayMatch::StepShowTimeIntro(uint32_t elapsed)
{
    if (elapsed < kShowTimeIntroWaitMs)
        return true;
    if (m_isOnlooker)
        return false;
    const uint8_t view = uint8_t(gameplay::NoteViewOption());
    // The level meter belongs to key style 0 with view 0 or 2; view 1 of that style uses the lean
    // gauge, and other styles show only the score.
    const bool flat = m_keyStyle == 0 && (view == 0 || view == 2);
    // Step 0 is the one-time setup. Leaving it for step 1 keeps the sound from repeating and the
    // score from moving up another 250 each frame. It stands before the time limit check, so a
    // very late first frame still sets the displays up.
    if (m_showIntroStep == 0) {
        m_showIntroTime = Now();
        if (m_keyStyle == 0 && view == 1) {
            ShowCtl("WinMyEnergyLean", true);
            gameplay::PlayRotation("CirShowTimeLean");
            if (Ctl2D::CCtlBase* score = GetCtlByName("ShowTimeScore"))
                score->m_y -= 250.0f;
        } else if (flat) {
            // The meter is created once and reused while it exists; only its visibility and value
            // are set again.
            if (!m_levelMeter)
                m_levelMeter.reset(gameplay::CreateLevelMeter(22, 14, 510, 29, m_showTimeThresholds[m_round], false));
            if (m_levelMeter) {
                m_levelMeter->SetVisible(true);
                m_levelMeter->SetValue(0);
            }
            ShowCtl("WinMyEnergy", true);
        }
        ShowCtl("ShowTimeScore", true);
        m_showIntroStep = 1;
        gameplay::PlaySoundEffect(matchshowtimecpp::kSoundIntro);
    }
    if (elapsed >= kShowTimeIntroMs)
        return false;
    if (!flat) {
        // Without a level meter there is nothing to demonstrate, so the demo time is cleared at
        // once and ShowTimeMeterDemo answers false for the rest of the opening.
        m_showIntroTime = 0;
        return true;
    }
    if (CEffectMeter* meter = m_levelMeter.get()) {
        meter->Render();
        const int32_t* t = m_showTimeThresholds[m_round];
        // After setup at step 1 the meter stands at 0. One kMeterStepMs later it is sent to t[1],
        // another one later to t[2], which leaves step 3. Each step restarts the timer.
        if (m_showIntroStep < 3 && m_showIntroTime != 0 && uint32_t(Now() - m_showIntroTime) >= kMeterStepMs) {
            m_showIntroTime = Now();
            meter->SetValue(t[m_showIntroStep]);
            // Incremented after the read, and the check for less than 3 keeps the index inside the
            // three thresholds.
            ++m_showIntroStep;
        } else if (m_showIntroStep == 3 && m_showIntroTime != 0 && meter->GetShownValue() >= t[2]) {
            // The shown value trails the set one, so the drop to 0 waits until the display has
            // really reached t[2]. Clearing the time then ends the demo and stops this branch from
            // running again.
            meter->SetValue(0);
            m_showIntroTime = 0;
        }
    }
    return true;
}

// Runs each dancing frame of the show-time match. The own displays need a local dancer, while the
// break moves are stepped for onlookers as well.
void CStateGameplayMatch::StepShowTimePlay()
{
    if (!m_showTime || m_matchPhase != MATCH_DANCING)
        return;
    if (!m_isOnlooker && m_ownDancer)
        StepShowTimeDisplays();
    StepBreakMoves(); // the others' solos are seen by everybody
}

// Stops the effects but keeps the array for the next show time. Before the first one there is no
// array and nothing happens.
void CStateGameplayMatch::StopSoloEffects()
{
    if (m_soloEffects)
        for (int i = 0; i < kSoloEffects; ++i)
            m_soloEffects[i].Stop();
}

// ---- The answers to the shared show-time steps ----

CDancer* CStateGameplayMatch::ShowTimeDancer() const { return m_isOnlooker ? nullptr : m_ownDancer; }

// The own dancer's thresholds win over the round's table; BuildStage fills them from round 0.
// Without an own dancer the current round's row is returned. Both are references into live state,
// not copies.
const CStateGameplayMatch::Thresholds& CStateGameplayMatch::ShowTimeThresholds() const
{
    return m_ownDancer ? m_ownDancer->m_nLevelThreshold : m_showTimeThresholds[m_round];
}

CNoteTrack* CStateGameplayMatch::ShowTimeTrack() const { return m_roundTracks[m_round]; }
CEffectMeter* CStateGameplayMatch::ShowTimeMeter() const { return m_levelMeter.get(); }
// The opening's timer doubles as the flag: nonzero means the meter is still being demonstrated.
bool CStateGameplayMatch::ShowTimeMeterDemo() const { return m_showIntroTime != 0; }
uint8_t CStateGameplayMatch::ShowTimeKeyStyle() const { return m_keyStyle; }
uint32_t CStateGameplayMatch::ShowTimeDisplayClock() const { return Now(); }
uint32_t CStateGameplayMatch::ShowTimeDanceClock() const { return Now(); }
const std::vector<STexRect>& CStateGameplayMatch::ShowTimeLeanPictures() const { return m_leanPictures; }
uint32_t CStateGameplayMatch::ShowTimeSegment() const { return m_segmentIndex; }

// The same product StepSegment uses for the segment clock, so lengths computed here agree with it.
// A round without a dance gives 0.
int32_t CStateGameplayMatch::ShowTimeSegmentMs(uint32_t segment) const
{
    const CDanceSeq* dance = m_roundDances[m_round];
    return dance ? int32_t(dance->GetSegmentLength(segment)) * m_msPerBeat : 0;
}

int32_t CStateGameplayMatch::ShowTimeBudgetMs(uint8_t level) const
{
    // Levels 0 to 2 index the table; a higher level gets no time instead of reading past it.
    return level <= 2 ? matchplay::kShowTimeDurations[level] : 0;
}

std::vector<uint8_t>& CStateGameplayMatch::ShowTimeJudgeHistory() { return m_judgeHistory; }

// The effect array is allocated at the first show time and then reused, which is why
// StopSoloEffects must allow for null.
void CStateGameplayMatch::OnLocalShowTimeBegun()
{
    if (!m_soloEffects)
        m_soloEffects = std::make_unique<CEffectInstance[]>(kSoloEffects);
    gameplay::PlayShowTimeEffects(m_soloEffects.get(), m_nShowTimeLevel, m_keyStyle, false);
}

void CStateGameplayMatch::OnLocalShowTimeEnded() { StopSoloEffects(); }

void CStateGameplayMatch::RecordLocalShowTimeEnd()
{
    // Without a local seat there is nobody to record the end for. Other players' ends are recorded
    // by StepBreakMoves.
    if (LocalSeat() < kSeats)
        RecordEvent(LocalSeat(), matchshowtimecpp::kReplayBreakEnd);
}
