/*
 * Turns raw result values into what the dialogs show: rates, grade frames, bar fills, prices, item
 * numbers and task lines. The functions keep no state between calls; they read constant tables and
 * clamp or refuse an index before using it. The bar functions share one percent helper, so they
 * agree on rounding and on what an empty range means.
 */
#include "dialog/results/StatisticTables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace statis {

namespace {
// Must stay in descending order, because GradeFrame stops at the first threshold the rate reaches.
const float kThresholds[19] = {95, 92, 90, 85, 80, 75, 70, 68, 65, 62, 60, 58, 55, 52, 50, 40, 30, 20, 10};
const int32_t kPetNeed[kPetLevels] = {0,   30,  48,  66,  84,  102, 120, 138, 156, 174, 204,  234,  264,  294,
                                      324, 354, 384, 414, 444, 474, 522, 570, 618, 666, 720,  780,  840,  900,
                                      960, 1020, 1080, 1140, 1200, 1260, 1320, 1380, 1440, 1500, 1560, 1620};
const int32_t kDegreeStart[kDegreeLevels] = {0, 20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};
const int32_t kPrices[4][3] = {{0, 0, 0}, {20000, 150, 2}, {20000, 150, 2}, {150000, 1000, 12}};

// The percentage is cut down to a whole number: 20 of 30 gives 2000 / 30 = 66. A whole of zero or
// less counts as full, which also avoids a division by zero. The 64-bit parameters leave room for
// the multiplication by 100.
int32_t Ratio100(int64_t part, int64_t whole)
{
    if (whole <= 0)
        return 100;
    int64_t v = part * 100 / whole;
    return v < 0 ? 0 : v > 100 ? 100 : static_cast<int32_t>(v);
}

struct STask {
    int level;
    const char* first;
    const char* second;
};
const STask kTasks[] = {
    {0, "", ""},
    {1, "", ""},
    {3, "完成一首3级的歌曲，", "并且完成50combo以上既可升级。"},
    {5, "在组队模式下完成一首歌曲，", "并且完成50combo以上既可升级。"},
    {7, "顺利完成一次情侣模式，", "并且成功添加一位好友。"},
    {9, "小屋橱柜中拥有4件物品，即可过关。", nullptr},
    {11, "顺利完成一首5级的歌曲，", "并且完成100combo以上既可过关。"},
    {13, "顺利完成一次PK模式，", "并且获得胜利既可过关。"},
    {15, "顺利完成一局六键模式，", "并且命中率达到80％既可过关。"},
    {17, "顺利完成一首6级的歌曲，", "并且完成100Combo以上既可以过关。"},
    {19, "顺利完成一首7级的歌曲，", "并且notes的Miss数不超过20个。"},
    {22, "顺利完成一首3级的反箭模式，", "并且完成50combo以上既可以过关。"},
    {24, "顺利完成一首8级的歌曲，", "并且完成200Combo以上既可以过关。"},
    {29, "顺利完成一首5级歌曲，", "并且使用4倍速既可以完成任务。"},
    {34, "顺利完成一首6级歌曲，", "并且使用4倍速既可以完成任务。"},
    {39, "顺利完成一首7级歌曲，", "并且使用1倍速既可以完成任务。"},
    {41, "顺利完成一首6级歌曲，", "并且Notes的Miss数不超过3个。"},
    {44, "顺利完成一首7级歌曲，", "并且命中率达到98％既可以完成任务。"},
    {49, "顺利完成一首8级歌曲，", "其中Perfect率达到90％既可以完成任务。"},
    {54, "顺利完成一首9级歌曲，", "并且Perfect率达到90％既可以完成任务。"},
    {59, "顺利完成一首10级歌曲，", "并且完成400combo既可以完成任务。"},
    {64, "顺利完成一首11级歌曲，", "并且完成600combo既可以完成任务。"},
    {69, "顺利完成一首11级歌曲，", "并且使用5倍速既可以完成任务。"},
    {74, "顺利完成一首12级歌曲，", "并且使用5倍速既可以完成任务。"},
    {79, "顺利完成一首9级歌曲，使用6倍速，", "并且notes全连。"},
    {84, "顺利完成一首10级歌曲，使用6倍速，", "并且notes全连。"},
    {89, "顺利完成一首11级歌曲，使用6倍速，", "并且notes全连。"},
    {94, "顺利完成一首12级歌曲，使用6倍速，", "并且notes全连。"},
    {98, "顺利完成一首13级歌曲，使用6倍速，", "并且notes全连。"},
};
static_assert(sizeof(kTasks) / sizeof(kTasks[0]) == 29);
} // namespace

