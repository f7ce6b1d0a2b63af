#pragma once
// The harvest reward draw: about 200 ms after it opens, a three-digit number rolls through 50
// random values at least 50 ms apart to the ambient sound of the draw, then settles on the
// amount the server granted with the stop sound; `lingqu` (enabled only then) takes the reward
// (13084) and closes.
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CLingquDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "lingqu.xml";
    static constexpr uint16_t kMsgTake = 13084;
    static constexpr uint32_t kStartDelayMs = 200, kStepMs = 50;
    static constexpr uint32_t kSteps = 50;
    static constexpr int kSoundRoll = 331, kSoundStop = 332;

    explicit CLingquDlg(uint32_t amount);
    ~CLingquDlg() override;

    void Create() override;
    void Update() override;
    void OnReceive(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDecline(int code, Ctl2D::ICtlInput* sender, int value);

    // What the tests read.
    uint32_t Steps() const { return m_steps; }
    bool Rolling() const { return m_rolling != 0; }
    bool Done() const { return m_done != 0; }

private:
    void Finish();
    void Take(uint8_t take);

    Ctl2D::CCtlBase* m_pHua = nullptr;
    Ctl2D::CCtlBase* m_pHua1 = nullptr;
    Ctl2D::CCtlBase* m_pHqian = nullptr;
    Ctl2D::CCtlBase* m_pBai = nullptr;
    Ctl2D::CCtlBase* m_pLingqu = nullptr;
    Ctl2D::CCtlBase* m_pClose = nullptr;
    uint32_t m_amount = 0;
    uint32_t m_start = 0;
    uint32_t m_rollTime = 0;
    uint32_t m_steps = 0;
    uint8_t m_rolling = 0;
    uint8_t m_done = 0;
    bool m_rollSoundStarted = false;
};
