// The match lobby's message handlers: rooms, placement into a room, the partner sign-up, the
// countdown, bonus, rewards, the dan grade, the owners it hands messages to, and the open
// dialogs that get every message after it.
#include "2DControl/CtlBase.h"
#include "data/player/PartnerTeamMgr.h"
#include "net/Msg.h"
#include "state/StageEntry.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace lobbyui;

namespace {
void WarnNet(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateMatchLobby", __LINE__, function, text);
}

// A reward waiting to be announced (2074 level, 2076 online minutes); a cut one is dropped.
void ReadReward(CMsg* msg, int32_t& reward)
{
    // Read into a local first, so a cut message does not overwrite a reward still waiting.
    int32_t value = 0;
    msg->Read(value);
    if (msg->HasError())
        return WarnNet("CStateMatchLobby::OnNetMsg", "a reward message without its value is dropped");
    // Only stored here; OnItemBagAck leads to the announcement. Announce takes a negative value as
    // nothing waiting, and a second reward of the same kind replaces one not yet announced.
    reward = value;
}
} // namespace

// Works in two stages: the lobby's own handler runs first, then the open dialogs get the same
// message. An id unknown to the switch still reaches the dialogs.
void CStateMatchLobby::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    SLobbyLinks& links = LobbyLinks();
    // A link nobody has set is skipped, as calling an empty std::function would throw.
    auto pass = [msg](const std::function<void(CMsg*)>& owner) {
        if (owner)
            owner(msg);
    };
    switch (msg->GetID()) {
    case 1010: OnForcedLeave(); break;
    case 2001: OnOwnInfo(); break;
    case 2003: m_rooms.OnRoomList(*msg); break;
    // Shares its handler with 3003. The flag tells whether a refusal carries a reason code after
    // the result.
    case 2005: OnPlacementAck(msg, false); break;
    case 2006: m_rooms.OnRoomAdded(*msg); break;
    case 2007: m_rooms.OnRoomClosed(*msg); break;
    case 2009: m_rooms.OnRoomSeats(*msg); break;
    case 2011: OnUserListAck(msg); break;
    case 2020: m_rooms.OnRoomState(*msg); break;
    case 2026: OnUserEnterChannel(msg); break;
    case 2027: OnChannelLeaveAck(msg); break;
    case 2028: OnUserStatusAck(msg); break;
    case 2030: pass(links.timeSample); break;
    case 2032: OnFriendListAck(msg); break;
    case 2034: OnAddFriendAck(msg); break;
    case 2036: OnDeleteFriendAck(msg); break;
    case 2047: Show("FriendNotice", true); break;
    case 2060: OnBlackListAck(msg); break;
    case 2062: OnAddBlacklistAck(msg); break;
    case 2064: OnDeleteBlacklistAck(msg); break;
    case 2072: pass(links.serverConfig); break;
    case 2074: ReadReward(msg, m_levelReward); break;
    case 2076: ReadReward(msg, m_onlineReward); break;
    case 2501: OnCountdown(msg); break;
    // The back button stays off until something enables it again, as OnForcedLeave does.
    case 2508: Enable("returnlubbysel", false); break;
    case 2510: OnBonus(msg); break;
    case 3003: OnPlacementAck(msg, true); break;
    case 4059: OnSessionTexts(msg); break;
    case 6001: OnMailListAck(msg); break;
    case 7001: ownitems::ApplyItemListPage(*msg); break;
    case 7018: OnItemBagAck(msg); break;
    case 7550: RefreshFamilyList(); break;
    case 11013: OnPetAdventure(msg); break;
    case 11015: OnPetItems(msg); break;
    case 12021: OnCancelSignUpAck(msg); break;
    case 12027: OnPartnerLeft(); break;
    case 19005: OnRefineRequested(); break;
    case 57010: OnDanGrade(msg); break;
    default: break;
    }
    // The slots are tested after the switch, so a dialog the handler has just closed gets nothing,
    // and one it has just opened can receive this very message.
    for (ESlot slot : kForwardOrder)
        if (m_dialogs[slot]) {
            // Called before each dialog, because the handler above and the dialogs before it may
            // already have read from the same message.
            msg->Clear();
            m_dialogs[slot]->OnNetMsg(msg);
        }
}

