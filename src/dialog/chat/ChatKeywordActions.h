#pragma once
// Chat words typed into a room's or the cohabit house's chat box that make the own avatar act:
// action words ask for a body action (3034), item words for an action with the worn prop
// (3040, with the seats it aims at), and in the room every line gives a pet of the newer kinds
// its order (11028). The server plays the actions; this only decides which request goes out.
#include <cstdint>
#include <string_view>

class CPlayerInfo;

struct SKeywordInput {
    const CPlayerInfo* own = nullptr;
    bool house = false;
    int ownSeat = 255;          // the own room seat the target mask is built from
    uint32_t occupied = 0;      // bit n: playing seat n has a player
    bool hasAvatar = false;     // the own seat has a room avatar (without one it never rests)
    bool avatarBusy = false;    // the own seat's avatar is acting
    uint32_t lastActionTime = 0; // game time of its last action
    uint32_t gameTime = 0;
    int (*rand)() = nullptr;    // the mirror's draws
};

enum class EKeywordResult { kNone, kActionUnavailable };

// Runs the three word lists on a filtered public line; kActionUnavailable asks the caller for
// the yellow "不能连续动作，请休息片刻" line.
EKeywordResult RunChatKeywordActions(std::string_view text, const SKeywordInput& in);

constexpr uint32_t kKeywordActionRestMs = 8000;
constexpr int32_t kPetOrderKinds = 1000122;
