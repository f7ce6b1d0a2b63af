#pragma once
// The couple bonds' texts and ring names that the hall and the houses show alike: the two ring
// name tables (ring numbers 1 to 11 for lovers and for close friends), the houses' single table
// of 27 entries built from them, the application question, its result texts and the ring change
// texts. Where the places differ (the close friends' refusal texts, which ring a question names)
// each place keeps its own rule.
#include <cstdint>

namespace coupletexts {

constexpr int kRings = 11;
// The houses' table: lover ring n at n (1 to 10), close-friend ring n at kFriendOffset + n.
constexpr int kHouseRingEntries = 27;
constexpr int kFriendOffset = 15;
constexpr int kHouseLoverRings = 10;

// A ring's name by its number 1 to 11; "" outside (no name, never past the table).
const char* LoverRingName(int ring);
const char* FriendRingName(int ring);
// An entry of the houses' table; "" for the empty entries and for indexes outside it.
const char* HouseRingName(int index);

// The question of an application addressed to the player (kind 0 lovers, else close friends),
// filled with the applicant's name and the vow.
const char* ApplyQuestion(bool lovers);
// The result of the own application when the other side answered (accepted 1 or declined 0),
// filled with the other player's name.
const char* ApplyAnsweredText(bool lovers, bool accepted);
// A close friends' application refused by the server; null for a code without a text.
const char* FriendApplyRefusal(int32_t code);

// The partner's wish to change the ring, filled with the ring's name.
constexpr const char* kRingChangeQuestion = "您的另一半希望把戒指换为%s";
// The ring changed, filled with the ring's name.
const char* RingChangedText(bool lovers);
// The two partners are not online in one channel.
const char* RingChangeApartText(bool lovers);
constexpr const char* kRingChangeRefused = "您的另一半拒绝了更换戒指";
constexpr const char* kUnknownError = "未知错误。";

} // namespace coupletexts
