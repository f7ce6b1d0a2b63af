// The match room's walking, emotes and onlooker camera: the arrow keys of the key window
// `shortcut` walk the own dancer of a playing seat (each new arrow reports a stop and a new start
// with 4033, its release a stop) or move an onlooker's camera; the other players' walks relayed
// by the server (4034) and the emotes the server confirms (3035 own, 3036 any seat).
#include <cmath>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/lobby/LobbyUi.h"
#include "state/matchroom/MatchRoomMenuRules.h"
#include "state/matchroom/MatchSeatRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/room/WalkRequest.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

// Added to the look point's height for the camera's target in ApplyLookPoint; the eye does not get
// it.
constexpr float kTargetAbove = 50.0f;

void WarnWalk(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMatchRoom::kSource, __LINE__, function, text.c_str());
}

// Gives 0 without an instance manager or a clock. The camera uses only the difference of two
// readings, so with no clock it moves by 0 instead of jumping.
uint32_t WalkClockNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

bool PlayingSeat(const CRoomSession* room)
{
    return room && room->localSeat < CStateMatchRoom::kPlayingSeats;
}

// The onlooker seats follow the playing seats, from kPlayingSeats up to kSeats - 1. Without a room
// session both seat tests are false, so the arrows move nothing.
bool OnlookerSeat(const CRoomSession* room)
{
    return room && room->localSeat >= CStateMatchRoom::kPlayingSeats && room->localSeat < CStateMatchRoom::kSeats;
}

bool ModalOpen()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->IsDialogOpen();
}

using walkrequest::ChatEditHasFocus;
using walkrequest::PassToChat;

// An emote or an action runs: the dancer does not start walking.
bool Busy(const CRoomAvatar& actor)
{
    return actor.m_bActionRunning || actor.m_bItemLock;
}

} // namespace

// ---- keys ---------------------------------------------------------------------------------

void CStateMatchRoom::OnShortcutKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (ModalOpen())
        return;
    // While the chat edit has the focus the key goes to the chat alone, and an arrow neither walks
    // the dancer nor moves the camera.
    if (ChatEditHasFocus()) {
        PassToChat(key);
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    const int32_t direction = walkrequest::ArrowDirection(key);
    if (direction >= 0 && PlayingSeat(room)) {
        // The handler stops the running walk and notes the arrow; the new walk is started by
        // UpdateOwnWalk, which waits for m_newKey.
        m_heldDirection = direction;
        StopOwnWalk();
        m_newKey = true;
    } else if (direction >= 0 && OnlookerSeat(room)) {
        m_cameraDirection = direction;
        // The clock is read only when the movement begins. A second arrow pressed on the way
        // changes the direction but keeps m_cameraTime, so the time since the last update still
        // counts.
        if (!m_cameraMoving) {
            m_cameraTime = WalkClockNow();
            m_cameraMoving = 1;
        }
    }
    PassToChat(key);
}

void CStateMatchRoom::OnShortcutKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (ModalOpen())
        return;
    const CRoomSession* room = CRoomSession::Get();
    const int32_t direction = walkrequest::ArrowDirection(key);
    // Only the held arrow's release stops: another arrow let go keeps the walk.
    if (PlayingSeat(room) && direction >= 0 && direction == m_heldDirection) {
        m_heldDirection = -1;
        StopOwnWalk();
    } else if (OnlookerSeat(room)) {
        // An onlooker's camera stops at the release of any key, while the walk above looks at
        // which arrow was let go.
        m_cameraMoving = 0;
    }
}

// ---- the own walk -------------------------------------------------------------------------

void CStateMatchRoom::StartOwnWalk(int32_t direction)
{
    CRoomAvatar* actor = m_ownActor;
    // A dancer that walks, still has its request mark, or is busy with an emote or action gets no
    // second start, and nothing is sent.
    if (!PlayingSeat(CRoomSession::Get()) || !actor || actor->m_bWalking || actor->m_bMoveRequested || Busy(*actor))
        return;
    // Directions run from 0 to 3. The -1 of "no arrow held" is already handled in UpdateOwnWalk
    // before it calls this.
    if (direction < 0 || direction > 3) {
        WarnWalk("CStateMatchRoom::StartOwnWalk", "direction " + std::to_string(direction) + " is no walking direction");
        return;
    }
    // Sent before StartWalk, while the dancer still stands at its starting place, so the new
    // direction is passed separately.
    walkrequest::Send(*actor, direction, walkrequest::kWalking);
    actor->StartWalk(direction);
    // Marked after the start, which clears the mark: the next stop must report where it ended.
    actor->m_bMoveRequested = 1;
}

