#pragma once
// What the UI manager needs of a dialog: the dialogs open in layer 6 (its dialog stack, for
// Escape) and the application-wide dialogs it owns and runs every frame (notice box, play-time
// notice, loudspeaker, rank reward, security password). The dialog base implements it.
#include <functional>

#include "state/StateDialog.h"

class IUIDialog : public IStateDialog {
public:
    // The dialog's close operation.
    virtual void Close() = 0;
    // The dialog's answer to Escape when it is on top: closing, unless the dialog answers
    // otherwise (the dialog base raises its default control's click handlers).
    virtual void OnEscape() { Close(); }
};

// The notice box as the UI manager forwards to it.
class IUINoticeDlg : public IUIDialog {
public:
    // The text is shown as it is (never used as a format).
    virtual void SetNoticeText(const char* text) = 0;
};

// How the owned dialogs are made; each owner fills its entry when its dialog class exists. An
// empty entry makes no dialog (the creator slot then only drops the old one).
struct SUIDialogMakers {
    std::function<IUINoticeDlg*(int kind, int flag1, int flag2, int flag3)> notice;
    std::function<IUIDialog*(const char* text)> playTime;
    std::function<IUIDialog*()> speaker;
    std::function<IUIDialog*()> rankReward;
    std::function<IUIDialog*()> password;
    // The chat manager forgets a loudspeaker dialog that closed.
    std::function<void(IUIDialog* speaker)> detachSpeaker;
};
