#pragma once
// The single owner of the 2D interface: sixteen layer roots holding every screen, window, dialog,
// pop menu and tip; the routing of input events through the layers; the per-frame update and the
// drawing of the layers through the 2D batch; the control and effect name tables; the dialogs the
// whole application shares; and the full-screen fade between states.
//
// Layers (index: use, depth of its screens):
//   0 background screen under the 3D scene (0)      8 pop menu (8000)
//   1 sixteen sub-layers over the 3D scene           9 tips (9000)
//   2 extra screen                                  10 recording overlay, drawn only while recording (10000)
//   3 the current state's screen (3000)             11 play-time notice (11000)
//   4 loudspeaker (4000)                            12 super-call screen (12000)
//   5 rank reward (5000)                            13 anti-idle check (13000)
//   6 modal dialogs with a dim background (6000)    14 security password (14000)
//   7 notice box with its own dim background (7000) 15 quit confirmation, blocks every lower layer (15000)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "2DControl/layout/LayoutNameTable.h"
#include "platform/math/Matrix.h"
#include "state/StateServices.h"
#include "system/input/InputMgr.h"
#include "ui/UIDialog.h"
#include "ui/UILayoutLoader.h"
#include "ui/UIMgr.h"

struct SInputEvent;

namespace Ctl2D {
class CCtlBase;
class C2DBatch;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

// Services of other parts of the client that the UI manager calls when they exist; an empty
// entry is skipped.
struct SUIMgrLinks {
    // True while the state manager holds the anti-idle check dialog (input then stops after
    // layers 15, 13 and 12).
    std::function<bool()> idleCheckOpen;
    // The notice bar, the system notice line (its drawing and its link clicks) and the scrolling
    // banner, drawn after the screens.
    std::function<void()> drawNotices;
};

class CQelUIMgr : public IUIMgr, public IInputSink, public IStateUiHooks, public Ctl2D::ILayoutNameTable {
public:
    static constexpr int kLayerCount = 16;
    static constexpr int kStateScreenCount = 10;
    static constexpr size_t kFindNameLimit = 255;
    static constexpr size_t kNoticeTextLimit = 511;
    // Escape as the input manager reports it (DirectInput scan code).
    static constexpr uint32_t kKeyEscape = 1;

    using BatchFactory = std::function<Ctl2D::C2DBatch*()>;

    CQelUIMgr();
    ~CQelUIMgr() override;

    static CQelUIMgr* Get();

    // The state-screen table: the layout of each state number below 10 ("" for none).
    static const char* GetStateScreenPath(int state);

    // Set-up (before Initialize): what makes the 2D batch and the layout loader (owned; by
    // default the XML interface parser registering names here), and the links.
    void SetBatchFactory(BatchFactory factory) { m_batchFactory = std::move(factory); }
    void SetLayoutLoader(std::unique_ptr<IUILayoutLoader> loader);
    IUILayoutLoader* GetLayoutLoader() const { return m_loader.get(); }
    SUIMgrLinks& Links() { return m_links; }
    SUIDialogMakers& DialogMakers() { return m_makers; }

    // Layers.
    virtual void ResetLayer(int layer);
    void ResetLayers() override;
    virtual void Initialize();
    virtual void Shutdown();

    // Input: routes one event through the layers (the last dispatch result, or the flag that
    // stopped the routing).
    virtual bool OnInput(const SInputEvent& event);
    void OnInput(SInputEvent* event) override;
    void SetPressFlag(uint8_t flag) override { m_pressFlag = flag ? 1 : 0; }
    virtual bool GetPressFlag() const { return m_pressFlag != 0; }
    // While set, web browse controls keep their pages hidden (a dialog covers them).
    void SetBrowserHidden(bool hidden) { m_browserHidden = hidden ? 1 : 0; }
    bool IsBrowserHidden() const { return m_browserHidden != 0; }

    virtual void Update();

    // Drawing, in the frame's order: back layer (0) before the 3D scene, layer 1 after it, the
    // screens (3 to 14 but 10), then fade and top layer, and layer 10 only while recording.
    virtual void RenderBackLayer();
    virtual void RenderLayer1();
    virtual void RenderLayer2();
    virtual void RenderScreens();
    virtual void RenderFade();
    virtual void RenderTopLayer();
    virtual void RenderLayer10();
    virtual const plat::math::Matrix& GetProjection2D() const { return m_projection; }

    // Tips (the tip windows belong to their controls).
    virtual void ShowTip(float x, float y, Ctl2D::CCtlBase* tip);
    void HideTips() override;

