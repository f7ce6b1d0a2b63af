// The channel user list, the friend and black lists and the constellation answer.
#include <cstring>
#include <string>
#include <vector>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"

namespace {
constexpr const char* kPlayerListMsgsLog = ".\\data\\PlayerListMsgs";
// The smallest size of one user entry, taken with an empty name that costs only its two length
// bytes: 2 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 4 + 4 = 21 bytes. The terms follow the read order in
// `OnUserList`, so a field added there must be added here too.
constexpr size_t kUserEntryMin = 2 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 4 + 4;
constexpr size_t kFriendEntryMin = 2 + 1 + 1 + 4;
constexpr size_t kNameEntryMin = 2;

// Reads the count of a list; false (logged) when the body cannot hold that many entries.
bool ReadCount(CBodyReader& r, size_t minEntry, int32_t& count, const char* what)
{
    // Runs before the callers reserve memory or loop, so a count the body cannot back never
    // reaches `reserve`.
    count = r.Get<int32_t>();
    if (r.Ok() && r.CanHold(count, minEntry))
        return true;
    DataLogWarning(kPlayerListMsgsLog, what, std::string("list refused: count ") + std::to_string(count) +
                                    " does not fit the body");
    return false;
}

void LogCut(const char* what, size_t kept, int32_t count)
{
    DataLogWarning(kPlayerListMsgsLog, what, "list ends after " + std::to_string(kept) + " of " + std::to_string(count) +
                                    " entries; the whole entries are kept");
}

// The name of an answer that sends the name first and then its result; false unless accepted.
bool ReadAcceptedName(CMsg& msg, std::string& name)
{
    // For answers laid out as name, then result. The add-to-blacklist answer sends its result
    // first and is read by hand in `OnAddBlacklistAck`.
    CBodyReader r(msg);
    name = r.Text();
    const int32_t result = r.Get<int32_t>();
    return r.Ok() && result == 0;
}

// A record that knows no more than a name, marked as a placeholder, for listed players who have no
// record yet.
CPlayerInfo ListRecord(const char* name)
{
    CPlayerInfo rec;
    rec.m_placeholder = 1;
    CopyGbkField(rec.m_name, sizeof(rec.m_name), name);
    return rec;
}
} // namespace

void CPlayerInfoMgr::OnUserList(CMsg* msg)
{
    // Works in two passes: the entries are first read into a local list, then merged into the
    // stored records.
    CBodyReader r(*msg);
    int32_t count = 0;
    if (!ReadCount(r, kUserEntryMin, count, "CPlayerInfoMgr::OnUserList"))
        return;
    // One byte between the count and the entries is read and dropped; without this read every
    // entry would start one byte early.
    r.Get<uint8_t>();
    std::vector<CPlayerInfo> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        CPlayerInfo rec;
        rec.m_placeholder = 1;
        rec.m_inUserList = 1;
        r.Text(rec.m_name);
        r >> rec.m_level >> rec.m_gender >> rec.m_listFlag >> rec.m_statusByte >> rec.m_itemSlots[1].item >>
            rec.m_listByte2 >> rec.m_listByte1 >> rec.m_itemIds3[10] >> rec.m_sortKey;
        // The entry being read when the body ends is dropped and the whole ones before it are
        // still applied: with a count of 5 and a body ending inside the third entry, two players
        // are merged.
        if (!r.Ok()) {
            LogCut("CPlayerInfoMgr::OnUserList", entries.size(), count);
            break;
        }
        entries.push_back(std::move(rec));
    }
    for (const CPlayerInfo& rec : entries) {
        CPlayerInfo* stored = FindPlayer(rec.m_name);
        // An unknown player is stored as read, and the extra information is requested only in this
        // case, not for players who already have a record.
        if (!stored) {
            AddOrUpdatePlayer(rec, false, false);
            RequestPlayerExtra(rec.m_name);
            continue;
        }
        // A known player gets just these fields overwritten, so what other messages stored, such
        // as the friend and blacklist marks, survives a new user list.
        stored->m_level = rec.m_level;
        stored->m_gender = rec.m_gender;
        stored->m_statusByte = rec.m_statusByte;
        stored->m_itemSlots[1].item = rec.m_itemSlots[1].item;
        stored->m_listByte1 = rec.m_listByte1;
        stored->m_listByte2 = rec.m_listByte2;
        stored->m_sortKey = rec.m_sortKey;
        stored->m_inUserList = 1;
    }
}

