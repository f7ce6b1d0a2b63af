#pragma once
// What the synchronised, family, crazy and companion modes share: the level follows the count
// of judged bars (so every player of the room stays on one level) and the grade only scores. A
// bar whose hit never came is judged when its miss zone passes; after a miss the keys of the
// pause are thrown away; the display shows the level's progress.
#include "state/vz/mode/VZMode.h"

class CVZModeGroup : public CVZMode {
public:
    // The ladder of a judge: judged bars wanted on level 9 before the finishing move, and the
    // first level whose rise plays the level sound.
    struct SLadder {
        int32_t barsOnNine;
        int32_t soundFrom;
    };

    void ReadInput() override;
    void OnPlayBar(ArrowQueue& queue) override;
    void UpdateDisplay(float phase) override;

    int32_t GetBarCounter() const { return barCounter; }
    int32_t GetLastJudgedBar() const { return lastJudgedBar; }
    bool IsSkipNextReport() const { return skipNextReport; }
    bool IsJudgedOnce() const { return judgedOnce; }
    float GetLevelProgress() const { return levelProgress; }

protected:
    // Starts at `startLevel`: the step lists are generated and the first offers made.
    CVZSequencer* InitGroup(uint8_t mode, int32_t seed, int32_t startLevel);
    void RunStep(const SStep& step) override;
    // One judgement on the given ladder.
    void JudgeLadder(const SLadder& ladder);
    uint8_t ReportLayoutByte() const override;
    uint8_t ReportReverseByte(const SJudgeCapture& before) const override;

    // The family mode: whether the local player fires the judgement's events and sends its
    // report (counted after the bar counter grew), whether the rows show, whether the seat
    // shows anything at all, and whether arming tests the end bar.
    virtual bool ReportsJudgement(const SJudgeCapture&) const { return true; }
    virtual bool ShowsRows() const { return true; }
    virtual bool ShowsNothing() const { return judgingDisabled; }
    virtual bool ArmTestsEndBar() const { return true; }
    // The synchronised mode: the next report after a miss is the empty 4086.
    virtual bool SkipsAfterMiss() const { return true; }
    // The display's rows (the crazy mode's levels above 9 have their own), its gauge panel (the
    // companion mode's pet rounds have their own) and the level's progress shown in it.
    virtual void DrawShownRows(float phase);
    virtual void DrawPanel(float gauge, float progress);
    virtual void UpdateLevelProgress();
    // The level sound that a rise plays unless the bar was missed.
    static void PlayLevelSound();

    uint8_t modeByte = 0;
    int32_t lastJudgedBar = 0;
    int32_t barCounter = 0;
    bool groupJudged = false;
    bool firstMissSeen = false;
    bool judgedOnce = false;
    bool skipNextReport = false;
    float levelProgress = 1.0f;
};
