/*
 * Implements the notice, check box, logging and package helpers of the card's pages, plus the
 * card's own question box. Each notice is shown first and given its text afterwards, and nothing
 * happens without a UI manager. Ask also adds a listener that brings the answer code back to the
 * card.
 */
#include "dialog/playerinfo/PlayerInfoPageUi.h"

#include <cstdio>

#include "2DControl/buttons/CtlButton.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace pinfo_ui {

void NoticeBox(int kind, const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

void MessageLine(const std::string& text)
{
    NoticeBox(0, text);
}

// A null control, or one of another type, counts as not ticked.
bool IsTicked(Ctl2D::CCtlBase* control)
{
    auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control);
    return box && box->GetCheck();
}

void Tick(Ctl2D::CCtlBase* control, bool on)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(on);
}

void LogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\PlayerInformationDlg", 0, function, text.c_str());
}

} // namespace pinfo_ui

void CPlayerInformationDlg::Ask(int kind, const std::string& text, std::function<void(int code)> onAnswer)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kind, 1, 0, 0);
    ui->SetNoticeText(text.c_str());
    auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
    if (!notice)
        return;
    // The notice can outlive the card, so the listener holds only a weak reference; once m_alive
    // is gone the answer is dropped.
    std::weak_ptr<bool> alive = m_alive;
    notice->AddListener([alive, onAnswer = std::move(onAnswer)](int code) {
        if (!alive.expired() && onAnswer)
            onAnswer(code);
    });
}

// "Star%d%d" with 3 and 7 gives "Star37"; names over 47 characters are cut.
std::string pinfo_ui::Numbered(const char* format, int a, int b)
{
    char name[48];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}

bool pinfo_ui::ReadResult(CMsg* msg, int32_t& result, const char* function)
{
    msg->Read(result);
    if (!msg->HasError())
        return true;
    LogWarning(function, "answer without its result; dropped");
    return false;
}

pinfo_ui::CPackageScope::CPackageScope(const char* package)
{
    // Must be read before the switch below, or the previous package would be lost.
    m_hadPackage = GetCurrentPackage(m_previous);
    SetCurrentPackage(package);
}

pinfo_ui::CPackageScope::~CPackageScope()
{
    if (m_hadPackage)
        SetCurrentPackage(m_previous.c_str());
    else
        ResetCurrentPackage();
}
