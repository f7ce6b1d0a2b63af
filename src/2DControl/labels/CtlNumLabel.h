#pragma once
// A number shown as a row of digit pictures from one strip (frames 0-9 the digits, frame 10 the
// minus sign), optionally without leading zeros, that can count to a new value over one
// second with a scale pulse on every digit (score and combo counters; layout node NumLabel).
#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlLabel;
class CEftScale;

class CCtlNumLabel : public CCtlStatic {
public:
    static constexpr uint32_t kRollMs = 1000;
    static constexpr uint32_t kRollStepMs = 50;
    enum ERollState : uint8_t { kRollStarted = 0, kRollRunning = 1, kRollDone = 2 };

    CCtlNumLabel() = default;
    ~CCtlNumLabel() override = default;

    int32_t GetKind() const override { return kCtlNumLabel; }
    bool Create(const SRectI* rect, uint32_t value, const char* digitName, uint16_t count, CCtlBase* parent);
    // Values with more digits than positions show all nines.
    void SetNumber(uint32_t value);
    void SetSignedNumber(int32_t value);
    void SetRollEnabled(bool on) { m_rollEnabled = on ? 1 : 0; }
    void SetHideZero(bool on) { m_hideZero = on ? 1 : 0; }
    void SetDigitSpacing(int32_t pixels) { m_spacing = pixels; }
    // The digit strip's frames (Create takes them from the digit picture).
    void SetDigitFrames(const std::vector<STexRect>& frames) { m_frames = frames; }
    void RollTo(int32_t value);
    void UpdateRoll();
    void UpdateInput() override { UpdateTip(); UpdateRoll(); }
    bool IsRolling() const { return m_rollEnabled && m_rollState != kRollDone; }

    int32_t GetShownValue() const { return m_shown; }
    // The frame index each position shows (-1 hidden), most significant first.
    std::vector<int32_t> ShownFrames() const;

    uint8_t m_hideZero = 0;
    uint8_t m_rollEnabled = 0;
    uint8_t m_rollState = kRollDone;
    int32_t m_shown = 0;
    int32_t m_target = 0;
    int32_t m_step = 0;
    int32_t m_running = 0;
    uint32_t m_rollStart = 0xffffffffu;
    uint32_t m_lastStep = 0xffffffffu;
    int32_t m_spacing = 0;
    uint16_t m_count = 0;

private:
    void ShowDigits(uint64_t value);
    void ShowFrame(size_t position, int32_t frame);

    std::vector<CCtlLabel*> m_digits;      // children, most significant first
    std::vector<CEftScale*> m_effects;     // owned by each digit's effect list
    std::vector<STexRect> m_frames;
    std::vector<int32_t> m_shownFrames;
};

} // namespace Ctl2D
