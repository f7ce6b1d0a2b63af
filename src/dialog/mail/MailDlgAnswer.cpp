// The mail dialog's answers to bills and requests: paying or refusing a friend's bill (through
// the security password), accepting or refusing a lovers' declaration, refusing a dissolution,
// accepting or refusing a ring change; the confirmation of each, and the bill's answer 5019.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/DataNet.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/password/SecurityPassword.h"

namespace mail_dlg_answer {

// Turns the accept and refuse buttons into one prepared answer message. The kind byte of the
// selected mail chooses the message, which is built into m_heldMsg before the user confirms
// anything; OnAnswerConfirm later sends whatever lies there. Paying a bill skips that question and
// hands the held message to the security password instead. For bills, m_pendingBillAction
// remembers whether the user paid or refused, because OnBillResult reads no such choice from the
// server's answer.
constexpr const char* kFile = ".\\dialog\\mail\\MailDlgAnswer";
constexpr int32_t kPaying = 1, kRefusing = 2;
constexpr uint8_t kBill = 200, kBillRefused = 201, kBillPaid = 202, kDissolve = 99;
constexpr const char* kDeclarationEnd = "的情侣的宣言";
constexpr const char* kDissolutionEnd = "的解除情侣请求";
constexpr size_t kShortTitle = 13;

// The bill kinds are cut out of the open range, leaving 120 to 199 and 203 to 255: kind 201 is
// false here, 203 is true. A new kind above 119 counts as a ring change until it is excluded here
// too.
bool IsRingChange(uint8_t kind) { return kind >= 120 && kind != kBill && kind != kBillRefused && kind != kBillPaid; }
// Kinds 0 and 99 fall outside both ranges, which keeps plain mail and dissolutions from being
// answered as declarations.
bool IsDeclaration(uint8_t kind) { return (kind >= 1 && kind <= 98) || (kind >= 100 && kind <= 119); }

// The requester's name: the title up to the marker when the title holds it.
std::string NameBefore(const char* title, const char* marker)
{
    const std::string text = title;
    const size_t at = text.find(marker);
    // "Anna" followed by the marker gives "Anna"; a title without the marker is taken whole as the
    // name.
    return at == std::string::npos ? text : text.substr(0, at);
}

// The own ring code and whether the own player has a lover (0 none).
void OwnRing(uint8_t& ring, uint8_t& loverState)
{
    // Without player data both values become 0, so an answer can still be built.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    ring = own ? own->m_loverRing : 0;
    loverState = own && own->m_loverName[0] ? 1 : 0;
}

CMsg LoversAnswer(uint8_t accept, const std::string& name, const CMailHeader& mail)
{
    uint8_t ring = 0, loverState = 0;
    OwnRing(ring, loverState);
    CMsg answer(CMailDlg::kMsgLoversAnswer);
    // The order and widths of these writes are the message's layout. The leading 1 goes with the
    // form that carries the mail's id and kind; the dissolution answer in OnRefuse starts with 0
    // and carries neither.
    answer.Write(uint8_t(1)).Write(accept).WriteString(name).Write(mail.id).Write(mail.kind).Write(ring).WriteString("");
    return answer;
}

CMsg RingAnswer(uint8_t refuse, const CMailHeader& mail)
{
    CMsg answer(CMailDlg::kMsgRingAnswer);
    // The kind is widened first so that four bytes are written: kind 120 goes out as 100. The
    // leading byte runs opposite to the accept byte of LoversAnswer: here 1 refuses and 0 accepts.
    answer.Write(refuse).Write(int32_t(mail.kind) - 20).Write(mail.id);
    return answer;
}

CMsg BillAnswer(uint8_t pay, const CMailHeader& mail)
{
    CMsg answer(CMailDlg::kMsgBill);
    answer.Write(mail.id).Write(pay);
    return answer;
}

} // namespace mail_dlg_answer

void CMailDlg::OnAccept(int, Ctl2D::ICtlInput*, int)
{
    using namespace mail_dlg_answer;
    const CMailHeader* mail = SelectedHeader();
    if (!mail)
        return;
    const uint8_t kind = mail->kind;
    if (kind == kBill) {
        // Kept in a member, not a local, because its address is handed over below and the message
        // may go out after this method has returned.
        m_heldMsg = BillAnswer(1, *mail);
        m_pendingBillAction = kPaying;
        // Paying spends money: sent at once, or after the security password.
        CSecurityPassword::Instance()->SendGuarded(&m_heldMsg, 1);
    } else if (IsRingChange(kind)) {
        m_heldMsg = RingAnswer(0, *mail);
        Ask("确定要更换戒指吗？", &CMailDlg::OnAnswerConfirm);
    } else if (IsDeclaration(kind)) {
        const std::string name = NameBefore(mail->title, kDeclarationEnd);
        m_heldMsg = LoversAnswer(1, name, *mail);
        Ask(("确定要接受" + name + "的请求吗？").c_str(), &CMailDlg::OnAnswerConfirm);
    }
    // Plain mail (0), a dissolution (99) and answered bills are not accepted.
}

