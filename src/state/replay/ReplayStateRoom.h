#pragma once
// What the replay state's files share: where they read the file's room block, the game modes
// with rounds, the state's log entries, and hanging a model in the scene or taking it out.
#include <cstddef>
#include <cstdint>
#include <string>

class CSceneNode;

namespace replaystate {

constexpr char kLogSource[] = ".\\state\\StateReplay";
// Room block fields.
constexpr size_t kPlayerCountAt = 20;
constexpr size_t kLocalSeatAt = 28;     // the recording player's seat
constexpr size_t kSpecialModeAt = 145;  // 2: the hunt
constexpr size_t kPairSlotsAt = 180;    // three first seats, then three second seats (255 none)
constexpr size_t kSeatOrderAt = 212;    // the recorded players' seats in order
constexpr size_t kSeatPositionsAt = 236; // three floats a seat
constexpr int kHuntMode = 2;

inline bool IsPkMode(uint8_t mode)
{
    return mode == 1 || mode == 7;
}

inline bool IsRoundsMode(uint8_t mode)
{
    return mode == 1 || mode == 3 || mode == 7;
}

void Warn(const char* function, const std::string& text);
// The scene root's child list: a model is added once, and taken out only when it hangs there.
void AttachToScene(CSceneNode* node);
void DetachFromScene(CSceneNode* node);

} // namespace replaystate
