#pragma once
// What the plant dialogs know of each plant: the panel's order (panel index 0..16) against the
// kind code a pot stores and the kind slot (1..18) of the growth and name tables; prices in
// coins and gold leaves, growth points, product items; the rules that scale them; the flowers'
// wetness maximum; the meshes of the previews and of a planted pot by stage and pot style, and
// their framings. The 3D scene's own choice of pot meshes (system/stage/PlantModel) is another
// table: it differs for the flowers.
#include <cstddef>
#include <cstdint>

#include "data/garden/PlantTables.h"

namespace garden {

// Pay types of a planting request.
constexpr uint8_t kPayG = 0, kPayM = 1, kPayLeaves = 6, kPaySeed = 255;
constexpr uint8_t kMysteryKind = 255;
constexpr int32_t kMysteryIndex = 10;
constexpr int32_t kBeginnerPeachIndex = 8;
constexpr int32_t kRichTreeIndex = 9;
constexpr int32_t kFirstFlowerIndex = 13, kLastFlowerIndex = 16;
constexpr uint8_t kFirstFlowerKind = 19, kLastFlowerKind = 22;
constexpr uint8_t kNoWetnessRule = 255;

// By panel index; entry 17 is 0 and never read.
constexpr size_t kPlantPriceEntries = 18;
extern const uint32_t kPlantPrices[kPlantPriceEntries];
extern const int32_t kPlantLeafPrices[kPlantPriceEntries]; // -1: none
extern const int32_t kPlantProductItems[kPlantPriceEntries]; // 0: none
// By kind slot - 1.
extern const int32_t kPlantGrowthPoints[kKindSlots];

constexpr size_t kMeshStyles = 3;
// By panel index and mesh style; the file is the entry plus ".msh".
extern const char* const kPlantPreviewMeshes[kPanelPlants][kMeshStyles];
// A planted pot's stages 2 and 3 by kind (a row serves one or two kinds) and mesh style.
struct SPlantStageMeshes {
    uint8_t kinds[2]; // 0 after the row's one kind
    const char* meshes[kMeshStyles][2];
};
constexpr size_t kStageMeshRows = 17;
extern const SPlantStageMeshes kPlantStageMeshes[kStageMeshRows];
// Stage 1 (sprout): one mesh per style, kind 10 its own.
constexpr uint8_t kRichTreeKind = 10;
inline constexpr const char* kSproutMeshes[kMeshStyles] = {"101004_hua01", "101055_hua01", "101077_hua01"};
inline constexpr const char* kRichTreeSproutMeshes[kMeshStyles] = {"101099_hua01", "101102_hua04", "101105_hua07"};

// How a plant model is made and framed.
inline constexpr const char* kPlantPackage = "Datas\\scene\\Mapobj\\cohabitFirst\\Plant.bin";
inline constexpr const char* kPlantIdleMotion = "zhiwudaiji1.mot";
struct SPlantFraming {
    float x, y, z, scale;
};
inline constexpr SPlantFraming kPreviewFraming = {0.0f, 2.5f, 0.0f, 1.45f};
inline constexpr SPlantFraming kYoungPlantFraming = {0.0f, 27.5f, 0.0f, 2.9f}; // stages 1 and 2
inline constexpr SPlantFraming kRipePlantFraming = {0.0f, 10.0f, 0.0f, 2.1f};  // stage 3
// The framing of a planted pot's stage; null for a stage that keeps the framing as it was.
const SPlantFraming* StageFraming(int32_t stage);

// Panel index 0..16 to kind slot and to kind code; 0 outside the panel.
int32_t PanelKindSlot(int32_t index);
uint8_t PanelKindCode(int32_t index);
// Kind code to kind slot (the code up to 16, code - 4 above); 0 for a code outside 1..22.
int32_t KindSlotOfCode(int32_t kind);
// True when the panel index is priced in G coins (11, 12, 13), else M coins.
bool PricedInG(int32_t index);
bool IsFlowerIndex(int32_t index);
// The own flower's wetness maximum by kind code: 19..22 -> 2, 5, 10, 20; else kNoWetnessRule.
uint8_t FlowerWetnessMax(int32_t kind);

// entry x percent / 100, rounding down.
int64_t ScalePrice(int64_t entry, int32_t percent);
// The growth percentage of a pot style (0 -> 100, 1 -> 75, 2 -> 50, any other 100); a pot
// holding a flower (kind code 19..22) keeps 100.
int32_t GrowthPercentOfStyle(int32_t style, int32_t currentKind = 0);
// entry x percent / 100, rounding toward zero.
int32_t ScaleGrowth(int32_t entry, int32_t percent);

// The scaled copies a dialog keeps.
struct SScaledPlantTables {
    uint32_t prices[kPlantPriceEntries];
    uint32_t leafPrices[kPlantPriceEntries];
    int32_t growth[kKindSlots];
};
SScaledPlantTables ScalePlantTables(int32_t pricePercent, int32_t growthPercent);

// The mesh style of a pot style (0 -> 0, 1 -> 1, any other -> 2).
int32_t MeshStyle(int32_t potStyle);
// The preview mesh (without ".msh") of a panel index; null outside the panel.
const char* PreviewMesh(int32_t index, int32_t potStyle);
// The mesh (without ".msh") of a planted pot; null for a stage outside 1..3 or a kind outside
// the table.
const char* StageMesh(int32_t kind, int32_t stage, int32_t potStyle);

} // namespace garden
