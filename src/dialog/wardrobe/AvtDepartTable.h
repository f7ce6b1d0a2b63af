#pragma once
// What the split dialog needs without a screen: the per-part texts of `AvatarDepart.txt`, the
// line of an item's part, the material names and the gain text of a split's answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace avtdepart {

// The table keeps at most this many lines and fields of a line.
constexpr size_t kTableRows = 260;
constexpr size_t kTableFields = 260;
// Fields 1..4 of a part's line are shown; field 0 is the line's own tag.
constexpr int kShownFields = 4;
constexpr int kMaterialCount = 27;
// The wing material is summed over the answer and listed once, last.
constexpr uint8_t kWingMaterial = 26;
extern const char* const kMaterialNames[kMaterialCount];

using DepartTable = std::vector<std::vector<std::string>>;

// Non-empty lines (cut at 259 bytes) become rows; a run of commas is one separator and no field
// is empty. Extra lines and fields past the table's size are dropped (logged).
DepartTable ParseDepartTable(const char* data, size_t size);
// The line of the item's part: its dress part modulo 100, 50 read as 2, 51 and 57 as 7.
int DepartLineOfPart(int part);
// Field k (1..4) of a line, empty when the line or field is missing.
std::string DepartText(const DepartTable& table, int line, int field);

struct SGain {
    uint8_t material;
    uint8_t count;
};
// The gain lines "%s\tX %d \n": each material but the wing in order, then one wing line with the
// counts summed in a byte. A material past the names is skipped (logged).
std::string GainText(const std::vector<SGain>& gains);

} // namespace avtdepart
