// The hall's message dispatcher: four stages for every message, none ending the dispatch. Stage
// 1 at every place, stage 2 at the house building, stage 3a in the lobby view or 3b elsewhere
// (each with its dialog groups), stage 4 at every place. Every dialog reads the message from its
// start: the hall rewinds it before each one.
#include <cstring>
#include <string>

#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "net/Msg.h"
#include "state/RainbowAnswer.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "platform/clock/LocalTime.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {

using Handler = void (CStateCommunityHall::*)(CMsg*);

// When a row's id is read.
enum ECondition { ALWAYS, WITH_PLAYER_MENU, WITH_USER_LIST };

// One line of a stage table. The search in OnNetMsg stops at the first row with the message's id,
// so a second row with that id in the same table would not be reached. The same id may stand in
// both stage 3 tables, as 2005 does, because one message goes through just one of them.
struct SRoute {
    uint16_t id;
    // Tested after the id has matched. A failed condition skips the handler of this table and
    // nothing else; the later stages still get the message.
    ECondition condition;
    // Read when the handler is null, as the key given to laterHandlers; for the other rows it is
    // plain information.
    const char* name; // the handler's name
    // The 2001 row of kElsewhere is null for a different reason: it is left without any call.
    Handler handler;  // null: a feature still to come (HallLinks().laterHandlers)
};

// Stage 1, at every place.
const SRoute kEveryPlace[] = {
    {2164, ALWAYS, "OnBossValues", &CStateCommunityHall::OnBossValues},
    {2165, ALWAYS, "OnBossTimeClear", &CStateCommunityHall::OnBossTimeClear},
    {2166, ALWAYS, "OnBossValueB", &CStateCommunityHall::OnBossValueB},
    {2168, ALWAYS, "OnBossEventStart", &CStateCommunityHall::OnBossEventStart},
    {4503, WITH_PLAYER_MENU, "OnRecruitAck", &CStateCommunityHall::OnRecruitAck},
    {4504, ALWAYS, "OnPromoterOffer", &CStateCommunityHall::OnPromoterOffer},
    {4506, ALWAYS, "OnPromoterToldAck", &CStateCommunityHall::OnPromoterToldAck},
    {4507, ALWAYS, "OnRecruitAnswer", &CStateCommunityHall::OnRecruitAnswer},
    {4513, WITH_PLAYER_MENU, "OnTraineeApplyAck", &CStateCommunityHall::OnTraineeApplyAck},
    {4514, ALWAYS, "OnTraineeApplication", &CStateCommunityHall::OnTraineeApplication},
    {4516, ALWAYS, "OnTraineeToldAck", &CStateCommunityHall::OnTraineeToldAck},
    {4517, ALWAYS, "OnTraineeApplyAnswer", &CStateCommunityHall::OnTraineeApplyAnswer},
    {4528, ALWAYS, "OnPromoterStateChange", &CStateCommunityHall::OnPromoterStateChange},
    {7018, ALWAYS, "OnOwnItemList", &CStateCommunityHall::OnOwnItemList},
    {13001, ALWAYS, "OnCohabitInviteAck", &CStateCommunityHall::OnCohabitInviteAck},
    {13002, ALWAYS, "OnCohabitInvitation", &CStateCommunityHall::OnCohabitInvitation},
    {13004, ALWAYS, "OnCohabitInviteSent", &CStateCommunityHall::OnCohabitInviteSent},
    {13006, ALWAYS, "OnCohabitEnterAck", &CStateCommunityHall::OnCohabitEnterAck},
    {13013, ALWAYS, "OnRoommatePosts", &CStateCommunityHall::OnRoommatePosts},
    {13021, ALWAYS, "OnCohabitWaitAck", &CStateCommunityHall::OnCohabitWaitAck},
    {13056, ALWAYS, "OnCohabitJoinAck", &CStateCommunityHall::OnCohabitJoinAck},
    {18013, ALWAYS, "OnWebPageAnswer", &CStateCommunityHall::OnWebPageAnswer},
    {19005, ALWAYS, "OnChangeToRefine", &CStateCommunityHall::OnChangeToRefine},
    {57010, ALWAYS, "OnAngelValues", &CStateCommunityHall::OnAngelValues},
    {61006, ALWAYS, "OnForcedLeave", &CStateCommunityHall::OnForcedLeave},
    {63301, ALWAYS, "OnRainbowOpened", &CStateCommunityHall::OnRainbowOpened},
    {63402, ALWAYS, "OnServantStateAck", &CStateCommunityHall::OnServantStateAck},
    {63406, ALWAYS, "OnServantTargetAck", &CStateCommunityHall::OnServantTargetAck},
    {63408, ALWAYS, "OnConfuseAck", &CStateCommunityHall::OnConfuseAck},
    {63410, ALWAYS, "OnRescueAck", &CStateCommunityHall::OnRescueAck},
};

