#pragma once
// The item bag's rules over item ids and bag positions: the tab kind of an item, the items the
// cabinet shows and those it shows as pictures, the couple certificates, which bag positions hold
// motion cards, pre cards and the equip categories, and the 38 equip categories with the item in
// use and the way the equipped panel draws it.
#include <cstdint>
#include <unordered_map>

class CBagItem;
struct SPlayerFields;

namespace itembag {

constexpr int kEquipCategories = 38;
constexpr int kTitleCardCategory = 18;
constexpr uint32_t kExpressionCard = 100985;

// The kind number the tabs filter by (0: only the tab of all items).
int32_t ItemKindOf(uint32_t itemId);
// Items the cabinet lists: 100000..600000, 699999..999999, 1120000..1129999.
bool IsCabinetItem(uint32_t itemId);
// Items shown by their 2D picture (the photo stickers and backgrounds among them).
bool IsPictureItem(uint32_t itemId);
bool InRange(uint32_t itemId, uint32_t first, uint32_t last);
// The couple registration certificates.
bool IsCoupleCertificate(uint32_t itemId);

// Bag positions whose item in use switches the equipped panel to the motion cards or the pre cards.
bool IsMotionCardPosition(int position);
bool IsPreCardPosition(int position);

enum class EPreview { Flat, Model, Picture };
EPreview PreviewOfCategory(int category);
// The own record's item in use of a category (the monster-hunting cards from their manager).
int32_t InUseItemOfCategory(const SPlayerFields& own, int category);
// True when `itemId` means "nothing in use" in the category (category 19 always shows).
bool IsNoneInCategory(int category, int32_t itemId);
// The bag position of a category's item in use (-1 none).
int InUsePositionOfCategory(const SPlayerFields& own, int category);

// Forgets every item in use of the bag's view (before a bag list is read again).
void ClearInUse(SPlayerFields& own);
// Notes one record of the bag list that is in use: by its bag position when the position is
// known, else by the equip category of its id in `kinds`.
void NoteInUse(SPlayerFields& own, const CBagItem& record, const std::unordered_map<uint32_t, int32_t>& kinds);
// A sold item's place: the first in-use slot at that bag position is emptied (the backgrounds,
// the categories kept by position, the motion cards, then the rename card). False when none is.
bool ReleaseInUseAt(SPlayerFields& own, int position);
// True when `itemId` is any item the own record has in use (the cabinet's in-use mark).
bool IsInUse(const SPlayerFields& own, int32_t itemId);

} // namespace itembag
