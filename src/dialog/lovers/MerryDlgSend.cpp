// The lovers dialog's requests with their confirmations, and the answers it reads.
#include <cstdio>
#include <string>

#include "2DControl/CtlEdit.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/lovers/LoversMsgs.h"
#include "dialog/lovers/MerryDlg.h"
#include "net/Msg.h"

namespace {
constexpr int kConfirmKind = 3;
constexpr int kAnswerOk = 1;

std::string EditText(const char* name)
{
    // A missing control, or one that is no edit box, reads as empty text, which OnSend refuses
    // like a blank name.
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
    return edit ? edit->GetText() : std::string();
}
} // namespace

// The format must take exactly one string. The cut goes through GbkCutLength because GBK
// characters can be two bytes long, and a plain cut at byte 259 could leave half a character at
// the end.
std::string CMerryDlg::QuestionText(const char* format, const std::string& name)
{
    char text[1024];
    std::snprintf(text, sizeof text, format, name.c_str());
    const std::string full(text);
    return full.substr(0, GbkCutLength(full.c_str(), full.size(), kConfirmBytes));
}

// The callback captures this dialog, so m_alive travels with the question and the destructor sets
// it to false.
void CMerryDlg::Confirm(const std::string& text, void (CMerryDlg::*onOk)(int))
{
    lovers::Ask(kConfirmKind, text, m_alive, [this, onOk](int answer) { (this->*onOk)(answer); });
}

// Checks the input of the current screen and asks before anything is sent. Each failed check shows
// its error and returns with no question asked, and screens without a request fall through to the
// default.
void CMerryDlg::OnSend(int, Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* own = familydlg::Own();
    switch (m_pendingScreen) {
    case SCREEN_APPLY: {
        const std::string name = EditText("EditMailAddress");
        if (name.empty()) {
            familydlg::ShowError("收件人不能为空");
            return;
        }
        const std::string vow = EditText("EditMailText");
        if (m_chosenRing == 0) {
            familydlg::ShowError("请选择申请情侣用的对戒");
            return;
        }
        // The whole request is built into m_held before the question opens, so what gets sent is
        // what was asked about, even if the boxes change meanwhile.
        lovers::BuildApply(m_held, name, vow, m_chosenRing, lovers::RELATION_LOVERS);
        Confirm(QuestionText("确定要向%s申请情侣吗？", name), &CMerryDlg::OnConfirmSend);
        break;
    }
    case SCREEN_BREAK_UP: {
        const std::string lover = own ? own->m_loverName : "";
        if (lover.empty()) {
            familydlg::ShowError("收件人不能为空");
            return;
        }
        lovers::BuildBreakUp(m_held);
        Confirm(QuestionText("确定要向%s解除情侣吗？", lover), &CMerryDlg::OnConfirmSend);
        break;
    }
    case SCREEN_CHANGE_RING:
        if (m_chosenRing == OwnLoverRing()) {
            familydlg::ShowError("请选择与当前使用的不同的戒指");
            return;
        }
        Confirm("确定要换戒指吗？", &CMerryDlg::OnConfirmChangeRing);
        break;
    default: break;
    }
}

void CMerryDlg::OnConfirmSend(int answer)
{
    if (answer == kAnswerOk)
        lovers::SendConfirmed(m_held);
}

// Nothing is held for a ring change: m_chosenRing is read when the answer arrives.
void CMerryDlg::OnConfirmChangeRing(int answer)
{
    if (answer == kAnswerOk)
        lovers::SendLoversRingChange(m_chosenRing);
}

void CMerryDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 2032: m_parts.FillNameList(); break;
    case 6501: OnApplyAck(*msg); break;
    case 6503: OnBreakUpAck(*msg); break;
    case 6507: OnChangeRingAck(*msg); break;
    case 6513: OnLoversNotice(*msg); break;
    default: break;
    }
}

// Going back to the main screen is only scheduled here; Update carries it out, so the notice is
// raised while the apply screen is still up.
void CMerryDlg::OnApplyAck(CMsg& msg)
{
    const lovers::SAnswer answer = lovers::ReadApplyAnswer(msg, lovers::READER_LOVERS);
    if (answer.backToMain) {
        m_pendingScreen = SCREEN_MAIN;
        m_screenChanged = 1;
    }
    lovers::ShowAndRefresh(answer);
}

// This answer leaves the current screen in place, unlike those to apply and change ring.
void CMerryDlg::OnBreakUpAck(CMsg& msg)
{
    lovers::ShowAndRefresh(lovers::ReadBreakUpAnswer(msg));
}

void CMerryDlg::OnChangeRingAck(CMsg& msg)
{
    const lovers::SAnswer answer = lovers::ReadLoversRingChangeAnswer(msg);
    if (answer.backToMain) {
        m_pendingScreen = SCREEN_MAIN;
        m_screenChanged = 1;
    }
    lovers::ShowAndRefresh(answer);
}

void CMerryDlg::OnLoversNotice(CMsg& msg)
{
    lovers::ShowAndRefresh(lovers::ReadLoversNotice(msg));
}
