/*
 * Turns grades, streaks, gauge values and result rows into points, sounds, places, digits,
 * pictures and a display order. The functions keep no changing state between calls and do not call
 * each other, so they can be used in any order. Each works from its arguments, and AddScore alone
 * writes to one of them. A grade or expression outside its table yields 0, an empty list or null,
 * so a caller can pass on a raw message byte.
 */
#include "state/vz/play/VZPlayJudgeTables.h"

#include <climits>
#include <cstddef>
#include <utility>

namespace vzplay {

void AddScore(int32_t& score, int32_t gain)
{
    // Summed in 64 bits so that an overflow can be seen before it is cut: 2147483000 + 1000 ends
    // at 2147483647.
    const int64_t sum = int64_t(score) + gain;
    score = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : int32_t(sum);
}

int32_t GaugePoints(int grade)
{
    static constexpr int32_t kPoints[5] = {4500, 3000, 1500, 500, 0};
    return grade >= 0 && grade < 5 ? kPoints[grade] : 0;
}

int32_t GaugeLevel(int32_t value)
{
    if (value > 19399)
        return 3;
    if (value > 11999)
        return 2;
    if (value > 5999)
        return 1;
    return 0;
}

int GaugeLetters(int32_t value)
{
    static constexpr int32_t kFrom[5] = {3000, 6700, 10600, 14500, 18100};
    int n = 0;
    // The count is tested first, so kFrom is not read past its end. A value of 12000 passes three
    // thresholds and shows three letters.
    while (n < 5 && value >= kFrom[n])
        ++n;
    return n;
}

int32_t GaugeLineTarget(int32_t value)
{
    if (value <= 0)
        return 0;
    if (value > 22200)
        return 99;
    // The single-precision constant just below 1/220, as the gauge has always used.
    const float line = float(value) * 0.0045454544f;
    const int32_t t = int32_t(line);
    // Still needed after the cut above: 22200 gives 100 and is held at 99.
    return t > 99 ? 99 : t;
}

std::vector<SBurstPlace> BurstPlaces(int grade, int keys, int candidate, float baseY)
{
    std::vector<SBurstPlace> out;
    if (grade == kGradeMiss) {
        out.push_back({-128.0f, baseY});
        return out;
    }
    if (grade < 0 || grade > kGradeMiss || keys <= 0)
        return out;
    // A key count beyond the instances plays on the instances there are.
    const int n = keys > kBurstInstances ? kBurstInstances : keys;
    // Three keys with candidate 1 on base -152 give x = -30, 4 and 38, with y = -204.
    for (int i = 0; i < n; ++i)
        out.push_back({float(21 - 17 * keys + 34 * i), baseY - float(52 * candidate)});
    return out;
}

SComboShow ComboShow(uint8_t streak)
{
    SComboShow s;
    if (streak < 2)
        return s;
    s.visible = true;
    // A streak of 10 shows 9 in the first digit; a streak of 11 shows 10 as tens 1 and units 0.
    const int32_t shown = streak - 1;
    if (streak <= 10) {
        s.setDigits = true;
        s.single = true;
        s.first = shown;
    } else if (streak <= 100) {
        s.setDigits = true;
        s.tens = shown / 10;
        s.units = shown % 10;
    }
    return s;
}

std::vector<int> JudgeSounds(int grade, uint8_t streak)
{
    switch (grade) {
    case kGradePerfect: return streak < 2 ? std::vector<int>{220} : std::vector<int>{223, 222};
    case kGradeGreat: return {219};
    case kGradeCool: return {218};
    case kGradeBad: return {217};
    case kGradeMiss: return {216};
    default: return {};
    }
}

const char* ExpressionPicture(uint8_t expression)
{
    static const char* const kPictures[4] = {"PlayingExp\\laugh.an", "PlayingExp\\cry.an", "PlayingExp\\happy.an",
                                             "PlayingExp\\surprise.an"};
    return expression >= 1 && expression <= 4 ? kPictures[expression - 1] : nullptr;
}

std::vector<int> ResultOrder(const std::vector<SResultKey>& rows)
{
    constexpr int kBuckets = 4;
    std::vector<int> bucket[kBuckets];
    for (size_t i = 0; i < rows.size(); ++i) {
        const int b = rows[i].bucket;
        // A bucket outside 0 to 3 is taken as 0, no team.
        bucket[b >= 0 && b < kBuckets ? b : 0].push_back(int(i));
    }
    // The exchange sort the results have always used: places ascend, equal places by falling score.
    for (std::vector<int>& list : bucket)
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b) {
                const SResultKey& ra = rows[size_t(list[a])];
                const SResultKey& rb = rows[size_t(list[b])];
                if (rb.place < ra.place || (rb.place == ra.place && rb.score > ra.score))
                    std::swap(list[a], list[b]);
            }
    std::vector<int> out;
    if (!bucket[0].empty())
        return bucket[0];
    bool taken[kBuckets] = {};
    // If teams 1, 2 and 3 have first rows placed 3, 1 and 2, the order is team 2, team 3, team 1.
    for (uint8_t place : {uint8_t(1), uint8_t(2)})
        for (int b = 1; b < kBuckets; ++b)
            if (!taken[b] && !bucket[b].empty() && rows[size_t(bucket[b][0])].place == place) {
                out.insert(out.end(), bucket[b].begin(), bucket[b].end());
                taken[b] = true;
            }
    for (int b = 1; b < kBuckets; ++b)
        if (!taken[b])
            out.insert(out.end(), bucket[b].begin(), bucket[b].end());
    return out;
}

} // namespace vzplay
