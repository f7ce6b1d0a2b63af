// The five table readers of the player information manager on any text: the first byte picks
// the table, the rest is the file image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/player/PlayerInfoMgr.h"

// Builds a fresh manager for each input, so no table read from one input can affect the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    CPlayerInfoMgr mgr;
    CPlayerInfo own;
    // The same byte gives gender and table; as 2 and 5 share no factor, all ten pairs occur. Byte
    // 7 gives gender 1 and table 2.
    own.m_gender = data[0] & 1;
    mgr.AddOrUpdatePlayer(own, true, true);
    const char* text = reinterpret_cast<const char*>(data + 1);
    // May be zero, and nothing ends the text with a zero byte, so a reader has only this length to
    // stop at.
    const size_t length = size - 1;
    switch (data[0] % 5) {
    case 0: mgr.ParseHonourInfo(text, length); break;
    case 1: mgr.ParseRainbowMissions(text, length); break;
    case 2: mgr.ParseRainbowRewardSingle(text, length); break;
    case 3: mgr.ParseRainbowRewardColor(text, length); break;
    default: mgr.Parse3DEffectTable(text, length); break;
    }
    std::string name, description;
    // Holds after any of the five tables: an id in the list must have its texts.
    for (int32_t id : mgr.m_honourIds)
        if (!mgr.GetHonourTexts(id, name, description))
            __builtin_trap();
    // The counter is an int because a uint8_t would wrap at 255 and never end the loop.
    for (int level = 0; level < 256; ++level) {
        const std::string single = mgr.GetSingleRewardText(static_cast<uint8_t>(level));
        const std::string colour = mgr.GetColorRewardText(static_cast<uint8_t>(level));
        if (single.size() > 200 || colour.size() > 200)
            __builtin_trap();
    }
    for (const auto& [level, reward] : mgr.m_rainbowSingle)
        if (std::strlen(reward.maleText) >= SRainbowReward::kTextSize)
            __builtin_trap();
    int32_t base = 0, bonus = 0, cost = 0;
    mgr.GetColorRates(base, bonus);
    mgr.GetColorCost(cost);
    return 0;
}
