#pragma once
// The puzzle dialog's local data, needed before any answer arrives: piece keys, each puzzle's
// fragment pictures as the archive index lists them, `taskinfo.txt` with its rows, the panel's
// line breaking and the element an item becomes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SArcEntry;

namespace pieces {

constexpr int kPuzzles = 7;           // puzzles 1..7; entry 0 of the puzzle array is the random target
constexpr int kPieceButtons = 7;      // Piece0..Piece6
constexpr uint32_t kPuzzleIdStep = 1000;
// A server piece id carries the piece number in its last digit.
constexpr int kMaxPieceNumber = 9;
constexpr const char* kTaskFile = "taskinfo.txt";
constexpr const char* kRandomPicture = "PiecesDlg\\Random.png";

// Puzzle id x 100 + piece number (from 1).
constexpr uint32_t PieceKey(uint32_t puzzleId, uint32_t piece) { return puzzleId * 100 + piece; }
// The key of a server piece id: its tens digit is dropped.
constexpr uint32_t PieceKeyOf(uint32_t serverId) { return serverId / 100 * 100 + serverId % 10; }

struct PuzzleInfo {
    uint32_t id = 0;
    int32_t transformPrice = 0;
    uint8_t complete = 0;
    std::string normal;
    std::string grey;
    // Fragment numbers start at 1, so fragment n sits at index n - 1 of each list.
    std::vector<std::string> unchecked, checked, show, mask;
    size_t PieceCount() const { return unchecked.size(); }
};

// Looks a path up in the archive index (the running client passes CArcFile::FindEntry).
using EntryFinder = std::function<const SArcEntry*(const char* path)>;

// The sex folder: "male" for a non-zero sex byte, else "female".
const char* SexFolder(uint8_t sex);
// Slot 0 is the random target, slots 1..7 the puzzles. Fragments are taken in order from 1 for
// as long as each has a picture and that picture comes from the archive fragment 1's came from
// (pictures outside any patch count as one source); a missing fragment, a picture from another
// source or kMaxPieceNumber stops the puzzle, so a half-installed patch never mixes two sets.
std::vector<PuzzleInfo> BuildPuzzles(uint8_t sex, const EntryFinder& find);

struct PieceTaskInfo {
    std::string text; // one word (the table's columns are split on spaces), 259 bytes at most
    int32_t target = 0;
    int32_t award = 0;
};
using TaskMap = std::map<int32_t, PieceTaskInfo>;

// The id of each table row: ids come in tens and each ten uses its first eight (1..8, 11..18, 21..28 ...).
int32_t TaskIdOfRow(int row);
// Reads the rows of the table text (lines "text target award"). Every line takes the next id;
// one that does not scan is logged and holds no task.
TaskMap ReadTaskInfo(const char* data, size_t size);
// `taskinfo.txt` from the data package (empty when it is missing).
TaskMap LoadTaskInfo();

// Breaks a task's text into the panel's lines of 16 bytes, one byte fewer where a GBK character
// would straddle the break. The line count is length / 16 + 1, so a 16-byte text ends with a
// blank line.
std::vector<std::string> TaskRows(const std::string& text);

// The alchemy element of an item id, or null.
const char* AlchemyElementName(uint32_t itemId);

} // namespace pieces
