#pragma once
// Our pictures of the song screen, written by code: the holders' empty picture and the block of
// every layout folder, the angel life bar, the hunt's catch balls, the PK team bars, the
// pointer over the local dancer (`Arrow\arrow.an`) and the gift overlays' envelopes, flowers
// and digit strips (`GamePlay\HongBao\`). Each picture is one texture whose frames sit side by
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
};
const std::vector<SGameplayPicture>& GameplayPictures();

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
