// The local onlooker's camera, panned over the stage by the arrow keys, and the players' status
// values of 2141 (level hidden, a further value, shrunk).
#include <algorithm>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "2DControl/edit/GbkChars.h"
#include "avatar/RoomAvatar.h"
#include "state/room/StateRoom.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

namespace {

constexpr float kUnitsPerMs = 0.02f * 3.0f;
constexpr float kMinX = -340.0f, kMaxX = 150.0f, kMinZ = -50.0f, kMaxZ = 230.0f;
constexpr float kEyeBehind = 280.0f, kTargetAbove = 70.0f;

} // namespace

// The clock is set only when a pan begins. A repeated press or a change of direction while panning
// keeps m_panTime, so the time since the last step is not lost.
void CStateRoom::StartPan(uint32_t direction)
{
    m_panDirection = direction;
    if (m_panActive != 1)
        m_panTime = LocalNow();
    m_panActive = 1;
}

// Moves the focus by elapsed time, so speed does not depend on the frame rate: 50 ms at 0.06 units
// per ms is 3 units. The unsigned difference stays right when the clock wraps past zero.
void CStateRoom::PanOnlookerCamera()
{
    if (m_panActive != 1)
        return;
    const uint32_t now = LocalNow();
    const float d = float(now - m_panTime) * kUnitsPerMs;
    m_panTime = now;
    // The old focus must be saved before the move, as ApplyOnlookerCamera takes the change in
    // height from it.
    std::copy(m_focus, m_focus + 3, m_prevFocus);
    switch (m_panDirection) {
    case 0: m_focus[2] += d; break;
    case 1: m_focus[0] -= d; break;
    case 2: m_focus[2] -= d; break;
    case 3: m_focus[0] += d; break;
    default: ApplyOnlookerCamera(); return;
    }
    ClampOnlookerFocus(m_focus);
    ApplyOnlookerCamera();
}

// Eye and target share the focus's x, so the view keeps facing along z. With the focus at z 230
// the eye is at -50. The eye keeps its own height, shifted only by the focus's change in y.
void CStateRoom::ApplyOnlookerCamera()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return;
    const plat::math::Vector3 eye = camera->GetEyePosition();
    camera->SetEyeTarget({m_focus[0], eye.y + m_focus[1] - m_prevFocus[1], m_focus[2] - kEyeBehind},
                         {m_focus[0], m_focus[1] + kTargetAbove, m_focus[2]});
}

// Height, focus[1], is left unbounded.
void CStateRoom::ClampOnlookerFocus(float focus[3])
{
    focus[0] = std::clamp(focus[0], kMinX, kMaxX);
    focus[2] = std::clamp(focus[2], kMinZ, kMaxZ);
}

// Finds the player by name, not seat, and updates the first match among all seats, onlookers
// included. A short message or an unknown name changes nothing.
void CStateRoom::OnPlayerStatus(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    if (!msg || !room)
        return;
    msg->Clear();
    std::string text;
    int32_t levelHidden = 0, further = 0, shrink = 0;
    msg->ReadString(text).Read(levelHidden).Read(further).Read(shrink);
    if (msg->HasError())
        return;
    // The name is cut to a player record's name on a whole character.
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, sizeof(CPlayerInfo::m_name) - 1));
    for (int seat = 0; seat < kSeats; ++seat) {
        CRoomAvatar* actor = m_seatActors[seat];
        CPlayerInfo* player = room->seatPlayers[seat];
        if (!actor || !player || name != actor->m_szName)
            continue;
        player->m_room.levelHidden = levelHidden;
        player->m_room.value12i = further;
        player->m_room.shrink = shrink;
        RefreshSeatLevel(player, seat);
        return;
    }
}
