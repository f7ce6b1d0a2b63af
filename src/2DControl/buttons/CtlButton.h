#pragma once
// The push buttons: the plain button (kind 1) with four state looks, an optional hit mask,
// click and hover sounds and auto-repeat; the check button (kind 2), whose pushed look stays
// while it is checked; and the button group (kind 6), a column of buttons made from one template
// that re-raises its children's events with the child's index.
#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "system/base/BitArray.h"

namespace Ctl2D {

class CEftAnimation;

class CCtlButton : public CCtlLabel {
public:
    enum EState : int { kHoverLook = 0, kPushedLook = 1, kDisabledLook = 2, kFocusLook = 3 };
    static constexpr uint32_t kFrameMs = 50;
    static constexpr uint32_t kRepeatMs = 100;
    static constexpr int32_t kHoverSound = 228;
    static constexpr int32_t kGroupHoverSound = 229;
    // The size of the sound effect table: indexes from here on play nothing.
    static constexpr int32_t kEffectCount = 355;

    CCtlButton();
    ~CCtlButton() override;

    int32_t GetKind() const override { return kCtlButton; }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;
    void OnChildNotify(int32_t code, ICtlInput* sender, int32_t value) override;
    void OnHoverNotify(ICtlInput* sender, int32_t value) override;

    // Background, hover, pushed, disabled and focus pictures, the rectangle, the hit-mask file
    // (null: rectangle only), the parent and the repeat count of the looks (-1 for ever).
    bool Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent, int32_t repeat);
    // Loads the hit mask from the current picture folder. False when the file cannot be read
    // or its words do not fit the control; the button then stays rectangle-tested.
    bool SetHitMask(const char* fileName);
    void SetStateAni(const char* picName, int index);
    void SetStateAniName(const std::string& picName, int index);
    void SetStateFrames(const std::vector<STexRect>& frames, int index);
    CEftAnimation* GetStateAni(int index) const;

    // The control's rectangle and, when a mask is loaded, its bit at the point.
    bool HitTestMasked(const SPointF& point) const;
    // The click notification (plays the click sound) and the hover notification (plays the
    // hover sound on entering).
    void PlayClickSound(int32_t code);
    void PlayHoverSound(int32_t value);

    void SetAutoRepeat(bool on) { m_autoRepeat = on ? 1 : 0; }
    uint8_t IsPushed() const { return m_pushed; }
    // Which look the last frame chose: -1 the background, else an EState.
    int32_t GetShownLook() const { return m_shownLook; }

    int32_t m_clickSound = 0;
    int32_t m_hoverSound = kHoverSound;
    CEftAnimation* m_states[4] = {}; // owned by the element's effect list
    uint8_t m_pushed = 0;
    uint8_t m_hoverLook = 0;
    uint8_t m_rectOnly = 1;
    CBitArray m_mask;
    uint8_t m_autoRepeat = 0;
    uint32_t m_lastRepeat = 0;
    std::string m_className = "CCtlButton";
    uint8_t m_hoverSoundOn = 0;
    uint8_t m_clickSoundOn = 1;

protected:
    // Steps 1 and 2 of OnInput shared by both buttons: the hit test and hover tracking; false
    // when the event is not for this control (then the leave has been raised).
    bool TakeEvent(const SInputEvent& event, bool* inside, bool clearInputHover);
    void RaiseHover(int32_t value);
    // A double-click inside: the capture goes, the handlers are raised, the hover look stays.
    void DoubleClickInside(uintptr_t pos);
    // A left release: a held push ends, the capture goes and, inside, the click is raised.
    void EndPush(bool inside, uintptr_t pos);
    uintptr_t Self() { return reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)); }

private:
    void ClickNotify(int32_t code) { OnChildNotify(code, nullptr, 0); }
    void HoverNotify(ICtlInput* sender, int32_t value) { OnHoverNotify(sender, value); }
    bool MakeStateAni(int index, const char* picName, int32_t repeat);
    int32_t m_shownLook = -1;
};

class CCtl3StateButton : public CCtlButton {
public:
    CCtl3StateButton();
    int32_t GetKind() const override { return kCtlCheckBox; }
    bool OnInput(const SInputEvent& event) override;
    void OnChildNotify(int32_t code, ICtlInput* sender, int32_t value) override { OnClick(code); }

    bool Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent);
    // Code 1 toggles the check; the pushed look follows it.
    void OnClick(int32_t code);
    void SetCheck(bool checked);
    bool GetCheck() const { return m_checked != 0; }

    uint8_t m_checked = 0;
};

class CCtlComboButton : public CCtlButton {
public:
    CCtlComboButton();
    int32_t GetKind() const override { return kCtlComboButton; }
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;
    void OnChildNotify(int32_t code, ICtlInput* sender, int32_t value) override;
    void OnHoverNotify(ICtlInput*, int32_t) override {}

    void SetCount(int32_t count) { m_count = count; }
    void SetSpacing(int32_t spacing) { m_spacing = spacing; }
    bool Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent);
    void SetActiveCount(int32_t count);
    void SetFontHeight(int32_t height);
    CCtlButton* GetChild(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_children.size()); }

    void OnChildClick(int32_t code, ICtlInput* sender);
    void OnChildDoubleClick(ICtlInput* sender);
    void OnChildRightPress(ICtlInput* sender);
    void OnChildHover(ICtlInput* sender, int32_t value);

    int32_t m_count = 0;
    int32_t m_spacing = 0;
    std::vector<CCtlButton*> m_children; // owned by the control tree

private:
    int32_t IndexOf(ICtlInput* sender) const;
};

} // namespace Ctl2D
