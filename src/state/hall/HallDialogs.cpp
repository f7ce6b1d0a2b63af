// The hall's dialog slots: opening, running and deleting them, the overlay dialog's requests,
// Esc in the lobby view, and what the hall opens when a dialog closes or posts a request.
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/services/DlgNav.h"
#include "ui/UIDialog.h"

namespace {

// The overlay dialog's request bytes as the hall reads them: its reminder buttons 1..8 (the
// event inquiries are button 2, as in the other states that read it) and its shopping button.
enum EOverlayRequest {
    OVERLAY_LIST_SHOW = 1,
    OVERLAY_EVENTS = 2,
    OVERLAY_ITEM_BAG = 3,
    OVERLAY_PET_INFO = 4,
    OVERLAY_FAMILY = 5,
    OVERLAY_COMPOSE = 6,
    OVERLAY_LOBBY_EXIT = 7,
    OVERLAY_ACTIVITIES = 8,
};

// Esc in the lobby view closes the first open one of these.
constexpr int kLobbyEscOrder[] = {
    HALL_ROOM_CREATE, HALL_ROOM_PASSWORD, HALL_PLAYER_INFO, HALL_BABY,         HALL_HOUSE_INFO,    HALL_PET_INFO,
    HALL_RISK_RESULT, HALL_OPTIONS,       HALL_RAINBOW,     HALL_BOSS_EVENT,   HALL_QUICK_ENTER,   HALL_MAIL,
    HALL_REFINE,      HALL_COMPOSE,       HALL_CERTIFICATE, HALL_BRACELET,     HALL_VIP,           HALL_TREASURE_HOUSE,
    HALL_RIGHTS_GAME, HALL_LOVE_TREE,     HALL_FRIEND_NOTICE, HALL_ADD_FRIEND, HALL_ITEM_BAG,      HALL_PARTNER,
    HALL_PARTNER_INFO, HALL_ROOM_INFO,    HALL_DAILY_TASK,  HALL_AWARD_EXCHANGE,
};

// The lobby view's dialogs, deleted when the hall leaves from there or the state is replaced.
constexpr int kLobbyDialogs[] = {
    HALL_ACTIVITY,     HALL_ROOM_CREATE, HALL_ROOM_PASSWORD, HALL_PLAYER_INFO, HALL_PET_INFO,     HALL_RISK_RESULT,
    HALL_OPTIONS,      HALL_RAINBOW,     HALL_BOSS_EVENT,    HALL_ADD_FRIEND,  HALL_QUICK_ENTER,  HALL_MAIL,
    HALL_REFINE,       HALL_COMPOSE,     HALL_CERTIFICATE,   HALL_BRACELET,    HALL_VIP,          HALL_TREASURE_HOUSE,
    HALL_RIGHTS_GAME,  HALL_LOVE_TREE,   HALL_FRIEND_NOTICE, HALL_ITEM_BAG,    HALL_ROOM_INFO,    HALL_BABY,
    HALL_HOUSE_INFO,   HALL_PARTNER,     HALL_PARTNER_INFO,  HALL_DAILY_TASK,  HALL_AWARD_EXCHANGE,
};

// The shared request code's dialogs (0 none).
int RequestSlot(int code)
{
    switch (code) {
    case 1: return HALL_WISH;
    case 2: return HALL_ANGEL;
    case 3: return HALL_ANGEL_GIFT;
    case 4: return HALL_WISH_LIST;
    case 5: return HALL_WISH_GIFT_LIST;
    case 6: return HALL_COMPOSE;
    case 7: return HALL_PIECES;
    case 8: return HALL_TREASURE_HOUSE;
    case 9: return HALL_RIGHTS_GAME;
    case 10: return HALL_RAINBOW;
    case 11: return HALL_CERTIFICATE;
    case 12: return HALL_BRACELET;
    case 13: return HALL_LOVE_TREE;
    case 14: return HALL_VIP;
    default: return -1;
    }
}

int32_t& RequestCode()
{
    static int32_t none = 0;
    CDlgNav* request = CDlgNav::Get();
    return request ? request->m_nextCode : (none = 0);
}

// The sex byte a new player information dialog gets: the known player's, else 1.
int SexOf(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* info = players ? players->FindPlayer(name.c_str()) : nullptr;
    return info ? info->m_gender : 1;
}

} // namespace

