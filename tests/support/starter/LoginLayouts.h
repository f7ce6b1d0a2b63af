#pragma once
// Our own layouts of the front-door screens: the notice box, the log-in screen and the server
// and channel page. Tests load them from disk; the starter set puts them into its UI package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Member name (below the UI package, '\' separated) and layout text of each screen.
std::vector<std::pair<std::string, std::string>> LoginScreenLayouts();

std::string NoticeDlgLayout();
std::string LoginLayout();
std::string LobbySelLayout();
std::string NewPlayerLayout();

// The pictures our front-door layouts name, by UI folder: one texture each, drawn whole.
struct SFrontDoorPicture {
    const char* folder; // e.g. "logindlg\\"
    const char* name;   // picture name (lower case), registered under the folder
    uint32_t width, height;
    uint32_t top, bottom; // colours of a vertical gradient, 0xAARRGGBB
    // A picture drawn by its own maker instead (its size and colours passed on), for looks a
    // gradient cannot give.
    std::vector<uint32_t> (*pixels)(const SFrontDoorPicture&) = nullptr;
};
const std::vector<SFrontDoorPicture>& FrontDoorPictures();
// The picture's pixels (a gradient with a one-pixel lighter frame; clear when both colours are 0;
// a two-pixel frame of `bottom` round a clear middle when only `top` is 0, the face of a cell whose
// view shows through it).
std::vector<uint32_t> FrontDoorPixels(const SFrontDoorPicture& picture);
// UI folders that the front-door states load besides the common ones.
const std::vector<std::string>& FrontDoorFolders();

// Writes every layout below `folder`/Datas/UI as the client reads loose files.
void WriteLoginLayouts(const std::string& folder);

} // namespace testsupport
