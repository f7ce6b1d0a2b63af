#pragma once
// What a shared house tells about itself: whether the player has one, its address, level and
// date, the partner's name and a disband in waiting. The house information dialog keeps one per
// shown house; the shared-house session keeps the own house's (13021).
#include <cstdint>

struct CohabitHouseInfo {
    static constexpr int32_t kNoRequester = 65535;

    int32_t houseFlag = -1;            // 0: no shared house; any other value: a house
    uint8_t address = 255;             // 1..4
    uint8_t level = 255;               // 1..3
    char date[11] = {};                // shown as it comes
    char text[25] = {};                // kept, not shown
    char partnerName[17] = {};         // the other partner
    uint8_t disbandPending = 255;      // not 0: a disband was asked for
    int32_t disbandRequester = kNoRequester; // the player id of the partner who asked

    void Reset() { *this = CohabitHouseInfo(); }
};