    // Modal screens.
    void OpenDialogScreen(const char* path, bool disableScreen) override;
    virtual void CloseDialogScreen();
    // Counts every change of the dialog layer's screen (a dialog's layout loaded or closed): a
    // dialog whose screen was replaced by another's knows its controls are gone.
    uint32_t GetDialogScreenGeneration() const { return m_dialogScreenGen; }
    virtual void OpenTopScreen(const char* path);
    virtual void CloseTopScreen();
    virtual void OpenNoticeScreen(const char* path, bool disableScreens);
    virtual void CloseNotice();
    virtual void OpenIdleCheckScreen(const char* path);
    virtual void CloseIdleCheckScreen();
    virtual void OpenSuperCallScreen(const char* path);
    virtual void CloseSuperCallScreen();
    virtual void OpenPlayTimeScreen(const char* path);
    virtual void ClosePlayTimeScreen();
    virtual void OpenSpeakerScreen(const char* path);
    // Forgets the loudspeaker dialog without deleting it (its closer deletes it).
    void CloseSpeakerScreen() override;
    virtual void OpenRankRewardScreen(const char* path);
    virtual void CloseRankRewardScreen();
    virtual void OpenPasswordScreen(const char* path);
    virtual void ClosePasswordScreen();
    virtual void SetFlag(uint8_t flag) { m_flag = flag; }
    // Set exactly while the quit screen of layer 15 is open.
    static bool IsTopLayerOpen();

    // Owned dialogs: each creator deletes the held dialog of its kind first.
    virtual void ShowPlayTimeNotice(const char* text);
    virtual void ShowSpeakerDlg();
    virtual void ShowRankRewardDlg();
    virtual void ShowPasswordDlg();
    // Slot 60: the notice's second form (kind 11 with a badge index opens the badge exchange).
    virtual void ShowNoticeEx(int kind, int value, uint8_t flag1, uint8_t flag2, uint8_t flag3);
    void ShowNotice(int kind, int flag1, int flag2, int flag3) override;
    // Formats with printf rules from the caller's own format (at most 511 characters are kept).
    virtual void SetNoticeTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetNoticeText(const char* text) override;
    void CloseNoticeNow() override { CloseNotice(); }
    virtual IUINoticeDlg* GetNoticeDlg() const { return m_noticeDlg; }
    // Counts every notice opened, replaced or closed: a caller that opened one can tell that the
    // notice up now is still the one it opened (a dialog's address may be reused by the next).
    uint32_t NoticeSerial() const { return m_noticeSerial; }
    // A text for the player to read and close: the notice box with its close button (a new call
    // replaces the text).
    void ShowTextDialog(const char* text);
    // Slots 64 to 73: passed on to the notice on screen, nothing without one.
    virtual void ShowItemNotice(int32_t itemId, const char* text);
    virtual void ShowObtainedNotice(int32_t itemId, const char* name, int16_t plainFlag, int16_t count);
    virtual void ShowDressNotice(int32_t itemId, const char* text);
    virtual void ShowCheckWhereNotice(int32_t itemId);
    virtual void ShowAwardNotice(int32_t itemId, const char* name, uint8_t longFlag, uint8_t category);
    virtual void ShowMailNotice(int32_t itemId, const char* name, int16_t plainFlag);
    virtual void SetNoticePicture(int32_t value);
    virtual void SetNoticeBadge(uint8_t number);
    virtual void ShowDiscountCoupon(uint16_t value);
    virtual void ShowCouponRules(int32_t value);
    IUIDialog* GetPlayTimeDlg() const { return m_playTimeDlg; }
    IUIDialog* GetSpeakerDlg() const { return m_speakerDlg; }
    IUIDialog* GetRankRewardDlg() const { return m_rankRewardDlg; }
    IUIDialog* GetPasswordDlg() const { return m_passwordDlg; }

