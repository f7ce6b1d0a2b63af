// Walking the room actor over the scene's floor: the walkable cells of each scene, starting,
// stepping and stopping a walk, and the two passes of the arrival check.
#include <cmath>
#include <cstdio>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "state/StateMgr.h"
#include "system/base/BitArray.h"
#include "system/motion/MotionLib.h"

namespace {

// Bounds take the lower value and leave out the upper one. `width` is the stride of one row of
// cells in the bit map and is kept apart from the gx range: in the last table row gx runs from 45
// up to 720 while a row of cells is 778 long.
struct SWalkMapRow {
    uint8_t codes[4];
    float ox, gxMin, gxMax, oz, gzMin, gzMax;
    uint32_t width;
};

// Scene codes (0 ends a list), the shift and ranges of the cell coordinates, and the map width.
constexpr SWalkMapRow kWalkMaps[] = {
    {{38, 41}, 348.3f, 0, 724, 192.0f, 0, 485, 724},
    {{39}, 373.024f, 0, 563, 220.789f, 0, 602, 563},
    {{40}, 350.721f, 0, 633, 219.019f, 0, 564, 633},
    {{46, 47, 48}, 278.0f, 0, 2000, 279.0f, 0, 2000, 548},
    {{50}, 767.4f, 0, 1535, 600.0f, 0, 1199, 1535},
    {{52, 53, 60, 61}, 468.0f, 45, 720, 540.7f, 360, 754, 778},
};

// Unused slots of `codes` are zero, so zeros are skipped; without that test scene code 0 would
// match the first row through its padding. Null means the scene has no bit map row.
const SWalkMapRow* WalkMapRow(uint8_t code) {
    for (const SWalkMapRow& row : kWalkMaps)
        for (uint8_t c : row.codes)
            if (c && c == code)
                return &row;
    return nullptr;
}

int CurrentState() {
    CStateMgr* states = CStateMgr::Get();
    return states ? states->GetCurrentStateId() : -1;
}

// The coordinate a direction walks along (0 +z, 1 -x, 2 -z, 3 +x).
float& WalkAxis(plat::math::Vector3& v, int32_t direction) { return (direction == 0 || direction == 2) ? v.z : v.x; }

// Whether `to` lies beyond `from` in the walking direction.
bool Ahead(int32_t direction, float from, float to) {
    // The comparison is strict, so a point level with `from` is not ahead. Values outside 0..3
    // would fall into the branch for falling coordinates, which is why the callers check the
    // direction first.
    return (direction == 0 || direction == 3) ? to > from : to < from;
}

} // namespace

// The height is ignored. Scenes 44 and 45 are answered from a fixed rectangle and need no bit map;
// other scenes need both a table row and a loaded map, and without either nothing is walkable.
bool CRoomAvatar::IsWalkable(float x, float, float z) const {
    if (!std::isfinite(x) || !std::isfinite(z))
        return false;
    // In world coordinates the rectangle spans x from -257.4 up to 231.6 and z from above -342 to
    // 47, because z is flipped by the subtraction.
    if (m_bySceneCode == 44 || m_bySceneCode == 45) {
        const float sx = x + 564.4f;
        const float sz = 247.0f - z;
        const bool inside = sx >= 307.0f && sx < 796.0f && sz >= 200.0f && sz < 589.0f;
        char line[96];
        std::snprintf(line, sizeof line, "%d. x: %f, z: %f\n", inside ? 2 : 1, static_cast<double>(sx),
                      static_cast<double>(sz));
        TraceRoomAvatar("CRoomAvatar::IsWalkable", line);
        return inside;
    }
    const SWalkMapRow* row = WalkMapRow(m_bySceneCode);
    if (!row || !m_pWalkMap)
        return false;
    const float gx = x + row->ox;
    const float gz = row->oz - z;
    // The lower bounds in the table are zero or more, so past this test both values can be cast to
    // unsigned, and the cast rounds down to the cell.
    if (!(gx >= row->gxMin && gx < row->gxMax && gz >= row->gzMin && gz < row->gzMax))
        return false;
    // Cells lie row after row. In scene 39 the point x 0, z 0 gives gx 373 and gz 220, hence cell
    // 220 * 563 + 373 = 124233. The count test keeps a map smaller than its table row from being
    // read past its end.
    const uint64_t cell = uint64_t(static_cast<uint32_t>(gz)) * row->width + static_cast<uint32_t>(gx);
    return cell < m_pWalkMap->GetBitCount() && m_pWalkMap->Test(static_cast<uint32_t>(cell));
}

// Picks a random clip of the category for the avatar's sex. When the library has none, the model
// goes on with what it was playing.
void CRoomAvatar::PlayCategory(uint32_t category, uint32_t loopMode) {
    CMotionLib* motions = CMotionLib::Get();
    if (!m_pModel || !motions)
        return;
    if (const CMotion* clip = motions->GetRandomMotion(category, m_bySex))
        m_pModel->PlayMotion(clip, loopMode, true, 0.0f, 0.0f, -1, -1);
}

void CRoomAvatar::PlayStanding(EStandingOrder order, bool loop) { PlayCategory(StandingCategory(order), loop ? 1 : 0); }

// Offset and lift reach the model alone; m_vPos stays the plain floor position that the
// walkability and arrival checks work on.
void CRoomAvatar::PlaceModel(float lift) {
    if (m_pModel)
        m_pModel->SetPosition(m_vPos.x + m_vOffset.x, m_vPos.y + m_vOffset.y + lift, m_vPos.z + m_vOffset.z);
}

