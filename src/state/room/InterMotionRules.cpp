/*
 * Answers what an interaction motion needs to know from plain values alone, keeping no state
 * between calls. WornPropsOf folds the item flags into the props that the refusal functions test,
 * and each of those returns the text for the first obstacle it meets, or null. The functions that
 * read kTable check the row first, so an index such as the -1 of FindRow gets a neutral answer.
 * The rest works out headings, the snowball's flight and where the dancers stand.
 */
#include "state/room/InterMotionRules.h"

#include <climits>
#include <cmath>

#include "state/room/InterMotionTable.h"

namespace intermotion {

namespace {

// The count must not exceed the list's length, and each listed number must be below kFlagCount.
bool AnySet(const uint8_t (&flags)[kFlagCount], const int* which, int count)
{
    for (int i = 0; i < count; ++i)
        if (flags[which[i]])
            return true;
    return false;
}

// The factor is 1 / 3.14, so a right angle comes out as about 90.05 degrees.
constexpr float kRadToDeg = 180.0f * 0.3184713375796178f;

} // namespace

SWornProps WornPropsOf(const uint8_t (&flags)[kFlagCount])
{
    SWornProps p;
    p.cloud = flags[kCloudFlag] != 0;
    p.broom = flags[kBroomFlag] != 0;
    // The counts here are the lengths of the flag lists in the header and must change with them,
    // or added flags would go unread.
    p.basket = AnySet(flags, kBasketFlags, 3);
    p.seesaw = flags[kSeesawFlag] != 0;
    p.mount = AnySet(flags, kMountFlags, 3);
    p.tail = flags[kTailFlag] != 0;
    p.balloon = flags[kBalloonFlag] != 0;
    p.ride = AnySet(flags, kRideFlags, 5);
    return p;
}

bool IsUnlocked(int row, const int32_t (&cards)[kCardSlots])
{
    if (row < 0 || row >= kRows)
        return false;
    const SRow& r = kTable[row];
    const int32_t worn = cards[r.unlock];
    // The comparison relies on the order of the slots: those up to kDanceCard6 accept any item,
    // those after it need the row's own card.
    if (worn == INT_MAX)
        return false;
    // The card and dance card slots count with any item; the four single cards must be the row's.
    return r.unlock <= kDanceCard6 || uint32_t(worn) == r.card;
}

uint8_t NumberOf(int row)
{
    // Row 4 gives 4 % 3 + 1 = 2.
    return row >= 0 && row <= 8 ? uint8_t(row % 3 + 1) : 1;
}

const char* PartnerRuleRefusal(int row, uint8_t ownSex, uint8_t partnerSex)
{
    // Null here means only that no partner rule objects; IsUnlocked is what turns down a row
    // outside the table.
    if (row < 0 || row >= kRows)
        return nullptr;
    if (kTable[row].rule == kMaleInviter && ownSex != 1)
        return "需男性玩家邀请，才可播放该动作！";
    // Any value other than 1 counts as a woman, so two different non-1 values are still the same
    // sex.
    if (kTable[row].rule == kOppositeSex && (ownSex == 1) == (partnerSex == 1))
        return "同性玩家不能播放该动作，请邀请异性玩家吧！";
    return nullptr;
}

// The order decides which text a player with several props sees first. Mount, tail, balloon and
// ride do not stop the inviter here.
const char* OwnPropRefusal(const SWornProps& own)
{
    if (own.cloud)
        return "请卸下筋斗云之后，再做交互动作！";
    if (own.basket)
        return "请卸下吊篮之后，再做交互动作！";
    if (own.broom)
        return "请卸下扫把之后，再做交互动作！";
    if (own.seesaw)
        return "请卸下跷跷板之后，再做交互动作！";
    return nullptr;
}

const char* PartnerPropRefusal(const SWornProps& partner)
{
    if (partner.cloud)
        return "该玩家装备了筋斗云，不能邀请该玩家做交互动作！";
    if (partner.basket)
        return "请卸下吊篮之后，再做交互动作！";
    if (partner.broom)
        return "该玩家装备了扫把，不能邀请该玩家做交互动作！";
    if (partner.seesaw || partner.ride)
        return "该玩家装备了跷跷板，不能邀请该玩家做交互动作！";
    return nullptr;
}

// Being busy or looking on is tested before any prop. Unlike the inviter, the invited player is
// also held back by a mount, a tail or a balloon.
const char* InviteeRefusal(bool busyOrOnlooker, const SWornProps& own)
{
    if (busyOrOnlooker)
        return "当前状态不能做交互动作！";
    if (own.basket)
        return "请卸下吊篮之后，再做交互动作！";
    if (own.broom)
        return "请卸下扫把之后，再做交互动作！";
    if (own.cloud)
        return "请卸下筋斗云之后，再做交互动作！";
    if (own.seesaw)
        return "请卸下跷跷板之后，再做交互动作！";
    if (own.mount)
        return "请卸下坐骑后再做交互动作";
    if (own.tail)
        return "请卸下尾巴后再做交互动作";
    if (own.balloon)
        return "请卸下气球之后，再做交互动作！";
    return nullptr;
}

float HeadingFor(uint32_t card, uint8_t sex, float heading)
{
    // The first two cards turn the sexes to opposite sides, mirrored between the cards; the other
    // listed cards give both sexes the same heading.
    switch (card) {
    case 100893: return sex == 1 ? 90.0f : -90.0f;
    case 100894: return sex == 1 ? -90.0f : 90.0f;
    case 101180:
    case 101181:
    case 101182: return 270.0f;
    case 101190:
    case 101191:
    case 101192:
    case 101195:
    case 101196:
    case 101197: return 0.0f;
    default: return heading;
    }
}

SSnowballAim AimSnowball(const float (&first)[3], const float (&second)[3])
{
    SSnowballAim aim;
    const float dx = first[0] - second[0], dy = first[1] - second[1], dz = first[2] - second[2];
    // The flight's length stays the one over x and y, as the snowball's timing expects.
    aim.distance = int32_t(std::sqrt(dx * dx + dy * dy));
    // Each thrower turns to the other: the angle from the z axis over the floor. Two throwers on
    // one spot face nowhere in particular and keep their headings.
    const float floor = std::sqrt(dx * dx + dz * dz);
    // Written as a negation so that a NaN distance also leaves the headings unset; the flight
    // distance is already filled in.
    if (!(floor > 0.0f))
        return aim;
    float ratio = std::fabs(dx) / floor;
    // Rounding could lift the ratio just over 1, where asin has no result.
    ratio = ratio > 1.0f ? 1.0f : ratio;
    const float s = std::asin(ratio) * kRadToDeg;
    aim.turned = true;
    // The arcsine gives only 0 to about 90 degrees, so the signs of dx and dz choose the quarter,
    // and the two headings always differ by 180. With the first at (3, 0, 4) and the second at the
    // origin, the ratio is 0.6 and the headings are about 36.9 and 216.9.
    if (dx > 0 && dz > 0) {
        aim.first = s;
        aim.second = s + 180.0f;
    } else if (dx > 0) {
        aim.first = 180.0f - s;
        aim.second = 360.0f - s;
    } else if (dz > 0) {
        aim.first = 360.0f - s;
        aim.second = 180.0f - s;
    } else {
        aim.first = s + 180.0f;
        aim.second = s;
    }
    return aim;
}

int32_t SnowballFlightMs(int32_t distance)
{
    if (distance == 0)
        return 0;
    // The product is made in 64 bits so that a huge distance cannot overflow before the cap, which
    // is reached at 125.
    const int64_t ms = int64_t(distance) * 8;
    return ms > 1000 ? 1000 : int32_t(ms);
}

float LeaderStep(int row)
{
    return row == 0 ? 42.0f : 36.0f;
}

bool FallbackSpot(int row, int taken, float (&spot)[3])
{
    static constexpr float kFirst[3][3] = {{-72, 1, -112}, {-42, 1, -92}, {-92, 1, -112}};
    static constexpr float kOther[3][3] = {{-66, 1, -112}, {-46, 1, -92}, {-86, 1, -112}};
    // On false the spot is left untouched, so the caller must check the result before using it.
    if (taken < 0 || taken > 2)
        return false;
    const float(&from)[3] = row == 0 ? kFirst[taken] : kOther[taken];
    for (int i = 0; i < 3; ++i)
        spot[i] = from[i];
    return true;
}

float PartnerX(int row, float firstX, uint8_t secondSex)
{
    // An unknown row adds no offset and puts the second dancer at the first one's x.
    if (row < 0 || row >= kRows)
        return firstX;
    const SPartnerPlace& p = kTable[row].partner;
    return firstX + float(secondSex == 1 ? p.maleOffset : p.femaleOffset);
}

} // namespace intermotion
