#pragma once
// The base of every pop-up dialog. Its owner (a state, the state manager or the UI manager)
// calls Run every frame: the first call builds the dialog (Create), hides what must not take
// part in the opening effects and shows it (Show); later calls run Update. Close plays the
// closing effects, and once they have ended the closed flag is set and the owner deletes the
// dialog. The dialog registers with the UI manager while it lives, so that Escape reaches the
// dialog on top.
#include <cstdint>

#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "2DControl/effects/EftScale.h"
#include "2DControl/effects/EftTransform.h"
#include "ui/UIDialog.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CDlgBase : public IUIDialog {
public:
    // Sound effects of opening and closing.
    static constexpr int kSoundOpen = 234;
    static constexpr int kSoundRotate = 233;
    static constexpr int kSoundAlt = 235;
    // The name of the window that the opening and closing effects run on.
    static constexpr const char* kMainWindowName = "WinMainEffect";

    CDlgBase();
    ~CDlgBase() override;
    CDlgBase(const CDlgBase&) = delete;
    CDlgBase& operator=(const CDlgBase&) = delete;

    // Called once all opening effects have ended: show what HideContents hid.
    virtual void ShowContents() {}
    // Called after Create before the opening effects, and when a closing with effects starts.
    virtual void HideContents() {}
    virtual void NotifyUIMgr();
    // Builds the dialog's controls from its layout and binds their handlers.
    virtual void Create() {}
    // Per-frame work of an open dialog.
    virtual void Update() {}
    void OnNetMsg(CMsg* msg) override;
    virtual void SetSubVisible(bool& visible);
    virtual void SetSubEnable(bool& enable);
    // The answer to Escape: raises the default control's click handlers in order, each with
    // (0, the control's input part, 0); nothing without a default control.
    void OnEscape() override;

    // IStateDialog.
    void Run() override;
    bool IsClosed() const override { return m_bClosed != 0; }

    void Show();
    // Starts the closing effects, or closes at once when the dialog has none running.
    void Close() override;
    // Chooses the fade, scale and rotation effects (in this order of arguments).
    void SetEffects(uint8_t fade, uint8_t scale, uint8_t rotation);
    // End handler of all eight effects.
    void OnEffectEnd(Ctl2D::CEftBase* effect);
    // Handler of close and cancel buttons.
    void OnBtnClose(int code, Ctl2D::ICtlInput* sender, int value);

    bool IsCreated() const { return m_bCreated != 0; }
    bool IsOpened() const { return m_bOpened != 0; }
    Ctl2D::CCtlBase* GetMainWnd() const { return m_pMainWnd; }
    int GetSoundId() const { return m_nSoundId; }
    uint8_t GetKindsInUse() const { return m_nKindsInUse; }
    // Progress of kind 0 fade, 1 rotation, 2 scale, 3 move: 0, 1 opened, 2 closed.
    uint8_t GetProgress(int kind) const { return kind >= 0 && kind < 4 ? m_aProgress[kind] : 0; }

    enum EEffectSlot {
        EFT_OPEN_FADE,
        EFT_CLOSE_FADE,
        EFT_OPEN_ROTATE,
        EFT_CLOSE_ROTATE,
        EFT_OPEN_SCALE,
        EFT_CLOSE_SCALE,
        EFT_OPEN_MOVE,
        EFT_CLOSE_MOVE,
        EFT_SLOT_COUNT
    };
    Ctl2D::CEftBase* GetEffect(int slot) const;

protected:
    // Plays a sound effect of the dialog (nothing for a negative id).
    virtual void PlayDlgSound(int soundId);
    // Another screen took the dialog layer after this dialog's Create loaded its layout there:
    // the dialog's controls are gone (unless it hosts that screen's dialog and loads its own
    // again afterwards, as the room information does with the player card).
    bool IsScreenReplaced() const;
    // True (and the dialog closed) once another screen took the dialog layer from it: the
    // dialog then leaves as if closed and touches none of its controls again.
    bool ScreenGone();
    // Empties the dialog layer this dialog loaded its layout into, unless another screen has
    // taken the layer since: that screen's controls are not the dialog's to delete.
    void ReleaseOwnDialogLayer();

    uint8_t m_bClosed = 0;
    Ctl2D::CCtlBase* m_pDefaultCtl = nullptr;
    int32_t m_bCreated = 0;
    // Effect choice.
    uint8_t m_bFade = 0;
    uint8_t m_bRotate = 0;
    uint8_t m_bScale = 0;
    uint8_t m_bMove = 0;
    Ctl2D::CCtlBase* m_pMainWnd = nullptr;
    // Attached to the main window, which owns and deletes them.
    Ctl2D::CEftAlphaBlend* m_pOpenFade = nullptr;
    Ctl2D::CEftAlphaBlend* m_pCloseFade = nullptr;
    Ctl2D::CEftCircumgyrate* m_pOpenRotate = nullptr;
    Ctl2D::CEftCircumgyrate* m_pCloseRotate = nullptr;
    Ctl2D::CEftScale* m_pOpenScale = nullptr;
    Ctl2D::CEftScale* m_pCloseScale = nullptr;
    Ctl2D::CEftTransform* m_pOpenMove = nullptr;
    Ctl2D::CEftTransform* m_pCloseMove = nullptr;
    Ctl2D::SEftAlphaBlendParam m_fadeParam;
    Ctl2D::SEftCircumgyrateParam m_rotateParam;
    Ctl2D::SEftScaleParam m_scaleParam;
    Ctl2D::SEftTransformParam m_moveParam;
    int32_t m_nSoundId = -1;
    uint8_t m_bMute = 0;
    uint8_t m_bAltSound = 0;
    uint8_t m_aProgress[4] = {0, 0, 0, 0};
    uint8_t m_nKindsInUse = 0;
    uint8_t m_bOpened = 0;
    // The dialog layer's generation once Create had loaded the dialog's layout (0: it loaded
    // none there).
    uint32_t m_screenGen = 0;

private:
    void MakeEffects();
    void StartCloseEffects();
};

// The server-message operation of dialogs that take no message: reads the id, nothing else.
void DlgOnNetMsgNone(CMsg* msg);
