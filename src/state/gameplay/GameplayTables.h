#pragma once
// The fixed tables of the song state: picture folders per mode, life deltas, level thresholds,
// stage placements, hand trails, the gameplay wings list, pet dance files and camera lists.
// Pure functions, so the tests read them without a running state.
#include <atomic>
#include <functional>
#include <cstdint>
#include <thread>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

class CAvatarModel;
class CDancer;
class CPlayerInfo;

namespace gameplay {

// The player's note-view option (0 without options): the projections and panels follow it.
int NoteViewOption();
// The local player's record (null before the log-in filled it).
CPlayerInfo* OwnPlayerRecord();
// The multimedia clock in ms that the show time runs on (tests install their own source).
uint32_t SystemMs();

// What the mode tests of the folder table read.
struct SModeKey {
    uint8_t specialMode = 0;
    uint8_t keyStyle = 0;
    uint8_t gameMode = 0;
    bool showTime = false;
    bool familyBattle = false;
    bool partnerGame = false;
};

// The UI picture folders of the mode's row (without the shared ones that follow every row).
std::vector<std::string> ModeFolders(const SModeKey& key);
// The folders registered after the row: hongbao for event values 1..3, then the two shared ones.
std::vector<std::string> TrailingFolders(int eventValue);
// The lobby-side folders the state unloads while it runs and registers again when it leaves.
extern const char* const kLobbyFolders[8];

// Life change of the local dancer per judge code 4, 3, 2 and (1 or 0); false for a level outside
// 0..2 (the deltas stay as they were).
bool LifeDeltasOfLevel(int level, int32_t out[4]);

// The three level thresholds of a song value and the pet's species and level (move-up: 50, 150,
// 250 whatever the value).
void LevelThresholds(int32_t songValue, int32_t petSpecies, int32_t petLevel, bool moveUp, int32_t out[3]);
float PetThresholdFactor(int32_t petSpecies, int32_t petLevel);

// Stage position of the free-layout row (layout 0..2, n players 1..6), entry 0..5. False for an
// entry the row does not have (the caller keeps the base position).
bool StagePosition(int layout, int players, int entry, plat::math::Vector3& out);
// Entry k (0 first member) of side 0..2 (A, B, C) of team layout 1..3; false when none.
bool TeamSidePosition(int teamLayout, int side, int entry, plat::math::Vector3& out);
int TeamSideCount(int teamLayout);
plat::math::Vector3 HuntPosition(int slot);

// The six stage cameras (eye and target) every gameplay state builds; the fixed view uses the first.
struct SCameraRow {
    plat::math::Vector3 eye, target;
};
extern const SCameraRow kStageCameras[6];

// The combo report (4035) of a combo counter `c` about to rise by one: at every hundredth note
// past the first, with the value min(c + 1, 500) / 100 - 1.
bool ComboReportValue(int32_t c, uint16_t& value);
// The combo milestone code (4..8) of a combo counter about to rise by one, 0xFFFF none.
uint16_t ComboMilestone(int32_t counter);
// Draws a texture at its own size in the middle of the 800 x 600 screen (the game-over frames).
void DrawCentredPicture(uint32_t texture);

// One poll of a state's own loading thread: 1 (after a sleep of `sleepMs` through the state
// services) while it runs; else 0, the thread joined and `open` cleared, and the thread's error
// text, if any, raised as the state's exception (source and function named).
// Runs a loading thread's body and keeps the text of what it raised (a program exception, a
// standard one, or "loading failed") for the poll to raise again on the main thread.
void RunLoadingBody(const std::function<void()>& body, std::string& error);
int PollLoadingThread(std::thread& thread, const std::atomic<bool>& ended, bool& open, const std::string& error,
                      uint32_t sleepMs, const char* source, int line, const char* function);
// The time label of a song: the game music's remaining time and the song's length, each as
// minutes and seconds.
std::string MusicTimeText(int songSeconds);
// A dancer's hand trail by the worn trail item (none for an item without a trail).
void SetDancerTrail(CDancer& dancer, int32_t trailItem);

// A companion model of a player: the pet (its stage motion, or a random one of `petSituation`),
// or, outside monster hunt, the baby with a random motion of `babySituation`, which wins over
// the pet; null for a player with neither. `petEffect` goes to the pet's builder.
CAvatarModel* MakeCompanion(CPlayerInfo& player, int petEffect, uint32_t petSituation, uint32_t babySituation,
                            bool hunt);
// The team stages (PK, family, couple) replace items the dancers cannot show: a non-zero slot
// 18, the two slot-4 items and the stage's own wings (`isStageWings`), each by the body part of
// the same slot.
void ReplaceStageItems(CPlayerInfo& player, bool (*isStageWings)(int32_t));
// Their idle category of a player's item marks: 45 with item flag 0, else 48 with flag 8, else 21.
uint32_t StageIdleCategory(const CPlayerInfo& player);
// What they set on both dancers of a player: the special idle marks (item flag 0, else 8), life
// 1000 of 1000, gauge maximum 400 and 5 after it, the hand trail, the bones, ready, the team.
void SetUpTeamStageDancer(CDancer& dancer, const CPlayerInfo& player);

// Name-label colour of a team byte (0..7; others white).
uint32_t TeamColour(uint8_t team);

// Hand trail of a worn trail item: texture index into the seven locus textures and trail kind;
// false for an item without a trail.
bool HandTrailOf(int32_t trailItem, int& texture, uint8_t& kind);
extern const char* const kLocusTextures[7];

// The 120 wings items that the stage replaces by the record's base wings item.
bool IsGameplayWingsItem(int32_t item);
size_t GameplayWingsCount();

// Pet dance file of a species at growth stage 1 (empty: none).
std::string PetStage1DanceFile(int32_t species);
std::string PetStage2DanceFile(int32_t species);
const char* EggDanceFile(int index);

// Camera list of the start: the chosen list and whether item battle opens with the item-open
// cameras. n players seated, scene s.
struct SCameraChoice {
    uint32_t list = 0;
    bool itemOpen = false;
};
SCameraChoice ChooseStartCameras(int seated, int32_t scene, bool itemBattle);
// The base list of a scene, or -1 for a scene without one.
int32_t BaseCameraList(int32_t scene);

// The loading picture number: 2 + ((r >> 2) mod 17) with the mode overrides.
int LoadingPictureNumber(uint32_t random, uint8_t gameMode, uint8_t specialMode);

// Six-way mode group of a game mode.
enum EModeGroup { GROUP_NORMAL, GROUP_PK, GROUP_COUPLE, GROUP_NONE };
EModeGroup ModeGroup(int gameMode);

} // namespace gameplay