    // Screens.
    virtual void CreatePopMenu(const char* path) override;
    virtual void HidePopMenu();
    virtual void LoadStateScreen(int state);
    virtual void LoadScreen(const char* path);
    virtual void LoadBackScreen(const char* path);
    virtual void LoadOverlayScreen(const char* path);
    virtual void ClearScreen();
    virtual void ClearBackScreen();
    virtual void ClearLayer2();
    virtual void CreateWindowFromXml(Ctl2D::CCtlBase* parent, const char* path);
    void CreateScreenFromXml(int layer, const char* path);
    virtual void EnableScreen(bool enable);
    // True when the screen layer is there and already enabled (or disabled) as asked: enabling
    // the screen walks every control on it, which a caller refreshing often can skip.
    bool ScreenAlready(bool enabled) const;
    // Enables or disables the input of the window in use: the dialog layer's when a dialog is
    // open, else the screen's.
    virtual void EnableActiveWindow(bool enable);
    // A byte that screens set while a show locks their input (0 locked).
    void SetInputFlag(uint8_t flag) { m_inputFlag = flag; }
    uint8_t GetInputFlag() const { return m_inputFlag; }
    // A mode value kept for the screens (the mail dialog sets 0 while a gift's save answer is
    // awaited, 1 when it arrives).
    void SetInputMode(int mode) { m_inputMode = mode; }
    int GetInputMode() const { return m_inputMode; }
    virtual void ShowScreen(bool show);
    virtual void EnableDialogScreen(bool enable);
    // 6 when a dialog is open in layer 6, else 3.
    virtual int32_t GetDialogLayer() const;
    // Layer 6 or layer 7 has a child.
    virtual bool IsDialogOpen() const;
    virtual void ShowDialogBackground(bool show);
    virtual void ShowNoticeBackground(bool show);
    // Shows or hides the dim backdrop that the dialog layer puts behind a dialog.
    void ShowDlgBackdrop(bool show);
    virtual Ctl2D::CCtlBase* GetLayer(int index) const;
    virtual Ctl2D::CCtlBase* GetSubLayer(int index) const;
    // Layer 1's child list becomes exactly the sixteen sub-layers in the given order (the first
    // drawn first); indexes outside 0..15 are skipped.
    virtual void SetSubLayerOrder(const int order[16]);
    // Takes a control a state made in code on sub-layer `index` (an overhead plate, a bubble) out
    // of it and deletes it with its children; its names are forgotten. While the layers are walked
    // it is deleted when the walk ends. A control that is no longer a child of that sub-layer (it
    // went with the sub-layer) is not touched. True when it was deleted.
    bool DeleteSubLayerChild(int index, Ctl2D::CCtlBase* control);
    virtual Ctl2D::CCtlBase* GetSpareEdit() const { return m_spareEdit; }
    // The default edit box: the spare one.
    Ctl2D::CCtlBase* GetDefaultEdit() const { return m_spareEdit; }
    // The input part that receives the keyboard (an edit box); cleared when its control goes.
    void SetKeyFocus(Ctl2D::ICtlInput* input);
    Ctl2D::ICtlInput* GetKeyFocus() const;
    // Set while the system message box is open: edit boxes then drop keys and the window's
    // close is ignored.
    void SetMsgBoxFlag(bool set);
    bool GetMsgBoxFlag() const;
    virtual void AddToLayer(const int& layer, Ctl2D::CCtlBase* control);
    virtual int32_t GetLastScreenLayer() const { return m_lastScreenLayer; }

    // Name tables. Looking up an absent name remembers it with no control, as registering later
    // fills it in.
    virtual Ctl2D::CCtlBase* FindCtlF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual Ctl2D::CCtlBase* FindCtlIndexed(const char* name, int number);
    virtual Ctl2D::CCtlBase* FindCtl(const char* name);
    virtual Ctl2D::CEftBase* FindEffectIndexed(const char* name, int number);
    virtual Ctl2D::CEftBase* FindEffect(const char* name);
    void RegisterCtl(const char* name, Ctl2D::CCtlBase* control) override;
    void RegisterEffect(const char* name, Ctl2D::CEftBase* effect) override;
    // The registered control without remembering an absent name.
    Ctl2D::CCtlBase* FindRegisteredCtl(const char* name) override;
    virtual void OnButtonCreated(void*, void*) {}
    void UnregisterCtl(const char* name) override;
    void ClearNames() override;
    size_t GetCtlNameCount() const { return m_ctlNames.size(); }
    size_t GetEffectNameCount() const { return m_effectNames.size(); }

    // Dialogs open in layer 6, in opening order (the dialog base pushes itself on construction).
    virtual void PushDialog(IUIDialog* dialog);
    // Removes the last entry.
    virtual void PopDialog();
    // Removes this dialog's entry wherever it stands (a dialog closing out of order).
    virtual void RemoveDialog(IUIDialog* dialog);
    const std::vector<IUIDialog*>& GetDialogStack() const { return m_dialogs; }

    void OnStateStep() override {}