// Stage 3a, in the lobby view.
const SRoute kLobbyView[] = {
    {2001, ALWAYS, "OnUserInfo", &CStateCommunityHall::OnUserInfo},
    {2003, ALWAYS, "OnRoomListAck", &CStateCommunityHall::OnRoomListAck},
    {2005, ALWAYS, "OnCreateRoomAck", &CStateCommunityHall::OnCreateRoomAck},
    {2006, ALWAYS, "OnRoomAddAck", &CStateCommunityHall::OnRoomAddAck},
    {2007, ALWAYS, "OnRoomRemoveAck", &CStateCommunityHall::OnRoomRemoveAck},
    {2009, ALWAYS, "OnRoomPlayersAck", &CStateCommunityHall::OnRoomPlayersAck},
    {2011, ALWAYS, "OnUserListAck", &CStateCommunityHall::OnUserListAck},
    {2020, ALWAYS, "OnRoomReplaceAck", &CStateCommunityHall::OnRoomReplaceAck},
    {2023, ALWAYS, "OnRoomSettingsAck", &CStateCommunityHall::OnRoomSettingsAck},
    {2026, WITH_USER_LIST, "OnUserEnterChannel", &CStateCommunityHall::OnUserEnterChannel},
    {2027, ALWAYS, "OnChannelLeaveAck", &CStateCommunityHall::OnChannelLeaveAck},
    {2028, ALWAYS, "OnUserStatusAck", &CStateCommunityHall::OnUserStatusAck},
    {2030, ALWAYS, "HandleTimeSampleAck", nullptr},
    {2032, ALWAYS, "OnFriendListAck", &CStateCommunityHall::OnFriendListAck},
    {2034, ALWAYS, "OnAddFriendAck", &CStateCommunityHall::OnAddFriendAck},
    {2036, ALWAYS, "OnDelFriendAck", &CStateCommunityHall::OnDelFriendAck},
    {2038, ALWAYS, "OnPlayerRecordAck", &CStateCommunityHall::OnPlayerRecordAck},
    {2047, ALWAYS, "OnFriendNoticeSignal", &CStateCommunityHall::OnFriendNoticeSignal},
    {2058, ALWAYS, "OnRoomInvitation", &CStateCommunityHall::OnRoomInvitation},
    {2060, ALWAYS, "OnBlacklistAck", &CStateCommunityHall::OnBlacklistAck},
    {2062, ALWAYS, "OnAddBlacklistAck", &CStateCommunityHall::OnAddBlacklistAck},
    {2064, ALWAYS, "OnDelBlacklistAck", &CStateCommunityHall::OnDelBlacklistAck},
    {2072, ALWAYS, "OnServerConfigData", nullptr},
    {2074, ALWAYS, "OnLevelAward", &CStateCommunityHall::OnLevelAward},
    {2076, ALWAYS, "OnOnlineAward", &CStateCommunityHall::OnOnlineAward},
    {2077, ALWAYS, "OnRoomEditAck", &CStateCommunityHall::OnRoomEditAck},
    {2078, ALWAYS, "OnRoomModeAck", &CStateCommunityHall::OnRoomModeAck},
    {2079, ALWAYS, "OnRoomKindAck", &CStateCommunityHall::OnRoomKindAck},
    {2087, ALWAYS, "OnCurrencyAck", &CStateCommunityHall::OnCurrencyAck},
    {2089, ALWAYS, "OnActPrizeFileChunk", &CStateCommunityHall::OnActPrizeChunk},
    {2099, ALWAYS, "OnReadOnlyValue", &CStateCommunityHall::OnReadOnlyValue},
    {2118, ALWAYS, "OnWebPageRequest", &CStateCommunityHall::OnWebPageRequest},
    {2152, ALWAYS, "OnPlayerValueAck", &CStateCommunityHall::OnPlayerValueAck},
    {3003, ALWAYS, "OnEnterRoomAck", &CStateCommunityHall::OnEnterRoomAck},
    {6001, ALWAYS, "OnMailList", &CStateCommunityHall::OnMailList},
    {6501, ALWAYS, "OnCoupleApplication", &CStateCommunityHall::OnCoupleApplication},
    {6505, ALWAYS, "OnCoupleApplyAck", &CStateCommunityHall::OnCoupleApplyAck},
    {6507, ALWAYS, "OnRingChangeRequest", &CStateCommunityHall::OnRingChangeRequest},
    {6511, ALWAYS, "OnRingChangeAck", &CStateCommunityHall::OnRingChangeAck},
    {7001, ALWAYS, "OnItemListAck", &CStateCommunityHall::OnItemListAck},
    {7550, ALWAYS, "RefreshFamilyList", &CStateCommunityHall::OnFamilyListChanged},
    {11013, ALWAYS, "OnPetOutingAck", &CStateCommunityHall::OnPetOutingAck},
    {11015, ALWAYS, "OnPetChangedAck", &CStateCommunityHall::OnPetChangedAck},
    {11019, ALWAYS, "OnPetStatusAck", &CStateCommunityHall::OnPetStatusAck},
    {11025, ALWAYS, "OnPetLookAck", &CStateCommunityHall::OnPetLookAck},
    {12003, ALWAYS, "OnCoinsChanged", &CStateCommunityHall::OnCoinsChanged},
    {12101, ALWAYS, "OnDailyTasksAck", &CStateCommunityHall::OnDailyTasksAck},
    {12103, ALWAYS, "ShowTaskMarkers", &CStateCommunityHall::OnTaskMarkers},
};

