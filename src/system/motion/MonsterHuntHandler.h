#pragma once
// The monster-hunting service: what the motion library needs of it, the clip names of the
// monster pets.
#include <cstddef>
#include <cstdint>

class CPetInfo;

class CMonsterHuntHandler {
public:
    // The body items of a monster pet: all 13 none, then for species 1000145 to 1000167 body
    // item 1 = species + 50891.
    static void SetMonsterBodyParts(CPetInfo& pet);
    // Writes "<species>_<word>" for a pet motion category into `out` (at most size - 1
    // characters and a terminator): "wait.mot" for the standing poses, "move.mot", "beatk.mot",
    // "runaway.mot", "catch.mot", "atk.mot", "fall.mot", "dance.mot"; other categories give the
    // id and "_" alone.
    static void GetMonsterMotionName(char* out, size_t size, uint8_t category, uint32_t species);
};