// Both marks are written together, so a player is put on one list and taken off the other: a
// friend named by `OnBlackList` ends with `m_isFriend` 0 and `m_blacklisted` 1. The list bytes and
// the sort key go only into a newly made record; one already stored keeps its own values.
void CPlayerInfoMgr::MarkListed(const std::string& name, bool friendList, bool blacklisted, uint8_t listByte2,
                                uint8_t listByte1, int32_t sortKey, bool withListFields)
{
    if (CPlayerInfo* stored = FindPlayer(name.c_str())) {
        stored->m_isFriend = friendList;
        stored->m_blacklisted = blacklisted;
        return;
    }
    CPlayerInfo rec = ListRecord(name.c_str());
    rec.m_isFriend = friendList;
    rec.m_blacklisted = blacklisted;
    // Being a friend or blacklisted does not put a player in the channel's user list; `OnUserList`
    // sets this mark when it meets the name.
    rec.m_inUserList = 0;
    if (withListFields) {
        rec.m_listByte2 = listByte2;
        rec.m_listByte1 = listByte1;
        rec.m_sortKey = sortKey;
    }
    AddOrUpdatePlayer(rec, false, false);
}

void CPlayerInfoMgr::OnFriendList(CMsg* msg)
{
    CBodyReader r(*msg);
    // A result other than 0 carries no list to read; the stored marks and the friend count stay as
    // they were.
    if (r.Get<int32_t>() != 0 || !r.Ok())
        return;
    int32_t count = 0;
    if (!ReadCount(r, kFriendEntryMin, count, "CPlayerInfoMgr::OnFriendList"))
        return;
    struct SEntry {
        std::string name;
        uint8_t listByte2, listByte1;
        int32_t sortKey;
    };
    std::vector<SEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        SEntry e{r.Text(), 0, 0, 0};
        r >> e.listByte2 >> e.listByte1 >> e.sortKey;
        if (!r.Ok()) {
            LogCut("CPlayerInfoMgr::OnFriendList", entries.size(), count);
            break;
        }
        entries.push_back(std::move(e));
    }
    // Takes the count announced by the message, which is larger than the number of entries kept
    // when the list was cut.
    m_friendCount = count;
    for (const SEntry& e : entries)
        MarkListed(e.name, true, false, e.listByte2, e.listByte1, e.sortKey, true);
}

void CPlayerInfoMgr::OnAddFriendAck(CMsg* msg)
{
    std::string name;
    if (!ReadAcceptedName(*msg, name))
        return;
    // The count moves with each accepted answer, whether or not the name already had a record.
    ++m_friendCount;
    MarkListed(name, true, false, 0, 0, 0, false);
}

void CPlayerInfoMgr::OnRemoveFriendAck(CMsg* msg)
{
    std::string name;
    if (!ReadAcceptedName(*msg, name))
        return;
    // Only the mark is cleared below; the record itself stays, since other lists may still show
    // the player.
    --m_friendCount;
    if (CPlayerInfo* stored = FindPlayer(name.c_str()))
        stored->m_isFriend = 0;
}

void CPlayerInfoMgr::OnBlackList(CMsg* msg)
{
    CBodyReader r(*msg);
    if (r.Get<int32_t>() != 0 || !r.Ok())
        return;
    int32_t count = 0;
    if (!ReadCount(r, kNameEntryMin, count, "CPlayerInfoMgr::OnBlackList"))
        return;
    // Entries are bare names here, so `MarkListed` is called without list fields and a new record
    // keeps its default ones.
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        std::string name = r.Text();
        if (!r.Ok()) {
            LogCut("CPlayerInfoMgr::OnBlackList", names.size(), count);
            break;
        }
        names.push_back(std::move(name));
    }
    for (const std::string& name : names)
        MarkListed(name, false, true, 0, 0, 0, false);
}

void CPlayerInfoMgr::OnAddBlacklistAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // -1 is the one refusal the player is told about: a spouse cannot be blacklisted. Other
    // non-zero results end silently, and the name is read only after a result of 0.
    if (result == -1) {
        DataShowNotice("对不起，无法将结婚伴侣加入黑名单！");
        return;
    }
    if (result != 0)
        return;
    const std::string name = r.Text();
    if (r.Ok())
        MarkListed(name, false, true, 0, 0, 0, false);
}

void CPlayerInfoMgr::OnRemoveBlacklistAck(CMsg* msg)
{
    std::string name;
    if (!ReadAcceptedName(*msg, name))
        return;
    if (CPlayerInfo* stored = FindPlayer(name.c_str()))
        stored->m_blacklisted = 0;
}

void CPlayerInfoMgr::OnZodiacAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    const uint8_t zodiac = r.Get<uint8_t>();
    if (!r.Ok() || result != 0)
        return;
    // The sign belongs to the own player, so the answer is dropped while no own record exists.
    if (m_pOwnInfo)
        m_pOwnInfo->m_zodiac = zodiac;
}