// Stage 3b, everywhere but the lobby view. 2001 is the player information manager's (the router's).
const SRoute kElsewhere[] = {
    {2001, ALWAYS, "CPlayerInfoMgr::OnNetMsg", nullptr},
    {2005, ALWAYS, "OnCreateRoomAck", &CStateCommunityHall::OnCreateRoomAck},
    {2034, ALWAYS, "OnAddFriendAck", &CStateCommunityHall::OnAddFriendAck},
    {2058, ALWAYS, "OnRoomInvitation", &CStateCommunityHall::OnRoomInvitation},
    {2072, ALWAYS, "OnServerConfigData", nullptr},
    {2118, ALWAYS, "OnWebPageRequest", &CStateCommunityHall::OnWebPageRequest},
    {3003, ALWAYS, "OnEnterRoomAck", &CStateCommunityHall::OnEnterRoomAck},
    {6001, ALWAYS, "OnMailList", &CStateCommunityHall::OnMailList},
    {6501, ALWAYS, "OnCoupleApplication", &CStateCommunityHall::OnCoupleApplication},
    {6505, ALWAYS, "OnCoupleApplyAck", &CStateCommunityHall::OnCoupleApplyAck},
    {6507, ALWAYS, "OnRingChangeRequest", &CStateCommunityHall::OnRingChangeRequest},
    {6511, ALWAYS, "OnRingChangeAck", &CStateCommunityHall::OnRingChangeAck},
    {7590, ALWAYS, "OnFamilyItemList", &CStateCommunityHall::OnFamilyItems},
    {11013, ALWAYS, "OnPetOutingAck", &CStateCommunityHall::OnPetOutingAck},
    {11025, ALWAYS, "OnPetLookAck", &CStateCommunityHall::OnPetLookAck},
    {12101, ALWAYS, "OnDailyTasksAck", &CStateCommunityHall::OnDailyTasksAck},
    {12103, ALWAYS, "ShowTaskMarkers", &CStateCommunityHall::OnTaskMarkers},
    {13042, ALWAYS, "OnGardenPlants", &CStateCommunityHall::OnGardenPlants},
};

// The lobby view's group: open when any of these is, given to these in order.
constexpr int kLobbyGroupOpen[] = {
    HALL_MAIL,     HALL_PLAYER_INFO, HALL_ITEM_BAG,   HALL_ROOM_INFO,  HALL_PET_INFO,     HALL_ACTIVITY,
    HALL_OPTIONS,  HALL_PARTNER,     HALL_PARTNER_INFO, HALL_ROOMMATE_SEARCH, HALL_COHABIT_INVITE, HALL_HOUSE_INFO,
    HALL_ROOM_CREATE, HALL_BABY,     HALL_REFINE,     HALL_COMPOSE,    HALL_CERTIFICATE,  HALL_BRACELET,
    HALL_VIP,      HALL_TREASURE_HOUSE, HALL_RICH_LIST, HALL_RIGHTS_GAME, HALL_LOVE_TREE,  HALL_RAINBOW,
};
// HALL_OPTIONS is in the list above but not here, because stage 4 gives it the message in every
// view; a place in this list would hand it the same message twice.
constexpr int kLobbyGroupOrder[] = {
    HALL_REFINE,   HALL_COMPOSE,     HALL_CERTIFICATE, HALL_BRACELET,  HALL_VIP,         HALL_RICH_LIST,
    HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME, HALL_LOVE_TREE, HALL_RAINBOW, HALL_MAIL,      HALL_PLAYER_INFO,
    HALL_ITEM_BAG, HALL_ROOM_INFO,   HALL_PET_INFO,   HALL_ACTIVITY,   HALL_PARTNER,     HALL_PARTNER_INFO,
    HALL_ROOMMATE_SEARCH, HALL_COHABIT_INVITE, HALL_HOUSE_INFO, HALL_ROOM_CREATE, HALL_BABY,
};
// The hall view's group outside the lobby view.
constexpr int kHallGroupOpen[] = {HALL_MARRIAGE, HALL_MAIL, HALL_REFINE, HALL_COMPOSE, HALL_CERTIFICATE,
                                  HALL_BRACELET, HALL_VIP, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME,
                                  HALL_LOVE_TREE, HALL_RAINBOW, HALL_CLOSE_FRIEND, HALL_RICH_LIST};