void CStateCommunityHall::SetDialog(int slot, IUIDialog* dialog)
{
    if (slot >= 0 && slot < HALL_SLOT_COUNT)
        m_dialogs[slot].reset(dialog);
    else
        delete dialog;
}

IUIDialog* CStateCommunityHall::OpenDialog(int slot, const SHallDialogArgs& args)
{
    if (slot < 0 || slot >= HALL_SLOT_COUNT)
        return nullptr;
    m_dialogs[slot].reset();
    m_dialogs[slot].reset(MakeHallDialog(slot, args));
    // The hub's star-agency entry leaves the hall for the agency screen, from the overview or
    // the lobby view alike (all three leave flags).
    if (auto* hub = dynamic_cast<CCarnieDlg*>(m_dialogs[slot].get()))
        hub->SetStarAgencyLeave([this] {
            LeaveFor(CCarnieDlg::kStarAgencyState, false);
            lobbyLeaveRequested = 1;
        });
    return m_dialogs[slot].get();
}

void CStateCommunityHall::CloseDialog(int slot)
{
    if (IUIDialog* dialog = GetDialog(slot))
        dialog->Close();
}

bool CStateCommunityHall::RunDialog(int slot)
{
    IUIDialog* dialog = GetDialog(slot);
    if (!dialog)
        return false;
    dialog->Run();
    if (m_dialogs[slot] && m_dialogs[slot]->IsClosed()) {
        m_dialogs[slot].reset();
        return true;
    }
    return false;
}

void CStateCommunityHall::OpenRequestedDialog(int code)
{
    const int slot = RequestSlot(code);
    if (slot >= 0)
        OpenDialog(slot);
}

void CStateCommunityHall::RunLobbyViewDialogs()
{
    // The lobby view's own dialogs (its upkeep runs them wherever they were opened from).
    for (int slot : {HALL_ROOM_CREATE, HALL_PET_INFO, HALL_RISK_RESULT, HALL_QUICK_ENTER, HALL_FRIEND_NOTICE,
                     HALL_ADD_FRIEND, HALL_ITEM_BAG, HALL_ROOM_INFO, HALL_ACTIVITY, HALL_HOUSE_INFO})
        RunDialog(slot);
}

void CStateCommunityHall::RunDialogsEarly()
{
    for (int slot : {HALL_MARRIAGE, HALL_CLOSE_FRIEND, HALL_DAILY_TASK, HALL_AWARD_EXCHANGE})
        RunDialog(slot);
}

void CStateCommunityHall::RunOverlayRequests()
{
    CStateMgr* mgr = CStateMgr::Get();
    auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr;
    if (!overlay)
        return;
    uint8_t* requests = overlay->m_requests;
    auto take = [&](uint8_t& flag) {
        if (!flag)
            return false;
        flag = 0;
        return true;
    };
    bool acted = true;
    if (take(requests[OVERLAY_LIST_SHOW]))
        lobbyui::Show("ListShow", true);
    else if (take(requests[OVERLAY_ITEM_BAG]))
        OpenDialog(HALL_ITEM_BAG);
    else if (take(requests[OVERLAY_PET_INFO]))
        OpenDialog(HALL_PET_INFO);
    else if (take(requests[OVERLAY_FAMILY]))
        FlyLobbyToFamily();
    else if (take(requests[OVERLAY_COMPOSE]))
        OpenDialog(HALL_COMPOSE);
    else if (take(requests[OVERLAY_LOBBY_EXIT]))
        OnReturnClick();
    else if (take(requests[OVERLAY_ACTIVITIES])) {
        Send(2090);
        Send(2120);
        OpenDialog(HALL_ACTIVITY);
    } else if (take(overlay->m_goShopping))
        FlyLobbyToShop();
    else if (take(requests[OVERLAY_EVENTS])) {
        m_dialogs[HALL_EVENT_INQUIRIES].reset();
        OpenDialog(HALL_EVENT_INQUIRIES);
    } else
        acted = false;
    if (acted)
        overlay->MarkClosed();
}

