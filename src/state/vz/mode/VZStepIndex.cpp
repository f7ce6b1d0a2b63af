/*
 * Builds a lookup of the steps in g_VZStepList, by id and by layout and key count, and links steps
 * to others one key longer. The constructor reads the list once, so the list must be filled
 * before. The entries live in steps, while rows4 and rows8 hold pointers to them, so entries must
 * stay in place. Linking is a separate call. Link and PickFree share one seeded generator, so
 * links and picks depend on the order of calls as well as on the seed.
 */
#include "state/vz/mode/VZStepIndex.h"

#include <algorithm>
#include <set>

#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZStepTable.h"

namespace {
bool ValidLength(int32_t len)
{
    // Zero is refused although Build fills row 0, so a step without keys can be found by id only.
    return len >= 1 && len <= 11;
}
} // namespace

void VZStepEntry::AddPrev(int32_t id)
{
    if (prevCount < kMaxLinks)
        prev[prevCount++] = id;
}

void VZStepEntry::AddNext(int32_t id)
{
    // A full list drops the id silently; pass 2 of Link notices it by comparing nextCount before
    // and after.
    if (nextCount < kMaxLinks)
        next[nextCount++] = id;
}

bool VZStepEntry::HasNext(int32_t id) const
{
    return std::find(next, next + nextCount, id) != next + nextCount;
}

CVZStepIndex::CVZStepIndex(uint32_t seedValue) : seed(seedValue)
{
    random.Reset();
    random.Seed(seed);
    rows4.resize(kRows);
    rows8.resize(kRows);
    Build();
}

CVZStepIndex::~CVZStepIndex() = default;

void CVZStepIndex::Build()
{
    stepCount = static_cast<int32_t>(g_VZStepList.size());
    bool badCount = false;
    for (const VZStepInfo* info : g_VZStepList) {
        if (!info)
            continue;
        // The first record of an id wins; a later one places the first one's entry again.
        auto [at, fresh] = steps.try_emplace(info->stepId);
        VZStepEntry& entry = at->second;
        if (fresh) {
            entry.info = *info;
            std::fill(entry.prev, entry.prev + VZStepEntry::kMaxLinks, -1);
            std::fill(entry.next, entry.next + VZStepEntry::kMaxLinks, -1);
        }
        // Such a record still has its entry in steps, so Find returns it, but it gets no place in
        // a row.
        if (info->keyCount < 0 || info->keyCount >= kRows) {
            badCount = true;
            continue;
        }
        (info->IsFourKey() ? rows4 : rows8)[info->keyCount].push_back(&entry);
    }
    if (badCount)
        VZLogWarning("CVZStepIndex::Build", "steps with a key count outside 0..11 join no row");
}

const CVZStepIndex::Rows* CVZStepIndex::RowsOf(int32_t layout) const
{
    if (layout == kFourKeys)
        return &rows4;
    if (layout == kEightKeys)
        return &rows8;
    return nullptr;
}

int32_t CVZStepIndex::CountAt(int32_t layout, int32_t len) const
{
    if (!ValidLength(len))
        return 0;
    if (layout == kBothLayouts)
        return static_cast<int32_t>(rows4[len].size() + rows8[len].size());
    const Rows* rows = RowsOf(layout);
    return rows ? static_cast<int32_t>((*rows)[len].size()) : 0;
}

VZStepEntry* CVZStepIndex::At(int32_t layout, int32_t len, int32_t i) const
{
    const Rows* rows = RowsOf(layout);
    if (!rows || !ValidLength(len) || i < 0 || static_cast<size_t>(i) >= (*rows)[len].size())
        return nullptr;
    return (*rows)[len][i];
}

VZStepEntry* CVZStepIndex::Find(int32_t stepId) const
{
    auto at = steps.find(stepId);
    return at == steps.end() ? nullptr : const_cast<VZStepEntry*>(&at->second);
}

int32_t CVZStepIndex::PickFree(int32_t layout, int32_t len)
{
    const int32_t n = CountAt(layout, len);
    if (n <= 0)
        return -1;
    const Rows* rows = RowsOf(layout);
    // These are n draws with repeats, so a free step can be missed: in a row of two with one used,
    // both draws may hit the used one. The chosen step is not marked as used here.
    for (int32_t k = 0; k < n; ++k) {
        const int j = random.NextInRange(0, n - 1);
        if (!rows) // both layouts: the draws are made, nothing is looked at
            continue;
        const VZStepEntry* e = (*rows)[len][j];
        if (e->used == 0)
            return e->info.stepId;
    }
    return -1;
}

