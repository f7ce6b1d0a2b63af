#pragma once
// Our own layout of the match room (state 7), `Room\QelMatchRoom.xml`, with the controls and
// effects the room looks up, and the room frames it takes that the normal room lacks
// (`Room66.an`, `master.an`, `Difficult.an`, `Team.an` in `room\`).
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
