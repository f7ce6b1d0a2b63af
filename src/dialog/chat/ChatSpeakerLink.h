#pragma once
// What the chat manager asks of the loudspeaker dialog while it is open. The dialog lives with
// the common popups; it hands itself to `CChatSysMgr::AttachSpeakerDlg` when it opens, and the
// UI manager's `detachSpeaker` maker makes the chat forget it when it closes.
#include <cstdint>

class CMsg;

// The dialog's counters that an own loudspeaker line coming back counts down.
struct SSpeakerDlgCounters {
    int16_t remainingRepeats = 0; // lines still to repeat
    int32_t secondCounter = 0;    // copied into the chat's saved counter at counterIndex
    int32_t counterIndex = 0;     // 0 to 4
    int32_t smallCount = 0;       // the dialog's own speaker counts
    int32_t largeCount = 0;
};

class IChatSpeakerDlg {
public:
    virtual ~IChatSpeakerDlg() = default;
    // The chat edit box's text when the dialog opens.
    virtual void SetContent(const char* text) = 0;
    // A pick of the expression panel while the dialog is open (Part of the chat's picks).
    virtual void InsertExpression(int index) = 0;
    // Every message the chat manager received, after its own handling.
    virtual void OnChatNetMsg(CMsg* msg) = 0;
    // Once a frame from the chat manager's update.
    virtual void UpdateFromChat() = 0;
    virtual SSpeakerDlgCounters& SpeakerCounters() = 0;
    // The screen with the chat box is left: the dialog closes (its owner deletes it).
    virtual void CloseFromChat() = 0;
};
