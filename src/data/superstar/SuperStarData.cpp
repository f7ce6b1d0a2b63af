/*
 * Keeps one StarSet per owner name, plus a map from star id to owner and star name that finds a
 * star without knowing its owner. The own-star functions look up the player's name on each call
 * and address stars by position in name order, so adding or removing a star can shift the
 * positions. Star pointers handed out belong to the sets and end with the star's removal,
 * replacement or clearing. The two rank lists and the friend list stand apart from the stars.
 */
#include "data/superstar/SuperStarData.h"

#include <algorithm>
#include <cstdlib>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"

namespace {
CSuperStarData* g_pSuperStarData = nullptr;
// As the requested kind, this lets items of every kind through in the two item queries.
constexpr int32_t kAnyKind = 255;

// Ten entries make a page: a total of 20 gives 2 pages, 21 gives 3, and zero or less gives 0.
int32_t PagesOf(int32_t total)
{
    // Rounded up without adding first: a total near the largest int32 would overflow.
    return total <= 0 ? 0 : total / 10 + (total % 10 != 0 ? 1 : 0);
}
} // namespace

CSuperStarData::CSuperStarData()
{
    g_pSuperStarData = this;
}

CSuperStarData::~CSuperStarData()
{
    if (g_pSuperStarData == this)
        g_pSuperStarData = nullptr;
}

CSuperStarData* CSuperStarData::Get()
{
    return g_pSuperStarData;
}

// Empty stands for no player manager or no own record; MyStarAt stops on it.
std::string CSuperStarData::OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name) : std::string();
}

const StarSet* CSuperStarData::FindSet(const std::string& owner) const
{
    auto it = m_sets.find(owner);
    return it == m_sets.end() ? nullptr : &it->second;
}

StarSet* CSuperStarData::FindSet(const std::string& owner)
{
    auto it = m_sets.find(owner);
    return it == m_sets.end() ? nullptr : &it->second;
}

// Unlike FindSet, this creates an empty set for an unknown owner, which then counts in
// GetStarOwnerCount. The reference stays valid when other owners are added.
StarSet& CSuperStarData::GetStarSet(const std::string& owner)
{
    return m_sets[owner];
}

void CSuperStarData::AddStar(const std::string& owner, std::unique_ptr<SuperStarInfo> star)
{
    if (!star)
        return;
    // The argument has been moved away, so id and name come from the stored record. A later star
    // with the same id, even of another owner, takes over the id entry.
    if (SuperStarInfo* stored = GetStarSet(owner).Insert(std::move(star)))
        m_byId[stored->id] = StarRef{owner, stored->name};
}

void CSuperStarData::RemoveStar(const std::string& owner, const std::string& name)
{
    if (StarSet* set = FindSet(owner))
        set->Erase(name);
}

void CSuperStarData::RemoveStarById(const std::string& owner, int32_t id)
{
    if (StarSet* set = FindSet(owner))
        set->EraseById(id);
}

int CSuperStarData::GetStarCount(const std::string& owner) const
{
    const StarSet* set = FindSet(owner);
    return set ? static_cast<int>(set->Count()) : 0;
}

SuperStarInfo* CSuperStarData::GetStarAt(const std::string& owner, int n)
{
    StarSet* set = FindSet(owner);
    // The sign is tested before the cast, which would turn -1 into a huge position.
    return set && n >= 0 ? set->At(static_cast<size_t>(n)) : nullptr;
}

SuperStarInfo* CSuperStarData::FindStar(const std::string& owner, const std::string& name) const
{
    const StarSet* set = FindSet(owner);
    return set ? set->Find(name) : nullptr;
}

SuperStarInfo* CSuperStarData::FindStarOfOwnerById(const std::string& owner, int32_t id) const
{
    const StarSet* set = FindSet(owner);
    return set ? set->FindById(id) : nullptr;
}

