#pragma once
// The couple's baby rules in one place: the experience each level needs and the bar's share of
// it, the stamina words, the speech bubble's lines, the charm rule text, which record the next
// baby grows in, the baby requests 11500-11514 with their send flags, and the texts of the
// answers' result codes. The baby dialog and its tests read them from here.
#include <cstdint>
#include <string>

class CMsg;

namespace babyrules {

constexpr int kMaxLevel = 49;
constexpr uint32_t kBoy = 1100000, kGirl = 1100001;
constexpr int32_t kBornState = 2;
constexpr int kBreedingFull = 100;

enum EMsg : uint16_t {
    kMsgInfo = 11500,
    kMsgInfoAck = 11501,
    kMsgBreed = 11502,
    kMsgBreedAck = 11503,
    kMsgName = 11504,
    kMsgNameAck = 11505,
    kMsgState = 11506,
    kMsgStateAck = 11507,
    kMsgCarry = 11508,
    kMsgCarryAck = 11509,
    kMsgLeave = 11510,
    kMsgLeaveAck = 11511,
    kMsgItems = 11512,
    kMsgItemsAck = 11513,
    kMsgUseItem = 11514,
    kMsgUseItemAck = 11515,
};

// Item ids the client knows.
constexpr int32_t kVigourItem = 1120000, kMaleBreedingItem = 1120001, kFemaleBreedingItem = 1120002;
constexpr int32_t kHalfStaminaItem = 1120003, kFullStaminaItem = 1120004, kSnackItem = 1120005;

// Experience needed for a level (0-49); 0 outside.
int ExperienceNeeded(int level);
// The experience bar: experience x 100 / need, truncated, clamped into 0-100; 0 at level 0 and
// for levels outside 0-49.
int ExperiencePercent(int level, int experience);
// The stamina bar's tip.
const char* StaminaWord(int stamina);
// The bubble's first line (by stamina) and its second (by charm; null when none applies, and the
// stamina line stays).
const char* StaminaLine(int stamina);
const char* CharmLine(int stamina, int charm);
// The charm bar's tip.
extern const char* const kCharmRule;
// The record the next baby grows in: the count of born babies; -1 with two born.
int NextBabySlot(int bornCount);
// The sound of a baby kind (330 boy, 329 girl).
int BabySound(uint32_t kind);

// The requests as they are sent, and the send flag of each (11500 after a naming: 0).
CMsg InfoRequest();
CMsg BreedRequest(int32_t item);
CMsg NameRequest(int32_t babyId, const std::string& name);
CMsg StateRequest();
CMsg CarryRequest(int32_t babyId);
CMsg LeaveRequest(int32_t babyId);
CMsg ItemsRequest();
CMsg UseItemRequest(int32_t item, int32_t babyId);
constexpr int kSendFlag = 1, kSendFlagAfterNaming = 0;

// The refusal text of an answer's result (11503, 11505, 11509, 11511, 11515); null for success
// (0), for values without text and for other answers.
const char* ResultText(uint16_t answer, int32_t result);
// The text after an item was used (11515 with result 0); null for items without one.
const char* UsedItemText(int32_t item, uint8_t flag);
// 11507's set tired flag.
extern const char* const kTiredText;

} // namespace babyrules
