/*
 * Adds pet rounds to the group ladder: from level 6 ordinary bars alternate with rounds three keys
 * shorter. JudgePet matches the bar, flips petRound, fires the events, lets ClimbLadder move the
 * level and make the offers, and then sends the message that fits the round just judged. After the
 * flip petRound speaks of the coming bar, so the judged one is remembered in a local.
 */
#include "state/vz/mode/VZModePet.h"

#include <algorithm>

#include "net/Msg.h"
#include "note/script/JudgeScript.h"
#include "state/StateNet.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZSequencer.h"

CVZSequencer* CVZModePet::Init(uint8_t mode, int32_t seed)
{
    CVZSequencer* s = InitGroup(mode, seed, 1);
    petRound = skipHold = false;
    return s;
}

void CVZModePet::JudgePet()
{
    if (judgingDisabled)
        return;
    const SJudgeCapture before = Capture();
    const bool wasPetRound = petRound;
    if (before.level < 6)
        ++barCounter;
    const auto [result, grade] = MatchBar();
    // From level 6 ordinary bars and pet rounds alternate; a pair counts once.
    if (before.level >= 6) {
        // Level 6 wants a count of six, which takes twelve bars: six ordinary ones and six pet
        // rounds. A rise therefore follows a pet round, and the new level opens with an ordinary
        // bar.
        petRound = !petRound;
        if (wasPetRound)
            ++barCounter;
    }
    if (!skipNextReport) {
        perfectStreak = grade == 0 ? static_cast<uint8_t>(perfectStreak + 1) : 0;
        FireJudged(grade, wasPetRound ? VZEV_PET_ROUND_JUDGED : VZEV_JUDGED);
        if (before.finishReady && judgeScript->IsNotMiss()) {
            const bool ready = true;
            Fire(VZEV_FINISH_MOVE, &ready);
        }
    }
    // Must precede SetMaxKeys, which needs the new level and the final petRound: a pet round on
    // level 7 allows 4 keys.
    ClimbLadder(before, result);
    if (sequencer) {
        sequencer->SetMaxKeys(petRound ? *level - 3 : *level);
        sequencer->ResetInput();
    }
    if (!skipNextReport) {
        if (wasPetRound) {
            SendPetReport(before, result, grade);
        } else {
            SendJudgeReport(before, result, result, grade, std::min(before.level, 11));
        }
    } else if (wasPetRound) {
        // A skipped pet round still sends a short message with the seat; a skipped ordinary bar
        // sends nothing.
        CMsg skipped(kPetSkippedId);
        skipped.Write<uint8_t>(LocalSeat());
        StateNetSend(skipped, 0);
    }
    lastJudgedBar = nearestBar;
    // Changed only after the sending, which tests the old value. A miss on the bar that rises from
    // 5 to 6 skips the next ordinary bar, which uses up the hold, and then the pet round, which
    // clears the flag.
    if (skipNextReport) {
        // The hold keeps the flag for one judgement more (a miss on the way to level 6).
        if (skipHold)
            skipHold = false;
        else
            skipNextReport = false;
    } else {
        skipNextReport = grade == 4 && !wasPetRound && !before.finishReady;
        // Without a miss the hold is dropped, so it cannot lengthen a later skip.
        if (!skipNextReport)
            skipHold = false;
    }
    groupJudged = true;
    armed = false;
    judgedOnce = true;
    if (petRound) {
        const auto newLevel = static_cast<uint8_t>(*level);
        const bool round = petRound;
        Fire(VZEV_PET_ROUND_NEXT, &newLevel, &round);
    } else {
        FireLevelChanged(replayGauge);
    }
}

void CVZModePet::ClimbLadder(const SJudgeCapture& before, int32_t result)
{
    const int32_t early = before.early ? 1 : 0;
    if (before.finishReady) {
        // The finishing move's bar: back to 6 after four pause bars, without a pet round.
        *level = 6;
        barCounter = 0;
        // The finishing bar is played on level 9, so the flip in JudgePet has just set this flag.
        petRound = false;
        finishReady = false;
        pauseBars = early + 4;
        if (sequencer)
            sequencer->Advance(0, 6);
        return;
    }
    // Levels outside the ladder (only a test or a replay sets them) climb as its ends do.
    const int32_t judgedLevel = std::clamp(*level, 1, 9);
    // Level 4 wants four bars; levels 6 to 9 want six pairs each.
    const int32_t wanted = std::min(judgedLevel, 6);
    if (barCounter >= wanted) {
        barCounter = 0;
        if (judgedLevel >= 5 && !judgeScript->IsMiss())
            PlayLevelSound();
        if (judgedLevel == 9) {
            // The finishing move is offered at once: no pause bar.
            finishReady = true;
            petRound = false;
            if (sequencer)
                sequencer->AdvancePet(CVZSequencer::kAdvanceFinish, 9, false);
            return;
        }
        *level = judgedLevel + 1;
        // The hold makes a miss on the way to level 6 skip two reports.
        if (judgedLevel == 5 && !skipNextReport)
            skipHold = true;
    }
    pauseBars = early;
    if (!sequencer)
        return;
    // A pet round on level 6 asks for length 3, matching the key limit JudgePet sets afterwards.
    if (*level <= 2)
        sequencer->Advance(result, *level);
    else if (*level <= 5)
        sequencer->AdvancePet(result, *level, false);
    else if (petRound)
        sequencer->AdvancePet(result, *level - 3, true);
    else
        sequencer->Advance(result, *level);
}

void CVZModePet::SendPetReport(const SJudgeCapture& before, int32_t result, int32_t grade)
{
    CMsg msg(kPetReportId);
    msg.Write<uint8_t>(LocalSeat());
    msg.Write<int16_t>(ReportSeatValue(before, result));
    // Pet rounds begin at level 6, so the difference is at least 3 and fits the byte.
    msg.Write<uint8_t>(static_cast<uint8_t>(before.level - 3));
    msg.Write<uint8_t>(static_cast<uint8_t>(grade));
    msg.Write<uint16_t>(static_cast<uint16_t>(nearestBar));
    msg.Write<uint8_t>(perfectStreak);
    msg.Write<float>(ReportTiming(before, grade));
    StateNetSend(msg, 0);
}

void CVZModePet::DrawPanel(float gauge, float progress)
{
    if (petRound)
        hud->DrawPetRoundPanel(*level - 3, levelProgress);
    else
        CVZModeGroup::DrawPanel(gauge, progress);
}
