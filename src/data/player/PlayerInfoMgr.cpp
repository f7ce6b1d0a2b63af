// The player list of the player information manager and its place in the client.
#include "data/player/PlayerInfoMgr.h"

#include <algorithm>
#include <cstring>

#include "dialog/chat/ChatSysMgr.h"
#include "data/DataNet.h"
#include "data/player/PlayerNames.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"

namespace {
// Keeps the client's player records in a list in display order, with a name-key index into the
// list nodes, so a lookup needs no walk and a record's address holds until its node is erased.
// Records enter through InsertCopy and leave singly through RemoveNode, which keep list and index
// in step. Single removals are queued, and NotifyRemoved then tells the room and house sessions
// where each record went. The constructor puts the manager in the global slot and connects it to
// the message consumers, whose main entry passes messages on by id; Destroy undoes both.
CPlayerInfoMgr* g_pPlayerInfoMgr = nullptr;

// Every record is about to go: the sessions that point at records let them go.
void ForgetAllRecords(const CPlayerInfoMgr::PlayerList& players)
{
    // Must run while the list still holds its nodes, because it hands their addresses to the
    // sessions; either session may be absent.
    CRoomSession* room = CRoomSession::Get();
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    for (const CPlayerInfo& record : players) {
        if (room)
            room->OnRecordMoved(&record, nullptr);
        if (house)
            house->OnRecordMoved(&record, nullptr);
    }
}

constexpr uint16_t kMsgPlayerExtra = 14000;
constexpr uint16_t kMsgCertificate = 6518;
constexpr uint16_t kMsgCoupleCertificate = 6520;
constexpr int32_t kSmallSpeaker = 100000;
constexpr int32_t kBigSpeaker = 100140;
// The position here is also the index into the own record's m_consumableCounts: item 100072 uses
// counter 1 and 100071 counter 2. Reordering one without the other would charge the wrong item.
constexpr int32_t kCountedConsumables[4] = {100070, 100072, 100071, 100891};
} // namespace

// The consumers capture this, so they must be disconnected before the object dies, which the
// destructor does through Destroy. A manager built later takes over the slot and the consumers.
CPlayerInfoMgr::CPlayerInfoMgr() : m_createTime(plat::clock::GetSteadyTimeSource().NowMs())
{
    g_pPlayerInfoMgr = this;
    CMsgConsumers& c = GetStateServices().consumers;
    c.playerInfo = [this](CMsg* msg) { OnNetMsg(msg); };
    c.playerExtraAck = [this](CMsg* msg) { OnPlayerExtraAck(msg); };
    c.playerItemList = [this](CMsg* msg) { OnPlayerItemList(msg); };
}

CPlayerInfoMgr::~CPlayerInfoMgr()
{
    Destroy();
}

// Null before a manager is built and again after the current one is destroyed, so callers have to
// check.
CPlayerInfoMgr* CPlayerInfoMgr::Get()
{
    return g_pPlayerInfoMgr;
}

// Can run twice, once by hand and once from the destructor: the second pass finds empty containers
// and a slot that is no longer its own.
void CPlayerInfoMgr::Destroy()
{
    m_pOwnInfo = nullptr;
    // The sessions drop their pointers first, then the index goes, as its iterators refer to the
    // list nodes freed after it.
    ForgetAllRecords(m_players);
    m_index.clear();
    m_players.clear();
    m_houseTasks.clear();
    m_playerHonours.clear();
    m_honourSlotCounts.clear();
    m_honourTexts.clear();
    m_honourIds.clear();
    m_honourLinks.clear();
    m_texts.clear();
    m_rainbowMissions.clear();
    m_rainbowSingle.clear();
    m_rainbowColor.clear();
    m_effectIds1.clear();
    m_effectIds2.clear();
    // If another manager has taken the slot, the consumers belong to that one and must stay
    // connected.
    if (g_pPlayerInfoMgr != this)
        return;
    g_pPlayerInfoMgr = nullptr;
    CMsgConsumers& c = GetStateServices().consumers;
    c.playerInfo = nullptr;
    c.playerExtraAck = nullptr;
    c.playerItemList = nullptr;
}

