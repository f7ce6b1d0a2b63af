/*
 * Guards the house tables with one check on scene, place and output pointer, so a refused call
 * returns false before any table lookup and leaves the caller's point as it was.
 */
#include "state/room/RoomFurnitureTables.h"

#include "state/room/RoomHouseTables.h"

namespace roomfurniture {

bool IsHouseScene(int32_t scene)
{
    return scene >= 39 && scene <= 41;
}

bool PlaceOf(int32_t scene, uint8_t place, plat::math::Vector3* at)
{
    if (!IsHouseScene(scene) || place >= kPlaces || !at)
        return false;
    *at = roomhouse::FurniturePlace(scene, place);
    return true;
}

bool StandUpOf(int32_t scene, uint8_t place, plat::math::Vector3* at)
{
    if (!IsHouseScene(scene) || place >= kPlaces || !at)
        return false;
    *at = roomhouse::StandUpPlace(scene, place);
    return true;
}

} // namespace roomfurniture
