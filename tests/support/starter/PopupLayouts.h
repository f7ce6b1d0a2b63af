#pragma once
// Our own layouts and pictures of the common pop-ups: the loudspeaker and banner dialog, the
// event desk, the exit screen with reminders and the anti-idle check, with the event desk's
// frame lists, the exit screen's orange ball and a set of emblem pictures. Tests write them as
// loose files; the starter set puts them into its UI package.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// Member name (below the UI package, '\' separated) and layout text.
std::vector<std::pair<std::string, std::string>> PopupLayouts();
// Member name (below the UI package) and bytes of each picture and frame list.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PopupPictures();
struct SFrontDoorPicture;
// The exit screen's panel and button faces in `ActiveDegree\`, each of the size its controls show it at.
const std::vector<SFrontDoorPicture>& PopupPanelPictures();
// UI folders the pop-ups' layouts take their frame pictures from, besides the front door's.
const std::vector<std::string>& PopupFolders();

// The colour of emblem picture `big<n>` (n = 1 .. kStarterEmblems).
constexpr int kStarterEmblems = 8;
uint32_t StarterEmblemColour(int n);
// Where the puzzle form draws its pictures (screen coordinates): target r (1..4) and source
// (r, c); each is kEmblemSide pixels square.
constexpr int kEmblemSide = 40;
void TargetPlace(int r, int* x, int* y);
void SourcePlace(int r, int c, int* x, int* y);

void AddPopupData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI as the client reads loose files.
void WritePopupFiles(const std::string& folder);

} // namespace testsupport
