#pragma once
// The own item bag (7018) as both houses read it: the bag value, the item counters, the items in
// use by position kind and the partner-team flags; the own house also keeps the monster-hunting
// marks and cards and counts items 101291 and 101292, which the shared house leaves alone.
#include <array>
#include <cstdint>
#include <map>

class CMsg;
class CPlayerInfo;

struct SHouseBag {
    static constexpr int kKinds = 78;
    // The counters by item (100963, 100964 and 101227 one counter, kept under 100963).
    std::map<int32_t, int32_t> counts;
    // The item in use at each position kind (INT_MAX none; kinds 58 and 60 start at 0).
    std::array<int32_t, kKinds> active{};
    int32_t Counter(int32_t item) const;
    int32_t Active(int kind) const;
};

enum class EHouseBag { kOwnHouse, kSharedHouse };

// Reads a page of the own item list (7001): mode 1 empties the worn slots and flags first, the
// entries worn on the avatar are put on, 7000 {last id} asks for more; then the default body
// parts fill the empty slots. The shared house's sets differ: flag 5 holds only 11114 and
// 11115, flag 25 also 27693. False (logged) for a page that does not fit or no own record.
bool ApplyHouseItemList(CMsg& msg, EHouseBag house, const char* source, const char* function);
// Reads 7018 into the bag and the own record; false (logged) without its head or an own record.
bool ApplyHouseBag(CMsg& msg, SHouseBag& bag, EHouseBag house, const char* source, const char* function);
