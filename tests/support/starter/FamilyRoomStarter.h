#pragma once
// Our layouts of the family room (state 24): the screen `FamilyRoom\FamilyRoom.xml` with every
// control and effect the room looks up (the five objects with all their variants on the left,
// the three side panels on the right, the chat below, the ways out along the top), the chat's
// pop menu `FamilyRoom\FamilyRoomPopMenu.xml`, and the pictures of `FamilyRoom\` (each object
// variant its own colour, the goods pictures, sex, duty, otherfamily, empty) and the room
// dialogs' folders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kFamilyRoomLayoutMember = "FamilyRoom\\FamilyRoom.xml";
constexpr const char* kFamilyRoomPopMenuMember = "FamilyRoom\\FamilyRoomPopMenu.xml";

const std::vector<std::string>& FamilyRoomControls();
std::string FamilyRoomLayout();
std::string FamilyRoomPopMenuLayout();
// The room's layouts by member name: the screen, the chat's pop menu and the notice editing
// dialog `AfficheAmend\AfficheAmend.xml` (window, `amendaffiche`, `save`, `cancel`).
std::vector<std::pair<std::string, std::string>> FamilyRoomLayouts();
const std::vector<std::string>& FamilyRoomFolders();
const std::vector<SFrontDoorPicture>& FamilyRoomPictures();

// Boxes and colours the pixel test looks for.
struct SFamilyRoomBox {
    int x, y, w, h;
};
SFamilyRoomBox FamilyRoomClockBox();  // the clock's variants (one place)
SFamilyRoomBox FamilyRoomNoticeBox(); // the notice board's text
// The colour of variant `variant` of object kind `kind` (0 check-in .. 4 bank).
uint32_t FamilyRoomVariantColour(int kind, int variant);
constexpr uint32_t kFamilyRoomNoticeColour = 0xFF204030u; // the notice board's window
constexpr uint32_t kFamilyRoomBackColour = 0xFF30243Cu;

} // namespace testsupport
