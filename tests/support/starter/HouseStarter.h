#pragma once
// What a house room (state 6 in a shared house) needs of the starter set: the three house
// scenes 39, 40 and 41 with their packages, the garden's pots and plants as coloured boxes (a
// brown pot, green plants), the pot indicators' six picture lists of `PlantExpr\` and the plant
// tip of `PlantTip\`, and the house photo's background.
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SGameplayPicture;

constexpr uint32_t kHousePotColour = 0xFF8B5A2Bu;
constexpr uint32_t kHousePlantColour = 0xFF30C040u;
// The half side of a pot's and a plant's box, standing on the ground at the pot's place.
constexpr float kHousePotHalf = 12.0f;
// `PlantExpr\expr100.an`, `exprjiaoshui.an` (water), `exprshifei.an` (fertiliser),
// `exprzhuochong.an` (bugs), `exprother.an`, `exprshouhuo.an` (harvest): three frames each, one
// colour a list; `PlantTip\planttip.an` of four frames.
const std::vector<SGameplayPicture>& HousePictures();
// House scene 40's sofa (object 7) as a box in the room camera's view, right of the third pot
// (its three places lie out of the view's left edge), so that a press on it asks to sit down.
constexpr float kHouseSofaX = 40.0f, kHouseSofaZ = 150.0f, kHouseSofaHalf = 12.0f;
constexpr uint32_t kHouseSofaColour = 0xFF4060A0u;
// House scene 40's task board (object 4) as a violet box of the sofa's size standing above it,
// so that a press on it opens the shared-house tasks in the own house.
constexpr float kHouseTaskBoardY = 56.0f;
constexpr uint32_t kHouseTaskBoardColour = 0xFF9050C0u;
// House scene 40's photo frame (object 10) as a box on the left of the task board, at the
// board's height, plain grey until a house photo is put on it.
constexpr float kHousePhotoFrameX = -40.0f, kHousePhotoFrameHalf = 16.0f;
constexpr uint32_t kHousePhotoFrameColour = 0xFF808080u;
// House scene 40's wall (object 12, whose texture the wallpaper replaces) as a box between the
// photo frame and the task board, at their height, in the house camera's view.
constexpr float kHouseWallX = 0.0f, kHouseWallHalf = 12.0f;
constexpr uint32_t kHouseWallColour = 0xFFE0D8C0u;
// The house photo's background `PhotoSticker\PS_BG_1.png`: 408 x 280 in one colour.
constexpr uint32_t kHousePhotoBackgroundColour = 0xFFF0B0D0u;
void AddHouseStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
