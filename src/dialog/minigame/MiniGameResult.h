#pragma once
// The result of a garden mini-game (13048): a solo game reports only a win, a game played
// together always reports, so that the partner's side learns how it ended.
#include <cstdint>

namespace minigame {

constexpr uint16_t kMsgResult = 13048;
constexpr uint8_t kWormGame = 1, kPlantGame = 2;

struct SResult {
    uint8_t pot = 0;
    uint8_t game = 0;
    uint8_t together = 0;
    uint8_t won = 0;
    uint8_t difficulty = 0;
};

// Sends {pot, game, together, won, difficulty, home flag, together flag of the garden data} with
// send flag 1 when the rule above asks for it; true when it was sent.
bool SendResult(const SResult& result);

// The state manager's mini-game flag, set while a garden mini-game is open.
void SetMiniGameFlag(bool on);

} // namespace minigame
