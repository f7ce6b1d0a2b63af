#pragma once
// Our own results screens: the plain results layout with its pictures and 21-frame grade strip,
// the pictures of "Statis\Public\" (balloons) and "Statis\ValentineSendDlg\" (chocolates). Tests
// write them as loose files; the starter set puts them into its UI package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

constexpr const char* kStatisFolder = "Statis\\Statistic\\";

// Member name below the UI package ('\' separated) and bytes of every results file.
std::vector<std::pair<std::string, std::string>> StatisFiles();
// The plain layout; the match layout adds the three prize panels, the stage layout the decision,
// the award panel, the final table and the rows' stage marks.
// The second play style's results have no gift window: their dialog never shows or hides one.
enum class EStatisLayout { kPlain, kMatch, kStage, kSecondStyle };
std::string StatisticLayout(EStatisLayout kind);
// Colour of frame `frame` of the stage marks (`pass`: 0-5 passed, 6-11 not) or of the award
// strip (two frames a stage).
uint32_t StatisStripColour(bool pass, int frame);
// The stage screen's frame lists beside the award frames: the six portraits of `touxiang.an`
// (0 and 1 the player by sex, 2..5 the computer dancers), each one colour, and the two frames of
// `normalmove.an`.
constexpr int kStagePortraitFrames = 6, kStagePortraitSide = 40;
uint32_t StagePortraitColour(int frame);
// Where row n (1..6) and its grade picture sit on the 800 x 600 screen.
int StatisRowY(int n);
constexpr int kStatisRowX = 60, kStatisLevelX = kStatisRowX + 580;
// The row's columns (from the row's left): the first count and a count's width, the score, the
// hit rate (the second style's companion score), and the gift buttons' column at the row's end.
constexpr int kStatisCountX = 168, kStatisCountW = 42, kStatisScoreX = 434, kStatisScoreW = 70;
constexpr int kStatisHitX = 510, kStatisHitW = 64, kStatisGiftX = 624, kStatisGiftW = 54;
// The stage marks of row n: five squares where the other rows show their counts, from
// x = kStatisPassX at StatisRowY(n) + 4; the award frames' side.
constexpr int kStatisPassX = kStatisRowX + kStatisCountX, kStatisPassSide = 10, kStatisAwardSide = 48;
// Colour of grade frame 0..20 (each frame one colour with a white top line), in the plain
// results' folder and the second style's two results folders.
constexpr int kStatisGradeFrames = 21;
uint32_t StatisGradeColour(int frame);
constexpr uint32_t kStatisGradeW = 40, kStatisGradeH = 24;
// Colours of the row frame and the win picture.
constexpr uint32_t kStatisRowColour = 0xFF203060u;
constexpr uint32_t kStatisWinColour = 0xFFE0C020u;
constexpr int kStatisWinX = 300, kStatisWinY = 480, kStatisWinW = 200, kStatisWinH = 60;

// Writes every results file below `folder`/Datas/UI as the client reads loose files.
void WriteStatisFiles(const std::string& folder);

} // namespace testsupport