void CStateCommunityHall::RunDialogsMiddle()
{
    // The lobby view's upkeep has run its own (with the password's room entry) this frame.
    if (hallPlace != 4)
        for (int slot : {HALL_MAIL, HALL_ROOM_PASSWORD, HALL_OPTIONS, HALL_BOSS_EVENT})
            RunDialog(slot);
    for (int slot : {HALL_HALL_BOSS, HALL_PARTNER, HALL_PARTNER_INFO})
        RunDialog(slot);
    // Event inquiries: a mail request opens the mail dialog and closes the inquiries.
    if (auto* inquiries = dynamic_cast<ILobbyDialog*>(GetDialog(HALL_EVENT_INQUIRIES))) {
        const std::string to = inquiries->GetMailRequest();
        if (!to.empty()) {
            if (auto* mail = dynamic_cast<ILobbyDialog*>(OpenDialog(HALL_MAIL)))
                mail->SetRecipient(to.c_str());
            m_dialogs[HALL_EVENT_INQUIRIES].reset();
        }
    }
    RunDialog(HALL_EVENT_INQUIRIES);
    // Cohabit create: its invitation or roommate search replaces any open one.
    if (IUIDialog* create = GetDialog(HALL_COHABIT_CREATE)) {
        create->Run();
        if (m_dialogs[HALL_COHABIT_CREATE] && m_dialogs[HALL_COHABIT_CREATE]->IsClosed()) {
            auto* asks = dynamic_cast<IHallDialog*>(m_dialogs[HALL_COHABIT_CREATE].get());
            const bool invite = asks && asks->IsInviteRequested();
            const bool search = asks && asks->IsSearchRequested();
            m_dialogs[HALL_COHABIT_CREATE].reset();
            if (invite)
                OpenDialog(HALL_COHABIT_INVITE);
            else if (search)
                OpenDialog(HALL_ROOMMATE_SEARCH);
        }
    }
    // Cohabit invite: a player to be viewed replaces it by that player's information.
    if (auto* invite = dynamic_cast<IHallDialog*>(GetDialog(HALL_COHABIT_INVITE))) {
        const std::string who = invite->TakeViewRequest();
        if (!who.empty()) {
            m_dialogs[HALL_COHABIT_INVITE].reset();
            m_dialogs[HALL_PLAYER_INFO].reset();
            OpenDialog(HALL_PLAYER_INFO, {who, SexOf(who), 0});
        }
    }
    RunDialog(HALL_COHABIT_INVITE);
    RunDialog(HALL_ROOMMATE_SEARCH);
}

void CStateCommunityHall::RunPlayerInfo(bool lobbyRules)
{
    auto* info = dynamic_cast<ILobbyDialog*>(GetDialog(HALL_PLAYER_INFO));
    if (!info) {
        RunDialog(HALL_PLAYER_INFO);
        return;
    }
    const std::string chat = info->TakeChatRequest();
    if (!chat.empty())
        lobbyui::SetText("ChatEdit", chat);
    if (auto* hall = dynamic_cast<IHallDialog*>(info)) {
        const std::string who = hall->TakeViewRequest();
        if (!who.empty()) {
            OpenDialog(HALL_PLAYER_INFO, {who, SexOf(who), 0});
            return;
        }
    }
    info->Run();
    if (!m_dialogs[HALL_PLAYER_INFO] || !m_dialogs[HALL_PLAYER_INFO]->IsClosed())
        return;
    if (!lobbyRules) {
        const bool certificate = RequestCode() == 11;
        m_dialogs[HALL_PLAYER_INFO].reset();
        if (certificate)
            OpenDialog(HALL_CERTIFICATE);
        m_dialogs[HALL_ITEM_BAG].reset();
        return;
    }
    const bool compose = info->IsComposeRequested();
    const std::string mailTo = info->GetMailRequest();
    const std::string house = info->GetHouseRequest();
    m_dialogs[HALL_PLAYER_INFO].reset();
    if (compose)
        OpenDialog(HALL_COMPOSE);
    const int32_t code = RequestCode();
    if (code == 11 || code == 12 || code == 14) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const bool known = hallPlace != 6 || (players && players->FindPlayer(viewedPlayerName.c_str()));
        if (known)
            OpenRequestedDialog(int(code));
        RequestCode() = 0;
    }
    if (!mailTo.empty()) {
        if (auto* mail = dynamic_cast<ILobbyDialog*>(OpenDialog(HALL_MAIL)))
            mail->SetRecipient(mailTo.c_str());
    } else if (!house.empty()) {
        OpenDialog(HALL_HOUSE_INFO, {house, 0, 0});
    }
}

