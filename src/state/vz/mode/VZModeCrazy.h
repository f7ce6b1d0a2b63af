#pragma once
// The crazy modes (mode byte 5 on four keys, 6 on eight): the level climbs from 6 by four judged
// bars a level; level 9 readies a finishing move whose bar leads to level 10 with a four-bar
// pause, during which a three-stage countdown announces the finale; level 11 readies the finale,
// whose bar returns the ladder to 6. After a miss the next report is the empty 4086, except
// after the bar that played the level-9 finishing move.
#include "state/vz/mode/VZModeGroup.h"

class CVZModeCrazy : public CVZModeGroup {
public:
    static constexpr int32_t kBarsPerLevel = 4;

    CVZSequencer* Init(uint8_t mode, int32_t seed) override;
    void Update() override;
    void Judge(int32_t) override;

    // The countdown's stages: the ready picture, the start picture, the digits.
    bool IsStageOne() const { return crazyFlags[0]; }
    bool IsStageTwo() const { return crazyFlags[1]; }
    bool IsStageThree() const { return crazyFlags[2]; }
    // The finale's bar is the next judged one.
    bool IsFinale() const { return crazyFlags[3]; }
    bool IsNoSkip() const { return noSkip; }

protected:
    void OnFreeBarStart() override;
    bool ShowsNothing() const override { return LocalSeat() >= kSeats; }
    uint8_t ReportLayoutByte() const override { return CVZMode::ReportLayoutByte(); }
    void DrawShownRows(float phase) override;
    void UpdateLevelProgress() override;

private:
    // The countdown's pictures of the stage that is on, each in a 2D pass of its own.
    void DrawStages();
    void FireStage(int list);

    bool noSkip = false;
};
