/*
 * Decides from the tile's data alone what entering or leaving it does, and keeps no state between
 * calls. Entering runs through a chain of early returns, each leaving the result as filled so far,
 * so the order of the checks matters.
 */
#include "state/shop/ShopHover.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int32_t kSetCategory = 14000;
constexpr int32_t kCurrencyPoints = 1020;
constexpr int32_t kCurrencyGoldLeaves = 1530;
constexpr int32_t kPetKind = 41000;
// Flat goods that never turn on a goods tile; the recommended tiles turn kinds 9 and 109.
const int32_t kFlatGoodsKinds[] = {7, 9, 57, 107, 109, 157};
const int32_t kFlatRecommendKinds[] = {7, 57, 107, 157};
constexpr int32_t kFirstSoundItem = 2102, kLastSoundItem = 2107;
constexpr int kFirstSoundEffect = 85;

// Kind 41000 counts as without a model too, while 42000 and 43000 are the exceptions.
bool WithoutModel(int32_t kind)
{
    return kind >= 21000 && kind != 42000 && kind != 43000;
}
} // namespace

SShopHoverResult ShopHoverEnter(const SShopHoverInput& in)
{
    SShopHoverResult r;
    const bool goods = in.set == CShopTileZoom::SET_GOODS;
    if (goods && in.category == kSetCategory && in.currency != kCurrencyPoints && in.currency != kCurrencyGoldLeaves)
        return r;
    if (!in.hasRecord)
        return r;
    // Set before the model check, because kind 41000 returns there: such a tile has its pet sound
    // but does not turn.
    r.petSound = in.kind == kPetKind;
    if (WithoutModel(in.kind))
        return r;
    const int32_t* first = goods ? std::begin(kFlatGoodsKinds) : std::begin(kFlatRecommendKinds);
    const int32_t* last = goods ? std::end(kFlatGoodsKinds) : std::end(kFlatRecommendKinds);
    if (std::find(first, last, in.kind) != last || in.itemId == 21993 || in.itemId == 21994)
        return r;
    r.turns = true;
    // The items map to consecutive effects, so item 2104 plays 85 + 2 = 87.
    if (in.itemId >= kFirstSoundItem && in.itemId <= kLastSoundItem)
        r.effect = kFirstSoundEffect + (in.itemId - kFirstSoundItem);
    return r;
}

bool ShopHoverLeaveStops(const SShopHoverInput& in)
{
    if (in.set == CShopTileZoom::SET_GOODS && in.category == kSetCategory && in.currency != kCurrencyPoints)
        return true;
    return !in.hasRecord || WithoutModel(in.kind);
}
