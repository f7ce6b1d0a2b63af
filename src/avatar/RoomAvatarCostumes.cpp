// Which clips and lifts the costume worn gives the room actor: the standing and walking
// categories of each costume family, the per-caller orders of precedence, the lifts and the
// walking speed. A player with a form uses the form's categories and is never lifted.
#include <initializer_list>

#include "avatar/RoomAvatar.h"

namespace {

constexpr int kNone = -1;

// Standing and walking category of each costume flag (kNone: the flag has none).
constexpr int kStanding[CRoomAvatar::kCostumeCount] = {
    45, kNone, 107, 105, kNone, kNone, kNone, kNone, 48, 46,    // 0..9
    102, 50, 108, 127, 130, 144, 146, 134, 132, 138,             // 10..19
    140, 110, 125, 114, 116, 118, 120, 123, 52, 54,              // 20..29
};
constexpr int kWalking[CRoomAvatar::kCostumeCount] = {
    44, 59, 106, 104, 60, 61, kNone, 56, 49, 47,                 // 0..9
    101, 51, 109, 127, 131, 145, 146, 135, 133, 139,             // 10..19
    141, 111, 126, 115, 117, 119, 121, 124, 53, 55,              // 20..29
};
// Standing lift (0 none) and walking lift of each flag in the lift order 0, 9..29, 3.
constexpr float kStandingLift[CRoomAvatar::kCostumeCount] = {
    10, 0, 0, 10, 0, 0, 0, 0, 0, 2,
    5, 5, 5, 30, 5, 5, 5, 5, 3, 3,
    3, 5, 5, 5, 5, 5, 5, 5, 5, 5,
};
constexpr float kWalkingLift[CRoomAvatar::kCostumeCount] = {
    10, 0, 0, 10, 0, 0, 0, 0, 0, 2,
    10, 10, 10, 25, 10, 5, 5, 10, 5, 5,
    5, 10, 10, 10, 10, 10, 10, 10, 10, 10,
};

struct SForm {
    uint32_t standing, walking;
};
constexpr SForm kForms[5] = {{0, 6}, {17, 29}, {17, 29}, {0, 6}, {17, 29}};

// An order of precedence: flag numbers, -1 ends it. "9..29" is written out by Range below.
struct SOrder {
    int flags[32];
    int count;
};

constexpr SOrder MakeOrder(std::initializer_list<int> head, int rangeFrom, int rangeTo, std::initializer_list<int> tail) {
    SOrder o{};
    for (int f : head)
        o.flags[o.count++] = f;
    for (int f = rangeFrom; f <= rangeTo; ++f)
        o.flags[o.count++] = f;
    for (int f : tail)
        o.flags[o.count++] = f;
    return o;
}

constexpr SOrder kStandingOrders[] = {
    MakeOrder({0}, 9, 29, {8, 3, 2}),         // walk stop along z (directions 0 and 2)
    MakeOrder({0}, 9, 29, {3, 2, 8}),         // walk stop along x (directions 1 and 3)
    MakeOrder({0}, 9, 27, {8, 28, 29, 3, 2}), // arrival, first pass
    MakeOrder({0}, 9, 29, {3, 2, 8}),         // arrival, second pass
    MakeOrder({0}, 9, 29, {8, 3, 2}),         // motion state
    MakeOrder({0}, 9, 29, {3, 2, 8}),         // idle (the form is not consulted)
};
constexpr SOrder kWalkingOrder = MakeOrder({0}, 9, 29, {3, 2, 1, 4, 7, 8, 5});
constexpr SOrder kLiftOrder = MakeOrder({0}, 9, 29, {3});

static_assert(kStandingOrders[0].count == 25 && kStandingOrders[2].count == 25 && kWalkingOrder.count == 29);

} // namespace

bool CRoomAvatar::Costume(int index) const {
    if (index < 0 || index >= kCostumeCount)
        return false;
    if (index == 0)
        return m_byCostume[0] && m_bCostume0Enabled;
    return m_byCostume[index] != 0;
}

uint32_t CRoomAvatar::StandingCategory(EStandingOrder order) const {
    if (order != kIdleOrder && HasForm())
        return kForms[m_byForm].standing;
    const SOrder& o = kStandingOrders[order];
    for (int i = 0; i < o.count; ++i)
        if (Costume(o.flags[i]) && kStanding[o.flags[i]] != kNone)
            return static_cast<uint32_t>(kStanding[o.flags[i]]);
    return 0;
}

uint32_t CRoomAvatar::WalkingCategory() const {
    if (HasForm())
        return kForms[m_byForm].walking;
    for (int i = 0; i < kWalkingOrder.count; ++i)
        if (Costume(kWalkingOrder.flags[i]))
            return static_cast<uint32_t>(kWalking[kWalkingOrder.flags[i]]);
    return 6;
}

float CRoomAvatar::StandingLift() const {
    if (m_nPaired || HasForm())
        return 0.0f;
    float lift = 0.0f;
    for (int i = 0; i < kLiftOrder.count; ++i) {
        if (Costume(kLiftOrder.flags[i])) {
            lift = kStandingLift[kLiftOrder.flags[i]];
            break;
        }
    }
    return Costume(7) ? lift + 2.0f : lift;
}

float CRoomAvatar::WalkingLift() const {
    if (HasForm())
        return 0.0f;
    for (int i = 0; i < kLiftOrder.count; ++i)
        if (Costume(kLiftOrder.flags[i]))
            return kWalkingLift[kLiftOrder.flags[i]];
    return 0.0f;
}

float CRoomAvatar::WalkSpeed() const {
    return (m_byCostume[1] || m_byCostume[5]) && !m_byCostume[0] && !HasForm() ? 5.0f : 3.0f;
}
