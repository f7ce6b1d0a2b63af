#pragma once
// The synchronised modes (mode bytes 2 and 3 on four and eight keys from level 1, 4 on eight
// keys from level 6): level k rises after k judged bars up to 5, then after six; level 9 readies
// the finishing move after six bars (seven on mode 4). After a miss the next bar is reported
// with the empty 4086 and, while its pause lasts, keys are thrown away.
#include "state/vz/mode/VZModeGroup.h"

class CVZModeSync : public CVZModeGroup {
public:
    CVZSequencer* Init(uint8_t mode, int32_t seed) override;
    void Judge(int32_t) override;

    virtual void JudgeSync();
    virtual void JudgeSyncEight();
};
