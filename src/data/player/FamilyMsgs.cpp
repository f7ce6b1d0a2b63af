// The family answers that the family data keeps, and the family details reader the family
// screens share. Every list checks its count against the body and keeps the entries read whole;
// a text longer than its field is cut at a whole character. Both are logged.
#include <algorithm>
#include <cstring>
#include <string>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"
#include "net/Msg.h"
#include "ui/QelUIMgr.h"

namespace {
// Log source name for this file's warnings; the list readers pass their handler's name beside it,
// because one shared reader serves them all.
constexpr const char* kFamilyMsgsLog = ".\\data\\player\\FamilyData";
constexpr const char* kFamilyDatabaseError = "数据库错误";

enum : uint16_t {
    kMsgSearchResult = 7528,
    kMsgPopularityRanking = 7536,
    kMsgHonourRanking = 7538,
    kMsgTopFamily = 7540,
    kMsgApplicants = 7548,
    kMsgMembers = 7550,
    kMsgRoomMembers = 7586,
    kMsgOwnedGoods = 7590,
};

// Smallest entry of each list (an empty text costs its two length bytes).
constexpr size_t kFamilySearchEntryMin = 4 + 2 + 4 + 4 + 2 + 1;
// Fields in reading order: id 4, name length 2, level 1, honour or popularity 4, rank 1, open flag
// 1, slogan length 2, so 15 bytes. A ranking of 20 families therefore needs at least 300 bytes.
constexpr size_t kFamilyRankingEntryMin = 4 + 2 + 1 + 4 + 1 + 1 + 2;
constexpr size_t kFamilyApplicantEntryMin = 2 + 4 + 1;
constexpr size_t kFamilyMemberEntryMin = 2 + 4 + 4 + 1 + 1 + 2;
// The room entry carries the level in 2 bytes, where applicant and member entries use 4. These
// sums must follow the types of the record fields read, so changing a field's type changes both
// the bytes read and the minimum.
constexpr size_t kFamilyRoomEntryMin = 4 + 1 + 2 + 2 + 1;

// The buffer size is taken from the array type. The text is read from the body whole and cut only
// when copied, so the next field still starts at its right place.
template <size_t N>
void FamilyText(CBodyReader& r, char (&field)[N], const char* function)
{
    CopyGbkFieldLogged(field, N, r.Text(), kFamilyMsgsLog, function);
}

// Appends `count` entries read by `readOne` while each is whole. A count the body cannot hold
// is logged; an entry cut short is dropped, logged, and ends the list (false).
template <class Entry, class ReadOne>
bool ReadFamilyEntries(CMsg& msg, int64_t count, size_t minBytes, const char* function, std::vector<Entry>& out,
                 ReadOne readOne)
{
    // This second reader on the same message continues where the caller's reader stopped, and the
    // caller reads on after the list. That depends on the read position belonging to the message,
    // not to the reader.
    CBodyReader r(msg);
    // A count too large is only logged; the loop still takes the whole entries that are there. A
    // zero or negative count runs no loop and returns true.
    if (!r.CanHold(count, minBytes))
        DataLogWarning(kFamilyMsgsLog, function, "a list of " + std::to_string(count) + " entries the body cannot hold");
    for (int64_t i = 0; i < count; ++i) {
        // A fresh entry each time, so fields the answer does not carry keep the record's defaults:
        // a family from the search keeps m_rank 255, outside the ranking.
        Entry entry;
        readOne(r, entry);
        if (!r.Ok()) {
            DataLogWarning(kFamilyMsgsLog, function, "the body ends inside entry " + std::to_string(i) + "; the list ends there");
            return false;
        }
        out.push_back(entry);
    }
    return true;
}

// The player information manager learns each family name it does not know yet, as a reset
// record that carries only the name.
void KnowFamilyPlayer(const char* name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // A player already known is left alone, since the almost empty record made below carries
    // nothing but a name.
    if (!players || players->FindPlayer(name))
        return;
    CPlayerInfo record;
    CopyGbkField(record.m_name, sizeof(record.m_name), name);
    players->AddOrUpdatePlayer(record, false, false);
}

// The result of 7536, 7538 and 7540: -1 shows the database notice; only 0 lets data follow.
bool FamilyResultIsData(CBodyReader& r)
{
    int32_t result = 0;
    r >> result;
    // `result` starts at 0, which means success, so a body too short for it must be turned away
    // before the value is looked at.
    if (!r.Ok())
        return false;
    if (result == -1)
        DataShowNotice(kFamilyDatabaseError);
    return result == 0;
}
} // namespace

