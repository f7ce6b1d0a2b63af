#pragma once
// What the song screen's intros and play displays need of our gameplay layouts and the starter
// set: their controls, effects and rotations (added to every song layout), and the item and
// lean-gauge pictures the screen loads by file name.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SGameplayDisplayNames {
    std::vector<std::string> controls;
    std::vector<std::string> progressBars;
    std::vector<std::string> effects;   // fades
    std::vector<std::string> rotations; // Circumgyrate
};
const SGameplayDisplayNames& GameplayDisplayNames();

// The sixteen item pictures `gameplay\PlayItem\item\Item%d.png` (0..15) and the lean gauge's
// `gameplay\PlayShowTime\energy_lean\empty.png` and `%d.png` (1..15): member name below the UI
// package and PNG bytes, 24 x 24 each in a colour of its own.
std::vector<std::pair<std::string, std::vector<uint8_t>>> GameplayDisplayPictures();
uint32_t GameplayItemPictureColour(int kind);
uint32_t GameplayLeanPictureColour(int frame);
constexpr uint32_t kGameplayDisplayPictureSide = 24;

} // namespace testsupport