float HitRate(int32_t perfect, int32_t cool, int32_t bad, int32_t miss)
{
    // Widening the first operand makes the whole sum 64-bit.
    const int64_t good = static_cast<int64_t>(perfect) + cool;
    const int64_t all = good + bad + miss;
    if (all == 0)
        return 0.0f;
    // Negative counts (a damaged record) would give rates outside the percent range.
    const double rate = static_cast<double>(good) * 100.0 / static_cast<double>(all);
    return rate < 0.0 ? 0.0f : rate > 100.0 ? 100.0f : static_cast<float>(rate);
}

int32_t ClampI32(int64_t value)
{
    return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

// Frame 0 needs exactly 100, so 99.9 goes on to the first threshold, 95, and gets frame 1. A rate
// of 67 misses 95 down to 68 and meets 65 at index 8, which gives frame 9.
int GradeFrame(float rate)
{
    if (rate == 100.0f)
        return 0;
    for (int i = 0; i < 19; ++i)
        if (rate >= kThresholds[i])
            return i + 1;
    return 20;
}

const float* GradeThresholds()
{
    return kThresholds;
}

int32_t PetExpNeed(int level)
{
    if (level < 0)
        level = 0;
    return kPetNeed[level < kPetLevels ? level : kPetLevels - 1];
}

int32_t PetBarValue(int level, int32_t exp)
{
    return Ratio100(exp, PetExpNeed(level));
}

int32_t DegreeLevelStart(int level)
{
    if (level < 0)
        level = 0;
    return kDegreeStart[level < kDegreeLevels ? level : kDegreeLevels - 1];
}

// Level 1 runs from 20 to 80, so 50 points give 30 * 100 / 60 = 50. At the last level both calls
// return the same clamped entry, so the range is 0 and Ratio100 reports a full bar even for points
// below the start.
int32_t DegreeBarValue(int level, int32_t points)
{
    const int32_t start = DegreeLevelStart(level);
    const int32_t next = DegreeLevelStart(level + 1);
    if (points >= next)
        return 100;
    return Ratio100(static_cast<int64_t>(points) - start, static_cast<int64_t>(next) - start);
}

int32_t HunterBarValue(int32_t points, int32_t needed)
{
    return Ratio100(points, needed);
}

int32_t EventPrice(int index, int kind)
{
    if (index < 0 || index > 3 || kind < 0 || kind > 2)
        return 0;
    return kPrices[index][kind];
}

// Kinds start at 1, so kind 2 reads items[1], 100906.
int32_t AwardItem(int kind)
{
    static const int32_t items[] = {100905, 100906, 1120001, 1120002};
    return kind >= 1 && kind <= 4 ? items[kind - 1] : 0;
}

uint32_t TeamNameColour(int team)
{
    static const uint32_t colours[] = {0xFFFFFECFu, 0xFFFFA500u, 0xFF4FE400u, 0xFF53C8FFu};
    return team >= 0 && team <= 3 ? colours[team] : 0;
}

// Needs an exact match: a level between two entries, such as 6, returns false and leaves both
// output pointers unwritten.
bool LevelTask(int level, const char** first, const char** second)
{
    for (const STask& t : kTasks)
        if (t.level == level) {
            *first = t.first;
            *second = t.second;
            return true;
        }
    return false;
}

// The digit comes back zero-based: '1' gives 0 and '6' gives 5. The length test also rejects a
// position on the terminator.
int RowDigit(const char* name, int pos)
{
    if (!name || pos < 0 || std::strlen(name) <= static_cast<size_t>(pos))
        return -1;
    const char c = name[pos];
    return c >= '1' && c <= '6' ? c - '1' : -1;
}

int LastRowDigit(const char* name)
{
    if (!name)
        return -1;
    const size_t n = std::strlen(name);
    // The empty name is caught first, since n - 1 would wrap on an unsigned zero.
    return n == 0 ? -1 : RowDigit(name, static_cast<int>(n - 1));
}

} // namespace statis
