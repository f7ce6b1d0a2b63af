#pragma once
// Our pictures of the song screen, written by code: the holders' empty picture and the block of
// every layout folder, the angel life bar, the hunt's catch balls, the PK team bars, the
// pointer over the local dancer (`Arrow\arrow.an`), the gift overlays' envelopes, flowers and
// digit strips (`GamePlay\HongBao\`) and the plain song's life bars and score digits
// (`gameplay\PlayNormal\`, the names below). Each picture is one texture whose frames sit side by
// side; the folder tables name them under the folder, as the UI picture manager reads them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SGameplayPicture {
    std::string folder; // ends with a backslash, e.g. "Arrow\\"
    std::string name;   // the name the screen asks for, e.g. "arrow.an"
    uint32_t width = 0, height = 0; // of one frame
    uint32_t frames = 1;
    uint32_t colour = 0; // 0xAARRGGBB of the first frame; later frames are lighter
    // A digit strip: frame d shows the digit d in block letters of `colour` on a clear ground
    // (frame 10, the minus, a bar).
    bool digits = false;
};
const std::vector<SGameplayPicture>& GameplayPictures();

// The plain song screen's own pictures (in `gameplay\PlayNormal\`): the player's life bar and its
// ground, the seated players' life bars and the score's digits.
constexpr const char* kNormalLifePicture = "life_fore.an";
constexpr const char* kNormalLifeBackPicture = "life_back.an";
constexpr const char* kNormalPlayerLifePicture = "player_life.an";
constexpr const char* kNormalScoreDigits = "score_digits.an";
constexpr int kNormalScorePositions = 7; // the score's digits (up to 9,999,999)
constexpr uint32_t kNormalLifeColour = 0xFF40D060u, kNormalLifeBackColour = 0xFF302838u;
constexpr uint32_t kNormalPlayerLifeColour = 0xFF3C8CFFu, kNormalScoreColour = 0xFFFFE040u;

// One frame of a digit strip of its own (at least 12 x 16): the digit `frame` (10: the minus) in
// block letters of `colour` with a dark rim, centred on a clear ground.
std::vector<uint32_t> DigitFramePixels(uint32_t width, uint32_t height, uint32_t frame, uint32_t colour);

// The colour of frame `frame` of a picture.
uint32_t GameplayPictureColour(const SGameplayPicture& picture, uint32_t frame);

// Member name below the UI package and bytes: the pictures and the folders' three tables.
std::vector<std::pair<std::string, std::vector<uint8_t>>> GameplayPictureFiles();
// The same for any list of pictures (other screens' folders).
std::vector<std::pair<std::string, std::vector<uint8_t>>> PictureFolderFiles(const std::vector<SGameplayPicture>& pictures);
// Writes them as loose files below `root`/Datas/UI.
void WriteGameplayPictures(const std::string& root);
// Writes any such member list as loose files below `root`/Datas/UI.
void WriteUIFiles(const std::string& root, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files);
// The folders they live in.
std::vector<std::string> GameplayPictureFolders();

} // namespace testsupport
