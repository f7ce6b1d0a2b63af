#pragma once
// The own pet's talk bubble of the lobby screens: a cycle of 68 s from its start, in which an
// armed step shows the bubble, the pet's expression and a line by its hunger (<= 40 hungry,
// > 90 full) and mood (< 30 unhappy, > 70 happy); between 38 s and 59 s, and at the cycle's
// end, the bubble is hidden and the line emptied. The end of a cycle arms all six steps again
// and starts the next one. Controls: `Bubble`, `expre`, `labeltext`.
#include <cstdint>
#include <vector>

#include "system/render/TextureMgr.h"

class CPlayerInfo;

struct SPetTalk {
    uint32_t start = 0;
    bool armed[6] = {};
    // The expression frame lists: hungry, full, unhappy, happy.
    std::vector<STexRect> expressions[4];

    // Fetches the four expression pictures (`PetExpr\`).
    void LoadExpressions();
    void ArmAll(bool on);
    // One step at `now` (ms on the clock `start` was taken from) for the own record (may be null).
    void Step(uint32_t now, const CPlayerInfo* own);
};
