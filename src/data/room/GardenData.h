#pragma once
// The garden of the player's own house: one process-wide instance. This holds the pot and the
// style the own-house scene reads.
#include <cstdint>
#include <string>
#include <vector>

struct CohabitPotState;

// One visit to the own garden: who came, the plant's name, whether fruit was taken (not 0) or
// the tree watered (0), and the head text the line starts with.
struct GardenLogRecord {
    std::string visitor;
    std::string plantName;
    uint8_t stole = 0;
    std::string headText;
};

// One row of the garden friends: the name (at most 19 bytes, cut on a character boundary, so
// that the watering and picking requests send the name the server knows), the growth value and
// the two actions offered.
struct GardenFriendEntry {
    char name[20] = {};
    uint32_t value = 0;
    bool canWater = false;
    bool canPick = false;
};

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

    // The garden log (7 records a page) and the garden friends (5 a page), each with its current
    // page and last page index; the own house fills and pages them.
    void SetCounterPair1(uint8_t page, uint8_t last);
    void GetCounterPair1(uint8_t* page, uint8_t* last) const;
    void SetCounterPair2(uint8_t page, uint8_t last);
    void GetCounterPair2(uint8_t* page, uint8_t* last) const;
    // Plant name by kind: 19..22 the four flowers, any other kind an empty name.
    void AddLogRecord(const std::string& visitor, uint8_t kind, uint8_t stole, const std::string& headText);
    bool GetLogRecord(size_t index, std::string* visitor, std::string* plantName, uint8_t* stole,
                      std::string* headText) const;
    // Each flag counts only when its byte is 1.
    void AddFriendEntry(const std::string& name, uint32_t value, uint8_t a, uint8_t b);
    bool GetFriendEntry(size_t index, std::string* name, uint32_t* value, bool* first, bool* second) const;

    uint8_t logPage = 0, logLastPage = 0;
    std::vector<GardenLogRecord> logRecords;
    uint8_t friendPage = 0, friendLastPage = 0;
    std::vector<GardenFriendEntry> friendEntries;
};
