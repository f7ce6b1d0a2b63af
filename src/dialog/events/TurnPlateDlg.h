#pragma once
// The prize wheel at the end of a game: six sectors of 60 degrees spin up, slow down to the
// sector of the prize the server already chose, and a win or no-prize sound plays; then the
// dialog reports itself finished. Nobody can close it early.
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CEftCircumgyrate;
}

class CTurnPlateDlg : public CDlgBase {
public:
    static constexpr const char* kPicFolder = "GamePlayDlg\\";
    static constexpr const char* kLayout = "GamePlayDlg\\TurnPlateDlg.xml";
    static constexpr uint32_t kWaitMs = 1000;
    static constexpr uint32_t kSpinMs = 3000;
    static constexpr uint32_t kStopMs = 3500;
    static constexpr uint32_t kRestMs = 2000;
    static constexpr uint32_t kSpinPeriod = 1000;
    static constexpr uint32_t kRestEaseMs = 3000; // the slow-down onto the prize's sector
    static constexpr float kSectorAngle = 1.0471976f;
    static constexpr int kSoundSpin = 35;
    static constexpr int kSoundWin = 59;
    static constexpr int kSoundNoPrize = 60;

    ~CTurnPlateDlg() override;

    // The prize index (-1 none); the opener sets it before the first run.
    void SetResult(int32_t index) { m_result = index; }
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg*) override {}
    // The wheel always runs to its end.
    void Close() override {}

    // The angle the wheel comes to rest at for a prize index (the signed remainder: -1 is the
    // sector before sector 0).
    static float RestAngle(int32_t index) { return float(index % 6) * kSectorAngle; }
    bool IsSpinning() const { return m_spinning != 0; }
    bool IsStopping() const { return m_stopping != 0; }

protected:
    // Sounds go through the sound manager; tests listen here.
    virtual void PlaySound(int id);

private:
    Ctl2D::CEftCircumgyrate* m_cirwin = nullptr;
    int32_t m_result = -1;
    uint32_t m_createTime = 0;
    uint32_t m_phaseTime = 0;
    uint8_t m_spinning = 0;
    uint8_t m_stopping = 0;
};
