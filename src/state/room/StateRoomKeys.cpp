// The room's keys: Enter and F1 start or get ready, F4 uses the room item, the arrows walk the
// local dancer of a playing seat (4033 out, the next frame's stop-then-walk, the house furniture
// left first) or pan an onlooker's camera; the other players' walks relayed by the server
// (4034); the end of a pairing; the room item's use (3044) and the magic mirror's question.
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/edit/EditBoxList.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomFurnitureTables.h"
#include "state/room/RoomItemTables.h"
#include "state/room/StateRoom.h"
#include "state/room/WalkRequest.h"
#include "system/base/LogMgr.h"
#include "system/motion/MotionLib.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace roomkeys {

constexpr uint32_t kKeyEnter = 28;
constexpr uint32_t kKeyF1 = 59;
constexpr uint32_t kKeyF4 = 62;
constexpr uint16_t kMsgLeaveFurniture = 4125;
constexpr uint32_t kStandUpCategory = 82;
constexpr int kItemDisplayBytes = 10;
constexpr const char* kOnlookerText = "对不起，旁观玩家无法使用该道具~";
constexpr const char* kMirrorQuestion = "您确定要对所有玩家使用该道具么？";
constexpr int kAnswerYes = 3;

// The line number written is that of the call in here, the same for each caller, so the function
// argument is what tells where an entry comes from. Without a log manager the text is dropped.
void LogKeys(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

using walkrequest::ArrowDirection;

// False without a room, so callers may use room-> after a true result with no check of their own.
bool PlayingSeat(const CRoomSession* room)
{
    return room && room->localSeat < CStateRoom::kPlayingSeats;
}

// A local seat at or past kSeats is neither playing nor onlooking: arrows, F1 and F4 then do
// nothing in the room.
bool OnlookerSeat(const CRoomSession* room)
{
    return room && room->localSeat >= CStateRoom::kPlayingSeats && room->localSeat < CStateRoom::kSeats;
}

using walkrequest::ChatEditHasFocus;
using walkrequest::PassToChat;

// 4033: where the local dancer is and whether it walks (0) or stands (1).
void SendWalk(const CRoomAvatar& actor, int32_t direction, uint8_t walking)
{
    walkrequest::Send(actor, direction, walking);
}

// An emote, item or prop action, or a freeze: the dancer does not start walking.
bool InAction(const CRoomAvatar& actor)
{
    return actor.m_bActionRunning || actor.m_bItemLock || actor.IsFrozen();
}

} // namespace roomkeys


// A press never starts a walk itself. It stores the direction in m_wantedDirection, sets
// m_walkStartPending and ends the running walk; UpdateLocalWalk then starts the new one when the
// dancer is free to move. An open dialog of the UI manager takes the whole key, so not even the
// chat sees it.
void CStateRoom::OnRoomKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && ui->IsDialogOpen())
        return;
    CRoomSession* room = CRoomSession::Get();
    const int32_t direction = roomkeys::ArrowDirection(key);
    if (!roomkeys::ChatEditHasFocus() && roomkeys::PlayingSeat(room)) {
        if (key == roomkeys::kKeyEnter) {
            // The dance mat's players start or get ready with Enter; the keyboard's type with it.
            const CPlayerInfo* own = roomkeys::OwnPlayer();
            if (own && own->m_playSide == 0) {
                if (room->localSeat == room->hostSeat)
                    OnStartButtonClick(0, nullptr, 0);
                else
                    OnReadyButtonClick(0, nullptr, 0);
            }
        } else if (direction >= 0 && m_pairLock == 0) {
            // The pair is dissolved before the walk is asked for, and UnpairSeat frees the
            // partner's seat too. While m_pairLock is set the arrow does nothing here but is still
            // passed to the chat below.
            if (CRoomAvatar* actor = GetSeatActor(room->localSeat); actor && actor->m_nPaired)
                UnpairSeat(room->localSeat);
            m_wantedDirection = direction;
            m_walkStartPending = 1;
            StopLocalWalk();
        }
    } else if (!roomkeys::ChatEditHasFocus() && roomkeys::OnlookerSeat(room) && direction >= 0) {
        StartPan(uint32_t(direction));
    }
    roomkeys::PassToChat(key);
}

// Unlike the press, a release is handled even with a dialog open or the chat focused. Otherwise a
// dialog opened while an arrow is held would leave m_wantedDirection set and the dancer walking
// on.
void CStateRoom::OnRoomKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    CRoomSession* room = CRoomSession::Get();
    const int32_t direction = roomkeys::ArrowDirection(key);
    // Only the arrow pressed last ends the walk. With direction 1 held and 0 pressed after it,
    // releasing 1 changes nothing because 0 is now wanted; releasing 0 sets -1 and stops.
    if (roomkeys::PlayingSeat(room) && direction >= 0 && direction == m_wantedDirection) {
        m_wantedDirection = -1;
        StopLocalWalk();
    }
    if (key == roomkeys::kKeyF1 && !m_server7 && roomkeys::OwnPlayer() && roomkeys::PlayingSeat(room)) {
        if (room->localSeat == room->hostSeat)
            OnStartButtonClick(0, nullptr, 0);
        else
            OnReadyButtonClick(0, nullptr, 0);
    }
    if (key == roomkeys::kKeyF4)
        UseRoomItem();
    if (roomkeys::OnlookerSeat(room))
        StopPan();
}

