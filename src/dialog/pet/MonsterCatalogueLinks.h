#pragma once
// What the monster capture panel asks of the monster catalogue: the list of the hunting game's
// monsters, the achievement titles by hunting points, and the list and taming requests. The
// catalogue fills this one entry when it is built; until then the list is empty, the target 0
// and no request goes out (each missing part logged once).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SMonsterEntry {
    uint8_t state = 0;         // 0 not yet met, 1 met, 2 ready to tame
    std::string name;
    uint8_t kind = 0;          // the kind byte of the taming request
    int32_t petKind = 0;       // the pet species a tamed one becomes (owned pets are compared with it)
    int32_t monsterClass = 0;  // 2: an advanced monster
    int32_t number = 0;        // the number shown in the cell
    int16_t progress = 0;
    uint16_t needed = 0;
    int32_t lookSpecies = 0;   // the look of its model (0: none)
    uint8_t lookStage = 0;
};

struct SMonsterCatalogueLinks {
    // The monsters from `start`, at most `count` of them.
    std::function<std::vector<SMonsterEntry>(int start, int count)> entries;
    std::function<int()> size;
    // The hunting points of the next achievement for the own points, and the title of a target.
    std::function<int32_t(int32_t points)> nextTarget;
    std::function<std::string(int32_t target)> titleName;
    // 12309: the list again.
    std::function<void()> requestList;
    // 12307 {u8 kind} or, with a name, {u8 kind, string name}.
    std::function<void(uint8_t kind, const std::string* name)> tame;
};
SMonsterCatalogueLinks& MonsterCatalogueLinks();
