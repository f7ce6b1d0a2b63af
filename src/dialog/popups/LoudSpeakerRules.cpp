/*
 * Works out what a run of loudspeaker lines costs and whether it may start, from plain numbers and
 * flags alone.
 */
#include "dialog/popups/LoudSpeakerRules.h"

#include <algorithm>

namespace speaker {

int64_t TotalCost(int repeats, int speakersOwned, int speakerPrice, int pencilsOwned, int pencilPrice)
{
    // Widened before subtracting to avoid overflow; a surplus of owned items counts as 0, not as
    // credit.
    const int64_t speakers = std::max<int64_t>(0, int64_t(repeats) - speakersOwned);
    const int64_t pencils = std::max<int64_t>(0, int64_t(repeats) - pencilsOwned);
    return speakers * speakerPrice + pencils * pencilPrice;
}

const char* CheckSendInput(const SSendInput& in)
{
    // Tested first, because an empty box also parses as 0.
    if (in.contentEmpty || in.repeatsEmpty || in.intervalEmpty)
        return "请输入必要的喇叭信息：次数、间隔及内容";
    if (in.interval <= 0 || in.interval > kMaxInterval)
        return "您输入的喇叭发送间隔时间有误，请重新输入";
    if (in.repeats <= 0 || in.repeats > kMaxRepeats)
        return "您输入的喇叭发送次数有误，请重新输入";
    if (in.money < in.totalCost)
        return "你的发送消费总金额超出了你的实际拥有金额";
    return nullptr;
}

} // namespace speaker
