/*
 * Builds clip file names for monster pets and fills in their body items from the pet's kind.
 */
#include "system/motion/MonsterHuntHandler.h"

#include <cstdio>

#include "data/player/PlayerInfo.h"

namespace {
const char* MonsterMotionWord(uint8_t category)
{
    switch (category) {
    case 0:
    case 5:
    case 6:
    case 9:
    case 12:
    case 14:
    case 15:
    case 19:
    case 22: return "wait.mot";
    case 2: return "move.mot";
    case 7:
    case 25: return "beatk.mot";
    case 20:
    case 24: return "runaway.mot";
    case 23: return "catch.mot";
    case 26: return "atk.mot";
    case 27: return "fall.mot";
    case 28: return "dance.mot";
    default: return "";
    }
}
} // namespace

void CMonsterHuntHandler::GetMonsterMotionName(char* out, size_t size, uint8_t category, uint32_t species)
{
    if (!out || size == 0)
        return;
    // Species 1000150 with category 2 gives "1000150_move.mot"; a longer result is cut to fit the
    // buffer.
    std::snprintf(out, size, "%u_%s", species, MonsterMotionWord(category));
}

void CMonsterHuntHandler::SetMonsterBodyParts(CPetInfo& pet)
{
    for (int32_t& item : pet.m_dress2)
        item = kNoItem;
    // The range maps one to one: 1000145 gives item 1051036 and 1000167 gives 1051058.
    if (pet.m_kind >= 1000145 && pet.m_kind <= 1000167)
        pet.m_dress2[1] = pet.m_kind + 50891;
}
