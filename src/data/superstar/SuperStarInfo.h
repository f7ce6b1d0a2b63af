#pragma once
// One star of the star-agency game and the items it owns.
#include <cstdint>
#include <vector>

struct StarItem {
    int32_t kind = 0;          // the take-off rule and the worn filter compare it modulo 100
    int32_t itemId = 0;
    int32_t worn = 0;          // 1 worn
    int32_t remainingDays = 0; // below 1: expired
};

// Star states.
enum EStarState : int32_t { kStarIdle = 0, kStarStudying = 1, kStarProducing = 2, kStarSigning = 3 };

struct SuperStarInfo {
    static constexpr int kSlots = 21;
    static constexpr int kMaxLevel = 100;

    int32_t id = 0;
    char name[20] = {};
    int32_t itemSlots[kSlots] = {};
    float attributes[4] = {}; // by product kind 1 records, 2 films, 3 magazines; 0 unused
    float growth[3] = {};     // what each attribute gains at a level-up, product order
    int32_t sex = 0;          // 1 male
    int32_t bodyValue = 0;    // 110 male, 90 female
    int32_t level = 0;
    int32_t experience = 0;
    int32_t state = kStarIdle;
    int32_t studyHours = 0;
    int32_t studyKind = 0; // 0 normal classroom, 1 efficient classroom
    int32_t productionMinutes = 0;
    int32_t productKind = 0;
    int32_t output = 0;
    int32_t countdownSeconds = 0;
    int32_t shelfKind = 0;
    int32_t shelfStock[4] = {};
    std::vector<StarItem> items;

    // The entry of that item id takes the kind, worn flag and days; a new item is appended.
    void SetItem(int32_t kind, int32_t itemId, int32_t worn, int32_t remainingDays);
};
