#pragma once
// The free mode (mode byte 1): the song starts at level 6 and the player types any unused step
// of the level's length; every judged bar fills the level's gauge by its grade, a full gauge
// raises the level (6..9), a full gauge on 9 readies the finishing moves, a miss drops the level.
#include "state/vz/mode/VZMode.h"

class CVZModeFree : public CVZMode {
public:
    static constexpr int32_t kThresholds[4] = {15, 20, 25, 30}; // points to leave levels 6..9

    CVZSequencer* Init(uint8_t mode, int32_t seed) override;
    void Judge(int32_t) override;
    void OnPlayBar(ArrowQueue& queue) override;
    void UpdateDisplay(float phase) override;

    float GetFreeGauge() const { return freeGauge; }
    int32_t GetLastJudgedBar() const { return lastJudgedBar; }
    bool IsMissedWithoutFinish() const { return missedWithoutFinish; }

protected:
    void RunStep(const SStep& step) override;

private:
    int32_t lastJudgedBar = 0;
    bool freeJudged = false;
    bool firstMissSeen = false;
    bool judgedOnce = false;
    bool missedWithoutFinish = false;
    float freeGauge = 0;
};
