// The formation while the song plays: the best scorer of the room, of each team or the family
// members on turn glide to the front; every dancer idles and carries its seat's overlay anchor;
// the overlays of nearer dancers are drawn over farther ones.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DancerVZ.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZModeGroup.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZStageTables.h"

using plat::math::Vector3;

namespace {

constexpr int kReplayMoveKind = 2;

void Place(Ctl2D::CCtlBase* control, int32_t x, int32_t y)
{
    if (!control)
        return;
    control->m_x = float(x);
    control->m_y = float(y);
}

} // namespace

// Takes an int so that -1, for no leader, can be passed in and gives null. The range is checked
// before the cast, which would turn 256 into seat 0.
CDancerVZ* CStateGamePlay_VZ::SeatDancer(int seat) const
{
    const uint8_t d = seat >= 0 && seat < kSeats ? SeatToDancer(uint8_t(seat)) : kNoDancer;
    return d < kSeats ? m_pDancers[d] : nullptr;
}

// Moves one swap a step on per call. The dancers are looked up by seat each time and not kept as
// pointers, since one may leave during the glide.
void CStateGamePlay_VZ::StepLeaderSwap(int team, uint32_t now)
{
    vzstage::SSwap& w = m_swap[team];
    CDancerVZ* lead = SeatDancer(w.newSeat);
    CDancerVZ* old = SeatDancer(w.oldSeat);
    if (!vzstage::GlideOver(w.start, now)) {
        if (lead)
            lead->m_vBasePos = vzstage::GlideStep(lead->m_vBasePos, w.newTarget);
        if (old)
            old->m_vBasePos = vzstage::GlideStep(old->m_vBasePos, w.oldTarget);
        return;
    }
    // A dancer that left during the swap ends where it was: only those still here are put.
    if (lead)
        lead->m_vBasePos = w.newTarget;
    if (old)
        old->m_vBasePos = w.oldTarget;
    // From here the next call of UpdateLeaderPositions may choose a new leader for this slot.
    w.moving = false;
}

// Makes two dancers trade places: the new leader heads for the front and the old one for the place
// the new one stood on. Only the goals are set here; StepLeaderSwap does the moving.
void CStateGamePlay_VZ::StartLeaderSwap(int team, int newSeat, const Vector3& front, uint32_t now)
{
    vzstage::SSwap& w = m_swap[team];
    CDancerVZ* lead = SeatDancer(newSeat);
    CDancerVZ* old = SeatDancer(m_nLeader[team]);
    w.newSeat = newSeat;
    // Must be taken before m_nLeader is overwritten below. With the old leader gone it is -1, and
    // neither a glide nor a replay event is made for it.
    w.oldSeat = old ? m_nLeader[team] : -1;
    w.newTarget = front;
    w.oldTarget = lead ? lead->m_vBasePos : front;
    w.moving = true;
    w.start = now;
    if (m_pRecorder) {
        const uint32_t t = GetPlayTime();
        // The replay gets the two targets and not the steps between, with the fraction cut off:
        // 12.7 is recorded as 12.
        m_pRecorder->AddEvent(newSeat, kReplayMoveKind, t, int32_t(w.newTarget.x), int32_t(w.newTarget.y),
                              int32_t(w.newTarget.z), -1);
        if (w.oldSeat >= 0)
            m_pRecorder->AddEvent(w.oldSeat, kReplayMoveKind, t, int32_t(w.oldTarget.x), int32_t(w.oldTarget.y),
                                  int32_t(w.oldTarget.z), -1);
    }
    m_nLeader[team] = newSeat;
}

// Family turns follow the bars and not the scores. On each side one member goes to the front while
// another returns to its waiting place; a change of turn restarts the glide clock.
void CStateGamePlay_VZ::UpdateFamilyLeaders(uint32_t now)
{
    const auto* family = dynamic_cast<const CVZModeGroup*>(m_pMode.get());
    if (!family || !m_room)
        return;
    const int32_t n = family->GetLastJudgedBar() - 1;
    // Kept in a byte, so it wraps: a counter of 254 gives 0.
    const uint8_t r = uint8_t(family->GetBarCounter() + 2);
    const bool changed = m_nFamilyRotation != int(r);
    if (changed) {
        m_nFamilyRotation = r;
        m_familySwapTime = now;
    }
    // Before the finishing move is readied no bar matches it.
    const int32_t finish = m_bFinishBarKnown ? m_nFinishBar : INT32_MIN / 2;
    const vzstage::SFamilyTurn turn = vzstage::FamilyTurn(n, finish, r);
    if (!turn.front)
        return;
    const uint8_t* sides[2] = {m_room->vzTeamBytesA, m_room->vzTeamBytesB};
    const bool settled = vzstage::GlideOver(m_familySwapTime, now);
    for (int side = 0; side < 2; ++side) {
        const uint8_t frontSeat = sides[side][turn.frontIndex];
        const uint8_t backSeat = sides[side][turn.returnIndex];
        const Vector3 front = vzstage::FamilyFrontPlace(side);
        const Vector3 back = vzstage::FamilyWaitPlace(side, turn.returnIndex);
        CDancerVZ* f = frontSeat < kSeats ? SeatDancer(frontSeat) : nullptr;
        CDancerVZ* b = backSeat < kSeats ? SeatDancer(backSeat) : nullptr;
        // Until the glide time is over each call moves one step; after that the dancers are put on
        // the exact place every time and also get their heading.
        if (f)
            f->m_vBasePos = settled ? front : vzstage::GlideStep(f->m_vBasePos, front);
        if (b)
            b->m_vBasePos = settled ? back : vzstage::GlideStep(b->m_vBasePos, back);
        if (settled) {
            if (f)
                f->m_fHeading = vzstage::FamilyFrontHeading(side);
            if (b)
                b->m_fHeading = vzstage::FamilyWaitHeading(side, turn.returnIndex);
        }
        m_nLeader[side] = f ? frontSeat : -1;
    }
    // Recorded on the call where the turn changes, with the final places, and not before play has
    // started.
    if (changed && m_pRecorder && m_nPlayPhase >= PLAY_STARTED) {
        const uint32_t t = GetPlayTime();
        auto record = [&](uint8_t seat, const Vector3& at) {
            if (seat < kSeats)
                m_pRecorder->AddEvent(seat, kReplayMoveKind, t, int32_t(at.x), int32_t(at.y), int32_t(at.z), -1);
        };
        record(sides[0][turn.frontIndex], vzstage::FamilyFrontPlace(0));
        record(sides[1][turn.frontIndex], vzstage::FamilyFrontPlace(1));
        record(sides[0][turn.returnIndex], vzstage::FamilyWaitPlace(0, turn.returnIndex));
        record(sides[1][turn.returnIndex], vzstage::FamilyWaitPlace(1, turn.returnIndex));
    }
}