    // Fade: a black full-screen quad whose alpha follows the local clock.
    void StartFadeOut(uint32_t ms) override;
    virtual void StartFadeIn(uint32_t ms);
    // Turns a running fade into a fade-in from full black with the same duration.
    void ReverseFade() override;
    virtual bool IsFading() const { return m_fadeActive != 0; }
    virtual void StopFade();
    virtual bool IsFadeDone() const { return m_fadeDone != 0; }
    uint32_t GetFadeAlpha() const { return m_fadeAlpha; }
    bool IsFadingOut() const { return m_fadingOut != 0; }

    // The Escape catcher's key-up handler (added under layers 1, 2 and 3 with their screens).
    void OnEscapeKey(uint32_t key, uint32_t param, Ctl2D::ICtlInput* sender);
    // The highest layer from 15 down to 3 whose root has a child, is visible and enabled (0: none).
    int GetTopModalLayer() const;

private:
    void Begin2D(int z);
    void EndLayerPass();
    // 2D begin, the layer's tree, flush.
    void RenderLayerPass(int layer, int z);
    void DrawFadeQuad(uint32_t alpha);
    void OpenLayerScreen(int layer, const char* path, int32_t depth);
    void AddDimBackground(int layer, Ctl2D::CCtlBase** slot, const char* name);
    void RaiseLayoutError(int line, const char* function, const char* path);
    bool IsStateLoading() const;
    uint32_t Now() const;
    void RunOwnedDialogs();
    // Deletes a layer's children; while the layers are being walked (input, update) the
    // children are unlinked at once and deleted when the walk is over, so a handler that
    // rebuilds or closes the screen it belongs to never pulls the tree from under the walk.
    void DeleteLayerChildren(int layer);
    // Drops the names of the controls and effects of the list that starts at `first` (with
    // their children): a layer's controls go, and a name that one of them took over from
    // another layer must not lead to a deleted control or effect.
    void ForgetNames(Ctl2D::CCtlBase* first);
    void BeginWalk()
    {
        if (m_walkDepth++ == 0)
            m_escapeAnswered = false;
    }
    void EndWalk();
    // Deletes an owned dialog, or, while that dialog is running its frame, after its frame.
    void DropDialog(IUIDialog* dialog);
    template <class T>
    T* LookUp(std::unordered_map<std::string, T*>& table, const char* name);

    std::unique_ptr<IUILayoutLoader> m_loader;
    Ctl2D::CCtlBase* m_layers[kLayerCount] = {};
    Ctl2D::CCtlBase* m_subLayers[kLayerCount] = {};
    Ctl2D::CCtlBase* m_spareEdit = nullptr;
    IUINoticeDlg* m_noticeDlg = nullptr;
    uint32_t m_noticeSerial = 0;
    IUIDialog* m_playTimeDlg = nullptr;
    IUIDialog* m_speakerDlg = nullptr;
    IUIDialog* m_rankRewardDlg = nullptr;
    plat::math::Matrix m_projection;
    uint8_t m_fadeActive = 0;
    uint8_t m_fadeDone = 0;
    uint8_t m_fadingOut = 1;
    uint32_t m_fadeDuration = 0;
    uint32_t m_fadeAlpha = 0;
    uint32_t m_fadeStart = 0;
    std::unordered_map<std::string, Ctl2D::CCtlBase*> m_ctlNames;
    std::unordered_map<std::string, Ctl2D::CEftBase*> m_effectNames;
    Ctl2D::CCtlBase* m_dialogBg = nullptr;
    uint32_t m_dialogScreenGen = 1;
    Ctl2D::CCtlBase* m_topBg = nullptr;
    Ctl2D::CCtlBase* m_noticeBg = nullptr;
    int32_t m_lastScreenLayer = 0;
    uint8_t m_pressFlag = 0;
    uint8_t m_inputFlag = 1;
    uint8_t m_browserHidden = 0;
    IUIDialog* m_passwordDlg = nullptr;
    Ctl2D::C2DBatch* m_batch = nullptr; // owned
    std::vector<IUIDialog*> m_dialogs;
    uint8_t m_flag = 1;

    BatchFactory m_batchFactory;
    SUIMgrLinks m_links;
    SUIDialogMakers m_makers;
    IUIDialog* m_runningDialog = nullptr;    // the owned dialog inside its frame step
    std::vector<IUIDialog*> m_deferredDrops; // owned dialogs dropped during their own frame
    int m_walkDepth = 0;
    // Set once an Escape catcher has answered the event being walked: the catchers of several
    // layers (the state's screen, the dialog layer, a dialog's own window) answer it once.
    bool m_escapeAnswered = false;
    int m_inputMode = 1;
    std::vector<Ctl2D::CCtlBase*> m_unlinked; // layer contents waiting for the walk to end
};
