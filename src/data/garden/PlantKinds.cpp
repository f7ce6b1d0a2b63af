/*
 * Holds the plant tables and the rules that turn a panel index, a kind code or a pot style into
 * prices, growth points and mesh names. Three numberings meet here: the panel index orders the
 * price and preview tables, the kind slot less one orders the growth table, and the kind code is
 * matched against the stage mesh rows. PanelKindSlot, PanelKindCode and KindSlotOfCode convert
 * between them, and a lookup with the wrong number gives another plant's value. The tables are
 * constant; ScalePlantTables returns scaled copies by value.
 */
#include "data/garden/PlantKinds.h"

namespace garden {

const uint32_t kPlantPrices[kPlantPriceEntries] = {500, 1200, 80, 80, 120, 900, 800, 200, 0, 300, 200, 10000, 10000, 500, 200, 500, 900, 0};
const int32_t kPlantLeafPrices[kPlantPriceEntries] = {250, 600, 40, 40, 60, 450, 400, 100, -1, 300, 100, 400, 450, 0, 0, 0, 0, 0};
const int32_t kPlantProductItems[kPlantPriceEntries] = {12839, 12837, 101000, 101001, 100140, 15320, 101003, 101002, 0, 101115, 0, 101202, 101203, 202093, 202094, 202095, 202096, 0};
// The order differs from the price tables after the mystery plant. Panel index 11 has kind slot 13
// and so uses entry 12, which is 650.
const int32_t kPlantGrowthPoints[kKindSlots] = {1500, 3000, 800, 500, 800, 2500, 2000, 800, 0, 300, 800, 800, 650, 800, 100, 200, 400, 800};

// The rows follow the panel index, so a new plant must be inserted at the same position here as in
// the price tables.
const char* const kPlantPreviewMeshes[kPanelPlants][kMeshStyles] = {
    {"101007_hua04", "101058_hua04", "101080_hua04"},
    {"101020_hua17", "101071_hua17", "101093_hua17"},
    {"101006_hua03", "101057_hua03", "101079_hua03"},
    {"101012_hua09", "101063_hua09", "101085_hua09"},
    {"101008_hua05", "101059_hua05", "101081_hua05"},
    {"101011_hua08", "101062_hua08", "101084_hua08"},
    {"101009_hua06", "101060_hua06", "101082_hua06"},
    {"101010_hua07", "101061_hua07", "101083_hua07"},
    {"101010_hua07", "101061_hua07", "101083_hua07"},
    {"101101_hua03", "101104_hua06", "101107_hua09"},
    {"101021_hua18", "101072_hua18", "101094_hua18"},
    {"101207_hua02", "101210_hua05", "101209_hua04"},
    {"101211_hua06", "101211_hua06", "101213_hua08"},
    {"101229_hua02", "101229_hua02", "101229_hua02"},
    {"101231_hua04", "101231_hua04", "101231_hua04"},
    {"101233_hua06", "101233_hua06", "101233_hua06"},
    {"101235_hua08", "101235_hua08", "101235_hua08"},
};

// Each inner pair holds the meshes of stage 2 and stage 3. Kind 9 at stage 3 in pot style 1 uses
// the row {8, 9} and gets "101061_hua07". Rows are found by their kinds, so their order is free as
// long as no kind stands in two rows.
const SPlantStageMeshes kPlantStageMeshes[kStageMeshRows] = {
    {{1, 0}, {{"101005_hua02", "101007_hua04"}, {"101056_hua02", "101058_hua04"}, {"101078_hua02", "101080_hua04"}}},
    {{2, 0}, {{"101019_hua16", "101020_hua17"}, {"101070_hua16", "101071_hua17"}, {"101092_hua16", "101093_hua17"}}},
    {{3, 0}, {{"101015_hua12", "101006_hua03"}, {"101073_hua19", "101057_hua03"}, {"101095_hua19", "101079_hua03"}}},
    {{4, 0}, {{"101017_hua14", "101012_hua09"}, {"101068_hua14", "101063_hua09"}, {"101090_hua14", "101085_hua09"}}},
    {{5, 0}, {{"101014_hua11", "101008_hua05"}, {"101065_hua11", "101059_hua05"}, {"101087_hua11", "101081_hua05"}}},
    {{6, 0}, {{"101016_hua13", "101011_hua08"}, {"101067_hua13", "101062_hua08"}, {"101089_hua13", "101084_hua08"}}},
    {{7, 0}, {{"101013_hua10", "101009_hua06"}, {"101064_hua10", "101060_hua06"}, {"101086_hua10", "101082_hua06"}}},
    {{8, 9}, {{"101018_hua15", "101010_hua07"}, {"101069_hua15", "101061_hua07"}, {"101091_hua15", "101083_hua07"}}},
    {{10, 0}, {{"101100_hua02", "101101_hua03"}, {"101103_hua05", "101104_hua06"}, {"101106_hua08", "101107_hua09"}}},
    {{11, 0}, {{"101026_hua23", "101027_hua24"}, {"101075_hua21", "101076_hua22"}, {"101097_hua21", "101098_hua22"}}},
    {{12, 0}, {{"101024_hua21", "101025_hua22"}, {"101066_hua12", "101074_hua20"}, {"101088_hua12", "101096_hua20"}}},
    {{17, 0}, {{"101206_hua01", "101207_hua02"}, {"101214_hua09", "101215_hua10"}, {"101208_hua03", "101209_hua04"}}},
    {{18, 0}, {{"101210_hua05", "101211_hua06"}, {"101216_hua11", "101217_hua12"}, {"101212_hua07", "101213_hua08"}}},
    {{13, 19}, {{"101228_hua01", "101229_hua02"}, {"101229_hua02", "101229_hua02"}, {"101229_hua02", "101229_hua02"}}},
    {{14, 20}, {{"101230_hua03", "101231_hua04"}, {"101231_hua04", "101231_hua04"}, {"101231_hua04", "101231_hua04"}}},
    {{15, 21}, {{"101232_hua05", "101233_hua06"}, {"101233_hua06", "101233_hua06"}, {"101233_hua06", "101233_hua06"}}},
    {{16, 22}, {{"101234_hua07", "101235_hua08"}, {"101235_hua08", "101235_hua08"}, {"101235_hua08", "101235_hua08"}}},
};

const SPlantFraming* StageFraming(int32_t stage)
{
    if (stage == 1 || stage == 2)
        return &kYoungPlantFraming;
    return stage == 3 ? &kRipePlantFraming : nullptr;
}

int32_t PanelKindSlot(int32_t index)
{
    if (index < 0 || size_t(index) >= kPanelPlants)
        return 0;
    // Slot 12 belongs to no panel index, hence the jump: index 10 gives slot 11, index 11 gives 13
    // and index 16 gives 18.
    return index <= kMysteryIndex ? index + 1 : index + 2;
}

uint8_t PanelKindCode(int32_t index)
{
    if (index < 0 || size_t(index) >= kPanelPlants)
        return 0;
    if (index < kMysteryIndex)
        return uint8_t(index + 1);
    // The mystery plant's code 255 is outside the range of KindSlotOfCode, which returns 0 for it.
    // Its slot comes from PanelKindSlot.
    if (index == kMysteryIndex)
        return kMysteryKind;
    return uint8_t(index + 6); // 11 -> 17 .. 16 -> 22
}

int32_t KindSlotOfCode(int32_t kind)
{
    if (kind < 1 || kind > kLastFlowerKind)
        return 0;
    // Codes above 16 move down by 4, so 17 gives slot 13 and 22 gives slot 18.
    return kind <= 16 ? kind : kind - 4;
}

bool PricedInG(int32_t index) { return index >= 11 && index <= 13; }

bool IsFlowerIndex(int32_t index) { return index >= kFirstFlowerIndex && index <= kLastFlowerIndex; }

uint8_t FlowerWetnessMax(int32_t kind)
{
    switch (kind) {
    case 19: return 2;
    case 20: return 5;
    case 21: return 10;
    case 22: return 20;
    // The value 255 is a marker, not a maximum, so callers must test for it before comparing a
    // wetness with the result.
    default: return kNoWetnessRule;
    }
}

int64_t ScalePrice(int64_t entry, int32_t percent)
{
    // A leaf price of -1 means none and has to survive scaling. At 50 percent the product is -50,
    // and -((50 + 99) / 100) gives -1, where plain division would give 0, a free plant. This holds
    // for 1 to 100 percent. A positive entry such as 250 at 75 percent gives 187.
    const int64_t product = entry * percent;
    // Rounding down, negative entries included.
    return product >= 0 ? product / 100 : -((-product + 99) / 100);
}

int32_t GrowthPercentOfStyle(int32_t style, int32_t currentKind)
{
    // The test for a flower comes first, so the pot style has no effect on one.
    if (currentKind >= kFirstFlowerKind && currentKind <= kLastFlowerKind)
        return 100;
    switch (style) {
    case 1: return 75;
    case 2: return 50;
    default: return 100;
    }
}

// The product is formed in 64 bits, so a large entry cannot overflow before the division. 650 at
// 75 percent gives 487.
int32_t ScaleGrowth(int32_t entry, int32_t percent) { return int32_t(int64_t(entry) * percent / 100); }

SScaledPlantTables ScalePlantTables(int32_t pricePercent, int32_t growthPercent)
{
    SScaledPlantTables t{};
    for (size_t i = 0; i < kPlantPriceEntries; ++i) {
        t.prices[i] = uint32_t(ScalePrice(kPlantPrices[i], pricePercent));
        // The target is unsigned, so a leaf price of -1 is stored as 0xFFFFFFFF. Readers must
        // compare with that value rather than test for a negative one.
        t.leafPrices[i] = uint32_t(ScalePrice(kPlantLeafPrices[i], pricePercent));
    }
    // This table is indexed by kind slot less one, not by panel index like the two above.
    for (size_t i = 0; i < kKindSlots; ++i)
        t.growth[i] = ScaleGrowth(kPlantGrowthPoints[i], growthPercent);
    return t;
}

int32_t MeshStyle(int32_t potStyle) { return potStyle == 0 ? 0 : potStyle == 1 ? 1 : 2; }

const char* PreviewMesh(int32_t index, int32_t potStyle)
{
    // The index is checked before it reaches the table; MeshStyle brings any pot style into 0 to
    // 2.
    if (index < 0 || size_t(index) >= kPanelPlants)
        return nullptr;
    return kPlantPreviewMeshes[index][MeshStyle(potStyle)];
}

const char* StageMesh(int32_t kind, int32_t stage, int32_t potStyle)
{
    const int32_t style = MeshStyle(potStyle);
    const SPlantStageMeshes* row = nullptr;
    // The second kind of a single-kind row is 0, so without the test for a positive kind a kind of
    // 0 would match such rows.
    for (const SPlantStageMeshes& r : kPlantStageMeshes)
        if (kind > 0 && (r.kinds[0] == kind || r.kinds[1] == kind))
            row = &r;
    if (!row || stage < 1 || stage > 3)
        return nullptr;
    // Sprouts are not in the row, but the row must have been found first, so an unknown kind gives
    // null at stage 1 too.
    if (stage == 1)
        return kind == kRichTreeKind ? kRichTreeSproutMeshes[style] : kSproutMeshes[style];
    // Only stages 2 and 3 get here, and they map to columns 0 and 1.
    return row->meshes[style][stage - 2];
}

} // namespace garden
