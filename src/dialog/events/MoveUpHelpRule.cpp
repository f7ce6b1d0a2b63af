/*
 * Maps a room's play style, special mode, key style and game mode to a page name and to a help
 * switch. The two functions keep no state and test those fields in the same order, so a new mode
 * needs a row at the same place in both.
 */
#include "dialog/events/MoveUpHelpRule.h"

#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"

namespace moveuphelp {

namespace {
constexpr uint8_t kSpecialSkyDance = 1;
constexpr uint8_t kSpecialMonster = 2;
constexpr uint8_t kSpecialNewLean = 4;
} // namespace

const char* PageFor(const CRoomSession& room)
{
    // The first matching row decides.
    if (room.playStyle == CRoomSession::kPlayStyleVZ)
        return "WinVZ";
    if (room.playStyle == CRoomSession::kPlayStylePlimo)
        return nullptr;
    if (room.specialMode == kSpecialMonster)
        return "WinMonster";
    if (room.specialMode == kSpecialNewLean)
        return "WinNewLean";
    // Key style outranks game mode here: a gem battle room played with drum keys gets WinDrum, not
    // WinBubble.
    if (room.keyStyle == KEYS_DRUM)
        return "WinDrum";
    if (room.gameMode == GAME_GEM_BATTLE)
        return "WinBubble";
    if (room.keyStyle == KEYS_MOVE_UP)
        return "WinMoveUp";
    if (room.specialMode == kSpecialSkyDance)
        return "WinPic1";
    return nullptr;
}

int HelpFlagFor(const CRoomSession& room, bool hallCurrent)
{
    if (hallCurrent)
        return CGameOption::HELP_HALL;
    if (room.playStyle == CRoomSession::kPlayStyleVZ)
        return CGameOption::HELP_VZ;
    if (room.playStyle == CRoomSession::kPlayStylePlimo)
        return kNoHelpFlag;
    if (room.specialMode == kSpecialMonster)
        return CGameOption::HELP_MONSTER;
    if (room.specialMode == kSpecialNewLean)
        return CGameOption::HELP_NEWLEAN;
    if (room.keyStyle == KEYS_DRUM)
        return CGameOption::HELP_DRUM;
    if (room.gameMode == GAME_GEM_BATTLE)
        return CGameOption::HELP_BUBBLE;
    // The fallback also takes in rooms for which PageFor gives WinPic1 or no page, plimo rooms
    // excepted.
    return CGameOption::HELP_MOVEUP;
}

} // namespace moveuphelp
