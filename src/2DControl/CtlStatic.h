#pragma once
// The plain picture control and the base of most controls: it shows the frames of its picture
// through a background frame animation, forwards the mouse wheel to the scroll bars of its
// window, and raises the standard mouse and key handlers.
#include <cstdint>
#include <vector>

#include "2DControl/CtlBase.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {

class CEftAnimation;
class CCtlScrollBar;

class CCtlStatic : public CCtlBase {
public:
    static constexpr uint32_t kDefaultFrameInterval = 50;

    CCtlStatic() = default;
    ~CCtlStatic() override;

    // The control base's create with the picture, the background animation (repeating
    // `frameValue` times, -1 for ever) when a picture is named, and the link into the parent.
    // False when the create fails or the picture cannot be loaded (then the control stays
    // without animation and unattached).
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue);
    // The second half of Create for controls that run the control base's create themselves:
    // a named picture replaces the background animation; then the link into the parent.
    bool Attach(const char* picName, CCtlBase* parent);

    // Shows one fixed frame.
    void SetPicture(const STexRect& frame);
    void GetFrames(std::vector<STexRect>& frames) const;
    void SetFrameList(const std::vector<STexRect>& frames);
    // Gives the background animation (made when there is none) the frames of a named picture.
    void SetAnimationName(const char* name);
    // Plays the background animation again from its first frame.
    void RestartAnimation();
    // The background animation; null when there is none or the element has dropped it
    // (ClearEffects, or a removal that the element has carried out).
    CEftAnimation* GetAnimation() const;

    virtual void SetNeedScrollWheel(uint8_t need) { m_needScrollWheel = need; }
    virtual uint8_t GetNeedScrollWheel() const { return m_needScrollWheel; }
    // With the wheel flag set, switches wheel scrolling of every bar of the wheel list.
    virtual void EnableScrollWheel(bool on);
    // Hands the period to the background animation's interval (nothing without animation).
    virtual void SetAniPeriod(uint32_t period);
    // The frame interval that Create gives the animation (0: 50 ms).
    virtual void SetAniInterval(int32_t ms) { m_frameInterval = ms; }

    std::vector<CCtlScrollBar*>& GetWheelList() { return m_wheelList; }

    // Input part.
    int32_t GetKind() const override { return kCtlBase; }
    bool OnInput(const SInputEvent& event) override;
    // The input part's per-frame step: the tip timer.
    void UpdateInput() override { UpdateTip(); }
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, ICtlInput*, int32_t) override {}
    void OnHoverNotify(ICtlInput*, int32_t) override {}

    int32_t m_frameInterval = 0;
    uint8_t m_needScrollWheel = 0;

protected:
    // Makes (or, with a name, replaces) the background animation; false when the picture
    // loader raised, which is logged.
    bool MakeAnimation(const char* picName, int32_t repeatTimes, const char* function);
    // The animation, made empty first when the control has none (null only when that fails).
    CEftAnimation* Animation();

private:
    CEftAnimation* m_animation = nullptr; // owned by the element's effect list
    std::vector<CCtlScrollBar*> m_wheelList;
};

} // namespace Ctl2D
