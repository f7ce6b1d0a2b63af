#pragma once
// What the UI manager needs of a dialog: the dialogs open in layer 6 (its dialog stack, for
// Escape) and the application-wide dialogs it owns and runs every frame (notice box, play-time
// notice, loudspeaker, rank reward, security password). The dialog base implements it.
#include <cstdint>
#include <functional>

#include "state/StateDialog.h"

class IUIDialog : public IStateDialog {
public:
    // The dialog's close operation.
    virtual void Close() = 0;
    // The dialog's answer to Escape when it is on top: closing, unless the dialog answers
    // otherwise (the dialog base raises its default control's click handlers).
    virtual void OnEscape() { Close(); }
    // True while the dialog is calling its own listeners: replacing it then must wait until
    // the handler has returned.
    virtual bool IsInHandler() const { return false; }
};

// The notice box as the UI manager forwards to it.
class IUINoticeDlg : public IUIDialog {
public:
    // The text is shown as it is (never used as a format).
    virtual void SetNoticeText(const char* text) = 0;
    // The notice kinds' own contents, which the UI manager passes on unchanged. A notice of a
    // kind without that content shows nothing of it.
    virtual void ShowItemNotice(int32_t itemId, const char* text) {}
    virtual void ShowObtainedNotice(int32_t itemId, const char* name, int16_t plainFlag, int16_t count) {}
    virtual void ShowDressNotice(int32_t itemId, const char* text) {}
    virtual void ShowCheckWhereNotice(int32_t itemId) {}
    virtual void ShowAwardNotice(int32_t itemId, const char* name, uint8_t longFlag, uint8_t category) {}
    virtual void ShowMailNotice(int32_t itemId, const char* name, int16_t plainFlag) {}
    // The picture selection (the dialog pairs it with the local player's gender).
    virtual void SetPicture(int32_t value) {}
    // The badge display: record number - 1 of the angel-badge table.
    virtual void SetBadge(uint8_t number) {}
    virtual void ShowDiscountCoupon(uint16_t value) {}
    // The coupon rules of notice kinds 15 and 16.
    virtual void ShowCouponRules(int32_t value) {}
};

// The super-call pop-up's steps, which the super-call manager drives while the dialog sits in
// the state manager's super-call slot (the dialog implements this beside its dialog base).
class ISuperCallSteps {
public:
    virtual ~ISuperCallSteps() = default;
    // One step of the slide-in.
    virtual void Slide() = 0;
    // Starts the fade-out.
    virtual void StartFade() = 0;
};

// How the owned dialogs are made; each owner fills its entry when its dialog class exists. An
// empty entry makes no dialog (the creator slot then only drops the old one).
struct SUIDialogMakers {
    std::function<IUINoticeDlg*(int kind, int flag1, int flag2, int flag3)> notice;
    // The notice's second form: a kind with one value (kind 11: the badge index) and three flags.
    std::function<IUINoticeDlg*(int kind, int value, uint8_t flag1, uint8_t flag2, uint8_t flag3)> noticeEx;
    std::function<IUIDialog*(const char* text)> playTime;
    std::function<IUIDialog*()> speaker;
    std::function<IUIDialog*()> rankReward;
    std::function<IUIDialog*()> password;
    // The super-call pop-up: team (0 red, 1 blue), style 0 to 2, title, message, the manager's
    // font, 0 for 2125 or 1 for 2134. The dialog also implements ISuperCallSteps.
    std::function<IUIDialog*(uint8_t team, uint8_t style, const char* title, const char* text, uint32_t font,
                             int superFlag)>
        superCall;
    // The chat manager forgets a loudspeaker dialog that closed.
    std::function<void(IUIDialog* speaker)> detachSpeaker;
};
