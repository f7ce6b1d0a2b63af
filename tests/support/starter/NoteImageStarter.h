#pragma once
// Our note panel pictures, written by code: the image sets (`.dgn`) and boards of the package
// `Datas\NoteImage.bin` and the effect sets (`.dge`) of `Datas\Effect.bin`. Every lane has a
// colour of its own: its idle key, key flash, notes, long-note bodies and hit sparks; the panel
// is a dark board with a lighter stripe a lane; the judgement words, the combo word and its digits
// are written in block letters, each word in a colour of its own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// 0xAARRGGBB of lane 0..3 (the four-key lanes; further lanes repeat them).
uint32_t StarterLaneColour(int lane);
// The colour of the judgement word of class 0..4 (classes 0 and 1 share the miss word).
uint32_t StarterJudgementColour(int judgementClass);
// The word of class 0..4: "MISS", "MISS", "BAD", "COOL", "PERFECT".
const char* StarterJudgementWord(int judgementClass);
constexpr uint32_t kStarterNoteWidth = 66, kStarterNoteHeight = 24;
constexpr uint32_t kStarterKeyWidth = 66, kStarterKeyHeight = 60;

// Member names (`NoteImage\...` and `effect\...`) and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> NoteImageFiles();
void AddNoteImageStarterFiles(ArchiveWriter& archive);

} // namespace testsupport
