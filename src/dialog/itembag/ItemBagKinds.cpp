/*
 * Answers questions about an item id or a bag position from fixed tables, and keeps the in-use
 * part of the player's record in step with the bag list. Id questions go through inclusive ranges;
 * the kind of an item asks the item catalog first. ClearInUse has to come before a list is read
 * again, because NoteInUse only fills slots and would leave old entries standing. ReleaseInUseAt
 * empties a single slot, and the query functions read what remains. INT_MAX marks an empty slot,
 * while categories 27 and 29 are tested against 0.
 */
#include "dialog/itembag/ItemBagKinds.h"

#include <climits>
#include <iterator>

#include "data/catalog/ItemCatalog.h"
#include "data/items/BagItem.h"
#include "data/player/PlayerInfo.h"
#include "system/services/MonsterHuntMgr.h"

namespace itembag {
namespace {
// Both ends belong to the range, so a single id is written twice, as in {101145, 101145}.
struct SRange {
    uint32_t first, last;
};

bool InAny(uint32_t id, const SRange* ranges, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (InRange(id, ranges[i].first, ranges[i].last))
            return true;
    return false;
}

// Takes the table's length from its type, so a row can be added to a table without touching a
// count.
template <size_t N>
bool InAny(uint32_t id, const SRange (&ranges)[N])
{
    return InAny(id, ranges, N);
}

const SRange kCabinetRanges[] = {{100000, 600000}, {699999, 999999}, {1120000, 1129999}};
const SRange kPictureRanges[] = {{101145, 101145}, {101148, 101151}, {101187, 101189}, {101198, 101198},
                                 {101241, 101244}, {101252, 101261}, {200000, 299999}};
const SRange kCertificateRanges[] = {{101271, 101272}, {101295, 101304}, {101315, 101316}, {101318, 101319},
                                     {102033, 102034}, {102048, 102049}};

// Bag positions of the motion cards in use, in the order of the record's 30 slots.
const int kMotionPositions[] = {18, 19, 24, 25, 26, 27, 28, 29, 30, 31, 39, 40, 41, 42, 44,
                                45, 52, 53, 54, 61, 62, 63, 64, 65, 66, 73};
// Bag positions of the four pre cards; 47 holds the expression card (100985), which the list
// takes by its in-use byte.
const int kPrePositions[] = {33, 34, 35, 36};
constexpr int kExpressionPosition = 47;
constexpr int kCharBackPosition = 1;
constexpr int kListBackPosition = 2;

// Bag positions of the equip categories the record keeps by position (the order the player
// record lists its in-use slots in); the other categories go by the ids of the kind table.
struct SPositionCategory {
    int position;
    int category;
};
// Read as {position, category}: an item in use at position 3 belongs to category 4, one at
// position 8 to category 7. A position without a row is resolved by item id in NoteInUse.
const SPositionCategory kCategoryPositions[] = {
    {3, 4},   {4, 0},   {5, 1},   {6, 2},   {7, 5},   {8, 7},   {9, 8},   {10, 6},  {11, 3},
    {12, 9},  {13, 10}, {14, 11}, {15, 13}, {16, 15}, {17, 14}, {48, 20}, {71, 27}, {72, 29},
};

// Preview of each equip category (index 0 to 37).
const EPreview kPreviews[kEquipCategories] = {
    EPreview::Flat,  EPreview::Flat,  EPreview::Flat,  EPreview::Flat,  EPreview::Flat,    EPreview::Flat,
    EPreview::Flat,  EPreview::Picture, EPreview::Flat, EPreview::Flat,  EPreview::Flat,    EPreview::Flat,
    EPreview::Picture, EPreview::Flat, EPreview::Flat, EPreview::Flat,  EPreview::Flat,    EPreview::Flat,
    EPreview::Flat,  EPreview::Flat,  EPreview::Model, EPreview::Model, EPreview::Model,   EPreview::Model,
    EPreview::Model, EPreview::Model, EPreview::Model, EPreview::Model, EPreview::Model,   EPreview::Model,
    EPreview::Model, EPreview::Model, EPreview::Model, EPreview::Model, EPreview::Model,   EPreview::Model,
    EPreview::Model, EPreview::Model,
};

constexpr int kFirstHuntCategory = 21;
constexpr int kLastHuntCategory = 23;
constexpr int32_t kFirstHuntCard = 101028;
// Added to the category it gives the card slot: 21 + (3 - 21) = 3, and 23 gives 5.
constexpr int32_t kHuntCardKindOffset = 3 - kFirstHuntCategory; // card slots 3, 4, 5

bool ValidCategory(int category) { return category >= 0 && category < kEquipCategories; }
} // namespace

bool InRange(uint32_t itemId, uint32_t first, uint32_t last) { return itemId >= first && itemId <= last; }

int32_t ItemKindOf(uint32_t itemId)
{
    // Ids outside the span get 0 before the catalog is asked. Item 1120000 is therefore listed by
    // the cabinet but has no kind of its own.
    if (itemId < 100000 || itemId > 1000000)
        return 0;
    // The catalog outranks the ranges below: an id of 350000 that it places in kind 22000 returns
    // 22000, although the ranges alone would give 0. Without a catalog only the ranges decide.
    if (const CItemCatalog* catalog = CItemCatalog::Get()) {
        if (catalog->IsKind22000Item(itemId))
            return 22000;
        if (catalog->IsKind25000Item(itemId))
            return 25000;
    }
    // Has to stand before the test against 200000, which would otherwise turn these thirteen ids
    // into kind 21000.
    if (InRange(itemId, 100986, 100998))
        return 24000;
    if (itemId < 200000)
        return 21000;
    if (itemId >= 300000)
        return 0;
    // Only 200000 to 299999 get this far.
    return 24000;
}

bool IsCabinetItem(uint32_t itemId) { return InAny(itemId, kCabinetRanges); }
bool IsPictureItem(uint32_t itemId) { return InAny(itemId, kPictureRanges); }
bool IsCoupleCertificate(uint32_t itemId) { return InAny(itemId, kCertificateRanges); }

bool IsMotionCardPosition(int position)
{
    for (int p : kMotionPositions)
        if (p == position)
            return true;
    return false;
}

bool IsPreCardPosition(int position)
{
    for (int p : kPrePositions)
        if (p == position)
            return true;
    // Position 47 counts as a pre card position but stays out of kPrePositions, because NoteInUse
    // uses the index in that table as the index into preCards.
    return position == kExpressionPosition;
}

// An invalid category falls back to Flat. In the table, 7 and 12 are pictures and 20 to 37 are
// models.
EPreview PreviewOfCategory(int category) { return ValidCategory(category) ? kPreviews[category] : EPreview::Flat; }

int32_t InUseItemOfCategory(const SPlayerFields& own, int category)
{
    if (!ValidCategory(category))
        return INT_MAX;
    // These three are not read from the player's record. Category 22 asks the manager about card
    // slot 22 - 18 = 4 and, if it is equipped, yields item 101028 + 1 = 101029. A missing manager
    // counts as nothing equipped.
    if (category >= kFirstHuntCategory && category <= kLastHuntCategory) {
        const CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
        const int32_t kind = category + kHuntCardKindOffset;
        return hunt && hunt->IsEquipped(&kind) ? kFirstHuntCard + (category - kFirstHuntCategory) : INT_MAX;
    }
    return own.m_bagInUse.categories[category].item;
}

bool IsNoneInCategory(int category, int32_t itemId)
{
    if (category == 19)
        return false;
    // An empty slot is 0 in these two categories, so a test against INT_MAX would take it for an
    // item.
    if (category == 27 || category == 29)
        return itemId == 0;
    return itemId == INT_MAX;
}

int InUsePositionOfCategory(const SPlayerFields& own, int category)
{
    return ValidCategory(category) ? own.m_bagInUse.categories[category].slot : -1;
}

void ClearInUse(SPlayerFields& own)
{
    own.m_bagInUse.Clear();
    // The two backgrounds are stored outside m_bagInUse, so its Clear does not reach them.
    own.m_charBackItem = INT_MAX;
    own.m_listBackItem = INT_MAX;
}

// Files one record under the first rule that matches: backgrounds, motion cards, pre cards,
// categories by position, then category by id. Records that are not in use are ignored, never used
// to empty a slot.
void NoteInUse(SPlayerFields& own, const CBagItem& record, const std::unordered_map<uint32_t, int32_t>& kinds)
{
    if (record.inUse != 1)
        return;
    const int position = record.slot;
    const auto id = static_cast<int32_t>(record.itemId);
    if (position == kCharBackPosition) {
        own.m_charBackItem = id;
        return;
    }
    if (position == kListBackPosition) {
        own.m_listBackItem = id;
        return;
    }
    // The index in the table is the index in the record: position 24 is the third entry and fills
    // motionCards[2]. Reordering the table would move cards between slots.
    for (size_t i = 0; i < std::size(kMotionPositions); ++i)
        if (kMotionPositions[i] == position) {
            own.m_bagInUse.motionCards[i] = id;
            return;
        }
    for (size_t i = 0; i < std::size(kPrePositions); ++i)
        if (kPrePositions[i] == position) {
            own.m_bagInUse.preCards[i] = id;
            return;
        }
    int category = -1;
    for (const SPositionCategory& row : kCategoryPositions)
        if (row.position == position)
            category = row.category;
    // The id is consulted only when the position has no row, so the position wins if the two
    // disagree. An id missing from `kinds` leaves -1, and the record is dropped below.
    if (category < 0)
        if (auto kind = kinds.find(record.itemId); kind != kinds.end())
            category = kind->second;
    if (ValidCategory(category))
        own.m_bagInUse.categories[category] = {static_cast<int16_t>(position), id};
}

bool ReleaseInUseAt(SPlayerFields& own, int position)
{
    // An already empty background does not count as released; the search goes on and can still end
    // in false.
    if (position == kCharBackPosition && own.m_charBackItem != INT_MAX) {
        own.m_charBackItem = INT_MAX;
        return true;
    }
    if (position == kListBackPosition && own.m_listBackItem != INT_MAX) {
        own.m_listBackItem = INT_MAX;
        return true;
    }
    // The categories in the order the record keeps their slots.
    static const int kOrder[] = {4, 0, 1, 2, 5, 8, 6, 3, 7, 9, 10, 11, 13, 15, 14};
    for (int category : kOrder) {
        SItemSlot& slot = own.m_bagInUse.categories[category];
        // Compares the position stored by NoteInUse, not the fixed table, so a category with
        // nothing in use does not match by its usual position.
        if (slot.slot == position) {
            slot = {-1, INT_MAX};
            return true;
        }
    }
    for (size_t i = 0; i < std::size(kMotionPositions); ++i)
        if (kMotionPositions[i] == position && own.m_bagInUse.motionCards[i] != INT_MAX) {
            own.m_bagInUse.motionCards[i] = INT_MAX;
            return true;
        }
    // Category 24 has no fixed position. Its slot holds whatever position NoteInUse recorded after
    // finding the category by item id.
    SItemSlot& rename = own.m_bagInUse.categories[24];
    if (rename.slot == position) {
        rename = {-1, INT_MAX};
        return true;
    }
    return false;
}

bool IsInUse(const SPlayerFields& own, int32_t itemId)
{
    if (itemId == own.m_charBackItem || itemId == own.m_listBackItem || itemId == own.m_slotValues[1])
        return true;
    for (int c = 0; c < kEquipCategories; ++c) {
        // The hunting categories are left out because InUseItemOfCategory takes them from the hunt
        // manager and not from this record. Category 27 is passed over as well.
        if (c == 27 || (c >= kFirstHuntCategory && c <= kLastHuntCategory))
            continue;
        if (own.m_bagInUse.categories[c].item == itemId)
            return true;
    }
    for (int32_t id : own.m_bagInUse.motionCards)
        if (id == itemId)
            return true;
    for (int32_t id : own.m_bagInUse.preCards)
        if (id == itemId)
            return true;
    return false;
}

} // namespace itembag
