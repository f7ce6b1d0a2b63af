/*
 * Stands between guarded requests and the network. SendGuarded sends at once or keeps a copy and
 * opens the dialog, whose digest leaves through SendPassword; OnCheckAck then resends the copy or
 * shows the wrong-password notice. Switching the check off uses the same dialog with nothing to
 * resend, and there OnCheckAck must run before ApplySwitchOff, which relies on the flag it sets.
 * The dialog and this object meet in m_dlgClosed.
 */
#include "dialog/password/SecurityPassword.h"

#include <string>

#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/PasswordWebPage.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace {
constexpr const char* kPasswordSource = ".\\dialog\\password\\SecurityPassword";
constexpr int kNoticeClose = 1;     // one close button
constexpr int kNoticeOpenClose = 4; // open (3) and close (4)
constexpr int kNoticeCreate = 5;    // create (3) and cancel (2)

constexpr const char* kTextRight = "密码正确,操作成功";
constexpr const char* kTextWrong = "密码错误，请重新输入";
constexpr const char* kTextAskEnable =
    "亲爱的玩家，您已经设置了安全密码，是否需要开启？开启后，进行MB相关操作及删除服饰道具都需要输入该密码。"
    "你也可以在游戏的选项设置中开启或关闭安全密码。";
constexpr const char* kTextSwitchedOff =
    "安全密码已关闭，你本次登录进行的各项操作不再需要输入安全密码。下次登录安全密码还会保障你的帐号安全。";
constexpr const char* kTextCreateFirst = "请先创建相关密码才可删除服饰或道具";
constexpr const char* kTextCreateHint =
    "创建\"安全密码\"能够保障商城M币消费、家族转让权限以及可以删除多余YY和道具，请到官方主页进行创建";

void PasswordLog(int type, int line, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(type, kPasswordSource, line, function, text.c_str());
}

// Opens a notice of the kind with the text and, when given, the answer handler.
void Notice(int kind, const char* text, CNoticeDlg::Listener listener = nullptr)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // The box is shown first, because the text and the listener are then applied to the notice
    // that is up.
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text);
    if (!listener)
        return;
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
        notice->AddListener(std::move(listener));
}

void OpenDialog()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowPasswordDlg();
}
} // namespace

CSecurityPassword* CSecurityPassword::Instance()
{
    static CSecurityPassword instance;
    return &instance;
}

// Repeats the member defaults of the header, so a changed default must be changed in both places.
// With the count back at zero, a late answer to an earlier check is dropped.
void CSecurityPassword::Restart()
{
    m_hasPassword = 0;
    m_required = 1;
    m_dlgClosed = 1;
    m_heldMsg = CMsg();
    m_resendHeld = 0;
    m_askOnLogin = 1;
    m_askOpen = 0;
    m_answersAwaited = 0;
    m_lastAnswerTaken = 0;
}

void CSecurityPassword::SendGuarded(const CMsg* request, uint8_t sendFlag)
{
    if (!request)
        return;
    if (m_hasPassword && m_required) {
        // Must be set before HoldMessage, which copies nothing while the flag is zero.
        m_resendHeld = sendFlag;
        HoldMessage(request);
        m_dlgClosed = 0;
        OpenDialog();
        return;
    }
    StateNetSend(*request, sendFlag);
}

void CSecurityPassword::HoldMessage(const CMsg* msg)
{
    if (!m_resendHeld || !msg)
        return;
    // A fresh copy: the held request is exactly the last guarded one, never an append to the
    // one before.
    m_heldMsg = CMsg(msg->GetID(), msg->GetBody(), msg->GetBodySize());
}

void CSecurityPassword::ResendHeld()
{
    const CMsg copy(m_heldMsg.GetID(), m_heldMsg.GetBody(), m_heldMsg.GetBodySize());
    StateNetSend(copy, 1);
}

void CSecurityPassword::SendPassword(const char* digest)
{
    CGameOption* options = CGameOption::Get();
    CMsg msg(kMsgCheck);
    msg << (options ? options->GetAccount() : "") << digest;
    // Taken before Wipe, as the size is still needed for the log.
    const size_t size = msg.GetBodySize();
    const bool sent = StateNetSend(msg, 1);
    msg.Wipe();
    // Only a check that really went out is counted. The count stops at 255, since wrapping to 0
    // would make OnCheckAck drop genuine answers.
    if (sent && m_answersAwaited < UINT8_MAX)
        ++m_answersAwaited;
    // The body holds the digest: the log names the message by id and size only.
    PasswordLog(LOG_INFORMATION, __LINE__, "CSecurityPassword::SendPassword",
        std::string(sent ? "password check 2155 sent, " : "password check 2155 not sent, ") + std::to_string(size) +
            " bytes");
}

