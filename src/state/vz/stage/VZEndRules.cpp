// The rules of the song's end (VZEndRules.h).
#include "state/vz/stage/VZEndRules.h"

#include <algorithm>
#include <iterator>

namespace vzstage {

namespace {

// Both users compare with a strict "greater than", so a total of exactly 9999 is not a big win.
constexpr int32_t kBigWinTotal = 9999;
// The levels at which the results dialog is told not to look for a level task.
constexpr uint32_t kMarkedLevels[] = {3,  5,  7,  9,  11, 13, 15, 17, 19, 22, 24, 29, 34, 39,
                                      41, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 98};
// Pins the length, so a level dropped or added by accident stops the build.
static_assert(std::size(kMarkedLevels) == 27);

} // namespace

int CouplePartner(const int32_t* scores, const bool* present, int count, int winner)
{
    // The range tests must come before present[winner], which would otherwise be read out of
    // bounds for a winner of -1.
    if (winner < 0 || winner >= count || !present[winner])
        return -1;
    int partner = -1;
    for (int i = 0; i < count; ++i) {
        if (!present[i] || i == winner || scores[i] >= scores[winner])
            continue;
        if (partner < 0 || scores[i] < scores[partner])
            partner = i;
    }
    if (partner < 0)
        return -1;
    // A tie can only be judged once the lowest score is final, hence the second pass. Scores 90,
    // 40, 40 with winner 0 pick dancer 1, then dancer 2 ties and the result is -1; scores 90, 40,
    // 30 give dancer 2.
    for (int i = 0; i < count; ++i)
        if (present[i] && i != winner && i != partner && scores[i] == scores[partner])
            return -1;
    return partner;
}

SCoupleOffset CoupleOffset(bool winnerMale, bool partnerMale)
{
    // The two sexes contribute independently: a female partner adds (1.002, 1.643) and a female
    // winner adds (3.126, 9.258) to the male pair's offset.
    if (winnerMale)
        return partnerMale ? SCoupleOffset{19.567f, 9.882f} : SCoupleOffset{20.569f, 11.525f};
    return partnerMale ? SCoupleOffset{22.693f, 19.14f} : SCoupleOffset{23.695f, 20.783f};
}

SFamilyCodes FamilyCodes(int32_t totalA, int32_t totalB)
{
    SFamilyCodes codes;
    // Totals 12000 and 10000 give result 2 and big win 2; 9000 and 8000 give 2 and 255.
    codes.result = totalA > totalB ? 2 : totalA == totalB ? 1 : 0;
    codes.bigWin = std::max(totalA, totalB) > kBigWinTotal ? codes.result : 255;
    return codes;
}

bool FamilyWinShown(int32_t totalA, int32_t totalB, int side, uint8_t localSeat)
{
    if (totalA > totalB && totalA > kBigWinTotal && side == 0)
        return true;
    if (totalB > totalA && totalB > kBigWinTotal && side == 1)
        return true;
    // An equal big total ignores the side and shows the effect to any local seat 0 to 5; the seat
    // value 255 is excluded.
    return totalA == totalB && totalA > kBigWinTotal && localSeat < 6;
}

uint8_t EndLevelFlag(bool hasLocalDancer, uint32_t level)
{
    if (!hasLocalDancer)
        return 0;
    return std::find(std::begin(kMarkedLevels), std::end(kMarkedLevels), level) != std::end(kMarkedLevels) ? 0 : 1;
}

} // namespace vzstage
