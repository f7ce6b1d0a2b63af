// The furniture of a house room: the local player asks for the sofa or the bed (4123), the server
// places him (4124) or another player (4127) on one of the eight places and stands a player up
// again (4128); the cohabit tasks' states (13034) set the task marker. A sitter's dancer puts off the worn-item flags that would choose another idle,
// keeps them in its seat's saved copy, and gets them back when it stands up.
#include <cstring>
#include <string>

#include "2DControl/edit/GbkChars.h"
#include "avatar/AvatarModel.h"
#include "system/motion/MotionLib.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomHouseTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"

namespace roomfurniture {

constexpr size_t kNameBytes = 19; // a 20-byte field with its terminator
constexpr uint8_t kNoPlace = 255;

void LogFurniture(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

} // namespace roomfurniture

void CStateRoom::OnSofaClick()
{
    RequestFurniture(true);
}

void CStateRoom::OnBedClick()
{
    RequestFurniture(false);
}

void CStateRoom::RequestFurniture(bool sofa)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CRoomSession* room = CRoomSession::Get();
    if (!own || !room)
        return;
    if (const char* refusal = roomhouse::FurnitureRefusal(own->m_wornItems[8], sofa)) {
        lobbyui::Notice(1, refusal);
        return;
    }
    // Silently nothing while the dancer walks, acts or is busy, or for an onlooker.
    if (room->localSeat >= kPlayingSeats)
        return;
    CRoomAvatar* actor = m_seatActors[room->localSeat];
    if (!actor || actor->m_bWalking == 1 || actor->m_bMoveRequested || actor->m_bActionRunning || actor->m_bItemLock ||
        actor->m_bModelHold)
        return;
    actor->m_bModelHold = 1;
    CMsg request(roomhouse::kMsgFurniture);
    request.Write(int32_t(sofa ? 1 : 0));
    StateNetSend(request, 0);
}

int CStateRoom::PlayingSeatNamed(const std::string& name) const
{
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (m_seatActors[seat] && name == m_seatActors[seat]->m_szName)
            return seat;
    return -1;
}

void CStateRoom::SeatOnFurniture(int seat, const CPlayerInfo& player, uint8_t place, bool allFlags)
{
    CRoomAvatar* actor = m_seatActors[seat];
    if (!actor)
        return;
    for (int i = 0; i < roomhouse::kSitterFlagCount; ++i) {
        uint8_t& flag = actor->m_byCostume[roomhouse::kSitterFlags[i]];
        m_sitterFlags[seat][i] = flag;
        // Another player's sitter puts off only the first two (the other eight stay).
        if (allFlags || i < 2)
            flag = 0;
    }
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    if (scene >= 39 && scene <= 41)
        actor->SetPosition(roomhouse::FurniturePlace(scene, place));
    actor->m_fHeading = roomhouse::FurnitureHeading(place);
    CMotionLib* motions = CMotionLib::Get();
    if (CAvatarModel* model = actor->GetModel(); model && motions)
        if (const CMotion* clip = motions->GetRandomMotion(roomhouse::kPoseCategory + place, player.m_gender))
            model->PlayMotion(clip, 1, false, 0.0f, 0.0f, -1, -1);
}

void CStateRoom::OnFurnitureAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* local = room && room->localSeat < kPlayingSeats ? m_seatActors[room->localSeat] : nullptr;
    if (result != 0) {
        if (result == -1)
            lobbyui::Notice(1, "不在等待房间");
        else if (result == -2)
            lobbyui::Notice(1, "没有空位置");
        // A refusal brings no stand-up: the request's busy byte would block the sofa, the bed,
        // the interactions and walking for good.
        if (local)
            local->m_bModelHold = 0;
        return;
    }
    uint8_t place = 0;
    msg->Read(place);
    if (msg->HasError() || place >= roomhouse::kFurniturePlaces) {
        roomfurniture::LogFurniture("CStateRoom::OnFurnitureAck", "place " + std::to_string(place) + " ignored");
        return;
    }
    m_furniturePlace = place;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own || !local)
        return;
    own->m_room.furniturePlace = place;
    SeatOnFurniture(room->localSeat, *own, place, true);
}

void CStateRoom::OnFurnitureTaken(CMsg* msg)
{
    std::string text;
    uint8_t place = 0;
    msg->ReadString(text).Read(place);
    if (msg->HasError() || place >= roomhouse::kFurniturePlaces) {
        roomfurniture::LogFurniture("CStateRoom::OnFurnitureTaken", "4127 for place " + std::to_string(place) + " ignored");
        return;
    }
    m_announcedPlace = place;
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, roomfurniture::kNameBytes));
    const int seat = PlayingSeatNamed(name);
    if (seat < 0) {
        roomfurniture::LogFurniture("CStateRoom::OnFurnitureTaken", "no playing seat's dancer is named " + name);
        return;
    }
    m_seatActors[seat]->m_bModelHold = 1;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* player = players ? players->FindPlayer(name.c_str()) : nullptr;
    if (!player)
        return;
    player->m_room.furniturePlace = place;
    SeatOnFurniture(seat, *player, place, false);
}

void CStateRoom::OnFurnitureLeft(CMsg* msg)
{
    std::string text;
    msg->ReadString(text);
    if (msg->HasError())
        return;
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, roomfurniture::kNameBytes));
    const int seat = PlayingSeatNamed(name);
    if (seat < 0) {
        roomfurniture::LogFurniture("CStateRoom::OnFurnitureLeft", "no playing seat's dancer is named " + name);
        return;
    }
    CRoomAvatar* actor = m_seatActors[seat];
    actor->m_bModelHold = 0;
    for (int i = 0; i < roomhouse::kSitterFlagCount; ++i)
        actor->m_byCostume[roomhouse::kSitterFlags[i]] = m_sitterFlags[seat][i];
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* player = players ? players->FindPlayer(name.c_str()) : nullptr;
    // Each sitter stands up at his own place (the one the server announced for him); with none
    // known the dancer stays where it is.
    const uint8_t place = player ? player->m_room.furniturePlace : roomfurniture::kNoPlace;
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    if (scene >= 39 && scene <= 41 && place < roomhouse::kFurniturePlaces)
        actor->SetPosition(roomhouse::StandUpPlace(scene, place));
    if (player) {
        player->m_room.furniturePlace = roomfurniture::kNoPlace;
        if (player->m_pCurrentPet)
            UpdateSeatPet(seat, 1);
    }
}

void CStateRoom::OnTaskStatesChanged(CMsg*)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    uint8_t state = 2;
    bool running = false, open = false, waiting = false;
    if (players)
        for (const auto& [id, task] : players->m_houseTasks) {
            running = running || task->state == 1;
            open = open || task->state == 255;
            waiting = waiting || task->state == 0;
        }
    state = running ? 1 : open ? 255 : waiting ? 0 : 2;
    m_taskMarkerState = state;
    if (state != 2 || !m_taskMarker)
        return;
    // No task: the marker goes for the rest of this room.
    if (CSceneNode* parent = m_taskMarker->GetParent())
        parent->RemoveChild(m_taskMarker);
    delete m_taskMarker;
    m_taskMarker = nullptr;
}
