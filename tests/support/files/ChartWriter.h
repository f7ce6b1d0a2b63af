#pragma once
// Builds chart files for tests and benchmarks: the chart header, the packages of the three
// levels, and the enciphered container with its key block (or the teaching form that carries
// its key block in front). Broken copies are made by editing the results.
#include <cstdint>
#include <vector>

#include "note/chart/ChartTypes.h"

namespace testsupport {

// A note event word: sample number (1-based), note type, second bank, pan and volume.
uint32_t NoteEvent(uint32_t sample, uint32_t type = 0, bool secondBank = false, uint32_t pan = 0, uint32_t volume = 0);
uint32_t FloatEvent(float value);

struct SChartPackageSpec {
    int32_t measure = 0;
    uint16_t channel = 0;
    std::vector<uint32_t> events;
};

class CChartWriter {
public:
    struct SContainer {
        std::vector<uint8_t> file;
        SChartKeyBlock key;
    };

    float tempo = 120.0f;
    uint32_t plimoValueBits = 0;
    char tag[4] = {'g', 'n', 0, 0};
    uint32_t noteCount[3] = {};
    uint32_t measureCount[3] = {};
    uint32_t playTime[3] = {};
    std::vector<SChartPackageSpec> levels[3];

    // Adds a package to a level and raises the level's measure count to hold it.
    CChartWriter& Add(int level, int32_t measure, uint16_t channel, std::vector<uint32_t> events);

    // The plain body: header, then the packages of levels 0, 1, 2.
    std::vector<uint8_t> Body() const;
    // The 756-byte file header, the enciphered body and the key block that unlocks it.
    SContainer Build(uint32_t blockKey = 0x1234567u, uint32_t bodyKey = 0x89ABCDEu) const;
    // The teaching form: the key block, then the enciphered body.
    std::vector<uint8_t> BuildTeaching(uint32_t blockKey = 0x1234567u, uint32_t bodyKey = 0x89ABCDEu) const;
    // Container and key block around any body (the plimo music).
    static SContainer Wrap(const std::vector<uint8_t>& body, uint32_t blockKey, uint32_t bodyKey);
};

} // namespace testsupport