// Refuses a dancer that already walks, so a change of direction needs StopLocalWalk first. Refusal
// is silent and sends nothing; only a direction outside 0 to 3, such as the -1 that stands for no
// arrow, is logged.
void CStateRoom::StartLocalWalk(int32_t direction)
{
    const CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = m_localActor;
    if (!roomkeys::PlayingSeat(room) || !actor || actor->m_bWalking || roomkeys::InAction(*actor))
        return;
    if (direction < 0 || direction > 3) {
        roomkeys::LogKeys("CStateRoom::StartLocalWalk", "direction " + std::to_string(direction) + " is no walking direction");
        return;
    }
    roomkeys::SendWalk(*actor, direction, 0);
    actor->StartWalk(direction);
    // Marked after the start, which clears the mark: the next stop must report where it ended.
    actor->m_bMoveRequested = 1;
}

// May be called on every update: with neither a walk nor a move mark it returns before anything is
// sent. The mark set by StartLocalWalk lets a walk that has already ended by itself still be
// reported once more.
void CStateRoom::StopLocalWalk()
{
    CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = m_localActor;
    if (!roomkeys::PlayingSeat(room) || !actor || (!actor->m_bWalking && !actor->m_bMoveRequested))
        return;
    room->lastUpdatedSeat = room->localSeat;
    // The arrival check comes before the message, so the direction and dancer reported are those
    // it leaves behind.
    actor->CheckWalkArrival(actor->m_vPos);
    roomkeys::SendWalk(*actor, actor->m_nDirection, 1);
}

// Carries out what the key handlers asked for. Each early return for an action, freeze or
// furniture leaves m_walkStartPending set, so an arrow pressed during an emote takes effect on a
// later call, provided it is still held; after a release m_wantedDirection is -1 and the call only
// stops.
void CStateRoom::UpdateLocalWalk()
{
    CRoomAvatar* actor = m_localActor;
    if (!actor)
        return;
    if (m_wantedDirection == -1) {
        StopLocalWalk();
        return;
    }
    if (actor->IsFrozen() || actor->m_bActionRunning || actor->m_bItemLock)
        return;
    // Leaving the furniture uses up this call. It clears m_bModelHold, so a later call gets past
    // this test and starts the walk that is still pending.
    if (actor->m_bModelHold && !m_roomNameOpen) {
        LeaveFurnitureForWalk(*actor);
        return;
    }
    // A walk that still runs out to its stop point is left to end there.
    if (!m_walkStartPending || (actor->m_bWalking && actor->m_bStopPending))
        return;
    // The mark makes the stop below count even for a dancer that stands still, unless the arrival
    // check clears it.
    actor->m_bMoveRequested = 1;
    actor->CheckWalkArrival(actor->m_vPos);
    roomkeys::SendWalk(*actor, actor->m_nDirection, 1);
    // One press starts one walk: with the flag cleared, further calls with the arrow still held
    // return above instead of stopping and starting again.
    m_walkStartPending = 0;
    StopLocalWalk();
    StartLocalWalk(m_wantedDirection);
}

// Puts the local dancer back on its feet: saved costume bytes, the hold flag, message 4125, the
// place beside the furniture, the pet and a stand-up motion. A missing stage, pet, model or clip
// skips only its own step, so the hold is released in any case once the seat is a playing one.
void CStateRoom::LeaveFurnitureForWalk(CRoomAvatar& actor)
{
    CRoomSession* room = CRoomSession::Get();
    if (!roomkeys::PlayingSeat(room))
        return;
    const int seat = room->localSeat;
    CPlayerInfo* own = roomkeys::OwnPlayer();
    // Places run from 0 to 7. A greater value, 9 for instance, is replaced by the place in the
    // player's own record, which may itself be unknown; the lookup below then fails and the
    // position stays.
    if (m_furniturePlace > 7 && own)
        m_furniturePlace = own->m_room.furniturePlace;
    // The saved bytes are indexed by byte first and seat second.
    for (int b = 0; b < roomkeys::kItemDisplayBytes; ++b)
        actor.m_byCostume[b] = m_savedItemBytes[b][seat];
    actor.m_bModelHold = 0;
    StateNetSend(CMsg(roomkeys::kMsgLeaveFurniture), 0);
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    if (plat::math::Vector3 at; roomfurniture::StandUpOf(scene, m_furniturePlace, &at))
        actor.SetPosition(at);
    else if (roomfurniture::IsHouseScene(scene))
        // A sofa or bed request still waiting has no place yet: the dancer stands where it is
        // (the place would index past the stand-up table).
        roomkeys::LogKeys("CStateRoom::UpdateLocalWalk", "furniture place " + std::to_string(m_furniturePlace) +
                                                   " unknown: the dancer stands up where it is");
    if (own && own->m_pCurrentPet)
        UpdateSeatPet(seat, 1);
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = actor.GetModel();
    if (motions && model && own)
        if (const CMotion* clip = motions->GetRandomMotion(roomkeys::kStandUpCategory, own->m_gender))
            model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
}

