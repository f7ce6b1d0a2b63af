#pragma once
// A value between a minimum and a maximum shown by cropping a foreground picture over a
// background picture in one of five fill directions, with a fixed text or the percentage on
// top (layout node ProgressBar). It can advance by a step every frame or move animated
// toward a target.
#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "system/effect/EffectInstance.h"

namespace Ctl2D {

class CCtlLabel;

class CCtlProgressBar : public CCtlStatic {
public:
    enum EFillMode : int32_t { kFromLeft = 0, kFromRight = 1, kSliding = 2, kFromBottom = 3, kTopPart = 4 };

    CCtlProgressBar() = default;
    // Stops the front effect (an owner that goes away must).
    ~CCtlProgressBar() override;

    int32_t GetKind() const override { return kCtlProgress; }
    bool Create(const char* forePic, const char* backPic, const SRectI* rect, CCtlBase* parent);

    // Clamps into the range; stops an animated move and a custom text.
    void SetPos(int32_t value);
    int32_t GetPos() const { return m_position; }
    void SetRange(int32_t minimum, int32_t maximum) { m_minimum = minimum; m_maximum = maximum; }
    int32_t GetMaximum() const { return m_maximum; }
    void SetStep(int32_t step) { m_step = step; }
    void SetFillMode(int32_t mode) { m_fillMode = mode; }
    void SetStaticText(const std::string& text) { m_staticText = text; }
    // Starts an animated move toward `target` by the step per frame.
    void MoveTo(int32_t target);
    bool IsDone() const { return m_done != 0; }
    void GetText(std::string& out);
    void SetText(const std::string& text);
    // The label the text is drawn with (null before Create), for its colour and weight.
    CCtlLabel* GetTextLabel() const { return m_label; }
    CCtlLabel* GetLabel() const { return m_label; }
    CCtlStatic* GetForeground() const { return m_foreground; }
    // Where the effect at the fill front goes: its x in the bar's centred space and the screen
    // rectangle it is clipped to; false for a range under 2 (no place to compute).
    bool EffectPlacement(float* x, SRectI* clip) const;
    // Plays the particle effect at the fill front in the bar's own camera (a look-at from
    // z = -1000 and an orthographic projection of the bar's size), clipped to the bar; false
    // when there is no place for it.
    bool PlaceEffect(int32_t effectId, uint8_t pass);
    CEffectInstance& GetEffect() { return m_effect; }
    // Gives the fore picture the frames of a named animation, keeps them and rebuilds the
    // per-frame edges from them (a frame without a rectangle has none); the bar then draws as
    // wide as the first frame.
    void SetBarAnimation(const char* name);
    const std::vector<STexRect>& GetBarFrames() const { return m_barFrames; }
    // The fore picture takes a frame list of its own (a team's bar pictures, say); the bar keeps
    // a copy and rebuilds the per-frame edges from it, as `SetBarAnimation` does, at its width.
    void SetForeFrames(const std::vector<STexRect>& frames);

    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    std::string m_staticText;
    int32_t m_minimum = 0;
    int32_t m_maximum = 0;
    int32_t m_step = 0;
    int32_t m_shown = 100;
    int32_t m_position = 0;
    int32_t m_target = 0;
    int32_t m_fillMode = 0;
    std::string m_percentText;
    uint8_t m_animated = 0;
    uint8_t m_done = 0;
    uint8_t m_customText = 0;

private:
    void PlainStep();
    void AnimatedStep();
    void CropSource(int32_t mode);
    void CopyClip();
    void RebuildFrameEdges();

    std::vector<int32_t> m_left, m_right, m_top, m_bottom; // initial frame edges
    std::vector<uint8_t> m_hasRect;
    std::vector<STexRect> m_barFrames;
    CCtlStatic* m_foreground = nullptr; // child
    CCtlLabel* m_label = nullptr;       // child of the foreground
    CEffectInstance m_effect;
};

} // namespace Ctl2D
