#pragma once
// The decorations two partners can buy for their shared house (CohabitHouseSet.dat in
// Datas.bin): house styles, wallpapers and scene effects, each with its id, currency and price.
// Read once at start-up; the house style dialog offers the wallpapers and effects.
//
// The file: i32 tag 100, then for sections 1, 2, 3 in turn an i32 section id, an i32 count and
// that many 41-byte records (i32 item id, u8 currency, i32 price, char[32] GBK name), all
// little-endian. A wrong tag or section id, or a count past the bytes left, stops the reading;
// what was read before stays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CohabitHouseSetItem {
    int32_t itemId = 0;
    uint8_t currency = 0; // 0: M coins; any other value: G coins
    int32_t price = 0;
    char name[32] = {};   // always terminated
};

class CohabitHouseSetTable {
public:
    static constexpr const char* kFile = "CohabitHouseSet.dat";
    static constexpr int32_t kTag = 100;
    static constexpr size_t kRecordBytes = 41;
    static constexpr int kSections = 3;

    // The process-wide table (main thread only; it holds no engine objects).
    static CohabitHouseSetTable& Get();

    void Clear();
    // Reads a whole file's bytes into the three lists (emptied first); false when the reading
    // stopped early (logged).
    bool Read(const uint8_t* data, size_t size);
    // The list of section 1..3; null for another number.
    const std::vector<CohabitHouseSetItem>* Section(int section) const;

    std::vector<CohabitHouseSetItem> styles;     // section 1
    std::vector<CohabitHouseSetItem> wallpapers; // section 2
    std::vector<CohabitHouseSetItem> effects;    // section 3
};

// Reads CohabitHouseSet.dat from Datas.bin into the table; a file that does not open changes
// nothing.
void LoadCohabitHouseSet();

// "%dM币" for currency 0, else "%dG币".
std::string CohabitHouseSetPriceText(const CohabitHouseSetItem& item);