void CStateCommunityHall::RunDialogsLate()
{
    // The play zone's dialogs return the camera to the overview when they close there.
    auto backFromPlayZone = [this] {
        if (hallPlace == 1)
            SetDestination(15);
    };
    if (RunDialog(HALL_REFINE) && !GetDialog(HALL_COMPOSE))
        OpenDialog(HALL_COMPOSE);
    for (int slot : {HALL_COMPOSE, HALL_CERTIFICATE, HALL_BRACELET, HALL_VIP, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME,
                     HALL_LOVE_TREE, HALL_RAINBOW}) {
        const bool closed = RunDialog(slot);
        if (closed && slot != HALL_CERTIFICATE && slot != HALL_BRACELET && slot != HALL_VIP)
            backFromPlayZone();
    }
    // The wish pool's chain; the hub (the play zone) offers the dialogs of codes 6-10 and 13 here.
    auto open = [this](int32_t code) { return RequestSlot(int(code)) >= 0 && OpenDialog(RequestSlot(int(code))); };
    auto openFromHub = [&open](int32_t code) {
        return (code <= NAV_RAINBOW || code == NAV_LOVE_TREE) && open(code);
    };
    if (RunDialog(HALL_PLAY_ZONE) && FollowDlgChain(CHAIN_HUB, openFromHub) == NAV_NONE)
        backFromPlayZone();
    if (RunDialog(HALL_ANGEL_GIFT))
        FollowDlgChain(CHAIN_ANGEL_GIFT, open);
    if (RunDialog(HALL_WISH) && FollowDlgChain(CHAIN_WISH, open) == NAV_NONE)
        backFromPlayZone();
    if (RunDialog(HALL_ANGEL))
        FollowDlgChain(CHAIN_ANGEL, open);
    if (RunDialog(HALL_WISH_LIST))
        FollowDlgChain(CHAIN_WISH_LIST, open);
    if (RunDialog(HALL_WISH_GIFT_LIST))
        FollowDlgChain(CHAIN_WISH_GIFT_LIST, open);
    if (hallPlace != 4 && hallPlace != 6)
        RunPlayerInfo(false);
    // Bracelet and VIP reopen themselves when they close asking for their own kind.
    for (int slot : {HALL_BRACELET, HALL_VIP}) {
        if (!RunDialog(slot))
            continue;
        const int32_t code = RequestCode();
        if ((slot == HALL_BRACELET && code == 12) || (slot == HALL_VIP && code == 14)) {
            OpenDialog(slot);
            m_dialogs[HALL_ITEM_BAG].reset();
        }
    }
    if (RunDialog(HALL_PIECES))
        backFromPlayZone();
}

void CStateCommunityHall::CloseLobbyDialogs()
{
    if (LobbyLinks().chat.detachControls)
        LobbyLinks().chat.detachControls();
    lobbyui::Show("PetStatus", false);
    CStateMgr* mgr = CStateMgr::Get();
    if (mgr && dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)))
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    for (int slot : kLobbyDialogs)
        m_dialogs[slot].reset();
}

bool CStateCommunityHall::CloseFirstLobbyDialog()
{
    for (int slot : kLobbyEscOrder)
        if (IUIDialog* dialog = GetDialog(slot)) {
            dialog->Close();
            return true;
        }
    return false;
}
