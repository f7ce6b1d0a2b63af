#pragma once
// Our own layouts of the room (state 6): the room screen `Room\QelRoom.xml` with every control
// and effect the room looks up, the motion pop menu `Room\motionpop.xml` and the chat's menu of
// the room `Room\RoomPopMenu.xml`. The screen is made from a name table, so a test can check
// that every name is there and the room can be entered on the starter set.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

// One control of the room screen: its name and the layout kind it is written as.
struct SRoomControl {
    std::string name;
    const char* kind;
};

// Every control of the room screen, in the order the screen groups them (seats, team buttons,
// start area, song panel, scene panel, mode windows, note view, timers, room header, chat, item
// bar, angel flower, rings, tool buttons, room badges, cheer band, letters, motions, monster
// hunt, honour panel, notices, whole-screen windows).
const std::vector<SRoomControl>& RoomScreenControls();
// The effects of the room screen (transitions, slides and help effects).
const std::vector<std::string>& RoomScreenEffects();
// The controls of `Room\motionpop.xml`: the pop menu root `Pop_Menu` and its `Pop_Button`.
const std::vector<SRoomControl>& RoomMotionPopControls();

// The screen's own pictures in the folder `room\`: the buttons' picture and the background.
const std::vector<SFrontDoorPicture>& RoomScreenPictureList();
constexpr uint32_t kRoomBackTop = 0xFF1A2A44u, kRoomBackBottom = 0xFF2C4668u;
// The background covers the screen below this line; the stage above it stays open.
constexpr int kRoomStageBottom = 460;

std::string RoomScreenLayout();
std::string RoomMotionPopLayout();

// The three room layouts as (member under Datas\UI, text).
std::vector<std::pair<std::string, std::string>> RoomLayouts();

} // namespace testsupport
