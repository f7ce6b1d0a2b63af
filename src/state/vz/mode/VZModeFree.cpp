/*
 * Runs a ladder on which a gauge filled by grades, not a count of bars, moves the level between 6
 * and 9. Judge matches the typed keys, turns the grade into points, settles the level or the
 * finishing state and then tells the sequencer what to offer next. OnPlayBar calls Judge itself
 * when a ready finishing bar passes without a hit, and UpdateDisplay copies the sequencer's offers
 * into the current rows before it draws them. Init must come first, since it generates the steps
 * that the other methods work on.
 */
#include "state/vz/mode/VZModeFree.h"

#include <algorithm>

#include "data/room/RoomSession.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZSequencer.h"

CVZSequencer* CVZModeFree::Init(uint8_t mode, int32_t seed)
{
    CVZSequencer* s = CVZMode::Init(mode, seed);
    *level = 6;
    // Judge leaves this flag as the opposite of finishReady in each of its branches; keep the pair
    // in step, as both go into the report.
    chanceActive = true;
    if (!watchOnly && sequencer) {
        const CRoomSession* room = CRoomSession::Get();
        // The room's value wins over `seed`, which counts only without a room session.
        sequencer->Generate(static_cast<uint32_t>(room ? room->vzValue : seed));
        sequencer->SetMaxKeys(6);
        sequencer->Advance(CVZSequencer::kAdvanceFree, 6);
        sequencer->ResetInput();
    }
    lastJudgedBar = 0;
    chanceGauge = 0;
    freeJudged = firstMissSeen = judgedOnce = missedWithoutFinish = false;
    freeGauge = 0;
    return s;
}

void CVZModeFree::RunStep(const SStep& step) { RunFreeStep(step, freeJudged, lastJudgedBar, true); }

void CVZModeFree::Judge(int32_t)
{
    if (judgingDisabled)
        return;
    const SJudgeCapture before = Capture();
    const auto [result, grade] = MatchBar();
    perfectStreak = grade == 0 ? static_cast<uint8_t>(perfectStreak + 1) : 0;
    FireJudged(grade);
    if (before.finishReady && judgeScript->IsNotMiss()) {
        const bool ready = true;
        Fire(VZEV_FINISH_MOVE, &ready);
    }
    // A bar judged while currentBar equals nearestBar needs one pause bar more.
    const int32_t pauseAfter = before.early ? 2 : 1;
    auto advance = [&](int32_t code, int32_t len) {
        if (sequencer)
            sequencer->Advance(code, len);
    };
    // Levels up to 8 drop to 6, level 9 drops to 7. The used steps are reset before Advance, so
    // the new offers are made after the reset.
    if (judgeScript->IsMiss()) {
        *level = *level <= 8 ? 6 : 7;
        chanceGauge = 0;
        freeGauge = 0;
        finishReady = false;
        chanceActive = true;
        if (sequencer)
            sequencer->ResetUsedSteps(-1);
        advance(CVZSequencer::kAdvanceFree, *level);
        pauseBars = pauseAfter;
    } else if (finishReady) {
        // Grade 0 earns another finishing move until stage 2; from stage 0 that makes three bars
        // at most. A weaker grade ends the run at once, also on level 7.
        if (FinishStage() == 2 || grade != 0) {
            *level = 7;
            if (sequencer)
                sequencer->ResetUsedSteps(-1);
            advance(CVZSequencer::kAdvanceFree, 7);
            pauseBars = before.early ? 5 : 4;
            chanceActive = true;
            finishReady = false;
            FinishStage() = 0;
            chanceGauge = 0;
        } else {
            ++FinishStage();
            advance(CVZSequencer::kAdvanceFinish, *level);
            pauseBars = 4;
        }
    } else {
        static const int32_t kPoints[4] = {5, 2, 1, -2};
        if (grade >= 0 && grade <= 3)
            chanceGauge = std::max(0, chanceGauge + kPoints[grade]);
        // The clamp keeps the index into the four thresholds valid.
        const int32_t lvl = std::clamp(*level, 6, 9);
        // On level 7 the threshold is 20: 18 points and a grade 0 make 23, so the level becomes 8
        // and the gauge restarts at 0. The 3 points over are not carried.
        const int32_t threshold = kThresholds[lvl - 6];
        if (lvl <= 8) {
            chanceActive = true;
            finishReady = false;
            if (chanceGauge < threshold) {
                freeGauge = static_cast<float>(chanceGauge) / static_cast<float>(threshold);
            } else {
                chanceGauge = 0;
                *level = lvl + 1;
                freeGauge = 0;
                PlayEffect(226);
            }
            advance(CVZSequencer::kAdvanceFree, *level);
        } else if (chanceGauge < threshold) {
            chanceActive = true;
            finishReady = false;
            freeGauge = static_cast<float>(chanceGauge) / static_cast<float>(threshold);
            advance(CVZSequencer::kAdvanceFree, 9);
        } else {
            // Level 9 is the top: a full gauge leaves the level alone and offers the finishing
            // moves.
            chanceActive = false;
            finishReady = true;
            chanceGauge = 0;
            freeGauge = 0;
            advance(CVZSequencer::kAdvanceFinish, 9);
            PlayEffect(226);
        }
        pauseBars = pauseAfter;
    }
    if (sequencer) {
        sequencer->SetMaxKeys(*level);
        sequencer->ResetInput();
    }
    // The report takes the level from `before`, because *level may already be that of the next
    // bar.
    SendJudgeReport(before, result, result, grade, std::min(before.level, 11));
    lastJudgedBar = nearestBar;
    ++freeCounter;
    freeJudged = true;
    missedWithoutFinish = false;
    judgedOnce = true;
    FireLevelChanged(freeGauge);
}

