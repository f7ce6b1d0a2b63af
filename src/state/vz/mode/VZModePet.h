#pragma once
// The companion (pet) modes (mode byte 7, and 8 with the companion's keys typed apart): the
// level climbs from 1 by judged bars as in the synchronised modes; from level 6 every second bar
// is a pet round, offered three length classes shorter with companion keys and reported with
// 4094 (a skipped one with 4096), and only the pet rounds count towards the next level. Level 9
// readies a finishing move whose bar returns the ladder to 6.
#include "state/vz/mode/VZModeGroup.h"

class CVZModePet : public CVZModeGroup {
public:
    static constexpr uint16_t kPetReportId = 4094;
    static constexpr uint16_t kPetSkippedId = 4096;

    CVZSequencer* Init(uint8_t mode, int32_t seed) override;
    void Judge(int32_t) override { JudgePet(); }

    virtual void JudgePet();

    bool IsPetRound() const { return petRound; }
    // A replay restores the recorded pet round.
    void SetPetRound(bool on) { petRound = on; }
    bool IsSkipHold() const { return skipHold; }

protected:
    bool ShowsNothing() const override { return LocalSeat() >= kSeats; }
    uint8_t ReportLayoutByte() const override { return CVZMode::ReportLayoutByte(); }
    void DrawPanel(float gauge, float progress) override;

private:
    // The level after a judgement and the sequences offered for it.
    void ClimbLadder(const SJudgeCapture& before, int32_t result);
    void SendPetReport(const SJudgeCapture& before, int32_t result, int32_t grade);

    bool petRound = false;
    bool skipHold = false;
};
