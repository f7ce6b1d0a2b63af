#pragma once
// What the puzzle dialog knows without the server: how piece ids map to keys, which fragment
// pictures each puzzle has in the installed archives, the task table, how a task text wraps in
// the panel, and which element an item turns into.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SArcEntry;

namespace pieces {

constexpr int kPuzzles = 7;           // puzzles 1..7; slot 0 holds the random target
constexpr int kPieceButtons = 7;      // Piece0..Piece6
constexpr uint32_t kPuzzleIdStep = 1000;
// The last decimal digit of a piece id from the server is its piece number.
constexpr int kMaxPieceNumber = 9;
constexpr const char* kTaskFile = "taskinfo.txt";
constexpr const char* kRandomPicture = "PiecesDlg\\Random.png";

// Key of a piece: its puzzle times 100, plus the piece's number counted from 1.
constexpr uint32_t PieceKey(uint32_t puzzleId, uint32_t piece) { return puzzleId * 100 + piece; }
// Turns a server piece id into its key by removing the second digit from the right.
constexpr uint32_t PieceKeyOf(uint32_t serverId) { return serverId / 100 * 100 + serverId % 10; }

struct PuzzleInfo {
    uint32_t id = 0;
    int32_t transformPrice = 0;
    uint8_t complete = 0;
    std::string normal;
    std::string grey;
    // Fragments are counted from 1; list index 0 holds fragment 1.
    std::vector<std::string> unchecked, checked, show, mask;
    size_t PieceCount() const { return unchecked.size(); }
};

// Finds a path among the installed archives (the client hands in CArcFile::FindEntry).
using EntryFinder = std::function<const SArcEntry*(const char* path)>;

// Folder by sex byte: 0 is "female", anything else "male".
const char* SexFolder(uint8_t sex);
// Slot 0 is the random target, slots 1..7 the puzzles. Fragments are taken in order from 1
// for as long as each has a picture, comes from the same archive as the first one (the base
// files counting as one archive) and stays within kMaxPieceNumber: a puzzle shows pictures of
// one release only.
std::vector<PuzzleInfo> BuildPuzzles(uint8_t sex, const EntryFinder& find);

struct PieceTaskInfo {
    std::string text; // a single word, since spaces separate the columns; at most 259 bytes
    int32_t target = 0;
    int32_t award = 0;
};
using TaskMap = std::map<int32_t, PieceTaskInfo>;

// Row ids run in blocks of ten of which only the first eight are used: 1..8, 11..18, 21..28 ...
int32_t TaskIdOfRow(int row);
// Parses the task table, one "text target award" line per row. Each line uses up the next id,
// even a malformed one, which is logged and left without a task.
TaskMap ReadTaskInfo(const char* data, size_t size);
// Loads `taskinfo.txt` from the data package; no file gives an empty table.
TaskMap LoadTaskInfo();

// Wraps a task text for the panel at 16 bytes a line, moving a two-byte GBK character that
// would be split onto the next line. There are always length / 16 + 1 lines, so a text of
// exactly 16 bytes is followed by an empty line.
std::vector<std::string> TaskRows(const std::string& text);

// Element the item id turns into in alchemy, null if none.
const char* AlchemyElementName(uint32_t itemId);

} // namespace pieces
