// The judgement of a bar, the level ladder with its two chances and the finishing move, the
// pause bars and the judgement report to the server (4080).
#include <algorithm>
#include <cstdlib>

#include "net/Msg.h"
#include "note/script/JudgeScript.h"
#include "state/StateNet.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZSequencer.h"

namespace {

constexpr int kLevelSound = 226;

// The report's timing value by grade.
float TimingOf(int32_t grade)
{
    // Indexed by grade; the clamp makes a grade outside 0 to 4 use the nearest end.
    static const float kTiming[5] = {0.0f, 0.01f, 0.05f, 0.15f, 0.78f};
    return kTiming[std::clamp(grade, 0, 4)];
}

template <class T>
void Put(CMsg& msg, T value)
{
    // Writes the raw bytes of the value, so the type named at each call fixes the width of the
    // field.
    msg.WriteData(&value, static_cast<int>(sizeof(T)));
}

} // namespace

// Must be called before anything is judged: the judgement changes these flags, the gauge and the
// level, while events and reports need them as they were when the bar was played.
CVZMode::SJudgeCapture CVZMode::Capture() const
{
    SJudgeCapture c;
    c.chanceKind = chanceKind ? 1 : 0;
    c.finishReady = finishReady ? 1 : 0;
    c.chanceActive = chanceActive ? 1 : 0;
    c.gauge = static_cast<uint8_t>(chanceGauge);
    c.level = *level;
    c.early = currentBar == nearestBar;
    return c;
}

void CVZMode::SendJudgeReport(const SJudgeCapture& before, int32_t shownResult, int32_t seatValue, int32_t grade,
                              int32_t levelField)
{
    // The order and widths of these writes are the message's layout; moving or resizing one shifts
    // all that follow.
    CMsg msg(kJudgeReportId);
    Put<uint8_t>(msg, LocalSeat());
    Put<uint8_t>(msg, 0);
    Put<uint8_t>(msg, before.chanceKind);
    Put<uint8_t>(msg, before.finishReady);
    Put<uint8_t>(msg, before.chanceActive);
    Put<uint8_t>(msg, before.gauge);
    // This level is the caller's choice: the base Judge passes the level after the bar, the free
    // and group modes the level before it. The later level byte is always the one before.
    Put<uint8_t>(msg, static_cast<uint8_t>(std::clamp(levelField, 0, 11)));
    Put<int16_t>(msg, static_cast<int16_t>(shownResult));
    Put<int16_t>(msg, ReportSeatValue(before, seatValue));
    Put<uint32_t>(msg, 0);
    Put<uint8_t>(msg, static_cast<uint8_t>(before.level));
    Put<uint8_t>(msg, static_cast<uint8_t>(grade));
    Put<uint16_t>(msg, static_cast<uint16_t>(nearestBar));
    Put<uint8_t>(msg, perfectStreak);
    Put<uint8_t>(msg, ReportLayoutByte());
    Put<uint8_t>(msg, ReportReverseByte(before));
    Put<float>(msg, ReportTiming(before, grade));
    StateNetSend(msg, 0);
}

CVZMode::SBarMatch CVZMode::MatchBar()
{
    SBarMatch m;
    m.result = sequencer ? sequencer->MatchInput() : -1;
    if (sequencer)
        sequencer->GetKeyCount(m.result);
    // SetMiss both marks the miss in judgeScript and yields the grade, so later IsMiss tests agree
    // with m.grade. A valid index keeps the grade judgeScript already holds.
    m.grade = judgeScript->IsInvalidIndex(m.result) ? judgeScript->SetMiss() : judgeScript->GetCurrPanjung();
    return m;
}

int16_t CVZMode::ReportSeatValue(const SJudgeCapture& before, int32_t result)
{
    // In a finishing bar the value is reduced to 0, 1 or 2; abs comes first because % keeps the
    // sign in C++. A result of -7 gives 1.
    return static_cast<int16_t>(before.finishReady ? std::abs(result) % 3 : result);
}

float CVZMode::ReportTiming(const SJudgeCapture& before, int32_t grade)
{
    // The sign carries the side of the bar: grade 1 sends -0.01 when early and 0.01 otherwise.
    return before.early ? -TimingOf(grade) : TimingOf(grade);
}

uint8_t CVZMode::ReportLayoutByte() const
{
    return sequencer && sequencer->GetLayoutState() >= 2 ? 1 : 0;
}

uint8_t CVZMode::ReportReverseByte(const SJudgeCapture& before) const
{
    return !before.chanceActive && sequencer && sequencer->GetReverseState() >= 2 ? 1 : 0;
}

