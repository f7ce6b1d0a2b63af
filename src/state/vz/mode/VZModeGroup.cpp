/*
 * Moves the level by counting judged bars, with the grade deciding only events, sounds and
 * reports. JudgeLadder counts and matches the bar, climbs, has the sequencer offer the next steps
 * and sends at most one message. OnPlayBar brings in bars that were never hit, through the virtual
 * Judge. The flag skipNextReport links the methods: a miss sets it in JudgeLadder, ReadInput then
 * drops the keys of the pause and UpdateDisplay hides the rows. InitGroup must run first, since it
 * resets this state and stores the mode byte that the report reads.
 */
#include "state/vz/mode/VZModeGroup.h"

#include <algorithm>

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "state/StateNet.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZSequencer.h"

namespace {
constexpr int kGroupLevelSound = 226;
}

CVZSequencer* CVZModeGroup::InitGroup(uint8_t mode, int32_t seed, int32_t startLevel)
{
    CVZSequencer* s = CVZMode::Init(mode, seed);
    modeByte = mode;
    *level = startLevel;
    if (!watchOnly && sequencer) {
        // The step lists must exist before Advance can make the first offers from them.
        sequencer->Generate(static_cast<uint32_t>(seed));
        sequencer->SetMaxKeys(startLevel);
        sequencer->Advance(CVZSequencer::kAdvanceFirst, startLevel);
        sequencer->ResetInput();
    }
    lastJudgedBar = barCounter = 0;
    groupJudged = firstMissSeen = judgedOnce = skipNextReport = false;
    levelProgress = 1.0f;
    return s;
}

void CVZModeGroup::PlayLevelSound() { PlayEffect(kGroupLevelSound); }

void CVZModeGroup::ReadInput()
{
    // The base call comes first, so that whatever it queues is cleared below too.
    CVZMode::ReadInput();
    // The pause after a missed bar: what is typed or hit then goes nowhere.
    if (skipNextReport && pauseBars > 0) {
        arrowQueue.clear();
        hitQueue.clear();
    }
}

void CVZModeGroup::RunStep(const SStep& step) { RunFreeStep(step, groupJudged, lastJudgedBar, ArmTestsEndBar()); }

void CVZModeGroup::JudgeLadder(const SLadder& ladder)
{
    if (judgingDisabled)
        return;
    const SJudgeCapture before = Capture();
    // Counted before ReportsJudgement is asked, because that hook is defined on the grown count.
    ++barCounter;
    const auto [result, grade] = MatchBar();
    const bool reports = ReportsJudgement(before);
    // A skipped bar changes no streak and fires no judged event, yet it still climbs the ladder
    // below; otherwise this player would fall behind the room's level.
    if (!skipNextReport) {
        perfectStreak = grade == 0 ? static_cast<uint8_t>(perfectStreak + 1) : 0;
        if (reports) {
            FireJudged(grade);
            if (before.finishReady && judgeScript->IsNotMiss()) {
                const bool ready = true;
                Fire(VZEV_FINISH_MOVE, &ready);
            }
        }
    }
    const int32_t early = before.early ? 1 : 0;
    int32_t next = result; // what the sequencer offers next: the sequences after the matched step
    // The finishing bar ends the run whatever its grade: back to level 6 with an empty count.
    if (finishReady) {
        *level = 6;
        barCounter = 0;
        next = 0;
        pauseBars = early + 4;
        finishReady = false;
    } else {
        // Levels outside the ladder (only a test or a replay sets them) climb as its ends do.
        const int32_t judgedLevel = std::clamp(*level, 1, 9);
        // Levels 1 to 5 want as many bars as their number and 6 to 8 want six, so the way from
        // level 1 to 6 takes 1+2+3+4+5 = 15 judged bars.
        const int32_t wanted = judgedLevel <= 5 ? judgedLevel : judgedLevel == 9 ? ladder.barsOnNine : 6;
        if (barCounter >= wanted) {
            barCounter = 0;
            if (judgedLevel == 9) {
                finishReady = true;
                next = CVZSequencer::kAdvanceFinish;
            } else {
                *level = judgedLevel + 1;
            }
            // soundFrom is compared with the level being left, not the new one. A miss silences
            // the rise but does not prevent it.
            if (judgedLevel >= ladder.soundFrom && !judgeScript->IsMiss())
                PlayLevelSound();
        }
        pauseBars = judgedLevel <= 5 ? early : early + 1;
    }
    if (sequencer) {
        // The offers are made for the level after the climb, so this must follow the ladder.
        sequencer->Advance(next, *level);
        sequencer->SetMaxKeys(*level);
        sequencer->ResetInput();
    }
    if (skipNextReport) {
        CMsg empty(kEmptyReportId);
        StateNetSend(empty, 0);
    } else if (reports) {
        SendJudgeReport(before, result, result, grade, before.level);
    }
    lastJudgedBar = nearestBar;
    // Updated after the sending above, which needs the old value. Three misses in a row give a
    // report, the empty message and a report again, because a skipped bar cannot set the flag
    // anew.
    skipNextReport = SkipsAfterMiss() && !skipNextReport && grade == 4;
    groupJudged = true;
    armed = false;
    judgedOnce = true;
    FireLevelChanged(replayGauge);
}

