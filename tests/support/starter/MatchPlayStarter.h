#pragma once
// What the match state (state 11) needs of the starter set beyond the song screen's layouts and
// pictures: the match's game-over frames `GAMEOVERMATCH\gameover.an` in the package
// `Datas\effect.bin` and the seven hand-trail textures `locus\*.png` in `Datas\3DEft.bin`. Each
// game-over frame is one colour with a white frame, so a test can tell which one shows. The song
// screen's game-over animations (`gameover5\`, by the play option `gameover8\`, `gameover9\`,
// `gameover10\` and `gameover2\`) hold the same four frames in the same package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

// The pictures the match takes by name from the common folders: the empty expression
// `Expressions\empty.an` its dancers' boards show (clear, 16 x 16).
const std::vector<SFrontDoorPicture>& MatchPlayPictureList();

// UI folders the match loads that no other starter list holds (the common folder pictures).
const std::vector<std::string>& MatchPlayFolders();

constexpr int kMatchGameOverFrames = 4;
constexpr uint32_t kMatchGameOverWidth = 200, kMatchGameOverHeight = 80;
// Colour of game-over frame 0..3.
uint32_t MatchGameOverColour(int frame);
// The song screen's game-over folders below `effect\`, each with `gameover.an` and the four frames.
const std::vector<std::string>& SongGameOverFolders();
// Member names (below the packages' folders, `effect\...` and `3DEft\...`) and bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> MatchPlayFiles();
void AddMatchPlayStarterFiles(ArchiveWriter& archive);
// The same files written loose below `<root>/Datas` (tests).
void WriteMatchPlayFiles(const std::string& root);

} // namespace testsupport