// Slots without an open dialog may stand here, since giving to an empty slot does nothing. The
// order is the order in which the dialogs see the message.
constexpr int kHallGroupOrder[] = {HALL_RICH_LIST, HALL_REFINE, HALL_COMPOSE, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME,
                                   HALL_LOVE_TREE, HALL_RAINBOW, HALL_MARRIAGE, HALL_CLOSE_FRIEND, HALL_MAIL};
// Given the message outside the lobby view whether or not the group above is open. In the lobby
// view two of these, the roommate search and the cohabit invitation, belong to the lobby group
// instead.
constexpr int kHallAlone[] = {HALL_DAILY_TASK, HALL_AWARD_EXCHANGE, HALL_ROOMMATE_SEARCH, HALL_COHABIT_INVITE};
// Stage 4.
constexpr int kLastStage[] = {HALL_OPTIONS, HALL_PLAY_ZONE, HALL_ANGEL_GIFT, HALL_WISH, HALL_ANGEL,
                              HALL_WISH_LIST, HALL_WISH_GIFT_LIST, HALL_EVENT_INQUIRIES, HALL_PIECES};

// Gives 0 when the instance manager or its clock is absent, so a caller can't tell that case from
// a clock standing at 0.
uint32_t LocalMs()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

} // namespace

// The stages read hallPlace afresh, so a handler that changes it decides where the same message
// goes next. With 61006 arriving at place 3, stage 1 runs OnForcedLeave, which sets place 4; stage
// 2 is skipped and stage 3 takes the lobby branch.
void CStateCommunityHall::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Copied once, so all tables are searched for the same id whatever the handlers and dialogs do
    // with the message.
    const uint16_t id = msg->GetID();
    // Searches one table and runs at most one handler from it. An id without a row falls through
    // silently, which is normal: the dialogs may still want the message.
    auto route = [&](const SRoute* table, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const SRoute& r = table[i];
            if (r.id != id)
                continue;
            // Leaves the search instead of going on to the next row, since the id has been found.
            // For example 2026 is ignored while userListOff is set, and 4503 while there is no
            // player menu window.
            if ((r.condition == WITH_PLAYER_MENU && !PlayerMenuWindow()) || (r.condition == WITH_USER_LIST && userListOff))
                return;
            // Rewinds the message. A handler of an earlier stage or a dialog may have read it to
            // the end, and this handler would then start behind the body.
            msg->Clear();
            // Three outcomes: a handler is called, the 2001 row of kElsewhere does nothing on
            // purpose, and any other null row goes to laterHandlers if that is set. The test for
            // 2001 has to come before laterHandlers, or the name of that row would be passed on as
            // a feature to come.
            if (r.handler)
                (this->*r.handler)(msg);
            else if (id == 2001 && table == kElsewhere) {
                // The router has handed the own record to the player information manager
                // already; a second reading would ask for the family's details and members
                // again, and both member answers would be appended: every member twice.
            } else if (const auto& later = HallLinks().laterHandlers)
                later(r.name, msg);
            // Ends the search, not the dispatch: this returns from the lambda, and OnNetMsg
            // continues with its next stage.
            return;
        }
    };
    // The slot is looked up at the moment of giving and no pointer is kept, because a handler or
    // an earlier dialog in the list may have opened or closed it. After 19005 has replaced the
    // compose dialog with the refine dialog in stage 1, the later stages work with the new set.
    auto give = [&](int slot) {
        if (IUIDialog* dialog = GetDialog(slot)) {
            msg->Clear();
            dialog->OnNetMsg(msg);
        }
    };
    // Asked once per group, before its first dialog gets the message. A dialog that closes while
    // the group is being served therefore doesn't cut the round short for the rest.
    auto anyOpen = [&](const int* slots, size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (GetDialog(slots[i]))
                return true;
        return false;
    };
    // Stage 1.
    route(kEveryPlace, std::size(kEveryPlace));
    // Stage 2.
    if (hallPlace == 6) {
        // Neither of these two slots is in the lists used outside the lobby view, so at place 6
        // this stage is where they get the message.
        give(HALL_PLAYER_INFO);
        give(HALL_HOUSE_INFO);
    }
    // Stage 3.
    if (hallPlace == 4) {
        // The table comes before the dialogs, so they find the hall's data already updated, and a
        // dialog opened by the handler counts in the test below and can receive this message too.
        route(kLobbyView, std::size(kLobbyView));
        CStateMgr* mgr = CStateMgr::Get();
        // The overlay belongs to the state manager, not to the hall's slots. It makes the group
        // count as open but isn't given the message here.
        const bool overlay = mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY);
        if (overlay || anyOpen(kLobbyGroupOpen, std::size(kLobbyGroupOpen))) {
            for (int slot : kLobbyGroupOrder)
                give(slot);
        } else {
            // Reached when nothing of the group is open. Even the options dialog alone, which the
            // group's order leaves out, keeps the message from the award exchange.
            give(HALL_AWARD_EXCHANGE);
        }
    } else {
        route(kElsewhere, std::size(kElsewhere));
        // Unlike the lobby branch, this test takes no account of the manager's overlay.
        if (anyOpen(kHallGroupOpen, std::size(kHallGroupOpen)))
            for (int slot : kHallGroupOrder)
                give(slot);
        // Outside the condition above, so these slots are served even when the whole group is
        // closed.
        for (int slot : kHallAlone)
            give(slot);
    }
    // Stage 4.
    for (int slot : kLastStage)
        give(slot);
}

