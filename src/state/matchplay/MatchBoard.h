#pragma once
// The match's live rank board as a pure computation: the dancers' ranks by reported score within
// their group (in the game, or out), and the board row of each dancer by the room's team kind
// (solo, two teams, two teams of three, three teams), with the teams' ranks. The state fills the
// board's labels from it every frame and after every progress report.
#include <cstdint>

namespace matchplay {

constexpr int kBoardDancers = 6;
constexpr uint8_t kNoRow = 255;

struct SBoardDancer {
    bool present = false;
    int32_t score = 0;   // the reported score
    uint8_t group = 0;   // 0 in the game, 1 out of it
    uint8_t team = 0;    // the team colour byte
};

struct SBoard {
    int32_t rank[kBoardDancers] = {-1, -1, -1, -1, -1, -1}; // merged rank (group 1 after group 0)
    uint8_t row[kBoardDancers] = {kNoRow, kNoRow, kNoRow, kNoRow, kNoRow, kNoRow};
    int teamRank[3] = {-1, -1, -1}; // rank of the teams of leaders 0, 1, 2 (0 best)
    uint8_t kind = 0;               // the team kind used: kind 3 without all three leaders is 1
};

// `count` dancers (indexes 0..count-1); `leaders`: the dancer index of the first dancer of each
// team (the camera targets), -1 for none.
void ComputeBoard(const SBoardDancer (&dancers)[kBoardDancers], int count, uint8_t teamKind, const int (&leaders)[3],
                  SBoard& out);

} // namespace matchplay
