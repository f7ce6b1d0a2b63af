#pragma once
// The input part of a control: visibility and enable state, name and tag, tip window and the
// sixteen handler lists. The process-wide input target (the control holding the hover) and the
// capture flag live here too.
#include <cstdint>
#include <string>

#include "2DControl/Delegate.h"

// The input manager's 16-byte event record (system/InputEvent.h).
struct SInputEvent;

namespace Ctl2D {

class CCtlBase;
class CCtlTipWindow;

enum CtlKind : int32_t {
    kCtlBase = 0,
    kCtlButton = 1,
    kCtlCheckBox = 2,
    kCtlScrollBar = 3,
    kCtlReportList = 4,
    kCtlComboBox = 5,
    kCtlComboButton = 6,
    kCtlEdit = 7,
    kCtlTextList = 8,
    kCtlLabel = 9,
    kCtlNumLabel = 10,
    kCtlPopMenu = 11,
    kCtlProgress = 12,
    kCtlSlider = 13,
    kCtlLabel2 = 14,
    kCtlWormNoteShow = 15,
};

enum EHandlerList : int {
    kOnKeyDown = 0,
    kOnKeyUp = 1,
    kOnClick = 2,
    kOnDoubleClick = 3,
    kOnRightPress = 4,
    kOnHover = 5,
    kOnPress = 6,
    kOnReleaseInside = 7,
    kOnWheel = 8,
    kOnPressEffect = 9,
    kOnChildClick = 10,
    kOnChildDoubleClick = 11,
    kOnChildRightPress = 12,
    kOnChildHover = 13,
    kOnMove = 14,
    kOnStaticPress = 15,
    kHandlerListCount = 16,
};

class ICtlInput {
public:
    ICtlInput() = default;
    virtual ~ICtlInput();
    ICtlInput(const ICtlInput&) = delete;
    ICtlInput& operator=(const ICtlInput&) = delete;

    virtual int32_t GetKind() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual bool IsDisabled() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool OnInput(const SInputEvent& event) = 0;
    virtual void UpdateInput() = 0;
    virtual void Hook1(uintptr_t a, uintptr_t b, uintptr_t c) = 0;
    virtual void Hook2(uintptr_t a, uintptr_t b, uintptr_t c) = 0;
    virtual void OnChildNotify(int32_t code, ICtlInput* sender, int32_t value) = 0;
    virtual void OnHoverNotify(ICtlInput* sender, int32_t value) = 0;

    // The control this input part belongs to (null for a null input part).
    virtual CCtlBase* GetCtl() = 0;

    CDelegateList& Handlers(int index) { return m_handlers[index & 15]; }
    // Binds a handler to list `index` (0..15); the list owns it.
    void AddHandler(int index, CDelegate* d) { Handlers(index).Add(d); }
    // The hover tracker every control's OnInput calls first with the result of its hit test:
    // keeps the hover flag and, inside, places the tip window at the cursor's top right
    // (flipped at the right and top screen edges) and restarts the tip delay.
    void TrackHover(const SInputEvent& event, bool inside);

    void SetName(const std::string& name) { m_name = name; }
    // Deletes the old tip window and keeps the new one (owned); false and no tip window for null.
    bool SetTipWindow(CCtlTipWindow* window);
    void ShowTip(bool show);
    // The text and colour of the tip window's caption label; nothing without a tip window.
    void SetTipText(const char* text);
    void SetTipTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetTipTextColor(uint32_t argb);
    // The tip timer every control's UpdateInput runs: the UI manager shows the tip window once the
    // mouse has rested on the control for more than 500 ms and hides it when the hover ends or
    // the control is disabled.
    void UpdateTip();
    static constexpr uint32_t kTipDelay = 500;

    // Raises list `index` with up to three arguments.
    void Raise(int index, uintptr_t a = 0, uintptr_t b = 0, uintptr_t c = 0) { Handlers(index).Raise(a, b, c); }

    uint8_t m_prevVisible = 1;
    uint8_t m_prevDisabled = 0;
    uint8_t m_visible = 1;
    uint8_t m_parentShown = 1;
    uint8_t m_disabled = 0;
    uint8_t m_parentDisabled = 0;
    uint8_t m_hover = 0;
    int32_t m_hoverStart = 0;
    uint8_t m_tipShown = 0;
    std::string m_name;
    std::string m_tag;
    std::string m_text1;
    std::string m_text2;
    CCtlBase* m_tipWnd = nullptr; // owned
    float m_tipX = 0, m_tipY = 0;

protected:
    // Clears the capture flag when this part holds it (the target stays).
    void ReleaseCaptureIfHeld();

private:
    CDelegateList m_handlers[kHandlerListCount];
};

// The local clock's time in ms (0 without a clock): what the controls' timers compare with.
uint32_t LocalNow();

// The input target and the capture flag.
ICtlInput* GetFocusCtl();
// The target becomes `input` unless the capture flag is set.
void SetFocusCtl(ICtlInput* input);
bool IsCaptured();
void SetCaptured(bool captured);

} // namespace Ctl2D