void CVZMode::FireJudged(int32_t grade, int list)
{
    // Key count in the upper part, row in the lower: three keys on row 2 pack to 3 * 256 + 2 =
    // 770.
    const int32_t packed = hud ? static_cast<int32_t>(hud->GetTyped().count) * 256 + hud->FindTypedRow() : 0;
    // The arguments are addresses of locals and members, so a handler must copy what it wants to
    // keep after the call.
    Fire(list, &grade, &perfectStreak, &packed);
}

void CVZMode::FireLevelChanged(float gauge)
{
    const auto newLevel = static_cast<uint8_t>(*level);
    const int32_t flags = (chanceActive ? 256 : 0) + (finishReady ? 1 : 0);
    Fire(VZEV_LEVEL_CHANGED, &newLevel, &flags, &gauge);
}

void CVZMode::ApplyPendingPause(bool*, bool*)
{
    // Acts only on a miss that is not already the last grade; the pause left pending by an earlier
    // judgement is then applied once and cleared.
    if (!IsPlayingSeat() || !judgeScript->IsMiss() || lastGrade == 4)
        return;
    if (pendingPause == 2)
        pauseBars = 4;
    else if (pendingPause == 1)
        pauseBars = 1;
    pendingPause = 0;
}

bool CVZMode::CheckFinishMove(int32_t result)
{
    if (!sequencer || !sequencer->IsFinishId(result) || !judgeScript->IsNotMiss())
        return false;
    pendingPause = 2;
    pauseBars = 4;
    return true;
}

// Matches the bar, settles a finishing move, climbs or falls back, then fires the events, makes
// the next offers and reports. The steps hand each other state through judgeScript, *level and the
// chance flags, so their order matters.
void CVZMode::Judge(int32_t)
{
    if (judgingDisabled)
        return;
    const SJudgeCapture before = Capture();
    int32_t result = sequencer ? sequencer->MatchInput() : -1;
    // The miss must be marked before CheckFinishMove and the branches below, which ask judgeScript
    // and not `result`.
    if (judgeScript->IsInvalidIndex(result))
        judgeScript->SetMiss();
    if (sequencer)
        sequencer->GetKeyCount(result);
    const bool finishDone = CheckFinishMove(result);
    if (finishReady) {
        // Only grade 0 below stage 2 continues the run. The third finishing move therefore takes
        // the failing path even when perfect, which brings the level back to 6 through
        // FallBackRow.
        if (judgeScript->GetCurrPanjung() != 0 || FinishStage() == 2 || judgeScript->IsMiss()) {
            chanceActive = false;
            finishFailed = true;
            chanceGauge = 0;
            FinishStage() = -1;
        } else {
            pauseBars = 4;
        }
    }
    // Kept apart from `result`, because OnFailed gives the two different values: one for the
    // report's seat field, one for the next offers.
    int32_t seatValue = result;
    if (judgeScript->IsNotMiss() && !finishFailed) {
        // LevelUp goes first, since UpdateChance recognises the start of a chance by the raised
        // level.
        LevelUp(result);
        UpdateChance(result);
    } else {
        OnFailed(result, seatValue, finishDone);
    }
    perfectStreak = judgeScript->IsPerfect() ? static_cast<uint8_t>(perfectStreak + 1) : 0;
    const int32_t grade = judgeScript->GetCurrPanjung();
    FireJudged(grade);
    if (before.finishReady && judgeScript->IsNotMiss()) {
        const bool ready = true;
        Fire(VZEV_FINISH_MOVE, &ready);
    }
    // While a chance runs without finishing moves, -2 replaces the result for both the sequencer
    // and the report.
    const int32_t shown = FinishStage() == -1 && chanceActive ? -2 : result;
    if (sequencer) {
        sequencer->Advance(shown, *level);
        sequencer->SetMaxKeys(std::min(*level, 11));
    }
    const uint8_t seat = LocalSeat();
    // The seat number indexes an array, so one out of range must be skipped.
    if (seat < kSeats)
        seatResults[seat] = static_cast<int16_t>(seatValue);
    SendJudgeReport(before, shown, seatValue, grade, *level);
    OnJudgeDone(0);
    armed = false;
    judged = true;
    FireLevelChanged(gaugeTarget);
    if (sequencer)
        sequencer->ResetInput();
}

void CVZMode::LevelUp(int32_t result)
{
    // Stored under the level just played, before the rise, for FallBackLevel to return to. Chance
    // bars are not stored.
    if (!chanceActive && *level >= 0 && *level < kLevels)
        levelResults[static_cast<size_t>(*level)] = result;
    if (*level < 10)
        ++*level;
    if (*level >= 7) {
        pendingPause = 1;
        pauseBars = 1;
        if (!chanceActive)
            PlayEffect(kLevelSound);
    }
    // Must follow the block above, whose single pause bar it overrides.
    if (finishReady) {
        pendingPause = 2;
        pauseBars = 4;
    }
}

