#pragma once
// The cabinet's tables: the twelve motions of the evolving species, the special item ids, the
// result texts of the cabinet's answers and the storage bytes of 11009.
#include <cstdint>
#include <string>

constexpr int kPetMotions = 12;
constexpr const char* kPetItemPackage = "Datas\\petdaoju.bin";
constexpr const char* kPetMotionPackage = "Datas\\petmotion.bin";
constexpr int32_t kRenameCard = 1090011;
constexpr int32_t kMonsterCarryCard = 101031;

// The motion's name in the species' list ("" outside 0..11).
const char* PetMotionName(int32_t species, int index);
int PetMotionLevel(int index);
// The motion category the preview plays.
int PetMotionPlayed(int index);
// The learning fee in M coins (0 for species without one).
int PetMotionFee(int32_t species, int index);

// Texts of the failed answers ("" or null when a code has none).
std::string PetUseItemFailure(int32_t result, int32_t minutes);
const char* PetLearnFailure(int32_t result);
const char* PetRenewFailure(int32_t result);
// The own record's size byte of a storage kind (1100, 1200, 1300, 1000 -> 0..3), -1 none.
int PetStorageByte(int32_t kind);
// The balance after paying a renewal at 88 percent (the discounted price truncated).
int32_t PetRenewBalance(int32_t balance, int32_t price);
