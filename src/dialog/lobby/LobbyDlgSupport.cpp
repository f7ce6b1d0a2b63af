/*
 * Gives the lobby dialogs null-tolerant helpers: a missing log, notice manager or check box makes
 * a call do nothing, and IsChecked reads a missing box as unchecked.
 */
#include "dialog/lobby/LobbyDlgSupport.h"

#include "2DControl/buttons/CtlButton.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace lobbydlg {

void Send(const CMsg& msg)
{
    StateNetSend(msg, 1);
}

void LogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text.c_str());
}

void SetChecked(Ctl2D::CCtlBase* box, bool checked)
{
    if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(box))
        check->SetCheck(checked);
}

bool IsChecked(Ctl2D::CCtlBase* box)
{
    auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(box);
    return check && check->GetCheck();
}

void Notice(int kind, const std::string& text, const std::weak_ptr<bool>& alive, std::function<void(int code)> onAnswer)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text.c_str());
    if (!onAnswer)
        return;
    // The listener holds only a weak pointer, so it does not keep the dialog's flag alive. An
    // empty `alive`, the default, counts as expired: a caller that passes `onAnswer` must pass a
    // live flag as well, or the answer is dropped.
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
        notice->AddListener([alive, onAnswer = std::move(onAnswer)](int code) {
            if (!alive.expired())
                onAnswer(code);
        });
}

} // namespace lobbydlg