void CFamilyData::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgSearchResult: OnSearchResult(*msg); break;
    case kMsgPopularityRanking: OnPopularityRanking(*msg); break;
    case kMsgHonourRanking: OnHonourRanking(*msg); break;
    case kMsgTopFamily: OnTopFamily(*msg); break;
    case kMsgApplicants: OnApplicants(*msg); break;
    case kMsgMembers: OnMembers(*msg); break;
    case kMsgRoomMembers: OnRoomMembers(*msg); break;
    case kMsgOwnedGoods: OnOwnedGoods(*msg); break;
    default: break;
    }
}

// Appends to the results already held. The flag byte after the list is read only when every entry
// was whole; after a cut entry the read position is no longer at the flag, and the old
// m_searchIncomplete stays.
void CFamilyData::OnSearchResult(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok())
        return;
    const bool whole = ReadFamilyEntries(msg, count, kFamilySearchEntryMin, "OnSearchResult", m_searchResults,
                                   [](CBodyReader& e, CFamilyInfo& f) {
                                       e >> f.m_familyId;
                                       FamilyText(e, f.m_name, "OnSearchResult");
                                       e >> f.m_honour >> f.m_popularity;
                                       FamilyText(e, f.m_slogan, "OnSearchResult");
                                       e >> f.m_infoOpen;
                                   });
    uint8_t incomplete = 0;
    if (whole && (r >> incomplete).Ok())
        m_searchIncomplete = incomplete;
}

void CFamilyData::OnPopularityRanking(CMsg& msg)
{
    OnRanking(msg, false);
}

void CFamilyData::OnHonourRanking(CMsg& msg)
{
    OnRanking(msg, true);
}

// Both rankings share one layout and differ only in the target list and in the field that receives
// the ranked value. Entries are appended to the list.
void CFamilyData::OnRanking(CMsg& msg, bool byHonour)
{
    CBodyReader r(msg);
    if (!FamilyResultIsData(r))
        return;
    const uint8_t count = r.Get<uint8_t>();
    if (!r.Ok())
        return;
    const char* function = byHonour ? "OnHonourRanking" : "OnPopularityRanking";
    ReadFamilyEntries(msg, count, kFamilyRankingEntryMin, function, byHonour ? m_honourRanking : m_popularityRanking,
                [byHonour, function](CBodyReader& e, CFamilyInfo& f) {
                    e >> f.m_familyId;
                    FamilyText(e, f.m_name, function);
                    // Honour and popularity have the same type, so the choice yields the field
                    // itself and the value is read straight into it. The other one keeps its
                    // default 0.
                    e >> f.m_level >> (byHonour ? f.m_honour : f.m_popularity) >> f.m_rank >> f.m_infoOpen;
                    FamilyText(e, f.m_slogan, function);
                });
}

// Takes the top family all or nothing: the fields are read into locals and stored only after the
// whole body proved readable, so a short body leaves the previous family in place.
void CFamilyData::OnTopFamily(CMsg& msg)
{
    CBodyReader r(msg);
    if (!FamilyResultIsData(r))
        return;
    int32_t id = 0;
    // Same size as the member it is copied to, so the cut made here already fits and the memcpy
    // below copies the terminator too.
    char name[sizeof(m_topFamilyName)] = {};
    char leader[sizeof(m_topFamilyLeader)] = {};
    uint16_t highest = 0;
    r >> id;
    FamilyText(r, name, "OnTopFamily");
    FamilyText(r, leader, "OnTopFamily");
    r >> highest;
    if (!r.Ok()) {
        DataLogWarning(kFamilyMsgsLog, "OnTopFamily", "the body ends inside the top family; it is not taken");
        return;
    }
    m_topFamilyId = id;
    std::memcpy(m_topFamilyName, name, sizeof(name));
    std::memcpy(m_topFamilyLeader, leader, sizeof(leader));
    m_topFamilyHighest = highest;
}

// Appends to the own family's applicants. An applicant keeps the default duty 255, which for a
// member means the head, so m_duty must not be read for entries of this list.
void CFamilyData::OnApplicants(CMsg& msg)
{
    CBodyReader r(msg);
    int32_t unused = 0, count = 0;
    // The first number is read only to reach the count behind it.
    r >> unused >> count;
    if (!r.Ok())
        return;
    const bool whole = ReadFamilyEntries(msg, count, kFamilyApplicantEntryMin, "OnApplicants", m_myFamily.m_applicants,
                                   [](CBodyReader& e, CFamilyMember& m) {
                                       FamilyText(e, m.m_name, "OnApplicants");
                                       e >> m.m_level >> m.m_sex;
                                   });
    uint8_t incomplete = 0;
    if (whole && (r >> incomplete).Ok())
        m_applicantsIncomplete = incomplete;
}

