// The partner team page's commands, their questions, the invitation window and the answers.
#include <cstring>

#include "2DControl/CtlEdit.h"
#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PartnerTeamRecord.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/FriendNamePicker.h"
#include "dialog/partner/PartnerDlgSupport.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

namespace {

// The manager is asked for at each use and may be null, so every caller tests the result before
// using it.
CPartnerTeamMgr* Module()
{
    return CPartnerTeamMgr::Get();
}

// The module's refusal text when the last answer failed; true when it did.
bool Refused()
{
    const CPartnerTeamMgr* team = Module();
    // Without a module there is no result to read and the answer counts as not refused, so the
    // handlers carry on and test the module again before reading team data.
    if (!team || team->GetLastResult() == 0)
        return false;
    partnerdlg::Tell(team->GetLastText());
    return true;
}

// Takes a name out of a fixed-size array. strnlen stops at the array's end, so a name that fills
// it without a terminator is still read within bounds.
std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

// Null both when the layout has no such control and when the control is not an edit box.
Ctl2D::CCtlEdit* NameBox()
{
    return dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("friend_name"));
}

} // namespace

// Asks a question and routes the answer code to the given member. The handler gets the raw code,
// so it must compare it with kAnswerOk itself. Once the dialog is gone, or its alive flag is
// false, the answer is dropped before `this` is touched.
void CPartnerInfoDlg::Confirm(const std::string& text, void (CPartnerInfoDlg::*answer)(int))
{
    std::weak_ptr<bool> alive = m_alive;
    partnerdlg::Ask(text, [this, alive, answer](int code) {
        // The question outlives the dialog when its owner deletes it first.
        if (auto live = alive.lock(); live && *live)
            (this->*answer)(code);
    });
}

void CPartnerInfoDlg::OnBtnExchange(int, Ctl2D::ICtlInput*, int)
{
    if (m_selected < 0)
        return;
    // Turns the selected row into an index over all prizes: m_pageEnd 4 and row 1 give 4 - 2 + 1 =
    // 3. The cast keeps the sum signed, so m_pageEnd 0 and row 0 give -2, which the range test on
    // the next line catches. The index is stored because the answer comes later, when the
    // selection may have changed.
    m_askedPrize = int32_t(m_pageEnd) - 2 + m_selected;
    const char* name = m_askedPrize >= 0 && m_askedPrize < kPrizeNames ? kPrizeNameTable[m_askedPrize] : "";
    Confirm(partnerdlg::Fill("确定要兑换 %s 吗？", name), &CPartnerInfoDlg::OnExchangeConfirm);
}

void CPartnerInfoDlg::OnExchangeConfirm(int answer)
{
    if (answer != partnerdlg::kAnswerOk)
        return;
    // The prize is looked up only now, by the index the question was asked about. A null result
    // sends nothing.
    const CPartnerPrize* prize = PrizeAt(m_askedPrize);
    if (prize && Module())
        Module()->ExchangePrize(prize->prizeId);
}

void CPartnerInfoDlg::OnBtnSignUp(int, Ctl2D::ICtlInput*, int)
{
    if (Module())
        Module()->SignUpContest();
}

void CPartnerInfoDlg::OnBtnCancelSignUp(int, Ctl2D::ICtlInput*, int)
{
    if (Module())
        Module()->CancelSignUp();
}

void CPartnerInfoDlg::OnBtnTransferCaptain(int, Ctl2D::ICtlInput*, int)
{
    Confirm("确定要将队长移交吗？", &CPartnerInfoDlg::OnTransferConfirm);
}

void CPartnerInfoDlg::OnBtnDisband(int, Ctl2D::ICtlInput*, int)
{
    Confirm("确定要解散队伍吗？", &CPartnerInfoDlg::OnDisbandConfirm);
}

void CPartnerInfoDlg::OnBtnLeave(int, Ctl2D::ICtlInput*, int)
{
    const CPartnerTeamMgr* team = Module();
    const std::string name = team ? Field(team->GetTeam().teamName, sizeof team->GetTeam().teamName) : "";
    Confirm(partnerdlg::Fill("确定要离开 %s 队伍吗？", name), &CPartnerInfoDlg::OnLeaveConfirm);
}

void CPartnerInfoDlg::OnBtnKick(int, Ctl2D::ICtlInput*, int)
{
    const CPartnerTeamMgr* team = Module();
    const std::string name = team ? Field(team->GetTeam().member, sizeof team->GetTeam().member) : "";
    // The question warns that a kick halves the team level. The answer handler only calls
    // KickMember and computes no level itself.
    Confirm(partnerdlg::Fill("确定要将 %s 踢出队伍吗？注意：这么做将减少一半队伍等级", name), &CPartnerInfoDlg::OnKickConfirm);
}

// This handler and the three below act on kAnswerOk alone; any other code leaves the team as it
// is. They change nothing on the page, which is left to the matching Ack handler.
void CPartnerInfoDlg::OnTransferConfirm(int answer)
{
    if (answer == partnerdlg::kAnswerOk && Module())
        Module()->HandOverCaptain();
}

void CPartnerInfoDlg::OnDisbandConfirm(int answer)
{
    if (answer == partnerdlg::kAnswerOk && Module())
        Module()->DisbandTeam();
}

void CPartnerInfoDlg::OnKickConfirm(int answer)
{
    if (answer == partnerdlg::kAnswerOk && Module())
        Module()->KickMember();
}

void CPartnerInfoDlg::OnLeaveConfirm(int answer)
{
    if (answer == partnerdlg::kAnswerOk && Module())
        Module()->LeaveTeam();
}

