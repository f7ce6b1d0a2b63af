#pragma once
// The security password of the account: while its check is on for this log-in, every request
// that spends money, gives goods away, deletes an item or hands over a family is held until the
// server accepts the password typed into the password dialog. The client sends only the MD5
// digest of the typed bytes with the account name (2155); the server answers 2156 (0 right,
// else wrong); 2157 tells the server whether the check is on. The check can be switched off for
// the rest of a log-in with one right entry; every log-in starts with it on and asks about it.
//
// One object for the program (main thread only). The held request carries no secret; the typed
// text and the digest live only as long as it takes to send them (SecurityPasswordDlg.cpp).
#include <cstdint>

#include "net/Msg.h"

class CSecurityPassword {
public:
    static constexpr uint16_t kMsgCheck = 2155;
    static constexpr uint16_t kMsgCheckAck = 2156;
    static constexpr uint16_t kMsgSwitch = 2157;
    // Answer codes of the notices (the notice box's buttons).
    static constexpr int kAnswerOpen = 3;  // "Open" of kind 4, "Create" of kind 5
    static constexpr int kAnswerClose = 4; // "Close" of kind 4

    static CSecurityPassword* Instance();

    // Sends the request with the flag, or, while the check is on, holds it and opens the
    // password dialog. The caller keeps its message.
    void SendGuarded(const CMsg* request, uint8_t sendFlag);
    // Copies the request (id and body) as the held one, while a held request is to be sent.
    void HoldMessage(const CMsg* msg);
    // Sends a copy of the held request with flag 1.
    void ResendHeld();
    // 2155 with the account name of this log-in and the digest text.
    void SendPassword(const char* digest);
    // The router's handler of 2156.
    void OnCheckAck(CMsg* msg);
    void ShowWrongPassword();
    // The log-in question, once a log-in: asked when the account has a password, else the
    // check is off.
    void CheckOnLogin();
    void AskEnable();
    void OnAskEnableResult(int answer);
    // Opens the password dialog with nothing held: a right password switches the check off.
    void ConfirmSwitchOff();
    // 2156 as the screens that offer the switch-off read it.
    void ApplySwitchOff(CMsg* msg);
    // 2157 with m_required.
    void SendSwitch();
    void ShowCreateFirst();
    void ShowCreateHint();

    // The dialog is open or the log-in question is on screen.
    bool IsBusy() const { return m_dlgClosed == 0 || m_askOpen != 0; }
    // Back to the values of program start (the held request goes).
    void Restart();
    // How many 2155 wait for their answer.
    uint8_t GetAnswersAwaited() const { return m_answersAwaited; }

    uint8_t m_hasPassword = 0;
    uint8_t m_required = 1;
    uint8_t m_dlgClosed = 1;
    CMsg m_heldMsg;
    uint8_t m_resendHeld = 0;
    uint8_t m_askOnLogin = 1;
    uint8_t m_askOpen = 0;

private:
    CSecurityPassword() = default;
    // Reads the result byte of a 2156; false (logged) when the message has none.
    static bool ReadResult(CMsg* msg, uint8_t& result, const char* function);

    // 2155 sent and not yet answered: a 2156 without one is no answer to the player.
    uint8_t m_answersAwaited = 0;
    // The last 2156 that OnCheckAck took answered a sent 2155 (ApplySwitchOff reads it once).
    uint8_t m_lastAnswerTaken = 0;
};

// Answer handler of the wrong-password notice: a fresh dialog for the same held request.
void ReopenSecurityPasswordDlg(int answer);