void CFamilyData::OnMembers(CMsg& msg)
{
    CBodyReader r(msg);
    int32_t unused = 0, count = 0;
    r >> unused >> count;
    if (!r.Ok())
        return;
    // Remembers where the new members start, so that only they are passed to the player
    // information manager: with 40 held and 20 arriving, entries 40 to 59. Whole entries are
    // passed on even if the list was cut.
    const size_t first = m_myFamily.m_members.size();
    const bool whole = ReadFamilyEntries(msg, count, kFamilyMemberEntryMin, "OnMembers", m_myFamily.m_members,
                                   [](CBodyReader& e, CFamilyMember& m) {
                                       FamilyText(e, m.m_name, "OnMembers");
                                       e >> m.m_level >> m.m_memberValue >> m.m_sex >> m.m_duty;
                                       FamilyText(e, m.m_title, "OnMembers");
                                   });
    for (size_t i = first; i < m_myFamily.m_members.size(); ++i)
        KnowFamilyPlayer(m_myFamily.m_members[i].m_name);
    uint8_t incomplete = 0;
    if (whole && (r >> incomplete).Ok())
        m_membersIncomplete = incomplete;
}

// Here the incomplete flag comes before the list, so it is stored even when the list itself turns
// out to be cut short.
void CFamilyData::OnRoomMembers(CMsg& msg)
{
    CBodyReader r(msg);
    int32_t count = 0;
    uint8_t incomplete = 0;
    r >> count >> incomplete;
    if (!r.Ok())
        return;
    m_roomMembersIncomplete = incomplete;
    const size_t first = m_roomMembers.size();
    ReadFamilyEntries(msg, count, kFamilyRoomEntryMin, "OnRoomMembers", m_roomMembers, [](CBodyReader& e, CFamilyRoomMember& m) {
        e >> m.m_familyId >> m.m_duty;
        FamilyText(e, m.m_name, "OnRoomMembers");
        e >> m.m_level >> m.m_sex;
    });
    // Must run before the sort, which mixes new entries with old ones and makes `first`
    // meaningless.
    for (size_t i = first; i < m_roomMembers.size(); ++i) {
        CFamilyRoomMember& m = m_roomMembers[i];
        // The sort puts players of the shown family first, so this mark has to be set by then. It
        // compares with m_visitedFamilyId as it is now; entries from earlier answers keep the mark
        // they got.
        m.m_ownFamily = m.m_familyId == m_visitedFamilyId ? 1 : 0;
        KnowFamilyPlayer(m.m_name);
    }
    std::sort(m_roomMembers.begin(), m_roomMembers.end(), &CFamilyRoomMember::Less);
}

// The screen is enabled and the old list cleared before the result is checked, so a refused or
// short answer also gives the screen back and leaves the list empty. Unlike the other lists, this
// one is replaced, not extended.
void CFamilyData::OnOwnedGoods(CMsg& msg)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    m_ownedGoods.clear();
    CBodyReader r(msg);
    int32_t result = 0, count = 0;
    r >> result;
    if (!r.Ok() || result != 0)
        return;
    r >> count;
    if (!r.Ok())
        return;
    // An entry is a single 4-byte goods code, hence the minimum of 4.
    ReadFamilyEntries(msg, count, 4, "OnOwnedGoods", m_ownedGoods, [](CBodyReader& e, int32_t& code) { e >> code; });
}

// Reads from the message's current position. `result` may be null; otherwise it is set on every
// path, before the fields are tried, so a caller can see result 0 together with false when the
// details are cut short.
bool ReadFamilyDetails(CMsg& msg, int32_t* result, CFamilyInfo& info)
{
    CBodyReader r(msg);
    int32_t code = 0;
    r >> code;
    if (result)
        *result = r.Ok() ? code : kFamilyDetailsCut;
    if (!r.Ok() || code != 0)
        return false;
    // Filled apart from `info`, so that a body ending halfway changes nothing there.
    CFamilyInfo read;
    r >> read.m_familyId;
    FamilyText(r, read.m_name, "ReadFamilyDetails");
    FamilyText(r, read.m_leaderName, "ReadFamilyDetails");
    r >> read.m_emblem >> read.m_honour >> read.m_popularity >> read.m_level >> read.m_memberLimit >>
        read.m_memberCount >> read.m_bankMoney;
    FamilyText(r, read.m_intro, "ReadFamilyDetails");
    r >> read.m_rank >> read.m_infoOpen;
    FamilyText(r, read.m_slogan, "ReadFamilyDetails");
    if (!r.Ok()) {
        DataLogWarning(kFamilyMsgsLog, "ReadFamilyDetails", "the body ends inside the family details; they are not taken");
        return false;
    }
    // Copies just the fields of this answer; assigning the whole record would replace the notice
    // and both lists in `info` with empty ones.
    CopyFamilyDetails(read, info);
    return true;
}