void CStateMatchLobby::OnPlacementAck(CMsg* msg, bool entryAnswer)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        WarnNet("CStateMatchLobby::OnNetMsg", "a room placement answer without its result is dropped");
        return;
    }
    if (result == 0) {
        // A second placement answer during the change of state must not start another one.
        if (m_leaving)
            return;
        // The partner sign-up outranks the channel kind: signed up in a stage channel, the player
        // still goes to kStateRoom.
        const int next = m_partnerSignUp ? kStateRoom : m_channelKind == CHANNEL_STAGE ? kStateMatchRoomStage : kStateMatchRoom;
        Leave(next);
        if (!m_leaving)
            return; // no state takes the room yet: the manager's refusal stands
        // Closed only once the leave is under way, so a refused change of state keeps these
        // dialogs open.
        m_dialogs[SLOT_PLAYER_INFO].reset();
        ClosePartnerInfo();
        Notice(0, "进入舞台中……");
        return;
    }
    // For 2005 only -1 has a text; its other refusals pass without a notice.
    if (!entryAnswer) {
        if (result == -1)
            Notice(1, "至少需要10级才可创建此房间，请继续加油吧");
        return;
    }
    int32_t reason = 0;
    msg->Read(reason);
    // A cut reason and a reason without a text both end without a notice.
    if (const char* text = msg->HasError() ? nullptr : stageentry::RefusalText(reason))
        Notice(1, text);
}

void CStateMatchLobby::OnForcedLeave()
{
    if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
        team->SetSignedUp(false);
    // The button may have been disabled by 2508, so it is enabled before its handler is run as if
    // it had been clicked.
    Enable("returnlubbysel", true);
    OnBackButton(0, Find("returnlubbysel"), 0);
}

void CStateMatchLobby::OnCancelSignUpAck(CMsg* msg)
{
    // The partner team has read the answer before; a cut one it dropped is no answer here.
    int32_t result = 0;
    msg->Read(result);
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    // The value read above serves only to find out whether the body is cut; the decision below
    // rests on the team's own last result.
    if (!team || m_leaving || msg->HasError())
        return;
    if (team->GetLastResult() != 0) {
        Notice(1, team->GetLastText());
        return;
    }
    Notice(0, "退回服务器选择界面……");
    // Closed before the change of state is asked for, unlike in OnPlacementAck, where the dialogs
    // wait for it to be accepted.
    ClosePartnerInfo();
    Leave(kStateLobbySel);
}

void CStateMatchLobby::OnPartnerLeft()
{
    Notice(1, "您的搭档已经离开频道了！");
    // Only code 0 cancels the sign-up. The lobby itself is left later, in OnCancelSignUpAck.
    OnNoticeResult([](int result) {
        if (result != 0)
            return;
        // Fetched when the notice is answered, not when it is shown, since the manager may be gone
        // by then.
        if (CPartnerTeamMgr* team = CPartnerTeamMgr::Get())
            team->CancelSignUp();
    });
}

void CStateMatchLobby::OnRefineRequested()
{
    // A refine dialog already open is kept with whatever it holds; the compose dialog is closed in
    // either case.
    if (!m_dialogs[SLOT_REFINE])
        OpenRefine();
    m_dialogs[SLOT_COMPOSE].reset();
}

void CStateMatchLobby::OnDanGrade(CMsg* msg)
{
    int32_t result = 0, ignored = 0, grade = 0;
    std::string name;
    msg->Read(result);
    // A refusal ends here without a warning, as no grade needs to follow it.
    if (result != 0 || msg->HasError())
        return;
    // The first value has no use here but must be read to reach the grade behind it.
    msg->Read(ignored).Read(grade).ReadString(name);
    if (msg->HasError())
        return WarnNet("CStateMatchLobby::OnNetMsg", "a dan grade answer without its grade is dropped");
    // Only an answer without a name is written to the label; a grade that comes with a name leaves
    // it unchanged.
    if (name.empty())
        SetText("charduanwei", std::to_string(grade));
}

void CStateMatchLobby::OnCountdown(CMsg* msg)
{
    uint32_t deadline = 0;
    msg->Read(deadline);
    // Without this test a cut message could start the countdown with the zero set above.
    if (msg->HasError())
        return WarnNet("CStateMatchLobby::OnNetMsg", "a match countdown without its deadline is dropped");
    m_countdown.Start(deadline);
}

void CStateMatchLobby::OnBonus(CMsg* msg)
{
    int32_t bonus = 0;
    msg->Read(bonus);
    // A cut bonus is dropped without a warning and the number shown before stays.
    if (!msg->HasError())
        ShowNumber("bonus", bonus);
}
