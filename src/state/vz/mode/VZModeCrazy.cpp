/*
 * Walks the player up a ladder from level 6 to 11 and back, one judged bar at a time. Judge grades
 * the bar, moves the level, sets the pause that follows and sends either the full report or the
 * empty one. Bar starts count that pause down and on level 10 switch the stage flags, from which
 * Update draws the countdown pictures. The skip flag left by one judgement decides how the next
 * one reports.
 */
#include "state/vz/mode/VZModeCrazy.h"

#include <algorithm>

#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZSequencer.h"

namespace {
constexpr int kCountdownSound = 255;
}

CVZSequencer* CVZModeCrazy::Init(uint8_t mode, int32_t seed)
{
    CVZSequencer* s = InitGroup(mode, seed, 6);
    std::fill(std::begin(crazyFlags), std::end(crazyFlags), false);
    noSkip = false;
    return s;
}

void CVZModeCrazy::Update()
{
    CVZMode::Update();
    if (musicStart != 0)
        DrawStages();
}

void CVZModeCrazy::FireStage(int list)
{
    const int32_t zero = 0;
    Fire(list, &zero);
}

void CVZModeCrazy::OnFreeBarStart()
{
    bool& stageOne = crazyFlags[0];
    bool& stageTwo = crazyFlags[1];
    bool& stageThree = crazyFlags[2];
    // The digits stay for one bar: the finale's bar has begun.
    if (stageThree) {
        stageThree = false;
        FireStage(VZEV_CRAZY_STAGE_3);
    }
    if (pauseBars <= 0)
        return;
    // The stages below go by the count left after this call has used up one bar. A pause of 4
    // gives 3, 2, 1, 0: nothing at 3, then ready, start and digits.
    CVZMode::OnFreeBarStart();
    if (*level != 10)
        return;
    if (pauseBars == 2) {
        stageOne = true;
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(kCountdownSound, 1, false);
        FireStage(VZEV_CRAZY_STAGE_0);
    } else if (pauseBars == 1 && barCounter == 0) {
        // An early hit on level 10 leaves an ordinary pause of 2, which also counts down to 1. The
        // bar counter is then at least 1, so only the long pause, entered with the counter at 0,
        // gets here.
        stageOne = false;
        stageTwo = true;
        FireStage(VZEV_CRAZY_STAGE_1);
    } else if (pauseBars == 0 && stageTwo) {
        stageTwo = false;
        stageThree = true;
        FireStage(VZEV_CRAZY_STAGE_2);
    }
}

void CVZModeCrazy::Judge(int32_t)
{
    if (judgingDisabled)
        return;
    ++barCounter;
    // Taken before the ladder moves, because the report must describe the bar as it was played.
    const SJudgeCapture before = Capture();
    const int32_t levelField = std::min(before.level, 11);
    const SBarMatch match = MatchBar();
    const int32_t result = match.result, grade = match.grade;
    bool& finale = crazyFlags[3];
    const auto updateStreak = [&] { perfectStreak = grade == 0 ? static_cast<uint8_t>(perfectStreak + 1) : 0; };
    if (!skipNextReport) {
        updateStreak();
        FireJudged(grade);
        if (before.finishReady && !finale && judgeScript->IsNotMiss()) {
            const bool ready = true;
            Fire(VZEV_FINISH_MOVE, &ready);
        }
    }
    const int32_t early = before.early ? 1 : 0;
    bool offersFinish = false;
    if (!finale && !finishReady) {
        // Levels outside the ladder (only a test or a replay sets them) climb as its ends do.
        const int32_t judgedLevel = std::clamp(*level, 6, 11);
        // The counter already includes this bar: counts 1 to 3 stay on the level, the fourth
        // climbs or readies a finishing bar.
        if (barCounter >= kBarsPerLevel) {
            barCounter = 0;
            if (judgedLevel == 9 || judgedLevel == 11) {
                offersFinish = true;
                finishReady = true;
                finale = judgedLevel == 11;
                if (sequencer)
                    sequencer->Advance(CVZSequencer::kAdvanceFinish, judgedLevel);
            } else {
                *level = judgedLevel + 1;
            }
        }
        // After a finishing advance the ordinary one must not follow, or it would replace that
        // stage.
        if (!offersFinish && sequencer)
            sequencer->Advance(0, *level);
        // An early hit comes before its bar has begun, so that bar's own start uses up one pause
        // bar; the extra one makes up for it.
        pauseBars = early + 1;
    } else if (!finale) {
        // The level-9 finishing move was played: the pause before the finale's level.
        *level = std::min(*level + 1, 11);
        barCounter = 0;
        if (sequencer)
            sequencer->Advance(0, *level);
        pauseBars = early + 4;
        finishReady = false;
        noSkip = true;
    } else {
        // The finale's bar: the streak counts it once more, so the peers see it.
        updateStreak();
        if (!skipNextReport) {
            const bool flag = finale;
            Fire(VZEV_CRAZY_FINALE_JUDGED, &flag, &grade);
        } else {
            const bool flag = skipNextReport;
            Fire(VZEV_CRAZY_SKIPPED, &flag);
        }
        *level = 6;
        barCounter = 0;
        if (sequencer)
            sequencer->Advance(0, 6);
        pauseBars = early + 4;
        finale = false;
        finishReady = false;
    }
    if (sequencer) {
        sequencer->SetMaxKeys(*level);
        sequencer->ResetInput();
    }
    if (skipNextReport) {
        CMsg empty(kEmptyReportId);
        StateNetSend(empty, 0);
    } else {
        SendJudgeReport(before, result, result, grade, levelField);
    }
    lastJudgedBar = nearestBar;
    if (skipNextReport) {
        // A skipped bar only clears the flag, whatever its grade, so a miss in it does not make
        // the next report empty too.
        skipNextReport = false;
    } else {
        skipNextReport = grade == 4 && !noSkip;
        noSkip = false;
    }
    groupJudged = true;
    armed = false;
    judgedOnce = true;
    FireLevelChanged(replayGauge);
}

void CVZModeCrazy::DrawShownRows(float p)
{
    if (*level > 9)
        hud->DrawCrazyRows(*level, p, 0, finishReady);
    else
        hud->DrawRows(p, 0, finishReady);
}

void CVZModeCrazy::UpdateLevelProgress()
{
    // Counts 0 to 3 map to 0.0 to 1.0, full just before the fourth bar; outside the ladder the old
    // value stays.
    if (*level >= 6 && *level <= 11)
        levelProgress = static_cast<float>(barCounter) / 3.0f;
}

void CVZModeCrazy::DrawStages()
{
    if (!hud)
        return;
    const auto pass = [this](auto draw) {
        CNoteTrack::SetOrtho2D();
        draw();
        hud->EndDraw();
    };
    if (crazyFlags[0])
        pass([this] {
            hud->DrawCrazyReady();
            hud->DrawCrazyDanceTime();
        });
    if (crazyFlags[1])
        pass([this] {
            hud->DrawCrazyDanceTime();
            hud->DrawCrazyStart();
        });
    if (crazyFlags[2])
        pass([this] { hud->DrawCrazyCountdown(phase); });
}