// The values are read into a local record and checked before the player's record is touched, so a
// short message or a bad point leaves the old walk in force. The seat is checked before it indexes
// m_seatActors.
void CStateRoom::OnPlayerMoved(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    if (!msg || !room)
        return;
    uint8_t seat = 255;
    SSeatValues walk;
    msg->Read(seat).Read(walk.walkDirection).Read(walk.walking).Read(walk.x).Read(walk.y).Read(walk.z);
    if (msg->HasError()) {
        roomkeys::LogKeys("CStateRoom::OnPlayerMoved", "4034 is cut short");
        return;
    }
    room->lastUpdatedSeat = seat;
    if (seat >= kPlayingSeats) {
        roomkeys::LogKeys("CStateRoom::OnPlayerMoved", "4034 for seat " + std::to_string(seat) + ", no playing seat: ignored");
        return;
    }
    // A NaN or infinite coordinate would pass into the dancer's position and every distance worked
    // out from it.
    if (!std::isfinite(walk.x) || !std::isfinite(walk.y) || !std::isfinite(walk.z)) {
        roomkeys::LogKeys("CStateRoom::OnPlayerMoved", "4034 for seat " + std::to_string(seat) + " with a point not finite: ignored");
        return;
    }
    CRoomAvatar* actor = m_seatActors[seat];
    // A frozen dancer ignores the message entirely: its pair stays together and its stored walk
    // values are not replaced.
    if (actor && actor->IsFrozen())
        return;
    if (actor && actor->m_nPaired)
        UnpairSeat(seat);
    // The local seat gets only the unpairing above. Its position comes from the arrow keys, and
    // applying the relayed walk would pull the dancer back to an older point.
    CPlayerInfo* player = room->seatPlayers[seat];
    if (!player || seat == room->localSeat)
        return;
    player->m_room.seat = walk;
    ApplySeatMovement(seat);
}

// Clears both halves of a pair. If seat 2 has partner 4, the slots of 2 and 4 both become -1 and
// both dancers lose their mark. The partner is read before the slot is reset, as it could not be
// found afterwards. A seat with no partner holds -1, so a second call does no harm.
void CStateRoom::UnpairSeat(int seat)
{
    if (seat < 0 || seat >= kSeats)
        return;
    const int32_t partner = m_partnerSeat[seat];
    if (m_seatActors[seat])
        m_seatActors[seat]->m_nPaired = 0;
    m_partnerSeat[seat] = -1;
    if (partner >= 0 && partner < kSeats) {
        m_partnerSeat[partner] = -1;
        if (m_seatActors[partner])
            m_seatActors[partner]->m_nPaired = 0;
    }
}

// Any open room dialog blocks the item. The letter is sent at once, the mirror waits for a yes in
// OnMirrorForAllAnswer, and other items open the cheer dialog if m_roomItemUsable is set.
void CStateRoom::UseRoomItem()
{
    for (IUIDialog* dialog : m_dialogs)
        if (dialog)
            return;
    const CRoomSession* room = CRoomSession::Get();
    if (roomkeys::OnlookerSeat(room)) {
        lobbyui::Notice(1, roomkeys::kOnlookerText);
        return;
    }
    const CPlayerInfo* own = roomkeys::OwnPlayer();
    // INT_MAX stands for no item in the player's record.
    if (!roomkeys::PlayingSeat(room) || !own || own->m_room.roomItemId == INT_MAX)
        return;
    const int32_t item = own->m_room.roomItemId;
    if (item == roomitems::kLetter) {
        CMsg msg(kMsgUseRoomItem);
        msg << own->m_name;
        msg.Write(item);
        StateNetSend(msg, 1);
    } else if (item == roomitems::kMirror) {
        lobbyui::Notice(6, roomkeys::kMirrorQuestion);
        // The question may outlive the room: its answer reaches the room only while it lives.
        lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int answer) {
            if (!alive.expired())
                OnMirrorForAllAnswer(answer);
        });
    } else if (m_roomItemUsable) {
        Create(RDLG_CHEER);
    }
}

// Room and player are fetched afresh, since either may have changed while the question was open.
// An answer other than yes sends nothing and leaves the item unused.
void CStateRoom::OnMirrorForAllAnswer(int answer)
{
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* own = roomkeys::OwnPlayer();
    if (answer != roomkeys::kAnswerYes || !room || !own)
        return;
    // One bit for each taken playing seat, the user's own included: players on seats 0, 2 and 3
    // give 1 + 4 + 8 = 13. Onlookers are left out.
    uint32_t mask = 0;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (room->seatPlayers[seat])
            mask |= 1u << seat;
    CMsg msg(kMsgUseRoomItem);
    msg << own->m_name;
    msg.Write(roomitems::kMirror).Write(int32_t(mask));
    StateNetSend(msg, 1);
}
