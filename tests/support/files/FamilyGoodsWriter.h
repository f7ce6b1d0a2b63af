#pragma once
// Writes the family shop's goods file: version 100, then six sections (tag, count, 168-byte
// records of name, popularity, price and description). The starter set's goods file and the
// family data's tests use it; tests that check the layout write their bytes by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SFamilyGoodsRecord {
    std::string name;        // up to 32 bytes, zero-padded
    int32_t popularity = 0;
    int32_t price = 0;
    std::string description; // up to 128 bytes, zero-padded
};

using FamilyGoodsSections = std::vector<std::vector<SFamilyGoodsRecord>>;

// The bytes of a goods file with the sections in order (tags 1, 2, ...), version 100.
std::vector<uint8_t> FamilyGoodsBytes(const FamilyGoodsSections& sections);
// The starter set's goods: 4, 4, 2, 2, 2 and 11 goods in the six sections.
FamilyGoodsSections StarterFamilyGoods();
// Writes `<folder>/FamilyShop.dat`; false when it cannot be written.
bool WriteFamilyGoodsFile(const std::string& folder, const FamilyGoodsSections& sections);

} // namespace testsupport
