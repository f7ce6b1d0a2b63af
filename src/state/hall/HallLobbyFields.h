#pragma once
// The lobby view's fields of the hall state: one value type, so that ResetLobbyFields gives
// every field its starting value at once (the room rows' controls included; the lobby screen
// fills them when it is built).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/lobby/PetTalk.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
}

// The controls of one room row of the lobby view (looked up once by LoadLobbyInterface).
struct SHallRoomRow {
    static constexpr int kSeats = 6;
    static constexpr int kHouses = 4;
    Ctl2D::CCtlBase* window = nullptr; // room%d
    Ctl2D::CCtlBase *check = nullptr, *checkMark = nullptr, *empty = nullptr, *notEmpty = nullptr, *name = nullptr,
                    *music = nullptr, *musicLevel = nullptr, *number = nullptr, *numberZero = nullptr,
                    *keyboard = nullptr, *mat = nullptr, *diamond = nullptr, *masterDouble = nullptr,
                    *cairen = nullptr, *master = nullptr, *familyWar = nullptr, *friendRoom = nullptr,
                    *lovers = nullptr, *ring = nullptr, *waitingState = nullptr, *waiting = nullptr,
                    *playingState = nullptr, *playing = nullptr, *emptyButton = nullptr, *users = nullptr,
                    *maxUsers = nullptr, *password = nullptr;
    Ctl2D::CCtlBase* houses[kHouses] = {};
    Ctl2D::CCtlBase* seats[kSeats] = {};
};

struct SHallLobby {
    static constexpr int kRows = 6;
    static constexpr int kListPics = 15;

    int32_t openingDone = 0;
    uint8_t newMail = 0;
    uint32_t lastMailPoll = 0;
    uint8_t firstMailListPending = 1;
    uint8_t arrivedWithOptionsRequest = 0;
    // The list pictures of the first entry, in the order they are fetched.
    std::array<std::vector<STexRect>, kListPics> listPics;
    SPetTalk petTalk;
    // Room list and entry.
    uint8_t roomListComplete = 0;
    uint8_t entering = 0;
    uint8_t searching = 0;
    // The quick-enter choices: category, game mode choice, key style choice, the extra byte (not
    // searched by), special mode choice.
    uint8_t quickEnter[5] = {};
    int selectedRoom = 0;
    // The room the stage search asked for last, and the rooms that refused this search.
    uint8_t searchedRoom = 0;
    std::vector<uint8_t> refusedBySearch;
    // A pending room invitation: room 255 none.
    uint8_t inviteRoom = 255;
    uint8_t inviteByte = 0;
    // The player lists' selected player (a double click).
    std::string selectedPlayer;
    int selectedPlayerRow = -1;
    // Award notices (-1 none).
    int32_t levelAward = -1;
    int32_t onlineAward = -1;
    // The outing result's bonus value (its count and items are the hall's riskResultArgs).
    int32_t outingBonus = 0;
    // When the screen was built (multimedia clock) and the own record's greeting armed.
    uint32_t builtAt = 0;
    int32_t greetingArmed = 0;
    std::array<SHallRoomRow, kRows> rows;
};
