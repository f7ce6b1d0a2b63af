#pragma once
// The rules of the match waiting room that need no screen: the speed and hit-effect choices,
// the team colours, the team layout of a line-up, and the start request the host's start
// button sends by game mode (4010, 4012, 4037) or the refusal it shows instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMsg;

namespace matchroom {

constexpr int kPlayingSeats = 6;
constexpr int kSpeedCount = 9;
constexpr int kHitEffectCount = 11;
constexpr int kSceneCount = 37;
constexpr int32_t kSongIdBase = 0xFFFFFF;
constexpr int32_t kUnusedSong = 0xFFFFFE;
constexpr uint32_t kPoolSeconds = 150;

extern const float kSpeedValues[kSpeedCount];
// The text colour of a team: 0 none, 1 A, 2 B, 3 C.
extern const uint32_t kTeamColours[4];

// The speed index after a click on songnext (+1) or songpre (-1): 0..8 cycling.
uint8_t StepSpeed(uint8_t index, int step);
// The hit-effect index after a click on eftnext (+1) or eftpre (-1): 0..10 cycling.
int32_t StepHitEffect(int32_t index, int step);

// A playing seat as the start check sees it.
struct SSeat {
    bool player = false; // a player record on the seat
    bool seated = false; // seat state 1
    uint8_t team = 0;    // 0 none, 1..3 teams A..C
    uint8_t sex = 0;
};

// The team layout a start answer (4011) records: 3 three teams of two, 1 two teams of two,
// 2 two teams of three, else 0.
int32_t AnswerTeamLayout(const SSeat (&seats)[kPlayingSeats]);

// What the start button does.
struct SStartRequest {
    uint16_t id = 0;            // 4010, 4012 or 4037; 0 when nothing is sent
    std::vector<uint8_t> body;  // the request's body
    std::string refusal;        // the notice text of a refusal ("" none)
    std::string error;          // a fault the room cannot start from (logged, nothing sent)
    int32_t teamLayout = -1;    // the team layout to store (-1 leaves it)
};

// The inputs of the start check: game mode 0, 1, 2 or 5; the six playing seats; for game
// mode 1 the ids of the songs of the pool (length at most 150 s, list order), the random pick
// kind and the draw (rand() in the client; a test gives its own).
struct SStartInputs {
    uint8_t gameMode = 0;
    SSeat seats[kPlayingSeats];
    std::vector<int32_t> songPool;
    uint8_t randomPick = 255;
    std::function<int()> draw;
};
SStartRequest CheckStart(const SStartInputs& in);

// The text of a readiness refusal (4011 result): 1 not ready, 2 teams, 3 devices; "" else.
const char* StartRefusalText(int32_t kind);

} // namespace matchroom
