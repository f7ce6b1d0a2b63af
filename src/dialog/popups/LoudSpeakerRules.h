#pragma once
// The loudspeaker dialog's arithmetic and input checks, apart from its controls.
#include <cstdint>

namespace speaker {

constexpr int kMaxInterval = 60;
constexpr int kMaxRepeats = 99;
constexpr int kQueueLimit = 100;

// What the repeats cost beyond the items owned: loudspeakers and pencils each bought for every
// repeat the owned ones do not cover.
int64_t TotalCost(int repeats, int speakersOwned, int speakerPrice, int pencilsOwned, int pencilPrice);

struct SSendInput {
    bool contentEmpty = true;
    bool repeatsEmpty = true;
    bool intervalEmpty = true;
    int repeats = 0;
    int interval = 0;
    int64_t money = 0;
    int64_t totalCost = 0;
};
// The text of the first check that fails, in order; null when the input may be sent.
const char* CheckSendInput(const SSendInput& input);

} // namespace speaker
