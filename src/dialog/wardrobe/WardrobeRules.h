#pragma once
// What the house wardrobe decides without its screen: where a listed item lies, which category
// label lists it, which worn slot it fills, how the cabinet list is ordered once whole, page
// counts, how an item is previewed (picture, wing slot, shop skeleton) and the tip texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/items/BagItem.h"

namespace wardrobe {

constexpr int kPageSlots = 9;
constexpr int kWornSlots = 21;
// The category label that lists every cabinet item.
constexpr int kCategoryAll = 21;
constexpr int kClassPages = 3;
// Where a listed item lies: the wire's 16-bit place read as signed.
constexpr int kPlaceCabinet = -1;
constexpr int kPlaceGiftBox = -2;
// A count of 0xFFFF: the item is not counted and no count is shown.
constexpr uint16_t kUncounted = 0xFFFF;
constexpr const char* kPermanentTerm = "永久";

struct SCategoryLabel {
    const char* name;
    int category;
    int classPage;
};
// The eighteen category labels in their layout order.
constexpr int kCategoryLabels = 18;
extern const SCategoryLabel kCategoryLabelTable[kCategoryLabels];

int PlaceOf(const CBagItem& item);
// Only the exact term "永久" lets an item be split (a longer text that contains it does not).
bool IsSplitPermanent(const CBagItem& item);
// The part of an item: its dress entry's part code modulo 100 (women's codes are 100 higher);
// -1 for an entry without a part.
int PartOfItem(int32_t itemId);
int PartCodeOfItem(int32_t itemId);
bool BelongsToCategory(int part, int category);
// The worn-item slot 0..20 a worn item of the part fills; -1 for a part without one.
int WornSlotOfPart(int part);
// The slot a part is ordered under once the list is whole (50 as 2, 51 as 1, 57 as 7, 0..20 as
// themselves); -1 for the parts that then leave the cabinet list.
int OrderSlotOfPart(int part);
// Re-orders the cabinet records by order slot 0..20, each slot's records in their previous order;
// records without an order slot are dropped.
void OrderCabinetBySlot(std::vector<CBagItem>& items);
// Pages of the cabinet for its capacity (at least 1).
int PageCountOf(uint16_t capacity);
// How many slots a page starting at `first` draws from a list of `size`.
int SlotsDrawn(size_t size, size_t first);

// Previews.
bool IsPictureOnlyItem(int32_t itemId);
bool IsWingSlotItem(int32_t itemId);
bool IsHintItem(int32_t itemId);
uint8_t PartFlagOf(int32_t itemId);
int32_t GiftDisplayIdOf(int32_t itemId);

// Tips and counts.
std::string CurrencyTag(uint8_t currency);
std::string WearTip(const CBagItem& item);
std::string GiftTip(const CBagItem& item);
// The count label of a gift slot, "X%2d".
std::string GiftCountText(uint16_t count);

} // namespace wardrobe

namespace wardrobe {

// What a wear slot's view shows for an item: the shop skeleton and its zoom index, a picture
// (from "Item2D_Pack\") or the meshes put on part slots, and a texture over one part slot.
struct SViewPart {
    int slot;
    std::string mesh;
    uint8_t flag;
    int32_t itemId;
};
struct SWearView {
    const char* skeleton = nullptr;
    uint8_t zoom = 0;
    std::string picture; // empty: the parts below
    std::vector<SViewPart> parts;
    int textureSlot = -1; // -1: no texture
    std::string texture;
};
SWearView PlanWearView(int32_t itemId);

} // namespace wardrobe