void CStateMatchRoom::StopOwnWalk()
{
    CRoomAvatar* actor = m_ownActor;
    // With neither flag set there is nothing to stop or report. UpdateOwnWalk relies on this,
    // since it calls here on each pass while no arrow is held.
    if (!PlayingSeat(CRoomSession::Get()) || !actor || (!actor->m_bWalking && !actor->m_bMoveRequested))
        return;
    // The dancer's own position is given as the point of arrival, so it ends its walk where it is
    // and not at some further goal. The report follows the stop.
    actor->CheckWalkArrival(actor->m_vPos);
    walkrequest::Send(*actor, actor->m_nDirection, walkrequest::kStanding);
}

void CStateMatchRoom::UpdateOwnWalk()
{
    CRoomAvatar* actor = m_ownActor;
    if (!actor)
        return;
    if (m_heldDirection == -1) {
        StopOwnWalk();
        return;
    }
    // A marked walk goes on undisturbed, and a new arrow then stays noted in m_newKey for a later
    // pass. Without a new arrow there is nothing to start.
    if ((actor->m_bWalking && actor->m_bMoveRequested) || !m_newKey)
        return;
    // A new arrow: the dancer stops where it stands (reported), then walks the new way.
    actor->m_bMoveRequested = 1;
    actor->CheckWalkArrival(actor->m_vPos);
    walkrequest::Send(*actor, actor->m_nDirection, walkrequest::kStanding);
    // Cleared before the start, so one key press gives one attempt: a start that StartOwnWalk
    // refuses is not tried again until the next arrow press.
    m_newKey = false;
    // Sends a second stop only if the first left a flag set.
    StopOwnWalk();
    StartOwnWalk(m_heldDirection);
}

// ---- the other players' walks and the emotes -----------------------------------------------

void CStateMatchRoom::OnSeatWalk(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    uint8_t seat = 255;
    // The values are read into a local first, so a message that is cut short or has a bad point
    // leaves the player's record as it was.
    SSeatValues walk;
    msg->Read(seat).Read(walk.walkDirection).Read(walk.walking).Read(walk.x).Read(walk.y).Read(walk.z);
    if (msg->HasError()) {
        WarnWalk("CStateMatchRoom::OnSeatWalk", "4034 is cut short");
        return;
    }
    // A seat outside the room would become the last walking seat that the dancers compare and
    // the state indexes by: the message is ignored whole.
    if (seat >= kSeats) {
        WarnWalk("CStateMatchRoom::OnSeatWalk", "4034 for seat " + std::to_string(seat) + ", no seat of the room: ignored");
        return;
    }
    // Noted for each valid seat, also the own seat, an onlooker's or an empty one, for which the
    // walk itself is then dropped.
    room->lastUpdatedSeat = seat;
    if (!std::isfinite(walk.x) || !std::isfinite(walk.y) || !std::isfinite(walk.z)) {
        WarnWalk("CStateMatchRoom::OnSeatWalk", "4034 for seat " + std::to_string(seat) + " with a point not finite: ignored");
        return;
    }
    CPlayerInfo* player = room->seatPlayers[seat];
    // The own dancer is driven by the keys, so its relayed walk must not move it a second time.
    // Onlookers have no walk to apply.
    if (seat >= kPlayingSeats || !player || seat == room->localSeat)
        return;
    // Stored before it is applied, because ApplySeatWalk reads the record and not the message. If
    // the seat has no dancer yet, the walk still stays in the record.
    player->m_room.seat = walk;
    ApplySeatWalk(seat);
}

