#pragma once
// Which help page a room shows and which of the options' help switches governs it. The page
// follows the room's play mode; the switch is the hall's while the community hall is the
// current screen (the hall opens the same popup over its own mode bytes).
#include "system/options/GameOption.h"

class CRoomSession;

namespace moveuphelp {

// No switch: a plimo room has no page and its tick changes nothing.
constexpr int kNoHelpFlag = -1;

// The name of the page window the room's mode shows (null: none). The special-mode page
// replaces the seasonal windows as well.
const char* PageFor(const CRoomSession& room);
// The options' help switch (CGameOption::EHelpFlag) of the room's mode, or kNoHelpFlag.
int HelpFlagFor(const CRoomSession& room, bool hallCurrent);

} // namespace moveuphelp
