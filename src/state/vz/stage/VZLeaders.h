#pragma once
// Who leads the formation, the one-second glide of a leader swap, the family mode's rotation and
// when a queued move of another player starts. Pure, so that the state and its tests share it.
#include <cstdint>
#include <optional>

#include "platform/math/Vector.h"

namespace vzstage {

struct SLeadSeat {
    bool hasDancer = false;
    bool noLead = false; // a dancer with this flag never leads
    int32_t score = 0;
    uint8_t team = 0;
};

// The leader seat after a look at seats 0..5: a seat whose dancer may lead, of team `team` (0:
// any), takes the lead from `current` only with a strictly higher score (ties keep the current
// leader; among challengers the lower seat wins). -1 when nobody may lead.
int ChooseLeader(int current, const SLeadSeat (&seats)[6], uint8_t team);

// A leader swap: the new leader glides to the front, the old one to the new one's place.
struct SSwap {
    static constexpr uint32_t kGlideMs = 1000;
    int newSeat = -1;
    int oldSeat = -1;
    bool moving = false;
    plat::math::Vector3 newTarget{0, 0, 0};
    plat::math::Vector3 oldTarget{0, 0, 0};
    uint32_t start = 0;
};

// One frame of the glide: 0.9 of the way from here plus 0.1 of the target.
plat::math::Vector3 GlideStep(const plat::math::Vector3& current, const plat::math::Vector3& target);
// Whether a glide started at `start` is over at `now` (wrap-around difference).
inline bool GlideOver(uint32_t start, uint32_t now) { return now - start >= SSwap::kGlideMs; }

// The family mode's rotation value r: the front members are entry r mod 3 of each side, the
// returning ones entry (r + 2) mod 3; none while the last judged bar n is below -1 or at the
// finishing-move bar + 2.
struct SFamilyTurn {
    bool front = false;
    int frontIndex = 0;
    int returnIndex = 0;
};
SFamilyTurn FamilyTurn(int32_t lastJudgedBarMinusOne, int32_t finishBar, uint8_t rotation);

// The start offset (ms into the move) of a queued move now, or none while it waits: it waits
// while the nearest bar is below its bar, and while its lateness (the phase, or 1 - phase when
// the current bar is the nearest one, minus its bar offset and 0.1) is negative; a bar or more
// late starts at 0.
std::optional<float> QueuedMoveStart(int32_t nearestBar, int32_t currentBar, float phase, float barLength,
                                     int32_t moveBar, float barOffset);

} // namespace vzstage