// A null or unknown name gives the list's end, which callers must test before dereferencing.
CPlayerInfoMgr::Iterator CPlayerInfoMgr::FindNode(const char* name)
{
    if (!name)
        return m_players.end();
    auto found = m_index.find(PlayerNameKey(name));
    return found == m_index.end() ? m_players.end() : found->second;
}

CPlayerInfo* CPlayerInfoMgr::FindPlayer(const char* name)
{
    auto it = FindNode(name);
    return it == m_players.end() ? nullptr : &*it;
}

CPlayerInfo* CPlayerInfoMgr::FirstPlayer(Iterator& it)
{
    it = m_players.begin();
    return it == m_players.end() ? nullptr : &*it;
}

// Once the end is reached the iterator stays there and further calls keep returning null. Erasing
// the record the iterator stands on invalidates it, so a walk must not remove its current player.
CPlayerInfo* CPlayerInfoMgr::NextPlayer(Iterator& it)
{
    if (it == m_players.end() || ++it == m_players.end())
        return nullptr;
    return &*it;
}

CPlayerInfoMgr::Iterator CPlayerInfoMgr::FrontPosition()
{
    // Right behind the first record, or the end of an empty list.
    return m_players.empty() ? m_players.end() : std::next(m_players.begin());
}

// Only queues the removal; the caller must run NotifyRemoved once the list is final. The name is
// read for the queue and the index key before the erase, since it lives in the node.
void CPlayerInfoMgr::RemoveNode(Iterator it)
{
    if (&*it == m_pOwnInfo)
        m_pOwnInfo = nullptr;
    m_removed.emplace_back(&*it, it->m_name);
    m_index.erase(PlayerNameKey(it->m_name));
    m_players.erase(it);
}

// The name must not be in the list already: the index keeps one node per key, so an older node of
// that name could no longer be found by it.
CPlayerInfo* CPlayerInfoMgr::InsertCopy(Iterator pos, const CPlayerInfo& record)
{
    Iterator it = m_players.insert(pos, record);
    m_index[PlayerNameKey(it->m_name)] = it;
    return &*it;
}

void CPlayerInfoMgr::NotifyRemoved()
{
    std::vector<std::pair<const CPlayerInfo*, std::string>> removed;
    // Emptying the member first means that list changes made while the sessions are being told
    // start a fresh queue and do not disturb this loop.
    removed.swap(m_removed);
    CRoomSession* room = CRoomSession::Get();
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    for (const auto& [gone, name] : removed) {
        // The new address is looked up by name; null means that the player has left the list. The
        // old address belongs to a freed node and serves only to identify it, so it must not be
        // read through.
        CPlayerInfo* now = FindPlayer(name.c_str());
        if (room)
            room->OnRecordMoved(gone, now);
        if (house)
            house->OnRecordMoved(gone, now);
    }
}

