#pragma once
// The rules of the interaction motions that need no screen: which rows a player's worn cards
// unlock, the partner rule, the worn props that forbid a motion on either side, the headings the
// motions give, the snowball's aim and the places of the two dancers.
#include <cstdint>

namespace intermotion {

constexpr int kCardSlots = 13;

// The worn special-item flags (`CPlayerInfo::m_itemFlags`) of the props that keep a dancer out
// of the interactions, by flag number.
constexpr int kFlagCount = 30;
constexpr int kCloudFlag = 9;
constexpr int kBroomFlag = 10;
constexpr int kBasketFlags[3] = {11, 12, 21};
constexpr int kSeesawFlag = 28;
constexpr int kMountFlags[3] = {13, 14, 16};
constexpr int kTailFlag = 17;
constexpr int kBalloonFlag = 29;
constexpr int kRideFlags[5] = {15, 23, 24, 25, 26};

struct SWornProps {
    bool cloud = false, broom = false, basket = false, seesaw = false;
    bool mount = false, tail = false, balloon = false, ride = false;
};
SWornProps WornPropsOf(const uint8_t (&flags)[kFlagCount]);

// Whether the worn cards (by `EUnlock` slot, INT_MAX empty) offer the row.
bool IsUnlocked(int row, const int32_t (&cards)[kCardSlots]);
// The motion number a row is sent with: rows 0-8 count 1-3 within their card, the others 1.
uint8_t NumberOf(int row);

// The inviter's refusals after the partner is known, in their order (null: none). Sexes are 1
// for a man.
const char* PartnerRuleRefusal(int row, uint8_t ownSex, uint8_t partnerSex);
const char* OwnPropRefusal(const SWornProps& own);
const char* PartnerPropRefusal(const SWornProps& partner);
// The invited player's refusal of a 2131 (null: he is asked).
const char* InviteeRefusal(bool busyOrOnlooker, const SWornProps& own);

// The heading a card gives a dancer of a sex; `heading` when the card sets none.
float HeadingFor(uint32_t card, uint8_t sex, float heading);

// The snowball's two throwers: the flight distance (the first minus the second over x and y,
// truncated) and each one's heading towards the other over x and z; with no horizontal
// distance the headings are not set.
struct SSnowballAim {
    int32_t distance = 0;
    bool turned = false;
    float first = 0, second = 0;
};
SSnowballAim AimSnowball(const float (&first)[3], const float (&second)[3]);
// The flight time of a distance: eight times it, at most 1000 ms.
int32_t SnowballFlightMs(int32_t distance);

// The leader's step aside: 42 for motion 0, 36 for the others.
float LeaderStep(int row);
// The last resort of a leader with no free spot beside it, by the count of dancers already on
// those spots (0..2); false for 3 or more.
bool FallbackSpot(int row, int taken, float (&spot)[3]);
// The second dancer's x beside the first's for the row and the second player's sex.
float PartnerX(int row, float firstX, uint8_t secondSex);

} // namespace intermotion