void CPartnerInfoDlg::OnBtnInvite(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("win_invite"), true);
}

void CPartnerInfoDlg::OnBtnFriendList(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(FindDlgCtl("win_friend_lst"));
}

void CPartnerInfoDlg::OnFriendPicked(Ctl2D::ICtlInput*, int)
{
    PickFriendName("friend_list", "friend_name", "win_friend_lst");
}

void CPartnerInfoDlg::OnInviteButtons(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* cancel = FindDlgCtl("invite_cancel");
    // One handler serves several buttons, told apart by the sender; whatever is not the cancel
    // button counts as a request to send. The cast gives both pointers the same type, and the null
    // test keeps a missing cancel button from matching a null sender.
    if (cancel && sender == static_cast<Ctl2D::ICtlInput*>(cancel)) {
        ShowCtl(FindDlgCtl("win_invite"), false);
        return;
    }
    // A missing edit box reads as an empty name and ends in the same notice, with the invitation
    // window left open for another try.
    Ctl2D::CCtlEdit* edit = NameBox();
    const std::string name = edit ? edit->GetText() : std::string();
    if (name.empty()) {
        partnerdlg::Tell("邀请人匿名不能为空！");
        return;
    }
    if (Module())
        Module()->InvitePartner(name.c_str());
    ShowCtl(FindDlgCtl("win_invite"), false);
    partnerdlg::Tell("邀请已经成功发送，请等待确认！");
}

void CPartnerInfoDlg::Refresh()
{
    if (Module())
        Module()->RequestTeamInfo();
}

void CPartnerInfoDlg::OnTransferAck()
{
    if (Refused())
        return;
    // The own player's data and the team are both asked for again, since the captain has changed.
    // The page stays open, unlike after disbanding or leaving.
    partnerdlg::Send(kMsgOwnInfo, 0);
    Refresh();
    partnerdlg::Tell("您已成功的移交了队长！");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableDialogScreen(false);
}

void CPartnerInfoDlg::OnDisbandAck()
{
    if (Refused())
        return;
    // No team is left to show, so only the own player's data is requested and the page closes
    // instead of refreshing.
    partnerdlg::Send(kMsgOwnInfo, 0);
    partnerdlg::Tell("您已经成功解散了搭档队伍！");
    Close();
}

void CPartnerInfoDlg::OnLeaveAck()
{
    if (Refused())
        return;
    partnerdlg::Send(kMsgOwnInfo, 0);
    partnerdlg::Tell("离开队伍成功！");
    Close();
}

// Rebuilds the page for a team of one from data already held by the client, without a new team
// request.
void CPartnerInfoDlg::OnKickAck()
{
    if (Refused())
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own) {
        // The page owns a copy, so it does not depend on how long the player manager keeps its
        // object. Without own info the member display stays as it was, while the label, points and
        // buttons below are still updated.
        m_first = std::make_unique<CPlayerInfo>(*own);
        m_second.reset();
        ShowMembers(m_first.get(), nullptr);
        FillNameLine(14, "levelEmblem", m_first->m_name, m_first->m_level);
    }
    ShowCtl(Label(15), false);
    if (const CPartnerTeamMgr* team = Module()) {
        const uint16_t points = team->GetTeam().points;
        // kUnknownPoints is a marker and not a score, so it appears as question marks; 120 points
        // appear as "120".
        lobbyui::SetText(Label(1), points == kUnknownPoints ? std::string("???") : std::to_string(points));
    }
    EnableCtl(Button(7), false);
    EnableCtl(Button(3), false);
    EnableCtl(Button(6), true);
}

void CPartnerInfoDlg::OnInviteAccepted()
{
    if (Refused())
        return;
    Refresh();
    const CPartnerTeamMgr* team = Module();
    const std::string name = team ? Field(team->GetTeam().member, sizeof team->GetTeam().member) : "";
    partnerdlg::Tell(partnerdlg::Fill("%s 已同意加入您的搭档队伍！", name));
}

void CPartnerInfoDlg::OnSignUpAck()
{
    if (Refused())
        return;
    EnableCtl(Button(1), false);
}

void CPartnerInfoDlg::OnCancelSignUpAck()
{
    const CPartnerTeamMgr* team = Module();
    // Reads the result directly because Refused() would show the refusal text. A missing module
    // also ends here, whereas Refused() would let it pass.
    if (!team || team->GetLastResult() != 0)
        return; // a refused cancellation shows nothing
    partnerdlg::Tell("您已经成功取消了本次报名！");
    ShowCtl(Button(1), true);
    ShowCtl(Button(2), false);
    Refresh();
}

void CPartnerInfoDlg::OnExchangeAck()
{
    if (Refused())
        return;
    // The notice may be closed after the dialog is deleted, so the callback has the same alive
    // test as Confirm.
    std::weak_ptr<bool> alive = m_alive;
    partnerdlg::TellThen("恭喜！您已成功兑换心仪的道具！", [this, alive](int code) {
        if (auto live = alive.lock(); live && *live)
            OnExchangeNoticeClosed(code);
    });
    // The counters are redrawn from the module's team record here; only the item list request is
    // left to the notice's callback.
    if (const CPartnerTeamMgr* team = Module())
        ShowCounters(team->GetTeam());
}

// Only code 0 requests the list; any other code ends the exchange without a request.
void CPartnerInfoDlg::OnExchangeNoticeClosed(int answer)
{
    // The item list is asked again once the player has read the notice.
    if (answer == 0)
        partnerdlg::Send(kMsgItemListRequest, 1);
}