void CVZMode::UpdateChance(int32_t& result)
{
    if (!chanceActive) {
        const bool first = *level == 8, second = *level == 10;
        // Reaching 8 starts the first chance back on 7, reaching 10 the second back on 9. Level 8
        // is thus held only after the first chance is won.
        if (first || second) {
            *level = first ? 7 : 9;
            chanceActive = true;
            const uint8_t kind = first ? 1 : 2;
            Fire(VZEV_CHANCE_STARTED, &kind);
            chanceKind = second;
            if (sequencer)
                sequencer->SetEightKeys(second); // the second chance is typed on eight keys
            chanceStartResult = result;
            PlayEffect(kLevelSound);
        }
        chanceGauge = 0;
        gaugeTarget = 0;
        gaugeChangeTime = LocalClock();
        return;
    }
    if (FinishStage() == -1) {
        // Points count only before the finishing moves. With 18 points in the first chance, a
        // grade 1 adds 2 and reaches the 20 that lead to level 8.
        static const int32_t kPoints[4] = {5, 2, 1, -1};
        const int32_t grade = judgeScript->GetCurrPanjung();
        if (grade >= 0 && grade <= 3)
            chanceGauge = std::max(0, chanceGauge + kPoints[grade]);
    }
    if (!chanceKind && chanceGauge >= 20) {
        chanceActive = false;
        chanceGauge = 0;
        *level = 8;
        PlayEffect(kLevelSound);
    } else if (chanceKind && chanceGauge >= 30) {
        // The gauge is not emptied here, so each further perfect finishing bar enters this branch
        // again and raises the stage from 0 to 1 to 2.
        finishReady = true;
        *level = 9;
        result = CVZSequencer::kAdvanceFinish; // finishing moves are offered next
        ++FinishStage();
    } else {
        // The chance goes on: the level is put back to 7 or 9, undoing the rise LevelUp has just
        // made.
        gaugeTarget = static_cast<float>(chanceGauge) / (chanceKind ? 30.0f : 20.0f);
        gaugeChangeTime = LocalClock();
        *level = chanceKind ? 9 : 7;
    }
}

void CVZMode::OnFailed(int32_t& result, int32_t& seatValue, bool)
{
    if (result == -1 || judgeScript->IsMiss()) {
        judgeScript->SetMiss();
        // Must be read before FallBackLevel runs below, because both choose their row by the
        // current level and flags.
        seatValue = GetFallBackResult();
    }
    if (pendingPause != 2 && judgeScript->IsNotMiss() && *level >= 6) {
        pendingPause = 1;
        pauseBars = 1;
    }
    result = FallBackLevel();
    finishFailed = false;
    chanceActive = false;
    if (sequencer)
        sequencer->SetEightKeys(chanceKind);
}

namespace {

// The fall-back row of a level: the new level and the level whose result is shown (-1: none).
struct SFallBack {
    int32_t level;
    int shownLevel;
    bool clearsFinish;
};

// `chance` is 0 for none, 1 for the first and 2 for the second. The first matching row wins: a
// miss on level 7 falls to 4 within the first chance, but to 1 outside it.
SFallBack FallBackRow(int32_t level, int chance, bool finishReady)
{
    if (level == 7 && chance == 1)
        return {4, 3, false};
    if ((level == 8 || level == 9) && chance == 0 && !finishReady)
        return {5, 4, false};
    if (level == 9 && chance == 2)
        return {5, 4, false};
    if (level == 9 && finishReady)
        return {6, 5, true};
    return {1, -1, false};
}

} // namespace

int32_t CVZMode::FallBackLevel()
{
    const int chance = !chanceActive ? 0 : chanceKind ? 2 : 1;
    const SFallBack row = FallBackRow(*level, chance, finishReady);
    *level = row.level;
    if (row.clearsFinish)
        finishReady = false;
    // Gives the result stored one level below the new one, so a fall to level 4 continues from the
    // step done on level 3; -1 means there is none.
    return row.shownLevel < 0 ? -1 : levelResults[static_cast<size_t>(row.shownLevel)];
}

// Changes nothing, so it can be asked before the level falls.
int32_t CVZMode::GetFallBackResult()
{
    const int chance = !chanceActive ? 0 : chanceKind ? 2 : 1;
    const SFallBack row = FallBackRow(*level, chance, finishReady);
    return row.shownLevel < 0 ? -1 : levelResults[static_cast<size_t>(row.shownLevel + 1)];
}