// The record passed in must live outside the list, because a stored node of the same name may be
// destroyed before the copy is made.
void CPlayerInfoMgr::AddOrUpdatePlayer(const CPlayerInfo& record, bool own, bool full)
{
    // The destructor runs on each return path, after the last insertion. If one call stores a name
    // as A2 in place of A1 and then as A3, both A1 and A2 are reported as moved to A3.
    struct SNotifyAtEnd {
        CPlayerInfoMgr* mgr;
        ~SNotifyAtEnd() { mgr->NotifyRemoved(); }
    } notifyAtEnd{this};
    // Records stand in list nodes, so a stored record keeps its address until it is removed.
    // When a step removes the own record to store a new copy of it, the own pointer follows
    // that copy instead of pointing at a destroyed node.
    bool ownReplaced = false;
    auto removeNamed = [&](const char* name) {
        auto it = FindNode(name);
        if (it == m_players.end())
            return;
        // Has to be noted before RemoveNode, which sets the own pointer to null.
        ownReplaced = ownReplaced || &*it == m_pOwnInfo;
        RemoveNode(it);
    };
    auto stored = [&](CPlayerInfo* copy) {
        if (own || ownReplaced)
            m_pOwnInfo = copy;
        ownReplaced = false;
    };

    const bool hadOwn = m_pOwnInfo != nullptr;
    // The own record's lover is placed right behind the first record, whatever its list flag says.
    if (hadOwn && !own && std::strcmp(record.m_name, m_pOwnInfo->m_loverName) == 0) {
        removeNamed(record.m_name);
        CPlayerInfo* copy = InsertCopy(FrontPosition(), record);
        if (ownReplaced)
            stored(copy);
    } else if (record.m_listFlag == 0) {
        // The own record's lover, when stored and in the user list, stays right behind it.
        bool loverListed = false;
        // Worked out before the removal below, which may take away the own record and null the
        // pointer read here.
        if (hadOwn) {
            const CPlayerInfo* lover = FindPlayer(m_pOwnInfo->m_loverName);
            loverListed = m_pOwnInfo->m_loverName[0] && lover && lover->m_inUserList;
        }
        removeNamed(record.m_name);
        // Without an own record nothing is inserted here; the lookup further down then misses and
        // appends the copy at the end.
        if (hadOwn) {
            Iterator pos = FrontPosition();
            // With own, lover, X in the list, a new N gives own, lover, N, X; with no listed lover
            // it goes directly behind the first record.
            if (loverListed && pos != m_players.end())
                ++pos;
            CPlayerInfo* copy = InsertCopy(pos, record);
            if (ownReplaced)
                stored(copy);
        }
    }

    auto it = FindNode(record.m_name);
    // A record still not stored at this point goes to the end, even when full is set.
    if (it == m_players.end()) {
        CPlayerInfo* copy = InsertCopy(m_players.end(), record);
        stored(copy);
        return;
    }
    // A full record replaces the stored one whole and moves to the very front, ahead of the own
    // record if it is another player's.
    if (full) {
        removeNamed(record.m_name);
        CPlayerInfo* copy = InsertCopy(m_players.begin(), record);
        stored(copy);
        return;
    }
    // A partial record updates these fields in place. The node keeps its address and place, and
    // fields not listed keep their stored values.
    CPlayerInfo& target = *it;
    target.m_inUserList = record.m_inUserList;
    target.m_gender = record.m_gender;
    target.m_level = record.m_level;
    // 255 means that the sender gave no status, so the known one stays.
    if (record.m_statusByte != 255)
        target.m_statusByte = record.m_statusByte;
    target.m_itemSlots[1].item = record.m_itemSlots[1].item;
    target.m_listValue = record.m_listValue;
    target.m_familyEmblem = record.m_familyEmblem;
    std::memcpy(target.m_familyName, record.m_familyName, sizeof(target.m_familyName));
    if (own)
        m_pOwnInfo = &target;
}

void CPlayerInfoMgr::RemovePlayer(const char* name)
{
    auto it = FindNode(name);
    if (it != m_players.end())
        RemoveNode(it);
    NotifyRemoved();
}

// Bypasses the removal queue: the sessions are told directly, with null as the new address, before
// the nodes are freed.
void CPlayerInfoMgr::ClearPlayers()
{
    if (CSuperStarData* stars = CSuperStarData::Get())
        stars->ClearStars();
    m_pOwnInfo = nullptr;
    ForgetAllRecords(m_players);
    m_index.clear();
    m_players.clear();
}

// Sorting and splicing move nodes without copying them, so the index iterators and the sessions'
// pointers stay valid and nobody needs telling.
void CPlayerInfoMgr::SortPlayers()
{
    auto byKey = [](const CPlayerInfo& a, const CPlayerInfo& b) { return a.m_sortKey > b.m_sortKey; };
    if (!m_pOwnInfo) {
        m_players.sort(byKey); // a stable merge sort
        return;
    }
    // Already in order (the common case: a list sorted before, one record added at its place)
    // leaves the list as the stable sort would, at the cost of one walk.
    {
        auto it = m_players.begin();
        bool ordered = it != m_players.end() && &*it == m_pOwnInfo;
        if (ordered)
            ++it;
        // The close friend is expected in second place only when stored and not the own record
        // itself; otherwise the sorted part starts right after the own record.
        if (ordered && m_pOwnInfo->m_closeFriendName[0]) {
            const CPlayerInfo* closeFriend = FindPlayer(m_pOwnInfo->m_closeFriendName);
            if (closeFriend && closeFriend != m_pOwnInfo) {
                ordered = it != m_players.end() && &*it == closeFriend;
                if (ordered)
                    ++it;
            }
        }
        if (ordered && std::is_sorted(it, m_players.end(), byKey))
            return;
    }
    // The nodes move whole: own record, close friend, then everybody else by key.
    PlayerList front;
    const std::string ownName = m_pOwnInfo->m_name;
    if (m_pOwnInfo->m_closeFriendName[0]) {
        auto friendIt = FindNode(m_pOwnInfo->m_closeFriendName);
        if (friendIt != m_players.end() && &*friendIt != m_pOwnInfo)
            front.splice(front.end(), m_players, friendIt);
    }
    // Spliced in after the friend but at the front, so the own record leads. With keys own 1,
    // friend 3 and others 5 and 9, the result is own, friend, 9, 5.
    auto ownIt = FindNode(ownName.c_str());
    if (ownIt != m_players.end())
        front.splice(front.begin(), m_players, ownIt);
    m_players.sort(byKey);
    m_players.splice(m_players.begin(), front);
    m_pOwnInfo = FindPlayer(ownName.c_str());
}

