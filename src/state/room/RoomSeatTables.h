#pragma once
// Constant tables of the seat dancers: where onlookers stand and face, which idle motions the
// dancers play, which wings an onlooker leaves off, which action effect a worn item shows, the
// team colours of the playing seats' plates.
#include <cstddef>
#include <cstdint>

#include "platform/math/Vector.h"

class CPlayerInfo;

namespace roomseats {

// Onlooker places (seats 6..15) by table.
enum EOnlookerTable {
    kPresetPlaces,
    kStyle9to11Places,
    kStyle12to13Places,
    kOtherFemalePlaces,
    kOtherMalePlaces,
    kStyle1FemalePlaces,
    kStyle1MalePlaces,
    kHouse1Places,
    kHouse2Places,
    kHouse3Places,
    kOnlookerTables
};
// The place of an onlooker seat in a table; (0, 0, 0) for a seat that is not an onlooker's.
plat::math::Vector3 OnlookerPlace(EOnlookerTable table, int seat);
// The table an onlooker without preset outfit stands in: the house kind's (1..3) in a house
// waiting room, else by room style and the player's sex (1 male).
EOnlookerTable OnlookerTableOf(bool houseRoom, uint8_t houseKind, uint8_t roomStyle, uint8_t sex);
// The turn (radians about the vertical axis) of a preset-outfit onlooker's seat; false keeps the
// model's own turn.
bool OnlookerTurn(int seat, bool houseRoom, float* angle);

// The idle category of a preset outfit 0..4: row 0 playing seats, 1 onlookers, 4 onlookers in a
// house waiting room. Another preset or row gives -1.
int32_t PresetIdleCategory(int row, uint8_t preset);

// Idle categories by worn-item flag. Each path keeps its own order of the one row table.
enum EIdleOrder {
    kSeatIdleOrder,  // the playing seats' idles
    kPetIdleOrder,   // the idle after a pet is shown (flag 0 always, 8 with 9)
    kRedressIdleOrder, // the idle after the 30 s re-dress
    kDressChangeOrder  // the idle after a dress change (3024, 7018): the seat order, flag 0 alone
};
// The category of the first flag set in the path's order, or 0 when none is.
uint32_t IdleCategoryOf(EIdleOrder order, const uint8_t flags[30]);
size_t IdleOrderLength(EIdleOrder order);

// The thirty large wings an onlooker is built without.
bool IsLargeWings(int32_t itemId);
// The twenty-eight of them (all but 22444 and 22445) that the 30 s re-dress puts on a playing
// seat's slot 12 and that an entering onlooker leaves off.
bool IsInWings28(int32_t itemId);
// The pelvis sparkles a second of a worn mount (10 or 20), 0 for none.
int32_t PelvisSparkleRate(int32_t itemId);
// The action effect of the worn items (first matching row), -1 for none.
int32_t ActionEffectOf(const CPlayerInfo& record);
// The action effect after a dress change (3024): the rings of the first six rows before the
// hand item, the level before rings 25083..25086; -1 for none.
int32_t DressChangeEffectOf(const CPlayerInfo& record);
// Preset 254 keeps the action effect of these ring or hand items; any other is cleared.
bool KeepsActionEffect(const CPlayerInfo& record);

// Name and level colour of a playing seat's team (0..3; another team takes team 0's).
uint32_t TeamColour(uint8_t team);

// The scene number of the seat actors: the house kind's (39..41) in a house waiting room, else by
// room style (101 -> 255, unknown -> 52).
uint8_t ActorSceneOf(bool houseRoom, uint8_t houseKind, uint8_t roomStyle);

} // namespace roomseats
