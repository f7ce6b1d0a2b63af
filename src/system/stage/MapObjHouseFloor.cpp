// The house scenes' floor effect, chosen by the house's floor item.
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "system/stage/StageClock.h"
#include "system/stage/MapObject.h"

using plat::math::Vector3;

namespace {
constexpr int kStateRoom = 6;
constexpr int kStateCohabitHouse = 26;

// The floor item and style of the session of the current state; false in other states.
bool SessionFloor(int32_t* item, int32_t* style)
{
    const int state = StageCurrentState();
    if (state == kStateRoom) {
        const CRoomSession* room = CRoomSession::Get();
        if (!room)
            return false;
        *item = room->houseValueA;
        *style = room->houseByteB;
        return true;
    }
    if (state == kStateCohabitHouse) {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        if (!house)
            return false;
        *item = house->decorationItem;
        *style = house->floorStyle;
        return true;
    }
    return false;
}
} // namespace

const int32_t CMapObjHouseFloor::kFloorEffects[5] = {118, 120, 119, 121, 9};

CMapObjHouseFloor::~CMapObjHouseFloor()
{
    Release();
}

void CMapObjHouseFloor::Init(CModelNode*)
{
    // Outside the room and cohabit-house states there is no floor item: nothing shows.
    int32_t item = 0, style = 0;
    if (SessionFloor(&item, &style) && item != 0)
        Show(item - kFirstFloorItem, style);
}

void CMapObjHouseFloor::Release()
{
    m_effects[0].Stop();
    m_effects[1].Stop();
}

void CMapObjHouseFloor::SetFloor(int32_t value)
{
    int32_t index = value, style = value;
    int32_t item = 0, sessionStyle = 0;
    if (SessionFloor(&item, &sessionStyle)) {
        if (value == 0) {
            Release();
            return;
        }
        index = value - kFirstFloorItem;
        style = sessionStyle;
    }
    if (index < 0 || index > 4)
        return;
    Release();
    Show(index, style);
}

void CMapObjHouseFloor::Show(int32_t index, int32_t style)
{
    if (index < 0 || index > 4)
        return;
    const int32_t id = kFloorEffects[index];
    PlaySceneEffect(m_effects[0], id, Vector3(-70, 0, 0), Vector3(), Vector3(25, 25, 25));
    if (style == 3)
        PlaySceneEffect(m_effects[1], id, Vector3(70, 0, 0), Vector3(), Vector3(25, 25, 25));
}