void CStateMatchRoom::ApplySeatWalk(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || seat < 0 || seat >= kPlayingSeats || seat == room->localSeat)
        return;
    CPlayerInfo* player = room->seatPlayers[seat];
    CRoomAvatar* actor = m_actors[seat];
    if (!player || !actor)
        return;
    const SSeatValues& walk = player->m_room.seat;
    const plat::math::Vector3 place(walk.x, walk.y, walk.z);
    // A start puts the dancer on the sent point before it walks, so it sets off from where the
    // sender did. A stop turns it and hands over the sent point as its arrival. Other values of
    // `walking` change nothing.
    if (walk.walking == walkrequest::kWalking) {
        actor->SetPosition(place);
        actor->StartWalk(walk.walkDirection);
    } else if (walk.walking == walkrequest::kStanding) {
        actor->SetFacing(walk.walkDirection);
        actor->CheckWalkArrival(place);
    }
}

void CStateMatchRoom::OnSeatEmote(CMsg* msg)
{
    uint8_t seat = 255, kind = 0;
    msg->Read(seat).Read(kind);
    if (msg->HasError()) {
        WarnWalk("CStateMatchRoom::OnSeatEmote", "3036 is cut short");
        return;
    }
    // The seat indexes both seatPlayers and m_actors below, so it must be below kSeats.
    if (seat >= kSeats) {
        WarnWalk("CStateMatchRoom::OnSeatEmote", "3036 for seat " + std::to_string(seat) + ", no seat of the room: ignored");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (player && m_actors[seat])
        m_actors[seat]->StartEmote(kind, player->m_gender);
}

void CStateMatchRoom::OnOwnEmoteAck(CMsg* msg)
{
    int32_t result = -1, unused = 0;
    uint8_t kind = 0;
    // The result is read alone first. A refusal ends here without a log entry, whether or not more
    // fields follow; the warning below is for a success that lacks its emote.
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(unused).Read(kind);
    if (msg->HasError()) {
        WarnWalk("CStateMatchRoom::OnOwnEmoteAck", "3035 ends before its emote");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own && m_ownActor)
        m_ownActor->StartEmote(kind, own->m_gender);
}

// ---- the onlooker camera ------------------------------------------------------------------

void CStateMatchRoom::UpdateOnlookerCamera()
{
    if (!m_cameraMoving)
        return;
    const uint32_t now = WalkClockNow();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFFB to 5 gives 10 ms.
    const float distance = float(now - m_cameraTime) * matchmenu::kLookUnitsPerMs;
    m_cameraTime = now;
    // The old point must be saved before the move, since ApplyLookPoint shifts the eye by the
    // difference of the two.
    for (int i = 0; i < 3; ++i)
        m_prevLook[i] = m_look[i];
    matchmenu::MoveLookPoint(m_look, m_cameraDirection, distance);
    ApplyLookPoint();
}

void CStateMatchRoom::ClampLookPoint()
{
    matchmenu::ClampLookPoint(m_look);
}

void CStateMatchRoom::ApplyLookPoint()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CCamera* camera = cameras ? cameras->GetActiveCamera() : nullptr;
    if (!camera)
        return;
    const plat::math::Vector3 eye = camera->GetEyePosition();
    // The eye takes the look point's x directly but follows it in y and z by the last step, which
    // keeps its distance. With the look z going from 10 to 13, an eye at z -200 moves to -197.
    camera->SetEyeTarget({m_look[0], eye.y + (m_look[1] - m_prevLook[1]), eye.z + (m_look[2] - m_prevLook[2])},
                         {m_look[0], m_look[1] + kTargetAbove, m_look[2]});
}

void CStateMatchRoom::PlaceOnlookerCamera(int seat)
{
    const plat::math::Vector3 place = matchseats::OnlookerPlace(seat);
    // Both points start equal, so the eye's y and z move only by what the clamp changes: a z of
    // 120 held to 100 would shift the eye by -20.
    m_look[0] = m_prevLook[0] = place.x;
    m_look[1] = m_prevLook[1] = place.y;
    m_look[2] = m_prevLook[2] = place.z;
    ClampLookPoint();
    ApplyLookPoint();
}
