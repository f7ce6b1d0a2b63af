#pragma once
// Our own layout of the match room (state 7), `Room\QelMatchRoom.xml`, with the controls and
// effects the room looks up, and its own panels in `room\` (the marks by team it takes there,
// `Room66.an`, `master.an`, `Team.an`, and `Difficult.an` are the normal room's: RoomLayout).
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kMatchRoomLayoutMember = "Room\\QelMatchRoom.xml";

std::string MatchRoomLayout();
// The control names of the layout, in its order.
const std::vector<std::string>& MatchRoomControlNames();
const std::vector<SFrontDoorPicture>& MatchRoomPictures();

} // namespace testsupport
