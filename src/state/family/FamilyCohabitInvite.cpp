/*
 * Carries a shared-house invitation from the question to the move, for both sides. OnNetMsg sorts
 * the server's messages to the handlers. The invited player's path runs from OnCohabitInvitation,
 * which keeps the inviter's name and the house kind, through a yes/no box to the answer 13003,
 * which sends both back. The inviter's path runs from OnCohabitReply through a second box to
 * SendGoHome, which OnCohabitAccepted also uses. Both end in OnCohabitEnterAck, where the host
 * decides how its state is left.
 */
#include "state/family/FamilyCohabitInvite.h"

#include <string>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/CohabitReplyTexts.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "ui/QelUIMgr.h"

namespace {
// 13003, 13005 and 13020 are sent from here; the others are received and sorted by OnNetMsg.
enum : uint16_t {
    kMsgCohabitReply = 13001,
    kMsgCohabitInvitation = 13002,
    kMsgCohabitInvitationAnswer = 13003,
    kMsgCohabitGoHome = 13005,
    kMsgCohabitEnterAck = 13006,
    kMsgHouseInfo = 13020,
    kMsgCohabitAcceptedOwnHouse = 2141,
    kMsgCohabitAccepted = 13056,
};
constexpr int kCohabitNoticeClose = 1;
constexpr int kCohabitNoticeYesNo = 6;
constexpr int kCohabitYes = 3;
constexpr int kCohabitNo = 4;
constexpr const char* kCohabitInviteLog = ".\\state\\family\\FamilyCohabitInvite";
constexpr const char* kCohabitUnknownError = "未知错误";

void CohabitNotice(int kind, const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

} // namespace

// `leave` may be empty: OnCohabitEnterAck tests it before each call.
CFamilyCohabitInvite::CFamilyCohabitInvite(std::function<void(int nextState)> leave, EHost host)
    : m_leave(std::move(leave)), m_host(host)
{
}

bool CFamilyCohabitInvite::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return false;
    // True means the message was claimed, not that it succeeded: a body that ends early is dropped
    // by its handler and still returns true.
    switch (msg->GetID()) {
    case kMsgCohabitInvitation: OnCohabitInvitation(*msg); return true;
    case kMsgCohabitReply: OnCohabitReply(*msg); return true;
    case kMsgCohabitAccepted: OnCohabitAccepted(*msg); return true;
    case kMsgCohabitEnterAck: OnCohabitEnterAck(*msg); return true;
    case kMsgCohabitAcceptedOwnHouse:
        // Other hosts return false for 2141, so their state can still handle that message itself.
        if (m_host != EHost::kOwnHouse)
            return false;
        OnCohabitAccepted(*msg);
        return true;
    default: return false;
    }
}

void CFamilyCohabitInvite::Ask(void (CFamilyCohabitInvite::*onAnswer)(int))
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = dynamic_cast<CNoticeDlg*>(ui ? ui->GetNoticeDlg() : nullptr);
    // Without a notice box of this class no listener is added, and the answer handler does not
    // run.
    if (!notice)
        return;
    // The box may outlive the state that asked: the answer is dropped once the state is gone.
    std::weak_ptr<bool> alive = m_alive;
    // The listener holds a raw `this`. The weak pointer expires with m_alive, whose one owner is
    // this object, so it must be tested before `this` is used.
    notice->AddListener([this, alive, onAnswer](int answer) {
        if (!alive.expired())
            (this->*onAnswer)(answer);
    });
}

void CFamilyCohabitInvite::OnCohabitInvitation(CMsg& msg)
{
    CBodyReader r(msg);
    const std::string name = r.Text();
    uint8_t kind = 0;
    r >> kind;
    // One test covers both reads, and it stands before the members are written, so a short message
    // leaves the previous name and kind untouched.
    if (!r.Ok()) {
        DataLogWarning(kCohabitInviteLog, "OnCohabitInvitation", "the invitation ends early; it is not shown");
        return;
    }
    CopyGbkFieldLogged(m_inviterName, sizeof(m_inviterName), name, kCohabitInviteLog, "OnCohabitInvitation");
    m_inviteHouseKind = kind;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(kCohabitNoticeYesNo, 1, 0, 0);
    ui->SetNoticeTextF("%s邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦",
                       m_inviterName);
    // The listener is added after the box has been opened and filled, since Ask takes the
    // manager's current notice dialog.
    Ask(&CFamilyCohabitInvite::OnCohabitInvitationAnswer);
}