SuperStarInfo* CSuperStarData::FindStarById(int32_t id) const
{
    auto it = m_byId.find(id);
    if (it == m_byId.end())
        return nullptr;
    // The entry outlives a star that was removed or replaced under its name: only a star that
    // still has the id answers.
    SuperStarInfo* star = FindStar(it->second.owner, it->second.name);
    // If the entry for id 7 names a star whose record was since replaced by one with id 9, the
    // lookup by name finds id 9 and the answer is null.
    return star && star->id == id ? star : nullptr;
}

int CSuperStarData::GetStarIndexById(int32_t id) const
{
    const SuperStarInfo* star = FindStarById(id);
    // at() cannot throw here: FindStarById found the star through this very entry.
    const StarSet* set = star ? FindSet(m_byId.at(id).owner) : nullptr;
    return set ? set->IndexOf(star->name) : -1;
}

int CSuperStarData::CountStarsInState(const std::string& owner, int32_t state) const
{
    const StarSet* set = FindSet(owner);
    return set ? static_cast<int>(set->CountInState(state)) : 0;
}

SuperStarInfo* CSuperStarData::GetStarInStateAt(const std::string& owner, int32_t state, int n)
{
    StarSet* set = FindSet(owner);
    return set && n >= 0 ? set->InStateAt(state, static_cast<size_t>(n)) : nullptr;
}

SuperStarInfo* CSuperStarData::GetStateCursorStar(const std::string& owner) const
{
    const StarSet* set = FindSet(owner);
    return set ? set->BrowseStar() : nullptr;
}

SuperStarInfo* CSuperStarData::NextStarInState(const std::string& owner)
{
    StarSet* set = FindSet(owner);
    return set ? set->BrowseNext() : nullptr;
}

SuperStarInfo* CSuperStarData::PrevStarInState(const std::string& owner)
{
    StarSet* set = FindSet(owner);
    return set ? set->BrowsePrev() : nullptr;
}

// The iteration cursor lives in the owner's set, so a loop should run until false. One left early
// goes on from its place at the next call, and nested loops over one owner would disturb each
// other.
bool CSuperStarData::NextStarOfState(const std::string& owner, int32_t state, SuperStarInfo*& out)
{
    StarSet* set = FindSet(owner);
    return set && set->NextOfState(state, out);
}

void CSuperStarData::SetStarState(const std::string& owner, const std::string& name, int32_t state)
{
    if (StarSet* set = FindSet(owner))
        set->SetState(name, state);
}

void CSuperStarData::SetStarStateById(int32_t id, int32_t state)
{
    if (const SuperStarInfo* star = FindStarById(id))
        if (StarSet* set = FindSet(m_byId.at(id).owner))
            set->SetState(star->name, state);
}

void CSuperStarData::ClearStars()
{
    // The sets are emptied but not erased, so references from GetStarSet stay valid and the owner
    // count does not drop.
    m_byId.clear();
    for (auto& [owner, set] : m_sets)
        set.Clear();
}

// ---- own stars ----

SuperStarInfo* CSuperStarData::MyStarAt(int position)
{
    const std::string own = OwnName();
    return own.empty() ? nullptr : GetStarAt(own, position);
}

SuperStarInfo* CSuperStarData::MyDressedStar()
{
    return MyStarAt(m_dressPosition);
}

// Adds to out without clearing it, so several kinds can be collected in turn; the result tells
// whether this call added something. The full kind must match: an item of kind 203 answers to 203,
// not to 3.
bool CSuperStarData::GetMyStarItems(int position, int32_t kind, std::vector<StarItem>& out)
{
    SuperStarInfo* star = MyStarAt(position);
    if (!star)
        return false;
    bool any = false;
    for (const StarItem& item : star->items)
        if (kind == kAnyKind || item.kind == kind) {
            out.push_back(item);
            any = true;
        }
    return any;
}