// Spends one speaker from slot 3 and one counted item from slot 2; a slot is emptied when its
// count reaches 0.
void CPlayerInfoMgr::UseConsumable()
{
    CPlayerInfo* own = m_pOwnInfo;
    if (!own)
        return;
    const CChatSysMgr* chat = CChatSysMgr::Get();
    const bool small = chat && chat->GetSpeakerSmall();
    SItemSlot& speaker = own->m_itemSlots[3];
    int32_t* speakerCount = nullptr;
    // The equipped speaker is charged only if it matches the size chosen in the chat. Without a
    // chat manager the size counts as big.
    if (speaker.item == kSmallSpeaker && small)
        speakerCount = &own->m_smallSpeakerCount;
    else if (speaker.item == kBigSpeaker && !small)
        speakerCount = &own->m_bigSpeakerCount;
    if (speakerCount && --*speakerCount <= 0)
        speaker = {-1, kNoItem};

    SItemSlot& consumable = own->m_itemSlots[2];
    for (int i = 0; i < 4; ++i) {
        if (consumable.item != kCountedConsumables[i])
            continue;
        if (--own->m_consumableCounts[i] <= 0)
            consumable = {-1, kNoItem};
        break;
    }
}

void CPlayerInfoMgr::RequestPlayerExtra(const char* name)
{
    CMsg msg(kMsgPlayerExtra);
    msg << name;
    DataNetSend(msg, 0);
}

// Sends nothing until a viewed player is set, and only in certificate modes 0 and 1.
void CPlayerInfoMgr::RequestCertificate()
{
    if (m_viewedName.empty() || (m_certificateMode != 0 && m_certificateMode != 1))
        return;
    CMsg msg(kMsgCertificate);
    msg << m_viewedName;
    DataNetSend(msg, 0);
}

void CPlayerInfoMgr::RequestCoupleCertificate(const char* name1, const char* name2)
{
    if (!name1 || !name2 || !name1[0] || !name2[0])
        return;
    CMsg msg(kMsgCoupleCertificate);
    msg << name1 << name2;
    DataNetSend(msg, 0);
}

// Ids without a case are dropped silently. The extra-info and item-list answers do not pass
// through here; they have consumers of their own.
void CPlayerInfoMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 2001: OnUserInfo(msg); break;
    case 2011: OnUserList(msg); break;
    case 2032: OnFriendList(msg); break;
    case 2034: OnAddFriendAck(msg); break;
    case 2036: OnRemoveFriendAck(msg); break;
    case 2060: OnBlackList(msg); break;
    case 2062: OnAddBlacklistAck(msg); break;
    case 2064: OnRemoveBlacklistAck(msg); break;
    case 12103: OnDailyTaskStates(msg); break;
    case 12110: OnDailyTaskDone(msg); break;
    case 13032: OnHouseTasks(msg); break;
    case 13034: OnHouseTaskStates(msg); break;
    case 13060:
    case 13061: OnHouseTaskDone(msg); break;
    case 56016: OnZodiacAck(msg); break;
    case 63004: OnStarList(msg); break;
    case 63006:
        if (CSuperStarData* stars = CSuperStarData::Get())
            stars->OnStarItemsAck(msg);
        break;
    default: break;
    }
}

void CPlayerInfoMgr::OnStarList(CMsg* msg)
{
    if (CSuperStarData* stars = CSuperStarData::Get()) {
        // The star list is handed over before the items are requested.
        stars->OnMyStarsAck(msg);
        stars->RequestStarItems();
    }
}
