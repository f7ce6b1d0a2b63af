#pragma once
// The pet and baby blocks that the player information and the room messages share.
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"

// Smallest pet block from the name to the dress: two empty texts cost their length bytes.
constexpr size_t kPetBlockCoreMin = 2 + 4 + 2 + 1 + 1 + 4 + 2 + 2 + 2 + 1 + 13 * 4;
constexpr size_t kBabyBlockMin = 2 + 4 + 1 + 2 + 1 + 1;

// Name, kind, text, out flag, level, experience, hunger, mood, value, stage and the 13 dress ids.
void ReadPetBlock(CBodyReader& r, CPetInfo& pet);
// Name, kind value, byte, value and two bytes.
void ReadBabyBlock(CBodyReader& r, CBabyInfo& baby);
