// Leaders, the glide, the family rotation and the start of queued moves.
#include "state/vz/stage/VZLeaders.h"

namespace vzstage {

int ChooseLeader(int current, const SLeadSeat (&seats)[6], uint8_t team)
{
    auto mayLead = [&](int s) {
        // The range test comes first, so a current leader of -1 is simply not eligible and never
        // indexes seats.
        return s >= 0 && s < 6 && seats[s].hasDancer && !seats[s].noLead && (team == 0 || seats[s].team == team);
    };
    // Starting from -1 lets a challenger with a score of 0 take an empty lead. An eligible current
    // leader sets the bar with its own score, which is why ties leave it in place.
    int64_t best = mayLead(current) ? int64_t(seats[current].score) : -1;
    int leader = mayLead(current) ? current : -1;
    for (int s = 0; s < 6; ++s) {
        if (mayLead(s) && int64_t(seats[s].score) > best) {
            best = seats[s].score;
            leader = s;
        }
    }
    return leader;
}

plat::math::Vector3 GlideStep(const plat::math::Vector3& c, const plat::math::Vector3& t)
{
    // Each call leaves 0.9 of the distance, so about 35% remains after ten frames. The steps alone
    // only approach the target; GlideOver ends the glide by time.
    return {0.9f * c.x + 0.1f * t.x, 0.9f * c.y + 0.1f * t.y, 0.9f * c.z + 0.1f * t.z};
}

SFamilyTurn FamilyTurn(int32_t n, int32_t finishBar, uint8_t r)
{
    SFamilyTurn t;
    // Widening to 64 bits keeps finishBar + 2 from overflowing near the largest bar number.
    if (n < -1 || int64_t(n) == int64_t(finishBar) + 2)
        return t;
    t.front = true;
    t.frontIndex = r % 3;
    // 1 -> 0, 2 -> 1, 0 -> 2: the member that stood in front before.
    t.returnIndex = (r % 3 + 2) % 3;
    return t;
}

std::optional<float> QueuedMoveStart(int32_t nearestBar, int32_t currentBar, float phase, float barLength,
                                     int32_t moveBar, float barOffset)
{
    if (nearestBar < moveBar)
        return std::nullopt;
    // With equal bars, phase 0.25, offset 0.15 and a 2000 ms bar, the lateness is 0.75 - 0.15 -
    // 0.1 = 0.5 and the move starts 1000 ms in.
    const float late = (currentBar == nearestBar ? 1.0f - phase : phase) - barOffset - 0.1f;
    if (late < 0)
        return std::nullopt;
    return (late < 1.0f ? late : 0.0f) * barLength;
}

} // namespace vzstage