bool CSecurityPassword::ReadResult(CMsg* msg, uint8_t& result, const char* function)
{
    // On failure the result stays 0, which is also the code for a right password, so callers must
    // test the return value first.
    result = 0;
    if (!msg)
        return false;
    msg->Read(result);
    if (msg->HasError()) {
        PasswordLog(LOG_WARNING, __LINE__, function, "a password answer without its result byte is refused");
        return false;
    }
    return true;
}

void CSecurityPassword::OnCheckAck(CMsg* msg)
{
    // Cleared before anything can return, so a refused message cannot leave an earlier answer's
    // flag for ApplySwitchOff.
    m_lastAnswerTaken = 0;
    uint8_t result = 0;
    if (!ReadResult(msg, result, "CSecurityPassword::OnCheckAck"))
        return;
    // Keeps an unrequested "right" from releasing the held request, and keeps the decrement below
    // from turning 0 into 255.
    if (m_answersAwaited == 0) {
        PasswordLog(LOG_WARNING, __LINE__, "CSecurityPassword::OnCheckAck", "a password answer without a check sent is dropped");
        return;
    }
    --m_answersAwaited;
    // Set for wrong answers too: it says only that a check was waiting, and ApplySwitchOff tests
    // the result itself.
    m_lastAnswerTaken = 1;
    if (result != 0) {
        // Any refusal, known or not, lets the player try again or cancel: the hidden dialog's
        // layer must not stay over the screen.
        ShowWrongPassword();
        return;
    }
    m_dlgClosed = 1;
    Notice(kNoticeClose, kTextRight);
    if (m_resendHeld) {
        ResendHeld();
        // Sent once: a repeated answer must not repeat a purchase.
        m_resendHeld = 0;
    }
}

void CSecurityPassword::ShowWrongPassword()
{
    Notice(kNoticeClose, kTextWrong, &ReopenSecurityPasswordDlg);
}

void ReopenSecurityPasswordDlg(int)
{
    OpenDialog();
}

void CSecurityPassword::CheckOnLogin()
{
    // The flag is cleared only by OnAskEnableResult, so a further call before the player answers
    // asks again.
    if (!m_askOnLogin)
        return;
    if (m_hasPassword)
        AskEnable();
    else
        m_required = 0;
}

void CSecurityPassword::AskEnable()
{
    m_required = 1;
    Notice(kNoticeOpenClose, kTextAskEnable, [](int answer) { CSecurityPassword::Instance()->OnAskEnableResult(answer); });
    m_askOpen = 1;
}

void CSecurityPassword::OnAskEnableResult(int answer)
{
    // Any answer ends the asking for this log-in. Codes other than open and close leave m_required
    // at the 1 that AskEnable set.
    m_askOnLogin = 0;
    switch (answer) {
    case kAnswerOpen:
        m_askOpen = 0;
        m_required = 1;
        break;
    case kAnswerClose:
        // Choosing "close" does not switch the check off yet; m_required stays 1 until
        // ApplySwitchOff sees a right password.
        ConfirmSwitchOff();
        m_askOpen = 0;
        break;
    default:
        m_askOpen = 0;
        break;
    }
}

void CSecurityPassword::ConfirmSwitchOff()
{
    // With this at zero, a right answer resends nothing, even if an older request is still stored
    // in m_heldMsg.
    m_resendHeld = 0;
    m_dlgClosed = 0;
    OpenDialog();
}

void CSecurityPassword::ApplySwitchOff(CMsg* msg)
{
    // Read once and cleared, so one accepted answer cannot switch the check off twice. With the
    // flag at 1 and result 0, m_required becomes 0; with the flag at 0, the same result is only
    // logged.
    const bool taken = m_lastAnswerTaken != 0;
    m_lastAnswerTaken = 0;
    uint8_t result = 0;
    if (!ReadResult(msg, result, "CSecurityPassword::ApplySwitchOff"))
        return;
    if (!taken) {
        PasswordLog(LOG_WARNING, __LINE__, "CSecurityPassword::ApplySwitchOff",
            "a password answer without a check sent switches nothing off");
        return;
    }
    if (result != 0)
        return;
    m_required = 0;
    Notice(kNoticeClose, kTextSwitchedOff);
}

// Reports m_required as it stands, so a change to it must come before this call.
void CSecurityPassword::SendSwitch()
{
    CMsg msg(kMsgSwitch);
    msg.Write(m_required);
    StateNetSend(msg, 0);
}

// This notice and the next one leave the held request and all flags untouched; a blocked action
// has to be started again by the player.
void CSecurityPassword::ShowCreateFirst()
{
    Notice(kNoticeCreate, kTextCreateFirst, &OpenPasswordWebPage);
}

void CSecurityPassword::ShowCreateHint()
{
    Notice(kNoticeCreate, kTextCreateHint, &OpenPasswordWebPage);
}
