#pragma once
// The puzzle pieces dialog of the starter set: `PiecesDlg\PiecesDlg.xml` with every control the
// dialog looks up, the folder pictures of `PiecesDlg\` (panels, buttons, `empty.an`, `Word0.an`
// .. `Word7.an`), the picture files of two puzzles of four pieces for each sex (normal and grey
// pictures, each piece's unchecked, checked and show pictures and its hit mask), `Random.png`
// and the task table `taskinfo.txt`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kPiecesLayoutMember = "PiecesDlg\\PiecesDlg.xml";
// The main window on the screen; the puzzle picture inside it, its pieces 120 x 120 in a 2 x 2
// grid (piece k at column (k - 1) mod 2, row (k - 1) / 2).
constexpr int kPiecesX = 100, kPiecesY = 40, kPiecesW = 600, kPiecesH = 520;
constexpr int kPuzzleX = 20, kPuzzleY = 80, kPieceSide = 120;
// Where 兑换 stands: to the right of the extra fragments of a big puzzle.
constexpr int kPiecesExchangeX = 216, kPiecesExchangeY = 340;
constexpr int kStarterPuzzles = 2, kStarterPiecesPerPuzzle = 4;
// Piece k's colour in puzzle n of a sex (1 male), and the lighter look of its checked picture.
uint32_t StarterPieceColour(int sex, int puzzle, int piece);
uint32_t StarterCheckedPieceColour(int sex, int puzzle, int piece);

std::string PiecesLayout();
const std::vector<SFrontDoorPicture>& PiecesPictures();
// The picture files and masks below `PiecesDlg\` (members of the UI package).
std::vector<std::pair<std::string, std::vector<uint8_t>>> PiecesPictureFiles();
std::string StarterTaskInfoText();
void AddPiecesData(ArchiveWriter& archive);
// The layout, the folder pictures, the picture files and `taskinfo.txt` as loose files below
// `folder`.
void WritePiecesFiles(const std::string& folder);

} // namespace testsupport