void CStateGamePlay_VZ::UpdateLeaderPositions()
{
    const uint32_t now = Now();
    if (m_nModeByte == kFamilyMode && m_nTeamMode != 0) {
        UpdateFamilyLeaders(now);
    } else if (m_nDancers > 0) {
        vzstage::SLeadSeat seats[kSeats];
        for (int s = 0; s < kSeats; ++s)
            if (CDancerVZ* d = SeatDancer(s))
                seats[s] = {true, d->m_bNoLead != 0, d->m_nScore, d->m_nTeam};
        // Without teams there is one slot, for team 0; with teams, slots 0 to 2 stand for teams 1
        // to 3.
        const int teams = m_nTeamMode == 0 ? 1 : 3;
        for (int k = 0; k < teams; ++k) {
            // A swap under way is finished first, so a dancer that takes the lead meanwhile waits
            // until the slot is free.
            if (m_swap[k].moving) {
                StepLeaderSwap(k, now);
                continue;
            }
            const uint8_t team = m_nTeamMode == 0 ? 0 : uint8_t(k + 1);
            const int lead = vzstage::ChooseLeader(m_nLeader[k], seats, team);
            if (lead < 0 || lead == m_nLeader[k])
                continue;
            Vector3 front;
            const int variant = m_room ? int(m_room->stageLayout) : 0;
            const bool placed = m_nTeamMode == 0 ? vzstage::PlayFrontPlace(variant, int(m_nDancers), front)
                                                 : vzstage::TeamFrontPlace(m_nTeamMode, k, front);
            // m_nLeader stays as it was, so the choice is tried again on the next call.
            if (!placed) {
                VZLogWarning("CStateGamePlay_VZ::UpdateLeaderPositions", "no front place for the leader");
                continue;
            }
            StartLeaderSwap(k, lead, front, now);
        }
    }
    // Runs after the base positions are set, so that the dancers and their anchors use the new
    // places; the overlay order is sorted after that.
    FollowDancers();
    SortOverlayLayers();
    int n = 0;
    for (int k = 0; k < 3; ++k)
        m_nLeaderList[k] = -1;
    // Closes the gaps: leaders of -1, 4 and 2 become the list 4, 2, -1.
    for (int k = 0; k < 3; ++k)
        if (m_nLeader[k] >= 0 && m_nLeader[k] < kSeats)
            m_nLeaderList[n++] = m_nLeader[k];
}

void CStateGamePlay_VZ::FollowDancers()
{
    for (int s = 0; s < kSeats; ++s) {
        CDancerVZ* d = SeatDancer(s);
        if (!d)
            continue;
        d->PlayIdle();
        if (IsPetMode(m_nModeByte))
            if (const CPlayerInfo* p = SeatRecord(uint8_t(s)))
                d->PlayPetIdle(*p);
        // During the stage show the dancers are not updated from here, and the gift anchors are
        // moved along as well.
        if (!m_bStageShow) {
            d->Update();
            d->PlaceCompanion();
        }
        int32_t x = 0, y = 0;
        // Without a screen position the anchors stay where they were.
        if (!d->GetScreenPosition(&x, &y))
            continue;
        Place(m_ui.anchor[s], x, y);
        if (m_bStageShow)
            Place(m_ui.giftAnchor[s], x, y);
    }
}

void CStateGamePlay_VZ::SortOverlayLayers()
{
    // The overlay layers 0..5 carry the seats: the order sorts the seats' dancers.
    CDancer* bySeat[kSeats] = {};
    // An empty seat stays null in the list, so the index is still the seat.
    for (int s = 0; s < kSeats; ++s)
        bySeat[s] = SeatDancer(s);
    gameplay::SortOverlayOrder(m_nOverlayOrder, bySeat);
}
