#pragma once
// The activity catalogue file `ActAddPrizeFile.dat` as records: a 10-byte version text, then the
// activities (entries), each with its prize tiers. Little-endian, no padding, no checksum:
//   version text (10 bytes), i32 entry count, the entries;
//   entry (645-byte header): i32 leading value, i32 second value, i32 tier count T, title (40),
//     start date (13), end date (13), i32 level limit, i32 kind, u8 flag, i32 start hour,
//     i32 end hour, description (550), then T tiers;
//   tier (45-byte header): i32 pair count P, i32 points, i32 women's item, i32 x2, i32 men's
//     item, i32 x2, i32 tested value, i32 x2, u8 flag, then P pairs (i32 into list A, i32 into B).
// Texts end at their first zero or fill their whole field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ActivityPrizeTier {
    int32_t points = 0;
    int32_t maleItem = 0; // ids above 1000000 are pet items
    int32_t maleValues[2] = {};
    int32_t femaleItem = 0;
    int32_t femaleValues[2] = {};
    int32_t testedValue = 0; // the activities dialog asks whether it is above 0
    std::vector<int32_t> listA; // as long as list B: the file holds them in pairs
    std::vector<int32_t> listB;
    int32_t trailing[2] = {};
    uint8_t flag = 0;
};

struct ActivityPrizeEntry {
    int32_t leading = 0;
    std::string title;
    std::string startDate; // digits: yyyymmdd...
    std::string endDate;
    int32_t levelLimit = 0;
    int32_t second = 0;
    int32_t kind = 0; // 21: counts rounds of the monster-hunt mode
    uint8_t flag = 0;
    int32_t startHour = 0;
    int32_t endHour = 0;
    std::string description;
    std::vector<ActivityPrizeTier> tiers;
};

constexpr size_t kActPrizeVersionWidth = 10;
constexpr size_t kActPrizeTitleWidth = 40;
constexpr size_t kActPrizeDateWidth = 13;
constexpr size_t kActPrizeDescriptionWidth = 550;
constexpr size_t kActPrizeEntryHeader = 645;
constexpr size_t kActPrizeTierHeader = 45;
constexpr size_t kActPrizePairSize = 8;

struct ActivityPrizeImage {
    std::string version; // "" when no file was loaded
    std::vector<ActivityPrizeEntry> entries;
};

// Reads a whole file image into `out` (replaced). A count of 0 or below reads nothing. An image
// that ends before its counts are read out keeps the entries read completely and gives false; a
// count is checked against the bytes left before anything is reserved for it.
bool ReadActivityPrizeImage(const uint8_t* data, size_t size, ActivityPrizeImage& out);
