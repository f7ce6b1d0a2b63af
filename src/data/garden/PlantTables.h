#pragma once
// The garden's plant texts. The first set (rows 0..14) belongs to the shared house's information
// dialog; the second to the plant dialogs: names and products by panel index (0..16), stage
// names (stages 1..3), harvest texts by product value, and the names by kind slot (1..18).
// The room's own name list (data/room/RoomNameTables) is another table and stays apart.
#include <cstddef>
#include <cstdint>

namespace garden {

constexpr size_t kHousePlantRows = 15;
constexpr size_t kPanelPlants = 17;
constexpr size_t kPlantStageCount = 3;
constexpr size_t kHarvestTexts = 20;
constexpr size_t kKindSlots = 18;

extern const char* const kHousePlantNames[kHousePlantRows];
extern const char* const kHousePlantProducts[kHousePlantRows];
// A line break inside a description is '\n'.
extern const char* const kHousePlantDescriptions[kHousePlantRows];

extern const char* const kPlantNames[kPanelPlants];
extern const char* const kPlantProducts[kPanelPlants];
// Stage 1 at entry 0.
extern const char* const kPlantStages[kPlantStageCount];
extern const char* const kPlantHarvestTexts[kHarvestTexts];
extern const int32_t kPlantHarvestProducts[kHarvestTexts];
// Kind slot 1 at entry 0.
extern const char* const kPlantNamesByKind[kKindSlots];

// The name of growth stage 1..3; null for any other stage.
const char* PlantStageName(int32_t stage);
// The name of kind slot 1..18; null outside.
const char* PlantNameOfSlot(int32_t slot);
// The harvest text entry a product value selects; -1 when no entry has it (0 included).
int32_t HarvestTextIndex(int32_t product);

} // namespace garden