bool CVZStepIndex::ResetUsed(int32_t layout)
{
    if (layout != kFourKeys && layout != kEightKeys && layout != kBothLayouts)
        return false;
    for (Rows* rows : {&rows4, &rows8}) {
        if ((layout == kFourKeys && rows != &rows4) || (layout == kEightKeys && rows != &rows8))
            continue;
        for (Row& row : *rows)
            for (VZStepEntry* e : row)
                e->used = 0;
    }
    return true;
}

bool CVZStepIndex::LinkLayout(int32_t layout)
{
    // Link adds to the lists and clears nothing, so a second call for a layout piles up more
    // links.
    if (layout == kFourKeys)
        return Link(rows4);
    if (layout == kEightKeys)
        return Link(rows8);
    if (layout == kBothLayouts)
        return Link(rows4) && Link(rows8);
    return false;
}

bool CVZStepIndex::Link(Rows& rows)
{
    if (rows.size() < static_cast<size_t>(kRows))
        return true;
    // Pass 1: every step of length 2..11 gets one predecessor among the least-loaded steps of
    // the row one key shorter.
    for (int len = 2; len < kRows; ++len) {
        Row& shorter = rows[len - 1];
        if (shorter.empty() || rows[len].empty())
            continue;
        for (VZStepEntry* e : rows[len]) {
            // Redrawing until a step with the lowest count comes up spreads the successors evenly:
            // counts 1, 0, 0 leave the last two to choose from. At least one step holds the
            // minimum, so there is something to hit.
            int32_t least = shorter.front()->nextCount;
            for (const VZStepEntry* p : shorter)
                least = std::min(least, p->nextCount);
            VZStepEntry* p;
            do
                p = shorter[random.NextBelow(static_cast<uint32_t>(shorter.size()))];
            while (p->nextCount != least);
            e->AddPrev(p->info.stepId);
            p->AddNext(e->info.stepId);
        }
    }
    // Pass 2: steps of length 1..10 with fewer than three successors get 2..4 of them.
    for (int len = 1; len < kRows - 1; ++len) {
        Row& longer = rows[len + 1];
        std::set<int32_t> longerIds;
        for (const VZStepEntry* c : longer)
            longerIds.insert(c->info.stepId);
        for (VZStepEntry* e : rows[len]) {
            if (e->nextCount >= 3)
                continue;
            // k is 0..11: 0 and 1 give 2, 2..8 give 3, 9..11 give 4.
            const uint32_t k = random.NextBelow(12);
            const int32_t target = k <= 1 ? 2 : k <= 8 ? 3 : 4;
            // Half the longer row is the ceiling: five steps allow 2, one or none allows 0, which
            // also keeps an empty row from being drawn from.
            int32_t want = std::min<int32_t>(target, static_cast<int32_t>(longer.size() / 2));
            if (e->nextCount >= want)
                continue;
            // A repeated id sits in the longer row twice: the row may hold fewer new ids than
            // wanted, and the draws would never end. Capping only where they could not end keeps
            // every draw of a table without repeats.
            int32_t fresh = static_cast<int32_t>(longerIds.size());
            // Pass 1 links a repeated step once per place, so next can hold an id twice, yet it is
            // taken off once. With longer ids 7, 8, 9 and next 7, 7, fresh is 2 and want at most
            // 4.
            for (int32_t i = 0; i < e->nextCount; ++i)
                if (std::find(e->next, e->next + i, e->next[i]) == e->next + i)
                    fresh -= static_cast<int32_t>(longerIds.count(e->next[i]));
            want = std::min<int32_t>(want, e->nextCount + fresh);
            while (e->nextCount < want) {
                VZStepEntry* c = longer[random.NextBelow(static_cast<uint32_t>(longer.size()))];
                if (e->HasNext(c->info.stepId))
                    continue;
                c->AddPrev(e->info.stepId);
                // AddNext changes nothing when the list is full, and without this comparison the
                // loop would never reach want.
                const int32_t before = e->nextCount;
                e->AddNext(c->info.stepId);
                if (e->nextCount == before)
                    break; // the list is full
            }
        }
    }
    return true;
}