uint8_t CVZModeGroup::ReportLayoutByte() const { return modeByte == 3 || modeByte == 4 ? 1 : 0; }

uint8_t CVZModeGroup::ReportReverseByte(const SJudgeCapture&) const
{
    // Unlike the base version, this ignores whether a chance was active.
    return sequencer && sequencer->GetReverseState() >= 2 ? 1 : 0;
}

void CVZModeGroup::OnPlayBar(ArrowQueue& queue)
{
    CVZMode::OnPlayBar(queue);
    if (pauseBars != 0 || groupJudged || lastGrade == 4 || !judgeScript->IsMiss())
        return;
    // The first miss zone only disarms; judging starts with a later one.
    if (!firstMissSeen) {
        armed = false;
        firstMissSeen = true;
        return;
    }
    // A player alone who has not played yet is not judged bar after bar for nothing.
    const CRoomSession* room = CRoomSession::Get();
    if (!judgedOnce && room && room->CountSeatedPlayers() == 1)
        return;
    Judge(0);
}

void CVZModeGroup::UpdateLevelProgress()
{
    // The divisor is one less than the bars the level wants, so the last bar before the rise shows
    // a full panel: on level 5, four counted bars give 4 * 0.25 = 1. Level 1 would divide by zero
    // and is fixed at 1.
    const auto bars = static_cast<float>(barCounter);
    switch (*level) {
    case 1: levelProgress = 1.0f; break;
    case 2: levelProgress = bars; break;
    case 3: levelProgress = bars * 0.5f; break;
    case 4: levelProgress = bars / 3.0f; break;
    case 5: levelProgress = bars * 0.25f; break;
    case 6: case 7: case 8: case 9: levelProgress = bars * 0.2f; break;
    default: break; // the value before stays
    }
}

void CVZModeGroup::DrawShownRows(float p) { hud->DrawRows(p, 0, finishReady); }

void CVZModeGroup::DrawPanel(float gauge, float progress)
{
    hud->DrawLevelPanel(chanceActive, *level, gauge, finishReady, progress);
}

void CVZModeGroup::UpdateDisplay(float p)
{
    CNoteTrack::SetOrtho2D();
    if (!hud)
        return;
    if (ShowsNothing()) {
        hud->EndDraw();
        return;
    }
    UpdateCountIn(startBar, currentBar, endBar, frameNow);
    const uint8_t reverse = sequencer ? sequencer->GetReverseState() : 0;
    // A watcher draws the rows and gauge it was fed, with the progress shown full.
    if (watchOnly) {
        if (displayFed) {
            hud->SetRows(currentCandidates, currentInput);
            DrawShownRows(p);
        }
        hud->DrawChanceIcon(reverse);
        DrawPanel(replayGauge, 1.0f);
        hud->DrawJudgeBar(p);
    } else {
        displayFed = false;
        if (IsPlayingSeat()) {
            if (sequenceDisplayEnabled && pauseBars == 0 && sequencer && !skipNextReport && ShowsRows()) {
                sequencer->CopyOut(currentCandidates, currentInput);
                hud->SetRows(currentCandidates, currentInput);
                DrawShownRows(p);
                displayFed = true;
            }
            hud->DrawChanceIcon(reverse);
            UpdateLevelProgress();
            DrawPanel(EasedGauge(), levelProgress);
            hud->DrawJudgeBar(p);
        }
    }
    hud->EndDraw();
}