// Starts out afresh, and compares only the last two digits of the item's kind: an item of kind 203
// answers to 3.
bool CSuperStarData::GetMyStarItemsWorn(int position, int32_t kind, int32_t worn, std::vector<StarItem>& out)
{
    out.clear();
    SuperStarInfo* star = MyStarAt(position);
    if (!star)
        return false;
    for (const StarItem& item : star->items)
        if (item.worn == worn && (kind == kAnyKind || item.kind % 100 == kind))
            out.push_back(item);
    return !out.empty();
}

bool CSuperStarData::CanStarLevelUp(int position)
{
    SuperStarInfo* star = MyStarAt(position);
    if (!star || star->level >= SuperStarInfo::kMaxLevel)
        return false;
    // The table holds the experience needed to reach a level. A star of level 4 with 500 points
    // can rise if the row for level 5 says 500 or less; without that row it cannot.
    auto next = m_levelExp.find(star->level + 1);
    return next != m_levelExp.end() && star->experience >= next->second;
}

bool CSuperStarData::AnyStarCanLevelUp()
{
    const int count = GetStarCount(OwnName());
    for (int i = 0; i < count; ++i)
        if (CanStarLevelUp(i))
            return true;
    return false;
}

bool CSuperStarData::GetStarNextLevel(int position, int32_t& exp, int32_t& needed)
{
    SuperStarInfo* star = MyStarAt(position);
    const int64_t level = star ? int64_t(star->level) + 1 : 0;
    // The bound is the number of rows, not the highest level in the table: with 10 rows a star of
    // level 8 gets an answer and one of level 9 does not. A next level within the bound but
    // without a row reads as 0 needed.
    if (!star || level >= static_cast<int64_t>(m_levelExp.size()))
        return false;
    exp = star->experience;
    auto next = m_levelExp.find(static_cast<int32_t>(level));
    needed = next == m_levelExp.end() ? 0 : next->second;
    return true;
}

// Only the item lists are emptied; itemSlots keep what the stars wear.
void CSuperStarData::ClearMyStarItems()
{
    if (StarSet* set = FindSet(OwnName()))
        for (auto& [name, star] : set->ByName())
            star->items.clear();
}

void CSuperStarData::AddMyStarItem(const std::string& name, int32_t kind, int32_t itemId, int32_t worn,
                                   int32_t remainingDays)
{
    SuperStarInfo* star = FindStar(OwnName(), name);
    if (!star)
        return;
    // A worn item of these kinds also goes into the slot of its kind. SetDefaultDress writes the
    // same four slots, so it has to run before the items are added or it replaces them.
    if (worn == 1 && (kind == 1 || kind == 2 || kind == 3 || kind == 5))
        star->itemSlots[kind] = itemId;
    star->SetItem(kind, itemId, worn, remainingDays);
}

void CSuperStarData::SetDefaultDress(int32_t sex, const int32_t (&items)[4])
{
    // Stored before the set is looked up, so that the dress is kept even when the player has no
    // stars yet.
    std::copy(std::begin(items), std::end(items), sex == 1 ? m_maleDress : m_femaleDress);
    StarSet* set = FindSet(OwnName());
    if (!set)
        return;
    static constexpr int kDressSlots[4] = {1, 2, 3, 5};
    // Stars of both sexes are dressed on each call; those of the other sex get the dress stored
    // for them so far, zeros if none was. One call per sex completes both.
    for (auto& [name, star] : set->ByName()) {
        const int32_t* dress = star->sex == 1 ? m_maleDress : m_femaleDress;
        for (int i = 0; i < 4; ++i)
            star->itemSlots[kDressSlots[i]] = dress[i];
        star->bodyValue = star->sex == 1 ? 110 : 90;
    }
}

int32_t CSuperStarData::GetDefaultDress(int32_t sex, int slot) const
{
    // The slot counts within the four stored items, not within itemSlots: slot 3 is the item that
    // goes to itemSlots[5].
    if (slot < 0 || slot > 3)
        return 0;
    return sex == 1 ? m_maleDress[slot] : m_femaleDress[slot];
}

