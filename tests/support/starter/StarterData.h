#pragma once
// A small data set made by our own code with what the client reads while it starts: the logo
// picture, the common UI picture folders (pid.dat, ani.dat, ann.dat and one generated picture
// each), the banner's pictures and the cursor pictures. `./dev.sh run` starts the client on it
// when no game data is named, and the start-up tests use it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// The folders of the UI package that start-up and shutdown read (the preload list, then the
// folders only the shutdown unloads), each once, in that order.
std::vector<std::string> StarterUIFolders();

// The logo: 800 x 600, red rising from left to right, green from top to bottom, blue 0x40,
// so that a test can tell every part of the screen from the others.
uint32_t StarterLogoPixel(uint32_t x, uint32_t y);

// Pictures of each UI folder: "<folder>_whole" (one frame: the whole 32 x 32 picture) and
// "<folder>_parts" (two frames: the left and right halves), both of the folder's own picture,
// whose colour is StarterFolderColour of the folder's place in StarterUIFolders.
uint32_t StarterFolderColour(size_t index);

// The banner of kind 1 ("Item2D_Pack\BannerBack1.an", "BannerScroll1.an" in the UI package):
// two frames each, one colour with a white frame, at the sizes the banner draws them.
constexpr uint32_t kBannerBackWidth = 336, kBannerBackHeight = 38;
constexpr uint32_t kBannerScrollWidth = 68, kBannerScrollHeight = 60;
uint32_t StarterBannerBackColour(int frame);
uint32_t StarterBannerScrollColour(int frame);

// Adds every member of the set to an archive (member names as the client asks for them).
void AddStarterData(ArchiveWriter& archive);

// Writes <folder>/Datas.sai and <folder>/Data/Datas0.sac; false when a file cannot be written.
bool WriteStarterData(const std::string& folder);
// The same with a test's own members added after the set's (a stage of its own, say).
bool WriteStarterData(const std::string& folder, const std::function<void(ArchiveWriter&)>& extra);

// A 24-bit BMP of w x h pixels given as 0xAARRGGBB (alpha dropped), rows stored bottom first.
std::vector<uint8_t> BmpBytes(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb);

} // namespace testsupport
