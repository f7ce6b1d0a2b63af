// The close-friend dialog's requests with their confirmations, the answers it reads and the
// partner's ring-change request.
#include <cstdio>
#include <string>

#include "2DControl/CtlEdit.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "dialog/lovers/LoversMsgs.h"
#include "dialog/lovers/MerryDlg.h"
#include "net/Msg.h"

namespace intimatefriendsend {
constexpr int kConfirmKind = 3;
constexpr int kYesNoKind = 6;
// Belongs to the OK and Cancel question. The Yes and No question answers 3 or 4, which
// OnRingRequestAnswer passes on unchanged.
constexpr int kAnswerOk = 1;

// A missing control, or one that is no edit box, reads as empty text.
std::string EditText(const char* name)
{
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
    return edit ? edit->GetText() : std::string();
}
} // namespace intimatefriendsend

namespace ifs = intimatefriendsend;

// The callback holds a bare this, so it relies on m_alive: lovers::Ask drops the answer once the
// flag is gone or false.
void CIntimateFriendDlg::Confirm(const std::string& text, int kind, void (CIntimateFriendDlg::*onAnswer)(int))
{
    lovers::Ask(kind, text, m_alive, [this, onAnswer](int answer) { (this->*onAnswer)(answer); });
}

// Compares the picked entry's name with the ring table, so the entry names must match RingNameOf
// exactly. An index outside the filled entries gives 0.
uint8_t CIntimateFriendDlg::ChosenRing() const
{
    if (m_chosenEntry < 0 || m_chosenEntry >= m_ringEntries)
        return 0;
    for (int ring = 1; ring <= kRings; ++ring)
        if (m_ringEntryNames[m_chosenEntry] == RingNameOf(ring))
            return uint8_t(ring);
    return 0;
}

// Sends nothing itself: it prepares the pending screen's request and asks the player. Apply and
// break-up share m_held, which keeps the message until OnConfirmSend; the ring change holds no
// message.
void CIntimateFriendDlg::OnSend(int, Ctl2D::ICtlInput*, int)
{
    switch (m_pendingScreen) {
    case SCREEN_APPLY: {
        // Neither box is checked: the server answers an empty name.
        const std::string name = ifs::EditText("EditMailAddress");
        lovers::BuildApply(m_held, name, ifs::EditText("EditMailText"), 0, lovers::RELATION_CLOSE_FRIENDS);
        Confirm(CMerryDlg::QuestionText("确定要向%s申请密友吗？", name), ifs::kConfirmKind, &CIntimateFriendDlg::OnConfirmSend);
        break;
    }
    case SCREEN_END:
        lovers::BuildBreakUp(m_held);
        Confirm(CMerryDlg::QuestionText("确定要和%s解除密友吗？", OwnFriendName()), ifs::kConfirmKind,
                &CIntimateFriendDlg::OnConfirmSend);
        break;
    case SCREEN_CHANGE_RING: {
        const uint8_t ring = ChosenRing();
        if (ring == 0)
            return; // no entry picked, or an item name that names no ring
        // The ring already worn is refused here, before any question is asked.
        if (ring == OwnRing()) {
            familydlg::ShowError("请选择与当前使用的不同的戒指");
            return;
        }
        Confirm("确定要换戒指吗？", ifs::kConfirmKind, &CIntimateFriendDlg::OnConfirmChangeRing);
        break;
    }
    default: break;
    }
}

void CIntimateFriendDlg::OnConfirmSend(int answer)
{
    if (answer == ifs::kAnswerOk)
        lovers::SendConfirmed(m_held);
}

void CIntimateFriendDlg::OnConfirmChangeRing(int answer)
{
    if (answer != ifs::kAnswerOk)
        return;
    // The choice is read again when the answer arrives, and 0 sends nothing. The item name is
    // taken from the label, not from the entry.
    if (const uint8_t ring = ChosenRing())
        lovers::SendFriendRingChange(ring, familydlg::LabelText(FindDlgCtl("FingerRingNameChange")));
}

// Uses the ring and kind that OnChangeRingAck stored when the request came in.
void CIntimateFriendDlg::OnRingRequestAnswer(int answer)
{
    lovers::SendRingRequestAnswer(answer, m_requestRing, m_requestKind);
}

void CIntimateFriendDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 2032: m_parts.FillNameList(); break;
    case 6501: OnApplyAck(*msg); break;
    case 6503: OnBreakUpAck(*msg); break;
    case 6507: OnChangeRingAck(*msg); break;
    case lovers::kMsgFriendPageAck: OnInfoAck(*msg); break;
    case lovers::kMsgBadgeInfoAck: OnBadgeInfoAck(*msg); break;
    case lovers::kMsgBadgeAck: OnBadgeAck(*msg); break;
    default: break;
    }
}

// A success only marks the main screen as pending and sets the change flag; the screen is not
// switched here.
void CIntimateFriendDlg::OnApplyAck(CMsg& msg)
{
    const lovers::SAnswer answer = lovers::ReadApplyAnswer(msg, lovers::READER_CLOSE_FRIEND);
    if (answer.backToMain) {
        m_pendingScreen = SCREEN_MAIN;
        m_screenChanged = 1;
    }
    lovers::ShowAndRefresh(answer);
}

// No screen change here: ReadBreakUpAnswer never asks for the main screen.
void CIntimateFriendDlg::OnBreakUpAck(CMsg& msg)
{
    lovers::ShowAndRefresh(lovers::ReadBreakUpAnswer(msg));
}

// 6507 brings either the answer to the player's own change or the partner's request. A request is
// stored, because its question is answered later, and returns before the notice and refresh step.
void CIntimateFriendDlg::OnChangeRingAck(CMsg& msg)
{
    const lovers::SAnswer answer = lovers::ReadFriendRingChangeAnswer(msg);
    if (answer.partnerRequest) {
        m_requestKind = answer.requestKind;
        m_requestRing = answer.requestRing;
        char text[256];
        std::snprintf(text, sizeof text, "您的另一半希望把戒指换为%s", RequestRingNameOf(m_requestRing));
        Confirm(text, ifs::kYesNoKind, &CIntimateFriendDlg::OnRingRequestAnswer);
        return;
    }
    if (answer.backToMain) {
        m_pendingScreen = SCREEN_MAIN;
        m_screenChanged = 1;
    }
    lovers::ShowAndRefresh(answer);
}
