#pragma once
// The twenty interaction motions two seated players play together: each row's card (the worn
// item that unlocks it) and motion number within the card as the messages carry them, the worn
// slot that unlocks it, the partner rule, the clip each role plays and where the second dancer
// stands beside the first. The index of a (card, number) pair, and whether a pair names a row.
#include <cstdint>

namespace intermotion {

constexpr int kRows = 20;

// The worn slot of the local record that offers the row: the three card slots and six dance
// card slots count with any item; the last four must hold the row's own card.
enum EUnlock : uint8_t {
    kCardA, kCardB, kCardC,
    kDanceCard1, kDanceCard2, kDanceCard3, kDanceCard4, kDanceCard5, kDanceCard6,
    kSweetCard, kSnowballCard, kTeaseCard, kPraiseCard,
};
enum ERule : uint8_t { kOppositeSex, kAnySex, kMaleInviter };
// A role's motion-library category and clip: `clipSame` when both players have the same sex,
// `clipMixed` when they differ; with `bySecondSex` (the carry's second role) the clip follows the
// second player's sex instead: `clipSame` of the male block for a man, `clipMixed` of the female
// block for a woman.
struct SRole {
    int16_t category;
    int8_t clipSame, clipMixed;
    bool bySecondSex;
};
// Where the second dancer stands: beside the first at x plus the offset for a male or a female
// second player (the other coordinates the first's), not moved, or both at the fixed spot.
enum EPlace : uint8_t { kBeside, kNotMoved, kFixedSpot };
struct SPartnerPlace {
    EPlace kind;
    int16_t maleOffset, femaleOffset;
};

struct SRow {
    const char* name;
    uint32_t card;
    uint8_t number;
    EUnlock unlock;
    ERule rule;
    SRole role1, role2;
    SPartnerPlace partner;
};

extern const SRow kTable[kRows];
// The fixed spot of motions 18 and 19.
constexpr float kFixedSpotPlace[3] = {-270.0f, 10.0f, 45.0f};

// The index that a card and number give by the card's base (101181: n - 1, 101182: n + 2, ...),
// or `current` for a card of no row; the number is not checked.
int IndexOf(uint32_t card, uint8_t number, int current);
// The row a (card, number) pair names, -1 when none does (101181 with 0 or 4, an unknown card).
int FindRow(uint32_t card, uint8_t number);

} // namespace intermotion
