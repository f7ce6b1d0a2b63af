// The router of server messages: every received message passes through CStateMgr::OnNetMsg.
#include <cstdint>

#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/StateDialog.h"
#include "state/StateMgr.h"
#include "state/PlayTimeSteps.h"
#include "state/StateNet.h"
#include "state/StateServices.h"

namespace {
constexpr uint16_t kMsgNoticeText = 2016;
constexpr uint16_t kMsgOptionRecord = 2042;
constexpr uint16_t kMsgOnlineTime = 2101;
constexpr uint16_t kMsgProbe = 10000;
constexpr uint16_t kMsgProbeAnswer = 10001;
constexpr uint16_t kMsgPartnerChallengeEntry = 12024;
constexpr uint16_t kMsgPartnerTeamLeave = 12021;
constexpr uint16_t kMsgServerLeave = 1010;
constexpr int kPartnerChallengeServerKind = 7;
constexpr size_t kNoticeTextSize = 1024;

template <size_t N>
bool IdIn(uint16_t id, const uint16_t (&ids)[N])
{
    for (uint16_t each : ids)
        if (each == id)
            return true;
    return false;
}

// Hands the message, rewound, to one consumer of the chain (an empty slot is skipped).
void Offer(const MsgHandler& handler, CMsg* msg)
{
    if (!handler)
        return;
    // An earlier consumer may have read part of the body, so the next one must start from the
    // beginning.
    msg->Clear();
    handler(msg);
}

// One step of the chain: rewind, then the consumer when the id is one of its own.
template <size_t N>
void ChainStep(const uint16_t (&ids)[N], const MsgHandler& handler, CMsg* msg)
{
    msg->Clear();
    if (IdIn(msg->GetID(), ids))
        Offer(handler, msg);
}

const uint16_t kPlayerInfoIds[] = {2001,  2011,  2032,  2034,  2036,  2060,  2062,  2064,  11011,
                                   12103, 12110, 13032, 13034, 13060, 13061, 56016, 63004, 63006};
const uint16_t kItemCatalogIds[] = {5001, 5011, 5013, 5015};
const uint16_t kBagItemIds[] = {7001, 7018};
const uint16_t kFamilyIds[] = {7528, 7536, 7538, 7540, 7548, 7550, 7586};
const uint16_t kBabyIds[] = {11501, 11513};
const uint16_t kSuperCallIds[] = {2125, 2134};
// These ids are also in kPlayerInfoIds, and 2032 is in kChatIds as well: one such message is
// offered to player info, then the name list, then chat.
const uint16_t kNameListIds[] = {2032, 2034, 2036};
const uint16_t kChatIds[] = {2013, 2018, 2019, 2032, 2046, 2049, 2053, 2151, 2154,
                             2160, 2161, 3012, 7530, 7584, 13067, 56005, 58001};
const uint16_t kPartnerTeamIds[] = {12001, 12003, 12005, 12007, 12009, 12011, 12023,
                                    12012, 12015, 12017, 12019, 12021, 12028};
const uint16_t kActivityPrizeIds[] = {2091, 2093, 2121};
const uint16_t kMonsterHuntIds[] = {3058, 12308, 12310, 12311};
// States in which the online-time report reaches nobody: teaching, gameplay, web and replays.
const int kNoOnlineTimeStates[] = {9, 10, 11, 12, 13, 17, 18, 19};
// States from which the partner challenge can be entered.
const int kPartnerChallengeStates[] = {6, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26};

template <size_t N>
bool StateIn(int number, const int (&numbers)[N])
{
    for (int each : numbers)
        if (each == number)
            return true;
    return false;
}
} // namespace

// Turns the minutes in the report into a reminder. Setting stop ends OnNetMsg at once, so in the
// listed states neither the room session, the chain, the current state nor the overlay dialog sees
// the report.
void CStateMgr::OnOnlineTime(CMsg* msg, bool* stop)
{
    if (StateIn(m_stateId, kNoOnlineTimeStates)) {
        *stop = true;
        return;
    }
    msg->Clear();
    uint32_t minutes = 0;
    MsgReadInt(msg, minutes);
    // Whole quarter hours, rounded down: 14 minutes give 0, 125 minutes give 8.
    uint32_t q = minutes / 15;
    uint32_t& last = LastReminderStep();
    // Only a step above the last one shown goes on: with last at 4, 74 minutes (q 4) stop here and
    // 75 minutes (q 5) pass. While the mini-game flag is set, last stays as it was, so a later
    // report can still bring the reminder.
    if (q <= last || m_miniGame)
        return;
    const int kind = PlayTimeReminderKind(q, last);
    if (kind < 0)
        return;
    StartReminder(kind);
    // Stored only once a reminder has started, so a step without a reminder kind is not counted as
    // shown. The reference writes the process-wide value.
    last = q;
}

