#pragma once
// Our own data of the community hall (state 16): the screen `StateCommunityHall\StateCommunityHall.xml`
// with every control and effect the hall view looks up (the hall-button bar along the bottom,
// the glows, tips and name labels of the seven buildings and the exit gate, the task markers,
// the buttons inside the shop, wedding and house buildings, and a plain lobby-view window), its
// pictures in `StateCommunityHall\`, the hall scene 49 as eight pickable boxes (the seven
// buildings and the exit gate, seen from the overview camera where the glows sit) and the task
// givers (objects 32 to 42, one small box per task slot beside its markers), and the
// camera lists of the flights (scene numbers 79 to 124), each ending at its destination's view.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kHallLayoutMember = "StateCommunityHall\\StateCommunityHall.xml";

const std::vector<std::string>& HallControls();
const std::vector<std::string>& HallEffects();
std::string HallLayout();
const std::vector<SFrontDoorPicture>& HallPictures();
// The scene and the camera files (the layout is one of LoginScreenLayouts).
void AddHallStarterFiles(ArchiveWriter& archive);

// Where map object i (0..6 the buildings, 7 the exit gate) shows on the 800 x 600 screen from
// the overview camera: its centre and the glow's box around it.
struct SHallBox {
    int x, y, w, h;
};
SHallBox HallBuildingBox(int i);
// Where the first task giver of task slot 0..4 (map objects 32, 35, 37, 41, 42) shows from the
// overview camera: just left of the slot's markers.
SHallBox HallTaskGiverBox(int slot);
constexpr int kHallTaskGiverX = 746;
constexpr int kHallGlowSide = 100;
constexpr uint32_t kHallGlowColour = 0xFF806020u;
// The widths of the hall's two place menus (`StateCommunityHall\PopMenu.xml`, written with the
// shop's layouts): the places menu has room for the mark of something new beside its items.
constexpr int kHallPlacesMenuW = 100, kHallServicesMenuW = 80;
// The milliseconds every flight takes.
constexpr uint32_t kHallFlightMs = 1200;

} // namespace testsupport
