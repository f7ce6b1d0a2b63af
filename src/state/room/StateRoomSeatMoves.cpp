// The seat messages of the room: a seat opened, closed or its player removed (3009), a player
// moving to another seat (3022) or two seats swapping players (3056), a refused move (3023).
// The room session has already moved the players; these bring the dancers, the camera and the
// buttons up to date.
#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace roomseatmoves {

constexpr uint8_t kKickRefused = 255;
constexpr const char* kKickRefusedText = "该玩家装备防踢卡，无法踢出舞台";

void LogSeatMove(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

void Notice(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

} // namespace roomseatmoves

void CStateRoom::ClearSeatBubbles(int seat)
{
    if (seat < 0 || seat >= kPlayingSeats)
        return;
    for (Ctl2D::CCtlChatBubble* bubble : m_bubbles[seat])
        if (bubble)
            bubble->Clear();
}

void CStateRoom::RemoveSeatActor(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    SetSeatActor(seat, nullptr);
    ClearSeatBubbles(seat);
}

void CStateRoom::HideSeatExpressions(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    Ctl2D::CPicFolderScope folder("Expressions\\");
    for (auto& kind : m_expressionPics) {
        auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(kind[seat]);
        if (!picture)
            continue;
        picture->RestartAnimation();
        picture->SetVisible(false);
    }
}

void CStateRoom::OnSeatStatus(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    msg->Clear();
    uint8_t seat = 0, status = 0;
    msg->Read(seat);
    msg->Read(status);
    if (status == roomseatmoves::kKickRefused)
        roomseatmoves::Notice(roomseatmoves::kKickRefusedText);
    if (seat >= kSeats)
        roomseatmoves::LogSeatMove("CStateRoom::OnSeatStatus", "seat " + std::to_string(seat) + " lies past the seats");
    for (int s = 0; room && s < kSeats; ++s) {
        switch (room->seatStates[s]) {
        case 0: RefreshSeatSlot(s, false); break;
        case 2: RefreshSeatSlot(s, true); break;
        case 3:
            if (s < kPlayingSeats && room->hostSeat != m_hostSeatSeen)
                m_hostSeatSeen = room->hostSeat;
            RemoveSeatActor(s);
            if (m_plates[s].plate)
                m_plates[s].plate->SetVisible(false);
            RefreshSeatButtons();
            RefreshSeatSlot(s, false);
            break;
        default: break;
        }
    }
}

void CStateRoom::OnSeatMoveRefused(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    switch (result) {
    case -1: roomseatmoves::Notice("旁观位置已满，无法旁观"); break;
    case -2: roomseatmoves::Notice("玩家栏的位置已满，无法进入"); break;
    case -3: roomseatmoves::Notice("您的同屋伙伴不在房间中，您无法旁观"); break;
    default: break;
    }
}

void CStateRoom::OnSeatMoved(CMsg* msg)
{
    uint8_t from = 255, to = 255, host = 255;
    msg->Read(from);
    msg->Read(to);
    msg->Read(host);
    if (from >= kSeats || to >= kSeats) {
        roomseatmoves::LogSeatMove("CStateRoom::OnSeatMoved", "a move between seats " + std::to_string(from) + " and " +
                                                                  std::to_string(to) + " lies past the seats");
        return;
    }
    MoveSeats(from, to, false);
}

void CStateRoom::OnSeatsSwapped(CMsg* msg)
{
    uint8_t a = 255, b = 255, host = 255;
    msg->Read(a);
    msg->Read(b);
    msg->Read(host);
    if (a >= kSeats || b >= kSeats) {
        roomseatmoves::LogSeatMove("CStateRoom::OnSeatsSwapped", "a swap of seats " + std::to_string(a) + " and " +
                                                                     std::to_string(b) + " lies past the seats");
        return;
    }
    MoveSeats(a, b, true);
}

void CStateRoom::MoveSeats(uint8_t first, uint8_t second, bool swap)
{
    using lobbyui::Find;
    using lobbyui::Show;
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    const uint8_t local = room->localSeat;
    // 1: the companions' expressions of both seats go.
    HideSeatExpressions(first);
    HideSeatExpressions(second);
    // 2: a move of the local player gets the room's camera anew.
    if (first == local || second == local) {
        CCameraMgr* cameras = CCameraMgr::Get();
        if (cameras && m_camera && cameras->GetActiveCamera() == m_camera)
            cameras->ClearActiveCamera();
        delete m_camera;
        m_camera = CCamera::CreateLookAt({0, 65, -240}, {0, 20, 200});
        if (cameras) {
            cameras->ChangeCamera(m_camera);
            cameras->Update();
        }
    }
    // 3: look from a playing seat, play from an onlooker's.
    Show(Find("look"), local < kPlayingSeats);
    Show(Find("play"), local >= kPlayingSeats && local < kSeats);
    // 4: the host the room saw.
    const bool playingSeat = first < kPlayingSeats || (swap && second < kPlayingSeats);
    if (playingSeat && room->hostSeat != 255 && room->hostSeat != m_hostSeatSeen)
        m_hostSeatSeen = room->hostSeat;
    // 5: the dancers of the seats left are taken away.
    RemoveSeatActor(first);
    if (swap)
        RemoveSeatActor(second);
    // 6: the arrow of the local player's old seat.
    if (second == local && m_plates[first].arrow)
        m_plates[first].arrow->SetVisible(false);
    if (swap && first == local && m_plates[second].arrow)
        m_plates[second].arrow->SetVisible(false);
    // 7: the dancers are built again where they sit now.
    BuildSeatActors();
    RefreshSeatButtons();
    // 8: placed in their seats.
    PlaceMovedSeat(second);
    if (swap)
        PlaceMovedSeat(first);
    // 9: the names or the angel labels of the playing seats.
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        Show(lobbyui::FindF("AvatarName%d", seat), room->seatPlayers[seat] != nullptr);
        ShowSeatLabelPage(seat);
    }
    // 10: the room item slot; a move (not a swap) also the free-mode panel.
    RefreshRoomItemSlot();
    if (!swap)
        m_freeModePanel.Refresh();
}

void CStateRoom::PlaceMovedSeat(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    CRoomAvatar* actor = GetSeatActor(seat);
    if (!player || !actor)
        return;
    if (seat >= kPlayingSeats) {
        PlaceOnlooker(seat, *player);
        return;
    }
    const SSeatValues& walk = player->m_room.seat;
    actor->SetPosition({walk.x, walk.y + 1.0f, walk.z});
    ApplySeatMovement(seat);
}