void CStateMgr::OnPartnerChallengeEntry(CMsg* msg)
{
    if (!StateIn(m_stateId, kPartnerChallengeStates))
        return;
    CStateServices& services = GetStateServices();
    msg->Clear();
    uint16_t first = 0, second = 0;
    MsgReadShort(msg, first);
    MsgReadShort(msg, second);
    if (services.roomSession) {
        services.roomSession->SetLocation(first, second);
        services.roomSession->SetServerName("搭档挑战频道");
        services.roomSession->SetChannelName("");
    }
    if (services.ui) {
        services.ui->ShowNotice(0, 1, 0, 0);
        services.ui->SetNoticeText("进入搭档挑战舞台中……");
    }
    if (services.playEffect)
        services.playEffect(230, 1, 0);
    // Starts before the change request because RefuseChange reverses a fade; started afterwards,
    // the screen would fade out with no state change to follow.
    if (services.ui)
        services.ui->StartFadeOut(1000);
    m_partnerChallenge = 1;
    // The state change is only requested here; SwitchState carries it out in Update, so the
    // current state can still get this message from RouteToState.
    ChangeSceneAndState(kStateLobbySel);
}

// Gives the message to at most one owner, the first branch that matches, before the shared chain
// in OnNetMsg runs. The probe is answered here with an empty message, and only the online-time
// branch can set stop.
void CStateMgr::RouteByOwner(CMsg* msg, bool* stop)
{
    CMsgConsumers& c = GetStateServices().consumers;
    uint16_t id = msg->GetID();
    if (IdIn(id, kPlayerInfoIds))
        Offer(c.playerInfo, msg);
    else if (id == 14001)
        Offer(c.playerExtraAck, msg);
    else if (id == 14004)
        Offer(c.playerItemList, msg);
    else if (id == kMsgNoticeText) {
        msg->Clear();
        uint8_t kind = 0;
        char text[kNoticeTextSize] = {};
        MsgReadByte(msg, kind);
        *msg >> text;
        if (kind != 0) {
            if (c.sysNoticeText)
                c.sysNoticeText(text);
        } else if (c.topNoticeText) {
            c.topNoticeText(text);
        }
    } else if (id == 2047)
        Offer(c.friendNotice, msg);
    else if (id == 2055)
        Offer(c.banner, msg);
    else if (id == kMsgOnlineTime)
        OnOnlineTime(msg, stop);
    else if (IdIn(id, kSuperCallIds))
        Offer(c.superCall, msg);
    else if (id == 2156)
        Offer(c.securityPassword, msg);
    else if (IdIn(id, kItemCatalogIds))
        Offer(c.itemCatalog, msg);
    else if (IdIn(id, kBagItemIds))
        Offer(c.bagItemList, msg);
    else if (IdIn(id, kFamilyIds))
        Offer(c.familyData, msg);
    else if (id == kMsgProbe)
        StateNetSendEmpty(kMsgProbeAnswer);
    else if (IdIn(id, kBabyIds))
        Offer(c.babyInfo, msg);
    else if (id == kMsgPartnerChallengeEntry)
        OnPartnerChallengeEntry(msg);
    else if (id == kMsgOptionRecord) // the stored options, whichever state asked for them
        Offer(c.optionRecord, msg);
}

// Delivers to the current state only when the room session allowed it and the state is not busy. A
// message for a busy state is dropped, not queued; the two leave messages below can still cause a
// state change.
void CStateMgr::RouteToState(CMsg* msg, bool allowed)
{
    if (!m_state || !allowed)
        return;
    if (!m_state->IsBusy()) {
        msg->Clear();
        m_state->OnNetMsg(msg);
        return;
    }
    // A busy match lobby on the partner-challenge servers still leaves for server selection.
    CStateServices& services = GetStateServices();
    IRoomSessionLink* room = services.roomSession;
    if (!room || room->GetServerKind() != kPartnerChallengeServerKind || m_stateId != kStateMatchLobby)
        return;
    uint16_t id = msg->GetID();
    // 1010 leaves by itself; 12021 leaves only when the team check is set and returns 0. The
    // partner-team consumer was offered 12021 earlier in OnNetMsg, so the check runs after it.
    bool leave = id == kMsgServerLeave ||
                 (id == kMsgPartnerTeamLeave && services.consumers.partnerTeamCheck &&
                  services.consumers.partnerTeamCheck() == 0);
    if (!leave)
        return;
    ChangeSceneAndState(kStateLobbySel);
}

void CStateMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    CStateServices& services = GetStateServices();
    CMsgConsumers& c = services.consumers;

    bool stop = false;
    RouteByOwner(msg, &stop);
    if (stop)
        return;

    // Without a room session nothing is held back. A false answer keeps the message from the
    // current state only; the consumers and the overlay dialog still get it.
    bool allowed = true;
    if (services.roomSession) {
        msg->Clear();
        allowed = services.roomSession->OnNetMsg(msg);
    }
    Offer(c.cohabitRoomSession, msg);

    ChainStep(kNameListIds, c.playerNameList, msg);
    ChainStep(kChatIds, c.chatSys, msg);
    ChainStep(kPartnerTeamIds, c.partnerTeam, msg);
    ChainStep(kActivityPrizeIds, c.activityPrize, msg);
    ChainStep(kMonsterHuntIds, c.monsterHunt, msg);
    msg->Clear();
    Offer(c.angelBadge, msg);

    RouteToState(msg, allowed);

    // The slot is read after the state has run, so a dialog the state has just set or replaced is
    // the one that gets the message. It is reached even when the state is busy.
    if (IStateDialog* overlay = m_dialogs[DLG_OVERLAY]) {
        msg->Clear();
        overlay->OnNetMsg(msg);
    }
}