void CMailDlg::OnRefuse(int, Ctl2D::ICtlInput*, int)
{
    using namespace mail_dlg_answer;
    const CMailHeader* mail = SelectedHeader();
    if (!mail)
        return;
    const uint8_t kind = mail->kind;
    if (kind == kBill) {
        m_heldMsg = BillAnswer(0, *mail);
        m_pendingBillAction = kRefusing;
        Ask("确定拒绝支付帐单吗？", &CMailDlg::OnAnswerConfirm);
    } else if (kind == kDissolve) {
        // A title of 13 bytes or fewer is used whole, without looking for the marker.
        const std::string name = std::strlen(mail->title) > kShortTitle ? NameBefore(mail->title, kDissolutionEnd) : mail->title;
        uint8_t ring = 0, loverState = 0;
        OwnRing(ring, loverState);
        m_heldMsg = CMsg(kMsgLoversAnswer);
        m_heldMsg.Write(uint8_t(0)).WriteString(name).Write(loverState).Write(ring).WriteString("");
        Ask(("确定要拒绝" + name + "的请求吗？").c_str(), &CMailDlg::OnAnswerConfirm);
    } else if (IsRingChange(kind)) {
        m_heldMsg = RingAnswer(1, *mail);
        Ask("拒绝更换戒指吗？", &CMailDlg::OnAnswerConfirm);
    } else if (IsDeclaration(kind)) {
        const std::string name = NameBefore(mail->title, kDeclarationEnd);
        m_heldMsg = LoversAnswer(0, name, *mail);
        Ask(("确定要拒绝" + name + "的请求吗？").c_str(), &CMailDlg::OnAnswerConfirm);
    }
}

void CMailDlg::OnAnswerConfirm(int answer)
{
    if (answer != 1) {
        // A cancelled refusal must not stay pending, or a later bill answer would be reported as a
        // refusal.
        m_pendingBillAction = 0;
        return;
    }
    SendMsg(m_heldMsg);
    // Keeps the user from starting another answer meanwhile; for a bill, OnBillResult turns the
    // page on again.
    EnableCtl(m_pListPage, false);
}

void CMailDlg::OnBillResult(CMsg* msg)
{
    using namespace mail_dlg_answer;
    // Done before the result is read, so that a cut or failed answer also gives the list page
    // back.
    EnableCtl(m_pListPage, true);
    int32_t result = 0;
    msg->Read(result);
    const int32_t action = m_pendingBillAction;
    // Copied and cleared at once: one request accounts for one answer, and an answer with nothing
    // pending shows neither a success notice nor changes the mail.
    m_pendingBillAction = 0;
    if (msg->HasError()) {
        DataLogWarning(kFile, "OnBillResult", "bill answer without its result");
    } else if (result == 0) {
        int32_t fame = 0;
        msg->Read(fame);
        if (action != 0) {
            std::string text = action == kPaying ? "帐单支付成功" : "已拒绝该帐单";
            if (action == kPaying && fame > 0)
                text += "\n(本次购买使您获得" + std::to_string(fame) + "知名度)";
            Tell(text.c_str());
            if (CMailHeader* mail = SelectedHeader()) {
                // The new kind goes into the store, so selecting this mail again still shows both
                // buttons disabled, as OnReadMail derives that from the kind.
                mail->kind = action == kPaying ? kBillPaid : kBillRefused;
                EnableCtl(m_pAccept, false);
                EnableCtl(m_pRefuse, false);
            } else {
                DataLogWarning(kFile, "OnBillResult", "bill of mail " + std::to_string(m_selectedMailId) + " answered, but the mail is gone");
            }
        }
    } else if (result == 3) {
        if (action != 0)
            Tell(action == kPaying ? "对方邮箱已满，支付失败" : "对方邮箱已满，拒付失败");
    } else if (result == 4) {
        if (action == kPaying)
            Tell("M币不足支付失败，请去Nolvex商城进行充值");
    } else {
        Tell("数据库错误");
    }
    SendMsg(CMsg(kMsgOwnInfo));
}
