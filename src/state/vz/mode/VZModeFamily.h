#pragma once
// The family mode (mode byte 9): the three members of each team take turns bar by bar; only the
// member on turn sees the rows and reports the bar, and the level rises for all after six bars
// (the synchronised ladder from level 6). It never sends the empty report.
#include "state/vz/mode/VZModeGroup.h"

class CVZModeFamily : public CVZModeGroup {
public:
    CVZSequencer* Init(uint8_t mode, int32_t seed) override;
    void Judge(int32_t) override;

    virtual void JudgeFamily();
    // The eight-key twin (the eight-key synchronised ladder); no mode byte chooses it.
    virtual void JudgeFamilyEight();

    // Whether the local seat is entry `index` mod 3 of either team; a team byte of 255 or above
    // 5 names nobody.
    static bool IsLocalSeatEntry(int32_t index);

protected:
    bool ReportsJudgement(const SJudgeCapture& before) const override;
    bool ShowsRows() const override;
    bool ShowsNothing() const override;
    bool ArmTestsEndBar() const override { return false; }
    bool SkipsAfterMiss() const override { return false; }
};
