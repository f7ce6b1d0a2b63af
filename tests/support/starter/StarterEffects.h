#pragma once
// The effect package `Datas\3DEft.bin` of the starter set: its mesh and texture lists (empty: the
// starter set has no effect meshes or textures) and one .eft file for every named row of the
// built-in effect table, each an empty effect but one. The client loads them all at start-up;
// without them every start would log the missing lists as an error.
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// The image of an empty effect file: version 2, the rest left out (read as zero).
std::vector<uint8_t> StarterEmptyEffectImage();
// The demo player's coat with an effect (worn in the demo server's own information, its
// Datas\dress.txt row on the man's starter coat) and that effect: an endless, untextured quad of
// its own colour, drawn added to what is behind it.
constexpr int32_t kStarterEffectCoatItem = 18231;
constexpr int kStarterCoatEffect = 204;
constexpr uint32_t kStarterCoatEffectColour = 0xFF8C00; // RGB
constexpr float kStarterCoatEffectSize = 6.0f;
std::vector<uint8_t> StarterCoatEffectImage();
// The hand-trail drop of the bangles 102046 and 102050 (worn by 阿杰 in the demo's room 1): an
// endless, untextured quad of its own colour, 8 units wide at the drop's scale of 5, added to what
// is behind it as the coat's effect is.
constexpr int kStarterTrailEffect = 736;
constexpr uint32_t kStarterTrailEffectColour = 0xD0FF00; // RGB
constexpr float kStarterTrailEffectSize = 1.6f;
std::vector<uint8_t> StarterTrailEffectImage();
void AddStarterEffectPackage(ArchiveWriter& archive);

} // namespace testsupport