void CFamilyCohabitInvite::OnCohabitInvitationAnswer(int answer)
{
    // Any answer but yes or no is ignored, and nothing is sent to the server.
    if (answer != kCohabitYes && answer != kCohabitNo)
        return;
    CMsg msg(kMsgCohabitInvitationAnswer);
    // The body is one byte, 1 for yes and 0 for no, then the name and house kind kept from the
    // invitation.
    msg.Write(uint8_t(answer == kCohabitYes ? 1 : 0));
    msg << m_inviterName;
    msg.Write(m_inviteHouseKind);
    StateNetSend(msg, 1);
    // The own house waits for the move with its input locked.
    if (answer == kCohabitYes && m_host == EHost::kOwnHouse)
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetInputFlag(0);
    // A family host has no step here: after a yes it simply waits for the server's next message.
    if (answer == kCohabitYes && m_host == EHost::kWeb)
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetFlag(0);
}

void CFamilyCohabitInvite::OnCohabitReply(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // Only 0 (agreed) and 1 (refused) go on to read a name; every other result becomes a refusal
    // text at the end.
    if (result == 0 || result == 1) {
        // The buffer has the larger of the two sizes, 20 bytes, and `kept` narrows the copy to 17
        // for hosts other than the own house.
        char name[kOwnHouseReplyNameBytes] = {};
        const size_t kept = m_host == EHost::kOwnHouse ? kOwnHouseReplyNameBytes : kFamilyReplyNameBytes;
        CopyGbkFieldLogged(name, kept, r.Text(), kCohabitInviteLog, "OnCohabitReply");
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (!ui)
            return;
        if (result == 0) {
            ui->ShowNotice(kCohabitNoticeYesNo, 1, 0, 0);
            ui->SetNoticeTextF("%s已经同意与您同住，现在就去你们的新家看看吧。", name);
            // Agreement alone moves nobody: 13005 goes out only after a yes to this second
            // question.
            Ask(&CFamilyCohabitInvite::OnCohabitGoHome);
        } else {
            ui->ShowNotice(kCohabitNoticeClose, 1, 0, 0);
            ui->SetNoticeTextF("十分遗憾，%s拒绝与您同住。", name);
        }
        return;
    }
    CohabitNotice(kCohabitNoticeClose, CohabitReplyRefusalText(result));
}

void CFamilyCohabitInvite::OnCohabitGoHome(int answer)
{
    // A no, or any other answer, sends nothing and leaves the player where he is.
    if (answer == kCohabitYes)
        SendGoHome();
}

void CFamilyCohabitInvite::SendGoHome()
{
    // The request has no body. The session's entry mark is set only when a session exists, but the
    // request goes out either way.
    StateNetSend(CMsg(kMsgCohabitGoHome), 1);
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->entry = 1;
}

void CFamilyCohabitInvite::OnCohabitAccepted(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // Result 0 asks for the move at once, without a question. Results other than 0 and -1 pass
    // silently.
    if (result == 0)
        SendGoHome();
    else if (result == -1)
        CohabitNotice(kCohabitNoticeClose, "对不起，邀请者已经和别人同住爱的小屋了！");
}

void CFamilyCohabitInvite::OnCohabitEnterAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result == 0) {
        if (m_host == EHost::kOwnHouse) {
            // Straight into the house; the server sends the house's information on the way.
            if (m_leave)
                m_leave(kStateCohabitHouse);
            // This comes after the leave call and uses no member, so it does not depend on this
            // object outliving the leave.
            StateNetSend(CMsg(kMsgHouseInfo), 1);
            return;
        }
        if (m_host == EHost::kWeb) {
            if (m_leave)
                m_leave(kStateCohabitHouse);
            return;
        }
        // Only the family host gets here. The hall page and its first mark are set before m_leave,
        // so they are in place when the leave procedure runs.
        if (CStateMgr* mgr = CStateMgr::Get()) {
            mgr->SetHallPage(kHallPageCohabit);
            mgr->SetHallFirst(1);
        }
        if (m_leave)
            m_leave(kStateCohabitHouse);
        return;
    }
    // -1 and -2 have texts of their own; any other non-zero result shows the unknown error.
    CohabitNotice(kCohabitNoticeClose, result == -1 ? "没有爱的小屋" : result == -2 ? "不在等待状态" : kCohabitUnknownError);
}
