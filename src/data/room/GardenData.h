#pragma once
// The garden of the player's own house: one process-wide instance. This holds the pot and the
// style the own-house scene reads.
#include <cstdint>

struct CohabitPotState;

class CGardenData {
public:
    CGardenData();
    ~CGardenData();
    CGardenData(const CGardenData&) = delete;
    CGardenData& operator=(const CGardenData&) = delete;

    static CGardenData* Get();

    CohabitPotState* pot = nullptr; // the own house's one pot (pot number 1), owned
    uint8_t potStyle = 0;           // 0 plain, 1 and 2 the better pot models
    uint32_t inMyHouse = 0;
    uint32_t flowerSeeds[4] = {};   // seeds of 一品梅, 三色堇, 五色菊, 七色花 (the plant panel's 13..16)
    uint8_t flowerWetness = 0;      // the own flower's care progress, as the plant answers report it
    uint8_t careBytes[2] = {};      // the two care bytes the house room sends with its watering (13043)
    uint32_t together = 0;          // 1 while a care is done together with the partner or pet
    int32_t m_lotteryFruitId = 0; // the fruit last used in the item bag; the lottery draws with it
};