void CRoomAvatar::StartWalk(int32_t direction) {
    m_bMoveRequested = 0;
    ArmCompanionsForWalk();
    m_nDirection = direction;
    // A walk that already has a stop point pending does not count as a turn: it is started afresh
    // below, which also drops that stop point.
    if (m_bWalking && !m_bStopPending) {
        // A turn: the walking clip goes on (stopping it would leave the walk in a held pose).
        m_bActionRunning = 0;
        m_bItemLock = 0;
        m_nFrozen = 0;
        return;
    }
    StopMotions();
    m_bWalking = 1;
    m_bStopPending = 0;
    // Starts the step clock; otherwise the first UpdateWalk would turn the time spent standing
    // into distance.
    m_dwLastStep = RoomAvatarNow();
    PlayCategory(WalkingCategory(), 1);
    StartCompanionsWalking();
}

void CRoomAvatar::UpdateWalk() {
    if (!m_bWalking || m_nFrozen || m_bItemLock)
        return;
    SetFacing(m_nDirection);
    const uint32_t now = RoomAvatarNow();
    // Unsigned subtraction stays right when the clock wraps past its largest value.
    const uint32_t elapsed = now - m_dwLastStep;
    m_dwLastStep = now;
    // Distance follows elapsed time, not the number of calls: 50 clock units at a walk speed of 2
    // give 50 * 0.02 * 2 = 2.
    const float d = static_cast<float>(elapsed) * 0.02f * WalkSpeed();
    if (m_nDirection >= 0 && m_nDirection < 4) {
        static constexpr float kSign[4] = {1.0f, -1.0f, -1.0f, 1.0f};
        Vector3 moved = m_vPos;
        WalkAxis(moved, m_nDirection) += kSign[m_nDirection] * d;
        // Tested before the step is taken, so the avatar never overshoots: walking +z from 9.5 by
        // 1 with the stop at 10, the step would reach 10.5, and z is set to 10 instead. Just the
        // walking axis is aligned; the other coordinate is kept. A step that lands exactly on the
        // stop ends the walk on a later update.
        if (m_bStopPending && Ahead(m_nDirection, WalkAxis(m_vStop, m_nDirection), WalkAxis(moved, m_nDirection))) {
            WalkAxis(m_vPos, m_nDirection) = WalkAxis(m_vStop, m_nDirection);
            m_bWalking = 0;
            m_bStopPending = 0;
            PlayStanding((m_nDirection == 0 || m_nDirection == 2) ? kStopAlongZ : kStopAlongX, true);
        } else if (IsWalkable(moved.x, moved.y, moved.z)) {
            // A step onto a blocked cell is dropped whole, but the walk stays on, so a turn can
            // lead away from the edge.
            m_vPos = moved;
        }
    }
    PlaceModel(WalkingLift());
}

// Each pass is local outright in two states and otherwise compares seats, pass 1 in the cohabit
// session and pass 2 in the room session. In the room state, for example, pass 1 is local at once
// while pass 2 needs the last updated seat to be the local one.
bool CRoomAvatar::ArrivalPassIsLocal(int pass) const {
    const int state = CurrentState();
    if (pass == 1) {
        if (state == kRoomAvatarMyHouseState || state == kRoomAvatarRoomState)
            return true;
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        // No own seat yet is no seat of ours.
        return house && house->ownResident != 255 && house->movingResident == house->ownResident;
    }
    if (state == kRoomAvatarMyHouseState || state == kRoomAvatarCohabitState)
        return true;
    const CRoomSession* room = CRoomSession::Get();
    return room && room->localSeat != kNoSeat && room->lastUpdatedSeat == room->localSeat;
}

void CRoomAvatar::ArrivalPass(int pass, const Vector3& target) {
    const bool local = ArrivalPassIsLocal(pass);
    m_bMoveRequested = 0;
    m_bActionRunning = 0;
    m_bItemLock = 0;
    m_nFrozen = 0;
    if (m_bWalking) {
        Vector3 t = target;
        const int32_t dir = m_nDirection;
        // A target still ahead becomes the stop point and UpdateWalk ends the walk there. One
        // already reached or passed ends it now: a local avatar keeps its place, another is moved
        // back onto the target along the walking axis.
        if (dir >= 0 && dir < 4 && Ahead(dir, WalkAxis(m_vPos, dir), WalkAxis(t, dir))) {
            m_vStop = target;
            m_bStopPending = 1;
        } else {
            if (!local && dir >= 0 && dir < 4)
                WalkAxis(m_vPos, dir) = WalkAxis(t, dir);
            m_bWalking = 0;
        }
    }
    if (!local)
        return;
    // With a stop still pending, the standing clip is left to UpdateWalk, which plays it on
    // reaching the point.
    if (!m_bStopPending && !m_bWalking) {
        PlayStanding(pass == 1 ? kArrivalPass1 : kArrivalPass2, true);
        ArmCompanionsArrival();
        m_bIdleVariation = 0;
    }
}

// The order matters, since pass 2 works on what pass 1 left: once pass 1 has ended the walk, pass
// 2 can only play its standing clip. A NaN target must not get in, as it compares as not ahead and
// a pass that is not local would copy it into m_vPos.
void CRoomAvatar::CheckWalkArrival(const Vector3& target) {
    if (!IsFinite(target)) {
        LogRoomAvatar("CRoomAvatar::CheckWalkArrival", "stop point not finite: ignored");
        return;
    }
    ArrivalPass(1, target);
    ArrivalPass(2, target);
}