// Changes the first item with this id and leaves others of its kind alone. To swap items, call
// TakeOffMyStarKind first; afterwards it would take off the new one too.
void CSuperStarData::SetMyStarItemWorn(int32_t itemId, int32_t worn)
{
    SuperStarInfo* star = MyDressedStar();
    if (!star)
        return;
    for (StarItem& item : star->items)
        if (item.itemId == itemId) {
            item.worn = worn;
            return;
        }
}

void CSuperStarData::TakeOffMyStarKind()
{
    SuperStarInfo* star = MyDressedStar();
    if (!star)
        return;
    // Both kinds are reduced to their last two digits, so a dress kind of 203 takes off items of
    // kinds 3 and 103 as well. Only the worn marks change, not itemSlots.
    for (StarItem& item : star->items)
        if (item.kind % 100 == m_dressKind % 100)
            item.worn = 0;
}

// ---- rank lists ----

int32_t CSuperStarData::GetRankPages1() const
{
    return PagesOf(m_rankTotal1);
}

int32_t CSuperStarData::GetRankPages2() const
{
    return PagesOf(m_rankTotal2);
}

bool CSuperStarData::SetRankEntry1(int32_t position, int32_t value, const std::string& name, const std::string& figure)
{
    if (name.empty() || figure.empty())
        return false;
    // Positions start at 0 and the rank text at 1, so position 0 is stored with rank "1". An entry
    // already at the position is replaced.
    m_rank1[position] = StarRankEntry{value, std::to_string(int64_t(position) + 1), name, figure};
    return true;
}

void CSuperStarData::SetRankEntry2(int32_t position, int32_t value, const std::string& name, const std::string& figure)
{
    m_rank2[position] = StarRankEntry{value, std::to_string(int64_t(position) + 1), name, figure};
}

void CSuperStarData::SetOwnRank1(int32_t value, const std::string& rank, const std::string& name,
                                 const std::string& figure)
{
    m_ownRank1 = StarRankEntry{value, rank, name, figure};
}

void CSuperStarData::SetOwnRank2(int32_t value, const std::string& rank, const std::string& name,
                                 const std::string& figure)
{
    m_ownRank2 = StarRankEntry{value, rank, name, figure};
}

// A kind other than 1 or 2 leaves out as it was.
void CSuperStarData::GetOwnRank(int kind, StarRankEntry& out) const
{
    if (kind == 1)
        out = m_ownRank1;
    else if (kind == 2)
        out = m_ownRank2;
}

bool CSuperStarData::GetRankEntry(int kind, int32_t position, StarRankEntry& out) const
{
    if (kind != 1 && kind != 2)
        return false;
    const auto& list = kind == 1 ? m_rank1 : m_rank2;
    // Entries are expected to fill the positions from 0 without gaps: with only 0 and 2 stored the
    // size is 2, and position 2 is refused.
    if (position < 0 || static_cast<size_t>(position) >= list.size())
        return false;
    auto it = list.find(position);
    if (it == list.end())
        return false;
    out = it->second;
    return true;
}

bool CSuperStarData::IsOwnRankOutsideList(int kind) const
{
    if (kind != 1 && kind != 2)
        return false;
    const StarRankEntry& own = kind == 1 ? m_ownRank1 : m_ownRank2;
    // Only the number at the start of the rank text counts.
    const long rank = std::strtol(own.rank.c_str(), nullptr, 10);
    // With a total of 100, rank "101" is outside and "100" is inside. A text without a leading
    // number reads 0 and so counts as inside for any total from 0 up.
    return (kind == 1 ? m_rankTotal1 : m_rankTotal2) < rank;
}

// ---- friends ----

void CSuperStarData::AddFriend(CPlayerInfo* record)
{
    // Duplicates are told by pointer, not by name. The list does not own the records, so it must
    // be cleared before they are deleted.
    if (record && std::find(m_friends.begin(), m_friends.end(), record) == m_friends.end())
        m_friends.push_back(record);
}