// The answer is one number: 0 goes back, any other value leaves for the web state.
void CStateCommunityHall::OnWebPageAnswer(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t value = r.Get<int32_t>();
    // A body too short for the number must stop here, or a failed read could pass for the 0 that
    // goes back.
    if (!r.Ok())
        return;
    if (value == 0) {
        GoBack();
        return;
    }
    // The page is chosen before leaving, so that it is in place when the web state starts.
    if (CGameOption* options = CGameOption::Get())
        options->SetWebPage(4);
    LeaveFor(kStateWeb, true);
}

void CStateCommunityHall::OnChangeToRefine(CMsg*)
{
    // A refine dialog that is already open is kept with what it shows. The compose dialog is
    // closed in either case; resetting an empty slot does no harm.
    if (!GetDialog(HALL_REFINE))
        OpenDialog(HALL_REFINE);
    m_dialogs[HALL_COMPOSE].reset();
}

// Shows the third number when the result is 0 and the text is empty. With result 0, first 5,
// second 12 and no text, the control gets "12"; any other result, a non-empty text or a short body
// leaves it as it was.
void CStateCommunityHall::OnAngelValues(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t result = 0, first = 0, second = 0;
    r >> result >> first >> second;
    // Read before the check, so that one Ok() covers the three numbers and the text. The first
    // number is read just to get past it to the second.
    const std::string name = r.Text();
    if (!r.Ok() || result != 0 || !name.empty())
        return;
    lobbyui::SetText("charduanwei", std::to_string(second));
}

void CStateCommunityHall::OnForcedLeave(CMsg*)
{
    CStateMgr* mgr = CStateMgr::Get();
    // The cast gives null both for no overlay and for an overlay of another type, so a different
    // dialog in that slot is left alone.
    if (auto* overlay = mgr ? dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) : nullptr)
        overlay->MarkClosed();
    // This is a request flag; the state isn't left inside this handler, and the dispatch of the
    // message goes on after it.
    lobbyLeaveRequested = 1;
    // The manager's copy of the place stays.
    hallPlace = 4;
}

void CStateCommunityHall::OnRainbowOpened(CMsg* msg)
{
    // A refused answer changes nothing, so a rainbow dialog that is already open stays.
    if (!rainbowanswer::Read(*msg, LocalMs(), kSource, "CStateCommunityHall::OnRainbowOpened"))
        return;
    // The old dialog is dropped first, so an open one is replaced and not reused. Stage 3 then
    // gives the rewound message to whatever dialog stands in the slot.
    m_dialogs[HALL_RAINBOW].reset();
    OpenDialog(HALL_RAINBOW);
}