void CVZModeFree::OnPlayBar(ArrowQueue& queue)
{
    CVZMode::OnPlayBar(queue);
    if (pauseBars != 0 || freeJudged || lastGrade == 4 || !judgeScript->IsMiss())
        return;
    // The first miss zone that passes only disarms and is never judged.
    if (!firstMissSeen) {
        armed = false;
        firstMissSeen = true;
        return;
    }
    if (!judgedOnce)
        return;
    // Only a finishing move is judged without a hit; an ordinary bar just leaves a flag, so the
    // gauge and level stay.
    if (finishReady)
        Judge(0);
    else
        missedWithoutFinish = true;
}

void CVZModeFree::UpdateDisplay(float p)
{
    CNoteTrack::SetOrtho2D();
    UpdateCountIn(startBar, currentBar, endBar, frameNow);
    if (!hud)
        return;
    if (watchOnly) {
        if (displayFed) {
            hud->SetRows(currentCandidates, currentInput);
            hud->DrawRows(p, currentCandidates.empty() ? 3 : static_cast<int>(currentCandidates.size()), finishReady);
        }
    } else {
        // Cleared on each frame and set again only when rows were copied from the sequencer.
        displayFed = false;
        if (!IsPlayingSeat()) {
            hud->EndDraw();
            return;
        }
        if (sequenceDisplayEnabled && pauseBars == 0 && sequencer) {
            sequencer->CopyOut(currentCandidates, currentInput);
            hud->SetRows(currentCandidates, currentInput);
            hud->DrawRows(p, currentCandidates.empty() ? 3 : static_cast<int>(currentCandidates.size()), finishReady);
            displayFed = true;
        }
    }
    hud->DrawKeyModeIcon(sequencer ? sequencer->GetLayoutState() : 0);
    // The fixed panel takes the level, the gauge and the finish flag (not the chance flag).
    hud->DrawLevelPanelFixed(*level, freeGauge, finishReady);
    hud->DrawJudgeBar(p);
    hud->EndDraw();
}
